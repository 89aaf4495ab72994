// A connection: its SQLite file opened for Oracle's semantics (defensive,
// in write-ahead-log mode, under the authorizer), its transaction, its lock
// wait and the CPU limit of a call.

#include "platform/db/EngineImpl.h"

#include <sqlite3.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <time.h>

namespace dbengine {

namespace {

double Seconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// The CPU time of the calling thread: what a call costs the server, without
// the time it waited for a lock or the disk. A system call, unlike the
// monotonic clock.
double ThreadCpuSeconds() { return Seconds(CLOCK_THREAD_CPUTIME_ID); }
// Read at every fetch: the coarse clock costs a third of the fine one, and
// its few milliseconds are nothing to bounds of a twentieth of a second up.
double WallSeconds() { return Seconds(CLOCK_MONOTONIC_COARSE); }

// SQLite's progress handler, every kOperationsBetweenChecks steps of its
// machine. No step takes long: the literals are bounded, and the functions
// that walk a long stored or bound text (LIKE, INSTR, UPPER, ...) ask the
// bounds as they go.
constexpr int kOperationsBetweenChecks = 100;
// Longer than a fetch ever takes: a call reads the CPU clock at its start only
// when the last reading is older, and once past its limit no oftener.
constexpr double kSecondsBetweenCpuReads = 0.05;

int CallOverItsLimit(void* connection) {
    return static_cast<Connection::Impl*>(connection)->CallOverItsBounds() ? 1 : 0;
}

// The log is cut back to this size once a checkpoint has emptied it.
constexpr sqlite3_int64 kLogSizeLimitBytes = sqlite3_int64(4) << 20;
const std::string kLogSizeLimit = "PRAGMA journal_size_limit = " + std::to_string(kLogSizeLimitBytes);

// SQLite's busy handler: asks the connection's lock wait.
int AskLockWait(void* connection, int attempts) {
    try {
        return static_cast<Connection::Impl*>(connection)->lockWait(attempts) ? 1 : 0;
    } catch (...) {
        return 0;  // nothing may unwind through SQLite
    }
}

// A statement run whole, under the wait cursor: it may wait on a lock.
int ExecWaiting(sqlite3* db, const char* sql) {
    const SqlWait waiting;
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

// Whether a call refused a lock asks for it again: the connection's lock
// wait decides, or else SQLite's own wait is kept to.
bool WaitsAgainForLock(Connection::Impl& c, int attempts) {
    if (c.lockWait) return c.lockWait(attempts);
    constexpr int kPauseMilliseconds = 10;
    if (attempts * kPauseMilliseconds >= Connection::kLockWaitMilliseconds) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(kPauseMilliseconds));
    return true;
}

// The switch takes the write lock from within a read, where SQLite asks no
// busy handler: while another program holds that lock (one opening the same
// new file at once) it would be refused at once instead of waited for.
void SwitchToWriteAheadLog(Connection::Impl& c) {
    for (int attempts = 0;; ++attempts) {
        const int rc = ExecWaiting(c.db, "PRAGMA journal_mode = WAL");
        if (rc == SQLITE_OK) return;
        if ((rc & 0xff) != SQLITE_BUSY || !WaitsAgainForLock(c, attempts)) RaiseSqliteError(c.db, rc);
    }
}

}  // namespace

void Connection::Impl::Exec(const char* sql) {
    if (const int rc = ExecWaiting(db, sql); rc != SQLITE_OK) RaiseSqliteError(db, rc);
}

Connection::Impl::Call::Call(Impl& connection) : connection_(connection) {
    if (connection_.callDepth++ > 0) return;
    Impl& c = connection_;
    const double now = WallSeconds();
    c.callStartWall = now;
    c.nextCpuCheck = 0;
    c.cut = Cut::None;
    // The reading is taken before the call, so the CPU time counted is never
    // less than the call's own.
    if (c.callLimitSeconds > 0 && now - c.cpuReadWall > kSecondsBetweenCpuReads) {
        c.cpuRead = ThreadCpuSeconds();
        c.cpuReadWall = now;
    }
    // A transaction's earlier write may hold the lock since before the call.
    c.holdStartWall = c.inTransaction && sqlite3_txn_state(c.db, "main") == SQLITE_TXN_WRITE ? now : 0;
}

Connection::Impl::Call::~Call() { --connection_.callDepth; }

// The thread's CPU time never exceeds the time passed, so the CPU clock is
// read only once the time passed exceeds the limit. The write lock's hold is
// time passed, since another session's wait for it is.
bool Connection::Impl::CallOverItsBounds() {
    if (callDepth == 0) return false;
    const double now = WallSeconds();
    if (dictionaryAccess == 0 && sqlite3_txn_state(db, "main") == SQLITE_TXN_WRITE) {
        if (holdStartWall == 0) holdStartWall = now;
        if ((now - holdStartWall) * 1000 > Connection::kWriteLockHoldMilliseconds) {
            cut = Cut::LockHeld;
            return true;
        }
    }
    if (callLimitSeconds <= 0 || now - callStartWall <= callLimitSeconds || now < nextCpuCheck) return false;
    nextCpuCheck = now + kSecondsBetweenCpuReads;
    if (ThreadCpuSeconds() - cpuRead <= callLimitSeconds) return false;
    cut = Cut::Cpu;
    return true;
}

EDBEngineError Connection::Impl::CutError() const {
    if (cut == Cut::LockHeld) return EDBEngineError("ORA-00040: active time limit exceeded - call aborted");
    return EDBEngineError("ORA-02393: exceeded call limit on CPU usage");
}

void Connection::Impl::CheckOpen() const {
    if (!db) throw EDBEngineError("The database is not open.");
}

void Connection::Impl::CheckTransactionNotLost() const {
    if (inTransaction && sqlite3_get_autocommit(db)) throw EDBEngineError("ORA-02091: transaction rolled back");
}

void Connection::Impl::ShrinkLogAfterRollback() {
    if (LogBytes(db) > kLogSizeLimitBytes && !FilesMoved(*this))
        sqlite3_wal_checkpoint_v2(db, "main", SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
}

void Connection::Impl::CheckStorageBeforeStatement(bool writes) {
    if (filesMoved) CheckNotMoved(*this);
    if (writes && inTransaction && storageCheckedInTransaction) return;
    if (!writes && FilesUnchangedSinceChecked(*this)) return;
    const std::uint64_t changes = FileChanges();
    CheckNotMoved(*this);
    checkedAtChange = changes;
    if (writes) storageCheckedInTransaction = inTransaction;
}

Connection::Connection(EngineSession& session) : impl_(std::make_unique<Impl>()) { impl_->session = &session; }

Connection::~Connection() {
    impl_->CloseStatements();
    impl_->FinalizeKept();
    if (!impl_->db) return;
    UnwatchFiles(*impl_);
    // The last session to close checkpoints the log into the file and
    // deletes it, through its own index: one whose log or index was replaced
    // would write stale pages and delete the log another session wrote.
    if (FilesMoved(*impl_)) sqlite3_db_config(impl_->db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_close_v2(impl_->db);
}

EngineSession& Connection::Session() const { return *impl_->session; }
Catalog& Connection::GetCatalog() { return impl_->catalog; }
sqlite3* Connection::Sqlite() const { return impl_->db; }
void Connection::SetUser(const std::string& user) { impl_->user = user; }
const std::string& Connection::User() const { return impl_->user; }
void Connection::SetClock(std::function<TDateTime()> clock) { impl_->clock = std::move(clock); }
TDateTime Connection::Now() const { return impl_->clock(); }
void Connection::SetNumericCharacters(char decimalSeparator, char groupSeparator) {
    impl_->decimalSeparator = decimalSeparator;
    impl_->groupSeparator = groupSeparator;
}

void Connection::SetMessageLanguage(MessageLanguage language) { impl_->language = language; }

void Connection::SetDriverState(std::shared_ptr<void> state) { driverState_ = std::move(state); }

void Connection::OpenFile(const std::string& path, const FileOpening& opening) {
    if (impl_->db) throw EDBEngineError("The database is already open.");
    // Sorts and temporary tables are kept in memory under the engine's
    // bound, so no statement fills the disk with them.
    ApplyMemoryLimit();
    sqlite3* db = nullptr;
    CheckedOpens checked(path);
    // A connection is used by one thread only (the host's user-interface
    // thread), so SQLite's per-call locking is pure cost.
    int rc = checked.Open([&] {
        return sqlite3_open_v2(path.c_str(), &db,
                               SQLITE_OPEN_READWRITE | (opening.mayCreate ? SQLITE_OPEN_CREATE : 0) | SQLITE_OPEN_URI |
                                   SQLITE_OPEN_NOMUTEX,
                               impl_->fileLayer.empty() ? nullptr : impl_->fileLayer.c_str());
    });
    if (rc != SQLITE_OK) {
        EDBEngineError error = SqliteError(db, rc);
        // SQLite names no file it could not open.
        if (const char* named = db ? sqlite3_db_filename(db, "main") : nullptr; !named || !*named)
            error.SetMessage(error.Message() + " (arquivo " + path + ")");
        sqlite3_close(db);
        if (!checked.Refusal().empty()) throw EDBEngineError(checked.Refusal());
        throw error;
    }
    impl_->db = db;
    try {
        // A double-quoted name is always an identifier, as in Oracle.
        sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
        sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
        // Whatever reaches SQLite, nothing writes the schema's pages or sets
        // a tokenizer's pointer, and the file's views and checks call only
        // functions without side effects.
        sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
        sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_FTS3_TOKENIZER, 0, nullptr);
        sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
        // SQLite's virtual tables (dbstat, sqlite_stmt, json_each, ...) are
        // no objects of the database.
        sqlite3_drop_modules(db, nullptr);
        SetLockWait(impl_->lockWait);
        sqlite3_set_authorizer(db, Authorize, impl_.get());
        impl_->Exec("PRAGMA foreign_keys = ON; PRAGMA temp_store = MEMORY;");
        impl_->Exec(kLogSizeLimit.c_str());
        const OpenedFile opened = checked.Database(db);
        RefuseWhatIsNoDatabase(db, opened);
        RefuseForeignLog(db);
        // The first read takes the shared lock and rolls back what a writer
        // cut off in a commit left; only then, and while no writer can
        // write, does the header tell the size the file must have.
        impl_->Exec("BEGIN; SELECT COUNT(*) FROM sqlite_master");
        CheckNotTruncated(db);
        if (opening.beforeWriting) opening.beforeWriting(*this, opened);
        impl_->Exec("COMMIT");
        // With a write-ahead log no reader keeps a writer from committing and
        // no writer keeps a reader from reading; every commit is synced, so
        // a power cut loses none. A file that cannot be written stays as it is.
        if (sqlite3_db_readonly(db, "main") == 0) SwitchToWriteAheadLog(*impl_);
        impl_->Exec("PRAGMA synchronous = FULL");
        SetCallLimit(impl_->callLimitSeconds);
        impl_->Exec(
            "CREATE TABLE IF NOT EXISTS \"ENGINE$SEQUENCE\" "
            "(NAME VARCHAR2(128) PRIMARY KEY, LAST_VALUE NUMBER NOT NULL)");
        if (const char* file = sqlite3_db_filename(db, "main"); file && *file) WatchFiles(*impl_, file);
        impl_->checkedAtChange = FileChanges();
        NoteLogFiles(*impl_);
        sqlite3_wal_hook(db, AfterCommit, impl_.get());
        RegisterOracleFunctions(*this);
    } catch (...) {
        UnwatchFiles(*impl_);
        // A refused file and its log are left as they were.
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        sqlite3_close(db);
        impl_->db = nullptr;
        // SQLite says only that it could not open what the check refused.
        if (!checked.Refusal().empty()) throw EDBEngineError(checked.Refusal());
        throw;
    }
}

void Connection::ExecuteScript(const std::string& oracleScript) {
    std::vector<std::string> statements = SplitScript(oracleScript);
    for (size_t i = 0; i < statements.size(); ++i) {
        try {
            Prepare(statements[i])->Execute();
        } catch (EDBEngineError& e) {
            e.SetMessage(e.Message() + " (statement " + std::to_string(i + 1) + " of the script)");
            throw;
        }
    }
}

void Connection::SetLockWait(std::function<bool(int attempts)> wait) {
    impl_->lockWait = std::move(wait);
    if (!impl_->db) return;
    if (impl_->lockWait) sqlite3_busy_handler(impl_->db, AskLockWait, impl_.get());
    else sqlite3_busy_timeout(impl_->db, kLockWaitMilliseconds);
}

void Connection::SetCallLimit(double seconds) {
    impl_->callLimitSeconds = seconds;
    if (!impl_->db) return;
    // Installed without a limit too: it bounds how long a call holds the
    // write lock.
    sqlite3_progress_handler(impl_->db, kOperationsBetweenChecks, CallOverItsLimit, impl_.get());
}

// Until the caller rolls back, also one that SQLite ended on its own.
bool Connection::InTransaction() const { return impl_->inTransaction && impl_->db; }

void Connection::StartTransaction() {
    impl_->CheckOpen();
    if (InTransaction()) throw EDBEngineError("A transaction is already active.");
    impl_->Exec("BEGIN");
    impl_->inTransaction = true;
    impl_->storageCheckedInTransaction = false;
}

void Connection::Commit() {
    impl_->CheckOpen();
    if (!impl_->inTransaction) throw EDBEngineError("No transaction is active.");
    impl_->CheckTransactionNotLost();
    CheckNotMoved(*impl_);
    CommitInOrder(*impl_, "COMMIT");
    impl_->inTransaction = false;
}

void Connection::Rollback() {
    impl_->CheckOpen();
    if (!impl_->inTransaction) throw EDBEngineError("No transaction is active.");
    impl_->inTransaction = false;
    if (!sqlite3_get_autocommit(impl_->db)) impl_->Exec("ROLLBACK");
    impl_->ShrinkLogAfterRollback();
}

DictionaryAccess::DictionaryAccess(Connection& connection) : connection_(connection) {
    ++connection_.impl().dictionaryAccess;
}

DictionaryAccess::~DictionaryAccess() { --connection_.impl().dictionaryAccess; }

void KeepFunctionError(Connection& connection, std::exception_ptr error) {
    if (!connection.impl().functionError) connection.impl().functionError = std::move(error);
}

void Connection::SetSqlMonitor(std::function<void(const std::string& oracleSql)> monitor) {
    impl_->sqlMonitor = std::move(monitor);
}

}  // namespace dbengine
