#include "platform/db/OracleFunctions.h"

#include <limits>

namespace dbengine {

namespace {

constexpr int kAny = std::numeric_limits<int>::max();
constexpr auto kEngine = OracleFunction::Answer::Engine;
constexpr auto kSqlite = OracleFunction::Answer::Sqlite;

// Every text function is the engine's, registered over SQLite's of its name
// where there is one: SQLite's walk a text without asking the call's bounds,
// and read it by another UTF-8 rule.
constexpr OracleFunction kFunctions[] = {
    {"NVL", "COALESCE", 2, 2, kSqlite},
    {"TO_CHAR", "ORA_TO_CHAR", 1, 2, kEngine},
    {"TO_DATE", "ORA_TO_DATE", 1, 2, kEngine},
    {"TRUNC", "ORA_TRUNC", 1, 2, kEngine},
    {"ROUND", "ORA_ROUND", 1, 2, kEngine},
    {"TO_NUMBER", "ORA_TO_NUMBER", 1, 1, kEngine},
    {"CHR", "ORA_CHR", 1, 1, kEngine},
    {"UPPER", "UPPER", 1, 1, kEngine},
    {"LOWER", "LOWER", 1, 1, kEngine},
    {"TRIM", "TRIM", 1, 2, kEngine},
    {"LTRIM", "LTRIM", 1, 2, kEngine},
    {"RTRIM", "RTRIM", 1, 2, kEngine},
    {"SUBSTR", "SUBSTR", 2, 3, kEngine},
    {"REPLACE", "REPLACE", 2, 3, kEngine},
    {"LENGTH", "LENGTH", 1, 1, kEngine},
    {"INSTR", "INSTR", 2, 4, kEngine},
    {"COALESCE", "COALESCE", 2, kAny, kSqlite},
    {"COUNT", "COUNT", 1, 1, kSqlite},
    {"SUM", "SUM", 1, 1, kSqlite},
    {"AVG", "AVG", 1, 1, kSqlite},
    {"MIN", "MIN", 1, 1, kSqlite},
    {"MAX", "MAX", 1, 1, kSqlite},
};

}  // namespace

std::span<const OracleFunction> OracleFunctions() { return kFunctions; }

const OracleFunction* FindOracleFunction(std::string_view upperName) {
    for (const OracleFunction& f : kFunctions)
        if (upperName == f.oracle) return &f;
    return nullptr;
}

}  // namespace dbengine
