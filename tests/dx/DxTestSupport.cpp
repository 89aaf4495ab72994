/*
 * Sets up the fixture for the dx editor and grid tests. A driver registered as "DXTESTDB" gives
 * every connection its own in-memory SQLite copy of the INCONSISTENCIA table. SetUp builds an
 * application object that collects the messages of exceptions reaching it, a TDatabase named
 * "Data_Base", and a form owning a query with cached updates over that table and a data source on
 * it. Objects created with form_ as owner go away with the form, which goes away with
 * application_. TearDown therefore resets the application first, then the database, and drains
 * pending Qt events before resetting the script state.
 */
#include "DxTestSupport.h"

#include "platform/db/Engine.h"
#include "platform/vcl/VclScript.h"

#include <QCoreApplication>

#include <sqlite3.h>

namespace {

// Dates are day numbers, as the engine keeps them: 45352 is 01/03/2024.
const char* const kSchema =
    "CREATE TABLE INCONSISTENCIA (CODIGO_EMPRESA NUMBER, DATA DATE, CHAVE NUMBER, ESPECIE VARCHAR2(30),"
    " DOCUMENTO VARCHAR2(30), DESCRICAO VARCHAR2(250), VALOR NUMBER, OBS CLOB);"
    "INSERT INTO INCONSISTENCIA VALUES (1, 45352, 1001, 'NF', '000123', 'Conta sem plano', 1234.5,"
    " 'primeira' || char(13, 10) || 'segunda');"
    "INSERT INTO INCONSISTENCIA VALUES (1, NULL, 1002, 'CTRC', '000124', 'Centro de custo ausente', NULL, NULL);"
    "INSERT INTO INCONSISTENCIA VALUES (2, 45354, 1003, 'NF', '000125', 'Histórico inválido', 10, 'terceira');"
    "INSERT INTO INCONSISTENCIA VALUES (2, 45355, 1004, 'NF', '000126', 'Conta inativa', 1, NULL);"
    "INSERT INTO INCONSISTENCIA VALUES (3, 45356, 1005, 'CTRC', '000127', 'Lote sem partida', 2, NULL);"
    "INSERT INTO INCONSISTENCIA VALUES (3, 45357, 1006, 'NF', '000128', 'Período fechado', 3, NULL);";

// Each connection gets a fresh copy of the table.
class MemoryDriver : public dbengine::Driver {
public:
    // A ":memory:" SQLite database exists only for its own connection, so the schema must be run
    // on every open. Any failure there becomes an Exception carrying SQLite's message, or "schema"
    // when none is given.
    void Open(dbengine::Connection& connection, const dbengine::ConnectionParams&) override {
        connection.OpenFile(":memory:");
        connection.SetUser("TESTE");
        char* error = nullptr;
        if (sqlite3_exec(connection.Sqlite(), kSchema, nullptr, nullptr, &error) != SQLITE_OK) {
            const std::string message = error ? error : "schema";
            sqlite3_free(error);
            throw Exception(message);
        }
    }
};

}  // namespace

void DxDataTest::SetUp() {
    // The lambda runs once per process, so the driver is registered only once across all tests.
    static const bool registered = [] {
        dbengine::RegisterDriver("DXTESTDB", std::make_shared<MemoryDriver>());
        return true;
    }();
    (void)registered;
    VclScript::Reset();
    VclScript::SetScripted(true);
    application_ = std::make_unique<TApplication>();
    // Each exception that reaches the application adds its message to errors_, and tests compare
    // errors_ against what they expect. The lambda captures this, so it must not outlive the
    // fixture.
    application_->OnException = [this](TObject*, Exception& e) { errors_.push_back(e.Message()); };
    database_ = std::make_unique<TDatabase>(nullptr);
    database_->SetDatabaseName("Data_Base");
    // No parameters are given, because MemoryDriver ignores them.
    database_->SetDriverName("DXTESTDB");
    database_->SetLoginPrompt(false);

    // The form, and everything created with the form as owner below, is freed when application_ is
    // reset.
    form_ = new TForm(application_.get());
    form_->SetName("F_Teste");
    form_->SetClientWidth(640);
    form_->SetClientHeight(300);
    auto* update = new TUpdateSQL(form_);
    query_ = new TQuery(form_);
    query_->SetDatabaseName("Data_Base");
    query_->SQL()->Add("select * from INCONSISTENCIA order by CHAVE");
    // The query has cached updates and an update object set but no update SQL, so edits stay in
    // the dataset.
    query_->SetCachedUpdates(true);
    query_->SetUpdateObject(update);
    source_ = new TDataSource(form_);
    source_->SetDataSet(query_);
}

void DxDataTest::TearDown() {
    // The application goes first, which frees the form and its query, and then the database the
    // query used. processEvents lets posted Qt events run before VclScript is reset.
    application_.reset();
    database_.reset();
    QCoreApplication::processEvents();
    VclScript::Reset();
}
