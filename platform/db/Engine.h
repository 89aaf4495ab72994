#pragma once

// The database engine: the process-wide layer under the data-access
// components. It owns engine sessions and open databases (handles), runs the
// library's Oracle-dialect SQL on SQLite through the translator, and lets a
// driver (the ERP database is one) supply the objects that SQL reaches
// besides tables (its catalog, Catalog.h), the user and the clock.
//
// Dates are stored as REAL day numbers in TDateTime days (days since
// 1899-12-30, the fraction the time of day), so that date arithmetic and
// TRUNC behave as in Oracle.

#include "platform/rtl/Platform.h"
#include "platform/rtl/Variant.h"
#include "platform/db/Catalog.h"
#include "platform/db/ServerTypes.h"
#include "platform/db/DBError.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

struct sqlite3;

namespace dbengine {

class EngineSession;
class Connection;

// Connection parameters as the component hands them over (NAME=VALUE pairs,
// names compared without regard to case).
using ConnectionParams = std::vector<std::pair<std::string, std::string>>;

// The value of a parameter, or empty text when it is absent.
PLATFORM_API std::string ParamValue(const ConnectionParams& params, const std::string& name);

// The parameter naming the SQLite file layer (VFS, registered with
// sqlite3_vfs_register) that the connection's file is opened through, under
// whatever driver opens it; absent or empty: SQLite's default layer. Tests
// put a fault-injecting layer under a connection with it.
inline constexpr const char* kFileLayerParam = "SQLITE VFS";
// The table in which the engine keeps the last number of each sequence.
inline constexpr const char* kSequenceStore = "ENGINE$SEQUENCE";

// What SQLite (its sorts and temporary tables too) and the rows the queries
// keep may take of the process together: past it a call or a query's open
// fails with "ORA-04030: out of process memory" and gives its memory back,
// and the host and the other sessions go on. Tests set a smaller bound.
inline constexpr std::int64_t kEngineMemoryBytes = std::int64_t(512) << 20;
PLATFORM_API void SetEngineMemoryLimit(std::int64_t bytes);

// The memory the rows of one open query hold, counted toward that bound as
// they are read (a megabyte at a time) and given back when it closes.
class PLATFORM_API KeptRowsMemory {
public:
    KeptRowsMemory() = default;
    ~KeptRowsMemory() { Release(); }
    KeptRowsMemory(const KeptRowsMemory&) = delete;
    KeptRowsMemory& operator=(const KeptRowsMemory&) = delete;
    // Raises ORA-04030, having given back all it held, past the bound.
    void Add(std::size_t bytes) {
        if ((pending_ += bytes) >= kBytesPerReservation) Reserve();
    }
    void Release();

private:
    static constexpr std::size_t kBytesPerReservation = std::size_t(1) << 20;
    void Reserve();
    std::size_t pending_ = 0;
    std::size_t reserved_ = 0;
};

// The screen as the engine sees it. platform/db knows no screen: the
// user-interface layer installs one (platform/vcl does, when it is loaded),
// as the class library's forms unit installs the data unit's screen. While a
// call waits on the database (a statement runs, another session holds a
// lock), the engine shows the SQL-wait cursor and then gives back the one
// shown before, also when the call fails.
class PLATFORM_API DBScreen {
public:
    virtual ~DBScreen() = default;
    // Shows the SQL-wait cursor; returns the cursor shown before.
    virtual int ShowSQLWait() = 0;
    virtual void RestoreCursor(int previous) = 0;
};

// nullptr removes it; an installed screen must outlive its installation.
PLATFORM_API void SetDBScreen(DBScreen* screen);

// Shows the SQL-wait cursor for as long as it lives. One inside another
// changes nothing, so a caller that makes many calls in a row (a dataset
// fetching its rows) shows the cursor once around all of them.
class PLATFORM_API SqlWait {
public:
    SqlWait();
    ~SqlWait();
    SqlWait(const SqlWait&) = delete;
    SqlWait& operator=(const SqlWait&) = delete;

private:
    DBScreen* screen_;
    int previous_;
};

// Opens a connection for a driver name ("ORACLE"): opens the SQLite file it
// chooses from the params (Connection::OpenFile), checks the log-on, sets the
// user and fills the catalog.
class PLATFORM_API Driver {
public:
    virtual ~Driver() = default;
    virtual void Open(Connection& connection, const ConnectionParams& params) = 0;
};

// A statement prepared on a connection: translated once, run many times.
// Values are read from the current row without copying beyond the Variant.
class PLATFORM_API Statement {
public:
    // Parameter names in order of first appearance, as written after ':'
    // ("1", "empresa", "OLD_CODIGO"); one name used twice appears once.
    const std::vector<std::string>& ParamNames() const;
    // Binds by name without regard to case; empty text and Unassigned bind
    // as Null, dates as day numbers. Bound values stay until rebound.
    void Bind(const std::string& name, const Variant& value);
    void BindBlob(const std::string& name, const std::string& bytes);
    // The same by position in ParamNames(), for a statement bound many times.
    void BindAt(std::size_t index, const Variant& value);
    void BindBlobAt(std::size_t index, const std::string& bytes);
    // Binds the caller's value itself, not a copy, for the next run only: the
    // value must stay as it is until that run ends (Execute returns, or a
    // query's last Fetch); then the parameter is Null.
    void BindReferenceAt(std::size_t index, const Variant& value);

    // Runs the statement; a query is then positioned before its first row.
    // Outside a transaction every statement commits on its own; a block runs
    // as one statement (all of it or nothing).
    void Execute();
    // Next row of a query; false at the end.
    bool Fetch();
    int RowsAffected() const;
    // For an INSERT that wrote one row: the values the database holds in
    // these columns of that row (a key it assigned, say), read from its
    // table. Empty otherwise.
    std::vector<Variant> InsertedValues(const std::vector<std::string>& columns) const;

    int ColumnCount() const;
    // Result column name as Oracle reports it (unquoted names in capitals,
    // quoted aliases as written).
    const std::string& ColumnName(int i) const;
    // Declared type of the column it comes from ("NUMBER", "VARCHAR2(30)",
    // "DATE", "CLOB", "BLOB"), or empty for an expression.
    const std::string& ColumnDeclType(int i) const;
    ColumnKind ColumnType(int i) const;
    // Value of the current row: Null, an integer, a double, text (the bytes
    // for Blob columns) or a date-time for Date columns.
    Variant Value(int i) const;
    // Every value of the current row, as Value gives them, in one call;
    // returns the bytes they hold, their texts included.
    std::size_t ReadRow(std::vector<Variant>& row) const;

    struct Impl;
    explicit Statement(std::unique_ptr<Impl> impl);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

private:
    std::unique_ptr<Impl> impl_;
};

// What SQLite opened as a connection's database file, told by the
// descriptor it opened, not by a look at the name.
struct OpenedFile {
    std::uint64_t device = 0, inode = 0;
    std::int64_t bytes = 0;
    std::uint32_t permissions = 0;  // the mode's permission bits
    std::uint64_t names = 0;        // its hard links
    bool reachedByLink = false;     // the path named is a link, or no longer this file
};

// How a driver has its file opened. A driver that makes the file itself lets
// SQLite create none, so that no link to no file is followed to make one
// where it points; what it checks of the file runs after the file's first
// read and before anything is written to it, and refuses it by raising.
struct FileOpening {
    bool mayCreate = true;
    std::function<void(Connection& connection, const OpenedFile& file)> beforeWriting;
};

// An open database of the engine: what a handle designates.
class PLATFORM_API Connection {
public:
    EngineSession& Session() const;
    Catalog& GetCatalog();

    // Used by drivers while opening. The SQLite connection is set up for
    // Oracle semantics: double-quoted text is never a string, LIKE is
    // case-sensitive, UPPER/LOWER fold accented letters, foreign keys are
    // enforced, Oracle's built-ins are registered.
    // Whatever the driver, the file must be a regular file of the
    // process's user that no other user may write, holding a database or
    // nothing, and what stands at its -wal, -shm and -journal names regular
    // files of that user; else it is refused naming it, nothing written and
    // no open waiting on a FIFO.
    void OpenFile(const std::string& path, const FileOpening& opening = {});  // raises EDBEngineError
    sqlite3* Sqlite() const;
    void SetUser(const std::string& user);
    const std::string& User() const;
    // The server clock (SYSDATE), local time by default; tests replace it.
    void SetClock(std::function<TDateTime()> clock);
    TDateTime Now() const;
    // The session's NLS_NUMERIC_CHARACTERS ('.' and ',' unless set):
    // implicit conversions between text and numbers use them, and text bound
    // as a number with the decimal separator ("5,102") binds as the number.
    void SetNumericCharacters(char decimalSeparator, char groupSeparator);
    // The session's NLS_DATE_FORMAT (kDefaultDateFormat unless set): a date
    // read as text, and a text read as a date, without a format of its own.
    // An unknown model is refused (ORA-01821).
    void SetDateFormat(const std::string& model);
    // The session's NLS_LANGUAGE (English unless set): the engine's own
    // messages are in it.
    void SetMessageLanguage(MessageLanguage language);
    // State a driver keeps per connection (package variables and the like).
    void SetDriverState(std::shared_ptr<void> state);
    template <class T> T& DriverState() const { return *static_cast<T*>(driverState_.get()); }

    // Statements in Oracle dialect, translated on the way.
    std::unique_ptr<Statement> Prepare(const std::string& oracleSql);
    // Sees the text of every statement prepared here, as written, with a
    // role password written into it masked: what a SQL monitor shows.
    void SetSqlMonitor(std::function<void(const std::string& oracleSql)> monitor);
    // Runs a script of statements separated by ';' or by lines holding '/'.
    void ExecuteScript(const std::string& oracleScript);

    // While another session holds a lock a call needs, SQLite's busy handler
    // asks this, with the number of times it asked before, whether to wait
    // on; when it says no the call fails with ORA-00054. Without it (and
    // after SetLockWait(nullptr)) the wait is SQLite's, for at most
    // kLockWaitMilliseconds. Tests decide without sleeping.
    static constexpr int kLockWaitMilliseconds = 5000;
    void SetLockWait(std::function<bool(int attempts)> wait);
    // A call that holds the file's write lock (a session's write, its
    // rows still being evaluated) is cut once it has held it this long, as
    // the time passes (the other's wait is time passed), with "ORA-00040:
    // active time limit exceeded - call aborted": well before another
    // session's wait for the lock ends, so whatever one session runs in a
    // call, another's save commits; and long enough for a write of a second
    // on a machine several times loaded. The driver's own work is not cut.
    static constexpr int kWriteLockHoldMilliseconds = 3000;

    // The CPU time one call of a statement (its run, a fetch) may take from
    // its start, as a server's profile bounds it (CPU_PER_CALL): past it the
    // call fails with "ORA-02393: exceeded call limit on CPU usage", a
    // fraction of a second after the limit at most, whatever the texts it
    // reads. Waits for a lock or the disk do not count; zero (the default)
    // sets no bound.
    void SetCallLimit(double seconds);

    // One transaction per connection, shared by everything attached to it.
    // Where SQLite ends one on its own (a write cut short, out of memory, a
    // full disk, an I/O error), it stays the caller's until the caller rolls
    // back: every statement and the commit fail meanwhile with "ORA-02091:
    // transaction rolled back", so nothing written after the failure commits.
    bool InTransaction() const;
    void StartTransaction();
    void Commit();
    void Rollback();

    struct Impl;
    explicit Connection(EngineSession& session);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    Impl& impl() { return *impl_; }

private:
    std::unique_ptr<Impl> impl_;
    std::shared_ptr<void> driverState_;
};

// While it lives, statements prepared on the connection are the driver's
// own, which the catalog's limits on a session do not bind: its log-on,
// role check and creation of the database.
class PLATFORM_API DictionaryAccess {
public:
    explicit DictionaryAccess(Connection& connection);
    ~DictionaryAccess();
    DictionaryAccess(const DictionaryAccess&) = delete;
    DictionaryAccess& operator=(const DictionaryAccess&) = delete;

private:
    Connection& connection_;
};

// The engine handle of an open database (hDBIDb).
using hDBIDb = Connection*;

// An engine session: the scope in which databases are opened. The process
// has one default session; components may create further ones. Closing a
// session closes its databases.
class PLATFORM_API EngineSession {
public:
    static EngineSession& Default();
    static std::unique_ptr<EngineSession> Create(const std::string& name);

    const std::string& Name() const;
    // Raises EDBEngineError for an unknown driver or what the driver raises.
    hDBIDb OpenDatabase(const std::string& driverName, const ConnectionParams& params);
    // Raises EDBEngineError for a handle that is not open in this session.
    void CloseDatabase(hDBIDb handle);

    ~EngineSession();
    EngineSession(const EngineSession&) = delete;
    EngineSession& operator=(const EngineSession&) = delete;

private:
    explicit EngineSession(std::string name);
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Drivers known to the process, by name without regard to case.
PLATFORM_API void RegisterDriver(const std::string& name, std::shared_ptr<Driver> driver);
// The session a live handle belongs to; raises EDBEngineError "Invalid
// handle to the function." for a handle that is not an open database.
PLATFORM_API EngineSession& SessionOfHandle(hDBIDb handle);

}  // namespace dbengine
