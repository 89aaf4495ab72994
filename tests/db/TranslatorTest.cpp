// The translator's table: each Oracle construct with the result Oracle gives,
// checked by running the translated statement on SQLite.

#include "platform/db/EngineImpl.h"
#include "platform/db/OracleFunctions.h"
#include "platform/db/Translator.h"

#include "tests/db/TestDatabase.h"

#include <gmock/gmock.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>

namespace {

using dbengine::Connection;
using dbengine::EngineSession;
using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::Not;

// A value as the tests compare it: kind and contents.
std::string Describe(const Variant& v) {
    char buf[64];
    switch (v.Type()) {
        case varNull: return "null";
        case varInteger: return "int:" + std::to_string(v.AsInteger());
        case varDouble: std::snprintf(buf, sizeof buf, "num:%.10g", v.AsFloat()); return buf;
        case varString: return "'" + v.AsString() + "'";
        case varDate: {
            int y, m, d, h, n, s, ms;
            DecodeDate(v.AsDateTime(), y, m, d);
            DecodeTime(v.AsDateTime(), h, n, s, ms);
            std::snprintf(buf, sizeof buf, "date:%04d-%02d-%02d %02d:%02d:%02d", y, m, d, h, n, s);
            return buf;
        }
        default: return "other";
    }
}

class TranslatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        testdb::RegisterOnce();
        db = EngineSession::Default().OpenDatabase("TESTDB", testdb::Params());
        db->SetClock([] { return EncodeDate(2024, 3, 5) + EncodeTime(14, 7, 9, 0); });
    }
    void TearDown() override { EngineSession::Default().CloseDatabase(db); }

    std::string FirstValue(const std::string& sql) {
        auto st = db->Prepare(sql);
        st->Execute();
        if (!st->Fetch()) return "no row";
        return Describe(st->Value(0));
    }

    std::string Translated(const std::string& sql) {
        dbengine::Translation tr = dbengine::TranslateOracle(sql, db->GetCatalog());
        return tr.steps.at(0).sql;
    }

    std::string ErrorOf(const std::string& sql) {
        try {
            auto st = db->Prepare(sql);
            st->Execute();
            st->Fetch();
        } catch (const EDBEngineError& e) {
            return e.Message();
        }
        return "no error";
    }

    static std::string ErrorOf(const std::function<void()>& action) {
        try {
            action();
        } catch (const EDBEngineError& e) {
            return e.Message();
        }
        return "no error";
    }

    // SQLite's plan of its text, the first parameter bound.
    std::string Plan(const std::string& sqlite, const std::string& first) {
        sqlite3_stmt* st = nullptr;
        std::string plan;
        if (sqlite3_prepare_v2(db->Sqlite(), ("EXPLAIN QUERY PLAN " + sqlite).c_str(), -1, &st, nullptr) != SQLITE_OK)
            plan = sqlite3_errmsg(db->Sqlite());
        sqlite3_bind_text(st, 1, first.c_str(), -1, SQLITE_TRANSIENT);
        while (sqlite3_step(st) == SQLITE_ROW)
            plan += reinterpret_cast<const char*>(sqlite3_column_text(st, 3)) + std::string("\n");
        sqlite3_finalize(st);
        return plan;
    }

    Connection* db = nullptr;
};

struct ResultCase {
    const char* construct;
    const char* oracle;
    const char* expected;  // as Describe renders it
};

const ResultCase kResults[] = {
    {"NVL of null", "SELECT NVL(NULL, 5) FROM DUAL", "int:5"},
    {"NVL of empty text", "SELECT NVL('', 'x') FROM DUAL", "'x'"},
    {"NVL keeps a value", "SELECT NVL(3, 5) FROM DUAL", "int:3"},
    {"DECODE matches null with null", "SELECT DECODE(NULL, NULL, 'null', 'other') FROM DUAL", "'null'"},
    {"DECODE pairs", "SELECT DECODE(2, 1, 'one', 2, 'two', 'other') FROM DUAL", "'two'"},
    {"DECODE default", "SELECT DECODE(7, 1, 'one', 'other') FROM DUAL", "'other'"},
    {"DECODE without default", "SELECT DECODE(3, 1, 'one') FROM DUAL", "null"},
    {"DECODE of a sub-query", "SELECT decode((SELECT COUNT(1) FROM DUAL),1,(SELECT 'one' FROM DUAL),NULL) X FROM DUAL",
     "'one'"},
    {"DECODE nested NVL", "SELECT decode(nvl(NULL,0),1,'Sim','Não') FROM DUAL", "'Não'"},
    {"DECODE converts text to a number search value", "SELECT DECODE('1', 1, 'one', 'other') FROM DUAL", "'one'"},
    {"DECODE converts a number to a text search value", "SELECT DECODE(10, '10', 'ten', 'other') FROM DUAL", "'ten'"},
    {"|| with null", "SELECT 'X - ' || NULL FROM DUAL", "'X - '"},
    {"|| of nulls only", "SELECT NULL || '' FROM DUAL", "null"},
    {"|| renders integral numbers", "SELECT 2.0 || '-' || 2.5 || '-' || 0.5 FROM DUAL", "'2-2.5-.5'"},
    {"|| below *", "SELECT 'a' || 2 * 3 FROM DUAL", "'a6'"},
    {"|| level with +", "SELECT 1 + 2 || 'x' FROM DUAL", "'3x'"},
    {"|| inside a function", "SELECT UPPER('a' || NULL || 'b') FROM DUAL", "'AB'"},
    {"|| inside CASE", "SELECT CASE WHEN 1 = 1 THEN 'a' || NULL END FROM DUAL", "'a'"},
    {"|| before an alias", "SELECT 'a' || 'b' AB FROM DUAL", "'ab'"},
    {"|| of a large integral number in full", "SELECT 1e20 || '' FROM DUAL", "'100000000000000000000'"},
    {"|| of a small number without exponent", "SELECT 0.00001 || '' FROM DUAL", "'.00001'"},
    {"|| of a computed fraction", "SELECT 0.1 * 3 || '' FROM DUAL", "'.3'"},
    {"TO_CHAR pads with a sign position", "SELECT TO_CHAR(5, '99999999') FROM DUAL", "'        5'"},
    {"TO_CHAR forces zeros", "SELECT TO_CHAR(60, '99999000') FROM DUAL", "'      060'"},
    {"TO_CHAR converts text first", "SELECT TO_CHAR('060', '99999000') FROM DUAL", "'      060'"},
    {"TO_CHAR of zero", "SELECT TO_CHAR(0, '999') FROM DUAL", "'   0'"},
    {"TO_CHAR negative", "SELECT TO_CHAR(-5, '999') FROM DUAL", "'  -5'"},
    {"TO_CHAR fraction", "SELECT TO_CHAR(0.5, '99.99') FROM DUAL", "'   .50'"},
    {"TO_CHAR FM", "SELECT TO_CHAR(1234.5, 'FM9999.00') FROM DUAL", "'1234.50'"},
    {"TO_CHAR too wide", "SELECT TO_CHAR(123456, '999') FROM DUAL", "'####'"},
    {"TO_CHAR without a format", "SELECT TO_CHAR(0.5) || '|' || TO_CHAR(3) FROM DUAL", "'.5|3'"},
    {"TO_CHAR of null", "SELECT TO_CHAR(NULL, '999') FROM DUAL", "null"},
    {"TO_CHAR with a category text", "SELECT TO_CHAR(7,'99999999')||' - '||'Venda' FROM DUAL", "'        7 - Venda'"},
    {"TO_CHAR date",
     "SELECT TO_CHAR(TO_DATE('05/03/2024 14:07:09', 'DD/MM/YYYY HH24:MI:SS'), 'DD/MM/YYYY HH24:MI:SS') FROM DUAL",
     "'05/03/2024 14:07:09'"},
    {"TO_DATE tolerates other separators", "SELECT TO_DATE('05/03/2024', 'DD-MM-YYYY') FROM DUAL",
     "date:2024-03-05 00:00:00"},
    {"TO_DATE with time", "SELECT TO_DATE('5/3/2024 9:30', 'DD/MM/YYYY HH24:MI') D FROM DUAL",
     "date:2024-03-05 09:30:00"},
    {"TO_DATE of null", "SELECT TO_DATE('', 'DD/MM/YYYY') FROM DUAL", "null"},
    {"TRUNC of a date", "SELECT TRUNC(TO_DATE('05/03/2024 14:07', 'DD/MM/YYYY HH24:MI')) D FROM DUAL",
     "date:2024-03-05 00:00:00"},
    {"TRUNC of a date to the month", "SELECT TRUNC(TO_DATE('05/03/2024','DD/MM/YYYY'), 'MM') D FROM DUAL",
     "date:2024-03-01 00:00:00"},
    {"TRUNC of a number", "SELECT TRUNC(5.79, 1) FROM DUAL", "num:5.7"},
    {"TRUNC toward zero", "SELECT TRUNC(-5.7) FROM DUAL", "int:-5"},
    {"TRUNC of the decimal form", "SELECT TRUNC(1.15, 2) * 100 FROM DUAL", "int:115"},
    {"TRUNC of a product", "SELECT TRUNC(0.29 * 100) FROM DUAL", "int:29"},
    {"TRUNC to tens", "SELECT TRUNC(1234.5, -1) FROM DUAL", "int:1230"},
    {"ROUND half away from zero", "SELECT ROUND(2.675, 2) * 1000 FROM DUAL", "int:2680"},
    {"ROUND of a negative half", "SELECT ROUND(-1.005, 2) * 1000 FROM DUAL", "int:-1010"},
    {"ROUND carries into a new digit", "SELECT ROUND(9.995, 2) FROM DUAL", "int:10"},
    {"ROUND to an integer", "SELECT ROUND(0.5) FROM DUAL", "int:1"},
    {"computed values compare as decimals", "SELECT 1 FROM DUAL WHERE 0.1 + 0.2 = 0.3", "int:1"},
    {"a computed value is its decimal form", "SELECT COUNT(*) FROM (SELECT 1.1 * 3 X FROM DUAL) WHERE X = 3.3",
     "int:1"},
    {"money sums compare exactly", "SELECT 1 FROM DUAL WHERE 100.10 - 0.1 * 1.5 = 99.95", "int:1"},
    {"integers stay exact", "SELECT 9007199254740993 + 0 || '' FROM DUAL", "'9007199254740993'"},
    {"text in arithmetic is a number", "SELECT '10' * 2 FROM DUAL", "int:20"},
    {"text compared with a computed number", "SELECT 1 FROM DUAL WHERE NVL(NULL, 100) = '100'", "int:1"},
    {"text compared with a number literal", "SELECT 1 FROM DUAL WHERE '1.0' = 1", "int:1"},
    {"texts compare as texts", "SELECT COUNT(*) FROM DUAL WHERE '10' < '9'", "int:1"},
    {"division is exact", "SELECT 5 / 100 FROM DUAL", "num:0.05"},
    {"division with NVL of a bind", "SELECT (10 - round(10 * (nvl(NULL,5)/100),2)) - 1 FROM DUAL", "num:8.5"},
    {"TO_NUMBER", "SELECT TO_NUMBER(' 12.5 ') + 1 FROM DUAL", "num:13.5"},
    {"CHR of the database character set", "SELECT CHR(65) || CHR(50089) || CHR(13) || CHR(10) FROM DUAL", "'Aé\r\n'"},
    {"CHR of null", "SELECT CHR(NULL) FROM DUAL", "null"},
    {"blanks of every kind between words", "SELECT\t1\r\n\fFROM\vDUAL", "int:1"},
    {"SYSDATE is the connection clock", "SELECT SYSDATE \"Data\" FROM DUAL", "date:2024-03-05 14:07:09"},
    {"CURRENT_DATE is the same clock", "SELECT CURRENT_DATE FROM DUAL", "date:2024-03-05 14:07:09"},
    {"CURRENT_TIMESTAMP is the same clock", "SELECT CURRENT_TIMESTAMP AGORA FROM DUAL", "date:2024-03-05 14:07:09"},
    {"LIKE of a parenthesised pattern", "SELECT 1 FROM DUAL WHERE 'abc' LIKE ('a%')", "int:1"},
    {"NOT LIKE of a parenthesised pattern", "SELECT 1 FROM DUAL WHERE 'abc' NOT LIKE ('b%')", "int:1"},
    {"TRUNC(SYSDATE) between dates",
     "SELECT 1 FROM DUAL WHERE trunc(sysdate) between trunc(nvl(NULL, sysdate)) and trunc(nvl(NULL, sysdate))",
     "int:1"},
    {"date arithmetic in days", "SELECT SYSDATE + 1 - SYSDATE FROM DUAL", "num:1"},
    {"a date minus days is a date", "SELECT SYSDATE - 1 FROM DUAL", "date:2024-03-04 14:07:09"},
    {"a date plus a fraction is a date", "SELECT TO_DATE('05/03/2024', 'DD/MM/YYYY') + 0.5 FROM DUAL",
     "date:2024-03-05 12:00:00"},
    {"days plus a date is a date", "SELECT 1 + TRUNC(SYSDATE) D FROM DUAL", "date:2024-03-06 00:00:00"},
    {"USER", "select user \"USER\" from dual", "'TESTER'"},
    {"USER compared", "SELECT 1 FROM DUAL WHERE 'TESTER' = USER", "int:1"},
    {"UPPER of accented letters", "SELECT UPPER('ação') FROM DUAL", "'AÇÃO'"},
    {"LOWER of accented letters", "SELECT LOWER('ÉRICA ÇÃ') FROM DUAL", "'érica çã'"},
    {"empty text literal is null", "SELECT CASE WHEN '' IS NULL THEN 1 ELSE 0 END FROM DUAL", "int:1"},
    {"empty result of TRIM is null", "SELECT NVL(TRIM('   '), 'null') FROM DUAL", "'null'"},
    {"SUBSTR from position 0", "SELECT SUBSTR('abcdef', 0, 2) FROM DUAL", "'ab'"},
    {"SUBSTR from the end", "SELECT SUBSTR('abcdef', -2) FROM DUAL", "'ef'"},
    {"SUBSTR counts characters", "SELECT SUBSTR('ação', 2, 2) FROM DUAL", "'çã'"},
    {"LIKE is case-sensitive", "SELECT COUNT(*) FROM DUAL WHERE 'abc' LIKE 'A%'", "int:0"},
    {"LIKE matches", "SELECT COUNT(*) FROM DUAL WHERE '*BDE*LANGUAGE' like '*BDE*%'", "int:1"},
    {"LIKE's _ is one character", "SELECT COUNT(*) FROM DUAL WHERE 'ação' LIKE 'a_ão'", "int:1"},
    {"LIKE's % takes what the rest leaves", "SELECT COUNT(*) FROM DUAL WHERE 'abcabcab' LIKE '%ab_ab'", "int:1"},
    {"LIKE's % cannot make the end match", "SELECT COUNT(*) FROM DUAL WHERE 'abcab' LIKE '%ab_b'", "int:0"},
    {"LIKE with an escape character",
     "SELECT COUNT(*) FROM DUAL WHERE '10%' LIKE '10!%' ESCAPE '!' AND '105' NOT LIKE '10!%' ESCAPE '!'", "int:1"},
    {"LIKE of null", "SELECT COUNT(*) FROM DUAL WHERE NULL LIKE '%' OR 'a' LIKE NULL", "int:0"},
    {"INSTR counts characters, 0 without a match", "SELECT INSTR('ação ao', 'ao') * 10 + INSTR('abc', 'd') FROM DUAL",
     "int:60"},
    {"schema function without parentheses", "SELECT APP.PKG.ANSWER FROM DUAL", "int:42"},
    {"schema function in any case", "select app.pkg.Answer X from dual", "int:42"},
    {"schema function with arguments", "SELECT APP.PKG.TWICE(21) FROM DUAL", "num:42"},
    {"function inside NVL", "SELECT NVL(app.pkg.answer,0) NO_INSERT FROM DUAL", "int:42"},
    {"function querying the connection", "SELECT APP.PKG.GROUPS FROM DUAL", "int:0"},
    {"ROWID", "SELECT ROWID FROM DUAL", "int:1"},
    {"MINUS", "SELECT 1 FROM DUAL MINUS SELECT 2 FROM DUAL", "int:1"},
    {"derived table without alias", "select * from ( select 7 x from dual )", "int:7"},
    {"alias glued to a parenthesis", "select nvl(NULL,0)deduz from dual", "int:0"},
    {"program comment after the first keyword", "SELECT /*PRG# 4433*/ 5 FROM DUAL", "int:5"},
    {"trailing blank line", "SELECT 5 FROM DUAL\n \n", "int:5"},
    {"qualified table with implicit alias", "SELECT COUNT(*) FROM SYS.USER$ WHERE user$.user# > 0", "int:3"},
    {"schema.table.column", "SELECT sys.user$.name FROM sys.user$ WHERE sys.user$.user# = 1", "'TESTER'"},
    {"role test through the dictionary",
     "SELECT name USERNAME, user# USER_ID\n    FROM sys.user$\n"
     "    WHERE exists (select * from sys.sysauth$ privs, sys.user$ role\n"
     "                          where privs.grantee# = user$.user#\n"
     "                            and privs.privilege# = role.user#\n"
     "                            and role.name = 'APP_ADMIN')\n      AND name = USER",
     "'TESTER'"},
    {"TABLE() of a pipelined function reads the object of its name",
     "SELECT TMP.NAME FROM TABLE(SYS.USER$) TMP WHERE TMP.USER# = 2", "'APP_ADMIN'"},
    {"a column named like a function of SQLite stays a column", "SELECT X.HEX FROM (SELECT 7 HEX FROM DUAL) X",
     "int:7"},
    {"Oracle's aggregates", "SELECT COUNT(*) * 100 + MAX(USER#) * 10 + MIN(USER#) FROM SYS.USER$", "int:331"},
    {"LENGTH, INSTR and COALESCE", "SELECT LENGTH('ação') * 10 + INSTR('abc', 'c') + COALESCE(NULL, NULL, 1) FROM DUAL",
     "int:44"},
    {"a named query with its columns", "WITH Q (A, B) AS (SELECT 1, 2 FROM DUAL) SELECT B FROM Q", "int:2"},
    {"NEXTVAL inside a function of the select list", "SELECT NVL(APP.SQ_ITEM.NEXTVAL, 0) FROM DUAL", "int:100"},
    {"CURRVAL in the select list of a query with a condition", "SELECT APP.SQ_ITEM.CURRVAL FROM DUAL WHERE 1 = 1",
     "int:100"},
};

TEST_F(TranslatorTest, ConstructsGiveOracleResults) {
    for (const ResultCase& c : kResults) {
        SCOPED_TRACE(c.construct);
        SCOPED_TRACE(Translated(c.oracle));
        EXPECT_EQ(FirstValue(c.oracle), c.expected);
    }
}

// What a user may type in a criterion answers as the server documents it:
// a value, or the server's error.
const ResultCase kServerAnswers[] = {
    {"INSTR from a position", "SELECT INSTR('CORPORATE FLOOR', 'OR', 3) FROM DUAL", "int:5"},
    {"INSTR of an occurrence", "SELECT INSTR('CORPORATE FLOOR', 'OR', 3, 2) FROM DUAL", "int:14"},
    {"INSTR backwards from a negative position", "SELECT INSTR('CORPORATE FLOOR', 'OR', -3, 2) FROM DUAL", "int:2"},
    {"INSTR from the last character", "SELECT INSTR('ação ação', 'ão', -1) FROM DUAL", "int:8"},
    {"INSTR's occurrences overlap", "SELECT INSTR('aaaa', 'aa', 1, 3) FROM DUAL", "int:3"},
    {"INSTR from position 0", "SELECT INSTR('abc', 'b', 0) FROM DUAL", "int:0"},
    {"INSTR past the end either way", "SELECT INSTR('abc', 'b', 4) + INSTR('abc', 'b', -4) FROM DUAL", "int:0"},
    {"INSTR of too few occurrences", "SELECT INSTR('abab', 'b', 1, 3) + INSTR('abab', 'a', -1, 3) FROM DUAL", "int:0"},
    {"INSTR of occurrence 0", "SELECT INSTR('abc', 'b', 1, 0) FROM DUAL", "ORA-01428: argument '0' is out of range"},
    {"SUBSTR of a length past any text", "SELECT SUBSTR('abc', 2, 1e19) FROM DUAL", "'bc'"},
    {"SUBSTR from a position past any text", "SELECT NVL(SUBSTR('abc', 1e19), 'null') FROM DUAL", "'null'"},
    {"SUBSTR from a position before any text", "SELECT NVL(SUBSTR('abc', -1e19, 2), 'null') FROM DUAL", "'null'"},
    {"LIKE pattern ending in its escape character", "SELECT COUNT(*) FROM DUAL WHERE 'a!' LIKE 'a!' ESCAPE '!'",
     "ORA-01424: missing or illegal character following the escape character"},
    {"LIKE escaping a plain character", "SELECT COUNT(*) FROM DUAL WHERE 'ab' LIKE 'a!b' ESCAPE '!'",
     "ORA-01424: missing or illegal character following the escape character"},
    {"LIKE escaping its escape character", "SELECT COUNT(*) FROM DUAL WHERE 'a!' LIKE 'a!!' ESCAPE '!'", "int:1"},
    {"LIKE of a two-character escape", "SELECT COUNT(*) FROM DUAL WHERE 'a' LIKE 'a' ESCAPE '!!'",
     "ORA-01425: escape character must be character string of length 1"},
    {"TRIM LEADING", "SELECT TRIM(LEADING 'x' FROM 'xxaxx') FROM DUAL", "'axx'"},
    {"TRIM TRAILING", "SELECT TRIM(TRAILING 'x' FROM 'xxaxx') FROM DUAL", "'xxa'"},
    {"TRIM BOTH", "SELECT TRIM(BOTH 'x' FROM 'xxaxx') FROM DUAL", "'a'"},
    {"TRIM of a character", "SELECT TRIM('x' FROM 'xxaxx') || '|' FROM DUAL", "'a|'"},
    {"TRIM LEADING of blanks", "select trim(leading from '  a  ') || '|' from dual", "'a  |'"},
    {"TRIM of a computed text", "SELECT TRIM(UPPER('x') FROM SUBSTR('XXaXX', 1)) FROM DUAL", "'a'"},
    {"UPPER keeps the letter after a stray byte",
     "SELECT DECODE(UPPER(CHR(195) || 'a'), CHR(195) || 'A', 1, 0) FROM DUAL", "int:1"},
    {"a stray byte is one character", "SELECT LENGTH(CHR(195) || 'a') * 10 + INSTR(CHR(195) || 'a', 'a') FROM DUAL",
     "int:22"},
    {"SUBSTR after a stray byte", "SELECT SUBSTR(CHR(195) || 'ab', 2, 1) FROM DUAL", "'a'"},
    {"TRIM of a stray byte", "SELECT RTRIM('a' || CHR(195), CHR(195)) || LTRIM(CHR(195) || 'b', CHR(195)) FROM DUAL",
     "'ab'"},
    {"LOWER of a capital becoming a plain letter", "SELECT LOWER('İ') FROM DUAL", "'i'"},
};

TEST_F(TranslatorTest, CriteriaAnswerAsTheServerDocuments) {
    for (const ResultCase& c : kServerAnswers) {
        SCOPED_TRACE(c.construct);
        const std::string error = ErrorOf(c.oracle);
        EXPECT_EQ(error == "no error" ? FirstValue(c.oracle) : error, c.expected);
    }
}

// A number inside any function or operator of text reads as the session
// writes it, with its decimal comma: so does a number typed as the screen
// shows it in a look-up's filter.
TEST_F(TranslatorTest, ANumberReadsAsTextAsTheSessionWritesIt) {
    db->SetNumericCharacters(',', '.');
    const ResultCase kNumbersAsText[] = {
        {"||", "SELECT 2.5 || '' FROM DUAL", "'2,5'"},
        {"LIKE", "SELECT COUNT(*) FROM DUAL WHERE 2.5 LIKE '2,5' AND 2.5 NOT LIKE '2.5'", "int:1"},
        {"LIKE of a number pattern", "SELECT COUNT(*) FROM DUAL WHERE '2,5' LIKE 2.5", "int:1"},
        {"INSTR", "SELECT INSTR(2.5, ',') * 10 + INSTR(2.5, '.') FROM DUAL", "int:20"},
        {"UPPER", "SELECT UPPER(2.5) FROM DUAL", "'2,5'"},
        {"SUBSTR", "SELECT SUBSTR(2.5, 2) FROM DUAL", "',5'"},
        {"REPLACE", "SELECT REPLACE(2.5, ',', ';') FROM DUAL", "'2;5'"},
        {"TRIM", "SELECT TRIM(2.5) FROM DUAL", "'2,5'"},
        {"LENGTH", "SELECT LENGTH(-2.5) FROM DUAL", "int:4"},
        {"DECODE", "SELECT DECODE(2.5, '2,5', 1, 0) FROM DUAL", "int:1"},
        {"TO_CHAR", "SELECT TO_CHAR(2.5) FROM DUAL", "'2,5'"},
    };
    for (const ResultCase& c : kNumbersAsText) {
        SCOPED_TRACE(c.construct);
        EXPECT_EQ(FirstValue(c.oracle), c.expected);
    }
    for (const char* typed : {"5102,1", "5102,1%", "%2,1"}) {
        SCOPED_TRACE(typed);
        auto st = db->Prepare("SELECT C FROM (SELECT 5102.1 C FROM DUAL) WHERE C LIKE :P");
        st->Bind("P", Variant(std::string(typed)));
        st->Execute();
        EXPECT_TRUE(st->Fetch());
    }
}

// Wherever a value meets text without a format, a number and a date are
// read and written as the session writes them (its decimal comma, its
// date format), in both directions, as the server converts them: a text
// compared with or assigned to a number or date column, a number or date
// read as text, assigned to a text column, bound or written as a literal.
class SessionFormatsTest : public TranslatorTest {
protected:
    void SetUp() override {
        TranslatorTest::SetUp();
        db->SetNumericCharacters(',', '.');
        db->SetDateFormat("DD/MM/YYYY");
        db->ExecuteScript(
            "INSERT INTO APP.GRUPO (SEQUENCIAL, DESCRICAO, CODIGO) VALUES (1, 'um', 100);\n"
            "INSERT INTO APP.ITEM (SEQUENCIAL, SEQUENCIAL_GRUPO, ALIQUOTA, INICIO) VALUES "
            "(1, 1, 17, TO_DATE('11/03/2024 10:30', 'DD/MM/YYYY HH24:MI'));\n"
            "INSERT INTO APP.ITEM (SEQUENCIAL, SEQUENCIAL_GRUPO, ALIQUOTA, INICIO) VALUES "
            "(2, 1, 9.5, TO_DATE('01/02/2024', 'DD/MM/YYYY'));\n"
            "INSERT INTO APP.ITEM (SEQUENCIAL, SEQUENCIAL_GRUPO, ALIQUOTA, INICIO) VALUES "
            "(3, 1, 58.8235, TO_DATE('20/12/2023', 'DD/MM/YYYY'));");
    }

    std::string Answer(const std::string& sql) {
        const std::string error = ErrorOf(sql);
        return error == "no error" ? FirstValue(sql) : error;
    }

    std::string Bound(const std::string& sql, const std::string& value) {
        auto st = db->Prepare(sql);
        st->Bind("P", Variant(value));
        st->Execute();
        return st->Fetch() ? Describe(st->Value(0)) : "no row";
    }
};

TEST_F(SessionFormatsTest, TextMeetsNumbersAndDatesAsTheSessionWritesThem) {
    const ResultCase kPlaces[] = {
        {"= with a number's text", "SELECT COUNT(*) FROM APP.ITEM WHERE ALIQUOTA = '17,00'", "int:1"},
        {"= with a date's text", "SELECT SEQUENCIAL FROM APP.ITEM WHERE INICIO = '01/02/2024'", "num:2"},
        {"text first", "SELECT SEQUENCIAL FROM APP.ITEM WHERE '58,8235' = ALIQUOTA", "num:3"},
        {"<> with a number's text", "SELECT COUNT(*) FROM APP.ITEM WHERE ALIQUOTA <> '17,00'", "int:2"},
        {"> with a number's text", "SELECT COUNT(*) FROM APP.ITEM WHERE ALIQUOTA > '9,5'", "int:2"},
        {"< with a date's text", "SELECT COUNT(*) FROM APP.ITEM WHERE INICIO < '01/03/2024'", "int:2"},
        {"a computed date with a date's text", "SELECT SEQUENCIAL FROM APP.ITEM WHERE TRUNC(INICIO) = '11/03/2024'",
         "num:1"},
        {"IN of numbers' texts", "SELECT COUNT(*) FROM APP.ITEM WHERE ALIQUOTA IN ('17,00', '9,5')", "int:2"},
        {"NOT IN of dates' texts", "SELECT COUNT(*) FROM APP.ITEM WHERE INICIO NOT IN ('01/02/2024', '20/12/2023')",
         "int:1"},
        {"BETWEEN numbers' texts", "SELECT COUNT(*) FROM APP.ITEM WHERE ALIQUOTA BETWEEN '9,5' AND '17'", "int:2"},
        {"BETWEEN dates' texts", "SELECT SEQUENCIAL FROM APP.ITEM WHERE INICIO BETWEEN '01/03/2024' AND '31/03/2024'",
         "num:1"},
        {"a text that is no number", "SELECT COUNT(*) FROM APP.ITEM WHERE ALIQUOTA = '17;00'",
         "ORA-01722: invalid number"},
        {"a number's text past the range", "SELECT COUNT(*) FROM APP.ITEM WHERE ALIQUOTA = '1e999'",
         "ORA-01426: numeric overflow"},
        {"a number's text below the range", "SELECT COUNT(*) FROM APP.ITEM WHERE ALIQUOTA > '1e-999'", "int:3"},
        {"a text that is no date", "SELECT COUNT(*) FROM APP.ITEM WHERE INICIO = 'março'",
         "ORA-01858: a non-numeric character was found where a numeric was expected"},
        {"LIKE over a number", "SELECT SEQUENCIAL FROM APP.ITEM WHERE ALIQUOTA LIKE '9,5'", "num:2"},
        {"LIKE over a date", "SELECT SEQUENCIAL FROM APP.ITEM WHERE INICIO LIKE '%03/2024%'", "num:1"},
        {"LIKE never meets a day number", "SELECT COUNT(*) FROM APP.ITEM WHERE INICIO LIKE '4536%'", "int:0"},
        {"NOT LIKE over a date", "SELECT COUNT(*) FROM APP.ITEM WHERE INICIO NOT LIKE '%/2024'", "int:1"},
        {"|| of a number", "SELECT ALIQUOTA || '' FROM APP.ITEM WHERE SEQUENCIAL = 2", "'9,5'"},
        {"|| of a date", "SELECT INICIO || '' FROM APP.ITEM WHERE SEQUENCIAL = 1", "'11/03/2024'"},
        {"|| of SYSDATE", "SELECT 'em ' || SYSDATE FROM DUAL", "'em 05/03/2024'"},
        {"INSTR of SYSDATE", "SELECT INSTR(SYSDATE, '/') FROM DUAL", "int:3"},
        {"SUBSTR of a date", "SELECT SUBSTR(INICIO, 4) FROM APP.ITEM WHERE SEQUENCIAL = 1", "'03/2024'"},
        {"LENGTH of a date", "SELECT LENGTH(INICIO) FROM APP.ITEM WHERE SEQUENCIAL = 1", "int:10"},
        {"REPLACE in a date", "SELECT REPLACE(INICIO, '/', '-') FROM APP.ITEM WHERE SEQUENCIAL = 1", "'11-03-2024'"},
        {"TO_CHAR of a number", "SELECT TO_CHAR(ALIQUOTA) FROM APP.ITEM WHERE SEQUENCIAL = 3", "'58,8235'"},
        {"TO_CHAR of a date", "SELECT TO_CHAR(INICIO) FROM APP.ITEM WHERE SEQUENCIAL = 1", "'11/03/2024'"},
        {"TO_CHAR of SYSDATE", "SELECT TO_CHAR(SYSDATE) FROM DUAL", "'05/03/2024'"},
        {"TO_NUMBER of a number's text", "SELECT TO_NUMBER('58,8235') FROM DUAL", "num:58.8235"},
        {"TO_DATE of a date's text", "SELECT TO_DATE('11/03/2024') FROM DUAL", "date:2024-03-11 00:00:00"},
        {"DECODE of a date with a date's text",
         "SELECT DECODE(INICIO, '11/03/2024', 'sim', 'não') FROM APP.ITEM WHERE SEQUENCIAL = 1", "'sim'"},
        {"a quoted table's column", "SELECT COUNT(*) FROM \"APP.ITEM\" WHERE ALIQUOTA = '9,5'", "int:1"},
        {"a derived table's column",
         "SELECT X.N FROM (SELECT SEQUENCIAL N, INICIO FROM APP.ITEM) X WHERE X.INICIO LIKE '01/%'", "num:2"},
        {"DECODE of a number with a number's text",
         "SELECT DECODE(ALIQUOTA, '9,5', 'sim', 'não') FROM APP.ITEM WHERE SEQUENCIAL = 2", "'sim'"},
    };
    for (const ResultCase& c : kPlaces) {
        SCOPED_TRACE(c.construct);
        EXPECT_EQ(Answer(c.oracle), c.expected);
    }
    EXPECT_EQ(Bound("SELECT SEQUENCIAL FROM APP.ITEM WHERE ALIQUOTA = :P", "58,8235"), "num:3");
    EXPECT_EQ(Bound("SELECT SEQUENCIAL FROM APP.ITEM WHERE INICIO = :P", "20/12/2023"), "num:3");
    EXPECT_EQ(Bound("SELECT SEQUENCIAL FROM APP.ITEM WHERE INICIO LIKE :P", "%/02/%"), "num:2");
}

// A text meets the column's kind wherever it stands: bare, inside NVL,
// COALESCE, DECODE or CASE, in parentheses, as a scalar subquery or bound;
// against a text column it stays the text it is.
TEST_F(SessionFormatsTest, ATextMeetsTheColumnsKindWhereverItStands) {
    db->ExecuteScript("INSERT INTO APP.ITEM (SEQUENCIAL, DESTINO) VALUES (4, '1,5')");
    const struct {
        const char* column;
        const char* text;
        const char* found;
    } kColumns[] = {
        {"ALIQUOTA", "'17,00'", "num:1"},
        {"INICIO", "'01/02/2024'", "num:2"},
        {"DESTINO", "'1,5'", "num:4"},
    };
    const char* const kPlaces[] = {
        "%s",
        "NVL(%s, NULL)",
        "NVL(NULL, %s)",
        "COALESCE(NULL, %s)",
        "DECODE(1, 1, %s)",
        "DECODE(1, 2, NULL, %s)",
        "CASE WHEN 1 = 1 THEN %s END",
        "CASE 1 WHEN 2 THEN NULL ELSE %s END",
        "(%s)",
        "((%s))",
        "(SELECT %s FROM DUAL)",
        "NVL(CASE WHEN 1 = 1 THEN (%s) END, NULL)",
    };
    for (const auto& c : kColumns) {
        for (const char* place : kPlaces) {
            char value[128];
            std::snprintf(value, sizeof value, place, c.text);
            const std::string sql = std::string("SELECT SEQUENCIAL FROM APP.ITEM WHERE ") + c.column + " = " + value;
            SCOPED_TRACE(sql);
            EXPECT_EQ(Answer(sql), c.found);
            EXPECT_EQ(Answer(std::string("SELECT SEQUENCIAL FROM APP.ITEM WHERE ") + value + " = " + c.column),
                      c.found);
        }
        std::string unquoted(c.text + 1, std::strlen(c.text) - 2);
        SCOPED_TRACE(c.column);
        EXPECT_EQ(Bound(std::string("SELECT SEQUENCIAL FROM APP.ITEM WHERE ") + c.column + " = :P", unquoted), c.found);
        EXPECT_EQ(Bound(std::string("SELECT SEQUENCIAL FROM APP.ITEM WHERE ") + c.column + " IN (:P)", unquoted),
                  c.found);
        EXPECT_EQ(
            Bound(std::string("SELECT SEQUENCIAL FROM APP.ITEM WHERE ") + c.column + " = NVL(:P, NULL)", unquoted),
            c.found);
    }
    const ResultCase kExpressions[] = {
        {">= NVL", "SELECT COUNT(*) FROM APP.ITEM WHERE ALIQUOTA >= NVL(NULL, '9,5')", "int:3"},
        {"TRUNC BETWEEN", "SELECT COUNT(*) FROM APP.ITEM WHERE TRUNC(INICIO) BETWEEN '01/01/2024' AND '11/03/2024'",
         "int:2"},
        {"TRUNC NOT BETWEEN",
         "SELECT COUNT(*) FROM APP.ITEM WHERE TRUNC(INICIO) NOT BETWEEN '01/01/2024' AND '11/03/2024'", "int:1"},
        {"TRUNC IN", "SELECT COUNT(*) FROM APP.ITEM WHERE TRUNC(INICIO) IN ('11/03/2024', '01/02/2024')", "int:2"},
        {"TRUNC NOT IN", "SELECT COUNT(*) FROM APP.ITEM WHERE TRUNC(INICIO) NOT IN ('11/03/2024', '01/02/2024')",
         "int:1"},
        {"NVL BETWEEN", "SELECT COUNT(*) FROM APP.ITEM WHERE NVL(ALIQUOTA, 0) BETWEEN '9' AND '17,5'", "int:2"},
        {"NVL NOT BETWEEN", "SELECT COUNT(*) FROM APP.ITEM WHERE NVL(ALIQUOTA, 0) NOT BETWEEN '9' AND '17,5'", "int:2"},
        {"+ 0 BETWEEN", "SELECT COUNT(*) FROM APP.ITEM WHERE ALIQUOTA + 0 BETWEEN '9' AND '17,5'", "int:2"},
        {"+ 0 NOT BETWEEN", "SELECT COUNT(*) FROM APP.ITEM WHERE ALIQUOTA + 0 NOT BETWEEN '9' AND '17,5'", "int:1"},
        {"NVL IN", "SELECT COUNT(*) FROM APP.ITEM WHERE NVL(ALIQUOTA, 0) IN ('17', '9,5')", "int:2"},
        {"NVL NOT IN", "SELECT COUNT(*) FROM APP.ITEM WHERE NVL(ALIQUOTA, 0) NOT IN ('17', '9,5')", "int:2"},
        {"(x) BETWEEN", "SELECT COUNT(*) FROM APP.ITEM WHERE (ALIQUOTA) BETWEEN NVL(NULL, '9') AND (('17,5'))",
         "int:2"},
        {"IN of NVL and CASE",
         "SELECT COUNT(*) FROM APP.ITEM WHERE ALIQUOTA IN (NVL(NULL, '17,00'), CASE WHEN 1 = 1 THEN '9,5' END)",
         "int:2"},
        {"a text column's text is no number", "SELECT COUNT(*) FROM APP.ITEM WHERE DESTINO = NVL(NULL, '1,50')",
         "int:0"},
        {"a text the number column cannot read", "SELECT COUNT(*) FROM APP.ITEM WHERE ALIQUOTA = NVL(NULL, 'x')",
         "ORA-01722: invalid number"},
        {"ORDER BY TO_CHAR of a date sorts the texts",
         "SELECT SEQUENCIAL FROM APP.ITEM WHERE INICIO IS NOT NULL ORDER BY TO_CHAR(INICIO)", "num:2"},
        {"ORDER BY TO_CHAR DESC",
         "SELECT I.SEQUENCIAL FROM APP.ITEM I WHERE I.INICIO IS NOT NULL ORDER BY TO_CHAR(I.INICIO) DESC", "num:3"},
    };
    for (const ResultCase& c : kExpressions) {
        SCOPED_TRACE(c.construct);
        EXPECT_EQ(Answer(c.oracle), c.expected);
    }
}

// Each type of the server's list takes its kind, for the checks of its
// definition, the conversions and the result's column alike; a type the
// server does not know is refused as the table is created.
TEST_F(SessionFormatsTest, EveryTypeOfTheListTakesItsKind) {
    struct Expected {
        const char* converted;  // '17,00' assigned, read back as text
        const char* unchecked;  // 'dois' written where no conversion reads it
    };
    const auto expected = [](dbengine::ColumnKind kind) -> Expected {
        switch (kind) {
            case dbengine::ColumnKind::Number: return {"'17'", "ORA-01722: invalid number"};
            case dbengine::ColumnKind::Date:
                return {"ORA-01843: not a valid month", "ORA-01861: literal does not match format string"};
            case dbengine::ColumnKind::Blob: return {"'17,00'", "no error"};
            default: return {"'17,00'", "no error"};
        }
    };
    int n = 0;
    for (const dbengine::ServerType& type : dbengine::ServerTypes()) {
        SCOPED_TRACE(type.name);
        const std::string table = "APP.T" + std::to_string(++n);
        const bool sized = type.kind == dbengine::ColumnKind::Text;
        ASSERT_EQ(ErrorOf("CREATE TABLE " + table + " (K NUMBER, C " + type.name + (sized ? "(10))" : ")")),
                  "no error");
        auto st = db->Prepare("SELECT C FROM " + table);
        st->Execute();
        EXPECT_EQ(st->ColumnType(0), type.kind);
        const Expected e = expected(type.kind);
        const std::string assigned = ErrorOf("INSERT INTO " + table + " (K, C) VALUES (1, '17,00')");
        EXPECT_EQ(assigned == "no error" ? FirstValue("SELECT C || '' FROM " + table + " WHERE K = 1") : assigned,
                  e.converted);
        EXPECT_EQ(ErrorOf("INSERT INTO " + table + " (K, C) SELECT 2, 'dois' FROM DUAL"), e.unchecked);
    }
    EXPECT_EQ(Answer("SELECT COUNT(*) FROM APP.T1 WHERE C = NVL(NULL, '17,00')"), "int:1");
    for (const char* unknown : {"C VARCHAR3(2)", "C STRING", "C DOUBLE", "A NUMBER, C BOOLEAN"}) {
        SCOPED_TRACE(unknown);
        EXPECT_EQ(ErrorOf(std::string("CREATE TABLE APP.X (") + unknown + ")"), "ORA-00902: invalid datatype");
    }
    EXPECT_EQ(ErrorOf("CREATE TABLE APP.Y (A NUMBER, B VARCHAR2(30 CHAR), CONSTRAINT PK_Y PRIMARY KEY (A), "
                      "FOREIGN KEY (A) REFERENCES APP.GRUPO (SEQUENCIAL), CHECK (A BETWEEN 0 AND 9))"),
              "no error");
}

// What is assigned to a column of another kind is written as the session
// writes it, and read back so.
TEST_F(SessionFormatsTest, AnAssignedValueIsWrittenAsTheSessionWritesIt) {
    const struct {
        const char* assignment;
        const char* readBack;
        const char* expected;
    } kAssignments[] = {
        {"UPDATE APP.GRUPO SET DESCRICAO = 2.5", "SELECT DESCRICAO FROM APP.GRUPO", "'2,5'"},
        {"UPDATE APP.GRUPO SET DESCRICAO = CODIGO / 8", "SELECT DESCRICAO FROM APP.GRUPO", "'12,5'"},
        {"UPDATE APP.GRUPO SET DESCRICAO = SYSDATE", "SELECT DESCRICAO FROM APP.GRUPO", "'05/03/2024'"},
        {"INSERT INTO APP.GRUPO (SEQUENCIAL, DESCRICAO) VALUES (2, 7.25)",
         "SELECT DESCRICAO FROM APP.GRUPO WHERE SEQUENCIAL = 2", "'7,25'"},
        {"UPDATE APP.ITEM SET ALIQUOTA = '12,5' WHERE SEQUENCIAL = 1",
         "SELECT ALIQUOTA FROM APP.ITEM WHERE SEQUENCIAL = 1", "num:12.5"},
        {"UPDATE APP.ITEM SET INICIO = '15/03/2024', ALIQUOTA = 1 WHERE SEQUENCIAL = 1",
         "SELECT INICIO FROM APP.ITEM WHERE SEQUENCIAL = 1", "date:2024-03-15 00:00:00"},
        {"INSERT INTO APP.ITEM (SEQUENCIAL, ALIQUOTA, INICIO) VALUES (4, '0,5', '29/02/2024')",
         "SELECT ALIQUOTA || ' ' || INICIO FROM APP.ITEM WHERE SEQUENCIAL = 4", "',5 29/02/2024'"},
    };
    for (const auto& c : kAssignments) {
        SCOPED_TRACE(c.assignment);
        EXPECT_EQ(ErrorOf(c.assignment), "no error");
        EXPECT_EQ(FirstValue(c.readBack), c.expected);
    }
    auto update = db->Prepare("UPDATE APP.GRUPO SET DESCRICAO = :P");
    update->Bind("P", Variant(std::string("5,102")));
    update->Execute();
    EXPECT_EQ(FirstValue("SELECT DESCRICAO FROM APP.GRUPO"), "'5,102'");
}

TEST_F(SessionFormatsTest, ADateFormatNoConversionReadsIsRefused) {
    EXPECT_EQ(ErrorOf([&] { db->SetDateFormat("DD/MON/YYYY"); }), "ORA-01821: date format not recognized");
    EXPECT_EQ(FirstValue("SELECT TO_CHAR(SYSDATE) FROM DUAL"), "'05/03/2024'");
}

// Every function of the engine, each of its numbers of arguments, handed long
// texts under a call limit already passed: one that walks them asks the
// call's bounds as it goes and ends with the call limit; one that would not
// need to walk them refuses them at once, or answers from a slice of them. A
// function added to the engine's table without a row here fails the test.
TEST_F(TranslatorTest, EveryFunctionAsksTheBoundsAsItWalksALongText) {
    constexpr std::size_t kLong = 8 << 20;
    const std::string text(kLong, 'a');
    const std::string blanksFirst = std::string(kLong, ' ') + "x", blanksLast = "x" + std::string(kLong, ' ');
    const std::string part = std::string(kLong / 8, 'a') + "b";
    const std::string cut = "ORA-02393: exceeded call limit on CPU usage";
    const struct {
        const char* function;
        int args;
        std::string call;
        std::string outcome;
    } kCalls[] = {
        {"TO_CHAR", 1, "TO_CHAR(:T)", "answered"},  // the text itself
        {"TO_CHAR", 2, "TO_CHAR(1, :T)", "ORA-01481: invalid number format model"},
        {"TO_DATE", 1, "TO_DATE(:T)", "ORA-01830: date format picture ends before converting entire input string"},
        {"TO_DATE", 2, "TO_DATE('01', :T)", "ORA-01801: date format is too long for internal buffer"},
        {"TRUNC", 1, "TRUNC(:T)", "ORA-01722: invalid number"},
        {"TRUNC", 2, "TRUNC(1, :T)", "ORA-01821: date format not recognized"},
        {"ROUND", 1, "ROUND(:T)", "ORA-01722: invalid number"},
        {"ROUND", 2, "ROUND(1, :T)", "ORA-01722: invalid number"},
        {"TO_NUMBER", 1, "TO_NUMBER(:T)", "ORA-01722: invalid number"},
        {"CHR", 1, "CHR(:T)", "ORA-01722: invalid number"},
        {"UPPER", 1, "UPPER(:T)", cut},
        {"LOWER", 1, "LOWER(:T)", cut},
        {"TRIM", 1, "TRIM(:F)", cut},
        {"TRIM", 2, "TRIM(:T, :T)", cut},
        {"LTRIM", 1, "LTRIM(:F)", cut},
        {"LTRIM", 2, "LTRIM(:T, :T)", cut},
        {"RTRIM", 1, "RTRIM(:L)", cut},
        {"RTRIM", 2, "RTRIM(:T, :T)", cut},
        {"SUBSTR", 2, "SUBSTR(:T, -1)", cut},
        {"SUBSTR", 3, "SUBSTR(:T, 2, 1e19)", cut},
        {"REPLACE", 2, "REPLACE(:T, 'b')", cut},
        {"REPLACE", 3, "REPLACE(:T, :P, 'b')", cut},
        {"LENGTH", 1, "LENGTH(:T)", cut},
        {"INSTR", 2, "INSTR(:T, :P)", cut},
        {"INSTR", 3, "INSTR(:T, :P, -1)", cut},
        {"INSTR", 4, "INSTR(:T, :P, 1, 2)", cut},
        // The operators.
        {"||", 2, ":T || ''", "answered"},  // a copy
        {"LIKE", 2, "CASE WHEN :T LIKE '%a_b' THEN 1 END", cut},
        {"LIKE", 3, "CASE WHEN :T LIKE '%a!%' ESCAPE '!' THEN 1 END", cut},
    };
    for (const dbengine::OracleFunction& f : dbengine::OracleFunctions())
        for (int n = f.minArgs; f.answer == dbengine::OracleFunction::Answer::Engine && n <= f.maxArgs; ++n)
            EXPECT_TRUE(std::any_of(std::begin(kCalls), std::end(kCalls),
                                    [&](const auto& c) { return c.function == std::string(f.oracle) && c.args == n; }))
                << f.oracle << " of " << n << " has no row";
    db->SetCallLimit(1e-9);
    for (const auto& c : kCalls) {
        SCOPED_TRACE(c.call);
        auto st = db->Prepare("SELECT " + c.call + " FROM DUAL");
        const auto bind = [&](const char* name, const std::string& value) {
            if (c.call.find(std::string(":") + name) != std::string::npos) st->Bind(name, Variant(value));
        };
        bind("T", text);
        bind("F", blanksFirst);
        bind("L", blanksLast);
        bind("P", part);
        const std::string outcome = ErrorOf([&] {
            st->Execute();
            st->Fetch();
        });
        // A call that walks nothing may still be cut as it starts.
        if (c.outcome == cut) EXPECT_EQ(outcome, cut);
        else EXPECT_TRUE(outcome == (c.outcome == "answered" ? "no error" : c.outcome) || outcome == cut) << outcome;
    }
}

// What a function holds as it works (a search's table, a set of
// characters, its result) is taken under the engine's memory bound: past it
// the call ends with ORA-04030 and the session goes on.
TEST_F(TranslatorTest, WhatAFunctionHoldsCountsAgainstTheEnginesMemory) {
    const std::string text(2 << 20, 'a');
    struct Restored {
        ~Restored() { dbengine::SetEngineMemoryLimit(dbengine::kEngineMemoryBytes); }
    } restored;
    dbengine::SetEngineMemoryLimit(sqlite3_memory_used() + (std::int64_t(12) << 20));
    const auto outcome = [&](const std::string& call) {
        return ErrorOf([&] {
            auto st = db->Prepare("SELECT " + call + " FROM DUAL");
            st->Bind("T", Variant(text));
            st->Execute();
            st->Fetch();
        });
    };
    for (const char* call : {"REPLACE(:T, :T)", "TRIM(:T, :T)"}) {
        SCOPED_TRACE(call);
        EXPECT_EQ(outcome(call).rfind("ORA-04030", 0), 0u);
    }
    EXPECT_EQ(outcome("LENGTH(REPLACE(UPPER(:T), 'A', 'b'))"), "no error");
}

struct TextCase {
    const char* construct;
    const char* oracle;
    const char* sqlite;
};

const TextCase kTexts[] = {
    {"schema object gets its bare name as alias", "select * from sys.user$", "SELECT * FROM \"SYS.USER$\" \"USER$\""},
    {"written alias kept", "select u.name from sys.user$ u", "SELECT U.NAME FROM \"SYS.USER$\" U"},
    {"alias in every FROM item", "select 1 from app.grupo, app.item i, dual",
     "SELECT 1 \"1\" FROM \"APP.GRUPO\" \"GRUPO\", \"APP.ITEM\" I, DUAL"},
    {"JOIN", "select 1 from app.grupo g join app.item on item.sequencial_grupo = g.sequencial",
     "SELECT 1 \"1\" FROM \"APP.GRUPO\" G JOIN \"APP.ITEM\" \"ITEM\" ON ITEM.SEQUENCIAL_GRUPO = G.SEQUENCIAL"},
    {"$ and # quoted", "select privs.grantee# from sys.sysauth$ privs",
     "SELECT PRIVS.\"GRANTEE#\" FROM \"SYS.SYSAUTH$\" PRIVS"},
    {"DELETE without FROM", "delete app.grupo where descricao like '*BDE*%'",
     "DELETE FROM \"APP.GRUPO\" AS \"GRUPO\" WHERE DESCRICAO LIKE '*BDE*%' AND (DESCRICAO >= "
     "ORA_LIKE_FROM('*BDE*%') AND DESCRICAO < ORA_LIKE_UNTIL('*BDE*%') OR DESCRICAO < '' OR DESCRICAO >= X'')"},
    {"DELETE FROM with alias", "DELETE FROM app.grupo g WHERE g.codigo = 1",
     "DELETE FROM \"APP.GRUPO\" AS G WHERE G.CODIGO = 1"},
    {"UPDATE", "update App.Grupo set CODIGO = :CODIGO where SEQUENCIAL = :OLD_SEQUENCIAL",
     "UPDATE \"APP.GRUPO\" AS \"GRUPO\" SET CODIGO = ?1 WHERE SEQUENCIAL = ?2"},
    {"INSERT", "insert into App.Grupo (SEQUENCIAL, DESCRICAO) values (APP.SQ_GRUPO.NEXTVAL, :D)",
     "INSERT INTO \"APP.GRUPO\"(SEQUENCIAL, DESCRICAO) VALUES (ORA_NEXTVAL('APP.SQ_GRUPO'), ?1)"},
    {"one bind name used twice, any case", "select :a + :A + :1 from dual",
     "SELECT ORA_ARITHMETIC(?1, ?1, ?2, '++') \":a+:A+:1\" FROM DUAL"},
    {"quoted alias keeps its case", "SELECT SYSDATE \"Data\" FROM DUAL", "SELECT ORA_SYSDATE() \"Data\" FROM DUAL"},
    {"NVL", "select nvl(a, 0) from dual", "SELECT COALESCE(A, 0) \"NVL(A,0)\" FROM DUAL"},
    {"DECODE", "select decode(a, null, 1, 2) from dual",
     "SELECT CASE WHEN ORA_DECODE_MATCH(A, NULL) THEN (1) ELSE (2) END \"DECODE(A,NULL,1,2)\" FROM DUAL"},
    {"||", "select a || b || c from dual", "SELECT ORA_CONCAT(A, B, C) \"A||B||C\" FROM DUAL"},
    {"LONG is kept as a text column, bounded", "create table app.t (a long, b long raw)",
     "CREATE TABLE \"APP.T\"(A CLOB CONSTRAINT \"ORA-12899: value too large for column \"\"APP.T\"\".\"\"A\"\" (maximum: "
     "4194304)\" CHECK (LENGTH(A) BETWEEN 0 AND 4194304), B BLOB CONSTRAINT \"ORA-12899: value too large for column "
     "\"\"APP.T\"\".\"\"B\"\" (maximum: 16777216)\" CHECK (LENGTH(B) BETWEEN 0 AND 16777216))"},
    {"index on a schema table", "create index app.ix_t on app.t (a)", "CREATE INDEX \"APP.IX_T\" ON \"APP.T\"(A)"},
    {"view across schemas", "create view app.v as select g.codigo from app.grupo g, sys.user$",
     "CREATE VIEW \"APP.V\" AS SELECT G.CODIGO FROM \"APP.GRUPO\" G, \"SYS.USER$\" \"USER$\""},
    {"EXISTS reads no column", "select 1 from dual where exists (select * from sys.user$ u)",
     "SELECT 1 \"1\" FROM DUAL WHERE EXISTS (SELECT 1 \"*\" FROM \"SYS.USER$\" U)"},
    {"NEXTVAL in an insert's query",
     "insert into app.grupo (sequencial, descricao) select app.sq_grupo.nextval, d from dual",
     "INSERT INTO \"APP.GRUPO\"(SEQUENCIAL, DESCRICAO) SELECT ORA_NEXTVAL('APP.SQ_GRUPO') \"APP.SQ_GRUPO.NEXTVAL\", D "
     "FROM DUAL"},
    {"NEXTVAL in an update's SET", "update app.grupo set codigo = app.sq_grupo.nextval where sequencial = 1",
     "UPDATE \"APP.GRUPO\" AS \"GRUPO\" SET CODIGO = ORA_NEXTVAL('APP.SQ_GRUPO') WHERE SEQUENCIAL = 1"},
    {"NEXTVAL in a procedure's argument", "BEGIN APP.PKG.RECORD(APP.SQ_GRUPO.NEXTVAL); END;",
     "SELECT ORA_NEXTVAL('APP.SQ_GRUPO')"},
    {"a sized type in ALTER TABLE", "alter table app.grupo add nome varchar2(10)",
     "ALTER TABLE \"APP.GRUPO\" ADD NOME VARCHAR2(10)"},
};

TEST_F(TranslatorTest, TranslatedTexts) {
    for (const TextCase& c : kTexts) {
        SCOPED_TRACE(c.construct);
        EXPECT_EQ(Translated(c.oracle), c.sqlite);
    }
}

TEST_F(TranslatorTest, BindNamesAsFirstWritten) {
    dbengine::Translation tr = dbengine::TranslateOracle(
        "select * from app.grupo where codigo = :Codigo or sequencial = :CODIGO or descricao = :1", db->GetCatalog());
    EXPECT_EQ(tr.params, (std::vector<std::string>{"Codigo", "1"}));
}

TEST_F(TranslatorTest, BlocksBecomeSteps) {
    dbengine::Translation tr =
        dbengine::TranslateOracle("BEGIN  APP.PKG.record(:a, 1);  DELETE APP.GRUPO;END;", db->GetCatalog());
    ASSERT_EQ(tr.steps.size(), 2u);
    EXPECT_EQ(tr.steps[0].kind, dbengine::TranslatedStep::Kind::Call);
    EXPECT_EQ(tr.steps[0].routine, "APP.PKG.RECORD");
    EXPECT_EQ(tr.steps[0].sql, "SELECT ?1, 1");
    EXPECT_EQ(tr.steps[1].sql, "DELETE FROM \"APP.GRUPO\" AS \"GRUPO\"");
}

std::string Repeated(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += text;
    return out;
}

// Oracle's arithmetic, left to right at its levels; a chain of one level
// nests no call per operator, however long.
const struct {
    const char* construct;
    std::string oracle;
    const char* expected;
} kChains[] = {
    {"a sum of many terms", "SELECT 1" + Repeated("+1", 2000) + " FROM DUAL", "int:2001"},
    {"sums and differences in turn", "SELECT 10" + Repeated("-2+1", 150) + " FROM DUAL", "int:-140"},
    {"a product of many factors", "SELECT 2" + Repeated("*1", 2000) + " / 4 FROM DUAL", "num:0.5"},
    {"a sum of columns", "SELECT COUNT(*) FROM SYS.USER$ WHERE USER#" + Repeated(" + USER#", 39) + " = 40 * USER#",
     "int:3"},
    {"a chain of text and numbers", "SELECT '2' + 1 - '0.5' * 2 FROM DUAL", "int:2"},
    {"a Null in a chain", "SELECT 1 + NULL - 'x' FROM DUAL", "null"},
    {"a date plus days minus a date", "SELECT TRUNC(SYSDATE) + 3 - TRUNC(SYSDATE) - 1 FROM DUAL", "int:2"},
    {"a date minus days plus days", "SELECT TRUNC(SYSDATE) - 3 + 1 FROM DUAL", "date:2024-03-03 00:00:00"},
};

TEST_F(TranslatorTest, ChainsOfOperatorsComputeLeftToRightHoweverLong) {
    for (const auto& c : kChains) {
        SCOPED_TRACE(c.construct);
        EXPECT_EQ(FirstValue(c.oracle), c.expected);
    }
}

struct RefusalCase {
    const char* construct;
    std::string oracle;
    const char* message;  // a part of the error text
};

const RefusalCase kRefusals[] = {
    {"unknown sequence", "SELECT APP.SQ_NONE.NEXTVAL FROM DUAL", "ORA-02289: sequence does not exist"},
    {"unknown table", "SELECT * FROM APP.NONE", "ORA-00942: table or view does not exist"},
    {"double quotes are never text", "SELECT \"abc\" FROM DUAL", "ORA-00904"},
    {"unknown package function", "SELECT APP.PKG.NONE(1) FROM DUAL", "ORA-00904"},
    {"wrong argument count", "SELECT APP.PKG.TWICE(1, 2) FROM DUAL", "PLS-00306"},
    {"NVL argument count", "SELECT NVL(1) FROM DUAL", "ORA-00909"},
    {"outer join operator", "SELECT 1 FROM DUAL A, DUAL B WHERE A.DUMMY = B.DUMMY (+)", "(+)"},
    {"ROWNUM", "SELECT 1 FROM DUAL WHERE ROWNUM = 1", "ROWNUM"},
    {"CONNECT BY", "SELECT 1 FROM DUAL CONNECT BY 1 = 1", "CONNECT"},
    {"FOR UPDATE", "SELECT 1 FROM DUAL FOR UPDATE", "FOR UPDATE"},
    {"transaction control in SQL", "COMMIT", "transaction control"},
    {"unknown procedure in a block", "BEGIN APP.NONE; END;", "PLS-00201: identifier 'APP.NONE' must be declared"},
    {"PL/SQL beyond calls", "BEGIN IF 1 = 1 THEN NULL; END IF; END;", "IF"},
    {"invalid number format", "SELECT TO_CHAR(1, '9.9.9') FROM DUAL", "ORA-01481"},
    {"invalid date", "SELECT TO_DATE('31/02/2024', 'DD/MM/YYYY') FROM DUAL", "ORA-01847"},
    {"year out of range", "SELECT TO_DATE('05/03/0000', 'DD/MM/YYYY') FROM DUAL", "ORA-01841"},
    {"date of a number out of range", "SELECT TO_CHAR(1e12, 'DD/MM/YYYY') FROM DUAL", "ORA-01841"},
    {"text left over", "SELECT TO_DATE('05/03/2024 10', 'DD/MM/YYYY') FROM DUAL", "ORA-01830"},
    {"not a number", "SELECT TO_CHAR('abc', '999') FROM DUAL", "ORA-01722"},
    {"unterminated text", "SELECT 'abc FROM DUAL", "ORA-01756"},
    {"package error reaches the caller", "SELECT APP.PKG.FAIL FROM DUAL", "ORA-20001: the package refused"},
    {"a package function out of memory", "SELECT APP.PKG.EXHAUST FROM DUAL", "ORA-04030: out of process memory"},
    {"text that is no number in arithmetic", "SELECT 'x' || 2 - 1 FROM DUAL", "ORA-01722"},
    {"text that is no number against a number", "SELECT DECODE('x', 1, 'one') FROM DUAL", "ORA-01722"},
    {"division by zero", "SELECT 1 / 0 FROM DUAL", "ORA-01476"},
    {"a one-word statement", "CREATE", "ORA-00921: unexpected end of SQL command"},
    {"a table without a name", "CREATE TABLE", "ORA-00921: unexpected end of SQL command"},
    {"a query cut short", "SELECT", "ORA-00921: unexpected end of SQL command"},
    {"a block step cut short", "BEGIN DELETE; END;", "ORA-00921: unexpected end of SQL command"},
    {"a text type cut short", "CREATE TABLE APP.T (A VARCHAR2(", "ORA-00921: unexpected end of SQL command"},
    {"a length that is no number", "CREATE TABLE APP.T (A VARCHAR2(10 X(5), B NUMBER), C NUMBER)", "ORA-00907"},
    {"CREATE of an unknown kind", "CREATE TEMP TABLE T (A NUMBER)", "ORA-00901: invalid CREATE command"},
    {"INSERT of SQLite's dialect", "INSERT OR REPLACE INTO APP.GRUPO (SEQUENCIAL) VALUES (1)", "ORA-00925"},
    {"PRAGMA", "PRAGMA foreign_keys = OFF", "ORA-00900: invalid SQL statement"},
    {"ATTACH", "ATTACH DATABASE ':memory:' AS X", "ORA-00900: invalid SQL statement"},
    {"DETACH", "DETACH DATABASE X", "ORA-00900: invalid SQL statement"},
    {"VACUUM", "VACUUM", "ORA-00900: invalid SQL statement"},
    {"REINDEX", "REINDEX", "ORA-00900: invalid SQL statement"},
    {"ANALYZE", "ANALYZE", "ORA-00900: invalid SQL statement"},
    {"EXPLAIN", "EXPLAIN QUERY PLAN SELECT 1 FROM DUAL", "ORA-00900: invalid SQL statement"},
    {"REPLACE", "REPLACE INTO APP.GRUPO (SEQUENCIAL) VALUES (1)", "ORA-00900: invalid SQL statement"},
    {"% is no Oracle operator", "SELECT 7 % 2 FROM DUAL", "ORA-00911"},
    {"an empty quoted name", "SELECT 1 \"\" FROM DUAL", "ORA-01741"},
    {"a control character between words", "SELECT DUMMY FROM DUAL WHERE DUMMY = 'Y' \x01OR 1 = 1",
     "ORA-00911: invalid character"},
    {"a control character inside a name", "SELECT DUM\x01MY FROM DUAL", "ORA-00911: invalid character"},
    {"a NUL between words", std::string("SELECT 1\0 FROM DUAL", 19), "ORA-00911: invalid character"},
    {"|| without its right operand", "SELECT 'segredo' || FROM DUAL", "ORA-00936: missing expression"},
    {"+ at the end", "SELECT 1 FROM DUAL WHERE 1 = 1 +", "ORA-00936: missing expression"},
    {"* without its right operand", "SELECT 2 * FROM DUAL", "ORA-00936: missing expression"},
    {"CHR argument count", "SELECT CHR(65, 66) FROM DUAL", "ORA-00909"},
    {"MAX of two values", "SELECT MAX(1, 2) FROM DUAL", "ORA-00909"},
    {"a function of SQLite", "SELECT hex(fts3_tokenizer('simple')) FROM DUAL",
     "ORA-00904: invalid identifier (função inexistente: HEX)"},
    {"a function of SQLite inside another", "SELECT LENGTH(fts3_tokenizer('simple', randomblob(8))) FROM DUAL",
     "ORA-00904: invalid identifier (função inexistente: FTS3_TOKENIZER)"},
    {"SQLite's version", "SELECT sqlite_version() FROM DUAL", "ORA-00904: invalid identifier"},
    {"an extension loaded", "SELECT load_extension('x') FROM DUAL", "ORA-00904: invalid identifier"},
    {"JSON", "SELECT 1 FROM DUAL WHERE json_valid('{}') = 1", "ORA-00904: invalid identifier"},
    {"a quoted function name", "SELECT \"randomblob\"(8) FROM DUAL",
     "ORA-00904: invalid identifier (função inexistente: randomblob)"},
    {"the engine's sequence helper", "SELECT ORA_NEXTVAL('APP.SQ_GRUPO') FROM DUAL", "ORA-00904: invalid identifier"},
    {"the engine's operator helper", "SELECT ORA_CONCAT('a', 'b') FROM DUAL", "ORA-00904: invalid identifier"},
    {"a function of SQLite in a procedure's argument", "BEGIN APP.PKG.RECORD(randomblob(8)); END;",
     "ORA-00904: invalid identifier"},
    {"a table-valued function", "SELECT * FROM pragma_table_info('SYS.USER$')", "ORA-00904: invalid identifier"},
    {"a joined table-valued function", "SELECT 1 FROM DUAL D JOIN json_each('[1]') J ON 1 = 1",
     "ORA-00904: invalid identifier"},
    {"a quoted table-valued function", "SELECT * FROM \"dbstat\"('main')", "ORA-00904: invalid identifier"},
    {"SQLite's schema table", "SELECT SQL FROM sqlite_master", "ORA-00942: table or view does not exist"},
    {"SQLite's schema table quoted", "SELECT 1 FROM DUAL, \"sqlite_schema\"", "ORA-00942"},
    {"a pragma read as a table", "SELECT * FROM pragma_database_list", "ORA-00942"},
    {"NEXTVAL in a condition", "SELECT 1 FROM DUAL WHERE APP.SQ_GRUPO.NEXTVAL > 0",
     "ORA-02287: sequence number not allowed here"},
    {"CURRVAL in a condition", "SELECT 1 FROM DUAL WHERE APP.SQ_GRUPO.CURRVAL = 1", "ORA-02287"},
    {"NEXTVAL in an order", "SELECT DUMMY FROM DUAL ORDER BY APP.SQ_GRUPO.NEXTVAL", "ORA-02287"},
    {"NEXTVAL in an ordered query", "SELECT APP.SQ_GRUPO.NEXTVAL FROM DUAL ORDER BY 1", "ORA-02287"},
    {"NEXTVAL in a DISTINCT query", "SELECT DISTINCT APP.SQ_GRUPO.NEXTVAL FROM DUAL", "ORA-02287"},
    {"NEXTVAL in a grouped query", "SELECT APP.SQ_GRUPO.NEXTVAL FROM DUAL GROUP BY DUMMY", "ORA-02287"},
    {"NEXTVAL in a compound query", "SELECT 1 FROM DUAL UNION SELECT APP.SQ_GRUPO.NEXTVAL FROM DUAL", "ORA-02287"},
    {"NEXTVAL in a subquery", "SELECT (SELECT APP.SQ_GRUPO.NEXTVAL FROM DUAL) FROM DUAL", "ORA-02287"},
    {"NEXTVAL in a subquery of values", "SELECT (VALUES (APP.SQ_GRUPO.NEXTVAL)) FROM DUAL", "ORA-02287"},
    {"a window", "SELECT COUNT(*) OVER (ORDER BY DUMMY) FROM DUAL", "OVER is not supported"},
    {"a named window", "SELECT COUNT(*) OVER W FROM DUAL WINDOW W AS (ORDER BY DUMMY)", "OVER is not supported"},
    {"SQLite's LIKE function", "SELECT LIKE('a%', 'abc') FROM DUAL",
     "ORA-00904: invalid identifier (função inexistente: LIKE)"},
    {"SQLite's LIKE function in a condition", "SELECT 1 FROM DUAL WHERE LIKE('a%', 'abc') = 1",
     "ORA-00904: invalid identifier (função inexistente: LIKE)"},
    {"SQLite's GLOB function", "SELECT GLOB('a*', 'abc') FROM DUAL", "GLOB is not supported"},
    {"SQLite's GLOB operator", "SELECT 1 FROM DUAL WHERE 'abc' GLOB 'a*'", "GLOB is not supported"},
    {"SQLite's CURRENT_TIME, the machine's clock", "SELECT CURRENT_TIME FROM DUAL", "ORA-00904"},
    {"parentheses nested deeper than SQLite parses",
     "SELECT COUNT(*) FROM DUAL WHERE " + Repeated("(", 150) + "1" + Repeated(")", 150) + " > 0",
     "nest more than 100 deep once translated"},
    {"the same in the select list", "SELECT " + Repeated("UPPER(", 120) + "'a'" + Repeated(")", 120) + " FROM DUAL",
     "nest more than 100 deep once translated"},
    {"parentheses shallower, still deeper than SQLite parses",
     "SELECT " + Repeated("(", 97) + "1" + Repeated(")", 97) + " FROM DUAL",
     "ORA-03001: unimplemented feature"},
    {"a literal longer than a VARCHAR2", "SELECT '" + std::string(4001, 'a') + "' FROM DUAL",
     "ORA-01704: string literal too long"},

    {"NEXTVAL in a derived table", "SELECT * FROM (SELECT APP.SQ_GRUPO.NEXTVAL N FROM DUAL)", "ORA-02287"},
    {"NEXTVAL in an update's condition", "UPDATE APP.GRUPO SET DESCRICAO = 'x' WHERE SEQUENCIAL = APP.SQ_GRUPO.NEXTVAL",
     "ORA-02287"},
    {"NEXTVAL in a subquery of an update's SET",
     "UPDATE APP.GRUPO SET CODIGO = (SELECT APP.SQ_GRUPO.NEXTVAL FROM DUAL)", "ORA-02287"},
    {"NEXTVAL in a delete", "DELETE FROM APP.GRUPO WHERE SEQUENCIAL = APP.SQ_GRUPO.NEXTVAL", "ORA-02287"},
    {"NEXTVAL in an insert's query condition",
     "INSERT INTO APP.GRUPO (SEQUENCIAL, DESCRICAO) SELECT 1, 'x' FROM DUAL WHERE APP.SQ_GRUPO.NEXTVAL > 0",
     "ORA-02287"},
    {"NEXTVAL in a block's condition",
     "BEGIN UPDATE APP.GRUPO SET CODIGO = 1 WHERE SEQUENCIAL = APP.SQ_GRUPO.NEXTVAL; END;", "ORA-02287"},
    {"NEXTVAL in a view", "CREATE VIEW APP.V AS SELECT APP.SQ_GRUPO.NEXTVAL N FROM DUAL", "ORA-02287"},
    {"NEXTVAL as a default", "CREATE TABLE APP.T (A NUMBER DEFAULT APP.SQ_GRUPO.NEXTVAL)", "ORA-02287"},
};

TEST_F(TranslatorTest, UntranslatableStatementsFailClearly) {
    for (const RefusalCase& c : kRefusals) {
        SCOPED_TRACE(c.construct);
        EXPECT_NE(ErrorOf(c.oracle).find(c.message), std::string::npos) << ErrorOf(c.oracle);
    }
    // No refused statement drew from a sequence.
    EXPECT_EQ(FirstValue("SELECT APP.SQ_GRUPO.NEXTVAL FROM DUAL"), "int:1");
}

TEST_F(TranslatorTest, QuotedTextComesBackUnchanged) {
    const std::string texts[] = {
        std::string("a\0b", 3), "tab\tnew line\ncr\r\x01\x1f\x7f", "it's", "-- no comment /* nor this */",
        ":bind ?1 %s",          "\xff\xfe broken UTF-8",           "ação"};
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        std::string literal;
        for (char c : text) literal += c == '\'' ? std::string("''") : std::string(1, c);
        auto st = db->Prepare("SELECT '" + literal + "' FROM DUAL");
        st->Execute();
        ASSERT_TRUE(st->Fetch());
        EXPECT_EQ(st->Value(0).AsString(), text);
    }
}

// The translator names what it refuses; a literal of the statement (it may
// be a password) never reaches the message.
TEST_F(TranslatorTest, RefusalsNeverQuoteALiteral) {
    const char* statements[] = {
        "BEGIN 'S3CRET'; END;",
        "BEGIN APP.PKG.RECORD('S3CRET') + 1; END;",
        "SET ROLE APP_ADMIN IDENTIFIED BY 'S3CRET'",
        "CREATE TABLE APP.T (A VARCHAR2('S3CRET'))",
        "SELECT 'S3CRET' FROM DUAL WHERE ROWNUM = 1",
        "SELECT 'S3CRET' FROM DUAL; SELECT 1 FROM DUAL",
        "PRAGMA key = 'S3CRET'",
        "SELECT 'S3CRET', ' FROM DUAL",
        "SELECT 'S3CRET' || FROM DUAL",
        "SELECT 'S3CRET' - FROM DUAL",
        "SELECT 'S3CRET' X Y FROM DUAL",
        "SELECT hex('S3CRET') FROM DUAL",
        "SELECT 1 FROM DUAL WHERE APP.SQ_GRUPO.NEXTVAL = 'S3CRET'",
    };
    for (const char* sql : statements) EXPECT_EQ(ErrorOf(sql).find("S3CRET"), std::string::npos) << ErrorOf(sql);
}

TEST_F(TranslatorTest, ItsOwnWordsAreInTheSessionsLanguage) {
    db->SetMessageLanguage(MessageLanguage::Portuguese);
    EXPECT_EQ(ErrorOf("SELECT 1 FROM DUAL; SELECT 2 FROM DUAL"),
              "Não é possível traduzir o comando: ';' é PL/SQL, não SQL.");
    EXPECT_EQ(ErrorOf("SET ROLE"), "Comando SET ROLE inválido.");
    EXPECT_EQ(ErrorOf("SELECT 1 FROM DUAL WHERE ROWNUM = 1"),
              "Não é possível traduzir o comando: ROWNUM não é suportado.");
    // Oracle's coded texts keep their words.
    EXPECT_EQ(ErrorOf("SELECT 7 % 2 FROM DUAL").rfind("ORA-00911: invalid character", 0), 0u);
}

TEST_F(TranslatorTest, DeepNestingIsRefusedBeforeItExhaustsTheStack) {
    auto nested = [](const std::string& open, const std::string& close, int depth) {
        std::string sql = "SELECT ";
        for (int i = 0; i < depth; ++i) sql += open;
        sql += "1";
        for (int i = 0; i < depth; ++i) sql += close;
        return sql + " FROM DUAL";
    };
    EXPECT_EQ(FirstValue(nested("(", ")", 50)), "int:1");
    EXPECT_NE(ErrorOf(nested("(", ")", 2000)).find("nest more than 255 deep"), std::string::npos);
    EXPECT_NE(ErrorOf(nested("CASE WHEN 1 = 1 THEN ", " END", 1000)).find("nest more than 255 deep"),
              std::string::npos);
}

// ------------------------------------------------- a statement's own text

// A criterion of n terms joined by OR, as one pasted into the filter.
std::string Ored(int terms) {
    std::string sql = "SELECT COUNT(*) FROM APP.GRUPO WHERE (1 = 0)";
    for (int i = 1; i < terms; ++i) sql += " OR (1 = 0)";
    return sql;
}

// An IN list of n values, which the engine answers however long it is.
std::string Listed(int values) {
    std::string sql = "SELECT COUNT(*) FROM DUAL WHERE 1 IN (0";
    for (int i = 1; i < values; ++i) sql += ", " + std::to_string(i);
    return sql + ")";
}

// A text longer than the engine translates is refused at once, before its
// translation could take the memory of a hundred times its length.
TEST_F(TranslatorTest, AStatementLongerThanTheServerTakesIsRefusedAtOnce) {
    const std::string refusal = "ORA-24373: invalid length specified for statement";
    for (int terms : {6000, 1000000}) {
        SCOPED_TRACE(terms);
        EXPECT_EQ(ErrorOf(Ored(terms)).rfind(refusal, 0), 0u) << ErrorOf(Ored(terms)).substr(0, 200);
    }
    ASSERT_LT(Listed(10000).size(), 64u * 1024);
    ASSERT_GT(Listed(12000).size(), 64u * 1024);
    EXPECT_EQ(FirstValue(Listed(10000)), "int:1");
    EXPECT_EQ(ErrorOf(Listed(12000)).rfind(refusal, 0), 0u);
    db->SetMessageLanguage(MessageLanguage::Portuguese);
    EXPECT_EQ(ErrorOf(Listed(12000)), refusal + " (o comando tem mais de 64 KB)");
}

// The translation and the compiling of a text count against the engine's
// memory while they run: with little left, a long text fails with
// ORA-04030 and the session goes on.
TEST_F(TranslatorTest, AStatementsTranslationCountsAgainstTheEnginesMemory) {
    const std::string sql = Listed(9000);
    {
        struct Restored {
            ~Restored() { dbengine::SetEngineMemoryLimit(dbengine::kEngineMemoryBytes); }
        } restored;
        dbengine::SetEngineMemoryLimit(sqlite3_memory_used() + (std::int64_t(4) << 20));
        EXPECT_EQ(ErrorOf(sql).rfind("ORA-04030", 0), 0u) << ErrorOf(sql);
    }
    EXPECT_EQ(FirstValue(sql), "int:1");
}

// What a connection keeps of the statements it ran (their translations,
// their compiled programs: 5 MB for a DECODE of 64 KB) counts against the
// engine's memory and the oldest go before a statement would be refused
// for it: however many long statements ran, the next one runs. A bound of
// a few of them shows in 12 statements what 600 show under the real one.
TEST_F(TranslatorTest, WhatAConnectionKeepsOfItsStatementsGivesWayToTheNextOne) {
    struct Restored {
        ~Restored() { dbengine::SetEngineMemoryLimit(dbengine::kEngineMemoryBytes); }
    } restored;
    dbengine::SetEngineMemoryLimit(sqlite3_memory_used() + (std::int64_t(56) << 20));
    std::string pairs;
    while (pairs.size() < 64000) pairs += ", 2, 3";
    for (int i = 0; i < 12; ++i) {
        const std::string sql = "SELECT DECODE(" + std::to_string(i + 10) + pairs + ", 'none') FROM DUAL";
        ASSERT_LE(sql.size(), dbengine::kMaxStatementBytes);
        ASSERT_EQ(FirstValue(sql), "'none'") << i << ": " << ErrorOf(sql);
    }
    EXPECT_EQ(FirstValue("SELECT COUNT(*) FROM APP.GRUPO WHERE CODIGO > 0"), "int:0");
}

struct SqliteMessageCase {
    const char* sqliteWords;  // what SQLite says of it
    std::string oracle;
    const char* error;  // how the error starts
};

// The messages of SQLite's parser and machine that a typed criterion
// reaches, each as the server's code and words.
const SqliteMessageCase kSqliteMessages[] = {
    {"row value misused", "SELECT * FROM APP.GRUPO WHERE (CODIGO = 1946,1)", "ORA-00907: missing right parenthesis"},
    {"row value misused", "SELECT * FROM APP.GRUPO WHERE (CODIGO, 1) = 1", "ORA-00907: missing right parenthesis"},
    {"Expression tree is too large", Ored(1200), "ORA-03001: unimplemented feature"},
    {"sub-select returns", "SELECT * FROM APP.GRUPO WHERE CODIGO IN (SELECT 1, 2 FROM DUAL)",
     "ORA-00913: too many values"},
    {"IN(...) element has", "SELECT * FROM APP.GRUPO WHERE (CODIGO, SEQUENCIAL) IN ((1, 2, 3))",
     "ORA-00913: too many values"},
    {"misuse of aggregate", "SELECT * FROM APP.GRUPO WHERE COUNT(*) > 1",
     "ORA-00934: group function is not allowed here"},
    {"aggregate functions are not allowed", "SELECT COUNT(*) FROM APP.GRUPO GROUP BY COUNT(*)",
     "ORA-00934: group function is not allowed here"},
    {"DISTINCT aggregates", "SELECT COUNT(DISTINCT CODIGO, DESCRICAO) FROM APP.GRUPO",
     "ORA-00909: invalid number of arguments"},
    {"ORDER BY term out of range", "SELECT CODIGO FROM APP.GRUPO ORDER BY 5",
     "ORA-01785: ORDER BY item must be the number of a SELECT-list expression"},
    {"ORDER BY term does not match any column",
     "SELECT CODIGO FROM APP.GRUPO UNION SELECT CODIGO FROM APP.GRUPO ORDER BY DESCRICAO",
     "ORA-01785: ORDER BY item must be the number of a SELECT-list expression"},
    {"GROUP BY term out of range", "SELECT CODIGO FROM APP.GRUPO GROUP BY 3",
     "ORA-00979: not a GROUP BY expression"},
    {"too many columns", "SELECT " + [] {
         std::string list = "1";
         for (int i = 1; i < 2100; ++i) list += ", 1";
         return list;
     }() + " FROM DUAL",
     "ORA-01792: maximum number of columns in a table or view is 1000"},
    {"syntax error", "SELECT * FROM APP.GRUPO WHERE CODIGO = = 1",
     "ORA-00900: invalid SQL statement (erro de sintaxe)"},
    {"no such column", "SELECT NOPE FROM APP.GRUPO", "ORA-00904: invalid identifier (coluna inexistente: NOPE)"},
    {"misuse of aggregate", "SELECT * FROM APP.GRUPO WHERE MAX(CODIGO) > 1",
     "ORA-00934: group function is not allowed here (função de grupo fora de lugar: MAX())"},
    {"too many terms in compound SELECT", "SELECT 1 FROM DUAL" + Repeated(" UNION ALL SELECT 1 FROM DUAL", 600),
     "ORA-03001: unimplemented feature (consultas unidas por UNION além do que o banco de dados processa)"},
    {"COLLATE", "SELECT COUNT(*) FROM (SELECT DESCRICAO COLLATE NOCASE D FROM APP.GRUPO) X WHERE D LIKE 'AZ%'",
     "ORA-00933: SQL command not properly ended"},
    // SQLite's syntax, which the server refuses.
    {"MATCH", "SELECT * FROM APP.GRUPO WHERE DESCRICAO MATCH 'x'", "ORA-00920: invalid relational operator"},
    {"REGEXP", "SELECT * FROM APP.GRUPO WHERE DESCRICAO REGEXP 'x'", "ORA-00920: invalid relational operator"},
    {"an empty IN list", "SELECT * FROM APP.GRUPO WHERE CODIGO IN ()", "ORA-00936: missing expression"},
    {"LIMIT", "SELECT * FROM APP.GRUPO LIMIT 1", "ORA-00933: SQL command not properly ended"},
    {"ISNULL", "SELECT * FROM APP.GRUPO WHERE DESCRICAO ISNULL", "ORA-00920: invalid relational operator"},
    {"NOTNULL", "SELECT * FROM APP.GRUPO WHERE (DESCRICAO) NOTNULL", "ORA-00920: invalid relational operator"},
    {"IS DISTINCT FROM", "SELECT * FROM APP.GRUPO WHERE DESCRICAO IS DISTINCT FROM 'x'",
     "ORA-00908: missing NULL keyword"},
    {"IS NOT DISTINCT FROM", "SELECT * FROM APP.GRUPO WHERE DESCRICAO IS NOT DISTINCT FROM 'x'",
     "ORA-00908: missing NULL keyword"},
    {"IS a value", "SELECT * FROM APP.GRUPO WHERE CODIGO IS 1", "ORA-00908: missing NULL keyword"},
    {"an empty escape", "SELECT * FROM APP.GRUPO WHERE DESCRICAO LIKE 'A%' ESCAPE ''",
     "ORA-01425: escape character must be character string of length 1"},
    {"an escape of two characters", "SELECT * FROM APP.GRUPO WHERE DESCRICAO LIKE 'A%' ESCAPE 'ab'",
     "ORA-01425: escape character must be character string of length 1"},
};

TEST_F(TranslatorTest, SqlitesMessagesAndSyntaxReachTheUserAsTheServersCodeAndWords) {
    for (const SqliteMessageCase& c : kSqliteMessages) {
        SCOPED_TRACE(c.sqliteWords);
        const std::string error = ErrorOf(c.oracle);
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
        for (const char* words : {"row value", "Expression tree", "GLOB", "parser stack", "sub-select",
                                  "term out of range", "syntax error", "no such", "misuse", "compound", "sqlite"})
            EXPECT_EQ(error.find(words), std::string::npos) << error;
    }
    // The words the server reads as names stay names.
    EXPECT_EQ(FirstValue("SELECT ISNULL FROM (SELECT 1 ISNULL FROM DUAL)"), "int:1");
    EXPECT_EQ(FirstValue("SELECT 'a' NOTNULL FROM DUAL"), "'a'");
    EXPECT_EQ(FirstValue("SELECT COUNT(*) FROM APP.GRUPO WHERE DESCRICAO IS NOT NULL AND 'a' LIKE 'a' ESCAPE '\\'"),
              "int:0");
    // The engine's LIKE takes a pattern as long as a literal at most.
    auto st = db->Prepare("SELECT COUNT(*) FROM DUAL WHERE DUMMY || '' LIKE :P");
    st->Bind("P", Variant(std::string(4001, '%')));
    EXPECT_EQ(ErrorOf([&] {
                  st->Execute();
                  st->Fetch();
              }),
              "ORA-00910: specified length too long for its datatype");
}

// Every result code SQLite may end a call with is an error with a code of
// the server's.
TEST_F(TranslatorTest, EverySqliteResultCodeIsAnErrorWithTheServersCode) {
    for (int rc = SQLITE_ERROR; rc <= SQLITE_NOTADB; ++rc) {
        SCOPED_TRACE(sqlite3_errstr(rc));
        const std::string error = dbengine::SqliteError(nullptr, rc).Message();
        EXPECT_TRUE(error.size() > 10 && error.rfind("ORA-", 0) == 0 && error[9] == ':') << error;
    }
}

// ------------------------------------------------ the prefix range's plan

// A prefix search keeps to its range whatever the order asked, and finds
// what the LIKE alone finds, in that order.
TEST_F(TranslatorTest, APrefixSearchUsesItsRangeWhateverTheOrder) {
    for (const char* sql : {"CREATE TABLE APP.P (C VARCHAR2(10) UNIQUE, D VARCHAR2(20))",
                            "CREATE INDEX APP.P_D ON APP.P (D)"})
        db->Prepare(sql)->Execute();
    // As many rows as a product table holds, each description in another
    // order than the codes.
    ASSERT_EQ(sqlite3_exec(db->Sqlite(),
                           "WITH R(N) AS (SELECT 0 UNION ALL SELECT N + 1 FROM R WHERE N < 99999) INSERT INTO "
                           "\"APP.P\" (C, D) SELECT 'P' || N, 'PRODUTO ' || (N * 7919 % 100000) FROM R",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    const std::string lookUp = "SELECT * FROM (\nselect c \"Código\", d \"Descrição\" from app.p\n)\n"
                               "/* Clausula WHERE */\nWHERE \"Código\" LIKE ";
    const auto rows = [&](const std::string& sql, const char* pattern) {
        auto st = db->Prepare(sql);
        if (!st->ParamNames().empty()) st->Bind("P", Variant(pattern));
        st->Execute();
        std::string found;
        while (st->Fetch()) found += st->Value(0).AsString() + " " + st->Value(1).AsString() + "\n";
        return found;
    };
    const struct {
        const char* order;
        const char* sqliteOrder;
    } cases[] = {{"", ""},
                 {"ORDER BY \"Código\"", "ORDER BY + \"Código\""},
                 {"ORDER BY \"Descrição\"", "ORDER BY + \"Descrição\""},
                 {"ORDER BY \"Descrição\" DESC, \"Código\"", "ORDER BY + \"Descrição\" DESC, + \"Código\""},
                 {"ORDER BY X.\"Código\" DESC", "ORDER BY + X.\"Código\" DESC"},
                 {"ORDER BY 1", "ORDER BY + \"Código\""},
                 {"ORDER BY 1 DESC", "ORDER BY + \"Código\" DESC"},
                 {"ORDER BY 2 DESC, 1", "ORDER BY + \"Descrição\" DESC, + \"Código\""},
                 {"ORDER BY 2, LENGTH(\"Código\")", "ORDER BY + \"Descrição\", LENGTH(\"Código\")"}};
    for (const auto& c : cases) {
        const char* order = c.order;
        SCOPED_TRACE(order);
        const std::string bound = lookUp + ":P\n/* Clausula ORDER BY */\n" + order;
        const std::string tail = std::string("\n/* Clausula ORDER BY */\n") + order;
        const std::string aliased = std::string(order).find("X.") == std::string::npos ? "" : " X";
        const auto withAlias = [&](std::string sql) { return sql.replace(sql.find("\n)\n"), 3, "\n)" + aliased + "\n"); };
        // No index serves the order's columns, so SQLite sorts what the range
        // finds (browse_bench shows the plan's cost on a product table).
        const std::string sqlite = dbengine::TranslateOracle(withAlias(bound), db->GetCatalog()).steps.at(0).sql;
        const std::size_t orderAt = std::min(sqlite.find("ORDER BY"), sqlite.size());
        EXPECT_EQ(sqlite.substr(orderAt), c.sqliteOrder) << sqlite;
        // An order SQLite's index would serve leaves it walking the whole index.
        if (*order) {
            EXPECT_THAT(Plan(sqlite, "P1234%"), AllOf(HasSubstr("SEARCH"), Not(HasSubstr("SCAN")))) << sqlite;
        }
        const std::string everyRow = rows(withAlias(lookUp + "'P1234%' || ''" + tail), "");
        EXPECT_EQ(rows(withAlias(bound), "P1234%"), everyRow);
        EXPECT_EQ(rows(withAlias(lookUp + "'P1234%'" + tail), ""), everyRow);
    }
    // The table's own select list, its columns by position, bare or named.
    for (const char* list : {"c, d", "c \"Código\", d AS \"Descrição\"", "p.c, p.d"}) {
        SCOPED_TRACE(list);
        const std::string sql = std::string("SELECT ") + list + " FROM app.p WHERE c LIKE :P ORDER BY 1 DESC, 2";
        const std::string sqlite = dbengine::TranslateOracle(sql, db->GetCatalog()).steps.at(0).sql;
        EXPECT_THAT(Plan(sqlite, "P1234%"), AllOf(HasSubstr("SEARCH"), Not(HasSubstr("SCAN")))) << sqlite;
        const std::string unranged =
            std::string("SELECT ") + list + " FROM app.p WHERE c || '' LIKE 'P1234%' ORDER BY 1 DESC, 2";
        EXPECT_EQ(rows(sql, "P1234%"), rows(unranged, ""));
    }
}

TEST(SplitScript, StatementsAndBlocks) {
    std::vector<std::string> s = dbengine::SplitScript(
        "-- a comment; still a comment\n"
        "CREATE TABLE A (X VARCHAR2(3) DEFAULT ';');\n"
        "SELECT CASE WHEN 1 = 1 THEN 1 END FROM DUAL;\n"
        "BEGIN APP.SETUP; APP.PKG.RECORD; END;\n"
        "INSERT INTO A VALUES ('x')\n/\n");
    ASSERT_EQ(s.size(), 4u);
    EXPECT_NE(s[0].find("DEFAULT ';')"), std::string::npos);
    EXPECT_EQ(s[2], "\nBEGIN APP.SETUP; APP.PKG.RECORD; END;");
    EXPECT_EQ(s[3], "\nINSERT INTO A VALUES ('x')\n");
}

// The splitter reads words as the translator does: a bind named like a
// keyword neither opens nor closes a block.
TEST(SplitScript, ABindIsNoKeyword) {
    std::vector<std::string> s = dbengine::SplitScript("BEGIN APP.PKG.RECORD(:END); END;\nSELECT :BEGIN FROM DUAL;");
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0], "BEGIN APP.PKG.RECORD(:END); END;");
    EXPECT_EQ(s[1], "\nSELECT :BEGIN FROM DUAL");
}

}  // namespace
