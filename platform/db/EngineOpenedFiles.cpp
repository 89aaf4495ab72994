// What SQLite opens for a connection, checked on the descriptor it opened:
// a look at a name before the open would let another user who can write the
// folder put a link or a FIFO there in between. SQLite's file layer lets
// its open system call be replaced; ours opens without waiting and without
// following a link where SQLite names a file beside the database, and
// refuses what is not a regular file of the user's own.

#include "platform/db/EngineImpl.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>
#include <string_view>

namespace dbengine {

namespace {

thread_local CheckedOpens* active = nullptr;

sqlite3_syscall_ptr sqliteOpen = nullptr;

constexpr std::string_view kBesideTheFile[] = {"-wal", "-shm", "-journal"};

bool BesideTheFile(std::string_view path) {
    for (const std::string_view suffix : kBesideTheFile)
        if (path.ends_with(suffix)) return true;
    return false;
}

// A file beside the database is named with it.
std::string OpenRefusal(const std::string& file, const std::string& why, const std::string& database) {
    char code[16];
    std::snprintf(code, sizeof code, "ORA-%05d: ", OracleFault::NotOneToOpen);
    return code + ("o arquivo " + file + " não passou na verificação: " + why) +
           (BesideTheFile(file) ? " (banco de dados " + database + ")" : std::string());
}

// Why the file is not one to open, empty when it is. Others may not write
// the database: another user could then rewrite the password hashes.
std::string WhyNot(const struct stat& file, bool database) {
    if (S_ISFIFO(file.st_mode)) return "é um FIFO, não um arquivo comum";
    if (S_ISSOCK(file.st_mode)) return "é um socket, não um arquivo comum";
    if (S_ISDIR(file.st_mode)) return "é uma pasta, não um arquivo comum";
    if (!S_ISREG(file.st_mode)) return "não é um arquivo comum";
    if (file.st_uid != ::geteuid()) return "é de outro usuário";
    if (database && (file.st_mode & (S_IWGRP | S_IWOTH)) != 0) return "outros usuários podem gravá-lo";
    return {};
}

int OpenChecked(const char* path, int flags, int mode) {
    const auto open = reinterpret_cast<int (*)(const char*, int, int)>(sqliteOpen);
    const bool beside = BesideTheFile(path);
    const bool database = !beside && active && active->Capturing();
    if (!beside && !database) return open(path, flags, mode);
    // A FIFO's open would wait for its other end; SQLite writes its log
    // through a link wherever it points. It opens the file itself without
    // following one, at the name it resolved.
    const int file = open(path, flags | O_NONBLOCK | (beside ? O_NOFOLLOW : 0), mode);
    if (file < 0) {
        const int why = errno;
        if (why == ELOOP && active) active->Refuse(path, "é um link");
        errno = why;
        return file;
    }
    struct stat status {};
    std::string refusal = ::fstat(file, &status) == 0 ? WhyNot(status, database) : std::strerror(errno);
    if (refusal.empty()) {
        if (database) active->Note(status);
        ::fcntl(file, F_SETFL, ::fcntl(file, F_GETFL) & ~O_NONBLOCK);
        return file;
    }
    ::close(file);
    if (active) active->Refuse(path, refusal);
    errno = EACCES;
    return -1;
}

void CheckSqliteOpens() {
    static std::once_flag installed;
    std::call_once(installed, [] {
        sqlite3_vfs* layer = sqlite3_vfs_find("unix");
        if (!layer || layer->iVersion < 3) return;
        sqliteOpen = layer->xGetSystemCall(layer, "open");
        layer->xSetSystemCall(layer, "open", reinterpret_cast<sqlite3_syscall_ptr>(OpenChecked));
    });
}

OpenedFile Opened(std::uint64_t device, std::uint64_t inode, const std::string& named) {
    OpenedFile file;
    file.device = device;
    file.inode = inode;
    struct stat name {};
    file.reachedByLink = ::lstat(named.c_str(), &name) != 0 || S_ISLNK(name.st_mode) ||
                         static_cast<std::uint64_t>(name.st_dev) != device ||
                         static_cast<std::uint64_t>(name.st_ino) != inode;
    return file;
}

}  // namespace

CheckedOpens::CheckedOpens(std::string path) : path_(std::move(path)), outer_(active) {
    CheckSqliteOpens();
    active = this;
}

CheckedOpens::~CheckedOpens() { active = outer_; }

int CheckedOpens::Open(const std::function<int()>& open) {
    capturing_ = true;
    const int rc = open();
    capturing_ = false;
    return rc;
}

void CheckedOpens::Refuse(const std::string& file, const std::string& why) {
    if (refusal_.empty()) refusal_ = OpenRefusal(file, why, path_);
}

void CheckedOpens::Note(const struct stat& file) {
    captured_ = true;
    device_ = static_cast<std::uint64_t>(file.st_dev);
    inode_ = static_cast<std::uint64_t>(file.st_ino);
    bytes_ = static_cast<std::int64_t>(file.st_size);
    permissions_ = static_cast<std::uint32_t>(file.st_mode & 07777);
    names_ = static_cast<std::uint64_t>(file.st_nlink);
}

OpenedFile CheckedOpens::Database(sqlite3* db) const {
    struct stat status {};
    // SQLite reuses a descriptor it kept of a file another connection of
    // the process has open, one checked as it opened.
    if (!captured_) {
        const char* name = sqlite3_db_filename(db, "main");
        if (!name || ::stat(name, &status) != 0) return {};
    }
    OpenedFile file = Opened(captured_ ? device_ : status.st_dev, captured_ ? inode_ : status.st_ino, path_);
    file.bytes = captured_ ? bytes_ : status.st_size;
    file.permissions = captured_ ? permissions_ : static_cast<std::uint32_t>(status.st_mode & 07777);
    file.names = captured_ ? names_ : status.st_nlink;
    return file;
}

void RefuseWhatIsNoDatabase(sqlite3* db, const OpenedFile& file) {
    const char* name = sqlite3_db_filename(db, "main");
    if (!name || !*name) return;
    for (const std::string_view suffix : kBesideTheFile) {
        const std::string beside = name + std::string(suffix);
        struct stat status {};
        if (::lstat(beside.c_str(), &status) != 0) continue;
        const std::string why = S_ISLNK(status.st_mode) ? "é um link" : WhyNot(status, false);
        if (!why.empty()) throw EDBEngineError(OpenRefusal(beside, why, name));
    }
    if (file.bytes == 0) return;
    sqlite3_file* opened = nullptr;
    if (sqlite3_file_control(db, "main", SQLITE_FCNTL_FILE_POINTER, &opened) != SQLITE_OK || !opened ||
        !opened->pMethods)
        return;
    char header[16] = {};
    opened->pMethods->xRead(opened, header, sizeof header, 0);  // a short read fills with zeros
    if (std::memcmp(header, "SQLite format 3", sizeof header) != 0) {
        EDBEngineError error = SqliteError(nullptr, SQLITE_NOTADB);
        error.SetMessage(error.Message() + " (arquivo " + name + ")");
        throw error;
    }
}

}  // namespace dbengine
