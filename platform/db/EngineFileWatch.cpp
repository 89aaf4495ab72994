// The folders of the open files, watched by the kernel: a statement that
// reads asks a counter and the kernel's queue (one system call) whether its
// file, log or index may have been removed, renamed, replaced or written
// over since the connection last looked.

#include "platform/db/EngineImpl.h"

#include <pthread.h>
#include <sys/inotify.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace dbengine {

namespace {

// What names a file leaves or takes in its folder, and a file written and
// closed there: a copy over it in place ends so (SQLite keeps its files
// open, so another program's close ends so too, and the check tells).
constexpr std::uint32_t kNameEvents = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_CLOSE_WRITE;
// The folder itself removed or renamed.
constexpr std::uint32_t kFolderEvents = IN_DELETE_SELF | IN_MOVE_SELF | IN_UNMOUNT;

class FolderWatch {
public:
    // Made once, never freed: its thread reads on until the process ends.
    static FolderWatch& Process() {
        static FolderWatch* const watch = new FolderWatch;
        return *watch;
    }

    std::uint64_t Changes() const { return changes_.load(std::memory_order_acquire); }
    // Events the kernel holds that the thread has not read yet: a change
    // made the moment before a statement must not pass it unchecked.
    bool Pending() const {
        int bytes = 0;
        return ioctl(fd_, FIONREAD, &bytes) != 0 || bytes > 0;
    }
    // False once the watch can no longer be trusted: its reading failed, or
    // this is a forked child, which has the descriptor but not the thread.
    bool Working() const { return !lost_.load(std::memory_order_acquire); }

    // The watch of the file's folder, or -1 when the kernel keeps none.
    int Watch(const std::string& file) {
        const std::size_t slash = file.rfind('/');
        if (fd_ < 0 || slash == std::string::npos) return -1;
        const std::string folder = slash == 0 ? "/" : file.substr(0, slash);
        const std::lock_guard<std::mutex> hold(mutex_);
        const int wd = inotify_add_watch(fd_, folder.c_str(), kNameEvents | kFolderEvents);
        if (wd < 0) return -1;
        Folder& watched = folders_[wd];
        ++watched.files[file.substr(slash + 1)];
        ++watched.users;
        return wd;
    }

    void Unwatch(int wd, const std::string& file) {
        if (wd < 0) return;
        const std::lock_guard<std::mutex> hold(mutex_);
        const auto found = folders_.find(wd);
        if (found == folders_.end()) return;
        Folder& watched = found->second;
        const std::string name = file.substr(file.rfind('/') + 1);
        if (--watched.files[name] == 0) watched.files.erase(name);
        if (--watched.users > 0) return;
        folders_.erase(found);
        inotify_rm_watch(fd_, wd);
    }

private:
    struct Folder {
        std::map<std::string, int> files;  // the files open there, by name
        int users = 0;
    };

    FolderWatch() : fd_(inotify_init1(IN_CLOEXEC)) {
        if (fd_ < 0) return;
        pthread_atfork(nullptr, nullptr, [] { Process().Lose(); });
        std::thread([this] { ReadEvents(); }).detach();
    }

    void Lose() {
        lost_.store(true, std::memory_order_release);
        changes_.fetch_add(1, std::memory_order_release);
    }

    void ReadEvents() {
        alignas(inotify_event) char buffer[16 * (sizeof(inotify_event) + 256)];
        for (;;) {
            const ssize_t got = read(fd_, buffer, sizeof buffer);
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) return Lose();
            bool changed = false;
            for (ssize_t at = 0; at < got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                changed = changed || Concerns(*event);
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
            if (changed) changes_.fetch_add(1, std::memory_order_release);
        }
    }

    // A name of an open file, or a name made of one (its log, its index),
    // or the folder itself; and a queue that overflowed may have lost any.
    bool Concerns(const inotify_event& event) {
        if (event.mask & (kFolderEvents | IN_Q_OVERFLOW)) return true;
        if (event.len == 0) return false;
        const std::string name(event.name, strnlen(event.name, event.len));
        const std::lock_guard<std::mutex> hold(mutex_);
        const auto found = folders_.find(event.wd);
        if (found == folders_.end()) return false;
        for (const auto& [file, count] : found->second.files)
            if (name.compare(0, file.size(), file) == 0) return true;
        return false;
    }

    const int fd_;
    std::atomic<std::uint64_t> changes_{0};
    std::atomic<bool> lost_{false};
    std::mutex mutex_;
    std::map<int, Folder> folders_;
};

}  // namespace

void WatchFiles(Connection::Impl& connection, const std::string& file) {
    connection.watchedFile = file;
    connection.folderWatch = FolderWatch::Process().Watch(file);
}

void UnwatchFiles(Connection::Impl& connection) {
    FolderWatch::Process().Unwatch(connection.folderWatch, connection.watchedFile);
    connection.folderWatch = -1;
}

bool FilesUnchangedSinceChecked(const Connection::Impl& connection) {
    const FolderWatch& watch = FolderWatch::Process();
    return connection.folderWatch >= 0 && watch.Working() && watch.Changes() == connection.checkedAtChange &&
           !watch.Pending();
}

std::uint64_t FileChanges() { return FolderWatch::Process().Changes(); }

}  // namespace dbengine
