/*
 * Tests how a database component behaves inside a session, running each case on the fixture's
 * database and its seeded GRUPO table. A query that names the database connects it on open, and
 * registers with it while open. A second component can be attached to the database's open engine
 * handle. The tests also cover how handles are checked, when params and the driver may change, how
 * datasets are closed, how names must be unique and how engine errors are reported.
 */
#include "TestDatabase.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

class DatabaseTest : public DbTablesTest {};

// Opening two queries on a closed database fires the connect events only once. BeforeConnect sees
// the database still disconnected. The statement run inside AfterConnect does not fire them again,
// and the first query already reads its update.
TEST_F(DatabaseTest, AQueryOpensAnOwnConnectionOnceWithItsConnectEvents) {
    std::vector<std::string> events;
    database_->BeforeConnect = [&](TObject*) {
        events.push_back(database_->Connected() ? "before (connected)" : "before");
    };
    database_->AfterConnect = [&](TObject*) {
        events.push_back("after");
        // As the library's after-connect steps do: statements on the new connection.
        auto setup = Query({"update GRUPO set DESCRICAO = 'Conectado' where SEQUENCIAL = :seq"});
        setup->ParamByName("seq")->SetAsFloat(1);
        setup->ExecSQL();
    };
    auto first = Query({"select DESCRICAO from GRUPO order by SEQUENCIAL"});
    auto second = Query({"select count(*) N from GRUPO"});
    first->Open();
    second->Open();
    EXPECT_THAT(events, ElementsAre("before", "after"));
    EXPECT_TRUE(database_->Connected());
    EXPECT_EQ(first->FieldByName("DESCRICAO")->AsString(), "Conectado");
    // The setup query is destroyed when the AfterConnect handler returns, so it is no longer
    // counted among the database's datasets.
    EXPECT_EQ(database_->DataSetCount(), 2);
    EXPECT_EQ(first->Database(), database_.get());
    EXPECT_EQ(Session.FindDatabase("DATA_BASE"), database_.get());
}

TEST_F(DatabaseTest, ASecondDatabaseAttachedToTheHandleSharesTheTransaction) {
    database_->Open();
    int connects = 0;
    TDatabase host(nullptr);
    host.SetDatabaseName("Host_Base");
    host.BeforeConnect = [&](TObject*) { ++connects; };
    host.AfterConnect = [&](TObject*) { ++connects; };
    // Attaching an already open handle marks the host connected without calling either connect
    // event, so the counter stays at zero.
    host.SetHandle(database_->Handle());
    EXPECT_TRUE(host.Connected());
    EXPECT_EQ(connects, 0);

    database_->StartTransaction();
    // The transaction belongs to the shared handle. Rolling back through the host undoes the
    // insert made by a query that names the host. The name "host_base" finds "Host_Base". The
    // rollback also ends database_'s transaction.
    EXPECT_TRUE(host.InTransaction());
    auto insert = std::make_unique<TQuery>(nullptr);
    insert->SetDatabaseName("host_base");
    SetLines(*insert->SQL(), {"insert into GRUPO (SEQUENCIAL, CODIGO) values (:s, :c)"});
    insert->ParamByName("s")->SetAsInteger(7);
    insert->ParamByName("c")->SetAsInteger(70);
    insert->ExecSQL();
    host.Rollback();
    EXPECT_FALSE(database_->InTransaction());
    EXPECT_THAT(StoredRows(), ElementsAre("1:10:Alfa", "2:20:Beta", "3:30:Gama"));

    // Detaching disconnects only the host. The handle stays open for database_, as the later count
    // of 3 shows.
    host.SetHandle(nullptr);
    EXPECT_FALSE(host.Connected());
    EXPECT_TRUE(database_->Connected());
    auto check = Query({"select count(*) N from GRUPO"});
    check->Open();
    EXPECT_EQ(check->FieldByName("N")->AsInteger(), 3);
}

// A handle that is already closed is refused with an engine error. A handle from another session
// is refused with the component's own error, prefixed with the component's name.
TEST_F(DatabaseTest, AttachRefusesInvalidHandlesAndHandlesOfAnotherSession) {
    dbengine::EngineSession& engine = dbengine::EngineSession::Default();
    dbengine::hDBIDb closed = engine.OpenDatabase("TESTDB", EngineParams());
    engine.CloseDatabase(closed);
    EXPECT_THROW(database_->SetHandle(closed), EDBEngineError);
    EXPECT_FALSE(database_->Connected());

    auto other = dbengine::EngineSession::Create("Outra");
    dbengine::hDBIDb foreign = other->OpenDatabase("TESTDB", EngineParams());
    database_->SetName("Database1");
    try {
        database_->SetHandle(foreign);
        FAIL();
    } catch (const EDBEngineError&) {
        FAIL() << "the component's error is expected";
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.Message(), "Database1: Database handle owned by a different session");
    }
    EXPECT_FALSE(database_->Connected());
    // The refused attach leaves the fixture's connection params as they were.
    EXPECT_EQ(database_->Params()->Values("PATH"), path_);
    other->CloseDatabase(foreign);
}

// Params of an attached database cannot be edited; Add throws. After detaching, SetParams replaces
// them. Changing the driver of a connected database also throws.
TEST_F(DatabaseTest, ParamsChangeOnlyWhileDetached) {
    database_->Open();
    TDatabase host(nullptr);
    host.SetHandle(database_->Handle());
    EXPECT_THROW(host.Params()->Add("LANGUAGE=2"), EDatabaseError);
    host.SetHandle(nullptr);
    TStringList session;
    session.Add("LANGUAGE=2");
    host.SetParams(session);
    EXPECT_EQ(host.Params()->Values("LANGUAGE"), "2");
    EXPECT_THROW(database_->SetDriverName("OUTRO"), EDatabaseError);
}

TEST_F(DatabaseTest, CloseDataSetsClosesEveryQueryOnTheDatabase) {
    auto first = Query({"select * from GRUPO"});
    auto second = Query({"select * from GRUPO"});
    first->Open();
    second->Open();
    // CloseDataSets deactivates the queries but keeps the connection. Close then also unprepares
    // them and leaves no datasets registered.
    database_->CloseDataSets();
    EXPECT_FALSE(first->Active());
    EXPECT_FALSE(second->Active());
    EXPECT_TRUE(database_->Connected());
    second->Prepare();
    database_->Close();
    EXPECT_FALSE(second->Prepared());
    EXPECT_EQ(database_->DataSetCount(), 0);
}

TEST_F(DatabaseTest, NamesAreUniqueAndMustExist) {
    TDatabase twin(nullptr);
    // A name already used by a database in the session is refused. A query naming a database that
    // does not exist fails only when it opens. Only a known session name is accepted.
    EXPECT_THROW(twin.SetDatabaseName("DATA_BASE"), EDatabaseError);
    auto query = Query({"select * from GRUPO"});
    query->SetDatabaseName("Nenhum");
    EXPECT_THROW(query->Open(), EDatabaseError);
    EXPECT_THROW(twin.SetSessionName("Outra"), EDatabaseError);
    twin.SetSessionName("default");
}

TEST_F(DatabaseTest, EngineErrorsSurfaceWithTheDatabaseMessage) {
    auto query = Query({"select * from NAO_EXISTE"});
    try {
        query->Open();
        FAIL();
    } catch (const EDBEngineError& e) {
        EXPECT_THAT(e.Message(), HasSubstr("NAO_EXISTE"));
    }
    // A failed open leaves the query inactive and unregistered from the database.
    EXPECT_FALSE(query->Active());
    EXPECT_EQ(database_->DataSetCount(), 0);
}

}  // namespace
