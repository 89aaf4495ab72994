#pragma once

// While it lives, the process writes no file beyond a size: a write past it
// fails as on a full disk (the signal such a write raises is ignored
// meanwhile). It holds for every file, so a test does nothing else then but
// the write it cuts off.

#include <csignal>
#include <stdexcept>

#include <sys/resource.h>

namespace testsupport {

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        if (getrlimit(RLIMIT_FSIZE, &before_) != 0) throw std::runtime_error("getrlimit");
        rlimit limited = before_;
        limited.rlim_cur = bytes;
        signal_ = std::signal(SIGXFSZ, SIG_IGN);
        if (setrlimit(RLIMIT_FSIZE, &limited) != 0) {
            std::signal(SIGXFSZ, signal_);
            throw std::runtime_error("setrlimit");
        }
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, signal_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit before_{};
    void (*signal_)(int) = SIG_DFL;
};

}  // namespace testsupport
