// Oracle's built-ins registered as SQLite functions, with Oracle's semantics:
// empty text is Null, numbers render as Oracle renders them, dates are day
// numbers. Catalog functions are served from here too.

#include "platform/db/EngineFormat.h"
#include "platform/db/EngineText.h"

#include <sqlite3.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cmath>
#include <new>
#include <optional>
#include <string_view>
#include <vector>

namespace dbengine {

namespace {

// ------------------------------------------------------------------ values

bool IsNull(sqlite3_value* v) { return sqlite3_value_type(v) == SQLITE_NULL; }

void SetText(sqlite3_context* ctx, const std::string& s) {
    if (s.empty()) sqlite3_result_null(ctx);  // Oracle's empty text is Null
    else sqlite3_result_text64(ctx, s.data(), s.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

// Oracle's VARCHAR2 in SQL holds at most this many bytes. A function's text
// result may be that long, or as long as its longest text argument when that
// is longer (a memo's or a bound value's text passes through UPPER, TRIM or a
// REPLACE that does not lengthen it); Oracle cuts the other functions'
// results short without a word, the engine refuses them as it does ||.
constexpr std::size_t kMaxTextBytes = 4000;

void CheckResultLength(std::size_t bytes, std::size_t longestArgument) {
    if (bytes > std::max(kMaxTextBytes, longestArgument))
        Refuse("ORA-01489: result of string concatenation is too long");
}

void SetGrownText(sqlite3_context* ctx, const std::string& s, std::size_t longestArgument) {
    CheckResultLength(s.size(), longestArgument);
    SetText(ctx, s);
}

void SetNumber(sqlite3_context* ctx, double d) {
    if (std::floor(d) == d && std::fabs(d) < 9e15) sqlite3_result_int64(ctx, static_cast<sqlite3_int64>(d));
    else sqlite3_result_double(ctx, d);
}

Connection& ConnectionOf(sqlite3_context* ctx) { return *static_cast<Connection*>(sqlite3_user_data(ctx)); }

char DecimalOf(sqlite3_context* ctx) { return ConnectionOf(ctx).impl().decimalSeparator; }

std::string Bytes(sqlite3_value* v) {
    const char* p = reinterpret_cast<const char*>(sqlite3_value_text(v));
    return std::string(p ? p : "", static_cast<size_t>(sqlite3_value_bytes(v)));
}

// A value as text, numbers rendered with the session's decimal separator.
std::string Text(sqlite3_context* ctx, sqlite3_value* v) {
    switch (sqlite3_value_type(v)) {
        case SQLITE_NULL: return std::string();
        case SQLITE_FLOAT: return NumberText(sqlite3_value_double(v), DecimalOf(ctx));
        default: return Bytes(v);
    }
}

// Implicit text to number conversion, with the session's decimal separator
// or a point; ORA-01722 when it is none.
double Number(sqlite3_context* ctx, sqlite3_value* v) {
    int type = sqlite3_value_type(v);
    if (type == SQLITE_INTEGER || type == SQLITE_FLOAT) return sqlite3_value_double(v);
    std::string s = Text(ctx, v);
    size_t b = s.find_first_not_of(' '), e = s.find_last_not_of(' ');
    if (b == std::string::npos) Refuse("ORA-01722: invalid number");
    s = s.substr(b, e - b + 1);
    std::replace(s.begin(), s.end(), DecimalOf(ctx), '.');
    if (s[0] == '+') s.erase(0, 1);
    // Digits, a point and an exponent only: never "inf" or "nan".
    if (s.empty() || s.find_first_not_of("0123456789.eE+-") != std::string::npos) Refuse("ORA-01722: invalid number");
    double d = 0;
    std::from_chars_result r = std::from_chars(s.data(), s.data() + s.size(), d);
    if (r.ec != std::errc() || r.ptr != s.data() + s.size()) Refuse("ORA-01722: invalid number");
    return d;
}

Variant ToVariant(sqlite3_value* v) {
    switch (sqlite3_value_type(v)) {
        case SQLITE_NULL: return Variant::Null();
        case SQLITE_INTEGER: return Variant(static_cast<std::int64_t>(sqlite3_value_int64(v)));
        case SQLITE_FLOAT: return Variant(sqlite3_value_double(v));
        default: return Variant(Bytes(v));
    }
}

void SetVariant(sqlite3_context* ctx, const Variant& v) {
    switch (v.Type()) {
        case varEmpty:
        case varNull: sqlite3_result_null(ctx); break;
        case varBoolean: sqlite3_result_int(ctx, v.AsBoolean() ? 1 : 0); break;
        case varInteger: sqlite3_result_int64(ctx, v.AsInteger()); break;
        case varDouble:
        case varDate: sqlite3_result_double(ctx, v.AsFloat()); break;
        case varString: SetText(ctx, v.AsString()); break;
    }
}

// What a function raised, as SQLite's error of the statement: nothing may
// unwind through SQLite. The engine's errors are raised again by the
// statement as they were.
void ReportRaised(sqlite3_context* ctx, Connection& connection) {
    try {
        throw;
    } catch (const CallCut&) {
        sqlite3_result_error_code(ctx, SQLITE_INTERRUPT);
    } catch (const FunctionError& e) {
        sqlite3_result_error(ctx, e.message.c_str(), -1);
    } catch (const std::bad_alloc&) {
        sqlite3_result_error_nomem(ctx);
    } catch (const std::exception& e) {
        KeepFunctionError(connection, std::current_exception());
        sqlite3_result_error(ctx, e.what(), -1);
    } catch (...) {
        KeepFunctionError(connection, std::current_exception());
        sqlite3_result_error(ctx, "the function failed", -1);
    }
}

// Runs a function body, turning what it raises into SQLite's error.
template <class Body> void Guarded(sqlite3_context* ctx, Body body) {
    try {
        body();
    } catch (...) {
        ReportRaised(ctx, ConnectionOf(ctx));
    }
}

// ---------------------------------------------------------------- built-ins

void OraSysdate(sqlite3_context* ctx, int, sqlite3_value**) {
    Guarded(ctx, [&] { sqlite3_result_double(ctx, ConnectionOf(ctx).Now()); });
}

void OraUser(sqlite3_context* ctx, int, sqlite3_value**) {
    Guarded(ctx, [&] { SetText(ctx, ConnectionOf(ctx).User()); });
}

void OraNextval(sqlite3_context* ctx, int, sqlite3_value** argv) {
    Guarded(ctx, [&] { SetNumber(ctx, NextSequenceValue(ConnectionOf(ctx), Text(ctx, argv[0]))); });
}

void OraCurrval(sqlite3_context* ctx, int, sqlite3_value** argv) {
    Guarded(ctx, [&] { SetNumber(ctx, CurrentSequenceValue(ConnectionOf(ctx), Text(ctx, argv[0]))); });
}

// Oracle's ||: Null counts as empty text; only nulls give Null.
void OraConcat(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    Guarded(ctx, [&] {
        std::vector<std::string> pieces;
        std::size_t bytes = 0, longest = 0;
        for (int i = 0; i < argc; ++i) {
            pieces.push_back(Text(ctx, argv[i]));
            bytes += pieces.back().size();
            longest = std::max(longest, pieces.back().size());
        }
        CheckResultLength(bytes, longest);
        std::string out;
        out.reserve(bytes);
        for (const std::string& piece : pieces) out += piece;
        SetText(ctx, out);
    });
}

void OraToChar(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    Guarded(ctx, [&] {
        if (IsNull(argv[0]) || (argc > 1 && IsNull(argv[1]))) return sqlite3_result_null(ctx);
        if (argc == 1) {
            int type = sqlite3_value_type(argv[0]);
            return SetText(ctx,
                           type == SQLITE_TEXT ? Text(ctx, argv[0]) : NumberText(Number(ctx, argv[0]), DecimalOf(ctx)));
        }
        std::string model = Text(ctx, argv[1]);
        if (IsDateModel(model)) return SetGrownText(ctx, FormatDate(Number(ctx, argv[0]), model), model.size());
        SetGrownText(ctx,
                     FormatNumber(Number(ctx, argv[0]), model, DecimalOf(ctx), ConnectionOf(ctx).impl().groupSeparator),
                     model.size());
    });
}

void OraToDate(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    Guarded(ctx, [&] {
        if (IsNull(argv[0])) return sqlite3_result_null(ctx);
        std::string format = argc > 1 ? Text(ctx, argv[1]) : kDefaultDateFormat;
        sqlite3_result_double(ctx, ParseDate(Text(ctx, argv[0]), format, ConnectionOf(ctx).Now()));
    });
}

void OraToNumber(sqlite3_context* ctx, int, sqlite3_value** argv) {
    Guarded(ctx, [&] {
        if (IsNull(argv[0])) return sqlite3_result_null(ctx);
        SetNumber(ctx, Number(ctx, argv[0]));
    });
}

// TRUNC(number[, digits]) and TRUNC(date[, unit]); ROUND(number[, digits]).
template <bool Round> void OraToPlaces(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    Guarded(ctx, [&] {
        if (IsNull(argv[0]) || (argc > 1 && IsNull(argv[1]))) return sqlite3_result_null(ctx);
        double x = Number(ctx, argv[0]);
        if (!Round && argc > 1 && sqlite3_value_type(argv[1]) == SQLITE_TEXT)
            return SetNumber(ctx, TruncDate(x, Text(ctx, argv[1])));
        SetNumber(ctx, ToPlaces(x, argc > 1 ? Number(ctx, argv[1]) : 0.0, Round));
    });
}

bool IsNumeric(sqlite3_value* v) {
    int type = sqlite3_value_type(v);
    return type == SQLITE_INTEGER || type == SQLITE_FLOAT;
}

// A chain of + and -, or of * and /, of Oracle, left to right:
// ORA_ARITHMETIC(a, b, c, '+-') is a + b - c. Text operands are converted to
// numbers, integers stay exact, other results are their decimal form; a Null
// makes the rest Null.
void OraArithmetic(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    Guarded(ctx, [&] {
        if (argc < 3 || Bytes(argv[argc - 1]).size() != static_cast<size_t>(argc - 2))
            Refuse("ORA-00909: invalid number of arguments");
        const std::string signs = Bytes(argv[argc - 1]);
        if (IsNull(argv[0])) return sqlite3_result_null(ctx);
        bool exact = sqlite3_value_type(argv[0]) == SQLITE_INTEGER;
        sqlite3_int64 whole = exact ? sqlite3_value_int64(argv[0]) : 0;
        double value = exact ? 0 : Number(ctx, argv[0]);
        for (int k = 1; k < argc - 1; ++k) {
            if (IsNull(argv[k])) return sqlite3_result_null(ctx);
            const char op = signs[static_cast<size_t>(k - 1)];
            if (exact && op != '/' && sqlite3_value_type(argv[k]) == SQLITE_INTEGER) {
                sqlite3_int64 b = sqlite3_value_int64(argv[k]), result = 0;
                bool overflow = op == '+'   ? __builtin_add_overflow(whole, b, &result)
                                : op == '-' ? __builtin_sub_overflow(whole, b, &result)
                                            : __builtin_mul_overflow(whole, b, &result);
                if (!overflow) {
                    whole = result;
                    continue;
                }
            }
            double a = exact ? static_cast<double>(whole) : value, b = Number(ctx, argv[k]);
            if (op == '/' && b == 0) Refuse("ORA-01476: divisor is equal to zero");
            double result = op == '+' ? a + b : op == '-' ? a - b : op == '*' ? a * b : a / b;
            if (!std::isfinite(result)) Refuse("ORA-01426: numeric overflow");
            value = DecimalValue(result);
            // As a value of its own: a whole number is an integer again.
            exact = std::floor(value) == value && std::fabs(value) < 9e15;
            if (exact) whole = static_cast<sqlite3_int64>(value);
        }
        if (exact) sqlite3_result_int64(ctx, whole);
        else SetNumber(ctx, value);
    });
}

int Sign(double d) { return (d > 0) - (d < 0); }

// Oracle's comparison: a text compared with a number is converted to a
// number; numbers compare by their decimal form, texts byte by byte.
int Compare(sqlite3_context* ctx, sqlite3_value* a, sqlite3_value* b) {
    if (sqlite3_value_type(a) == SQLITE_BLOB || sqlite3_value_type(b) == SQLITE_BLOB)
        Refuse("ORA-00932: inconsistent datatypes");
    if (IsNumeric(a) || IsNumeric(b)) {
        if (sqlite3_value_type(a) == SQLITE_INTEGER && sqlite3_value_type(b) == SQLITE_INTEGER) {
            sqlite3_int64 x = sqlite3_value_int64(a), y = sqlite3_value_int64(b);
            return (x > y) - (x < y);
        }
        return Sign(DecimalValue(Number(ctx, a)) - DecimalValue(Number(ctx, b)));
    }
    std::string x = Bytes(a), y = Bytes(b);
    return x.compare(y) < 0 ? -1 : x == y ? 0 : 1;
}

void OraCompare(sqlite3_context* ctx, int, sqlite3_value** argv) {
    Guarded(ctx, [&] {
        if (IsNull(argv[0]) || IsNull(argv[1])) return sqlite3_result_null(ctx);
        sqlite3_result_int(ctx, Compare(ctx, argv[0], argv[1]));
    });
}

// DECODE's match of x with a search value: Null matches Null, and x is
// compared as the type of the search value (a number with a text search
// value as its text).
void OraDecodeMatch(sqlite3_context* ctx, int, sqlite3_value** argv) {
    Guarded(ctx, [&] {
        sqlite3_value* x = argv[0];
        sqlite3_value* search = argv[1];
        bool match = IsNull(x) || IsNull(search) ? IsNull(x) && IsNull(search)
                     : IsNumeric(x) && sqlite3_value_type(search) == SQLITE_TEXT
                         ? NumberText(Number(ctx, x), DecimalOf(ctx)) == Bytes(search)
                         : Compare(ctx, x, search) == 0;
        sqlite3_result_int(ctx, match ? 1 : 0);
    });
}

// UPPER and LOWER: a letter's other case may take more bytes.
template <bool Upper> void FoldCaseOf(sqlite3_context* ctx, int, sqlite3_value** argv) {
    Guarded(ctx, [&] {
        if (IsNull(argv[0])) return sqlite3_result_null(ctx);
        const std::string text = Text(ctx, argv[0]);
        WorkBound bound(ConnectionOf(ctx));
        SetGrownText(ctx, FoldCase(text, Upper, bound), text.size());
    });
}

// TRIM, LTRIM and RTRIM of a set of characters (blanks by default).
template <bool Left, bool Right> void Trim(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    Guarded(ctx, [&] {
        if (IsNull(argv[0]) || (argc > 1 && IsNull(argv[1]))) return sqlite3_result_null(ctx);
        WorkBound bound(ConnectionOf(ctx));
        std::u32string s = Decode(Text(ctx, argv[0]), bound);
        std::u32string set = argc > 1 ? Decode(Text(ctx, argv[1]), bound) : U" ";
        std::sort(set.begin(), set.end());
        const auto inSet = [&](char32_t c) { return std::binary_search(set.begin(), set.end(), c); };
        size_t b = 0, e = s.size();
        while (Left && b < e && inSet(s[b])) ++b;
        while (Right && e > b && inSet(s[e - 1])) --e;
        SetText(ctx, Encode(s.substr(b, e - b), bound));
    });
}

// SUBSTR in characters: position 0 is 1, a negative one counts from the end.
void Substr(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    Guarded(ctx, [&] {
        for (int i = 0; i < argc; ++i)
            if (IsNull(argv[i])) return sqlite3_result_null(ctx);
        WorkBound bound(ConnectionOf(ctx));
        std::u32string s = Decode(Text(ctx, argv[0]), bound);
        long long n = static_cast<long long>(s.size());
        long long pos = static_cast<long long>(std::trunc(Number(ctx, argv[1])));
        if (pos == 0) pos = 1;
        if (pos < 0) pos = n + pos + 1;
        if (pos < 1 || pos > n) return sqlite3_result_null(ctx);
        long long len = argc > 2 ? static_cast<long long>(std::trunc(Number(ctx, argv[2]))) : n;
        if (len < 1) return sqlite3_result_null(ctx);
        SetText(ctx, Encode(s.substr(static_cast<size_t>(pos - 1), static_cast<size_t>(len)), bound));
    });
}

// Where the pattern occurs in the text, left to right and without overlap,
// in one pass over the text (Knuth-Morris-Pratt): whatever the two hold.
std::vector<std::size_t> Occurrences(const std::string& text, const std::string& pattern, WorkBound& bound) {
    std::vector<std::size_t> border(pattern.size(), 0);
    for (std::size_t i = 1, k = 0; i < pattern.size(); ++i) {
        bound.Did(1);
        while (k > 0 && pattern[i] != pattern[k]) k = border[k - 1];
        if (pattern[i] == pattern[k]) ++k;
        border[i] = k;
    }
    std::vector<std::size_t> found;
    for (std::size_t i = 0, k = 0; i < text.size(); ++i) {
        bound.Did(1);
        while (k > 0 && text[i] != pattern[k]) k = border[k - 1];
        if (text[i] == pattern[k]) ++k;
        if (k == pattern.size()) {
            found.push_back(i + 1 - k);
            k = 0;
        }
    }
    return found;
}

// REPLACE(s, from[, to]): without 'to' the occurrences are removed. Its
// length is known before it is made.
void Replace(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    Guarded(ctx, [&] {
        if (IsNull(argv[0])) return sqlite3_result_null(ctx);
        const std::string s = Text(ctx, argv[0]);
        const std::string from = Text(ctx, argv[1]);
        const std::string to = argc > 2 ? Text(ctx, argv[2]) : std::string();
        if (from.empty()) return SetText(ctx, s);
        WorkBound bound(ConnectionOf(ctx));
        const std::vector<std::size_t> found = Occurrences(s, from, bound);
        const std::size_t bytes = s.size() - found.size() * from.size() + found.size() * to.size();
        CheckResultLength(bytes, std::max(s.size(), to.size()));
        std::string out;
        out.reserve(bytes);
        std::size_t done = 0;
        for (const std::size_t at : found) {
            out.append(s, done, at - done);
            out += to;
            done = at + from.size();
        }
        out.append(s, done);
        SetText(ctx, out);
    });
}

// The text of a value without a copy, numbers as SQLite renders them.
std::string_view View(sqlite3_value* v) {
    const char* p = reinterpret_cast<const char*>(sqlite3_value_text(v));
    return {p ? p : "", static_cast<size_t>(sqlite3_value_bytes(v))};
}

// x LIKE pattern [ESCAPE e], SQLite's like(pattern, x[, e]), case-sensitive
// as Oracle's: the call's bounds are asked as it walks a long text.
void Like(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    Guarded(ctx, [&] {
        for (int i = 0; i < argc; ++i)
            if (IsNull(argv[i])) return sqlite3_result_null(ctx);
        const std::string_view pattern = View(argv[0]);
        // A pattern is at most as long as a literal.
        if (pattern.size() > kMaxTextBytes) Refuse("LIKE or GLOB pattern too complex");
        const std::string_view escape = argc > 2 ? View(argv[2]) : std::string_view();
        if (argc > 2 && (escape.empty() || CharacterBytes(escape, 0) != escape.size()))
            Refuse("ESCAPE expression must be a single character");
        // A constant pattern is read once for all the rows.
        struct Read {
            std::string escape;
            std::optional<std::vector<LikePiece>> pieces;
        };
        auto* read = static_cast<Read*>(sqlite3_get_auxdata(ctx, 0));
        if (!read || read->escape != escape) {
            read = new Read{std::string(escape), LikePieces(pattern, escape)};
            sqlite3_set_auxdata(ctx, 0, read, [](void* p) { delete static_cast<Read*>(p); });
            read = static_cast<Read*>(sqlite3_get_auxdata(ctx, 0));
            if (!read) throw std::bad_alloc();
        }
        WorkBound bound(ConnectionOf(ctx));
        sqlite3_result_int(ctx, read->pieces && LikeMatch(View(argv[1]), *read->pieces, bound) ? 1 : 0);
    });
}

// INSTR(s, part): the position of part's first occurrence in s, in
// characters from 1 (in bytes when both are raw), 0 when there is none.
void Instr(sqlite3_context* ctx, int, sqlite3_value** argv) {
    Guarded(ctx, [&] {
        if (IsNull(argv[0]) || IsNull(argv[1])) return sqlite3_result_null(ctx);
        const bool raw = sqlite3_value_type(argv[0]) == SQLITE_BLOB && sqlite3_value_type(argv[1]) == SQLITE_BLOB;
        const auto bytes = [&](sqlite3_value* v) {
            if (!raw) return View(v);
            const char* p = static_cast<const char*>(sqlite3_value_blob(v));
            return std::string_view(p ? p : "", static_cast<size_t>(sqlite3_value_bytes(v)));
        };
        const std::string_view s = bytes(argv[0]);
        WorkBound bound(ConnectionOf(ctx));
        const std::size_t at = FindBounded(s, bytes(argv[1]), 0, bound);
        if (at == std::string_view::npos) return sqlite3_result_int(ctx, 0);
        std::size_t position = 1;
        if (raw) position += at;
        else
            for (std::size_t i = 0; i < at; i += CharacterBytes(s, i)) ++position;
        sqlite3_result_int64(ctx, static_cast<sqlite3_int64>(position));
    });
}

// CHR(n): the character whose code in the database's character set (UTF-8)
// is n, its bytes as n's, most significant first (CHR(50089) is 'é').
void OraChr(sqlite3_context* ctx, int, sqlite3_value** argv) {
    Guarded(ctx, [&] {
        if (IsNull(argv[0])) return sqlite3_result_null(ctx);
        const double code = std::trunc(Number(ctx, argv[0]));
        if (code < 0 || code > 0xFFFFFFFF) Refuse("ORA-01722: invalid number");
        std::string bytes;
        for (auto n = static_cast<std::uint32_t>(code); bytes.empty() || n > 0; n >>= 8)
            bytes.insert(bytes.begin(), static_cast<char>(n & 0xFF));
        SetText(ctx, bytes);
    });
}

// What SQLite may let a function do: the schema's code (views, checks,
// defaults) calls only functions without side effects, since the database
// file is not trusted to hold the engine's own; a sequence draws only where a
// statement names it, as Oracle allows none in a view, check or default.
enum class Use {
    Pure,     // same arguments, same result
    Session,  // reads the connection's clock or user, changes nothing
    Sequence,
};

int FlagsOf(Use use) {
    switch (use) {
        case Use::Pure: return SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
        case Use::Session: return SQLITE_INNOCUOUS;
        case Use::Sequence: return SQLITE_DIRECTONLY;
    }
    return SQLITE_DIRECTONLY;
}

struct BuiltIn {
    const char* name;
    int args;
    Use use;
    void (*fn)(sqlite3_context*, int, sqlite3_value**);
};

}  // namespace

void RegisterOracleFunctions(Connection& connection) {
    static const BuiltIn builtIns[] = {
        {"ORA_SYSDATE", 0, Use::Session, OraSysdate},
        {"ORA_USER", 0, Use::Session, OraUser},
        {"ORA_NEXTVAL", 1, Use::Sequence, OraNextval},
        {"ORA_CURRVAL", 1, Use::Sequence, OraCurrval},
        {"ORA_CONCAT", -1, Use::Pure, OraConcat},
        {"ORA_TO_CHAR", 1, Use::Pure, OraToChar},
        {"ORA_TO_CHAR", 2, Use::Pure, OraToChar},
        {"ORA_TO_DATE", 1, Use::Session, OraToDate},
        {"ORA_TO_DATE", 2, Use::Session, OraToDate},
        {"ORA_TRUNC", 1, Use::Pure, OraToPlaces<false>},
        {"ORA_TRUNC", 2, Use::Pure, OraToPlaces<false>},
        {"ORA_ROUND", 1, Use::Pure, OraToPlaces<true>},
        {"ORA_ROUND", 2, Use::Pure, OraToPlaces<true>},
        {"ORA_ARITHMETIC", -1, Use::Pure, OraArithmetic},
        {"ORA_COMPARE", 2, Use::Pure, OraCompare},
        {"ORA_DECODE_MATCH", 2, Use::Pure, OraDecodeMatch},
        {"ORA_TO_NUMBER", 1, Use::Pure, OraToNumber},
        {"UPPER", 1, Use::Pure, FoldCaseOf<true>},
        {"LOWER", 1, Use::Pure, FoldCaseOf<false>},
        {"TRIM", 1, Use::Pure, Trim<true, true>},
        {"TRIM", 2, Use::Pure, Trim<true, true>},
        {"LTRIM", 1, Use::Pure, Trim<true, false>},
        {"LTRIM", 2, Use::Pure, Trim<true, false>},
        {"RTRIM", 1, Use::Pure, Trim<false, true>},
        {"RTRIM", 2, Use::Pure, Trim<false, true>},
        {"SUBSTR", 2, Use::Pure, Substr},
        {"SUBSTR", 3, Use::Pure, Substr},
        {"REPLACE", 2, Use::Pure, Replace},
        {"REPLACE", 3, Use::Pure, Replace},
        {"ORA_CHR", 1, Use::Pure, OraChr},
        // Over SQLite's, which walk a text without asking the call's bounds.
        {"LIKE", 2, Use::Pure, Like},
        {"LIKE", 3, Use::Pure, Like},
        {"INSTR", 2, Use::Pure, Instr},
    };
    for (const BuiltIn& b : builtIns) {
        int rc = sqlite3_create_function_v2(connection.Sqlite(), b.name, b.args, SQLITE_UTF8 | FlagsOf(b.use),
                                            &connection, b.fn, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) RaiseSqliteError(connection.Sqlite(), rc);
    }
}

namespace {

struct CatalogFunction {
    Connection* connection;
    const Catalog::Impl::Routine* routine;
};

void CallCatalogFunction(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    auto* fn = static_cast<CatalogFunction*>(sqlite3_user_data(ctx));
    try {
        std::vector<Variant> args;
        args.reserve(static_cast<size_t>(argc));
        for (int i = 0; i < argc; ++i) args.push_back(ToVariant(argv[i]));
        SetVariant(ctx, fn->routine->function(*fn->connection, args));
    } catch (...) {
        ReportRaised(ctx, *fn->connection);
    }
}

}  // namespace

void RegisterCatalogFunction(Connection& connection, const std::string& canonicalName,
                             const Catalog::Impl::Routine& routine) {
    auto* data = new CatalogFunction{&connection, &routine};
    // A package function called from SQL only reads, as Oracle's must
    // (ORA-14551): views may call it.
    int rc = sqlite3_create_function_v2(connection.Sqlite(), canonicalName.c_str(), -1, SQLITE_UTF8 | SQLITE_INNOCUOUS,
                                        data, CallCatalogFunction, nullptr, nullptr,
                                        [](void* p) { delete static_cast<CatalogFunction*>(p); });
    if (rc != SQLITE_OK) RaiseSqliteError(connection.Sqlite(), rc);
}

}  // namespace dbengine
