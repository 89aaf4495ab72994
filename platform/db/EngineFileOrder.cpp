// Which state of the database a file and its log carry. Every commit of the
// engine advances a number in the file's page 1 (SQLite's application id,
// the one header field it leaves to applications; the user version is the
// driver's stamp of its definitions), so page 1 in the file and each image
// of it in the log say which state they are, in order; other programs'
// commits carry it unchanged. From it: a log is applied only when it follows
// the file, a file is served only while its page 1 is a state its session
// may see, and the checkpoint after a commit.

#include "platform/db/EngineImpl.h"

#include <sqlite3.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace dbengine {

namespace {

constexpr std::size_t kOrderAt = 68;  // the application id in page 1's header

unsigned Word(const std::string& bytes, std::size_t at, bool bigEndian = true) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data() + at);
    return bigEndian ? unsigned(p[0]) << 24 | unsigned(p[1]) << 16 | unsigned(p[2]) << 8 | unsigned(p[3])
                     : unsigned(p[0]) | unsigned(p[1]) << 8 | unsigned(p[2]) << 16 | unsigned(p[3]) << 24;
}

unsigned PageSizeAt(const std::string& bytes, std::size_t at) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data() + at);
    const unsigned stored = unsigned(p[0]) << 8 | p[1];
    return stored == 1 ? 65536 : stored;
}

// The order wraps: b follows a when it is a or one of the states after it.
// Far more commits than any log holds or any session sees between two
// looks, and far fewer than the numbers a new file's first commit draws
// from, so another database's number is almost never taken for a later
// state.
constexpr unsigned kOrderWindow = 1u << 20;
bool Follows(unsigned a, unsigned b) { return b - a < kOrderWindow; }

// Page 1's header as the file holds it.
struct FileHeader {
    bool isDatabase = false;
    unsigned pageSize = 0;
    unsigned order = 0;
    unsigned pages = 0;  // zero when the header's count is not valid
};

FileHeader HeaderOf(const std::string& bytes) {
    FileHeader header;
    if (bytes.size() < 100 || bytes.compare(0, 16, std::string("SQLite format 3\0", 16)) != 0) return header;
    header.isDatabase = true;
    header.pageSize = PageSizeAt(bytes, 16);
    header.order = Word(bytes, kOrderAt);
    // The count holds while the counter at 92 is the one at 24.
    header.pages = Word(bytes, 92) == Word(bytes, 24) ? Word(bytes, 28) : 0;
    return header;
}

// A file read through SQLite's own handles, never a descriptor of the
// engine's: closing any descriptor of a file drops every POSIX lock the
// process holds on it, the shared lock of each connection included.
class SqliteFileReader {
public:
    // The database file the connection opened.
    explicit SqliteFileReader(sqlite3* db) {
        if (sqlite3_file_control(db, "main", SQLITE_FCNTL_FILE_POINTER, &file_) != SQLITE_OK || !file_ ||
            !file_->pMethods)
            file_ = nullptr;
    }
    // Its log, opened read-only through the connection's file layer (which
    // keeps no lock on a log); none while the file has no log.
    SqliteFileReader(sqlite3* db, const std::string& logPath) : logPath_(logPath) {
        sqlite3_vfs* vfs = nullptr;
        if (sqlite3_file_control(db, "main", SQLITE_FCNTL_VFS_POINTER, &vfs) != SQLITE_OK || !vfs) return;
        owned_.reset(static_cast<sqlite3_file*>(::operator new(static_cast<std::size_t>(vfs->szOsFile))));
        std::memset(owned_.get(), 0, static_cast<std::size_t>(vfs->szOsFile));
        int flags = 0;
        if (vfs->xOpen(vfs, logPath_.c_str(), owned_.get(), SQLITE_OPEN_READONLY | SQLITE_OPEN_WAL, &flags) ==
            SQLITE_OK)
            file_ = owned_.get();
    }
    ~SqliteFileReader() {
        if (owned_ && owned_->pMethods) owned_->pMethods->xClose(owned_.get());
    }
    SqliteFileReader(const SqliteFileReader&) = delete;
    SqliteFileReader& operator=(const SqliteFileReader&) = delete;

    // The bytes at the offset, all of them or false.
    bool Read(std::string& bytes, long long offset) const {
        return file_ &&
               file_->pMethods->xRead(file_, bytes.data(), static_cast<int>(bytes.size()), offset) == SQLITE_OK;
    }
    long long Size() const {
        sqlite3_int64 size = 0;
        return file_ && file_->pMethods->xFileSize(file_, &size) == SQLITE_OK ? size : -1;
    }

private:
    struct Deleter {
        void operator()(sqlite3_file* f) const { ::operator delete(f); }
    };
    std::string logPath_;  // the layer keeps the name while the file is open
    std::unique_ptr<sqlite3_file, Deleter> owned_;
    sqlite3_file* file_ = nullptr;
};

// SQLite's checksum of a log's header and frames, chained over them.
struct LogChecksum {
    bool bigEndian;
    unsigned s1 = 0, s2 = 0;
    void Add(const std::string& bytes, std::size_t from, std::size_t count) {
        for (std::size_t at = from; at + 8 <= from + count; at += 8) {
            s1 += Word(bytes, at, bigEndian) + s2;
            s2 += Word(bytes, at + 4, bigEndian) + s1;
        }
    }
    bool Matches(const std::string& bytes, std::size_t at) const {
        return Word(bytes, at) == s1 && Word(bytes, at + 4) == s2;
    }
};

// What the committed frames of a log say of the states they carry.
struct LogFacts {
    bool hasCommit = false;
    unsigned pageSize = 0;
    unsigned committedPages = 0;        // the database's size at its last commit
    std::vector<std::string> pageOnes;  // its committed images of page 1, oldest first
    // Its first commit wrote every page of the database it left (a restore,
    // a new database): what it holds owes nothing to the file.
    bool beginsWhole = false;
};

// Frame by frame, as SQLite reads it when it recovers the log: a frame
// counts while its salts are the header's and its checksum holds.
LogFacts ReadLog(const SqliteFileReader& log) {
    LogFacts facts;
    constexpr std::size_t kHeader = 32, kFrameHeader = 24;
    std::string header(kHeader, '\0');
    if (!log.Read(header, 0) || (Word(header, 0) & ~1u) != 0x377f0682u) return facts;
    LogChecksum sum{(Word(header, 0) & 1u) != 0};
    sum.Add(header, 0, 24);
    const unsigned pageSize = Word(header, 8) == 1 ? 65536 : Word(header, 8);
    if (!sum.Matches(header, 24) || pageSize < 512 || pageSize > 65536) return facts;
    std::vector<std::string> pageOnes;  // also those of a transaction not yet committed
    std::set<unsigned> firstCommitPages;
    std::string frame(kFrameHeader + pageSize, '\0');
    for (long long at = kHeader; log.Read(frame, at); at += static_cast<long long>(frame.size())) {
        if (Word(frame, 8) != Word(header, 16) || Word(frame, 12) != Word(header, 20)) break;
        sum.Add(frame, 0, 8);
        sum.Add(frame, kFrameHeader, pageSize);
        if (!sum.Matches(frame, 16)) break;
        const unsigned page = Word(frame, 0);
        if (page == 1) pageOnes.push_back(frame.substr(kFrameHeader));
        if (!facts.hasCommit) firstCommitPages.insert(page);
        if (const unsigned pages = Word(frame, 4); pages != 0) {
            if (!facts.hasCommit)
                facts.beginsWhole =
                    static_cast<unsigned>(std::count_if(firstCommitPages.begin(), firstCommitPages.end(),
                                                        [&](unsigned p) { return p <= pages; })) == pages;
            facts.hasCommit = true, facts.pageSize = pageSize, facts.committedPages = pages;
            facts.pageOnes = pageOnes;
        }
    }
    return facts;
}

enum class LogVerdict { Own, AnotherDatabase, OfAnOlderState, OfALaterState, Undecidable };

// The log follows the file when the file is the state its first image of
// page 1 was made from (the same order, or one less: the engine's commit
// advanced it) or one of its images a checkpoint copied (page 1 as the
// log holds it). A log without an image of page 1 changed neither the size
// nor the order, so its size is the file's.
LogVerdict Judge(const std::string& filePageOne, const LogFacts& log) {
    const FileHeader file = HeaderOf(filePageOne);
    if (!log.hasCommit || !file.isDatabase) return LogVerdict::Own;
    if (file.pageSize != log.pageSize) return LogVerdict::AnotherDatabase;
    if (log.pageOnes.empty())
        return file.pages == 0 || file.pages == log.committedPages ? LogVerdict::Own : LogVerdict::AnotherDatabase;
    if (std::find(log.pageOnes.begin(), log.pageOnes.end(), filePageOne) != log.pageOnes.end()) return LogVerdict::Own;
    const unsigned first = Word(log.pageOnes.front(), kOrderAt), last = Word(log.pageOnes.back(), kOrderAt);
    // A file the engine never committed to carries no order to follow.
    if (file.order == 0 || first == file.order || first == file.order + 1) return LogVerdict::Own;
    // A whole rewrite of a state of this file's, older or newer (a restore
    // of a copy of it), may have come before the file or after it.
    if (log.beginsWhole && (Follows(first, file.order) || Follows(file.order, first))) return LogVerdict::Undecidable;
    if (Follows(last, file.order)) return LogVerdict::OfAnOlderState;
    if (Follows(file.order, first)) return LogVerdict::OfALaterState;
    return LogVerdict::AnotherDatabase;
}

// Read the file first: a checkpoint only ever makes it newer than what
// the log held when it was read.
LogVerdict JudgeLog(sqlite3* db, const std::string& logPath) {
    const SqliteFileReader file(db);
    std::string header(100, '\0');
    if (!file.Read(header, 0) || !HeaderOf(header).isDatabase) return LogVerdict::Own;
    std::string pageOne(HeaderOf(header).pageSize, '\0');
    if (!file.Read(pageOne, 0)) return LogVerdict::Own;
    return Judge(pageOne, ReadLog(SqliteFileReader(db, logPath)));
}

// What the administrator is told, by what the orders say. A log that may
// hold commits of this file is never to be removed.
std::string ForeignLogText(LogVerdict verdict, const std::string& file, const std::string& log) {
    const std::string aside =
        "guarde o log (e o " + file + "-shm) fora da pasta, sem apagá-lo, e abra o banco de dados sem ele";
    const std::string notItsOwn = "ORA-00341: o arquivo de log " + log + " não é o do banco de dados " + file + ": ";
    switch (verdict) {
        case LogVerdict::OfAnOlderState:
            return notItsOwn + "é de um estado anterior do banco de dados, que o arquivo já passou; " + aside;
        case LogVerdict::OfALaterState:
            return notItsOwn +
                   "segue um estado mais novo do banco de dados do que o do arquivo (uma cópia de segurança posta "
                   "de volta?); ponha de volta o arquivo de que o log é a continuação, ou, para ficar com a cópia, " +
                   aside;
        case LogVerdict::Undecidable:
            return "ORA-00341: não se pode saber se o arquivo de log " + log + " é o do banco de dados " + file +
                   ": ele começa regravando o banco de dados inteiro, como uma restauração por outro programa; "
                   "para abri-lo com o log, aplique-o com sqlite3 " +
                   file + " \"PRAGMA wal_checkpoint(TRUNCATE)\"; para abri-lo sem o log, " + aside;
        default: return notItsOwn + "é de outro banco de dados; ponha ao lado do arquivo o log que é dele, ou " + aside;
    }
}

Connection::Impl::FileIdentity IdentityOf(const std::string& path) {
    struct stat status {};
    if (path.empty() || stat(path.c_str(), &status) != 0) return {};
    return {static_cast<unsigned long long>(status.st_dev), static_cast<unsigned long long>(status.st_ino)};
}

bool operator==(const Connection::Impl::FileIdentity& a, const Connection::Impl::FileIdentity& b) {
    return a.device == b.device && a.inode == b.inode;
}

// Empty for a temporary database, which has neither.
std::string LogPath(sqlite3* db) {
    const char* file = sqlite3_db_filename(db, "main");
    return file && *file ? sqlite3_filename_wal(file) : "";
}
std::string IndexPath(sqlite3* db) {
    const char* file = sqlite3_db_filename(db, "main");
    return file && *file ? file + std::string("-shm") : "";
}

// The file's size and page 1's header, read through the connection's
// handle (two system calls); false for a temporary database, or a file
// whose header is no database's.
bool StateOf(sqlite3* db, Connection::Impl::FileState& state, FileHeader& header) {
    const char* name = sqlite3_db_filename(db, "main");
    const SqliteFileReader file(db);
    std::string bytes(100, '\0');
    if (!name || !*name || !file.Read(bytes, 0)) return false;
    header = HeaderOf(bytes);
    state = {file.Size(), header.order};
    return header.isDatabase;
}

int ReadOrder(void* order, int, char** values, char**) {
    *static_cast<unsigned*>(order) = values[0] ? static_cast<unsigned>(std::stoll(values[0])) : 0;
    return 0;
}

// The order of the last state committed that this connection may see. A
// transaction that has not read yet looks through a connection of its own:
// a read would start its snapshot, and its first write would then no longer
// wait for another session's lock.
bool CommittedOrder(Connection::Impl& connection, unsigned& order) {
    sqlite3* reader = connection.db;
    sqlite3* own = nullptr;
    if (connection.inTransaction && sqlite3_txn_state(connection.db, "main") == SQLITE_TXN_NONE) {
        sqlite3_vfs* vfs = nullptr;
        sqlite3_file_control(connection.db, "main", SQLITE_FCNTL_VFS_POINTER, &vfs);
        if (sqlite3_open_v2(sqlite3_db_filename(connection.db, "main"), &own, SQLITE_OPEN_READONLY,
                            vfs ? vfs->zName : nullptr) != SQLITE_OK) {
            sqlite3_close(own);
            return false;
        }
        reader = own;
    }
    const bool read = sqlite3_exec(reader, "PRAGMA application_id", ReadOrder, &order, nullptr) == SQLITE_OK;
    sqlite3_close(own);
    return read;
}

// SQLite writes an open file only to copy into it the images its log
// holds, so page 1 in the file moves on only to a state committed since the
// connection last looked, no later than the last one committed (or back to
// it, where a restore through SQLite took the committed state back), and the
// file grows, or shrinks only to the size its header tells, after a
// checkpoint that emptied the log. Anything else was written by a program
// that ignores SQLite's locks (a copy, a restore, a truncation) over the
// file in place, under the same name and inode.
bool OverwrittenInPlace(Connection::Impl& connection) {
    Connection::Impl::FileState now;
    FileHeader header;
    const Connection::Impl::FileState& noted = connection.fileState;
    if (!StateOf(connection.db, now, header)) return true;
    const bool cutShorter = now.size < noted.size && now.size != static_cast<long long>(header.pages) * header.pageSize;
    if (cutShorter) return true;
    if (now.order != noted.order) {
        unsigned committed = 0;
        // Unknown now: judged at the next look.
        if (!CommittedOrder(connection, committed)) return false;
        // A checkpoint may have copied the connection's own last commit
        // before a restore took the committed state back.
        const unsigned latest = Follows(committed, connection.ownCommitOrder) ? connection.ownCommitOrder : committed;
        const bool wentBack = !Follows(noted.order, committed);
        if (!Follows(now.order, latest) || (!Follows(noted.order, now.order) && !wentBack)) return true;
    }
    connection.fileState = now;
    return false;
}

// The order of the state this commit makes: one past the state it was
// made from; a file the engine never committed to starts anywhere, so two
// databases' orders are far apart.
unsigned NextOrder(unsigned order) {
    if (order != 0 && order + 1 != 0) return order + 1;
    std::random_device random;
    unsigned start = 0;
    while (start == 0) start = random();
    return start;
}

// One of the engine's own statements, compiled once and kept, as a save
// runs them each time; the first column of its row, if any, into value.
void RunOwn(Connection::Impl& connection, const std::string& sql, long long* value = nullptr) {
    sqlite3_stmt* statement = connection.TakeCompiled(sql);
    int rc = statement
                 ? SQLITE_OK
                 : sqlite3_prepare_v3(connection.db, sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
    if (rc != SQLITE_OK) RaiseSqliteError(connection.db, rc);
    {
        const SqlWait waiting;
        rc = sqlite3_step(statement);
    }
    if (rc == SQLITE_ROW && value) *value = sqlite3_column_int64(statement, 0);
    connection.KeepCompiled(sql, statement);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) RaiseSqliteError(connection.db, rc);
}

}  // namespace

void BeginOwnTransaction(Connection::Impl& connection) { RunOwn(connection, "BEGIN IMMEDIATE"); }

void CommitInOrder(Connection::Impl& connection, const char* sql) {
    sqlite3* db = connection.db;
    if (sqlite3_txn_state(db, "main") == SQLITE_TXN_WRITE) {
        long long stored = 0;
        RunOwn(connection, "PRAGMA application_id", &stored);
        const unsigned order = static_cast<unsigned>(stored);
        const unsigned next = NextOrder(order);
        const std::string advance = "PRAGMA application_id = " + std::to_string(static_cast<int>(next));
        connection.Exec(advance.c_str());
        connection.ownCommitOrder = next;
    }
    RunOwn(connection, sql);
}

void NoteLogFiles(Connection::Impl& connection) {
    if (sqlite3_db_readonly(connection.db, "main") != 0) return;
    connection.logIdentity = IdentityOf(LogPath(connection.db));
    connection.indexIdentity = IdentityOf(IndexPath(connection.db));
    FileHeader header;
    if (!StateOf(connection.db, connection.fileState, header)) connection.fileState = {};
}

int AfterCommit(void*, sqlite3* db, const char* name, int logPages) {
    // SQLite's own mark, which this hook takes the place of.
    constexpr int kCheckpointPages = 1000;
    if (logPages >= kCheckpointPages) sqlite3_wal_checkpoint_v2(db, name, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    return SQLITE_OK;
}

bool FilesMoved(Connection::Impl& connection) {
    if (connection.filesMoved) return true;
    sqlite3* db = connection.db;
    int moved = 0;
    const auto replaced = [](const Connection::Impl::FileIdentity& noted, const std::string& path) {
        return noted.inode != 0 && !(IdentityOf(path) == noted);
    };
    connection.filesMoved = (sqlite3_file_control(db, "main", SQLITE_FCNTL_HAS_MOVED, &moved) == SQLITE_OK && moved) ||
                            replaced(connection.logIdentity, LogPath(db)) ||
                            replaced(connection.indexIdentity, IndexPath(db));
    if (!connection.filesMoved && connection.fileState.size >= 0) {
        // A page 1 read while a checkpoint writes it may be torn.
        connection.overwritten = OverwrittenInPlace(connection) && OverwrittenInPlace(connection);
        connection.filesMoved = connection.overwritten;
    }
    return connection.filesMoved;
}

void RefuseForeignLog(sqlite3* db) {
    const char* name = sqlite3_db_filename(db, "main");
    if (!name || !*name) return;
    const std::string file = name, log = LogPath(db);
    // Another program's restart of the log while it is read shows a log cut
    // short for a moment: only a log refused twice is.
    if (JudgeLog(db, log) == LogVerdict::Own) return;
    if (const LogVerdict verdict = JudgeLog(db, log); verdict != LogVerdict::Own)
        throw EDBEngineError(ForeignLogText(verdict, file, log));
}

}  // namespace dbengine
