// A file written to a temporary beside its target and renamed over it.

#include "platform/rtl/WholeFile.h"

#include "platform/rtl/TryFinally.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <random>

#include <fcntl.h>
#include <sys/file.h>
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

// A temporary is named "<file>.<8 hex digits>.tmp" and held locked while it
// is written: one whose lock is free was left by a writer that died.
std::string TemporaryName(const std::string& file, unsigned number) {
    char suffix[24];
    std::snprintf(suffix, sizeof suffix, ".%08x.tmp", number);
    return file + suffix;
}

bool IsTemporaryOf(const std::string& name, const std::string& fileName) {
    if (!name.starts_with(fileName + ".")) return false;
    const char* digits = name.c_str() + fileName.size() + 1;
    char* end = nullptr;
    const unsigned long number = std::strtoul(digits, &end, 16);
    return end != digits && number <= std::numeric_limits<unsigned>::max() &&
           TemporaryName(fileName, static_cast<unsigned>(number)) == name;
}

// Only regular files whose lock this takes: never a live writer's, nor a
// link, a pipe or anything else that happens to be named alike.
void RemoveLeftTemporaries(const std::string& target) {
    const std::filesystem::path file(target);
    const std::string fileName = file.filename().string();
    std::error_code error;
    for (std::filesystem::directory_iterator entry(file.has_parent_path() ? file.parent_path() : ".", error), end;
         !error && entry != end; entry.increment(error)) {
        if (!IsTemporaryOf(entry->path().filename().string(), fileName)) continue;
        const int left = open(entry->path().c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (left < 0) continue;
        struct stat status {};
        if (fstat(left, &status) == 0 && S_ISREG(status.st_mode) && flock(left, LOCK_EX | LOCK_NB) == 0)
            unlink(entry->path().c_str());
        close(left);
    }
}

// Beside the file, so that the rename stays on one file system; made new, so
// no other writer's temporary is taken. Until it has the permissions of the
// file it replaces, only its owner reaches it; a new file gets the usual
// ones (the umask applied). Held locked until it is closed.
class Temporary {
public:
    explicit Temporary(const std::string& target) {
        struct stat existing {};
        const bool exists = stat(target.c_str(), &existing) == 0;
        std::random_device random;
        for (int attempt = 0; attempt < 100 && file_ < 0; ++attempt) {
            path_ = TemporaryName(target, static_cast<unsigned>(random()));
            file_ = open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, exists ? 0600 : 0666);
            if (file_ < 0 && errno != EEXIST) return;
            if (file_ >= 0 && Gone()) Close();
        }
        if (file_ >= 0 && exists && fchmod(file_, existing.st_mode & 07777) != 0) Remove();
    }
    ~Temporary() { Close(); }
    Temporary(const Temporary&) = delete;
    Temporary& operator=(const Temporary&) = delete;

    bool Made() const { return file_ >= 0; }
    const std::string& Path() const { return path_; }
    void Remove() {
        std::remove(path_.c_str());
        Close();
    }

private:
    // A later writer may have found it before the lock and taken it for a
    // left one: then another name is tried. Where the file system keeps no
    // locks, no writer removes a temporary either.
    bool Gone() const {
        struct stat status {};
        return flock(file_, LOCK_EX) == 0 && fstat(file_, &status) == 0 && status.st_nlink == 0;
    }
    void Close() {
        if (file_ >= 0) close(file_);
        file_ = -1;
    }

    std::string path_;
    int file_ = -1;
};

}  // namespace

bool WriteWholeFile(const std::string& path, const std::function<bool(const std::string& temporary)>& write) {
    const std::string target = Target(path);
    RemoveLeftTemporaries(target);
    Temporary temporary(target);
    if (!temporary.Made()) return false;
    bool replaced = false;
    TryFinally(
        [&] { replaced = write(temporary.Path()) && std::rename(temporary.Path().c_str(), target.c_str()) == 0; },
        [&] {
            if (!replaced) temporary.Remove();
        });
    return replaced;
}
