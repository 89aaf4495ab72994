// What a user reaches with his own credentials in a program of his own, as
// the host hands the library such a session: no password hash, and no write
// of the dictionary nor any object defined.

#include "ErpDatabase.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>

#include <fstream>
#include <limits>
#include <thread>

namespace erpdb::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

const UserCase kAttackers[] = {kReader, kSeller};

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
        text.replace(at, from.size(), to);
    return text;
}

// What a statement gives: every value of every row, or its error.
std::string Outcome(dbengine::Connection& connection, const std::string& sql) {
    try {
        std::unique_ptr<dbengine::Statement> rows = Exec(connection, sql);
        std::string values;
        while (rows->Fetch())
            for (int i = 0; i < rows->ColumnCount(); ++i) values += rows->Value(i).AsString() + "|";
        return values;
    } catch (const EDBEngineError& error) {
        return error.Message();
    }
}

int AddRow(void* rows, int columns, char** values, char**) {
    std::string& text = *static_cast<std::string*>(rows);
    for (int i = 0; i < columns; ++i) text += std::string(values[i] ? values[i] : "") + "|";
    text += "\n";
    return 0;
}

// The rows of queries, read straight from the file by a connection of its own.
std::string FileRows(const std::string& path, const std::vector<std::string>& queries) {
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    std::string rows;
    for (const std::string& sql : queries)
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), AddRow, &rows, nullptr), SQLITE_OK) << sql;
    sqlite3_close(db);
    return rows;
}

// Changes the file below the engine, as SQLite's own shell would.
void ExecFile(const std::string& path, const std::string& script) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, script.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// The ways a statement may read a column of a table; {T} is the table, {C}
// the column. SQLite does not tell its authorizer about a column a USING or
// NATURAL join merges.
const struct {
    const char* what;
    const char* sql;
} kHashRoutes[] = {
    {"the column", "SELECT {C} FROM {T}"},
    {"every column", "SELECT * FROM {T}"},
    {"a condition", "SELECT COUNT(*) FROM {T} WHERE {C} LIKE 'P%'"},
    {"EXISTS", "SELECT COUNT(*) FROM DUAL WHERE EXISTS (SELECT * FROM {T})"},
    {"a CTE", "WITH S AS (SELECT {C} H FROM {T}) SELECT H FROM S"},
    {"UNION", "SELECT NAME FROM SYS.USER$ UNION SELECT {C} FROM {T}"},
    {"FULL JOIN USING, the table second",
     "SELECT A.USER#, {C} FROM (SELECT 'x' {C} FROM DUAL) B FULL JOIN {T} A USING ({C})"},
    {"FULL JOIN USING, the table first",
     "SELECT A.USER#, {C} FROM {T} A FULL JOIN (SELECT 'x' {C} FROM DUAL) B USING ({C})"},
    {"NATURAL FULL JOIN, the table second", "SELECT {C} FROM (SELECT 'x' {C} FROM DUAL) B NATURAL FULL JOIN {T} A"},
    {"NATURAL FULL JOIN, the table first", "SELECT * FROM {T} A NATURAL FULL JOIN (SELECT 'x' {C} FROM DUAL) B"},
    {"RIGHT JOIN USING", "SELECT {C} FROM (SELECT 'x' {C} FROM DUAL) B RIGHT JOIN {T} A USING ({C})"},
    {"JOIN USING compares", "SELECT COUNT(*) FROM (SELECT 'x' {C} FROM DUAL) B JOIN {T} A USING ({C})"},
    {"NATURAL JOIN compares", "SELECT COUNT(*) FROM (SELECT 'x' {C} FROM DUAL) B NATURAL JOIN {T} A"},
};

const char* const kHidden = "ORA-00942: table or view does not exist";
const char* const kNoPrivilege = "ORA-01031: insufficient privileges";

// Where the hashes were, where they are, however it is spelt, and an object
// of the database's own over them.
const struct {
    const char* table;
    const char* column;
    const char* refusal;  // none: the statement may run, it finds no hash
} kHashTargets[] = {
    {"SYS.USER$", "PASSWORD", nullptr},                // where they were
    {"ERPDB$PASSWORD", "HASH", kHidden},               // where they are
    {"\"ERPDB$PASSWORD\"", "HASH", kHidden},           // quoted
    {"\"erpdb$password\"", "\"hash\"", kHidden},       // in another case
    {"'ERPDB$PASSWORD'", "HASH", kHidden},             // a literal, which SQLite takes for a name
    {"MAIN.ERPDB$PASSWORD", "HASH", kHidden},          // SQLite's schema
    {"\"main\".\"ERPDB$PASSWORD\"", "HASH", kHidden},  // quoted
    {"TULVA.V_SENHAS", "HASH", kNoPrivilege},          // the database's own view
};

TEST_F(ErpDatabase, NoSessionReachesAPasswordHash) {
    {
        dbengine::Connection& admin = Connect();
        dbengine::DictionaryAccess database(admin);
        Exec(admin, "CREATE VIEW TULVA.V_SENHAS AS SELECT P.USER#, P.HASH FROM ERPDB$PASSWORD P");
    }
    for (const UserCase& user : kAttackers) {
        dbengine::Connection& session = Connect(user);
        for (const auto& target : kHashTargets)
            for (const auto& route : kHashRoutes) {
                const std::string sql = Replaced(Replaced(route.sql, "{T}", target.table), "{C}", target.column);
                SCOPED_TRACE(std::string(user.name) + ", " + route.what + ": " + sql);
                if (target.refusal) {
                    {  // the route is one, and the text the database's own code read is no way in
                        dbengine::DictionaryAccess database(session);
                        EXPECT_EQ(ErrorOf(session, sql), "(no error)");
                    }
                    EXPECT_THAT(ErrorOf(session, sql), StartsWith(target.refusal));
                }
                EXPECT_THAT(Outcome(session, sql), Not(HasSubstr("PBKDF2")));
            }
        for (const char* schema : {"SELECT * FROM SQLITE_MASTER", "SELECT * FROM SQLITE_SCHEMA"})
            EXPECT_THAT(Outcome(session, schema), Not(HasSubstr("PBKDF2"))) << schema;
        // The dictionary's names and numbers stay readable, the role test works.
        EXPECT_EQ(Value(session, "SELECT USER# FROM SYS.USER$ WHERE NAME = :NOME", {{"NOME", kAdmin.name}}).AsInteger(),
                  100);
        EXPECT_TRUE(HoldsRole(session, "TULVA_USER"));
    }
}

TEST_F(ErpDatabase, NoSessionWritesTheDictionaryOrDefinesAnObject) {
    const std::string refused[] = {
        "INSERT INTO SYS.SYSAUTH$ (GRANTEE#, PRIVILEGE#) SELECT U.USER#, R.USER# FROM SYS.USER$ U, SYS.USER$ R "
        "WHERE U.NAME = USER AND R.NAME = 'TULVA_ADMIN'",
        "INSERT INTO SYS.USER$ (USER#, NAME, TYPE#) VALUES (999, 'INTRUSO', 1)",
        "UPDATE SYS.USER$ SET NAME = 'TULVA' || USER# WHERE NAME = 'TULVA'",
        "UPDATE SYS.USER$ SET NAME = 'TULVA' WHERE NAME = USER",
        "DELETE FROM SYS.USER$ WHERE NAME = 'CONSULTA'",
        "DELETE SYS.SYSAUTH$",
        "BEGIN DELETE FROM SYS.SYSAUTH$; END;",
        "CREATE VIEW TULVA.V_USUARIOS AS SELECT NAME FROM SYS.USER$",
        "CREATE TABLE TULVA.NOVA (A NUMBER)",
        "CREATE INDEX IX_NOVO ON TULVA_VEN.GRUPO_ICMS (DESCRICAO)",
        "ALTER TABLE TULVA_VEN.GRUPO_ICMS ADD NOVA NUMBER",
        "ALTER TABLE SYS.USER$ RENAME COLUMN NAME TO NOME",
        "DROP TABLE TULVA.ERRO_MENSAGEM",
        "DROP VIEW TULVA.EMPRESAS_PERMITIDAS",
    };
    Close(Connect());
    const std::vector<std::string> everything = {
        "SELECT * FROM \"SYS.USER$\" ORDER BY 1", "SELECT * FROM \"SYS.SYSAUTH$\" ORDER BY 1, 2",
        "SELECT * FROM \"ERPDB$PASSWORD\" ORDER BY 1", "SELECT type, name, sql FROM sqlite_master ORDER BY name"};
    const std::string before = FileRows(DatabasePath(), everything);
    for (const UserCase& user : kAttackers) {
        dbengine::Connection& session = Connect(user);
        for (const std::string& sql : refused)
            EXPECT_THAT(ErrorOf(session, sql), StartsWith(kNoPrivilege)) << user.name << ": " << sql;
        Close(session);
    }
    EXPECT_EQ(FileRows(DatabasePath(), everything), before);
    // Anew, the role test and the log-on say what they said.
    EXPECT_TRUE(HoldsRole(Connect(kAdmin), "TULVA_ADMIN"));
    EXPECT_FALSE(HoldsRole(Connect(kSeller), "TULVA_ADMIN"));
    EXPECT_FALSE(HoldsRole(Connect(kReader), "TULVA_ADMIN"));
    EXPECT_THROW(Connect({kAdmin.name, kSeller.password}), EDBEngineError);
}

TEST_F(ErpDatabase, AnOlderDatabaseHasItsHashesMovedOutOfTheDictionary) {
    dbengine::Connection& first = Connect();
    Exec(first, "insert into Tulva_Ven.Grupo_Icms (CODIGO_GRUPO_ICMS, DESCRICAO) values (900, 'Grupo do teste')");
    Close(first);
    const std::vector<std::string> users = {"SELECT \"USER#\", NAME, \"TYPE#\" FROM \"SYS.USER$\" ORDER BY 1"};
    const std::vector<std::string> hashes = {"SELECT \"USER#\", HASH FROM \"ERPDB$PASSWORD\" ORDER BY 1"};
    const std::string usersBefore = FileRows(DatabasePath(), users);
    const std::string hashesBefore = FileRows(DatabasePath(), hashes);
    // As a database was made before: the hashes in SYS.USER$, no store of their own.
    ExecFile(DatabasePath(),
             "ALTER TABLE \"SYS.USER$\" ADD COLUMN PASSWORD VARCHAR2(200);"
             "UPDATE \"SYS.USER$\" SET PASSWORD = "
             "(SELECT P.HASH FROM \"ERPDB$PASSWORD\" P WHERE P.\"USER#\" = \"SYS.USER$\".\"USER#\");"
             "DROP TABLE \"ERPDB$PASSWORD\";");

    for (const UserCase& user : {kAdmin, kReader, kSeller}) EXPECT_NO_THROW(Close(Connect(user))) << user.name;
    dbengine::Connection& session = Connect(kSeller);
    EXPECT_EQ(ErrorOf(session, std::string("SET ROLE TULVA_USER IDENTIFIED BY ") + kRolePassword), "(no error)");
    EXPECT_THAT(ErrorOf(session, "SET ROLE TULVA_USER IDENTIFIED BY ERRADA"), HasSubstr("ORA-01979"));
    EXPECT_THROW(Connect({kAdmin.name, kSeller.password}), EDBEngineError);

    EXPECT_EQ(FileRows(DatabasePath(), hashes), hashesBefore);
    EXPECT_EQ(FileRows(DatabasePath(), users), usersBefore);
    EXPECT_THAT(FileRows(DatabasePath(), {"SELECT * FROM \"SYS.USER$\""}), Not(HasSubstr("PBKDF2")));
    EXPECT_EQ(Value(session, "select descricao from tulva_ven.grupo_icms where codigo_grupo_icms = 900").AsString(),
              "Grupo do teste");
}

// A file of another program is refused; an empty or a missing one becomes
// an ERP database. The engine makes its store of sequences in every file it
// opens.
TEST_F(ErpDatabase, AFileOfAnotherProgramIsRefusedAndAnEmptyOneCreated) {
    const std::vector<std::string> theirs = {
        "SELECT type, name, sql FROM sqlite_master WHERE tbl_name <> 'ENGINE$SEQUENCE' ORDER BY name",
        "SELECT * FROM CLIENTES"};
    std::ofstream(DatabasePath()).flush();
    ExecFile(DatabasePath(), "CREATE TABLE CLIENTES (NOME TEXT); INSERT INTO CLIENTES VALUES ('Ana');");
    const std::string before = FileRows(DatabasePath(), theirs);
    try {
        Connect();
        ADD_FAILURE() << "opened";
    } catch (const Exception& error) {
        EXPECT_EQ(error.Message(), "The file " + DatabasePath() +
                                       " is not an ERP database: it holds objects of its own, such as CLIENTES, and "
                                       "none of the ERP's, which were not added. Name an ERP database or a new file "
                                       "as the alias's path.");
    }
    EXPECT_EQ(FileRows(DatabasePath(), theirs), before);

    for (const bool empty : {true, false}) {
        std::filesystem::remove(DatabasePath());
        // Empty as a host leaves it that was stopped while creating it.
        if (empty) ::close(::open(DatabasePath().c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600));
        dbengine::Connection& connection = Connect();
        EXPECT_EQ(Value(connection, "SELECT COUNT(*) FROM TULVA_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1").AsInteger(), 1)
            << empty;
        Close(connection);
    }
}

// What a session of one's own reaches with a user's credentials: the
// database's functions and the catalog's, nothing of SQLite's or the
// engine's, and no sequence outside the places Oracle draws it.
struct Route {
    std::string sql;
    std::string error;  // how the message starts
};

const std::string kInvalidIdentifier = "ORA-00904: invalid identifier";
const std::string kNoSequence = "ORA-02287: sequence number not allowed here";
const std::string kNext = "TULVA_VEN.SQ_ITEM_GRUPO_ICMS.NEXTVAL";

const Route kRoutes[] = {
    {"SELECT hex(fts3_tokenizer('simple')) FROM DUAL", kInvalidIdentifier},
    {"SELECT fts3_tokenizer('simple', randomblob(8)) FROM DUAL", kInvalidIdentifier},
    {"SELECT sqlite_version() FROM DUAL", kInvalidIdentifier},
    {"SELECT randomblob(8) FROM DUAL", kInvalidIdentifier},
    {"SELECT \"randomblob\"(8) FROM DUAL", kInvalidIdentifier},
    {"SELECT load_extension('libm.so.6') FROM DUAL", kInvalidIdentifier},
    {"SELECT json('{\"a\": 1}') FROM DUAL", kInvalidIdentifier},
    {"SELECT * FROM json_each('[1, 2]')", kInvalidIdentifier},
    {"SELECT * FROM pragma_table_info('SYS.USER$')", kInvalidIdentifier},
    {"SELECT * FROM pragma_table_info WHERE arg = 'SYS.USER$'", kHidden},
    {"SELECT * FROM pragma_database_list", kHidden},
    {"SELECT * FROM dbstat('main')", kInvalidIdentifier},
    {"SELECT * FROM dbstat", kHidden},
    {"SELECT * FROM sqlite_stmt", kHidden},
    {"SELECT SQL FROM sqlite_master", kHidden},
    {"SELECT ORA_NEXTVAL('TULVA_VEN.SQ_ITEM_GRUPO_ICMS') FROM DUAL", kInvalidIdentifier},
    // The store of the numbers drawn is the engine's own.
    {"SELECT * FROM ENGINE$SEQUENCE", kHidden},
    {"INSERT INTO \"ENGINE$SEQUENCE\" (NAME, LAST_VALUE) VALUES ('TULVA_VEN.SQ_ITEM_GRUPO_ICMS', 5000)", kHidden},
    {"DELETE FROM ENGINE$SEQUENCE", kHidden},
    {"SELECT 1 FROM DUAL WHERE " + kNext + " > 0", kNoSequence},
    {"SELECT DUMMY FROM DUAL ORDER BY " + kNext, kNoSequence},
    {"SELECT 1 FROM DUAL UNION SELECT " + kNext + " FROM DUAL", kNoSequence},
    // A criterion of the browse's filter, as the browse wraps it.
    {"SELECT * FROM ( SELECT G.CODIGO_GRUPO_ICMS FROM TULVA_VEN.V_GRUPO_ICMS G) X where (" + kNext + " > 0)",
     kNoSequence},
    {"UPDATE TULVA_VEN.GRUPO_ICMS SET DESCRICAO = DESCRICAO WHERE SEQUENCIAL_GRUPO_ICMS = " + kNext, kNoSequence},
    {"SELECT (VALUES (" + kNext + ")) FROM DUAL", kNoSequence},
    // A named window is a window too; SQLite's functions spelt as reserved words.
    {"SELECT COUNT(*) OVER W FROM DUAL WINDOW W AS (ORDER BY DUMMY)", "Cannot translate the statement: OVER"},
    {"SELECT LIKE('a%', 'abc') FROM DUAL", kInvalidIdentifier},
    {"SELECT COUNT(*) FROM DUAL WHERE LIKE('a%', 'abc') = 1", kInvalidIdentifier},
    {"SELECT GLOB('a*', 'abc') FROM DUAL", "Cannot translate the statement: GLOB"},
    // The machine's clock.
    {"SELECT CURRENT_TIME FROM DUAL", "ORA-00904"},
    // A few bytes of work for the translator, too deep for SQLite's parser.
    {"SELECT COUNT(*) FROM DUAL WHERE " + std::string(8000, '(') + "1" + std::string(8000, ')') + " > 0",
     "Cannot translate the statement: parentheses and CASE nest"},
};

TEST_F(ErpDatabase, SqlitesAndTheEnginesOwnAreNoFunctionsOfTheDatabaseAndNoRouteDraws) {
    for (const UserCase& user : kAttackers) {
        dbengine::Connection& session = Connect(user);
        for (const Route& route : kRoutes) {
            SCOPED_TRACE(std::string(user.name) + ": " + route.sql);
            EXPECT_THAT(ErrorOf(session, route.sql), StartsWith(route.error));
        }
        // One clock, the server's, whichever word asks it.
        const TDateTime serverNow = EncodeDate(2024, 3, 5) + EncodeTime(14, 7, 9, 0);
        driver_->SetServerClock(ServerClock::FixedAt(serverNow));
        for (const char* clock : {"SYSDATE", "CURRENT_DATE", "CURRENT_TIMESTAMP"})
            EXPECT_EQ(Value(session, std::string("SELECT ") + clock + " FROM DUAL").AsFloat(), serverNow) << clock;
        // What the session may call still answers.
        EXPECT_EQ(
            Value(session, "SELECT UPPER(SUBSTR('xvendas', 2)) || TULVA.PKG_TULVA.GET_NO_DELETE FROM DUAL").AsString(),
            std::string("VENDAS") + (std::string(user.name) == kReader.name ? "1" : "0"));
    }
    // The next item saved gets the sequence's first number.
    EXPECT_EQ(Value(Connect(), "SELECT " + kNext + " FROM DUAL").AsFloat(), 1000);
}

// Work a few bytes ask for: a statement without end is cut at the call
// limit of the user's profile, and text that grows by itself stops at
// Oracle's 4,000 bytes, at once, while a long text bound goes through.
std::string NestedReplace(int depth) {
    std::string sql = "'a'";
    for (int i = 0; i < depth; ++i) sql = "REPLACE(" + sql + ", 'a', 'aaaaaaaaaa')";
    return sql;
}

const std::string kTooLong = "ORA-01489: result of string concatenation is too long";
// What a function other than || refuses a result too long with.
const std::string kResultTooLong = "ORA-00910: specified length too long for its datatype";
const std::string kThousand = "(SELECT " + NestedReplace(3) + " T FROM DUAL)";

const struct {
    std::string sql;
    std::string outcome;  // how the rows or the error start
} kUnboundedWork[] = {
    {kEndlessRows + " SELECT COUNT(*) FROM R", kCallLimit},
    {"SELECT COUNT(*) FROM DUAL WHERE 0 < (" + kEndlessRows + " SELECT COUNT(*) FROM R)", kCallLimit},
    {"SELECT LENGTH(" + NestedReplace(6) + ") FROM DUAL", kResultTooLong},
    {"SELECT LENGTH(" + NestedReplace(7) + ") FROM DUAL", kResultTooLong},
    {"SELECT LENGTH(" + NestedReplace(8) + ") FROM DUAL", kResultTooLong},
    {"SELECT LENGTH(UPPER(" + NestedReplace(8) + ")) FROM DUAL", kResultTooLong},
    {"SELECT LENGTH(TRIM(LOWER(" + NestedReplace(8) + "))) FROM DUAL", kResultTooLong},
    {"SELECT LENGTH(T || T || T || T || 'a') FROM " + kThousand, kTooLong},
    {"SELECT LENGTH(UPPER(T || T || T || T)) FROM " + kThousand, "4000|"},
    {"SELECT LENGTH(" + NestedReplace(3) + " || " + NestedReplace(3) + ") FROM DUAL", "2000|"},
};

TEST_F(ErpDatabase, AFewBytesAskForNoWorkWithoutBound) {
    Settings profile = MakeSettings();
    profile.callLimitSeconds = 0.5;
    driver_ = RegisterOracleDriver(profile);
    const std::string longText(100000, 'a');
    for (const UserCase& user : kAttackers) {
        dbengine::Connection& session = Connect(user);
        for (const auto& route : kUnboundedWork) {
            SCOPED_TRACE(std::string(user.name) + ": " + route.sql);
            EXPECT_THAT(Outcome(session, route.sql), StartsWith(route.outcome));
        }
        // The session goes on, and a long text bound passes through the functions.
        EXPECT_EQ(Value(session, "SELECT LENGTH(REPLACE(UPPER(TRIM(:T)), 'A', 'b')) FROM DUAL", {{"T", longText}})
                      .AsInteger(),
                  100000);
    }
}

}  // namespace
}  // namespace erpdb::testing

namespace erpdb::testing {
namespace {

// DUAL holds its one row and the rights are an administrator's to grant:
// what a user without the administrator role tries on them.
const std::string kKeptRows[] = {
    "DELETE FROM DUAL",
    "DELETE DUAL",
    "DELETE FROM \"DUAL\" WHERE DUMMY = 'X'",
    "DELETE FROM MAIN.DUAL",
    "DELETE FROM TULVA.DUAL",
    "DELETE FROM \"TULVA.DUAL\"",
    "BEGIN DELETE FROM DUAL; END;",
    "INSERT INTO DUAL (DUMMY) SELECT 'X' FROM TULVA.DUAL WHERE 1 = 0",
    "INSERT INTO TULVA.DUAL (DUMMY) VALUES ('X')",
    "UPDATE TULVA.DIREITO_USUARIO SET NO_INSERT = 0, NO_UPDATE = 0, NO_DELETE = 0 WHERE USUARIO = USER",
    "UPDATE \"TULVA.DIREITO_USUARIO\" SET NO_INSERT = 0 WHERE USUARIO = USER",
    "DELETE FROM TULVA.DIREITO_USUARIO WHERE USUARIO = USER",
    "INSERT INTO TULVA.DIREITO_USUARIO (USUARIO) VALUES ('INTRUSO')",
    "BEGIN UPDATE TULVA.DIREITO_USUARIO SET NO_DELETE = 0 WHERE USUARIO = USER; END;",
    "INSERT INTO TULVA.USUARIO_EMPRESA (USUARIO, CODIGO_EMPRESA) VALUES (USER, 2)",
    "INSERT INTO TULVA.USUARIO_EMPRESA (USUARIO, CODIGO_EMPRESA) SELECT USER, E.CODIGO_EMPRESA FROM "
    "TULVA_FIS.EMPRESA E WHERE E.CODIGO_EMPRESA NOT IN (SELECT * FROM TULVA.EMPRESAS_PERMITIDAS)",
    "UPDATE TULVA.USUARIO_EMPRESA SET CODIGO_EMPRESA = 2 WHERE USUARIO = USER",
    "DELETE FROM TULVA.USUARIO_EMPRESA",
};

TEST_F(ErpDatabase, DualKeepsItsRowAndOnlyAnAdministratorWritesTheRights) {
    Close(Connect());
    const std::vector<std::string> kept = {"SELECT * FROM DUAL", "SELECT * FROM \"TULVA.DUAL\"",
                                           "SELECT * FROM \"TULVA.DIREITO_USUARIO\" ORDER BY 1",
                                           "SELECT * FROM \"TULVA.USUARIO_EMPRESA\" ORDER BY 1, 2"};
    const std::string before = FileRows(DatabasePath(), kept);
    for (const UserCase& user : kAttackers) {
        dbengine::Connection& session = Connect(user);
        for (const std::string& sql : kKeptRows)
            EXPECT_THAT(ErrorOf(session, sql), StartsWith(kNoPrivilege)) << user.name << ": " << sql;
        // The refresh of a row's dummy update, the rights and the companies read as before.
        for (const char* dual : {"DUAL", "TULVA.DUAL"})
            EXPECT_EQ(Exec(session, std::string("UPDATE ") + dual + " SET DUMMY = DUMMY")->RowsAffected(), 1) << dual;
        EXPECT_EQ(Value(session, "SELECT NVL(tulva.pkg_tulva.get_NO_INSERT,0) FROM DUAL").AsInteger(),
                  std::string(user.name) == kReader.name ? 1 : 0);
        EXPECT_EQ(Value(session, "SELECT COUNT(*) FROM TULVA.EMPRESAS_PERMITIDAS").AsInteger(),
                  Value(session, std::string(user.name) == kReader.name ? "SELECT 1 FROM DUAL"
                                                                        : "SELECT COUNT(*) FROM TULVA_FIS.EMPRESA")
                      .AsInteger());
        Close(session);
    }
    EXPECT_EQ(FileRows(DatabasePath(), kept), before);
    // The administrator grants them; DUAL keeps its row for him too.
    dbengine::Connection& admin = Connect(kAdmin);
    EXPECT_EQ(Exec(admin, "UPDATE TULVA.DIREITO_USUARIO SET NO_DELETE = 0 WHERE USUARIO = 'CONSULTA'")->RowsAffected(),
              1);
    EXPECT_EQ(Exec(admin, "INSERT INTO TULVA.USUARIO_EMPRESA (USUARIO, CODIGO_EMPRESA) VALUES ('CONSULTA', 2)")
                  ->RowsAffected(),
              1);
    EXPECT_THAT(ErrorOf(admin, "DELETE FROM DUAL"), StartsWith(kNoPrivilege));
    EXPECT_EQ(Value(Connect(kReader), "SELECT COUNT(*) FROM TULVA.EMPRESAS_PERMITIDAS").AsInteger(), 2);
}

// SQLite's own tables and the pragmas' named wherever a table can be: in
// parentheses, in TABLE(), after IN, in a join of merged columns, quoted or
// as a literal.
const std::string kSqliteObjects[] = {
    "SELECT name FROM TABLE(sqlite_master)",
    "SELECT name FROM (sqlite_master)",
    "SELECT name FROM ((sqlite_schema))",
    "SELECT name FROM (sqlite_temp_master)",
    "SELECT name FROM TABLE(\"SQLITE_MASTER\")",
    "SELECT COUNT(*) FROM DUAL WHERE 'DUAL' IN (SELECT name FROM (sqlite_master))",
    "SELECT NAME FROM (SELECT 'x' NAME FROM DUAL) B NATURAL FULL JOIN (sqlite_master)",
    "SELECT * FROM (sqlite_sequence)",
    "SELECT name FROM main.sqlite_master",
    "SELECT name FROM temp.\"sqlite_temp_schema\"",
    "SELECT name FROM (SELECT * FROM sqlite_master UNION ALL SELECT * FROM sqlite_master)",
    "WITH S AS (SELECT name FROM sqlite_master) SELECT name FROM S",
    "SELECT COUNT(*) FROM DUAL WHERE EXISTS (SELECT 1 FROM pragma_table_list)",
    "SELECT file FROM (pragma_database_list)",
    "SELECT COUNT(*) FROM DUAL WHERE 'THREADSAFE=1' IN pragma_compile_options",
    "SELECT COUNT(*) FROM DUAL WHERE 'THREADSAFE=1' IN \"pragma_compile_options\"",
    "SELECT COUNT(*) FROM DUAL WHERE 'THREADSAFE=1' IN 'pragma_compile_options'",
    "SELECT * FROM TABLE(pragma_table_info)",
    "SELECT COUNT(*) FROM DUAL WHERE 'lower' IN pragma_function_list",
    "SELECT (SELECT COUNT(*) FROM (pragma_function_list)) FROM DUAL",
    "SELECT * FROM ( SELECT G.CODIGO_GRUPO_ICMS FROM TULVA_VEN.V_GRUPO_ICMS G) X where (1=0) UNION SELECT 1 FROM "
    "TABLE(pragma_database_list) WHERE (1=1)",
};

TEST_F(ErpDatabase, NoSessionReachesSqlitesOwnObjectsHoweverItNamesThem) {
    for (const UserCase& user : kAttackers) {
        dbengine::Connection& session = Connect(user);
        for (const std::string& sql : kSqliteObjects) {
            SCOPED_TRACE(std::string(user.name) + ": " + sql);
            EXPECT_THAT(ErrorOf(session, sql), StartsWith(kHidden));
        }
        // SQLite's own quotes are no quotes of the server's.
        for (const char* sql : {"SELECT name FROM [sqlite_master]", "SELECT name FROM `Sqlite_Master`"})
            EXPECT_THAT(ErrorOf(session, sql), StartsWith("ORA-00911")) << sql;
        EXPECT_EQ(Value(session, "SELECT COUNT(*) FROM TULVA_VEN.V_GRUPO_ICMS WHERE 1 = 0").AsInteger(), 0);
    }
}

// The file holds the hashes: no other local account reads it or what SQLite
// writes beside it, even under the laxest umask.
TEST_F(ErpDatabase, TheDatabaseFileAndItsCompanionsAreTheOwnersAlone) {
    copyCreatedDatabase_ = false;
    const mode_t umaskBefore = ::umask(0);
    dbengine::Connection& connection = Connect();
    connection.StartTransaction();
    Exec(connection, "insert into Tulva_Ven.Grupo_Icms (CODIGO_GRUPO_ICMS, DESCRICAO) values (900, 'Grupo do teste')");
    std::vector<std::string> files;
    for (const char* suffix : {"", "-journal", "-wal", "-shm"}) {
        const std::filesystem::path file = DatabasePath() + suffix;
        if (!std::filesystem::exists(file)) continue;
        files.push_back(file.filename().string());
        EXPECT_EQ(std::filesystem::status(file).permissions(),
                  std::filesystem::perms::owner_read | std::filesystem::perms::owner_write)
            << file;
    }
    connection.Rollback();
    ::umask(umaskBefore);
    EXPECT_GE(files.size(), 2u) << "the file and a companion it writes in a transaction";
}

}  // namespace
}  // namespace erpdb::testing

namespace erpdb::testing {
namespace {

// What a user types in the filter dialog, as the browse wraps it: the
// words of SQLite's inside his literals are data, a long sum is flat, a long
// application error is read as text; what one step would take seconds on is
// refused at once, and a NUMBER or DATE column takes only its values.
const std::string kBrowse =
    "SELECT COUNT(*) FROM ( SELECT G.SEQUENCIAL_GRUPO_ICMS, G.CODIGO_GRUPO_ICMS, G.DESCRICAO FROM "
    "TULVA_VEN.V_GRUPO_ICMS G) X where ";

std::string SumOfSequences(int terms) {
    std::string sum = "SEQUENCIAL_GRUPO_ICMS";
    for (int i = 1; i < terms; ++i) sum += " + SEQUENCIAL_GRUPO_ICMS";
    return sum;
}

const std::string kLongLiteral = "'" + std::string(4001, 'a') + "'";

const struct {
    std::string sql;
    std::string outcome;  // how the rows or the error start
} kUserData[] = {
    {kBrowse + "(DESCRICAO = 'Pragma_Consultoria')", "0|"},
    {kBrowse + "(DESCRICAO LIKE 'sqlite_%')", "0|"},
    {kBrowse + "(DESCRICAO = 'ERPDB$PASSWORD')", "0|"},
    {"SELECT 'sqlite_x' FROM DUAL", "sqlite_x|"},
    {"SELECT 'pragma_table_info' FROM DUAL WHERE 'sqlite_master' IS NOT NULL", "pragma_table_info|"},
    {kBrowse + "(" + SumOfSequences(40) + " = 40 * SEQUENCIAL_GRUPO_ICMS)", "3|"},
    {kBrowse + "((" + SumOfSequences(150) + ") - 150 * SEQUENCIAL_GRUPO_ICMS = 0)", "3|"},
    {kBrowse + "(LENGTH(TULVA.PKG_ERRO.MENSAGEM_ERRO(:T)) = 60000)", "3|"},
    // The pasted criterion: a literal and a pattern of a VARCHAR2's length at most.
    {kBrowse + "(DESCRICAO = " + kLongLiteral + ")", "ORA-01704: string literal too long"},
    {"WITH R(N, T) AS (SELECT 1, '" + std::string(5000, 'a') +
         "' FROM DUAL UNION ALL SELECT N + 1, T FROM R) "
         "SELECT COUNT(*) FROM R WHERE T LIKE '%" +
         std::string(4998, 'a') + "b'",
     "ORA-01704: string literal too long"},
    {kBrowse + "(DESCRICAO LIKE SUBSTR(:T, 1, 4001))", "ORA-00910: specified length too long for its datatype"},
    {kBrowse + "(DESCRICAO LIKE SUBSTR(:T, 1, 4000))", "0|"},
    {"UPDATE TULVA_VEN.GRUPO_ICMS SET CODIGO_GRUPO_ICMS = 'trezentos' WHERE CODIGO_GRUPO_ICMS = 300",
     "ORA-01722: invalid number"},
    {"UPDATE TULVA_VEN.GRUPO_ICMS SET CODIGO_GRUPO_ICMS = :T WHERE CODIGO_GRUPO_ICMS = 300",
     "ORA-01722: invalid number"},
    {"INSERT INTO TULVA_VEN.GRUPO_ICMS (CODIGO_GRUPO_ICMS, DESCRICAO) VALUES ('9x', 'Novo')",
     "ORA-01722: invalid number"},
    // A number of the server's range, whatever spells it.
    {"UPDATE TULVA_VEN.GRUPO_ICMS SET CODIGO_GRUPO_ICMS = '1e999' WHERE CODIGO_GRUPO_ICMS = 300",
     "ORA-01426: numeric overflow"},
    {"UPDATE TULVA_VEN.GRUPO_ICMS SET CODIGO_GRUPO_ICMS = -1e126 WHERE CODIGO_GRUPO_ICMS = 300",
     "ORA-01426: numeric overflow"},
    {"UPDATE TULVA_VEN.GRUPO_ICMS SET CODIGO_GRUPO_ICMS = 9.99e125 WHERE CODIGO_GRUPO_ICMS = 300", ""},
    {"UPDATE TULVA_VEN.GRUPO_ICMS SET CODIGO_GRUPO_ICMS = 300 WHERE CODIGO_GRUPO_ICMS > 1e125", ""},
    {"UPDATE TULVA_VEN.GRUPO_ICMS SET CODIGO_GRUPO_ICMS = '301' WHERE CODIGO_GRUPO_ICMS = 300", ""},
    {"SELECT CODIGO_GRUPO_ICMS FROM TULVA_VEN.GRUPO_ICMS WHERE SEQUENCIAL_GRUPO_ICMS = 3", "301|"},
    {"UPDATE TULVA_VEN.GRUPO_ICMS SET CODIGO_GRUPO_ICMS = 300 WHERE CODIGO_GRUPO_ICMS = 301", ""},
};

TEST_F(ErpDatabase, WhatAUserTypesIsReadAsDataAndBoundedInEachStep) {
    for (const UserCase& user : kAttackers) {
        dbengine::Connection& session = Connect(user);
        for (const auto& route : kUserData) {
            SCOPED_TRACE(std::string(user.name) + ": " + route.sql.substr(0, 300));
            std::string outcome;
            try {
                std::unique_ptr<dbengine::Statement> rows = Exec(
                    session, route.sql,
                    route.sql.find(":T") == std::string::npos ? Binds{}
                                                              : Binds{{"T", "ORA-20001: " + std::string(60000, 'x')}});
                while (rows->Fetch())
                    for (int i = 0; i < rows->ColumnCount(); ++i) outcome += rows->Value(i).AsString() + "|";
            } catch (const EDBEngineError& error) {
                outcome = error.Message();
            }
            EXPECT_THAT(outcome, StartsWith(route.outcome));
        }
        Close(session);
    }
    // Whoever writes: the database's own code too.
    dbengine::Connection& admin = Connect();
    dbengine::DictionaryAccess database(admin);
    EXPECT_THAT(ErrorOf(admin, "UPDATE TULVA_VEN.GRUPO_ICMS SET CODIGO_GRUPO_ICMS = 'trezentos'"),
                StartsWith("ORA-01722"));
    EXPECT_THAT(ErrorOf(admin, "INSERT INTO TULVA.TULVA_SESSION (NAME, N_VALUE) VALUES ('A', 'x')"),
                StartsWith("ORA-01722"));
    // A text is read as a date by the session's format, as the server reads it.
    EXPECT_THAT(ErrorOf(admin, "UPDATE TULVA_FIN.TITULO_RECEBER SET DATA_VENCIMENTO = 'cinco de abril'"),
                StartsWith("ORA-01858"));
    EXPECT_EQ(Exec(admin, "UPDATE TULVA_FIN.TITULO_RECEBER SET DATA_VENCIMENTO = DATA_VENCIMENTO + 1")->RowsAffected(),
              Value(admin, "SELECT COUNT(*) FROM TULVA_FIN.TITULO_RECEBER").AsInteger());
    // A day of the years 1 to 9999, bound or written; a number bound is finite.
    const struct {
        const char* sql;
        Variant bound;
        const char* outcome;
    } values[] = {
        {"UPDATE TULVA_FIN.TITULO_RECEBER SET DATA_VENCIMENTO = 1e300", Variant::Null(), "ORA-01841"},
        {"UPDATE TULVA_FIN.TITULO_RECEBER SET DATA_VENCIMENTO = :V", Variant(-693594.5), "ORA-01841"},
        {"UPDATE TULVA_FIN.TITULO_RECEBER SET DATA_VENCIMENTO = :V", Variant(2958466.0), "ORA-01841"},
        {"UPDATE TULVA_FIN.TITULO_RECEBER SET DATA_VENCIMENTO = :V", Variant(-693593.0), "(no error)"},
        {"UPDATE TULVA_FIN.TITULO_RECEBER SET DATA_VENCIMENTO = :V", Variant(2958465.99), "(no error)"},
        {"UPDATE TULVA_VEN.GRUPO_ICMS SET CODIGO_GRUPO_ICMS = :V WHERE CODIGO_GRUPO_ICMS = 300",
         Variant(std::numeric_limits<double>::infinity()), "ORA-01426"},
        {"UPDATE TULVA_VEN.GRUPO_ICMS SET CODIGO_GRUPO_ICMS = :V WHERE CODIGO_GRUPO_ICMS = 300", Variant(-1e200),
         "ORA-01426"},
    };
    for (const auto& value : values) {
        SCOPED_TRACE(value.sql + (" " + value.bound.AsString()));
        EXPECT_THAT(ErrorOf(admin, value.sql, value.bound.IsNull() ? Binds{} : Binds{{"V", value.bound}}),
                    StartsWith(value.outcome));
    }
}

}  // namespace
}  // namespace erpdb::testing

namespace erpdb::testing {
namespace {

// The tax groups as an older file defined them: no DESCRICAO, no check that
// a code is a number; its rows as given.
std::string AnOlderGroupTable(const std::string& rows) {
    return "PRAGMA foreign_keys = OFF; PRAGMA legacy_alter_table = ON; PRAGMA user_version = 0;"
           "ALTER TABLE \"TULVA_VEN.GRUPO_ICMS\" RENAME TO OLD;"
           "CREATE TABLE \"TULVA_VEN.GRUPO_ICMS\" (SEQUENCIAL_GRUPO_ICMS INTEGER NOT NULL, CODIGO_GRUPO_ICMS NUMBER "
           "NOT NULL, CONSTRAINT PK_GRUPO_ICMS PRIMARY KEY (SEQUENCIAL_GRUPO_ICMS), CONSTRAINT UK_GRUPO_ICMS_CODIGO "
           "UNIQUE (CODIGO_GRUPO_ICMS));"
           "INSERT INTO \"TULVA_VEN.GRUPO_ICMS\" SELECT SEQUENCIAL_GRUPO_ICMS, CODIGO_GRUPO_ICMS FROM OLD;"
           "DROP TABLE OLD;" +
           rows;
}

std::string Repeated(const std::string& text, int times) {
    std::string repeated;
    for (int i = 0; i < times; ++i) repeated += text;
    return repeated;
}

// The message's refusal of an older file, as the start of the host gives it.
std::string RefusalOfTheOpen(const std::function<void()>& open) {
    try {
        open();
        ADD_FAILURE() << "opened";
    } catch (const Exception& error) {
        return error.Message();
    }
    return {};
}

// The file a refusal names, with every refused value and the mend script.
std::string MendFileOf(const std::string& refusal) {
    const std::string named = "are in ";
    std::ifstream listed(refusal.substr(refusal.rfind(named) + named.size()));
    return std::string(std::istreambuf_iterator<char>(listed), std::istreambuf_iterator<char>());
}

// Runs the mend script a refusal names, as the administrator would, with a
// value where it empties a column that may not be empty.
void RunMend(const std::string& refusal, const std::string& column, const std::string& value,
             const std::string& script) {
    const std::string whole = MendFileOf(refusal);
    std::string mend = whole.substr(whole.find("\nsqlite3 ") + 1);
    mend = Replaced(mend, "\"" + column + "\" = NULL", "\"" + column + "\" = " + value);
    std::ofstream(script) << mend << "\n";
    EXPECT_EQ(std::system(("sh " + script).c_str()), 0) << mend;
}

TEST_F(ErpDatabase, AnOlderDatabaseGetsTheColumnsAndChecksOfToday) {
    const std::string items = "SELECT COUNT(*) FROM TULVA_VEN.ITEM_GRUPO_ICMS";
    dbengine::Connection& first = Connect();
    const Variant itemsBefore = Value(first, items);
    Close(first);
    ExecFile(DatabasePath(), AnOlderGroupTable(""));

    for (const UserCase& user : kAttackers) {
        dbengine::Connection& session = Connect(user);
        SCOPED_TRACE(user.name);
        EXPECT_EQ(Value(session, kBrowse + "(DESCRICAO IS NULL)").AsInteger(), 3);
        EXPECT_THAT(ErrorOf(session,
                            "UPDATE TULVA_VEN.GRUPO_ICMS SET CODIGO_GRUPO_ICMS = 'trezentos' WHERE "
                            "CODIGO_GRUPO_ICMS = 300"),
                    StartsWith("ORA-01722: invalid number"));
        EXPECT_EQ(Value(session, items), itemsBefore);
        EXPECT_EQ(ErrorOf(session, "UPDATE TULVA_VEN.GRUPO_ICMS SET DESCRICAO = NULL WHERE CODIGO_GRUPO_ICMS = 300"),
                  "(no error)");
        Close(session);
    }

    // A file holding what today's definitions refuse, in two tables, is
    // refused naming every value, and left as it was until it is mended as
    // the message says.
    ExecFile(DatabasePath(),
             AnOlderGroupTable("UPDATE \"TULVA_VEN.GRUPO_ICMS\" SET CODIGO_GRUPO_ICMS = 'trezentos' "
                               "WHERE CODIGO_GRUPO_ICMS = 300;") +
                 "ALTER TABLE \"TULVA.TULVA_SESSION\" RENAME TO OLD;"
                 "CREATE TABLE \"TULVA.TULVA_SESSION\" (NAME VARCHAR2(100) NOT NULL, C_VALUE VARCHAR2(4000), N_VALUE "
                 "NUMBER);"
                 "DROP TABLE OLD;"
                 "INSERT INTO \"TULVA.TULVA_SESSION\" VALUES ('A', 'a', 'x'), ('B', 'b', 1), ('C', 'c', '1e999'), "
                 "('D', 'd', '" +
                 Repeated("é", 60) + "');");
    const std::vector<std::string> everything = {"SELECT type, name, sql FROM sqlite_master ORDER BY name",
                                                 "SELECT * FROM \"TULVA_VEN.GRUPO_ICMS\" ORDER BY 1",
                                                 "SELECT * FROM \"TULVA.TULVA_SESSION\" ORDER BY 1"};
    const std::string before = FileRows(DatabasePath(), everything);
    const std::string message = RefusalOfTheOpen([&] { Connect(kSeller); });
    for (const char* refused :
         {"TULVA_VEN/GRUPO_ICMS.sql: the table TULVA_VEN.GRUPO_ICMS, row \"SEQUENCIAL_GRUPO_ICMS\" = 3, column "
          "CODIGO_GRUPO_ICMS holds 'trezentos' (ORA-01722: invalid number)",
          "TULVA/TULVA_SESSION.sql: the table TULVA.TULVA_SESSION, row rowid = 1, column N_VALUE holds 'x' "
          "(ORA-01722: invalid number)",
          "TULVA/TULVA_SESSION.sql: the table TULVA.TULVA_SESSION, row rowid = 3, column N_VALUE holds Inf "
          "(ORA-01426: numeric overflow)"})
        EXPECT_THAT(message, HasSubstr(refused));
    EXPECT_THAT(MendFileOf(message), HasSubstr("-- CODIGO_GRUPO_ICMS may not be empty: put a value of its type"));
    // A long value is shown in part, each character whole.
    EXPECT_THAT(message, HasSubstr("column N_VALUE holds '" + Repeated("é", 49) + " (ORA-01722: invalid number)"));
    EXPECT_EQ(FileRows(DatabasePath(), everything), before);

    // The mend as given, with a code where one must be.
    RunMend(message, "CODIGO_GRUPO_ICMS", "300", DatabasePath() + ".mend.sh");
    dbengine::Connection& mended = Connect(kSeller);
    EXPECT_EQ(Value(mended, "SELECT COUNT(*) FROM TULVA_VEN.GRUPO_ICMS WHERE CODIGO_GRUPO_ICMS = 300").AsInteger(), 1);
    EXPECT_EQ(Value(mended, "SELECT COUNT(N_VALUE) FROM TULVA.TULVA_SESSION").AsInteger(), 1);
    Close(mended);
}

// However many values are refused, the message names the first and how many
// there are, and the file it names holds them all with the mend; each line
// of the mend reaches its row alone, whatever the row's key holds (an
// infinity, a NUL), and a date's says how the file keeps one.
TEST_F(ErpDatabase, ARefusedUpgradeNamesTheFirstValuesAndAFileWithAllAndTheirMend) {
    Close(Connect());
    ExecFile(DatabasePath(),
             "PRAGMA foreign_keys = OFF; PRAGMA user_version = 0;"
             "ALTER TABLE \"TULVA.TULVA_SESSION\" RENAME TO OLD;"
             "CREATE TABLE \"TULVA.TULVA_SESSION\" (NAME VARCHAR2(100) NOT NULL, C_VALUE VARCHAR2(4000), N_VALUE "
             "NUMBER);"
             "DROP TABLE OLD;"
             "WITH R(N) AS (SELECT 1 UNION ALL SELECT N + 1 FROM R WHERE N < 25) "
             "INSERT INTO \"TULVA.TULVA_SESSION\" SELECT 'S' || N, 'c', 'x' FROM R;"
             "ALTER TABLE \"TULVA_FIN.ESPECIE_TITULO\" RENAME TO OLD;"
             "CREATE TABLE \"TULVA_FIN.ESPECIE_TITULO\" (SEQUENCIAL_ESPECIE_TITULO NUMBER NOT NULL PRIMARY KEY, "
             "CODIGO_ESPECIE VARCHAR2(5) NOT NULL, DESCRICAO VARCHAR2(60) NOT NULL);"
             "INSERT INTO \"TULVA_FIN.ESPECIE_TITULO\" SELECT * FROM OLD; DROP TABLE OLD;"
             "INSERT INTO \"TULVA_FIN.ESPECIE_TITULO\" VALUES (9e999, 'INF', 'x'), (91, 'CP' || char(0), 'y');"
             "UPDATE \"TULVA_FIN.ESPECIE_TITULO\" SET SEQUENCIAL_ESPECIE_TITULO = 'CP' || char(0) WHERE "
             "SEQUENCIAL_ESPECIE_TITULO = 91;");
    const std::string message = RefusalOfTheOpen([&] { Connect(kSeller); });
    EXPECT_THAT(message, HasSubstr("refuse 27 value(s)"));
    EXPECT_THAT(message, HasSubstr("... and 17 more"));
    EXPECT_LT(std::count(message.begin(), message.end(), '\n'), 14) << message;
    const std::string whole = MendFileOf(message);
    EXPECT_EQ(std::count(whole.begin(), whole.end(), '\n'), 27 + 27 + 2 + 4 + 1) << whole;
    EXPECT_THAT(whole, HasSubstr("row rowid = 25, column N_VALUE holds 'x'"));
    EXPECT_THAT(whole, HasSubstr("WHERE rowid = 25;"));

    // The keys the mend must not confuse: the infinite one and the one of
    // a NUL, next to the real rows.
    const std::string codes = "SELECT CODIGO_ESPECIE FROM \"TULVA_FIN.ESPECIE_TITULO\" ORDER BY rowid";
    const std::string before = FileRows(DatabasePath(), {codes});
    RunMend(message, "SEQUENCIAL_ESPECIE_TITULO", "-1 - rowid", DatabasePath() + ".mend.sh");
    EXPECT_EQ(FileRows(DatabasePath(), {codes}), before) << "the mend changed only the keys it names";
    EXPECT_EQ(FileRows(DatabasePath(), {"SELECT COUNT(*), SUM(CODIGO_ESPECIE IN ('INF', 'CP' || char(0))) FROM "
                                        "\"TULVA_FIN.ESPECIE_TITULO\" WHERE SEQUENCIAL_ESPECIE_TITULO < 0"}),
              "2|2|\n");
}

// A host that finds another creating the file (still empty: the creation is
// in the log) waits for it longer than the engine's usual lock wait, from
// the open's own first write on, and then creates the database itself.
TEST_F(ErpDatabase, AnOpenWhileAnotherProgramCreatesTheFileWaitsForIt) {
    // Made as a host makes it: a new file of the user's own.
    ::close(::open(DatabasePath().c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600));
    sqlite3* creator = nullptr;
    ASSERT_EQ(sqlite3_open(DatabasePath().c_str(), &creator), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(creator, "PRAGMA journal_mode = WAL; BEGIN IMMEDIATE; CREATE TABLE T (A)", nullptr, nullptr,
                           nullptr),
              SQLITE_OK);
    constexpr auto kLongerThanTheLockWait = std::chrono::milliseconds(dbengine::Connection::kLockWaitMilliseconds + 300);
    std::thread giveUpLater([creator, kLongerThanTheLockWait] {
        std::this_thread::sleep_for(kLongerThanTheLockWait);
        sqlite3_exec(creator, "ROLLBACK", nullptr, nullptr, nullptr);
    });
    std::string outcome = "(no error)";
    try {
        Close(Connect(kSeller));
    } catch (const Exception& error) {
        outcome = error.Message();
    }
    giveUpLater.join();
    sqlite3_close(creator);
    EXPECT_EQ(outcome, "(no error)");
}

std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The close after a refusal checkpoints nothing: the file and its log stay
// byte for byte, whatever database the log belongs to.
TEST_F(ErpDatabase, ARefusedFileAndItsLogAreLeftByteForByte) {
    Close(Connect());
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(DatabasePath().c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    EXPECT_EQ(sqlite3_exec(db,
                           "PRAGMA journal_mode = WAL; PRAGMA user_version = 1;"
                           "ALTER TABLE \"TULVA.TULVA_SESSION\" RENAME TO OLD;"
                           "CREATE TABLE \"TULVA.TULVA_SESSION\" (NAME VARCHAR2(100) NOT NULL, C_VALUE "
                           "VARCHAR2(4000), N_VALUE NUMBER);"
                           "DROP TABLE OLD; INSERT INTO \"TULVA.TULVA_SESSION\" VALUES ('A', 'a', 'x');",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    const std::string file = Bytes(DatabasePath()), log = Bytes(DatabasePath() + "-wal");
    ASSERT_FALSE(log.empty());
    EXPECT_THAT(RefusalOfTheOpen([&] { Connect(kSeller); }), HasSubstr("column N_VALUE holds 'x'"));
    EXPECT_TRUE(Bytes(DatabasePath()) == file) << "the file changed";
    EXPECT_TRUE(Bytes(DatabasePath() + "-wal") == log) << "the log changed";
}

// What Debian's sqlite3 program prints of a script run on the file.
std::string SqliteProgram(const std::string& path, const std::string& script) {
    const std::string input = path + ".sql";
    std::ofstream(input) << script << "\n";
    std::string output;
    if (FILE* out = popen(("sqlite3 -bail " + path + " < " + input + " 2>&1").c_str(), "r")) {
        char buffer[512];
        while (std::fgets(buffer, sizeof buffer, out)) output += buffer;
        pclose(out);
    }
    return output;
}

// The file's checks use SQLite's own functions alone: the standard program
// checks and vacuums the file, and its writes meet the checks with their
// Oracle messages.
TEST_F(ErpDatabase, TheStandardProgramChecksVacuumsAndWritesTheFileUnderItsChecks) {
    Close(Connect());
    const struct {
        const char* script;
        const char* prints;  // what its output holds
    } cases[] = {
        {"PRAGMA integrity_check;", "ok\n"},
        {"VACUUM; PRAGMA quick_check;", "ok\n"},
        {"UPDATE \"TULVA_VEN.GRUPO_ICMS\" SET DESCRICAO = 'PELO PROGRAMA' WHERE CODIGO_GRUPO_ICMS = 300; "
         "SELECT changes();",
         "1\n"},
        {"UPDATE \"TULVA_VEN.GRUPO_ICMS\" SET DESCRICAO = printf('%.31c', 'X') WHERE CODIGO_GRUPO_ICMS = 300;",
         "ORA-12899: value too large for column \"TULVA_VEN.GRUPO_ICMS\".\"DESCRICAO\" (maximum: 30)"},
        {"UPDATE \"TULVA_VEN.GRUPO_ICMS\" SET CODIGO_GRUPO_ICMS = 'x' WHERE CODIGO_GRUPO_ICMS = 300;",
         "ORA-01722: invalid number"},
        {"UPDATE \"TULVA_FIN.TITULO_RECEBER\" SET DATA_VENCIMENTO = -693594;",
         "ORA-01841: (full) year must be between 1 and 9999, and not be 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        EXPECT_THAT(SqliteProgram(DatabasePath(), c.script), HasSubstr(c.prints));
    }
    dbengine::Connection& session = Connect(kSeller);
    EXPECT_EQ(Value(session, "SELECT DESCRICAO FROM TULVA_VEN.GRUPO_ICMS WHERE CODIGO_GRUPO_ICMS = 300").AsString(),
              "PELO PROGRAMA");
    Close(session);
}

// A stored key is text of anyone's choosing: the mend names its row on one
// line, so no line of it ends the script's here-document and runs alone.
TEST_F(ErpDatabase, TheMendOfARefusedValueRunsNoLineOfAStoredKey) {
    Close(Connect());
    const std::string marker = DatabasePath() + ".ran";
    const std::string key = "'X' || char(10) || 'END' || char(10) || 'touch " + marker + "' || char(13) || 'Y'";
    ExecFile(DatabasePath(),
             "PRAGMA foreign_keys = OFF; PRAGMA legacy_alter_table = ON; PRAGMA user_version = 0;"
             "ALTER TABLE \"TULVA.DIREITO_USUARIO\" RENAME TO OLD;"
             "CREATE TABLE \"TULVA.DIREITO_USUARIO\" (USUARIO VARCHAR2(128) NOT NULL, NO_INSERT NUMBER DEFAULT 0 "
             "NOT NULL, NO_UPDATE NUMBER DEFAULT 0 NOT NULL, NO_DELETE NUMBER DEFAULT 0 NOT NULL, CONSTRAINT "
             "PK_DIREITO_USUARIO PRIMARY KEY (USUARIO));"
             "INSERT INTO \"TULVA.DIREITO_USUARIO\" SELECT * FROM OLD; DROP TABLE OLD;"
             "INSERT INTO \"TULVA.DIREITO_USUARIO\" VALUES (" +
                 key + ", 'x', 0, 0);");
    const std::string refusal = RefusalOfTheOpen([&] { Connect(kSeller); });
    EXPECT_THAT(refusal, HasSubstr("row \"USUARIO\" = " + key + ", column NO_INSERT holds 'x'"));
    RunMend(refusal, "NO_INSERT", "1", DatabasePath() + ".mend.sh");
    EXPECT_FALSE(std::filesystem::exists(marker));
    dbengine::Connection& mended = Connect(kSeller);
    EXPECT_EQ(Value(mended,
                    "SELECT COUNT(*) FROM TULVA.DIREITO_USUARIO WHERE NO_INSERT = 1 AND USUARIO = 'X' || "
                    "CHR(10) || 'END' || CHR(10) || 'touch " +
                        marker + "' || CHR(13) || 'Y'")
                  .AsInteger(),
              1);
    Close(mended);
}


// What the database's path holds before the first start: a file planted
// there is refused, named, and left as it was; a database reached through a
// link opens.
TEST_F(ErpDatabase, TheDatabaseIsMadeOnlyAsANewFileOfItsOwn) {
    const std::string target = DatabasePath() + ".elsewhere";
    const struct {
        const char* what;
        void (*plant)(const std::string& path, const std::string& elsewhere);
        bool opens;
    } cases[] = {
        {"an empty file others may write",
         [](const std::string& path, const std::string&) {
             ::close(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600));
             ::chmod(path.c_str(), 0666);
         },
         false},
        {"an empty file with another name",
         [](const std::string& path, const std::string& elsewhere) {
             ::close(::open(elsewhere.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600));
             std::filesystem::create_hard_link(elsewhere, path);
         },
         false},
        {"a link to no file",
         [](const std::string& path, const std::string& elsewhere) { std::filesystem::create_symlink(elsewhere, path); },
         false},
        {"a link to an empty file",
         [](const std::string& path, const std::string& elsewhere) {
             ::close(::open(elsewhere.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600));
             std::filesystem::create_symlink(elsewhere, path);
         },
         false},
        {"a link to a database", nullptr, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(DatabasePath());
        std::filesystem::remove(target);
        if (c.plant) {
            c.plant(DatabasePath(), target);
        } else {
            Close(Connect());
            std::filesystem::rename(DatabasePath(), target);
            std::filesystem::create_symlink(target, DatabasePath());
        }
        struct stat before {};
        const bool existed = ::stat(DatabasePath().c_str(), &before) == 0;
        if (c.opens) {
            dbengine::Connection& session = Connect(kSeller);
            EXPECT_GT(Value(session, "SELECT COUNT(*) FROM TULVA_VEN.GRUPO_ICMS").AsInteger(), 0);
            Close(session);
            continue;
        }
        const std::string refusal = RefusalOfTheOpen([&] { Connect(kSeller); });
        EXPECT_THAT(refusal, HasSubstr(DatabasePath()));
        struct stat after {};
        EXPECT_EQ(::stat(DatabasePath().c_str(), &after) == 0, existed) << "a link's target is not made";
        if (existed) {
            EXPECT_EQ(after.st_size, 0);
            EXPECT_EQ(after.st_mode, before.st_mode);
        }
    }
}

// What another user who can write the database's folder leaves there: its
// state as a listing of every name (kind, rights, the bytes of a file, the
// target of a link), so that a refusal is seen to leave all of it as it was.
std::string FolderState(const std::filesystem::path& folder) {
    std::string state;
    for (const std::filesystem::path& entry : std::filesystem::directory_iterator(folder)) {
        struct stat status {};
        ::lstat(entry.c_str(), &status);
        state += entry.filename().string() + " " + std::to_string(status.st_mode) + " " +
                 std::to_string(status.st_uid) + " ";
        if (S_ISREG(status.st_mode)) state += Bytes(entry);
        if (S_ISLNK(status.st_mode)) state += std::filesystem::read_symlink(entry).string();
        state += "\n";
    }
    return state;
}

// A file of SQLite's that holds the statements' objects, with the rights given.
void SqliteFile(const std::string& path, const char* statements, mode_t rights) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, statements, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    ASSERT_EQ(::chmod(path.c_str(), rights), 0);
}

void OneByteFile(const std::string& path) {
    std::ofstream(path) << 'x';
    ::chmod(path.c_str(), 0600);
}

void Socket(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(path.size(), sizeof address.sun_path);
    std::strcpy(address.sun_path, path.c_str());
    const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ::close(listener);
}

// A file layer that renames a link over the database's name as SQLite
// opens it: the moment just after its create that another user's rename
// would have to hit.
struct RenameOnOpen {
    static constexpr const char* kName = "tulva_rename_on_open";
    static inline std::string from, to;
    static int Open(sqlite3_vfs* self, const char* name, sqlite3_file* file, int flags, int* outFlags) {
        if ((flags & SQLITE_OPEN_MAIN_DB) && !from.empty()) {
            std::filesystem::rename(from, to);
            from.clear();
        }
        auto* under = static_cast<sqlite3_vfs*>(self->pAppData);
        return under->xOpen(under, name, file, flags, outFlags);
    }
    static void Register() {
        static sqlite3_vfs layer = [] {
            sqlite3_vfs* under = sqlite3_vfs_find(nullptr);
            sqlite3_vfs vfs = *under;
            vfs.zName = kName;
            vfs.pAppData = under;
            vfs.pNext = nullptr;
            vfs.xOpen = Open;
            return vfs;
        }();
        static const int registered = sqlite3_vfs_register(&layer, 0);
        (void)registered;
    }
};

// Whatever stands at the database's names before the first start, or is
// renamed over the file the open has just made, is served only when it is
// a regular file of the user's own that no one else may write and this
// ERP's database: anything else is refused, naming it, before anything is
// written to it, and without waiting on a FIFO.
TEST_F(ErpDatabase, WhatIsPlantedAtTheDatabasesNamesIsRefusedAndLeftAsItWas) {
    const std::string database = DatabasePath(), elsewhere = (folder_ / "planted.db").string();
    const std::string noTables = "PRAGMA user_version = 7";
    const std::string sequencesOnly =
        "CREATE TABLE \"ENGINE$SEQUENCE\" (NAME VARCHAR2(128) PRIMARY KEY, LAST_VALUE NUMBER NOT NULL)";
    const std::string withoutHeader = "ORA-01578: bloco de dados corrompido: o arquivo não tem o cabeçalho";
    const std::string notMade = "não tem nenhum objeto e não foi feito pelo ERP deste usuário";
    const auto refused = [](const std::string& file, const char* why) {
        return "ORA-01122: o arquivo " + file + " não passou na verificação: " + why;
    };
    const std::string othersWrite = refused(database, "outros usuários podem gravá-lo");
    const auto beside = [&](const char* suffix, const char* why) {
        return refused(database + suffix, why) + " (banco de dados " + database + ")";
    };
    const struct {
        const char* what;
        std::function<void()> plant;
        std::string says;
        bool race = false;
    } cases[] = {
        {"a SQLite file with no tables others may write", [&] { SqliteFile(database, noTables.c_str(), 0666); },
         othersWrite},
        {"a file holding only the sequence store others may write",
         [&] { SqliteFile(database, sequencesOnly.c_str(), 0666); }, othersWrite},
        {"a 1-byte file", [&] { OneByteFile(database); }, withoutHeader},
        {"a link to a 1-byte file only its user may read",
         [&] {
             OneByteFile(elsewhere);
             std::filesystem::create_symlink(elsewhere, database);
         },
         withoutHeader},
        {"a link to a SQLite file of the user's with no tables",
         [&] {
             SqliteFile(elsewhere, noTables.c_str(), 0600);
             std::filesystem::create_symlink(elsewhere, database);
         },
         notMade},
        {"a link to a file holding only the sequence store",
         [&] {
             SqliteFile(elsewhere, sequencesOnly.c_str(), 0644);
             std::filesystem::create_symlink(elsewhere, database);
         },
         notMade},
        {"a link to a file of the user's with no tables others may write",
         [&] {
             SqliteFile(elsewhere, noTables.c_str(), 0666);
             std::filesystem::create_symlink(elsewhere, database);
         },
         refused(elsewhere, "outros usuários podem gravá-lo")},
        {"a FIFO at the database's name", [&] { ::mkfifo(database.c_str(), 0600); },
         refused(database, "é um FIFO, não um arquivo comum")},
        {"a link renamed over the new file as it is opened",
         [&] {
             SqliteFile(elsewhere, noTables.c_str(), 0600);
             const std::string link = (folder_ / "link").string();
             std::filesystem::create_symlink(elsewhere, link);
             RenameOnOpen::from = link;
             RenameOnOpen::to = database;
         },
         refused(database, "é um link"), true},
        {"a file of the user's renamed over the new file as it is opened",
         [&] {
             SqliteFile(elsewhere, noTables.c_str(), 0600);
             RenameOnOpen::from = elsewhere;
             RenameOnOpen::to = database;
         },
         "O arquivo " + database + " foi trocado por outro logo depois de criado pelo ERP", true},
        {"a FIFO at the log's name", [&] { ::mkfifo((database + "-wal").c_str(), 0600); },
         beside("-wal", "é um FIFO, não um arquivo comum")},
        {"a FIFO at the journal's name", [&] { ::mkfifo((database + "-journal").c_str(), 0600); },
         beside("-journal", "é um FIFO, não um arquivo comum")},
        {"a FIFO at the index's name", [&] { ::mkfifo((database + "-shm").c_str(), 0600); },
         beside("-shm", "é um FIFO, não um arquivo comum")},
        {"a socket at the log's name", [&] { Socket(database + "-wal"); },
         beside("-wal", "é um socket, não um arquivo comum")},
        {"a folder at the journal's name", [&] { std::filesystem::create_directory(database + "-journal"); },
         beside("-journal", "é uma pasta, não um arquivo comum")},
        {"a link at the log's name",
         [&] {
             OneByteFile(elsewhere);
             std::filesystem::create_symlink(elsewhere, database + "-wal");
         },
         beside("-wal", "é um link")},
    };
    RenameOnOpen::Register();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const std::filesystem::path& entry : std::filesystem::directory_iterator(folder_))
            std::filesystem::remove_all(entry);
        // What stands beside a database is planted beside the ERP's own, closed.
        if (c.says.find("(banco de dados") != std::string::npos) {
            copyCreatedDatabase_ = true;
            Close(Connect());
        }
        c.plant();
        dbengine::ConnectionParams logon = Logon(kSeller.name, kSeller.password);
        if (c.race) logon.emplace_back(dbengine::kFileLayerParam, RenameOnOpen::kName);
        // The rename is the open's moment: the folder as it leaves it.
        if (c.race) std::filesystem::rename(RenameOnOpen::from, RenameOnOpen::to);
        const std::string before = FolderState(folder_);
        if (c.race) std::filesystem::rename(RenameOnOpen::to, RenameOnOpen::from);
        const std::string refusal = RefusalOfTheOpen([&] { session_->OpenDatabase("ORACLE", logon); });
        EXPECT_THAT(refusal, HasSubstr(c.says));
        EXPECT_EQ(FolderState(folder_), before) << "and the file made is gone";
    }
}

// A file reloaded from the sqlite3 program's dump of an ERP database, made
// by that program with its own rights, is served as the ERP's.
TEST_F(ErpDatabase, ADatabaseReloadedFromADumpOpens) {
    Close(Connect());
    const std::string reloaded = DatabasePath() + ".reloaded";
    ASSERT_EQ(std::system(("sqlite3 '" + DatabasePath() + "' .dump | sqlite3 '" + reloaded + "'").c_str()), 0);
    std::filesystem::rename(reloaded, DatabasePath());
    dbengine::Connection& session = Connect(kSeller);
    EXPECT_GT(Value(session, "SELECT COUNT(*) FROM TULVA_VEN.GRUPO_ICMS").AsInteger(), 0);
    Close(session);
}

// The refused upgrade's list is written only as a regular file of its own:
// what stands at its name instead is left as it was, without waiting on it,
// and the message says why and gives the first commands, which mend.
TEST_F(ErpDatabase, TheListOfARefusedUpgradeIsNeverWrittenThroughWhatStandsAtItsName) {
    const std::string mendList = DatabasePath() + ".mend.txt", linked = DatabasePath() + ".other";
    const struct {
        const char* what;
        void (*plant)(const std::string& list, const std::string& other);
        const char* why;
    } cases[] = {
        {"a FIFO", [](const std::string& list, const std::string&) { ::mkfifo(list.c_str(), 0600); }, "FIFO"},
        {"a hard link",
         [](const std::string& list, const std::string& other) {
             std::ofstream(other) << "the other file\n";
             ::chmod(other.c_str(), 0644);
             std::filesystem::create_hard_link(other, list);
         },
         "other names"},
        {"a link",
         [](const std::string& list, const std::string& other) { std::filesystem::create_symlink(other, list); },
         "link"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(DatabasePath());
        std::filesystem::remove(mendList);
        std::filesystem::remove(linked);
        Close(Connect());
        ExecFile(DatabasePath(), AnOlderGroupTable("UPDATE \"TULVA_VEN.GRUPO_ICMS\" SET CODIGO_GRUPO_ICMS = "
                                                   "'trezentos' WHERE CODIGO_GRUPO_ICMS = 300;"));
        c.plant(mendList, linked);
        struct stat before {};
        const bool otherExisted = ::stat(linked.c_str(), &before) == 0;
        const std::string otherBytes = Bytes(linked);
        const std::string refusal = RefusalOfTheOpen([&] { Connect(kSeller); });
        EXPECT_THAT(refusal, HasSubstr("could not be written to " + mendList));
        EXPECT_THAT(refusal, HasSubstr(c.why));
        struct stat after {};
        EXPECT_EQ(::stat(linked.c_str(), &after) == 0, otherExisted);
        if (otherExisted) {
            EXPECT_EQ(Bytes(linked), otherBytes);
            EXPECT_EQ(after.st_mode, before.st_mode);
        }
        // The commands the message gives, with a code where one must be.
        const std::string script = DatabasePath() + ".mend.sh";
        std::ofstream(script) << Replaced(refusal.substr(refusal.find("\nsqlite3 ") + 1),
                                          "\"CODIGO_GRUPO_ICMS\" = NULL", "\"CODIGO_GRUPO_ICMS\" = 300")
                              << "\n";
        EXPECT_EQ(std::system(("sh " + script).c_str()), 0);
        Close(Connect(kSeller));
    }
}

// An earlier version's checks called the engine's functions: the mend as
// printed runs in the sqlite3 program all the same, the refusal names each
// value's own table and column, and the next start upgrades the file with
// every other row kept.
TEST_F(ErpDatabase, TheMendOfAFileWhoseChecksCallTheEnginesFunctionsRunsInTheSqlite3Program) {
    Close(Connect());
    const std::string groups = "SELECT * FROM \"TULVA_VEN.GRUPO_ICMS\" ORDER BY 1";
    const std::string groupsBefore = FileRows(DatabasePath(), {groups});
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(DatabasePath().c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    // The earlier engine's comparison of two computed values.
    sqlite3_create_function(db, "ORA_COMPARE", 2, SQLITE_UTF8 | SQLITE_INNOCUOUS, nullptr,
                            [](sqlite3_context* context, int, sqlite3_value** values) {
                                const double a = sqlite3_value_double(values[0]), b = sqlite3_value_double(values[1]);
                                sqlite3_result_int(context, a < b ? -1 : a > b ? 1 : 0);
                            },
                            nullptr, nullptr);
    EXPECT_EQ(
        sqlite3_exec(db,
                     "PRAGMA foreign_keys = OFF; PRAGMA legacy_alter_table = ON; PRAGMA user_version = 0;"
                     "ALTER TABLE \"TULVA_VEN.GRUPO_ICMS\" RENAME TO OLD;"
                     "CREATE TABLE \"TULVA_VEN.GRUPO_ICMS\" (SEQUENCIAL_GRUPO_ICMS INTEGER NOT NULL, CODIGO_GRUPO_ICMS "
                     "NUMBER NOT NULL, DESCRICAO VARCHAR2(40) CONSTRAINT \"ORA-12899: value too large for column "
                     "\"\"TULVA_VEN.GRUPO_ICMS\"\".\"\"DESCRICAO\"\" (maximum: 40)\" CHECK (ORA_COMPARE(LENGTH(DESCRICAO), "
                     "40) <= 0), CONSTRAINT PK_GRUPO_ICMS PRIMARY KEY (SEQUENCIAL_GRUPO_ICMS), CONSTRAINT "
                     "UK_GRUPO_ICMS_CODIGO UNIQUE (CODIGO_GRUPO_ICMS));"
                     "INSERT INTO \"TULVA_VEN.GRUPO_ICMS\" SELECT * FROM OLD; DROP TABLE OLD;"
                     "INSERT INTO \"TULVA_VEN.GRUPO_ICMS\" VALUES (900, 900, printf('%.40c', 'D'));"
                     "ALTER TABLE \"TULVA.TULVA_SESSION\" RENAME TO OLD;"
                     "CREATE TABLE \"TULVA.TULVA_SESSION\" (NAME VARCHAR2(100) NOT NULL, C_VALUE VARCHAR2(4000), N_VALUE "
                     "NUMBER CHECK (ORA_COMPARE(N_VALUE + 0, 0) IS NOT NULL OR N_VALUE IS NULL));"
                     "DROP TABLE OLD; INSERT INTO \"TULVA.TULVA_SESSION\" VALUES ('A', 'a', 1e999), ('B', 'b', 2);",
                     nullptr, nullptr, nullptr),
        SQLITE_OK)
        << sqlite3_errmsg(db);
    sqlite3_close(db);

    const std::string refusal = RefusalOfTheOpen([&] { Connect(kSeller); });
    EXPECT_THAT(refusal, HasSubstr("column DESCRICAO holds '" + Repeated("D", 40) +
                                   "' (ORA-12899: value too large for column \"TULVA_VEN.GRUPO_ICMS\".\"DESCRICAO\""));
    EXPECT_THAT(refusal, HasSubstr("column N_VALUE holds Inf (ORA-01426: numeric overflow)"));
    EXPECT_THAT(refusal, Not(HasSubstr("ERPDB$")));
    RunMend(refusal, "", "", DatabasePath() + ".mend.sh");

    dbengine::Connection& mended = Connect(kSeller);
    EXPECT_EQ(Value(mended, "SELECT COUNT(*) FROM TULVA_VEN.GRUPO_ICMS WHERE DESCRICAO IS NULL AND "
                            "CODIGO_GRUPO_ICMS = 900").AsInteger(), 1);
    EXPECT_EQ(Value(mended, "SELECT COUNT(*) FROM TULVA.TULVA_SESSION WHERE N_VALUE = 2").AsInteger(), 1);
    Close(mended);
    EXPECT_EQ(FileRows(DatabasePath(), {groups + " LIMIT 3"}), groupsBefore);
}

// Another program's statement on the file, through SQLite.
void ThroughSqlite(const std::string& file, const std::string& sql) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// The ERP's saves and its log as a crash leaves them: applied on the next
// log-on after another program compacted the file under a colleague's open
// read and checkpointed it every way, with every save; a backup put back
// beside the crash's log is refused, naming both and leaving both as they
// were, and opens as it is once the log is moved aside.
TEST_F(ErpDatabase, TheLogOfTheErpsSavesFollowsItsFileAndABackupPutBackBesideItIsRefused) {
    const std::string file = DatabasePath(), crash = (folder_ / "crash").string();
    const std::string insert =
        "insert into Tulva_Ven.Grupo_Icms (CODIGO_GRUPO_ICMS, DESCRICAO) values (:CODIGO_GRUPO_ICMS, 'Salvo')";
    const std::string saved = "SELECT COUNT(*) FROM TULVA_VEN.GRUPO_ICMS WHERE CODIGO_GRUPO_ICMS >= 900";
    std::filesystem::create_directory(crash);
    dbengine::Connection& colleague = Connect(kReader);
    const std::string backup = crash + "/backup.db";
    std::filesystem::copy_file(file, backup);
    colleague.StartTransaction();
    Value(colleague, "SELECT COUNT(*) FROM TULVA_VEN.GRUPO_ICMS");
    ThroughSqlite(file, "VACUUM");
    dbengine::Connection& admin = Connect();
    int code = 900;
    for (const char* checkpoint : {"PASSIVE", "FULL", "RESTART", "TRUNCATE", ""}) {
        Exec(admin, insert, {{"CODIGO_GRUPO_ICMS", code++}});
        if (*checkpoint) ThroughSqlite(file, std::string("PRAGMA wal_checkpoint(") + checkpoint + ")");
        if (code == 902) colleague.Rollback();
    }
    for (const char* name : {"/erp.db", "/erp.db-wal"})
        std::filesystem::copy_file(folder_.string() + name, crash + name);
    Close(admin);
    Close(colleague);

    const auto crashed = [&](const std::string& database) {
        std::filesystem::copy_file(database, file, std::filesystem::copy_options::overwrite_existing);
        std::filesystem::copy_file(crash + "/erp.db-wal", file + "-wal",
                                   std::filesystem::copy_options::overwrite_existing);
        std::filesystem::remove(file + "-shm");
    };
    crashed(crash + "/erp.db");
    dbengine::Connection& again = Connect();
    EXPECT_EQ(Value(again, saved).AsInteger(), 5);
    Close(again);

    crashed(backup);
    const std::string before = Bytes(file), log = Bytes(file + "-wal");
    std::string refusal = "(no error)";
    try {
        Connect();
    } catch (const EDBEngineError& error) {
        refusal = error.Message();
    }
    EXPECT_THAT(refusal, StartsWith("ORA-00341"));
    EXPECT_THAT(refusal, HasSubstr(file + "-wal"));
    EXPECT_THAT(refusal, HasSubstr(" " + file + ":"));
    EXPECT_THAT(refusal, Not(HasSubstr("remov")));
    EXPECT_TRUE(Bytes(file) == before) << "the file changed";
    EXPECT_TRUE(Bytes(file + "-wal") == log) << "the log changed";
    std::filesystem::rename(file + "-wal", crash + "/kept-wal");
    EXPECT_EQ(Value(Connect(), saved).AsInteger(), 0);
}

}  // namespace
}  // namespace erpdb::testing
