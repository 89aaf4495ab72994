// A statement: prepared on a connection from its kept translation and
// compiled statements, bound, run step by step and read row by row.

#include "platform/db/EngineImpl.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <new>
#include <string>
#include <utility>
#include <vector>

namespace dbengine {

namespace {

// A write outside any transaction (the caller's, also one SQLite ended on
// its own, which stays the caller's) commits as the engine's own, so that it
// advances the file's order as every commit of the engine does. It takes
// the write lock as it begins (waited for as the write itself would be),
// so no other save comes between the order it reads and the one it writes.
class OwnTransaction {
public:
    OwnTransaction(Connection::Impl& connection, sqlite3_stmt* s)
        : connection_(connection),
          owns_(!connection.inTransaction && !sqlite3_stmt_readonly(s) && sqlite3_get_autocommit(connection.db)) {
        if (owns_) BeginOwnTransaction(connection_);
    }
    ~OwnTransaction() {
        if (!owns_ || committed_) return;
        if (!sqlite3_get_autocommit(connection_.db))
            sqlite3_exec(connection_.db, "ROLLBACK", nullptr, nullptr, nullptr);
        connection_.ShrinkLogAfterRollback();
    }
    OwnTransaction(const OwnTransaction&) = delete;
    OwnTransaction& operator=(const OwnTransaction&) = delete;

    void Commit() {
        if (!owns_) return;
        CommitInOrder(connection_, "COMMIT");
        committed_ = true;
    }

private:
    Connection::Impl& connection_;
    const bool owns_;
    bool committed_ = false;
};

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

// Values of a column declared NUMBER arrive as doubles, as the engine maps
// Oracle numbers with integers switched off, but an integer no double holds
// (Variant::Number). The column is looked up once and read through its
// value: each sqlite3_column_ call looks it up again. The value is
// unprotected, which is safe on a connection only one thread uses
// (SQLITE_OPEN_NOMUTEX). Inlined: a fetch reads one per field and row.
[[gnu::always_inline]] inline Variant ColumnValue(sqlite3_stmt* stmt, int i, bool date, bool number = false,
                                                  std::size_t* textBytes = nullptr) {
    sqlite3_value* column = sqlite3_column_value(stmt, i);
    switch (sqlite3_value_type(column)) {
        case SQLITE_NULL: return Variant::Null();
        case SQLITE_INTEGER: {
            const std::int64_t value = sqlite3_value_int64(column);
            if (date) return Variant::FromDateTime(static_cast<double>(value));
            if (number) return Variant::Number(value);
            return value;
        }
        case SQLITE_FLOAT:
            if (date) return Variant::FromDateTime(sqlite3_value_double(column));
            return sqlite3_value_double(column);
        default: {
            const char* p = static_cast<const char*>(sqlite3_value_blob(column));
            const auto bytes = static_cast<size_t>(sqlite3_value_bytes(column));
            if (textBytes) *textBytes += bytes;
            return std::string_view(p ? p : "", bytes);
        }
    }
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

// Removes a secret from a message that a check may have built with it:
// where it stands as a word of its own (a short password is part of many
// words), each place once, the search going on after it.
std::string WithoutSecret(const std::string& message, const std::string& secret) {
    if (secret.empty()) return message;
    const auto inWord = [&](std::size_t at) {
        return at < message.size() && std::isalnum(static_cast<unsigned char>(message[at]));
    };
    std::string masked;
    std::size_t from = 0;
    for (std::size_t at = message.find(secret); at != std::string::npos; at = message.find(secret, at + 1)) {
        const std::size_t end = at + secret.size();
        if (at < from || (at > 0 && inWord(at - 1)) || inWord(end)) continue;
        masked.append(message, from, at - from).append("****");
        from = end;
    }
    return masked.append(message, from, std::string::npos);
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
        for (sqlite3_stmt* s : stmts) Release(s, keep);
        c.statements.erase(this);
    }

    // Kept for the next run of its text (which the query's choice of
    // ranges may have changed), or finalized.
    void Release(sqlite3_stmt* s, bool keep) {
        if (keep && s && sqlite3_stmt_status(s, SQLITE_STMTSTATUS_REPREPARE, 0) == 0)
            connection->impl().KeepCompiled(sqlite3_sql(s), s);
        else sqlite3_finalize(s);
    }

    // A bound pattern with no fixed prefix makes its range span the whole
    // index, slower than reading the table: the query then runs compiled
    // without the ranges.
    void ChoosePrefixRanges() {
        const TranslatedStep& step = translation.steps.front();
        if (step.prefixPatterns.empty()) return;
        bool prefixed = true;
        for (const int place : step.prefixPatterns) {
            const BoundValue& b = binds[static_cast<std::size_t>(place)];
            const Variant& v = b.reference ? *b.reference : b.value;
            const std::string text = b.isBlob || v.IsNull() ? std::string() : v.AsString();
            prefixed = prefixed && !text.empty() && text[0] != '%' && text[0] != '_';
        }
        const std::string& sql = prefixed ? step.sql : step.sqlWithoutPrefixRanges;
        if (sql == sqlite3_sql(query)) return;
        Connection::Impl& c = Conn().impl();
        sqlite3_stmt* chosen = c.TakeCompiled(sql);
        if (!chosen) {
            const SqlWait waiting;
            if (const int rc = sqlite3_prepare_v3(c.db, sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &chosen, nullptr);
                rc != SQLITE_OK)
                RaiseSqliteError(c.db, rc);
        }
        sqlite3_reset(query);
        Release(query, !forTheDriver && compiledAtChange == StateOf(c.catalog).changes);
        stmts.front() = query = chosen;
        DescribeQuery();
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
        Connection::Impl& c = Conn().impl();
        c.CheckTransactionNotLost();
        if (!sqlite3_stmt_busy(s)) c.CheckStorageBeforeStatement(!sqlite3_stmt_readonly(s));
        int rc;
        {
            SqlWait waiting;
            const Connection::Impl::Call call(c);
            rc = sqlite3_step(s);
        }
        if (rc == SQLITE_ROW || rc == SQLITE_DONE) return rc;
        // Read before the checkpoint below, which sets the connection's error.
        const EDBEngineError error = rc == SQLITE_INTERRUPT ? c.CutError() : SqliteError(c.db, rc, s);
        const std::exception_ptr raised = rc == SQLITE_INTERRUPT ? nullptr : std::exchange(c.functionError, nullptr);
        sqlite3_reset(s);
        if (!sqlite3_stmt_readonly(s) && sqlite3_get_autocommit(c.db)) c.ShrinkLogAfterRollback();
        if (raised) std::rethrow_exception(raised);
        throw error;
    }

    void RunToEnd(sqlite3_stmt* s) {
        ApplyBinds(s);
        OwnTransaction own(Conn().impl(), s);
        while (Step(s) == SQLITE_ROW) {
        }
        rowsAffected += sqlite3_changes(Db());
        sqlite3_reset(s);
        own.Commit();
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
        c.CheckTransactionNotLost();  // else the savepoint would begin a transaction
        const bool outermost = sqlite3_get_autocommit(c.db) != 0;
        c.Exec("SAVEPOINT ORA_STATEMENT");
        try {
            for (size_t i = 0; i < translation.steps.size(); ++i) RunStep(i);
        } catch (...) {
            sqlite3_exec(c.db, "ROLLBACK TO ORA_STATEMENT; RELEASE ORA_STATEMENT", nullptr, nullptr, nullptr);
            throw;
        }
        if (outermost) CommitInOrder(c, "RELEASE ORA_STATEMENT");
        else c.Exec("RELEASE ORA_STATEMENT");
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
            const dbengine::ServerType* type = decl ? FindServerType(decl) : nullptr;
            col.kindKnown = type != nullptr;
            if (decl) col.declType = decl;
            if (type) {
                col.kind = type->kind;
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

// What the translation and SQLite's parse take for each byte of a
// statement's text, above the 520 the translation of a long DECODE takes
// at its peak (a criterion of many ORs 240).
constexpr std::size_t kCompilingBytesPerTextByte = 600;

std::unique_ptr<Statement> Connection::Prepare(const std::string& oracleSql) {
    impl_->CheckOpen();
    if (impl_->sqlMonitor) impl_->sqlMonitor(MaskRolePassword(oracleSql));
    // A statement is bounded from its first byte: its text is no longer than
    // the translator takes (which bounds their time), and what the
    // translation takes for each byte of it counts against the engine's
    // memory while it runs, then is left free for SQLite's compiling. What
    // the connection keeps of earlier statements gives way to it first.
    const std::size_t compilingBytes = std::min(oracleSql.size(), kMaxStatementBytes) * kCompilingBytesPerTextByte;
    impl_->MakeRoomFor(compilingBytes);
    KeptRowsMemory compiling;
    compiling.Add(compilingBytes);
    auto st = std::make_unique<Statement::Impl>();
    Impl::KeptTranslation kept = impl_->Translated(oracleSql);
    if (kept.namesHiddenTable && impl_->dictionaryAccess == 0)
        throw EDBEngineError("ORA-00942: table or view does not exist");
    st->translation = std::move(kept.translation);
    // SQLite's heap counts what its compiling takes: room for it there.
    compiling.Release();
    impl_->MakeRoomFor(compilingBytes);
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

void Connection::Impl::CloseStatements() {
    for (Statement::Impl* st : statements) {
        st->Finalize();
        st->connection = nullptr;
    }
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
    b.value = value;
    b.reference = nullptr;
    b.isBlob = b.forOneRun = false;
    b.blob.clear();
}

void Statement::BindReferenceAt(std::size_t index, const Variant& value) {
    BoundValue& b = impl_->binds.at(index);
    b.reference = &value;
    b.isBlob = false;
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
        st.ChoosePrefixRanges();
        st.ApplyBinds(st.query);
        st.hasRow = st.Step(st.query) == SQLITE_ROW;
        if (sqlite3_stmt_status(st.query, SQLITE_STMTSTATUS_REPREPARE, 0) != st.describedAtCompile) {
            st.Conn().impl().SchemaChanged();
            st.DescribeQuery();
        }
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
        const dbengine::ServerType* type = decl ? FindServerType(decl) : nullptr;
        values.push_back(ColumnValue(raw, i, type && type->kind == ColumnKind::Date,
                                     CanonicalName(decl ? decl : "").starts_with("NUMBER")));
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

std::size_t Statement::ReadRow(std::vector<Variant>& row) const {
    if (!impl_->hasRow || impl_->firstRowPending) throw EDBEngineError("No current row.");
    impl_->Conn();
    // Each value is made in its slot, which holds an Unassigned (nothing to
    // free): a value made aside and copied in makes the copy wait for it.
    row.clear();
    row.resize(impl_->columns.size());
    std::size_t bytes = row.size() * sizeof(Variant);
    for (std::size_t i = 0; i < impl_->columns.size(); ++i) {
        const Column& col = impl_->columns[i];
        new (&row[i]) Variant(
            ColumnValue(impl_->query, static_cast<int>(i), col.kind == ColumnKind::Date, col.oracleNumber, &bytes));
    }
    return bytes;
}

}  // namespace dbengine
