// Engine sessions and handles, statements, transactions, blocks, sequences,
// roles and errors, on the tiny test database.

#include "platform/db/Engine.h"

#include "tests/db/TestDatabase.h"
#include "tests/support/ProcessLocale.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>

namespace {

using dbengine::ColumnKind;
using dbengine::Connection;
using dbengine::EngineSession;

// Runs the action and returns the message of the EDBEngineError it throws, or the literal "no
// error" when it returns normally; any other exception type passes through to the test. Tests
// compare against "no error" to assert that a call failed without pinning its text.
std::string ErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const EDBEngineError& e) {
        return e.Message();
    }
    return "no error";
}

// Runs a statement with binds and returns the rows it affected.
int Exec(Connection& db, const std::string& sql, const std::vector<std::pair<std::string, Variant>>& binds = {}) {
    auto st = db.Prepare(sql);
    // Binds go by name in the order given, all before the single Execute; an empty list runs the
    // text as it stands.
    for (const auto& [name, value] : binds) st->Bind(name, value);
    st->Execute();
    return st->RowsAffected();
}

// Returns the first column of the first row, or an empty Variant when the query yields no row; any
// further rows are left unread when the statement goes out of scope.
Variant Scalar(Connection& db, const std::string& sql, const std::vector<std::pair<std::string, Variant>>& binds = {}) {
    auto st = db.Prepare(sql);
    for (const auto& [name, value] : binds) st->Bind(name, value);
    st->Execute();
    return st->Fetch() ? st->Value(0) : Variant();
}

// A database file of its own, removed afterwards with its folder.
class TempFile {
public:
    const std::string& Path() const { return path_; }

private:
    testsupport::TempFolder folder_{"engine-test"};
    // Declared after folder_, so folder_ is already constructed when this initializer asks it for
    // the file's path.
    std::string path_ = folder_.File("test.db");
};

// Each test gets a fresh connection on the default session. TearDown closes it only while db is
// non-null, so tests that close it themselves must set db to nullptr first.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        testdb::RegisterOnce();
        db = EngineSession::Default().OpenDatabase("TESTDB", testdb::Params());
    }
    void TearDown() override {
        if (db) EngineSession::Default().CloseDatabase(db);
    }
    // Exposes the test driver's own state object held by the connection, through which tests read
    // the recorded calls, roles and lastPassword.
    testdb::State& State() { return db->DriverState<testdb::State>(); }

    Connection* db = nullptr;
};

// ------------------------------------------------------------ handles

TEST_F(EngineTest, HandlesBelongToTheirSession) {
    // A handle maps back to the session that opened it. Closing it through another session is
    // refused, and once the owning session is reset its handles stop resolving.
    EXPECT_EQ(&dbengine::SessionOfHandle(db), &EngineSession::Default());
    auto other = EngineSession::Create("Other");
    // Opened under the lower-case driver name, which this test expects to open the same way as
    // TESTDB.
    Connection* second = other->OpenDatabase("testdb", testdb::Params());
    EXPECT_EQ(&dbengine::SessionOfHandle(second), other.get());
    // The refused close leaves second open, so other.reset() is what closes it.
    EXPECT_EQ(ErrorOf([&] { EngineSession::Default().CloseDatabase(second); }), "Invalid handle to the function.");
    other.reset();  // closes its databases
    EXPECT_EQ(ErrorOf([&] { dbengine::SessionOfHandle(second); }), "Invalid handle to the function.");
}

TEST_F(EngineTest, ClosedOrUnknownHandleIsInvalid) {
    EngineSession::Default().CloseDatabase(db);
    // The pointer is kept only to be passed back to the engine. Clearing db stops TearDown from
    // closing the handle a second time.
    Connection* closed = db;
    db = nullptr;
    EXPECT_EQ(ErrorOf([&] { dbengine::SessionOfHandle(closed); }), "Invalid handle to the function.");
    // The address of an int stands for a pointer the engine never issued. Like nullptr below, it
    // must give the same message as a closed handle.
    int notAHandle = 0;
    EXPECT_EQ(ErrorOf([&] { dbengine::SessionOfHandle(reinterpret_cast<Connection*>(&notAHandle)); }),
              "Invalid handle to the function.");
    EXPECT_EQ(ErrorOf([&] { dbengine::SessionOfHandle(nullptr); }), "Invalid handle to the function.");
}

TEST_F(EngineTest, OpeningFailures) {
    // For an unknown driver, the message must name it.
    EXPECT_NE(ErrorOf([] { EngineSession::Default().OpenDatabase("NODRIVER", {}); }).find("NODRIVER"),
              std::string::npos);
    dbengine::ConnectionParams wrong{{"USER NAME", "TESTER"}, {"PASSWORD", "bad"}};
    // A bad password must surface as the Oracle logon error code.
    EXPECT_NE(ErrorOf([&] { EngineSession::Default().OpenDatabase("TESTDB", wrong); }).find("ORA-01017"),
              std::string::npos);
}

TEST_F(EngineTest, StatementOfAClosedDatabaseFails) {
    auto st = db->Prepare("SELECT 1 FROM DUAL");
    EngineSession::Default().CloseDatabase(db);
    db = nullptr;
    // A statement outlives its closed connection, but running it must be refused rather than reach
    // the closed handle.
    EXPECT_EQ(ErrorOf([&] { st->Execute(); }), "Invalid handle to the function.");
}

// ------------------------------------------------------------ statements

TEST_F(EngineTest, ColumnsAsOracleDescribesThem) {
    // The parent row comes first because item.sequencial_grupo must match an existing grupo row,
    // as the ORA-02291 case further down shows.
    Exec(*db, "insert into app.grupo (sequencial, descricao, codigo) values (1, 'G', 10)");
    Exec(*db,
         "insert into app.item (sequencial, sequencial_grupo, destino, inicio, observacao) "
         "values (1, 1, 'SP', :d, :o)",
         {{"d", Variant::FromDateTime(EncodeDate(2024, 3, 5))}, {"o", Variant("0012")}});
    // Unquoted names come back in upper case, while the quoted alias keeps its case and accent.
    // Expressions such as sysdate and nvl get Date and Number kinds.
    auto st = db->Prepare(
        "select i.sequencial, i.destino \"Região\", i.inicio, i.observacao, i.logo, "
        "i.cst, sysdate agora, nvl(i.aliquota, 0) aliquota from app.item i");
    st->Execute();
    ASSERT_TRUE(st->Fetch());
    std::vector<std::string> names;
    std::vector<ColumnKind> kinds;
    for (int i = 0; i < st->ColumnCount(); ++i) {
        names.push_back(st->ColumnName(i));
        kinds.push_back(st->ColumnType(i));
    }
    EXPECT_EQ(names, (std::vector<std::string>{"SEQUENCIAL", "Região", "INICIO", "OBSERVACAO", "LOGO", "CST", "AGORA",
                                               "ALIQUOTA"}));
    EXPECT_EQ(kinds,
              (std::vector<ColumnKind>{ColumnKind::Number, ColumnKind::Text, ColumnKind::Date, ColumnKind::Memo,
                                       ColumnKind::Blob, ColumnKind::Text, ColumnKind::Date, ColumnKind::Number}));
    // ColumnDeclType gives the declared type text, apart from the ColumnKind.
    EXPECT_EQ(st->ColumnDeclType(0), "NUMBER");
    EXPECT_EQ(st->Value(2).Type(), varDate);
    EXPECT_EQ(st->Value(2).AsDateTime(), EncodeDate(2024, 3, 5));
    EXPECT_EQ(st->Value(3).AsString(), "0012");  // a long text stays text
    EXPECT_TRUE(st->Value(4).IsNull());
    // Only one item row was inserted.
    EXPECT_FALSE(st->Fetch());
}

TEST_F(EngineTest, BindsByNameOnceEach) {
    // :s and :S take the single bind named "S", and :d takes "d". With S = 3, codigo becomes 3 *
    // 10 = 30.
    Exec(*db, "insert into app.grupo (sequencial, descricao, codigo) values (:s, :d, :S * 10)",
         {{"S", Variant(3)}, {"d", Variant("Três")}});
    // The text "3" bound against a number column is compared as the number 3.
    EXPECT_EQ(Scalar(*db, "select codigo from app.grupo where sequencial = :1", {{"1", Variant("3")}}).AsInteger(), 30);
    // Binding a name the statement does not contain raises ORA-01036.
    EXPECT_EQ(ErrorOf([&] { db->Prepare("select 1 from dual")->Bind("x", Variant(1)); }).substr(0, 9), "ORA-01036");
}

TEST_F(EngineTest, EmptyTextBindsAsNull) {
    // An empty text bind arrives as Null, so ":p is null" holds and nvl falls back to 'U'.
    EXPECT_TRUE(Scalar(*db, "select 1 from dual where :p is null", {{"p", Variant("")}}).AsInteger() == 1);
    EXPECT_TRUE(Scalar(*db, "select nvl(:p, 'U') from dual", {{"p", Variant("")}}).AsString() == "U");
}

// Oracle converts a text compared with a number to a number, wherever the
// number comes from.
TEST_F(EngineTest, TextBindComparedWithANumberIsANumber) {
    Exec(*db, "INSERT INTO APP.GRUPO (SEQUENCIAL, DESCRICAO, CODIGO) VALUES (1, 'A', 100)");
    // codigo is left null here, so NVL(CODIGO, 0) turns it into 0 and the key "0" finds row 2.
    Exec(*db, "INSERT INTO APP.GRUPO (SEQUENCIAL, DESCRICAO) VALUES (2, 'B')");
    const char* keyed = "SELECT SEQUENCIAL FROM APP.GRUPO WHERE NVL(CODIGO, 0) = :key";
    EXPECT_EQ(Scalar(*db, keyed, {{"key", Variant("100")}}).AsInteger(), 1);
    EXPECT_EQ(Scalar(*db, keyed, {{"key", Variant("0")}}).AsInteger(), 2);
    EXPECT_EQ(
        Scalar(*db, "SELECT SEQUENCIAL FROM APP.GRUPO WHERE CODIGO = :key", {{"key", Variant("100")}}).AsInteger(), 1);
    // Text that is not a number fails the conversion with ORA-01722 instead of just matching no
    // row.
    EXPECT_NE(ErrorOf([&] { Scalar(*db, keyed, {{"key", Variant("cem")}}); }).find("ORA-01722"), std::string::npos);
}

TEST_F(EngineTest, SessionDecimalSeparatorConvertsTextAndNumbers) {
    // This makes the comma the decimal separator and the dot the group separator. The expected
    // text traces it: 2.5 gives "2,5", TO_CHAR(1.5, '9D99') gives " 1,50" with a leading sign
    // place, and 1234 in 'FM9G999' gives "1.234".
    db->SetNumericCharacters(',', '.');
    Exec(*db, "insert into app.grupo (sequencial, descricao) values (1, 'G')");
    Exec(*db, "insert into app.item (sequencial, aliquota, destino) values (1, :a, :d)",
         {{"a", Variant("5,102")}, {"d", Variant("SP")}});
    // The bound "5,102" is read as 5.102 when compared with the number column, and the value comes
    // back as a double.
    EXPECT_EQ(Scalar(*db, "select aliquota from app.item where aliquota = :a", {{"a", Variant("5,102")}}).Type(),
              varDouble);
    EXPECT_EQ(Scalar(*db, "select 2.5 || ' ' || TO_CHAR(1.5, '9D99') || TO_CHAR(:t, 'FM9G999') from dual",
                     {{"t", Variant(1234)}})
                  .AsString(),
              "2,5  1,501.234");
    // '7,9' converts to 7.9 under the session separators, and TRUNC drops the fraction.
    EXPECT_EQ(Scalar(*db, "select TRUNC('7,9') from dual").AsInteger(), 7);
}

// A value bound by reference is read where it lies, for one run: text
// longer than a variant holds inside, a number with the session's decimal
// comma, empty text as Null; the next run without binding sees Null.
TEST_F(EngineTest, ReferencedValuesCountForOneRun) {
    db->SetNumericCharacters(',', '.');
    Exec(*db, "insert into app.grupo (sequencial, descricao) values (1, 'G')");
    auto insert =
        db->Prepare("insert into app.item (sequencial, aliquota, observacao, destino) values (:s, :a, :o, :d)");
    // These are, in order, a number, text with a decimal comma, text of more than forty characters
    // with accents, and empty text that must bind as Null.
    const Variant values[] = {Variant(1), Variant("5,102"), Variant(std::string(40, 'x') + " com acentuação"),
                              Variant("")};
    // Binding by reference points at these array elements, so the array must still exist when
    // Execute runs.
    for (std::size_t i = 0; i < std::size(values); ++i) insert->BindReferenceAt(i, values[i]);
    insert->Execute();
    EXPECT_EQ(Scalar(*db, "select aliquota from app.item").AsFloat(), 5.102);
    EXPECT_EQ(Scalar(*db, "select observacao from app.item").AsString(), values[2].AsString());
    EXPECT_TRUE(Scalar(*db, "select destino from app.item").IsNull());
    // Only position 0 is bound again, this time by value. The other positions lose their
    // referenced values after the previous run, so aliquota and observacao read Null, as the count
    // below checks.
    insert->BindAt(0, Variant(2));
    insert->Execute();
    EXPECT_EQ(
        Scalar(*db, "select count(*) from app.item where sequencial = 2 and aliquota is null and observacao is null")
            .AsInteger(),
        1);
}

TEST_F(EngineTest, BlobsRoundTrip) {
    // The length is passed explicitly so the string keeps all five bytes, including the embedded
    // zero byte.
    std::string bytes("BM\0\x01\xff", 5);
    Exec(*db, "insert into app.grupo (sequencial, descricao) values (1, 'G')");
    auto st = db->Prepare("insert into app.item (sequencial, logo) values (1, :logo)");
    st->BindBlob("logo", bytes);
    st->Execute();
    // The blob reads back as a string equal byte for byte to what was bound.
    EXPECT_EQ(Scalar(*db, "select logo from app.item").AsString(), bytes);
}

TEST_F(EngineTest, PreparedOnceRunMany) {
    auto insert = db->Prepare("insert into app.grupo (sequencial, descricao) values (:n, 'G')");
    for (int n = 1; n <= 3; ++n) {
        // Each pass replaces the previous value of :n before running the same prepared insert.
        insert->Bind("n", Variant(n));
        insert->Execute();
        EXPECT_EQ(insert->RowsAffected(), 1);
    }
    auto count = db->Prepare("select count(*) from app.grupo where sequencial >= :n");
    count->Bind("n", Variant(2));
    count->Execute();
    ASSERT_TRUE(count->Fetch());
    EXPECT_EQ(count->Value(0).AsInteger(), 2);
    // Running again restarts the result, so the first Fetch again sees the count of rows 2 and 3.
    count->Execute();  // again, from the start
    ASSERT_TRUE(count->Fetch());
    EXPECT_EQ(count->Value(0).AsInteger(), 2);
}

// ------------------------------------------------------------ transactions

class FileEngineTest : public EngineTest {
protected:
    void SetUp() override {
        testdb::RegisterOnce();
        // The file member is constructed before SetUp runs, so its path is ready here. The
        // inherited TearDown closes db before the fixture, and with it the temporary folder, is
        // destroyed.
        db = EngineSession::Default().OpenDatabase("TESTDB", testdb::Params(file.Path(), true));
    }
    // A second connection to the same file, as another program would see it.
    Variant SeenElsewhere(const std::string& sql) {
        // A separate connection opened and closed for one query sees only what db has committed.
        Connection* other = EngineSession::Default().OpenDatabase("TESTDB", testdb::Params(file.Path()));
        Variant v = Scalar(*other, sql);
        EngineSession::Default().CloseDatabase(other);
        return v;
    }
    TempFile file;
};

TEST_F(FileEngineTest, OutsideATransactionEachStatementCommits) {
    EXPECT_FALSE(db->InTransaction());
    Exec(*db, "insert into app.grupo (sequencial, descricao) values (1, 'G')");
    // Without a transaction, the insert is visible from another connection at once.
    EXPECT_EQ(SeenElsewhere("select count(*) from app.grupo").AsInteger(), 1);
}

TEST_F(FileEngineTest, TransactionIsSharedByEveryStatementOfTheHandle) {
    db->StartTransaction();
    EXPECT_TRUE(db->InTransaction());
    Exec(*db, "insert into app.grupo (sequencial, descricao) values (1, 'G')");
    auto reader = db->Prepare("select count(*) from app.grupo");
    reader->Execute();
    ASSERT_TRUE(reader->Fetch());
    EXPECT_EQ(reader->Value(0).AsInteger(), 1);  // the same transaction sees its row
    // The uncommitted row stays invisible to another connection.
    EXPECT_EQ(SeenElsewhere("select count(*) from app.grupo").AsInteger(), 0);
    db->Rollback();
    EXPECT_FALSE(db->InTransaction());
    // Rollback removed the row for this connection too.
    EXPECT_EQ(Scalar(*db, "select count(*) from app.grupo").AsInteger(), 0);

    db->StartTransaction();
    Exec(*db, "insert into app.grupo (sequencial, descricao) values (2, 'G')");
    db->Commit();
    // Only row 2 was committed, since row 1 was rolled back.
    EXPECT_EQ(SeenElsewhere("select count(*) from app.grupo").AsInteger(), 1);
}

// A text run again is compiled once, yet reads its tables as they are now,
// whichever connection changed them.
TEST_F(FileEngineTest, ATextRunAgainReadsItsTablesAsTheyAreNow) {
    const std::string sql = "select * from app.grupo";
    // Each call prepares the text anew and reports the column count after running it.
    const auto columns = [&] {
        auto st = db->Prepare(sql);
        st->Execute();
        return st->ColumnCount();
    };
    const auto elsewhere = [&](const char* change) {
        Connection* other = EngineSession::Default().OpenDatabase("TESTDB", testdb::Params(file.Path()));
        Exec(*other, change);
        EngineSession::Default().CloseDatabase(other);
    };
    // grupo starts with its three columns: sequencial, descricao and codigo.
    EXPECT_EQ(columns(), 3);
    elsewhere("alter table app.grupo add ativo number");
    EXPECT_EQ(columns(), 4);
    // Prepared before the next change and run after it, the statement must still report the added
    // column.
    auto st = db->Prepare(sql);
    elsewhere("alter table app.grupo add fim date");
    st->Execute();
    ASSERT_EQ(st->ColumnCount(), 5) << "changed between its compiling and its run";
    EXPECT_EQ(st->ColumnName(4), "FIM");
    EXPECT_EQ(st->ColumnType(4), dbengine::ColumnKind::Date);
    // The statement is released before the tables are dropped. Item goes first because it
    // references grupo.
    st.reset();
    elsewhere("drop table app.item");
    elsewhere("drop table app.grupo");
    // Once the table is gone, preparing the text again fails with ORA-00942.
    EXPECT_NE(ErrorOf([&] { columns(); }).find("ORA-00942"), std::string::npos);
}

// What a caller binds is stored as given in a text column, and read by the
// session's separators only where it meets a number column; the same under
// the locale Qt sets for a Brazilian user. Another program reads it back.
TEST_F(FileEngineTest, ABoundTextIsStoredAsGivenAndReadAsANumberOnlyByANumberColumn) {
    struct Case {
        const char* text;
        double asNumber;    // as ALIQUOTA holds it
        const char* error;  // or the error its conversion gives
    };
    // Most cases read under a comma decimal. "1.234,56" fails with ORA-01722, because a dot group
    // separator is not accepted on conversion, and "1,5e999" overflows with ORA-01426.
    // "12,345678901234567" must come back within 1e-13 of 12.345678901234567.
    const Case cases[] = {
        {"17,00", 17, nullptr},       {"2,50", 2.5, nullptr},
        {"0,5", 0.5, nullptr},        {"12,345678901234567", 12.345678901234567, nullptr},
        {"1.234,56", 0, "ORA-01722"}, {"007", 7, nullptr},
        {"1e5", 1e5, nullptr},        {" 12 ", 12, nullptr},
        {"-0", 0, nullptr},           {"1,5", 1.5, nullptr},
        {"5,102", 5.102, nullptr},    {"1,5e999", 0, "ORA-01426"},
    };
    db->SetNumericCharacters(',', '.');
    auto text = db->Prepare("insert into app.grupo (sequencial, descricao) values (:s, :t)");
    // :s appears twice, so the item row takes the key both as its own key and as the grupo it
    // points to. That is why the text insert must run before this one.
    auto number = db->Prepare("insert into app.item (sequencial, sequencial_grupo, aliquota) values (:s, :s, :t)");
    Connection* other = EngineSession::Default().OpenDatabase("TESTDB", testdb::Params(file.Path()));
    // A left join still finds the grupo row when the number insert failed, and aliquota is then
    // Null.
    auto readBack = other->Prepare(
        "select g.descricao, i.aliquota from app.grupo g left join app.item i "
        "on i.sequencial = g.sequencial where g.sequencial = :s");
    int row = 0;
    for (const char* locale : {"C", testsupport::kBrazilianLocale}) {
        testsupport::ProcessLocale set(locale);
        // GTEST_SKIP returns from the test, so the statement and connection of other are released
        // before it.
        if (!set.Set()) {
            readBack.reset();
            EngineSession::Default().CloseDatabase(other);
            GTEST_SKIP() << testsupport::ProcessLocale::Missing(locale);
        }
        for (const bool byReference : {false, true}) {
            for (const Case& c : cases) {
                SCOPED_TRACE(std::string(locale) + (byReference ? " by reference " : " ") + c.text);
                // row keeps rising across both locales and both bind modes, so every case gets its
                // own key: 2 × 2 × 12 = 48 keys. value lives until the end of the iteration, which
                // a reference bind needs.
                const Variant key(++row), value{std::string(c.text)};
                // The same key and text go to position 0 and position 1 of both statements.
                for (auto* st : {text.get(), number.get()}) {
                    st->BindAt(0, key);
                    if (byReference) st->BindReferenceAt(1, value);
                    else st->BindAt(1, value);
                }
                text->Execute();
                // A failing number insert is captured, not thrown, so the text row is still
                // checked.
                const std::string error = ErrorOf([&] { number->Execute(); });
                readBack->BindAt(0, key);
                readBack->Execute();
                ASSERT_TRUE(readBack->Fetch());
                EXPECT_EQ(readBack->Value(0).AsString(), c.text);
                // The first nine characters hold "ORA-" and the five-digit code.
                if (c.error) EXPECT_EQ(error.substr(0, 9), c.error);
                else EXPECT_NEAR(readBack->Value(1).AsFloat(), c.asNumber, 1e-13);
            }
        }
    }
    // The statement of other is released before its connection closes.
    readBack.reset();
    EngineSession::Default().CloseDatabase(other);
}

// The kinds of a table's columns are read once, until the schema is seen
// changed: by this session, or by another program once a statement of this
// one is compiled again for it.
TEST_F(FileEngineTest, ColumnsKindsAreReadAgainOnceTheSchemaIsSeenChanged) {
    db->SetNumericCharacters(',', '.');
    Exec(*db, "create table app.t (c varchar2(10))");
    Exec(*db, "insert into app.t (c) values ('1,5')");
    const char* const kept = "select count(*) from app.t where c = '1,5'";
    EXPECT_EQ(Scalar(*db, kept).AsInteger(), 1);
    // While c is text, '1,50' is compared as text and differs from '1,5'.
    EXPECT_EQ(Scalar(*db, "select count(*) from app.t where c = '1,50'").AsInteger(), 0);
    Connection* other = EngineSession::Default().OpenDatabase("TESTDB", testdb::Params(file.Path()));
    Exec(*other, "drop table app.t");
    Exec(*other, "create table app.t (c number)");
    Exec(*other, "insert into app.t (c) values (1.5)");
    EngineSession::Default().CloseDatabase(other);
    Scalar(*db, kept);  // compiled again: this session sees the change
    // Now that c is a number, '1,500' converts to 1.5 under the comma decimal and matches the row.
    EXPECT_EQ(Scalar(*db, "select count(*) from app.t where c = '1,500'").AsInteger(), 1);
    Exec(*db, "drop table app.t");
    Exec(*db, "create table app.t (c varchar2(10))");
    Exec(*db, "insert into app.t (c) values ('1,5')");
    // The table is text again after this session's own drop and create, so '1,5000' is compared as
    // text and matches nothing.
    EXPECT_EQ(Scalar(*db, "select count(*) from app.t where c = '1,5000'").AsInteger(), 0);
}

TEST_F(FileEngineTest, ViewsReachCatalogFunctions) {
    // The view calls a function known to the catalog, and another connection reading the view gets
    // its result.
    Exec(*db, "create view app.v as select app.pkg.answer x from dual");
    EXPECT_EQ(SeenElsewhere("select x from app.v").AsInteger(), 42);
}

TEST_F(EngineTest, TransactionMisuseIsAnError) {
    // Commit and Rollback without a transaction fail, as does a nested StartTransaction. The final
    // Rollback ends the transaction that was started.
    EXPECT_NE(ErrorOf([&] { db->Commit(); }), "no error");
    EXPECT_NE(ErrorOf([&] { db->Rollback(); }), "no error");
    db->StartTransaction();
    EXPECT_NE(ErrorOf([&] { db->StartTransaction(); }), "no error");
    db->Rollback();
}

// ------------------------------------------------------------ blocks

TEST_F(EngineTest, BlockCallsCatalogProceduresWithBinds) {
    // :empresa appears twice and is bound once under its upper-case name. The recorded arguments
    // are 1.0 and 1.0 × 2 = 2.0.
    auto st = db->Prepare("BEGIN APP.PKG.RECORD(:empresa, :empresa * 2); END;");
    st->Bind("EMPRESA", Variant(1.0));
    st->Execute();
    Exec(*db, "BEGIN APP.SETUP; END;");
    // State().calls holds one entry per procedure call, in call order. For APP.SETUP the expected
    // first value is the name "SETUP".
    ASSERT_EQ(State().calls.size(), 2u);
    EXPECT_EQ(State().calls[0].size(), 2u);
    EXPECT_EQ(State().calls[0][0].AsFloat(), 1.0);
    EXPECT_EQ(State().calls[0][1].AsFloat(), 2.0);
    EXPECT_EQ(State().calls[1][0].AsString(), "SETUP");
}

// A text prepared again means what the catalog says now: a name read as a
// column while no routine had it is the function added since.
TEST_F(EngineTest, ATextPreparedAgainFollowsTheCatalogAsItIsNow) {
    const std::string sql = "select app.pkg.later from dual";
    // The text fails on both runs while no routine by that name exists.
    for (int time = 0; time < 2; ++time) EXPECT_FALSE(ErrorOf([&] { Scalar(*db, sql); }).empty());
    // Once the function is registered on the catalog, the same text runs and returns 42 on both
    // later runs.
    db->GetCatalog().AddFunction("APP.PKG.LATER", 0, 0,
                                 [](Connection&, const std::vector<Variant>&) { return Variant(42.0); });
    for (int time = 0; time < 2; ++time) EXPECT_EQ(Scalar(*db, sql).AsFloat(), 42);
}

TEST_F(EngineTest, BlockWithDmlRunsAllOrNothing) {
    Exec(*db, "insert into app.grupo (sequencial, descricao) values (1, 'G')");
    // The irregular spacing, and END with no space before it, must still parse as a block.
    Exec(*db, "BEGIN  APP.PKG.RECORD;  DELETE APP.GRUPO;END;");
    EXPECT_EQ(Scalar(*db, "select count(*) from app.grupo").AsInteger(), 0);

    Exec(*db, "insert into app.grupo (sequencial, descricao) values (1, 'G')");
    std::string error =
        ErrorOf([&] { Exec(*db, "BEGIN DELETE APP.GRUPO; INSERT INTO APP.GRUPO (SEQUENCIAL) VALUES (2); END;"); });
    EXPECT_NE(error.find("ORA-01400"), std::string::npos) << error;
    EXPECT_EQ(Scalar(*db, "select count(*) from app.grupo").AsInteger(), 1);  // the delete was undone
    // A failed block leaves no transaction open.
    EXPECT_FALSE(db->InTransaction());
}

// ------------------------------------------------------------ sequences

TEST_F(EngineTest, SequencesCountFromTheirStart) {
    // sq_grupo starts at 1 and sq_item at 100, and sequence names match in any letter case.
    // currval repeats the last value drawn, and the insert draws 3.
    EXPECT_EQ(Scalar(*db, "SELECT APP.SQ_GRUPO.NEXTVAL SEQUENCIAL FROM DUAL").AsFloat(), 1);
    EXPECT_EQ(Scalar(*db, "select app.sq_grupo.nextval from dual").AsFloat(), 2);
    EXPECT_EQ(Scalar(*db, "select App.Sq_Item.NextVal from dual").AsFloat(), 100);
    EXPECT_EQ(Scalar(*db, "select app.sq_grupo.currval from dual").AsFloat(), 2);
    Exec(*db, "insert into app.grupo (sequencial, descricao) values (APP.SQ_GRUPO.NEXTVAL, 'G')");
    EXPECT_EQ(Scalar(*db, "select sequencial from app.grupo").AsFloat(), 3);
}

TEST_F(EngineTest, SequenceNumbersStayDrawnAfterRollback) {
    db->StartTransaction();
    EXPECT_EQ(Scalar(*db, "select app.sq_grupo.nextval from dual").AsFloat(), 1);
    db->Rollback();
    // A number drawn inside a rolled-back transaction stays drawn, so the next one is 2.
    EXPECT_EQ(Scalar(*db, "select app.sq_grupo.nextval from dual").AsFloat(), 2);
}

TEST_F(FileEngineTest, SequencesSurviveReopening) {
    Scalar(*db, "SELECT APP.SQ_GRUPO.NEXTVAL FROM DUAL");
    // The other connection draws 2, so the sequence's position lives in the file rather than in
    // the connection.
    EXPECT_EQ(SeenElsewhere("SELECT APP.SQ_GRUPO.NEXTVAL FROM DUAL").AsFloat(), 2);
}

// What the file holds or raw SQLite on the connection runs (the driver's own
// code) neither sets a tokenizer's pointer nor writes the schema's pages, and
// the file's views call only functions without side effects.
TEST_F(FileEngineTest, SqliteOnTheConnectionRunsDefensively) {
    sqlite3* raw = db->Sqlite();
    // Returns the message sqlite3_exec reports, or "no error" on SQLITE_OK. The message is freed
    // with sqlite3_free because sqlite3_exec allocates it.
    const auto rawError = [&](const char* sql) {
        char* message = nullptr;
        const int rc = sqlite3_exec(raw, sql, nullptr, nullptr, &message);
        std::string text = message ? message : "no error";
        sqlite3_free(message);
        return rc == SQLITE_OK ? std::string("no error") : text;
    };
    EXPECT_NE(rawError("SELECT fts3_tokenizer('simple', x'0000000000000000')"), "no error");
    EXPECT_NE(rawError("PRAGMA writable_schema = ON; UPDATE sqlite_master SET sql = sql"), "no error");
    // Creating the view through raw SQLite succeeds, but reading it through the engine is refused
    // with ORA-02287.
    EXPECT_EQ(rawError("CREATE VIEW \"APP.V_SEQ\" AS SELECT ORA_NEXTVAL('APP.SQ_GRUPO') N"), "no error");
    EXPECT_EQ(ErrorOf([&] { Scalar(*db, "select n from app.v_seq"); }), "ORA-02287: sequence number not allowed here");
    // This view uses only upper, trunc, sysdate and user: the dates subtract to 0 and user gives
    // TESTER, so another connection reads "A0TESTER".
    Exec(*db, "create view app.v_pure as select upper('a') || (trunc(sysdate) - trunc(sysdate)) || user x from dual");
    EXPECT_EQ(SeenElsewhere("select x from app.v_pure").AsString(), "A0TESTER");
    // The refused view drew nothing, so the first number drawn is still 1.
    EXPECT_EQ(SeenElsewhere("select app.sq_grupo.nextval from dual").AsFloat(), 1) << "drawn by the view";
}

TEST_F(EngineTest, CurrvalBeforeNextvalFails) {
    // currval before any nextval in the session fails with ORA-08002.
    EXPECT_NE(ErrorOf([&] { Scalar(*db, "select app.sq_item.currval from dual"); }).find("ORA-08002"),
              std::string::npos);
}

// ------------------------------------------------------------ roles

TEST_F(EngineTest, SetRoleRunsTheCheck) {
    // The role is set once with the password written inline and once bound. Both record the name
    // in upper case, even when written as app_user.
    Exec(*db, std::string("SET ROLE APP_USER IDENTIFIED BY ") + testdb::kRolePassword);
    auto st = db->Prepare("SET ROLE app_user IDENTIFIED BY :pwd");
    st->Bind("pwd", Variant(testdb::kRolePassword));
    st->Execute();
    EXPECT_EQ(State().roles, (std::vector<std::string>{"APP_USER", "APP_USER"}));
}

TEST_F(EngineTest, RefusedRoleNeverShowsThePassword) {
    const std::string wrong = "WRONGPASSWORD29CHARS";
    std::string error = ErrorOf([&] { Exec(*db, "SET ROLE APP_USER IDENTIFIED BY " + wrong); });
    EXPECT_EQ(State().lastPassword, wrong);  // the check got it
    EXPECT_NE(error.find("ORA-01979"), std::string::npos) << error;
    EXPECT_EQ(error.find(wrong), std::string::npos) << error;
    // A malformed SET ROLE with an extra word must not echo the password either.
    std::string malformed = ErrorOf([&] { Exec(*db, "SET ROLE APP_USER IDENTIFIED BY " + wrong + " EXTRA"); });
    EXPECT_EQ(malformed.find(wrong), std::string::npos) << malformed;
}

TEST_F(EngineTest, SqlMonitorSeesStatementsAsWrittenWithTheRolePasswordMasked) {
    std::vector<std::string> seen;
    // The monitor receives each text at Prepare time, as written, including its line breaks. An
    // inline role password is replaced by ****, while a bound :pwd stays visible as written.
    db->SetSqlMonitor([&](const std::string& sql) { seen.push_back(sql); });
    db->Prepare("select nvl(:a, 1) x\r\n  from dual");
    db->Prepare(std::string("SET ROLE APP_USER IDENTIFIED BY ") + testdb::kRolePassword);
    db->Prepare("SET ROLE app_user identified by :pwd");
    EXPECT_EQ(seen,
              (std::vector<std::string>{"select nvl(:a, 1) x\r\n  from dual", "SET ROLE APP_USER IDENTIFIED BY ****",
                                        "SET ROLE app_user identified by :pwd"}));
}

// ------------------------------------------------------------ errors

struct ErrorCase {
    // A label for the trace, the statement to run, and the Oracle code its failure must start
    // with.
    const char* what;
    const char* sql;
    const char* oracle;
};

TEST_F(EngineTest, SqliteErrorsInOracleWords) {
    Exec(*db, "insert into app.grupo (sequencial, descricao, codigo) values (1, 'G', 10)");
    Exec(*db, "insert into app.item (sequencial, sequencial_grupo) values (1, 1)");
    // Each case relies on the two rows inserted above: grupo 1 with codigo 10, and item 1 pointing
    // to grupo 1.
    const ErrorCase cases[] = {
        {"duplicate key", "insert into app.grupo (sequencial, descricao) values (1, 'H')", "ORA-00001"},
        {"duplicate unique", "insert into app.grupo (sequencial, descricao, codigo) values (2, 'H', 10)", "ORA-00001"},
        {"null into not null", "insert into app.grupo (sequencial) values (3)", "ORA-01400"},
        {"child record found", "delete app.grupo where sequencial = 1", "ORA-02292"},
        {"parent key not found", "insert into app.item (sequencial, sequencial_grupo) values (2, 9)", "ORA-02291"},
        {"no such table", "select * from app.nothing", "ORA-00942"},
        {"text longer than its column", "insert into app.item (sequencial, destino) values (3, 'ABCD')", "ORA-12899"},
        {"no such column", "select nada from app.grupo", "ORA-00904"},
    };
    for (const ErrorCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error = ErrorOf([&] { Exec(*db, c.sql); });
        EXPECT_EQ(error.substr(0, 9), c.oracle) << error;
    }
}

TEST_F(EngineTest, ScriptErrorNamesTheStatement) {
    // The first statement succeeds, so the failure must name statement 2 as well as the Oracle
    // code.
    std::string error = ErrorOf([&] { db->ExecuteScript("SELECT 1 FROM DUAL;\nSELECT * FROM APP.NOTHING;"); });
    EXPECT_NE(error.find("ORA-00942"), std::string::npos);
    EXPECT_NE(error.find("statement 2"), std::string::npos);
}

}  // namespace
