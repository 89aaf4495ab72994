#pragma once

// The database components over the engine: the session, the database
// connection (own or attached to an engine handle opened elsewhere), the
// SQL query and the update object that writes a query's cached changes.

#include "platform/db/DB.h"
#include "platform/db/Engine.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class TDatabase;
class TQuery;

// The process's engine session as a component: the databases living in it,
// found by name without regard to case.
class PLATFORM_API TSession : public TComponent {
public:
    TSession(std::string sessionName, dbengine::EngineSession& engine);

    const std::string& SessionName() const { return sessionName_; }
    dbengine::EngineSession& Engine() const { return engine_; }

    int DatabaseCount() const { return static_cast<int>(databases_.size()); }
    TDatabase* Databases(int index) const { return databases_.at(static_cast<std::size_t>(index)); }
    TDatabase* FindDatabase(const std::string& databaseName) const;
    // The named database, connected; raises when there is none.
    TDatabase* OpenDatabase(const std::string& databaseName);

private:
    friend class TDatabase;
    std::string sessionName_;
    dbengine::EngineSession& engine_;
    std::vector<TDatabase*> databases_;
};

// The default session "Default", over the engine's default session.
PLATFORM_API extern TSession& Session;

// A database connection. It either opens a connection of its own from
// Params through the driver DriverName (BeforeConnect and AfterConnect run
// around it), or it is attached to an engine handle opened elsewhere
// (SetHandle: no log-on, no connect events). Transactions are those of the
// engine connection, so components attached to one handle share them.
class PLATFORM_API TDatabase : public TComponent {
public:
    explicit TDatabase(TComponent* AOwner);
    ~TDatabase() override;

    const std::string& DatabaseName() const { return databaseName_; }
    // Raises while connected, or when another database of the session has
    // the name already.
    void SetDatabaseName(const std::string& name);
    const std::string& DriverName() const { return driverName_; }
    void SetDriverName(const std::string& name);
    // "Default" or empty: the one session there is.
    const std::string& SessionName() const { return sessionName_; }
    void SetSessionName(const std::string& name);
    // There is no log-on dialog: the stored user and password are used.
    bool LoginPrompt() const { return loginPrompt_; }
    void SetLoginPrompt(bool value) { loginPrompt_ = value; }

    // NAME=VALUE lines; changing them raises while connected or attached.
    TStrings* Params() const { return params_.get(); }
    void SetParams(const TStrings& params) { params_->Assign(params); }

    bool Connected() const { return handle_ != nullptr; }
    void SetConnected(bool value);
    void Open() { SetConnected(true); }
    // Closes the datasets, then the own connection or detaches.
    void Close() { SetConnected(false); }

    dbengine::hDBIDb Handle() const { return handle_; }
    // Attaches to a handle of the same engine session (nullptr detaches);
    // closes first.
    void SetHandle(dbengine::hDBIDb handle);

    void CloseDataSets();
    int DataSetCount() const { return static_cast<int>(dataSets_.size()); }
    TQuery* DataSets(int index) const { return dataSets_.at(static_cast<std::size_t>(index)); }

    void StartTransaction();
    void Commit();
    void Rollback();
    bool InTransaction() const;

    // Format settings of the module that owns the database, for its
    // datasets' fields; nullptr (the datasets' default) until set. Not owned.
    const TFormatSettings* FormatSettings() const { return formatSettings_; }
    void SetFormatSettings(const TFormatSettings* settings) { formatSettings_ = settings; }

    TNotifyEvent BeforeConnect;
    TNotifyEvent AfterConnect;

private:
    friend class TQuery;
    friend class TUpdateSQL;
    void CheckInactive() const;
    void CheckConnected() const;
    void Connect();
    void Disconnect();
    void RegisterDataSet(TQuery* query);
    void UnregisterDataSet(TQuery* query);
    // A prepared statement kept for the connection's lifetime.
    dbengine::Statement& CachedStatement(const std::string& sql);

    std::string databaseName_;
    std::string driverName_;
    std::string sessionName_;
    bool loginPrompt_ = true;
    std::unique_ptr<TStringList> params_;
    dbengine::hDBIDb handle_ = nullptr;
    bool ownsHandle_ = false;
    std::vector<TQuery*> dataSets_;
    std::map<std::string, std::unique_ptr<dbengine::Statement>> statements_;
    const TFormatSettings* formatSettings_ = nullptr;
};

// Writes the cached changes of a query: InsertSQL, ModifySQL and DeleteSQL,
// whose ":OLD_name" parameters take the row's values as read and the others
// the row's values now.
class PLATFORM_API TUpdateSQL : public TComponent {
public:
    explicit TUpdateSQL(TComponent* AOwner);
    ~TUpdateSQL() override;

    TStrings* InsertSQL() const { return sql_[ukInsert].get(); }
    TStrings* ModifySQL() const { return sql_[ukModify].get(); }
    TStrings* DeleteSQL() const { return sql_[ukDelete].get(); }
    TStrings* SQL(TUpdateKind kind) const { return sql_[kind].get(); }

    // The query whose UpdateObject this is.
    TQuery* DataSet() const { return dataSet_; }

private:
    friend class TQuery;
    std::unique_ptr<TStringList> sql_[3];
    TQuery* dataSet_ = nullptr;
};

// A query in the library's SQL, run on the database named DatabaseName.
// Parameters come from ":name" in the text. Open fetches every row; field
// classes follow the columns' declared types. Read-only unless
// CachedUpdates is on with an UpdateObject: changes then stay in the cache
// until ApplyUpdates writes them and CommitUpdates forgets them.
class PLATFORM_API TQuery : public TDataSet {
public:
    explicit TQuery(TComponent* AOwner);
    ~TQuery() override;

    const std::string& DatabaseName() const { return databaseName_; }
    void SetDatabaseName(const std::string& name);
    // The database while prepared or open.
    TDatabase* Database() const { return database_; }

    // The lines as written; a change closes the query and reparses the
    // parameters, keeping the values of names still there.
    TStrings* SQL() const { return sql_.get(); }

    TParams& Params() { return params_; }
    const TParams& Params() const { return params_; }
    int ParamCount() const { return params_.Count(); }
    TParam* ParamByName(const std::string& name) const { return params_.ParamByName(name); }

    void Prepare();
    void UnPrepare();
    bool Prepared() const { return prepared_; }
    // Runs a statement that returns no rows.
    void ExecSQL();
    int RowsAffected() const { return rowsAffected_; }

    bool CachedUpdates() const { return cachedUpdates_; }
    // Only while closed.
    void SetCachedUpdates(bool value);
    TUpdateSQL* UpdateObject() const { return updateObject_; }
    void SetUpdateObject(TUpdateSQL* updateObject);
    // Posts a pending edit, then runs the update statement of every cached
    // change in the order the changes were made. On an error (after
    // OnUpdateError) the cache is left as it was, positioned on the failing
    // row, so the caller can roll back and try again.
    void ApplyUpdates();

    bool CanModify() const override { return cachedUpdates_ && updateObject_ != nullptr; }
    const TFormatSettings& FormatSettings() const override;

    TUpdateErrorEvent OnUpdateError;

protected:
    void OpenCursor(std::vector<TColumn>& columns, std::vector<std::vector<Variant>>& rows) override;
    void CloseCursor() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    friend class TDatabase;
    TDatabase* AcquireDatabase();
    void ReleaseDatabase();
    dbengine::Statement& PreparedStatement();
    void BindParams(dbengine::Statement& statement) const;

    std::string databaseName_;
    std::unique_ptr<TStringList> sql_;
    TParams params_;
    TDatabase* database_ = nullptr;
    std::unique_ptr<dbengine::Statement> statement_;
    bool prepared_ = false;
    int rowsAffected_ = 0;
    bool cachedUpdates_ = false;
    TUpdateSQL* updateObject_ = nullptr;
    // What the fetched rows hold, counted toward the engine's bound until the
    // cursor closes.
    dbengine::KeptRowsMemory rowsMemory_;
};
