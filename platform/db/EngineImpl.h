#pragma once

// Internals of the engine shared by its source files: the connection's
// state, the authorizer and the name guard, SQLite's errors as the engine's,
// and the functions and sequences registered on a connection.

#include "platform/db/CatalogImpl.h"
#include "platform/db/Engine.h"
#include "platform/db/EngineFormat.h"
#include "platform/db/SqlScanner.h"
#include "platform/db/Translator.h"

#include <sys/stat.h>

#include <cstdint>
#include <exception>
#include <functional>
#include <list>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

struct sqlite3_stmt;

namespace dbengine {

// What the engine says of a handle that is not an open database.
inline constexpr const char* kInvalidHandle = "Invalid handle to the function.";

// Whether this many bytes more fit the bound beside what is held.
bool EngineMemoryFits(std::size_t bytes);
// Memory the engine keeps outside SQLite's heap between calls, counted
// against the bound while it is held.
class HeldMemory {
public:
    // Holds nothing when the bytes do not fit.
    static std::optional<HeldMemory> Take(std::size_t bytes);
    HeldMemory(HeldMemory&& other) noexcept : bytes_(std::exchange(other.bytes_, 0)) {}
    HeldMemory& operator=(HeldMemory&&) = delete;
    ~HeldMemory();

private:
    explicit HeldMemory(std::size_t bytes) : bytes_(bytes) {}
    std::size_t bytes_;
};

struct Connection::Impl {
    EngineSession* session = nullptr;
    Catalog catalog;
    sqlite3* db = nullptr;
    std::string user;
    std::function<TDateTime()> clock = [] { return ::Now(); };
    bool inTransaction = false;
    // NLS_NUMERIC_CHARACTERS of the session: implicit conversions between
    // text and numbers use them.
    char decimalSeparator = '.';
    char groupSeparator = ',';
    // NLS_DATE_FORMAT of the session.
    std::string dateFormat = kDefaultDateFormat;
    MessageLanguage language = MessageLanguage::English;
    std::set<std::string> registeredFunctions;
    // What a registered function raised while the current statement ran.
    std::exception_ptr functionError;
    // Live statements, finalized when the connection closes.
    std::set<Statement::Impl*> statements;
    // Values of CURRVAL: the last NEXTVAL of each sequence on this connection.
    std::map<std::string, double> currentValues;
    std::function<void(const std::string&)> sqlMonitor;
    std::function<bool(int)> lockWait;
    // The SQLite file layer OpenFile goes through; empty: the default one.
    std::string fileLayer;
    // DictionaryAccess objects alive on the connection.
    int dictionaryAccess = 0;
    // Connection::SetCallLimit; the calls running (a registered function
    // may run statements inside one). A call is timed from its start by the
    // monotonic clock; the thread's CPU clock, a system call too dear for
    // every row fetched, is read at a call's start only when its last
    // reading is older than a fetch ever takes, and in the call only once
    // the time passed exceeds the limit.
    double callLimitSeconds = 0;
    int callDepth = 0;
    double callStartWall = 0;
    double cpuRead = 0;         // the CPU clock at its last reading, before the call
    double cpuReadWall = -1e9;  // when it was read
    double nextCpuCheck = 0;
    // When the call was first seen holding the file's write lock; zero
    // while it does not.
    double holdStartWall = 0;
    // Why the call was cut short, for its message.
    enum class Cut { None, Cpu, LockHeld } cut = Cut::None;
    // Whether the open transaction was checked for a moved file before its
    // first write (Commit checks again).
    bool storageCheckedInTransaction = false;
    // The log and the shared-memory index the connection opened (device and
    // inode); zero when the file has no log (opened read-only).
    struct FileIdentity {
        unsigned long long device = 0, inode = 0;
    };
    FileIdentity logIdentity, indexIdentity;
    // Set once a check found them moved; never cleared.
    bool filesMoved = false;
    // The file as the connection last found it its own: its size and the
    // order its page 1 carries; see EngineFileOrder.cpp.
    struct FileState {
        long long size = -1;
        unsigned order = 0;
    };
    FileState fileState;
    unsigned ownCommitOrder = 0;  // the order of the connection's last commit
    bool overwritten = false;  // the file was found overwritten, not moved
    // The watch of the file's folder (-1: none, every statement checks) and
    // the count of its changes at the connection's last check.
    int folderWatch = -1;
    std::string watchedFile;
    std::uint64_t checkedAtChange = 0;
    // One call of the session (a statement's run or fetch) while it lives.
    class Call {
    public:
        explicit Call(Impl& connection);
        ~Call();
        Call(const Call&) = delete;
        Call& operator=(const Call&) = delete;

    private:
        Impl& connection_;
    };

    // Whether the running call has passed its CPU limit or held the write
    // lock too long: SQLite's progress handler asks, and so do the functions
    // that walk long texts, as they go.
    bool CallOverItsBounds();
    // The error of a call cut short by CallOverItsBounds.
    EDBEngineError CutError() const;

    void Exec(const char* sql);
    void CheckOpen() const;
    // SQLite ends a transaction on its own on some failures (out of memory,
    // an interrupted write, a full disk, an I/O error): until the caller
    // rolls back, each later statement of it fails (ORA-02091), so that none
    // commits on its own.
    void CheckTransactionNotLost() const;
    // As a statement starts: one that writes once per transaction, one that
    // reads each time; see CheckNotMoved.
    void CheckStorageBeforeStatement(bool writes);
    // After a write rolled back: the log keeps the pages written until a
    // checkpoint lets the next save start it again, cut to its limit.
    void ShrinkLogAfterRollback();
    struct KeptTranslation {
        Translation translation;
        // Its SQLite program opens a hidden table or one of SQLite's
        // objects: only the driver may run it.
        bool namesHiddenTable = false;
    };
    // The translation of a statement, made once while the catalog stays as
    // it is (a refusal is not kept: it is raised again in the session's
    // language).
    KeptTranslation Translated(const std::string& oracleSql);
    // Lets go of the oldest compiled statements and translations kept until
    // this many bytes more fit the engine's memory bound, or none is left.
    void MakeRoomFor(std::size_t bytes);
    // A statement compiled from this SQLite text by an earlier run, ready to
    // run again; null when none is kept.
    sqlite3_stmt* TakeCompiled(const std::string& sql);
    // Keeps a statement done with for the next run of its text; the oldest
    // kept goes when there is no more room.
    void KeepCompiled(const std::string& sql, sqlite3_stmt* statement);
    void FinalizeKept();
    // Finalizes the live statements as the connection closes: each then
    // fails as a statement of a closed handle.
    void CloseStatements();

private:
    // Compiling a statement over the views costs more than running it, and a
    // form runs the same ones each time it opens: the last this many kept
    // stay, by their texts.
    static constexpr std::size_t kKeptStatements = 128;
    struct Kept {
        std::string sql;
        sqlite3_stmt* statement;
    };
    std::list<Kept> kept_;  // the last kept first
    std::unordered_multimap<std::string_view, std::list<Kept>::iterator> keptBySql_;
    // The catalog's count of changes they were compiled under.
    unsigned long keptAtChange_ = 0;
    void ForgetKeptOfAnOlderCatalog();
    void FinalizeOldestCompiled();
    // A connection that writes its values into its texts makes a new text
    // each time: it keeps this many at most, the oldest going first. What
    // each holds counts against the engine's memory while it is kept.
    static constexpr std::size_t kKeptTranslations = 512;
    struct KeptTranslationEntry {
        KeptTranslation kept;
        HeldMemory memory;
        std::list<std::string_view>::iterator place;
    };
    std::unordered_map<std::string, KeptTranslationEntry> translations_;
    std::list<std::string_view> translatedOldestFirst_;
    unsigned long translatedAtChange_ = 0;
    void ForgetTranslation(std::string_view oracleSql);
    void ForgetTranslations();
    bool LetGoOfOldestKept();
    // The kinds of the columns a translation reads, from the compiled
    // program of each table named (compiled only: no read begins, so a
    // transaction's first write still waits for the lock), read once a
    // table while the catalog and the definitions stay as they were.
    class SchemaKinds : public ColumnKinds {
    public:
        explicit SchemaKinds(sqlite3*& db) : db_(db) {}
        const KindsByName& ColumnsOf(const std::string& table) const override;
        void Forget() { byTable_.clear(); }

    private:
        sqlite3*& db_;
        mutable std::unordered_map<std::string, KindsByName> byTable_;
    };
    SchemaKinds columnKinds_{db};

public:
    // A statement compiled again as it ran: the schema changed, maybe by
    // another program, so the columns' kinds are read again.
    void SchemaChanged() { columnKinds_.Forget(); }
};

// SQLite's authorizer, installed on every connection with its Impl: what
// the catalog keeps from a session that a statement reaches.
int Authorize(void* connection, int action, const char* table, const char*, const char*, const char*);
// Whether a translation's SQLite program opens a hidden table (names in
// capitals) or one of SQLite's own objects: only the driver may run it.
bool ReadsAHiddenTable(sqlite3* db, const Translation& translation, const std::set<std::string>& hidden);

// The error of a failed SQLite call, in Oracle's words where one fits; a
// fault of the storage (disk full, read-only, removed, corrupt, truncated,
// locked) gets its OracleFault code and a Portuguese text.
EDBEngineError SqliteError(sqlite3* db, int rc, sqlite3_stmt* stmt = nullptr);
[[noreturn]] void RaiseSqliteError(sqlite3* db, int rc, sqlite3_stmt* stmt = nullptr);
// SQLite reads a file cut short inside its last page as if whole until that
// page is needed: opening tells at once, holding the shared lock (a writer
// grows the file after it wrote the header).
void CheckNotTruncated(sqlite3* db);
// A write to a file removed or moved while open would be lost, and so would
// one through a log or an index removed or replaced (another program then
// keeps an index of its own), and a read through them may be stale: with a
// write-ahead log SQLite does not tell, so a transaction checks before its
// first write and at its commit, and every statement that reads as it starts.
// Once found, the connection's files stay moved for it until it is opened
// again: what it read may already be another file's.
void CheckNotMoved(Connection::Impl& connection);
// After each commit of the connection (SQLite's log hook): its checkpoint
// once the log has grown past SQLite's own mark.
int AfterCommit(void* connection, sqlite3* db, const char* name, int logPages);
// Begins the transaction of a write outside any, holding the write lock.
void BeginOwnTransaction(Connection::Impl& connection);
// Ends the connection's transaction (COMMIT, or RELEASE of the outermost
// savepoint), first advancing the order in the file's page 1 when it wrote.
void CommitInOrder(Connection::Impl& connection, const char* sql);
// Whether CheckNotMoved would refuse; a checkpoint through such an index
// would write stale pages over another session's save.
bool FilesMoved(Connection::Impl& connection);
// The size of the connection's log; zero without one.
long long LogBytes(sqlite3* db);
// Notes the log and the index the connection opened, and the file's
// state, for CheckNotMoved.
void NoteLogFiles(Connection::Impl& connection);
// The kernel watches the folder of the connection's file (EngineFileWatch.cpp):
// a statement that reads checks the files again, four system calls, only
// once a name of the file's changed there since the connection last checked.
// The watch learns of a change the moment after it; another program's first
// write through a log or index of its own takes far longer.
void WatchFiles(Connection::Impl& connection, const std::string& file);
void UnwatchFiles(Connection::Impl& connection);
bool FilesUnchangedSinceChecked(const Connection::Impl& connection);
// The count of changes seen in the watched folders, read before a check.
std::uint64_t FileChanges();
// SQLite applies a log beside the file as it first reads it, whatever file
// the log came from: a log whose images of page 1 do not follow the order
// of the file's (or, without any, whose size is not the file's) is refused
// naming both, leaving the file and the log as they were.
void RefuseForeignLog(sqlite3* db);
// While it lives, what SQLite opens on this thread for a connection's file
// is checked on the descriptor it opened (EngineOpenedFiles.cpp), and the
// first refusal is kept to name the file: SQLite itself only says it could
// not open one. Beyond it, the -wal, -shm and -journal names of any
// connection are checked too, the refusal then SQLite's.
class CheckedOpens {
public:
    explicit CheckedOpens(std::string path);
    ~CheckedOpens();
    CheckedOpens(const CheckedOpens&) = delete;
    CheckedOpens& operator=(const CheckedOpens&) = delete;
    // Runs SQLite's open of the file, noting what it opened.
    int Open(const std::function<int()>& open);
    // The file as SQLite opened it (db's file, the path's own name resolved).
    OpenedFile Database(sqlite3* db) const;
    // ORA-01122 naming the first file refused and why; empty when none was.
    const std::string& Refusal() const { return refusal_; }
    void Refuse(const std::string& file, const std::string& why);
    void Note(const struct stat& file);
    bool Capturing() const { return capturing_ && !captured_; }

private:
    std::string path_;
    std::string refusal_;
    bool capturing_ = false, captured_ = false;
    std::uint64_t device_ = 0, inode_ = 0;
    std::int64_t bytes_ = 0;
    std::uint32_t permissions_ = 0;
    std::uint64_t names_ = 0;
    CheckedOpens* outer_;
};
// Before the file's first read: a file holding bytes and no database's
// header (SQLite takes one shorter than a page for a new database and
// writes over it), and anything but a regular file of the user's own at its
// -wal, -shm and -journal names (SQLite deletes a log it finds beside a file
// without pages, unopened), are refused naming them.
void RefuseWhatIsNoDatabase(sqlite3* db, const OpenedFile& file);

// An error raised inside a registered SQL function, kept so that the
// statement re-raises the original exception rather than its text.
void KeepFunctionError(Connection& connection, std::exception_ptr error);

// Gives SQLite's heap what the bound leaves to it (EngineMemory.cpp).
void ApplyMemoryLimit();

// Registers the Oracle built-ins and the Unicode case folding on a freshly
// opened SQLite connection.
void RegisterOracleFunctions(Connection& connection);
// Registers a catalog function under its canonical name, which the
// translator writes quoted (once per connection).
void RegisterCatalogFunction(Connection& connection, const std::string& canonicalName,
                             const Catalog::Impl::Routine& routine);

// The next value of a catalog sequence, from the engine's store.
double NextSequenceValue(Connection& connection, const std::string& canonicalName);
double CurrentSequenceValue(Connection& connection, const std::string& canonicalName);

}  // namespace dbengine
