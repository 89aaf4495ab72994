/*
 * Tests how parameter names are found in SQL text, how a query's parameter list follows changes to
 * that text, and how a single parameter's data type decides the value it binds. The parse cases
 * cover names inside strings, quoted identifiers and comments, along with unusual spellings.
 */
#include "TestDatabase.h"

#include <gmock/gmock.h>

using ::testing::ElementsAreArray;

namespace {

// Names are listed in order of first appearance, with one entry per name whatever its case. For
// example, ":a" and ":A" give only "a", spelled as first seen.
struct ParseCase {
    const char* sql;
    std::vector<std::string> names;
};

class ParseSQLTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseSQLTest, FindsTheNamesOutsideQuotesAndComments) {
    EXPECT_THAT(TParams::ParseSQL(GetParam().sql), ElementsAreArray(GetParam().names));
}

// Text in single or double quotes is skipped, and a doubled quote stays inside its string. Both
// comment forms are skipped. ":=" starts no name, and "::b" yields "b". Names may hold digits,
// "_", "$", "#" and accented letters.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseSQLTest,
    ::testing::Values(
        ParseCase{"select * from t where a = :a and b = :A", {"a"}}, ParseCase{"SELECT x FROM t WHERE k = :1", {"1"}},
        ParseCase{"where s = ':nao' and \"x:nem\" = 1 -- :comentario\r\n and u = :sim /* :bloco */", {"sim"}},
        ParseCase{"where s = 'it''s :nao' and v = :v", {"v"}}, ParseCase{"BEGIN x := :valor; END;", {"valor"}},
        ParseCase{"select a::b from t", {"b"}}, ParseCase{"where SEQ = :OLD_SEQ and C = :C_1$#", {"OLD_SEQ", "C_1$#"}},
        ParseCase{"values (:Descrição)", {"Descrição"}},
        // A "--" comment ends at a line feed, not at a carriage return alone.
        ParseCase{"select :A from dual -- note\r:B", {"A"}}));

class QueryParamsTest : public DbTablesTest {};

// When the SQL is replaced, a parameter whose name survives keeps its type and value, matched
// without regard to case. The other parameters are dropped, so ParamByName throws for them.
TEST_F(QueryParamsTest, ChangingTheTextKeepsValuesOfNamesStillThere) {
    auto query = Query({"select * from GRUPO where CODIGO = :codigo and DESCRICAO = :descricao"});
    query->ParamByName("CODIGO")->SetAsInteger(20);
    query->ParamByName("descricao")->SetAsString("Beta");
    SetLines(*query->SQL(), {"select * from GRUPO", " where CODIGO = :Codigo"});
    ASSERT_EQ(query->ParamCount(), 1);
    EXPECT_EQ(query->Params()[0]->DataType(), ftInteger);
    EXPECT_EQ(query->ParamByName("codigo")->AsInteger(), 20);
    EXPECT_THROW(query->ParamByName("descricao"), EDatabaseError);
}

// Both bounds take the same value of 30, so only the row with CODIGO 30 matches.
TEST_F(QueryParamsTest, ANameUsedTwiceIsOneValue) {
    auto query = Query({"select DESCRICAO from GRUPO", " where CODIGO >= :c and CODIGO <= :c"});
    ASSERT_EQ(query->ParamCount(), 1);
    query->ParamByName("c")->SetAsFloat(30);
    query->Open();
    ASSERT_EQ(query->RecordCount(), 1);
    EXPECT_EQ(query->FieldByName("descricao")->AsString(), "Gama");
}

TEST_F(QueryParamsTest, ADigitNamesAParameter) {
    auto query = Query({"SELECT DESCRICAO FROM GRUPO WHERE CODIGO = :1"});
    query->ParamByName("1")->SetAsString("10");
    query->Open();
    EXPECT_EQ(query->FieldByName("DESCRICAO")->AsString(), "Alfa");
}

// Opening fails with a message naming the parameter, and the query stays closed.
TEST_F(QueryParamsTest, AParameterWithoutTypeOrValueIsRefused) {
    auto query = Query({"select * from GRUPO where CODIGO = :codigo"});
    try {
        query->Open();
        FAIL();
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.Message(), "No value for parameter 'codigo'");
    }
    EXPECT_FALSE(query->Active());
}

// The first value sets the data type to string. A later data type converts the value at bind time:
// "12,5" binds as the double 12.5. Clear keeps the type but binds null. SetAsDate drops the time
// part, so 45000.75 binds as 45000.0.
TEST(ParamTest, DataTypeDecidesHowTheValueBinds) {
    TParam param("p");
    param.SetValue(Variant("12,5"));
    EXPECT_EQ(param.DataType(), ftString);
    param.SetDataType(ftFloat);
    EXPECT_EQ(param.BindValue().Type(), varDouble);
    EXPECT_DOUBLE_EQ(param.BindValue().AsFloat(), 12.5);
    param.SetDataType(ftInteger);
    EXPECT_EQ(param.BindValue().Type(), varInteger);
    param.Clear();
    EXPECT_EQ(param.DataType(), ftInteger);
    EXPECT_TRUE(param.BindValue().IsNull());
    param.SetAsDate(45000.75);
    EXPECT_DOUBLE_EQ(param.BindValue().AsDateTime(), 45000.0);
}

}  // namespace
