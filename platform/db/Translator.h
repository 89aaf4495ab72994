#pragma once

// Oracle dialect to SQLite: the one place where the library's SQL is
// rewritten. A pure function of the statement text and the catalog of the
// connection; what it cannot translate faithfully it refuses with an
// EDBEngineError naming the construct.

#include "platform/db/DBError.h"
#include "platform/rtl/Platform.h"

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace dbengine {

class Catalog;

// One thing a statement does. A plain statement is one Sql step; an
// anonymous block is a list of Sql and Call steps.
struct PLATFORM_API TranslatedStep {
    enum class Kind { Sql, Call, SetRole };
    Kind kind = Kind::Sql;
    // SQLite text; a bind is written ?N, N the 1-based index into
    // Translation::params. For a Call, "SELECT <args>" (empty without args).
    std::string sql;
    // Call: the catalog procedure; SetRole: the role (names in capitals).
    std::string routine;
    // SetRole: the password as written, or the 1-based bind index giving it.
    std::string password;
    int passwordParam = 0;
    // Result columns (by name) that carry dates although no declared type
    // says so: SYSDATE, TO_DATE, TRUNC of those.
    std::vector<std::string> dateColumns;
    // Sql: the table an INSERT writes, in SQLite's text; empty otherwise.
    std::string insertTable;
    // Sql: the places (from 0) of the binds that are patterns of a LIKE given
    // the range of its prefix, and the text without those ranges, which
    // reads the table when a bound pattern has no prefix (the range would
    // walk the whole index).
    std::vector<int> prefixPatterns;
    std::string sqlWithoutPrefixRanges;
};

// The days a DATE holds, as day numbers: years 1 to 9999, those the date
// conversions read and write; what they and a DATE column say past them.
inline constexpr double kFirstDay = -693593, kDayAfterLast = 2958466;
inline constexpr const char* kYearRange = "ORA-01841: (full) year must be between 1 and 9999, and not be 0";

struct PLATFORM_API Translation {
    std::vector<TranslatedStep> steps;
    // Bind names as first written after ':'; one name used twice is one bind.
    std::vector<std::string> params;
};

// The longest statement text the translator takes, as the server's
// documented bound; a longer one is refused at once (ORA-24373).
inline constexpr std::size_t kMaxStatementBytes = 64 * 1024;

// What a column of the database holds: Oracle converts a text compared
// with or assigned to a number or a date, and a date read as text, by the
// session's formats.
enum class ValueKind { Unknown, Text, Number, Date };

// The kinds of columns by their names; a name of two kinds is Unknown.
using KindsByName = std::unordered_map<std::string, ValueKind>;

// The columns of the tables and views a statement names, as the engine
// finds them in the database.
class PLATFORM_API ColumnKinds {
public:
    virtual ~ColumnKinds() = default;
    // The columns of the table or view named (SQLite's name, as the
    // translation writes it) and their kinds; none when there is no such.
    // Valid while the translation that asked runs.
    virtual const KindsByName& ColumnsOf(const std::string& table) const = 0;
};

// A refusal in the translator's own words is given in language. Without
// the columns' kinds, no column's value is converted.
PLATFORM_API Translation TranslateOracle(const std::string& oracleSql, const Catalog& catalog,
                                         MessageLanguage language = MessageLanguage::English,
                                         const ColumnKinds* kinds = nullptr);

// The statements of a script: separated by ';' (a block runs to its END;)
// or by a line holding only '/'.
PLATFORM_API std::vector<std::string> SplitScript(const std::string& oracleScript);

}  // namespace dbengine
