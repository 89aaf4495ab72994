#include "platform/db/Engine.h"

#include "platform/db/EngineImpl.h"
#include "platform/db/SqlScanner.h"
#include "platform/db/Translator.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <mutex>
#include <new>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include <time.h>

namespace dbengine {

namespace {

const char* const kInvalidHandle = "Invalid handle to the function.";

// Drivers and live handles of the process.
struct Registry {
    std::mutex mutex;
    std::map<std::string, std::shared_ptr<Driver>> drivers;
    std::map<const Connection*, EngineSession*> handles;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

// Zero before any code runs, so a screen installed while the platform loads
// finds it ready.
DBScreen* theDBScreen = nullptr;

// Only the outermost wait of a thread shows the cursor.
thread_local int sqlWaitDepth = 0;

// The CPU time of the calling thread: what a call costs the server, without
// the time it waited for a lock or the disk.
double ThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// SQLite's progress handler, every kOperationsBetweenChecks steps of its
// machine: a call past its limit is interrupted (ORA-02393).
constexpr int kOperationsBetweenChecks = 10000;

int CallOverItsLimit(void* connection) {
    const auto& c = *static_cast<const Connection::Impl*>(connection);
    return c.callDepth > 0 && ThreadCpuSeconds() - c.callStartSeconds > c.callLimitSeconds ? 1 : 0;
}

// SQLite's busy handler: asks the connection's lock wait.
int AskLockWait(void* connection, int attempts) {
    try {
        return static_cast<Connection::Impl*>(connection)->lockWait(attempts) ? 1 : 0;
    } catch (...) {
        return 0;  // nothing may unwind through SQLite
    }
}

bool IsDefinition(int action) {
    switch (action) {
        case SQLITE_CREATE_INDEX:
        case SQLITE_CREATE_TABLE:
        case SQLITE_CREATE_TEMP_INDEX:
        case SQLITE_CREATE_TEMP_TABLE:
        case SQLITE_CREATE_TEMP_TRIGGER:
        case SQLITE_CREATE_TEMP_VIEW:
        case SQLITE_CREATE_TRIGGER:
        case SQLITE_CREATE_VIEW:
        case SQLITE_CREATE_VTABLE:
        case SQLITE_DROP_INDEX:
        case SQLITE_DROP_TABLE:
        case SQLITE_DROP_TEMP_INDEX:
        case SQLITE_DROP_TEMP_TABLE:
        case SQLITE_DROP_TEMP_TRIGGER:
        case SQLITE_DROP_TEMP_VIEW:
        case SQLITE_DROP_TRIGGER:
        case SQLITE_DROP_VIEW:
        case SQLITE_DROP_VTABLE:
        case SQLITE_ALTER_TABLE: return true;
        default: return false;
    }
}

// SQLite's authorizer, asked while a statement is prepared: what the
// catalog keeps from a session. It is not asked about a column a USING or
// NATURAL join merges, nor about its table when that is all the statement
// reads of it: a hidden table is kept by its name (Connection::Prepare);
// here it is kept from objects of the driver's that reach it.
int Authorize(void* connection, int action, const char* table, const char*, const char*, const char*) {
    const auto& c = *static_cast<const Connection::Impl*>(connection);
    const Catalog::Impl& catalog = StateOf(c.catalog);
    if (c.dictionaryAccess > 0) return SQLITE_OK;
    if (IsDefinition(action)) return catalog.definitionsRefused ? SQLITE_DENY : SQLITE_OK;
    const bool addsOrRemoves = action == SQLITE_INSERT || action == SQLITE_DELETE;
    const bool writes = addsOrRemoves || action == SQLITE_UPDATE;
    if ((!writes && action != SQLITE_READ) || !table) return SQLITE_OK;
    if (catalog.hiddenTables.empty() && !catalog.LimitsWrites()) return SQLITE_OK;
    try {
        const std::string name = CanonicalName(table);
        if (catalog.hiddenTables.count(name) || (writes && catalog.IsReadOnly(name)) ||
            (addsOrRemoves && catalog.tablesKeepingRows.count(name)))
            return SQLITE_DENY;
        return SQLITE_OK;
    } catch (...) {
        return SQLITE_DENY;  // nothing may unwind through SQLite
    }
}

// SQLite keeps names that begin so for objects of its own (sqlite_master,
// sqlite_sequence, the pragmas' tables such as pragma_database_list): none
// is a table of the database.
bool IsSqliteObjectName(const std::string& canonicalName) {
    return canonicalName.starts_with("SQLITE_") || canonicalName.starts_with("PRAGMA_");
}

// Whether SQLite text names one of the hidden tables (names in capitals) or
// an object of SQLite's, however it is spelt and wherever it stands (after
// FROM, in parentheses, in TABLE(), after IN): a word, a quoted name, or a
// literal, which SQLite takes for a name where it expects one. SQLite
// compares names without regard to the case of ASCII letters, as
// CanonicalName does.
bool NamesAHiddenTable(const std::string& sqliteText, const std::set<std::string>& hidden) {
    SqlScanner scanner(sqliteText);
    for (SqlToken t = scanner.Next(); t.kind != SqlToken::Kind::End; t = scanner.Next()) {
        std::string name;
        if (t.kind == SqlToken::Kind::Word) name = scanner.Spelling(t);
        else if (t.kind == SqlToken::Kind::Quoted || t.kind == SqlToken::Kind::String) name = scanner.Content(t);
        else continue;
        name = CanonicalName(name);
        if (hidden.count(name) || IsSqliteObjectName(name)) return true;
    }
    return false;
}

bool NamesAHiddenTable(const Translation& translation, const std::set<std::string>& hidden) {
    return std::any_of(translation.steps.begin(), translation.steps.end(),
                       [&](const TranslatedStep& step) { return NamesAHiddenTable(step.sql, hidden); });
}

}  // namespace

void SetDBScreen(DBScreen* screen) { theDBScreen = screen; }

SqlWait::SqlWait()
    : screen_(sqlWaitDepth++ == 0 ? theDBScreen : nullptr), previous_(screen_ ? screen_->ShowSQLWait() : 0) {}

SqlWait::~SqlWait() {
    if (screen_) screen_->RestoreCursor(previous_);
    --sqlWaitDepth;
}

std::string ParamValue(const ConnectionParams& params, const std::string& name) {
    std::string key = CanonicalName(name);
    for (const auto& [n, v] : params)
        if (CanonicalName(n) == key) return v;
    return std::string();
}

void Connection::Impl::Exec(const char* sql) {
    int rc;
    {
        SqlWait waiting;
        rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    }
    if (rc != SQLITE_OK) RaiseSqliteError(db, rc);
}

Connection::Impl::Call::Call(Impl& connection) : connection_(connection) {
    if (connection_.callDepth++ == 0) connection_.callStartSeconds = ThreadCpuSeconds();
}

Connection::Impl::Call::~Call() { --connection_.callDepth; }

void Connection::Impl::CheckOpen() const {
    if (!db) throw EDBEngineError("The database is not open.");
}

const Connection::Impl::KeptTranslation& Connection::Impl::Translated(const std::string& oracleSql) {
    if (translatedAtChange_ != StateOf(catalog).changes || translations_.size() >= kKeptTranslations) {
        translations_.clear();
        translatedAtChange_ = StateOf(catalog).changes;
    }
    auto found = translations_.find(oracleSql);
    if (found == translations_.end()) {
        KeptTranslation kept{TranslateOracle(oracleSql, catalog, language)};
        kept.namesHiddenTable = NamesAHiddenTable(kept.translation, StateOf(catalog).hiddenTables);
        found = translations_.emplace(oracleSql, std::move(kept)).first;
    }
    return found->second;
}

sqlite3_stmt* Connection::Impl::TakeCompiled(const std::string& sql) {
    ForgetKeptOfAnOlderCatalog();
    const auto found = keptBySql_.find(sql);
    if (found == keptBySql_.end()) return nullptr;
    const auto kept = found->second;
    keptBySql_.erase(found);
    sqlite3_stmt* statement = kept->statement;
    kept_.erase(kept);
    return statement;
}

void Connection::Impl::KeepCompiled(const std::string& sql, sqlite3_stmt* statement) {
    // Unbound: the values it pointed at belong to the run that ended.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    ForgetKeptOfAnOlderCatalog();
    if (kept_.size() == kKeptStatements) {
        const auto oldest = std::prev(kept_.end());
        auto from = keptBySql_.find(oldest->sql);
        while (from->second != oldest) ++from;
        keptBySql_.erase(from);
        sqlite3_finalize(oldest->statement);
        kept_.erase(oldest);
    }
    kept_.push_front({sql, statement});
    keptBySql_.emplace(kept_.front().sql, kept_.begin());
}

void Connection::Impl::ForgetKeptOfAnOlderCatalog() {
    if (keptAtChange_ == StateOf(catalog).changes) return;
    FinalizeKept();
    keptAtChange_ = StateOf(catalog).changes;
}

void Connection::Impl::FinalizeKept() {
    for (const Kept& kept : kept_) sqlite3_finalize(kept.statement);
    keptBySql_.clear();
    kept_.clear();
}

// --------------------------------------------------------------- connection

Connection::Connection(EngineSession& session) : impl_(std::make_unique<Impl>()) { impl_->session = &session; }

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

void Connection::OpenFile(const std::string& path) {
    if (impl_->db) throw EDBEngineError("The database is already open.");
    sqlite3* db = nullptr;
    // A connection is used by one thread only (the host's user-interface
    // thread), so SQLite's per-call locking is pure cost.
    int rc = sqlite3_open_v2(path.c_str(), &db,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX,
                             impl_->fileLayer.empty() ? nullptr : impl_->fileLayer.c_str());
    if (rc != SQLITE_OK) {
        EDBEngineError error = SqliteError(db, rc);
        sqlite3_close(db);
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
        impl_->Exec("PRAGMA foreign_keys = ON; PRAGMA case_sensitive_like = ON;");
        // The first read takes the shared lock and rolls back what a writer
        // cut off in a commit left; only then, and while no writer can
        // write, does the header tell the size the file must have.
        impl_->Exec("BEGIN; SELECT COUNT(*) FROM sqlite_master");
        CheckNotTruncated(db);
        impl_->Exec("COMMIT");
        // With a write-ahead log no reader keeps a writer from committing and
        // no writer keeps a reader from reading; every commit is synced, so
        // a power cut loses none. A file that cannot be written stays as it is.
        if (sqlite3_db_readonly(db, "main") == 0) impl_->Exec("PRAGMA journal_mode = WAL");
        impl_->Exec("PRAGMA synchronous = FULL");
        SetCallLimit(impl_->callLimitSeconds);
        impl_->Exec(
            "CREATE TABLE IF NOT EXISTS \"ENGINE$SEQUENCE\" "
            "(NAME VARCHAR2(128) PRIMARY KEY, LAST_VALUE NUMBER NOT NULL)");
        RegisterOracleFunctions(*this);
    } catch (...) {
        sqlite3_close(db);
        impl_->db = nullptr;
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
    if (seconds > 0) sqlite3_progress_handler(impl_->db, kOperationsBetweenChecks, CallOverItsLimit, impl_.get());
    else sqlite3_progress_handler(impl_->db, 0, nullptr, nullptr);
}

bool Connection::InTransaction() const {
    return impl_->inTransaction && impl_->db && !sqlite3_get_autocommit(impl_->db);
}

void Connection::StartTransaction() {
    impl_->CheckOpen();
    if (InTransaction()) throw EDBEngineError("A transaction is already active.");
    impl_->Exec("BEGIN");
    impl_->inTransaction = true;
}

void Connection::Commit() {
    impl_->CheckOpen();
    if (!impl_->inTransaction) throw EDBEngineError("No transaction is active.");
    if (!InTransaction()) {
        // SQLite ended it on an I/O or memory failure.
        impl_->inTransaction = false;
        throw EDBEngineError("ORA-02091: transaction rolled back");
    }
    CheckNotMoved(impl_->db);
    impl_->Exec("COMMIT");
    impl_->inTransaction = false;
}

void Connection::Rollback() {
    impl_->CheckOpen();
    if (!impl_->inTransaction) throw EDBEngineError("No transaction is active.");
    impl_->inTransaction = false;
    if (!sqlite3_get_autocommit(impl_->db)) impl_->Exec("ROLLBACK");
}

DictionaryAccess::DictionaryAccess(Connection& connection) : connection_(connection) {
    ++connection_.impl().dictionaryAccess;
}

DictionaryAccess::~DictionaryAccess() { --connection_.impl().dictionaryAccess; }

void KeepFunctionError(Connection& connection, std::exception_ptr error) {
    if (!connection.impl().functionError) connection.impl().functionError = std::move(error);
}

// ---------------------------------------------------------------- statement

namespace {

// The one Null that binds and reads refer to.
const Variant& NullVariant() {
    static const Variant null = Variant::Null();
    return null;
}

// What a bind holds until it is rebound.
struct BoundValue {
    Variant value = Variant::Null();
    // The caller's value, bound without a copy.
    const Variant* reference = nullptr;
    std::string blob;
    bool isBlob = false;
    bool forOneRun = false;  // bound by reference: Null after the run, until bound again
};

void BindValue(sqlite3_stmt* stmt, int index, const BoundValue& b) {
    if (b.isBlob) {
        sqlite3_bind_blob64(stmt, index, b.blob.data(), b.blob.size(), SQLITE_TRANSIENT);
        return;
    }
    const Variant& v = b.reference ? *b.reference : b.value;
    switch (v.Type()) {
        case varBoolean: sqlite3_bind_int(stmt, index, v.AsBoolean() ? 1 : 0); break;
        case varInteger: sqlite3_bind_int64(stmt, index, v.AsInteger()); break;
        case varDouble:
        case varDate: sqlite3_bind_double(stmt, index, v.AsFloat()); break;
        case varString: {
            const std::string_view text = v.Text();
            // Oracle's empty text is Null. A referenced value's text stays where
            // it is for the run, so the engine reads it there.
            if (text.empty()) sqlite3_bind_null(stmt, index);
            else
                sqlite3_bind_text64(stmt, index, text.data(), text.size(),
                                    b.reference ? SQLITE_STATIC : SQLITE_TRANSIENT, SQLITE_UTF8);
            break;
        }
        default: sqlite3_bind_null(stmt, index); break;
    }
}

// Text holding a number written with the session's decimal separator other
// than a point ("5,102") is that number, as Oracle converts it; SQLite would
// keep it as text even in a number column.
std::optional<double> DecimalSeparatorNumber(const Variant& v, char decimalSeparator) {
    if (v.Type() != varString || decimalSeparator == '.') return std::nullopt;
    const std::string_view s = v.Text();
    if (s.empty()) return std::nullopt;
    size_t i = s[0] == '-' || s[0] == '+' ? 1 : 0;
    size_t separators = 0, separatorAt = 0;
    for (size_t k = i; k < s.size(); ++k) {
        if (s[k] >= '0' && s[k] <= '9') continue;
        if (s[k] == decimalSeparator) ++separators, separatorAt = k;
        else return std::nullopt;
    }
    if (separators != 1 || separatorAt == i || separatorAt + 1 == s.size()) return std::nullopt;
    std::string number(s);
    number[separatorAt] = '.';
    return std::strtod(number.c_str(), nullptr);
}

// Values of a column declared NUMBER arrive as doubles, as the engine maps
// Oracle numbers with integers switched off. The column is looked up once
// and read through its value: each sqlite3_column_ call looks it up again.
// The value is unprotected, which is safe on a connection only one thread
// uses (SQLITE_OPEN_NOMUTEX). Inlined: a fetch reads one per field and row.
[[gnu::always_inline]] inline Variant ColumnValue(sqlite3_stmt* stmt, int i, bool date, bool number = false) {
    sqlite3_value* column = sqlite3_column_value(stmt, i);
    switch (sqlite3_value_type(column)) {
        case SQLITE_NULL: return Variant::Null();
        case SQLITE_INTEGER: {
            const std::int64_t value = sqlite3_value_int64(column);
            if (date) return Variant::FromDateTime(static_cast<double>(value));
            if (number) return static_cast<double>(value);
            return value;
        }
        case SQLITE_FLOAT:
            if (date) return Variant::FromDateTime(sqlite3_value_double(column));
            return sqlite3_value_double(column);
        default: {
            const char* p = static_cast<const char*>(sqlite3_value_blob(column));
            return std::string_view(p ? p : "", static_cast<size_t>(sqlite3_value_bytes(column)));
        }
    }
}

ColumnKind KindOfDeclType(const std::string& declType) {
    std::string t = CanonicalName(declType);
    auto has = [&](const char* s) { return t.find(s) != std::string::npos; };
    if (has("CLOB") || has("TEXT") || t == "LONG") return ColumnKind::Memo;
    if (has("BLOB") || has("RAW")) return ColumnKind::Blob;
    if (has("DATE") || has("TIME")) return ColumnKind::Date;
    if (has("CHAR")) return ColumnKind::Text;
    return ColumnKind::Number;
}

struct Column {
    std::string name;
    std::string declType;
    bool kindKnown = false;  // from the declared type or the translator
    ColumnKind kind = ColumnKind::Text;
    // Declared as an Oracle NUMBER: its values arrive as doubles.
    bool oracleNumber = false;
};

// A column name as SQLite reads it whatever it holds.
std::string Delimited(const std::string& name) {
    std::string out = "\"";
    for (char c : name) out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
}

// Removes a secret from a message that a check may have built with it.
std::string WithoutSecret(std::string message, const std::string& secret) {
    if (secret.empty()) return message;
    for (size_t p; (p = message.find(secret)) != std::string::npos;) message.replace(p, secret.size(), "****");
    return message;
}

}  // namespace

struct Statement::Impl {
    Connection* connection = nullptr;
    Translation translation;
    std::vector<sqlite3_stmt*> stmts;  // per step; null when the step has no SQL
    std::vector<BoundValue> binds;
    bool referencesBound = false;
    std::vector<Column> columns;
    sqlite3_stmt* query = nullptr;
    bool firstRowPending = false;
    bool hasRow = false;
    int rowsAffected = 0;
    // How often SQLite had compiled the query again when it was described.
    int describedAtCompile = 0;
    // The authorizer checks a statement only as it is compiled, and passes
    // everything for the driver's own code: a statement compiled for it,
    // under a catalog since changed, or compiled again as it ran is not kept.
    bool forTheDriver = false;
    unsigned long compiledAtChange = 0;

    ~Impl() {
        if (!connection) return;
        Connection::Impl& c = connection->impl();
        const bool keep = !forTheDriver && compiledAtChange == StateOf(c.catalog).changes;
        for (std::size_t i = 0; i < stmts.size(); ++i) {
            sqlite3_stmt* s = stmts[i];
            if (keep && s && sqlite3_stmt_status(s, SQLITE_STMTSTATUS_REPREPARE, 0) == 0)
                c.KeepCompiled(translation.steps[i].sql, s);
            else sqlite3_finalize(s);
        }
        c.statements.erase(this);
    }

    void Finalize() {
        for (sqlite3_stmt* s : stmts) sqlite3_finalize(s);
        stmts.clear();
        query = nullptr;
        hasRow = firstRowPending = false;
    }

    Connection& Conn() const {
        if (!connection) throw EDBEngineError(kInvalidHandle);
        return *connection;
    }

    sqlite3* Db() const { return Conn().impl().db; }

    // At the end of a run: the caller's values are no longer read. SQLite
    // keeps pointing at them until the next run, which binds every
    // parameter anew before its first step.
    void DropReferences() {
        if (!std::exchange(referencesBound, false)) return;
        const Variant* null = &NullVariant();
        for (BoundValue& b : binds)
            if (std::exchange(b.forOneRun, false)) b.reference = null;
    }

    void ApplyBinds(sqlite3_stmt* s) {
        sqlite3_reset(s);
        int count = std::min<int>(sqlite3_bind_parameter_count(s), static_cast<int>(binds.size()));
        for (int i = 0; i < count; ++i) BindValue(s, i + 1, binds[static_cast<size_t>(i)]);
    }

    // A step of SQLite; a failure becomes the engine's error, or the error a
    // registered function raised.
    int Step(sqlite3_stmt* s) {
        if (!sqlite3_stmt_busy(s) && !sqlite3_stmt_readonly(s)) CheckNotMoved(Db());
        int rc;
        {
            SqlWait waiting;
            const Connection::Impl::Call call(Conn().impl());
            rc = sqlite3_step(s);
        }
        if (rc == SQLITE_ROW || rc == SQLITE_DONE) return rc;
        Connection::Impl& c = Conn().impl();
        if (c.functionError) {
            std::exception_ptr error = std::exchange(c.functionError, nullptr);
            sqlite3_reset(s);
            std::rethrow_exception(error);
        }
        RaiseSqliteError(c.db, rc, s);
    }

    void RunToEnd(sqlite3_stmt* s) {
        ApplyBinds(s);
        while (Step(s) == SQLITE_ROW) {
        }
        rowsAffected += sqlite3_changes(Db());
        sqlite3_reset(s);
    }

    std::vector<Variant> CallArguments(sqlite3_stmt* s) {
        std::vector<Variant> args;
        if (!s) return args;
        ApplyBinds(s);
        if (Step(s) == SQLITE_ROW)
            for (int i = 0; i < sqlite3_column_count(s); ++i) args.push_back(ColumnValue(s, i, false));
        sqlite3_reset(s);
        return args;
    }

    void SetRole(const TranslatedStep& step) {
        std::string password =
            step.passwordParam ? binds[static_cast<size_t>(step.passwordParam - 1)].value.AsString() : step.password;
        const Catalog::RoleCheck& check = StateOf(Conn().GetCatalog()).roleCheck;
        if (!check) throw EDBEngineError("ORA-01924: role '" + step.routine + "' not granted or does not exist");
        try {
            check(Conn(), step.routine, password);
        } catch (Exception& e) {
            e.SetMessage(WithoutSecret(e.Message(), password));
            throw;
        }
    }

    void RunStep(size_t i) {
        const TranslatedStep& step = translation.steps[i];
        switch (step.kind) {
            case TranslatedStep::Kind::Sql: RunToEnd(stmts[i]); break;
            case TranslatedStep::Kind::Call: {
                const Catalog::Impl::Routine* r = StateOf(Conn().GetCatalog()).FindProcedure(step.routine);
                r->procedure(Conn(), CallArguments(stmts[i]));
                break;
            }
            case TranslatedStep::Kind::SetRole: SetRole(step); break;
        }
    }

    // A block runs as one statement: all of it or nothing.
    void RunProgram() {
        Connection::Impl& c = Conn().impl();
        c.Exec("SAVEPOINT ORA_STATEMENT");
        try {
            for (size_t i = 0; i < translation.steps.size(); ++i) RunStep(i);
        } catch (...) {
            sqlite3_exec(c.db, "ROLLBACK TO ORA_STATEMENT; RELEASE ORA_STATEMENT", nullptr, nullptr, nullptr);
            throw;
        }
        c.Exec("RELEASE ORA_STATEMENT");
    }

    // A change of the schema since the query was compiled (even by another
    // connection) compiles it again as it starts, maybe with other columns.
    void DescribeQuery() {
        const TranslatedStep& step = translation.steps.front();
        describedAtCompile = sqlite3_stmt_status(query, SQLITE_STMTSTATUS_REPREPARE, 0);
        columns.clear();
        for (int i = 0; i < sqlite3_column_count(query); ++i) {
            Column col;
            col.name = sqlite3_column_name(query, i);
            const char* decl = sqlite3_column_decltype(query, i);
            col.kindKnown = decl != nullptr;
            if (decl) {
                col.declType = decl;
                col.kind = KindOfDeclType(col.declType);
                col.oracleNumber = CanonicalName(col.declType).starts_with("NUMBER");
            } else if (std::find(step.dateColumns.begin(), step.dateColumns.end(), col.name) !=
                       step.dateColumns.end()) {
                col.kind = ColumnKind::Date;
                col.kindKnown = true;
            }
            columns.push_back(std::move(col));
        }
    }

    const Column& ColumnAt(int i) const {
        if (i < 0 || i >= static_cast<int>(columns.size()))
            throw EDBEngineError("Column index out of range: " + std::to_string(i));
        return columns[static_cast<size_t>(i)];
    }
};

void Connection::SetSqlMonitor(std::function<void(const std::string& oracleSql)> monitor) {
    impl_->sqlMonitor = std::move(monitor);
}

std::unique_ptr<Statement> Connection::Prepare(const std::string& oracleSql) {
    impl_->CheckOpen();
    if (impl_->sqlMonitor) impl_->sqlMonitor(MaskRolePassword(oracleSql));
    auto st = std::make_unique<Statement::Impl>();
    const Impl::KeptTranslation& kept = impl_->Translated(oracleSql);
    if (kept.namesHiddenTable && impl_->dictionaryAccess == 0)
        throw EDBEngineError("ORA-00942: table or view does not exist");
    st->translation = kept.translation;
    // Every catalog function, also those that only views call.
    for (const auto& [name, routine] : StateOf(impl_->catalog).functions)
        if (impl_->registeredFunctions.insert(name).second) RegisterCatalogFunction(*this, name, routine);
    st->connection = this;
    st->forTheDriver = impl_->dictionaryAccess > 0;
    st->compiledAtChange = StateOf(impl_->catalog).changes;
    impl_->statements.insert(st.get());
    for (const TranslatedStep& step : st->translation.steps) {
        sqlite3_stmt* s = nullptr;
        if (!step.sql.empty() && !(s = impl_->TakeCompiled(step.sql))) {
            SqlWait waiting;  // reading the schema may wait on a lock
            int rc = sqlite3_prepare_v3(impl_->db, step.sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &s, nullptr);
            if (rc != SQLITE_OK) RaiseSqliteError(impl_->db, rc);
        }
        st->stmts.push_back(s);
    }
    st->binds.resize(st->translation.params.size());
    bool single = st->stmts.size() == 1 && st->translation.steps.front().kind == TranslatedStep::Kind::Sql;
    if (single && sqlite3_column_count(st->stmts.front()) > 0) {
        st->query = st->stmts.front();
        st->DescribeQuery();
    }
    return std::make_unique<Statement>(std::move(st));
}

Connection::~Connection() {
    for (Statement::Impl* st : impl_->statements) {
        st->Finalize();
        st->connection = nullptr;
    }
    impl_->FinalizeKept();
    if (impl_->db) sqlite3_close_v2(impl_->db);
}

Statement::Statement(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Statement::~Statement() = default;

const std::vector<std::string>& Statement::ParamNames() const { return impl_->translation.params; }

namespace {

// Callers mostly write the name as the statement does: match that first,
// without building a key on every bind.
size_t BindIndex(const Translation& tr, const std::string& name) {
    for (size_t i = 0; i < tr.params.size(); ++i)
        if (tr.params[i] == name) return i;
    for (size_t i = 0; i < tr.params.size(); ++i)
        if (SameText(tr.params[i], name)) return i;
    throw EDBEngineError("ORA-01036: illegal variable name/number (" + name + ")");
}

}  // namespace

void Statement::Bind(const std::string& name, const Variant& value) {
    BindAt(BindIndex(impl_->translation, name), value);
}

void Statement::BindBlob(const std::string& name, const std::string& bytes) {
    BindBlobAt(BindIndex(impl_->translation, name), bytes);
}

void Statement::BindAt(std::size_t index, const Variant& value) {
    BoundValue& b = impl_->binds.at(index);
    const std::optional<double> number = DecimalSeparatorNumber(value, impl_->Conn().impl().decimalSeparator);
    b.value = number ? Variant(*number) : value;
    b.reference = nullptr;
    b.isBlob = b.forOneRun = false;
    b.blob.clear();
}

void Statement::BindReferenceAt(std::size_t index, const Variant& value) {
    BoundValue& b = impl_->binds.at(index);
    // A number in text is converted, so the converted value is bound.
    if (DecimalSeparatorNumber(value, impl_->Conn().impl().decimalSeparator)) {
        BindAt(index, value);
    } else {
        b.reference = &value;
        b.isBlob = false;
    }
    b.forOneRun = true;
    impl_->referencesBound = true;
}

void Statement::BindBlobAt(std::size_t index, const std::string& bytes) {
    BoundValue& b = impl_->binds.at(index);
    b.value = Variant::Null();
    b.reference = nullptr;
    b.forOneRun = false;
    b.isBlob = true;
    b.blob = bytes;
}

void Statement::Execute() {
    Impl& st = *impl_;
    st.Conn();
    st.rowsAffected = 0;
    st.hasRow = st.firstRowPending = false;
    struct EndOfRun {
        Impl& st;
        ~EndOfRun() {
            if (!st.hasRow) st.DropReferences();
        }
    } endOfRun{st};
    if (st.query) {
        st.ApplyBinds(st.query);
        st.hasRow = st.Step(st.query) == SQLITE_ROW;
        if (sqlite3_stmt_status(st.query, SQLITE_STMTSTATUS_REPREPARE, 0) != st.describedAtCompile) st.DescribeQuery();
        st.firstRowPending = true;
        if (!st.hasRow) sqlite3_reset(st.query);
        return;
    }
    bool single = st.stmts.size() == 1 && st.translation.steps.front().kind == TranslatedStep::Kind::Sql;
    if (single) st.RunToEnd(st.stmts.front());
    else st.RunProgram();
}

bool Statement::Fetch() {
    Impl& st = *impl_;
    if (!st.query) return false;
    st.Conn();
    if (st.firstRowPending) {
        st.firstRowPending = false;
        return st.hasRow;
    }
    if (!st.hasRow) return false;
    st.hasRow = st.Step(st.query) == SQLITE_ROW;
    // Past the last row the read ends, so that statements run meanwhile
    // outside a transaction commit at once.
    if (!st.hasRow) {
        sqlite3_reset(st.query);
        st.DropReferences();
    }
    return st.hasRow;
}

int Statement::RowsAffected() const { return impl_->rowsAffected; }

std::vector<Variant> Statement::InsertedValues(const std::vector<std::string>& columns) const {
    const Impl& st = *impl_;
    std::vector<Variant> values;
    if (columns.empty() || st.stmts.size() != 1 || st.translation.steps.front().insertTable.empty() ||
        st.rowsAffected != 1)
        return values;
    std::string sql = "SELECT ";
    for (size_t i = 0; i < columns.size(); ++i) sql += (i ? ", " : "") + Delimited(CanonicalName(columns[i]));
    sql += " FROM " + st.translation.steps.front().insertTable + " WHERE ROWID = ?1";
    sqlite3* db = st.Db();
    sqlite3_stmt* raw = nullptr;
    if (int rc = sqlite3_prepare_v2(db, sql.c_str(), -1, &raw, nullptr); rc != SQLITE_OK) RaiseSqliteError(db, rc);
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> read(raw, sqlite3_finalize);
    sqlite3_bind_int64(raw, 1, sqlite3_last_insert_rowid(db));
    const int rc = sqlite3_step(raw);
    if (rc != SQLITE_ROW) {
        if (rc != SQLITE_DONE) RaiseSqliteError(db, rc, raw);
        return values;
    }
    for (int i = 0; i < sqlite3_column_count(raw); ++i) {
        const char* decl = sqlite3_column_decltype(raw, i);
        const std::string declType = decl ? decl : "";
        values.push_back(ColumnValue(raw, i, decl && KindOfDeclType(declType) == ColumnKind::Date,
                                     CanonicalName(declType).starts_with("NUMBER")));
    }
    return values;
}
int Statement::ColumnCount() const { return static_cast<int>(impl_->columns.size()); }
const std::string& Statement::ColumnName(int i) const { return impl_->ColumnAt(i).name; }
const std::string& Statement::ColumnDeclType(int i) const { return impl_->ColumnAt(i).declType; }

ColumnKind Statement::ColumnType(int i) const {
    const Column& col = impl_->ColumnAt(i);
    if (col.kindKnown || !impl_->hasRow) return col.kind;
    switch (sqlite3_column_type(impl_->query, i)) {
        case SQLITE_INTEGER:
        case SQLITE_FLOAT: return ColumnKind::Number;
        case SQLITE_BLOB: return ColumnKind::Blob;
        default: return ColumnKind::Text;
    }
}

Variant Statement::Value(int i) const {
    const Column& col = impl_->ColumnAt(i);
    if (!impl_->hasRow || impl_->firstRowPending) throw EDBEngineError("No current row.");
    impl_->Conn();
    return ColumnValue(impl_->query, i, col.kind == ColumnKind::Date, col.oracleNumber);
}

void Statement::ReadRow(std::vector<Variant>& row) const {
    if (!impl_->hasRow || impl_->firstRowPending) throw EDBEngineError("No current row.");
    impl_->Conn();
    // Each value is made in its slot, which holds an Unassigned (nothing to
    // free): a value made aside and copied in makes the copy wait for it.
    row.clear();
    row.resize(impl_->columns.size());
    for (std::size_t i = 0; i < impl_->columns.size(); ++i) {
        const Column& col = impl_->columns[i];
        new (&row[i])
            Variant(ColumnValue(impl_->query, static_cast<int>(i), col.kind == ColumnKind::Date, col.oracleNumber));
    }
}

// ------------------------------------------------------------------ session

struct EngineSession::Impl {
    std::string name;
    std::vector<std::unique_ptr<Connection>> databases;
};

EngineSession::EngineSession(std::string name) : impl_(std::make_unique<Impl>()) {
    TheRegistry();  // constructed first, so that it outlives the default session
    impl_->name = std::move(name);
}

EngineSession::~EngineSession() {
    while (!impl_->databases.empty()) CloseDatabase(impl_->databases.back().get());
}

EngineSession& EngineSession::Default() {
    static EngineSession session("Default");
    return session;
}

std::unique_ptr<EngineSession> EngineSession::Create(const std::string& name) {
    return std::unique_ptr<EngineSession>(new EngineSession(name));
}

const std::string& EngineSession::Name() const { return impl_->name; }

hDBIDb EngineSession::OpenDatabase(const std::string& driverName, const ConnectionParams& params) {
    std::shared_ptr<Driver> driver;
    {
        Registry& r = TheRegistry();
        std::lock_guard<std::mutex> lock(r.mutex);
        auto it = r.drivers.find(CanonicalName(driverName));
        if (it == r.drivers.end()) throw EDBEngineError("Unknown database driver: " + driverName);
        driver = it->second;
    }
    auto connection = std::make_unique<Connection>(*this);
    connection->impl().fileLayer = ParamValue(params, kFileLayerParam);
    driver->Open(*connection, params);
    connection->impl().CheckOpen();
    hDBIDb handle = connection.get();
    {
        Registry& r = TheRegistry();
        std::lock_guard<std::mutex> lock(r.mutex);
        r.handles[handle] = this;
    }
    impl_->databases.push_back(std::move(connection));
    return handle;
}

void EngineSession::CloseDatabase(hDBIDb handle) {
    auto it = std::find_if(impl_->databases.begin(), impl_->databases.end(),
                           [&](const std::unique_ptr<Connection>& c) { return c.get() == handle; });
    if (it == impl_->databases.end()) throw EDBEngineError(kInvalidHandle);
    {
        Registry& r = TheRegistry();
        std::lock_guard<std::mutex> lock(r.mutex);
        r.handles.erase(handle);
    }
    impl_->databases.erase(it);
}

void RegisterDriver(const std::string& name, std::shared_ptr<Driver> driver) {
    Registry& r = TheRegistry();
    std::lock_guard<std::mutex> lock(r.mutex);
    r.drivers[CanonicalName(name)] = std::move(driver);
}

EngineSession& SessionOfHandle(hDBIDb handle) {
    Registry& r = TheRegistry();
    std::lock_guard<std::mutex> lock(r.mutex);
    auto it = r.handles.find(handle);
    if (it == r.handles.end()) throw EDBEngineError(kInvalidHandle);
    return *it->second;
}

}  // namespace dbengine
