// The session, the database connection, the update object and the query,
// over the engine's handles and statements.

#include "platform/db/DBTables.h"

#include "platform/rtl/TryFinally.h"

#include <algorithm>
#include <array>
#include <exception>
#include <new>
#include <optional>

// ----------------------------------------------------------------- TSession

namespace {

TSession& DefaultSession() {
    // Never freed: databases of any module may outlive static destruction.
    static TSession* const session = new TSession("Default", dbengine::EngineSession::Default());
    return *session;
}

}  // namespace

TSession& Session = DefaultSession();

TSession::TSession(std::string sessionName, dbengine::EngineSession& engine)
    : TComponent(nullptr), sessionName_(std::move(sessionName)), engine_(engine) {}

TDatabase* TSession::FindDatabase(const std::string& databaseName) const {
    for (TDatabase* database : databases_)
        if (SameText(database->DatabaseName(), databaseName)) return database;
    return nullptr;
}

TDatabase* TSession::OpenDatabase(const std::string& databaseName) {
    TDatabase* database = FindDatabase(databaseName);
    if (!database) DatabaseError("Database '" + databaseName + "' not found");
    database->Open();
    return database;
}

// ---------------------------------------------------------------- TDatabase

TDatabase::TDatabase(TComponent* AOwner) : TComponent(AOwner), params_(std::make_unique<TStringList>()) {
    params_->OnChanging = [this](TObject*) { CheckInactive(); };
    DefaultSession().databases_.push_back(this);
}

TDatabase::~TDatabase() {
    Close();
    auto& databases = DefaultSession().databases_;
    databases.erase(std::find(databases.begin(), databases.end(), this));
}

void TDatabase::CheckInactive() const {
    if (Connected()) DatabaseError("Cannot perform this operation on an open database", this);
}

void TDatabase::CheckConnected() const {
    if (!Connected()) DatabaseError("Cannot perform this operation on a closed database", this);
}

void TDatabase::SetDatabaseName(const std::string& name) {
    CheckInactive();
    const TDatabase* other = Session.FindDatabase(name);
    if (!name.empty() && other && other != this) DatabaseError("Duplicate database name '" + name + "'", this);
    databaseName_ = name;
}

void TDatabase::SetDriverName(const std::string& name) {
    CheckInactive();
    driverName_ = name;
}

void TDatabase::SetSessionName(const std::string& name) {
    CheckInactive();
    if (!name.empty() && !SameText(name, Session.SessionName()))
        DatabaseError("Session name '" + name + "' not found", this);
    sessionName_ = name;
}

void TDatabase::SetConnected(bool value) {
    if (value == Connected()) return;
    if (value) Connect();
    else Disconnect();
}

void TDatabase::Connect() {
    if (BeforeConnect) BeforeConnect(this);
    dbengine::ConnectionParams params;
    for (int i = 0; i < params_->Count(); ++i)
        if (!params_->Names(i).empty()) params.emplace_back(params_->Names(i), params_->ValueFromIndex(i));
    handle_ = Session.Engine().OpenDatabase(driverName_, params);
    ownsHandle_ = true;
    if (AfterConnect) AfterConnect(this);
}

void TDatabase::Disconnect() {
    for (TQuery* query : std::vector<TQuery*>(dataSets_)) query->UnPrepare();
    statements_.clear();
    const dbengine::hDBIDb handle = handle_;
    const bool owned = ownsHandle_;
    handle_ = nullptr;
    ownsHandle_ = false;
    if (owned) Session.Engine().CloseDatabase(handle);
}

void TDatabase::SetHandle(dbengine::hDBIDb handle) {
    Close();
    if (!handle) return;
    if (&dbengine::SessionOfHandle(handle) != &Session.Engine())
        DatabaseError("Database handle owned by a different session", this);
    handle_ = handle;
    ownsHandle_ = false;
}

void TDatabase::CloseDataSets() {
    for (TQuery* query : std::vector<TQuery*>(dataSets_)) query->Close();
}

void TDatabase::RegisterDataSet(TQuery* query) {
    if (std::find(dataSets_.begin(), dataSets_.end(), query) == dataSets_.end()) dataSets_.push_back(query);
}

void TDatabase::UnregisterDataSet(TQuery* query) {
    dataSets_.erase(std::remove(dataSets_.begin(), dataSets_.end(), query), dataSets_.end());
}

void TDatabase::StartTransaction() {
    CheckConnected();
    handle_->StartTransaction();
}

void TDatabase::Commit() {
    CheckConnected();
    handle_->Commit();
}

void TDatabase::Rollback() {
    CheckConnected();
    handle_->Rollback();
}

bool TDatabase::InTransaction() const { return handle_ && handle_->InTransaction(); }

dbengine::Statement& TDatabase::CachedStatement(const std::string& sql) {
    CheckConnected();
    auto& statement = statements_[sql];
    if (!statement) statement = handle_->Prepare(sql);
    return *statement;
}

// --------------------------------------------------------------- TUpdateSQL

TUpdateSQL::TUpdateSQL(TComponent* AOwner) : TComponent(AOwner) {
    for (auto& sql : sql_) sql = std::make_unique<TStringList>();
}

TUpdateSQL::~TUpdateSQL() = default;

// ------------------------------------------------------------------- TQuery

TQuery::TQuery(TComponent* AOwner) : TDataSet(AOwner), sql_(std::make_unique<TStringList>()) {
    sql_->OnChanging = [this](TObject*) { UnPrepare(); };
    sql_->OnChange = [this](TObject*) { params_.Rebuild(TParams::ParseSQL(sql_->Text())); };
}

TQuery::~TQuery() {
    CloseForDestruction();
    UnPrepare();
    SetUpdateObject(nullptr);
}

void TQuery::Notification(TComponent* AComponent, TOperation Operation) {
    TDataSet::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent == updateObject_) updateObject_ = nullptr;
}

void TQuery::SetDatabaseName(const std::string& name) {
    CheckInactive();
    UnPrepare();
    databaseName_ = name;
}

const TFormatSettings& TQuery::FormatSettings() const {
    if (database_ && database_->FormatSettings()) return *database_->FormatSettings();
    return TDataSet::FormatSettings();
}

TDatabase* TQuery::AcquireDatabase() {
    if (!database_) {
        TDatabase* database = Session.OpenDatabase(databaseName_);
        database->RegisterDataSet(this);
        database_ = database;
    }
    return database_;
}

void TQuery::ReleaseDatabase() {
    statement_.reset();
    if (database_) database_->UnregisterDataSet(this);
    database_ = nullptr;
}

dbengine::Statement& TQuery::PreparedStatement() {
    if (!statement_) {
        TDatabase* database = AcquireDatabase();
        statement_ = database->Handle()->Prepare(sql_->Text());
    }
    return *statement_;
}

void TQuery::Prepare() {
    PreparedStatement();
    prepared_ = true;
}

void TQuery::UnPrepare() {
    Close();
    prepared_ = false;
    ReleaseDatabase();
}

namespace {

TFieldType DataTypeOfColumn(dbengine::ColumnKind kind) {
    switch (kind) {
        case dbengine::ColumnKind::Number: return ftFloat;
        case dbengine::ColumnKind::Date: return ftDateTime;
        case dbengine::ColumnKind::Memo: return ftMemo;
        case dbengine::ColumnKind::Blob: return ftBlob;
        default: return ftString;
    }
}

// The length in "VARCHAR2(30)"; 0 without one.
int DeclaredLength(const std::string& declType) {
    const std::size_t open = declType.find('(');
    if (open == std::string::npos) return 0;
    return StrToIntDef(Trim(declType.substr(open + 1, declType.find_first_of(",)", open) - open - 1)), 0);
}

// Whether a bound value lies where it stays while the statement runs (a
// row of the cache), so that it is bound without a copy.
enum class TBoundValueLies { Elsewhere, InCachedRow };

// Blobs travel as bytes, everything else by its value. index is the
// parameter's position in the statement's ParamNames(). Inlined: the update
// cache binds one per field and row.
[[gnu::always_inline]] inline void BindValue(dbengine::Statement& statement, std::size_t index, TFieldType dataType,
                                             const Variant& value, TBoundValueLies lies = TBoundValueLies::Elsewhere) {
    if (dataType == ftBlob && !value.IsNull() && !value.IsEmpty()) statement.BindBlobAt(index, value.AsString());
    else if (lies == TBoundValueLies::InCachedRow) statement.BindReferenceAt(index, value);
    else statement.BindAt(index, value);
}

}  // namespace

void TQuery::BindParams(dbengine::Statement& statement) const {
    const auto& names = statement.ParamNames();
    for (std::size_t p = 0; p < names.size(); ++p) {
        const TParam* param = params_.FindParam(names[p]);
        if (!param) DatabaseError("Parameter '" + names[p] + "' not found", this);
        BindValue(statement, p, param->DataType(), param->BindValue());
    }
}

void TQuery::OpenCursor(std::vector<TColumn>& columns, std::vector<std::vector<Variant>>& rows) {
    dbengine::Statement& statement = PreparedStatement();
    BindParams(statement);
    // One wait cursor for the whole fetch, not one per row.
    dbengine::SqlWait waiting;
    statement.Execute();
    const int count = statement.ColumnCount();
    if (count == 0) DatabaseError("Error creating cursor handle", this);
    bool more = statement.Fetch();
    // Expression columns take their kind from the first row.
    for (int i = 0; i < count; ++i)
        columns.push_back({statement.ColumnName(i), DataTypeOfColumn(statement.ColumnType(i)),
                           DeclaredLength(statement.ColumnDeclType(i))});
    CreateFields(columns);
    // A value its field refuses is raised once the read has ended, as the
    // read's own errors come first.
    std::exception_ptr refused;
    try {
        for (; more; more = statement.Fetch()) {
            std::vector<Variant>& row = rows.emplace_back();
            rowsMemory_.Add(sizeof(TRecord) + statement.ReadRow(row));
            if (refused) continue;
            try {
                KeepInFieldKinds(row);
            } catch (...) {
                refused = std::current_exception();
            }
        }
    } catch (const std::bad_alloc&) {
        // Rows past what the process can hold, as the server says of them.
        rows.clear();
        rows.shrink_to_fit();
        throw EDBEngineError("ORA-04030: out of process memory");
    }
    if (refused) std::rethrow_exception(refused);
}

void TQuery::CloseCursor() {
    rowsMemory_.Release();
    if (!prepared_) ReleaseDatabase();
}

void TQuery::ExecSQL() {
    CheckInactive();
    TryFinally(
        [&] {
            dbengine::Statement& statement = PreparedStatement();
            BindParams(statement);
            statement.Execute();
            rowsAffected_ = statement.RowsAffected();
        },
        [&] { CloseCursor(); });
}

void TQuery::SetCachedUpdates(bool value) {
    CheckInactive();
    cachedUpdates_ = value;
}

void TQuery::SetUpdateObject(TUpdateSQL* updateObject) {
    if (updateObject == updateObject_) return;
    if (updateObject_) {
        updateObject_->dataSet_ = nullptr;
        updateObject_->RemoveFreeNotification(this);
    }
    if (updateObject && updateObject->dataSet_) updateObject->dataSet_->SetUpdateObject(nullptr);
    updateObject_ = updateObject;
    if (updateObject_) {
        updateObject_->dataSet_ = this;
        // The update object tells the query when it goes, also when their
        // common owner frees it first.
        updateObject_->FreeNotification(this);
    }
}

namespace {

TUpdateKind KindOf(TUpdateStatus status) {
    switch (status) {
        case usInserted: return ukInsert;
        case usDeleted: return ukDelete;
        default: return ukModify;
    }
}

// What a parameter of an update statement takes: the value of a field, as
// read (":OLD_name") or as it is now.
struct ParamSource {
    int index;
    TFieldType dataType;
    bool old;
};

struct UpdateStatement {
    dbengine::Statement* statement = nullptr;
    std::vector<ParamSource> sources;
};

}  // namespace

void TQuery::ApplyUpdates() {
    CheckActive();
    CheckBrowseMode();
    if (!UpdatesPending()) return;
    std::array<std::optional<UpdateStatement>, 3> prepared;
    auto statementFor = [&](TUpdateKind kind) -> UpdateStatement& {
        auto& slot = prepared[kind];
        if (slot) return *slot;
        const std::string text = updateObject_ ? updateObject_->SQL(kind)->Text() : std::string();
        if (Trim(text).empty()) DatabaseError("No SQL statement available", this);
        UpdateStatement update;
        update.statement = &database_->CachedStatement(text);
        for (const std::string& name : update.statement->ParamNames()) {
            const bool old = name.size() > 4 && SameText(name.substr(0, 4), "OLD_");
            const TField* field = FindField(old ? name.substr(4) : name);
            if (!field) DatabaseError("No value for parameter '" + name + "'", this);
            update.sources.push_back({field->Index(), field->DataType(), old});
        }
        return slot.emplace(std::move(update));
    };
    // What a row is found by afterwards: the ":OLD_" parameters of the
    // modify and delete statements. An inserted row that leaves them empty
    // takes what the database gave it.
    std::optional<std::vector<int>> keyFields;
    auto keys = [&]() -> const std::vector<int>& {
        if (keyFields) return *keyFields;
        keyFields.emplace();
        for (TUpdateKind kind : {ukModify, ukDelete})
            for (const std::string& name : TParams::ParseSQL(updateObject_->SQL(kind)->Text()))
                if (name.size() > 4 && SameText(name.substr(0, 4), "OLD_"))
                    if (const TField* field = FindField(name.substr(4));
                        field && std::find(keyFields->begin(), keyFields->end(), field->Index()) == keyFields->end())
                        keyFields->push_back(field->Index());
        return *keyFields;
    };
    auto readAssignedKeys = [&](TRecord& rec, const dbengine::Statement& insert) {
        std::vector<int> unknown;
        std::vector<std::string> columns;
        for (int index : keys())
            if (rec.values[static_cast<std::size_t>(index)].IsNull()) {
                unknown.push_back(index);
                columns.push_back(Fields()[index]->FieldName());
            }
        const std::vector<Variant> values = insert.InsertedValues(columns);
        for (std::size_t i = 0; i < values.size(); ++i) rec.assigned.emplace_back(unknown[i], values[i]);
    };
    auto apply = [&](TRecord& rec) {
        UpdateStatement& update = statementFor(KindOf(rec.status));
        for (std::size_t p = 0; p < update.sources.size(); ++p) {
            const ParamSource& source = update.sources[p];
            BindValue(
                *update.statement, p, source.dataType,
                source.old ? OriginalValue(rec, source.index) : rec.values[static_cast<std::size_t>(source.index)],
                TBoundValueLies::InCachedRow);
        }
        update.statement->Execute();
        // Anything but one row means the row is not as it was read.
        if (update.statement->RowsAffected() != 1) DatabaseError("Update failed", this);
        if (rec.status == usInserted) readAssignedKeys(rec, *update.statement);
    };
    const std::vector<TRecordPtr> pending = PendingRecords();
    // A retry after a rollback reads them again.
    for (const TRecordPtr& rec : pending) rec->assigned.clear();
    for (const TRecordPtr& rec : pending) {
        for (;;) {
            try {
                apply(*rec);
                break;
            } catch (EDatabaseError& error) {
                MakeCurrent(*rec);
                TUpdateAction action = uaFail;
                if (OnUpdateError) OnUpdateError(this, error, KindOf(rec->status), action);
                if (action == uaFail) throw;
                if (action == uaAbort) Abort();
                if (action != uaRetry) break;
            }
        }
    }
}
