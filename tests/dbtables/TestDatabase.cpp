/*
 * Builds a fixture for the dbtables tests: a SQLite file holding a GRUPO table with three rows, a
 * driver registered under "TESTDB" that opens that file, and helpers for queries on it. SetUp
 * writes the file first and then configures a TDatabase plus a TUpdateSQL whose insert, modify and
 * delete texts write GRUPO. EditableQuery joins a query to that update object. Grava then posts,
 * applies and commits inside a transaction. StoredRows reads the table back through a separate
 * engine connection, so a test can compare what was really written with what the dataset shows.
 */
#include "TestDatabase.h"

#include <sqlite3.h>

namespace {

// Opens the connection from the "PATH" entry of the parameters and ignores every other entry. With
// no PATH entry no file is opened, but the user is still set.
class TestDriver : public dbengine::Driver {
public:
    void Open(dbengine::Connection& connection, const dbengine::ConnectionParams& params) override {
        for (const auto& [name, value] : params)
            if (name == "PATH") connection.OpenFile(value);
        connection.SetUser("TESTE");
    }
};

// Runs its SQL against the file at path. A failed open records a fatal gtest failure and returns
// from this function only, so SetUp goes on.
void CreateSchema(const std::string& path) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    // sqlite3_exec runs these statements in order and stops at the first that fails. Only
    // SEQUENCIAL, CODIGO and DESCRICAO get values, so the other columns start null.
    const char* schema =
        "CREATE TABLE GRUPO (SEQUENCIAL NUMBER PRIMARY KEY, CODIGO NUMBER NOT NULL UNIQUE,"
        " DESCRICAO VARCHAR2(30), SIGLA CHAR(3), DATA DATE, OBS CLOB, NOTAS LONG, FOTO BLOB);"
        "INSERT INTO GRUPO (SEQUENCIAL, CODIGO, DESCRICAO) VALUES (1, 10, 'Alfa');"
        "INSERT INTO GRUPO (SEQUENCIAL, CODIGO, DESCRICAO) VALUES (2, 20, 'Beta');"
        "INSERT INTO GRUPO (SEQUENCIAL, CODIGO, DESCRICAO) VALUES (3, 30, 'Gama');";
    char* error = nullptr;
    // sqlite3_exec allocates the message in error only on failure, and sqlite3_free of a null
    // pointer does nothing, so the free below is right on both paths.
    EXPECT_EQ(sqlite3_exec(db, schema, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

}  // namespace

// Replaces the whole contents with lines, one entry each. Clear comes first so no earlier text
// remains, and the Begin/EndUpdate pair brackets the change as one update.
void SetLines(TStrings& strings, const std::vector<std::string>& lines) {
    strings.BeginUpdate();
    strings.Clear();
    for (const auto& line : lines) strings.Add(line);
    strings.EndUpdate();
}

void DbTablesTest::SetUp() {
    // The lambda runs once per process, so every later test reuses the driver already registered
    // under "TESTDB" and no duplicate registration happens.
    static const bool registered = [] {
        dbengine::RegisterDriver("TESTDB", std::make_shared<TestDriver>());
        return true;
    }();
    (void)registered;
    // The file must exist before any query opens the database, because the driver only opens the
    // path and creates no tables.
    CreateSchema(path_);
    database_ = std::make_unique<TDatabase>(nullptr);
    database_->SetDatabaseName("Data_Base");
    database_->SetDriverName("TESTDB");
    database_->SetLoginPrompt(false);
    // The driver reads this "PATH=" entry as the name PATH and the value path_.
    database_->Params()->Add("PATH=" + path_);
    update_ = std::make_unique<TUpdateSQL>(nullptr);
    SetLines(*update_->InsertSQL(), {"insert into GRUPO", "  (SEQUENCIAL, CODIGO, DESCRICAO, FOTO)", "values",
                                     "  (:SEQUENCIAL, :CODIGO, :DESCRICAO, :FOTO)"});
    // The where clause matches on OLD_SEQUENCIAL while the set list writes SEQUENCIAL, so an edit
    // may change the key itself.
    SetLines(*update_->ModifySQL(),
             {"update GRUPO", "set", "  SEQUENCIAL = :SEQUENCIAL,", "  CODIGO = :CODIGO,", "  DESCRICAO = :DESCRICAO,",
              "  FOTO = :FOTO", "where", "  SEQUENCIAL = :OLD_SEQUENCIAL"});
    SetLines(*update_->DeleteSQL(), {"delete from GRUPO", "where", "  SEQUENCIAL = :OLD_SEQUENCIAL"});
}

// Both objects were made without an owner (nullptr), so these resets are the only thing that frees
// them. The update object is released before the database.
void DbTablesTest::TearDown() {
    update_.reset();
    database_.reset();
}

// Only sets the database name and the SQL. The caller opens the query.
std::unique_ptr<TQuery> DbTablesTest::Query(const std::vector<std::string>& lines) {
    auto query = std::make_unique<TQuery>(nullptr);
    query->SetDatabaseName("data_base");
    SetLines(*query->SQL(), lines);
    return query;
}

// With cached updates, edits stay in the dataset until ApplyUpdates runs the update object's SQL.
// The query keeps a plain pointer to update_, so it must not outlive the fixture.
std::unique_ptr<TQuery> DbTablesTest::EditableQuery() {
    auto query = Query({"select SEQUENCIAL, CODIGO, DESCRICAO, FOTO", "  from GRUPO", " order by SEQUENCIAL"});
    query->SetCachedUpdates(true);
    query->SetUpdateObject(update_.get());
    return query;
}

// Post, ApplyUpdates and Commit run in that order. CommitUpdates clears the cache only once the
// commit has succeeded. On any exception the transaction, if still open, is rolled back, the
// record goes back into edit with its values, and the exception is rethrown to the test. A
// transaction already open on entry is reused and is committed here too.
void DbTablesTest::Grava(TQuery& query) {
    TDatabase& database = *query.Database();
    if (!database.InTransaction()) database.StartTransaction();
    try {
        query.Post();
        query.ApplyUpdates();
        database.Commit();
    } catch (...) {
        if (database.InTransaction()) database.Rollback();
        query.Edit();
        throw;
    }
    query.CommitUpdates();
}

std::vector<std::string> DbTablesTest::StoredRows() const {
    dbengine::EngineSession& engine = dbengine::EngineSession::Default();
    dbengine::hDBIDb handle = engine.OpenDatabase("TESTDB", EngineParams());
    std::vector<std::string> rows;
    {
        // The inner scope destroys the statement before CloseDatabase releases the handle it was
        // prepared on.
        auto statement = handle->Prepare("select SEQUENCIAL, CODIGO, DESCRICAO from GRUPO order by SEQUENCIAL");
        statement->Execute();
        while (statement->Fetch())
            rows.push_back(statement->Value(0).AsString() + ":" + statement->Value(1).AsString() + ":" +
                           statement->Value(2).AsString());
    }
    engine.CloseDatabase(handle);
    return rows;
}
