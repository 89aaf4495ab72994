// A file written to a temporary beside its target and renamed over it.

#include "platform/rtl/WholeFile.h"

#include "platform/rtl/TryFinally.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <random>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A link is written through, as writing over it would.
std::string Target(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::is_symlink(path, error)) return path;
    const std::filesystem::path target = std::filesystem::canonical(path, error);
    return error ? path : target.string();
}

// Beside the file, so that the rename stays on one file system; made new, so
// no other writer's temporary is taken. Until it has the permissions of the
// file it replaces, only its owner reaches it; a new file gets the usual
// ones (the umask applied).
bool CreateTemporary(const std::string& target, std::string& temporary) {
    struct stat existing {};
    const bool exists = stat(target.c_str(), &existing) == 0;
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        char suffix[24];
        std::snprintf(suffix, sizeof suffix, ".%08x.tmp", static_cast<unsigned>(random()));
        temporary = target + suffix;
        const int file = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, exists ? 0600 : 0666);
        if (file < 0) {
            if (errno == EEXIST) continue;
            return false;
        }
        const bool permitted = !exists || fchmod(file, existing.st_mode & 07777) == 0;
        close(file);
        if (!permitted) std::remove(temporary.c_str());
        return permitted;
    }
    return false;
}

}  // namespace

bool WriteWholeFile(const std::string& path, const std::function<bool(const std::string& temporary)>& write) {
    const std::string target = Target(path);
    std::string temporary;
    if (!CreateTemporary(target, temporary)) return false;
    bool replaced = false;
    TryFinally(
        [&] {
            replaced = write(temporary) && std::rename(temporary.c_str(), target.c_str()) == 0;
        },
        [&] {
            if (!replaced) std::remove(temporary.c_str());
        });
    return replaced;
}
