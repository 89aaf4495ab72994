// What a session of one's own reaches with a user's credentials: the
// database's functions and the catalog's, nothing of SQLite's or the
// engine's, and no sequence outside the places Oracle draws it.

#include "ErpDatabase.h"

namespace erpdb::testing {
namespace {

using ::testing::StartsWith;

constexpr UserCase kSales{"VENDAS", "senha-de-vendas"};

// The read-only user and one without the admin role, as the demo has them.
class SessionReach : public ErpDatabase {
protected:
    void SetUp() override {
        ErpDatabase::SetUp();
        Settings settings = MakeSettings();
        UserSettings sales;
        sales.name = kSales.name;
        sales.password = kSales.password;
        sales.companies = {1, 4, 5};
        settings.users.push_back(sales);
        driver_ = RegisterOracleDriver(settings);
    }
};

struct Route {
    std::string sql;
    std::string error;  // how the message starts
};

const std::string kInvalidIdentifier = "ORA-00904: invalid identifier";
const std::string kNoTable = "ORA-00942: table or view does not exist";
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
    {"SELECT * FROM pragma_table_info WHERE arg = 'SYS.USER$'", kNoTable},
    {"SELECT * FROM pragma_database_list", kNoTable},
    {"SELECT * FROM dbstat('main')", kInvalidIdentifier},
    {"SELECT * FROM dbstat", kNoTable},
    {"SELECT * FROM sqlite_stmt", kNoTable},
    {"SELECT SQL FROM sqlite_master", kNoTable},
    {"SELECT ORA_NEXTVAL('TULVA_VEN.SQ_ITEM_GRUPO_ICMS') FROM DUAL", kInvalidIdentifier},
    {"SELECT 1 FROM DUAL WHERE " + kNext + " > 0", kNoSequence},
    {"SELECT DUMMY FROM DUAL ORDER BY " + kNext, kNoSequence},
    {"SELECT 1 FROM DUAL UNION SELECT " + kNext + " FROM DUAL", kNoSequence},
    // A criterion of the browse's filter, as the browse wraps it.
    {"SELECT * FROM ( SELECT G.CODIGO_GRUPO_ICMS FROM TULVA_VEN.V_GRUPO_ICMS G) X where (" + kNext + " > 0)",
     kNoSequence},
    {"UPDATE TULVA_VEN.GRUPO_ICMS SET DESCRICAO = DESCRICAO WHERE SEQUENCIAL_GRUPO_ICMS = " + kNext, kNoSequence},
};

TEST_F(SessionReach, SqlitesAndTheEnginesOwnAreNoFunctionsOfTheDatabaseAndNoRouteDraws) {
    for (const UserCase& user : {kReader, kSales}) {
        dbengine::Connection& session = Connect(user);
        for (const Route& route : kRoutes) {
            SCOPED_TRACE(std::string(user.name) + ": " + route.sql);
            EXPECT_THAT(ErrorOf(session, route.sql), StartsWith(route.error));
        }
        // What the session may call still answers.
        EXPECT_EQ(
            Value(session, "SELECT UPPER(SUBSTR('xvendas', 2)) || TULVA.PKG_TULVA.GET_NO_DELETE FROM DUAL").AsString(),
            std::string("VENDAS") + (std::string(user.name) == kReader.name ? "1" : "0"));
    }
    // The next item saved gets the sequence's first number.
    EXPECT_EQ(Value(Connect(), "SELECT " + kNext + " FROM DUAL").AsFloat(), 1000);
}

}  // namespace
}  // namespace erpdb::testing
