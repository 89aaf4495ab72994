#pragma once

// The C library's locale set for the whole process, as Qt sets it from the
// user's environment, until the object goes; "C" again then. A machine
// without the locale leaves it as it was: the test says so and skips.

#include <clocale>
#include <string>

namespace testsupport {

inline constexpr const char* kBrazilianLocale = "pt_BR.UTF-8";

class ProcessLocale {
public:
    explicit ProcessLocale(const char* name) : set_(std::setlocale(LC_ALL, name) != nullptr) {}
    ~ProcessLocale() { std::setlocale(LC_ALL, "C"); }
    ProcessLocale(const ProcessLocale&) = delete;
    ProcessLocale& operator=(const ProcessLocale&) = delete;

    bool Set() const { return set_; }
    static std::string Missing(const char* name) {
        return std::string("the locale ") + name + " is not on this machine (scripts/install-deps.sh makes it)";
    }

private:
    bool set_;
};

}  // namespace testsupport
