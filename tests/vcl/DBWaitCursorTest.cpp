// While the engine runs a statement the screen shows the SQL-wait cursor,
// then the one it showed before, also after an error.

#include "VclTestSupport.h"

#include "tests/db/TestDatabase.h"

#include <QApplication>

namespace {

// What the engine's function saw while the statement ran: the Screen cursor and the shape of Qt's
// override cursor, Arrow when none was set.
struct SeenInside {
    TCursor cursor = crDefault;
    Qt::CursorShape shape = Qt::ArrowCursor;
};

class DBWaitCursorTest : public VclTest {
protected:
    void SetUp() override {
        VclTest::SetUp();
        testdb::RegisterOnce();
        db = dbengine::EngineSession::Default().OpenDatabase("TESTDB", testdb::Params());
        // Registers APP.PKG.LOOK, whose body records both cursors in seen, then throws
        // EDBEngineError when its argument is nonzero and otherwise returns 1, so one statement
        // tests both outcomes.
        db->GetCatalog().AddFunction("APP.PKG.LOOK", 1, 1,
                                     [this](dbengine::Connection&, const std::vector<Variant>& fail) {
                                         const QCursor* shown = QApplication::overrideCursor();
                                         seen = {Screen->Cursor(), shown ? shown->shape() : Qt::ArrowCursor};
                                         if (fail[0].AsInteger()) throw EDBEngineError("ORA-20001: recusado");
                                         return Variant(1);
                                     });
    }
    void TearDown() override {
        // Resets the cursor so an override left by a failing case does not reach later tests.
        Screen->SetCursor(crDefault);
        dbengine::EngineSession::Default().CloseDatabase(db);
        VclTest::TearDown();
    }

    dbengine::Connection* db = nullptr;
    SeenInside seen;
};

TEST_F(DBWaitCursorTest, AStatementShowsTheSQLWaitCursorThenTheOneBefore) {
    // Each previous cursor is tried with a succeeding and a failing call, four runs in all.
    const TCursor before[] = {crDefault, crHourGlass};
    for (TCursor previous : before) {
        for (int fail : {0, 1}) {
            SCOPED_TRACE("cursor " + std::to_string(previous) + (fail ? ", failing" : ", succeeding"));
            Screen->SetCursor(previous);
            // Cleared so a run in which the function never ran keeps crDefault and fails the
            // checks below.
            seen = {};
            auto st = db->Prepare("select app.pkg.look(:fail) from dual");
            st->Bind("fail", Variant(fail));
            if (fail) EXPECT_THROW(st->Execute(), EDBEngineError);
            else EXPECT_NO_THROW(st->Execute());
            EXPECT_EQ(seen.cursor, crSQLWait);
            EXPECT_EQ(seen.shape, Qt::BusyCursor);
            EXPECT_EQ(Screen->Cursor(), previous);
            // crDefault leaves no override cursor, while crHourGlass keeps the Wait shape it set.
            if (previous == crDefault) EXPECT_EQ(QApplication::overrideCursor(), nullptr);
            else EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        }
    }
}

}  // namespace
