#pragma once

// The functions of Oracle a statement may call (DECODE, rewritten as CASE,
// besides): one table, which the translator reads to write each call and the
// engine to register what answers it. Any other name called is no function
// of the database: SQLite's own and the engine's ORA_ helpers are not a
// statement's to call.

#include "platform/rtl/Platform.h"

#include <span>
#include <string_view>

namespace dbengine {

struct OracleFunction {
    const char* oracle;
    // The function a translation calls: the engine's, or SQLite's own where
    // SQLite's of that name means what Oracle's does.
    const char* called;
    int minArgs;
    int maxArgs;
    enum class Answer { Engine, Sqlite } answer;
};

PLATFORM_API std::span<const OracleFunction> OracleFunctions();
// The row of an Oracle name in capitals; null when it is no function of the
// table.
const OracleFunction* FindOracleFunction(std::string_view upperName);

}  // namespace dbengine
