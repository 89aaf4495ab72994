#pragma once

// A folder of a test's own under the temporary folder (or another one):
// made fresh with a unique name (mkdtemp), so neither another run nor another
// user's leftover can stand in its place, and removed with what it holds.

#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>

#include <stdlib.h>

namespace testsupport {

class TempFolder {
public:
    // prefix names what the folder is for; it holds no '/'.
    explicit TempFolder(const std::string& prefix,
                        const std::filesystem::path& parent = std::filesystem::temp_directory_path()) {
        std::string name = (parent / (prefix + "-XXXXXX")).string();
        if (!mkdtemp(name.data()))
            throw std::filesystem::filesystem_error("mkdtemp", name, std::error_code(errno, std::generic_category()));
        path_ = name;
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::string File(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

}  // namespace testsupport
