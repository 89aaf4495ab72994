// What one user's statement may cost the others: whatever a session runs
// (a slow write, a long criterion, a SET ROLE), it ends with its error and
// another session's save commits meanwhile.

#include "ErpDatabase.h"

#include <chrono>
#include <filesystem>
#include <future>
#include <thread>

namespace erpdb::testing {
namespace {

using ::testing::AnyOf;
using ::testing::StartsWith;

const std::string kLockHeld = "ORA-00040: active time limit exceeded - call aborted";
// A pattern that a text of 'a's matches nowhere, but only at its last
// character: a LIKE of it walks the text once for each of its characters.
const std::string kNearMatch = [] {
    std::string pattern = "%";
    for (int i = 0; i < 1999; ++i) pattern += "a_";
    return pattern + "b";
}();
// Longer than any step may take.
const std::string kLongText(2 << 20, 'a');
// Rows of 4,000 characters, the longest text a statement makes.
const std::string kLongRows =
    "WITH R(N, T) AS (SELECT 1, T || T || T || T FROM (SELECT REPLACE(REPLACE(REPLACE('a', 'a', 'aaaaaaaaaa'), 'a', "
    "'aaaaaaaaaa'), 'a', 'aaaaaaaaaa') T FROM DUAL) UNION ALL SELECT N + 1, T FROM R)";

// What a statement gives: its rows' first values, or its error.
std::string FirstValuesOrError(dbengine::Connection& connection, const std::string& sql, const Binds& binds = {}) {
    try {
        std::unique_ptr<dbengine::Statement> rows = Exec(connection, sql, binds);
        std::string values;
        while (rows->Fetch()) values += rows->Value(0).AsString() + "|";
        return values;
    } catch (const EDBEngineError& error) {
        return error.Message();
    }
}

const struct {
    const char* what;
    std::string sql;
    std::string outcome;  // how the rows or the error start
    Binds binds = {};
} kLongCalls[] = {
    {"the row reload's dummy update over endless rows",
     "UPDATE DUAL SET DUMMY = DUMMY WHERE 0 < (" + kEndlessRows + " SELECT COUNT(*) FROM R)", kLockHeld},
    {"an update of a writable table over endless rows",
     "UPDATE TULVA_VEN.GRUPO_ICMS SET DESCRICAO = DESCRICAO WHERE 0 < (" + kEndlessRows + " SELECT COUNT(*) FROM R)",
     kLockHeld},
    {"the row reload's dummy update over one LIKE of a long bound text",
     "UPDATE DUAL SET DUMMY = DUMMY WHERE :T LIKE '" + kNearMatch + "'",
     kLockHeld,
     {{"T", kLongText}}},
    {"a LIKE of long texts, one step of milliseconds",
     kLongRows + " SELECT COUNT(*) FROM R WHERE T LIKE '%" + std::string(3998, 'a') + "b'", kCallLimit},
    {"SET ROLE with a pattern's name and password", "SET ROLE \"A*B\" IDENTIFIED BY \"*\"",
     "ORA-01919: role 'A*B' does not exist"},
    {"SET ROLE with a one-letter password", "SET ROLE TULVA_ADMIN IDENTIFIED BY \"o\"",
     "ORA-01924: role 'TULVA_ADMIN' not granted or does not exist"},
};

// The profile's limit is above another session's lock wait, so that a write
// holding the lock for the whole limit would make the other's save fail.
constexpr double kProfileLimitSeconds = 6;

TEST_F(ErpDatabase, WhateverASessionRunsAnotherSessionsSaveCommits) {
    Settings profile = MakeSettings();
    profile.callLimitSeconds = kProfileLimitSeconds;
    driver_ = RegisterOracleDriver(profile);
    dbengine::Connection& saver = Connect(kSeller);
    int saves = 0;
    for (const UserCase& user : {kReader, kSeller}) {
        dbengine::Connection& session = Connect(user);
        for (const auto& call : kLongCalls) {
            SCOPED_TRACE(std::string(user.name) + ": " + call.what);
            std::future<std::string> outcome =
                std::async(std::launch::async, [&] { return FirstValuesOrError(session, call.sql, call.binds); });
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            const std::string description = "SALVO " + std::to_string(++saves);
            try {
                saver.StartTransaction();
                Exec(saver, "UPDATE TULVA_VEN.GRUPO_ICMS SET DESCRICAO = :D WHERE CODIGO_GRUPO_ICMS = 100",
                     {{"D", description}});
                saver.Commit();
            } catch (const EDBEngineError& error) {
                ADD_FAILURE() << "the save failed: " << error.Message();
                if (saver.InTransaction()) saver.Rollback();
            }
            EXPECT_THAT(outcome.get(), StartsWith(call.outcome));
            dbengine::Connection& reader = Connect(kAdmin);
            EXPECT_EQ(
                Value(reader, "SELECT DESCRICAO FROM TULVA_VEN.GRUPO_ICMS WHERE CODIGO_GRUPO_ICMS = 100").AsString(),
                description);
            Close(reader);
        }
        // The session goes on.
        EXPECT_EQ(FirstValuesOrError(session, "SELECT DUMMY FROM DUAL"), "X|");
        Close(session);
    }
}

// A text a statement reads may be as long as memory allows (a stored formula,
// a bound value), and one function of it (LIKE, INSTR, UPPER, ...) a single
// step of SQLite's: each asks the call's bounds as it walks the text, from
// the call's start, so the call ends at its limit whatever the texts. The
// formulas are stored, and what matches read back, by a session of the
// usual profile, so that only the steps run under the short limit.
TEST_F(ErpDatabase, NoStepOverALongTextOutlastsTheCallLimit) {
    dbengine::Connection& unbounded = Connect(kReader);
    Exec(unbounded, "UPDATE TULVA_VEN.ITEM_GRUPO_ICMS_IMPOSTO SET FORMULA = :F", {{"F", kLongText}});
    Settings profile = MakeSettings();
    profile.callLimitSeconds = 0.5;
    driver_ = RegisterOracleDriver(profile);
    dbengine::Connection& session = Connect(kReader);
    const std::string formulas = "SELECT COUNT(*) FROM TULVA_VEN.ITEM_GRUPO_ICMS_IMPOSTO WHERE ";
    const struct {
        std::string sql;
        Binds binds;
    } kLongSteps[] = {
        {formulas + "FORMULA LIKE '" + kNearMatch + "'", {}},
        {"SELECT COUNT(*) FROM DUAL WHERE :T LIKE '" + kNearMatch + "'", {{"T", kLongText}}},
        {"SELECT COUNT(*) FROM DUAL WHERE :T LIKE :P ESCAPE '!'", {{"T", kLongText}, {"P", kNearMatch}}},
        {formulas + "INSTR(FORMULA, :P) > 0", {{"P", kLongText.substr(1 << 20) + "b"}}},
        // Each start position compares the whole part.
        {"UPDATE DUAL SET DUMMY = DUMMY WHERE INSTR(:T, :P) > 0",
         {{"T", kLongText}, {"P", kLongText.substr(1 << 20) + "b"}}},
        {"SELECT DUMMY FROM DUAL WHERE EXISTS (" + formulas + "FORMULA LIKE '" + kNearMatch + "')", {}},
        {"UPDATE DUAL SET DUMMY = DUMMY WHERE EXISTS (" + formulas + "FORMULA LIKE '" + kNearMatch + "')", {}},
        // Linear, but over a text of seconds.
        {"SELECT LENGTH(UPPER(LOWER(:T))) FROM DUAL",
         {{"T",
           [] {
               std::string accented;
               for (int i = 0; i < (24 << 20); ++i) accented += "é";
               return accented;
           }()}}},
    };
    for (const auto& step : kLongSteps) {
        SCOPED_TRACE(step.sql.substr(0, 120));
        EXPECT_EQ(FirstValuesOrError(session, step.sql, step.binds), kCallLimit);
    }
    // The session goes on; what matches still does.
    EXPECT_EQ(FirstValuesOrError(session, "SELECT DUMMY FROM DUAL"), "X|");
    EXPECT_EQ(FirstValuesOrError(unbounded, formulas + "FORMULA LIKE 'a_a%' AND INSTR(FORMULA, 'b') = 0"),
              FirstValuesOrError(unbounded, "SELECT COUNT(*) FROM TULVA_VEN.ITEM_GRUPO_ICMS_IMPOSTO"));
}

// A sort of long rows needs more memory than the engine may take: the call
// ends with Oracle's error, the memory is given back, and the session saves.
TEST_F(ErpDatabase, ACallPastTheEnginesMemoryEndsWithOutOfProcessMemory) {
    for (const UserCase& user : {kReader, kSeller}) {
        SCOPED_TRACE(user.name);
        dbengine::Connection& session = Connect(user);
        EXPECT_THAT(FirstValuesOrError(session, kLongRows + " SELECT N FROM R ORDER BY T DESC, N"),
                    StartsWith("ORA-04030: out of process memory"));
        session.StartTransaction();
        Exec(session, "UPDATE TULVA_VEN.GRUPO_ICMS SET DESCRICAO = :D WHERE CODIGO_GRUPO_ICMS = 100",
             {{"D", std::string("SALVO POR ") + user.name}});
        session.Commit();
        Close(session);
    }
}

// A write cut by the call limit leaves its pages in the log; the log is cut
// back once a checkpoint has emptied it, at the next save. On a busy machine
// the write's hold of the lock, counted in time passed, may end it first.
TEST_F(ErpDatabase, TheLogShrinksBackAfterAWriteCutByTheCallLimit) {
    Settings profile = MakeSettings();
    profile.callLimitSeconds = 1;
    driver_ = RegisterOracleDriver(profile);
    dbengine::Connection& session = Connect(kSeller);
    const std::string log = DatabasePath() + "-wal";
    EXPECT_THAT(FirstValuesOrError(session,
                        "INSERT INTO TULVA_VEN.GRUPO_ICMS (CODIGO_GRUPO_ICMS, DESCRICAO) SELECT N + 1000, "
                        "'GRUPO ' || N FROM (" +
                            kEndlessRows + " SELECT N FROM R)"),
                AnyOf(StartsWith(kCallLimit), StartsWith(kLockHeld)));
    // What a second of the machine writes: a sanitized build may write too
    // little to pass the limit, and then has nothing to cut back.
    if (std::filesystem::file_size(log) <= std::uintmax_t(4) << 20)
        GTEST_SKIP() << "the cut write left only " << std::filesystem::file_size(log) << " bytes in the log";
    Exec(session, "UPDATE TULVA_VEN.GRUPO_ICMS SET DESCRICAO = 'SALVO' WHERE CODIGO_GRUPO_ICMS = 100");
    Exec(session, "UPDATE TULVA_VEN.GRUPO_ICMS SET DESCRICAO = 'SALVO DE NOVO' WHERE CODIGO_GRUPO_ICMS = 100");
    EXPECT_LE(std::filesystem::file_size(log), std::uintmax_t(4) << 20);
}

}  // namespace
}  // namespace erpdb::testing
