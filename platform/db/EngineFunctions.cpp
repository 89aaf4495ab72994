// Oracle's built-ins registered as SQLite functions, with Oracle's semantics:
// empty text is Null, numbers render as the session writes them, dates are
// day numbers, read and written as text by the session's date format.
// Catalog functions are served from here too. Every function runs through
// Run, which counts the bytes of its arguments against the
// call's bounds (asked after every megabyte) before the body walks them, and
// the bodies count again as they walk; their results and search tables are
// taken from SQLite's heap.

#include "platform/db/EngineFormat.h"
#include "platform/db/EngineText.h"
#include "platform/db/OracleFunctions.h"
#include "platform/rtl/SysUtils.h"

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace dbengine {

namespace {

// ------------------------------------------------------------------ values

bool IsNull(sqlite3_value* v) { return sqlite3_value_type(v) == SQLITE_NULL; }

void SetText(sqlite3_context* ctx, std::string_view s) {
    if (s.empty()) sqlite3_result_null(ctx);  // Oracle's empty text is Null
    else sqlite3_result_text64(ctx, s.data(), s.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

// Oracle's VARCHAR2 in SQL holds at most this many bytes. A function's text
// result may be that long, or as long as its longest text argument when that
// is longer (a memo's or a bound value's text passes through UPPER, TRIM or a
// REPLACE that does not lengthen it); Oracle cuts the other functions'
// results short without a word, the engine refuses them, each in its words.
constexpr std::size_t kMaxTextBytes = 4000;

constexpr const char* kConcatenationTooLong = "ORA-01489: result of string concatenation is too long";
constexpr const char* kResultTooLong = "ORA-00910: specified length too long for its datatype";
constexpr const char* kDateFormatTooLong = "ORA-01801: date format is too long for internal buffer";
// A format model is no longer than a literal.
constexpr const char* kModelTooLong = "ORA-01481: invalid number format model";

void CheckResultLength(std::size_t bytes, std::size_t longestArgument, const char* refusal) {
    if (bytes > std::max(kMaxTextBytes, longestArgument)) Refuse(refusal);
}

void SetNumber(sqlite3_context* ctx, double d) {
    if (std::floor(d) == d && std::fabs(d) < 9e15) sqlite3_result_int64(ctx, static_cast<sqlite3_int64>(d));
    else sqlite3_result_double(ctx, d);
}

Connection& ConnectionOf(sqlite3_context* ctx) { return *static_cast<Connection*>(sqlite3_user_data(ctx)); }

char DecimalOf(sqlite3_context* ctx) { return ConnectionOf(ctx).impl().decimalSeparator; }

// The bytes of a text or a raw value of that type, without a copy.
std::string_view Bytes(sqlite3_value* v, int type) {
    const char* p = type == SQLITE_BLOB ? static_cast<const char*>(sqlite3_value_blob(v))
                                        : reinterpret_cast<const char*>(sqlite3_value_text(v));
    return {p ? p : "", static_cast<size_t>(sqlite3_value_bytes(v))};
}
std::string_view Bytes(sqlite3_value* v) { return Bytes(v, sqlite3_value_type(v)); }

// A value as text: the one conversion of a number to text, as the session
// writes it (its decimal separator), for every function and operator. A
// text is read where SQLite holds it.
class TextOf {
public:
    TextOf(sqlite3_context* ctx, sqlite3_value* v) {
        const int type = sqlite3_value_type(v);
        if (type == SQLITE_FLOAT) {
            number_ = NumberText(sqlite3_value_double(v), DecimalOf(ctx));
            view_ = number_;
        } else if (type != SQLITE_NULL) {
            view_ = Bytes(v, type);
        }
    }
    TextOf(const TextOf&) = delete;
    TextOf& operator=(const TextOf&) = delete;
    std::string_view view() const { return view_; }

private:
    std::string number_;
    std::string_view view_;
};

// Implicit text to number conversion, with the session's decimal separator
// or a point; ORA-01722 when it is none, or longer than a literal, and past
// the server's range ('1e999') an overflow.
double Number(sqlite3_context* ctx, sqlite3_value* v) {
    int type = sqlite3_value_type(v);
    if (type == SQLITE_INTEGER || type == SQLITE_FLOAT) return sqlite3_value_double(v);
    const TextOf text(ctx, v);
    const std::string_view view = text.view();
    if (view.size() > kMaxTextBytes) Refuse("ORA-01722: invalid number");
    double d = 0;
    NumberReading reading = ReadNumber(view, DecimalOf(ctx), d);
    if (reading == NumberReading::NotANumber && DecimalOf(ctx) != '.') reading = ReadNumber(view, '.', d);
    if (reading == NumberReading::NotANumber) Refuse("ORA-01722: invalid number");
    if (reading == NumberReading::Overflow) Refuse("ORA-01426: numeric overflow");
    return d;
}

// A number as a whole count of characters or occurrences: any beyond what a
// text can hold is as good as the largest.
std::int64_t Whole(sqlite3_context* ctx, sqlite3_value* v) {
    return static_cast<std::int64_t>(std::trunc(std::clamp(Number(ctx, v), -9e18, 9e18)));
}

Variant ToVariant(sqlite3_value* v) {
    switch (sqlite3_value_type(v)) {
        case SQLITE_NULL: return Variant::Null();
        case SQLITE_INTEGER: return Variant(static_cast<std::int64_t>(sqlite3_value_int64(v)));
        case SQLITE_FLOAT: return Variant(sqlite3_value_double(v));
        default: return Variant(std::string(Bytes(v)));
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

// The bytes a function is handed to read: its texts and raw values (a
// number's text is short).
std::size_t ArgumentBytes(int argc, sqlite3_value** argv) {
    std::size_t bytes = 0;
    for (int i = 0; i < argc; ++i) {
        const int type = sqlite3_value_type(argv[i]);
        if (type == SQLITE_TEXT || type == SQLITE_BLOB) bytes += static_cast<std::size_t>(sqlite3_value_bytes(argv[i]));
    }
    return bytes;
}

using Body = void (*)(sqlite3_context*, int, sqlite3_value**, WorkBound&);

// How every function of the engine runs: the bounds asked for the bytes it
// is handed before it reads them, what it raises turned into SQLite's error.
template <Body body> void Run(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    try {
        WorkBound bound(ConnectionOf(ctx));
        bound.Did(ArgumentBytes(argc, argv));
        body(ctx, argc, argv, bound);
    } catch (...) {
        ReportRaised(ctx, ConnectionOf(ctx));
    }
}

bool AnyNull(int argc, sqlite3_value** argv) {
    return std::any_of(argv, argv + argc, [](sqlite3_value* v) { return IsNull(v); });
}

// ---------------------------------------------------------------- built-ins

void OraSysdate(sqlite3_context* ctx, int, sqlite3_value**, WorkBound&) {
    sqlite3_result_double(ctx, ConnectionOf(ctx).Now());
}

void OraUser(sqlite3_context* ctx, int, sqlite3_value**, WorkBound&) { SetText(ctx, ConnectionOf(ctx).User()); }

void OraNextval(sqlite3_context* ctx, int, sqlite3_value** argv, WorkBound&) {
    SetNumber(ctx, NextSequenceValue(ConnectionOf(ctx), std::string(TextOf(ctx, argv[0]).view())));
}

void OraCurrval(sqlite3_context* ctx, int, sqlite3_value** argv, WorkBound&) {
    SetNumber(ctx, CurrentSequenceValue(ConnectionOf(ctx), std::string(TextOf(ctx, argv[0]).view())));
}

// Oracle's ||: Null counts as empty text; only nulls give Null.
void OraConcat(sqlite3_context* ctx, int argc, sqlite3_value** argv, WorkBound&) {
    std::vector<std::unique_ptr<TextOf>> pieces;
    std::size_t bytes = 0, longest = 0;
    for (int i = 0; i < argc; ++i) {
        pieces.push_back(std::make_unique<TextOf>(ctx, argv[i]));
        bytes += pieces.back()->view().size();
        longest = std::max(longest, pieces.back()->view().size());
    }
    CheckResultLength(bytes, longest, kConcatenationTooLong);
    ResultText out;
    out.Reserve(bytes);
    for (const auto& piece : pieces) out.Append(piece->view());
    out.SetResultOf(ctx);
}

void OraToChar(sqlite3_context* ctx, int argc, sqlite3_value** argv, WorkBound&) {
    if (AnyNull(argc, argv)) return sqlite3_result_null(ctx);
    if (argc == 1) {
        if (sqlite3_value_type(argv[0]) == SQLITE_TEXT) return SetText(ctx, TextOf(ctx, argv[0]).view());
        return SetText(ctx, NumberText(Number(ctx, argv[0]), DecimalOf(ctx)));
    }
    const TextOf modelArgument(ctx, argv[1]);
    const std::string_view modelText = modelArgument.view();
    if (modelText.size() > kMaxTextBytes) Refuse(kModelTooLong);
    const std::string model(modelText);
    if (IsDateModel(model)) {
        const std::string text = FormatDate(Number(ctx, argv[0]), model);
        CheckResultLength(text.size(), model.size(), kDateFormatTooLong);
        return SetText(ctx, text);
    }
    const std::string text =
        FormatNumber(Number(ctx, argv[0]), model, DecimalOf(ctx), ConnectionOf(ctx).impl().groupSeparator);
    CheckResultLength(text.size(), model.size(), kResultTooLong);
    SetText(ctx, text);
}

const std::string& DateFormatOf(sqlite3_context* ctx) { return ConnectionOf(ctx).impl().dateFormat; }

// A text as a date by the model; no date is written longer than a literal.
double DateOfText(sqlite3_context* ctx, sqlite3_value* v, const std::string& model) {
    const TextOf text(ctx, v);
    if (text.view().size() > kMaxTextBytes)
        Refuse("ORA-01830: date format picture ends before converting entire input string");
    return ParseDate(std::string(text.view()), model, ConnectionOf(ctx).Now());
}

// Without a format, by the session's.
void OraToDate(sqlite3_context* ctx, int argc, sqlite3_value** argv, WorkBound&) {
    if (IsNull(argv[0])) return sqlite3_result_null(ctx);
    const TextOf formatText(ctx, argv[argc - 1]);
    if (argc > 1 && formatText.view().size() > kMaxTextBytes) Refuse(kDateFormatTooLong);
    sqlite3_result_double(ctx, DateOfText(ctx, argv[0], argc > 1 ? std::string(formatText.view()) : DateFormatOf(ctx)));
}

void OraToNumber(sqlite3_context* ctx, int, sqlite3_value** argv, WorkBound&) {
    if (IsNull(argv[0])) return sqlite3_result_null(ctx);
    SetNumber(ctx, Number(ctx, argv[0]));
}

// TRUNC(number[, digits]) and TRUNC(date[, unit]); ROUND(number[, digits]).
template <bool Round> void OraToPlaces(sqlite3_context* ctx, int argc, sqlite3_value** argv, WorkBound&) {
    if (AnyNull(argc, argv)) return sqlite3_result_null(ctx);
    double x = Number(ctx, argv[0]);
    if (!Round && argc > 1 && sqlite3_value_type(argv[1]) == SQLITE_TEXT)
        return SetNumber(ctx, TruncDate(x, std::string(TextOf(ctx, argv[1]).view().substr(0, kMaxTextBytes))));
    SetNumber(ctx, ToPlaces(x, argc > 1 ? Number(ctx, argv[1]) : 0.0, Round));
}

bool IsNumeric(sqlite3_value* v) {
    int type = sqlite3_value_type(v);
    return type == SQLITE_INTEGER || type == SQLITE_FLOAT;
}

// A chain of + and -, or of * and /, of Oracle, left to right:
// ORA_ARITHMETIC(a, b, c, '+-') is a + b - c. Text operands are converted to
// numbers, integers stay exact, other results are their decimal form; a Null
// makes the rest Null.
void OraArithmetic(sqlite3_context* ctx, int argc, sqlite3_value** argv, WorkBound&) {
    if (argc < 3 || Bytes(argv[argc - 1]).size() != static_cast<size_t>(argc - 2))
        Refuse("ORA-00909: invalid number of arguments");
    const std::string_view signs = Bytes(argv[argc - 1]);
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
}

// Oracle's implicit conversions without a format, which the translation
// writes where a date is read as text or a text is compared with or
// assigned to a column of another kind: by the session's formats. A value
// already of the kind stays as it is (Null too).

// ORA_DATE_TEXT(d): a date as the session writes it.
void OraDateText(sqlite3_context* ctx, int, sqlite3_value** argv, WorkBound&) {
    if (!IsNumeric(argv[0])) return sqlite3_result_value(ctx, argv[0]);
    const std::string text = FormatDate(sqlite3_value_double(argv[0]), DateFormatOf(ctx));
    CheckResultLength(text.size(), DateFormatOf(ctx).size(), kDateFormatTooLong);
    SetText(ctx, text);
}

// ORA_DATE_VALUE(x): a text read as the session writes dates.
void OraDateValue(sqlite3_context* ctx, int, sqlite3_value** argv, WorkBound&) {
    if (IsNull(argv[0]) || IsNumeric(argv[0])) return sqlite3_result_value(ctx, argv[0]);
    sqlite3_result_double(ctx, DateOfText(ctx, argv[0], DateFormatOf(ctx)));
}

// ORA_NUMBER_VALUE(x): a text read as the session writes numbers.
void OraNumberValue(sqlite3_context* ctx, int, sqlite3_value** argv, WorkBound&) {
    if (IsNull(argv[0]) || IsNumeric(argv[0])) return sqlite3_result_value(ctx, argv[0]);
    SetNumber(ctx, Number(ctx, argv[0]));
}

// ORA_TEXT_VALUE(x): a number as the session writes it.
void OraTextValue(sqlite3_context* ctx, int, sqlite3_value** argv, WorkBound&) {
    if (sqlite3_value_type(argv[0]) != SQLITE_FLOAT) return sqlite3_result_value(ctx, argv[0]);
    SetText(ctx, TextOf(ctx, argv[0]).view());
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
    const int order = Bytes(a).compare(Bytes(b));
    return (order > 0) - (order < 0);
}

void OraCompare(sqlite3_context* ctx, int, sqlite3_value** argv, WorkBound&) {
    if (IsNull(argv[0]) || IsNull(argv[1])) return sqlite3_result_null(ctx);
    sqlite3_result_int(ctx, Compare(ctx, argv[0], argv[1]));
}

// DECODE's match of x with a search value: Null matches Null, and x is
// compared as the type of the search value (a number with a text search
// value as its text).
void OraDecodeMatch(sqlite3_context* ctx, int, sqlite3_value** argv, WorkBound&) {
    sqlite3_value* x = argv[0];
    sqlite3_value* search = argv[1];
    bool match = IsNull(x) || IsNull(search) ? IsNull(x) && IsNull(search)
                 : IsNumeric(x) && sqlite3_value_type(search) == SQLITE_TEXT
                     ? NumberText(Number(ctx, x), DecimalOf(ctx)) == Bytes(search)
                     : Compare(ctx, x, search) == 0;
    sqlite3_result_int(ctx, match ? 1 : 0);
}

// UPPER and LOWER: a letter's other case may take more bytes.
template <bool Upper> void FoldCaseOf(sqlite3_context* ctx, int, sqlite3_value** argv, WorkBound& bound) {
    const TextOf text(ctx, argv[0]);
    ResultText out;
    AppendFoldedCase(text.view(), Upper, out, bound);
    CheckResultLength(out.size(), text.view().size(), kResultTooLong);
    out.SetResultOf(ctx);
}

// LENGTH in characters (in bytes of a raw value).
void Length(sqlite3_context* ctx, int, sqlite3_value** argv, WorkBound& bound) {
    if (IsNull(argv[0])) return sqlite3_result_null(ctx);
    const TextOf text(ctx, argv[0]);
    const bool raw = sqlite3_value_type(argv[0]) == SQLITE_BLOB;
    sqlite3_result_int64(ctx,
                         static_cast<sqlite3_int64>(raw ? text.view().size() : CountCharacters(text.view(), bound)));
}

// TRIM, LTRIM and RTRIM of a set of characters (blanks by default).
template <bool Left, bool Right> void Trim(sqlite3_context* ctx, int argc, sqlite3_value** argv, WorkBound& bound) {
    if (AnyNull(argc, argv)) return sqlite3_result_null(ctx);
    const TextOf text(ctx, argv[0]), setText(ctx, argc > 1 ? argv[1] : argv[0]);
    const std::string_view s = text.view(), setBytes = argc > 1 ? setText.view() : " ";
    std::vector<std::string_view, HeapAllocator<std::string_view>> set;
    for (std::size_t at = 0; at < setBytes.size(); at += set.back().size()) {
        bound.Did(1);
        set.push_back(setBytes.substr(at, CharacterBytes(setBytes, at)));
    }
    std::sort(set.begin(), set.end());
    const auto inSet = [&](std::string_view c) {
        bound.Did(1);
        return std::binary_search(set.begin(), set.end(), c);
    };
    std::size_t b = 0, e = s.size();
    while (Left && b < e && inSet(s.substr(b, CharacterBytes(s, b)))) b += CharacterBytes(s, b);
    while (Right && e > b && inSet(s.substr(CharacterStartBefore(s, e), e - CharacterStartBefore(s, e))))
        e = CharacterStartBefore(s, e);
    SetText(ctx, s.substr(b, e - b));
}

// SUBSTR in characters: position 0 is 1, a negative one counts from the end;
// past the end, Null; a length past the end, the rest.
void Substr(sqlite3_context* ctx, int argc, sqlite3_value** argv, WorkBound& bound) {
    if (AnyNull(argc, argv)) return sqlite3_result_null(ctx);
    const TextOf text(ctx, argv[0]);
    const std::string_view s = text.view();
    const std::int64_t position = Whole(ctx, argv[1]);
    std::size_t from = 0;
    if (position >= 0) {
        from = SkipCharacters(s, 0, static_cast<std::uint64_t>(std::max<std::int64_t>(position, 1) - 1), bound);
    } else {
        const std::size_t characters = CountCharacters(s, bound);
        const std::uint64_t back = static_cast<std::uint64_t>(-position);
        from = back > characters ? std::string_view::npos : SkipCharacters(s, 0, characters - back, bound);
    }
    if (from == std::string_view::npos || from == s.size()) return sqlite3_result_null(ctx);
    if (argc < 3) return SetText(ctx, s.substr(from));
    const std::int64_t length = Whole(ctx, argv[2]);
    if (length < 1) return sqlite3_result_null(ctx);
    const std::size_t to = SkipCharacters(s, from, static_cast<std::uint64_t>(length), bound);
    SetText(ctx, s.substr(from, to == std::string_view::npos ? std::string_view::npos : to - from));
}

// Where the pattern occurs in the text, left to right and without overlap,
// in one pass over the text (Knuth-Morris-Pratt): whatever the two hold.
// `found` is called with each.
template <class Found>
void ForEachOccurrence(std::string_view text, std::string_view pattern, WorkBound& bound, Found found) {
    std::vector<std::size_t, HeapAllocator<std::size_t>> border(pattern.size(), 0);
    for (std::size_t i = 1, k = 0; i < pattern.size(); ++i) {
        bound.Did(1);
        while (k > 0 && pattern[i] != pattern[k]) k = border[k - 1];
        if (pattern[i] == pattern[k]) ++k;
        border[i] = k;
    }
    for (std::size_t i = 0, k = 0; i < text.size(); ++i) {
        bound.Did(1);
        while (k > 0 && text[i] != pattern[k]) k = border[k - 1];
        if (text[i] == pattern[k]) ++k;
        if (k == pattern.size()) {
            found(i + 1 - k);
            k = 0;
        }
    }
}

// REPLACE(s, from[, to]): without 'to' the occurrences are removed. Its
// length is known before it is made.
void Replace(sqlite3_context* ctx, int argc, sqlite3_value** argv, WorkBound& bound) {
    if (IsNull(argv[0])) return sqlite3_result_null(ctx);
    const TextOf text(ctx, argv[0]), fromText(ctx, argv[1]), toText(ctx, argc > 2 ? argv[2] : argv[1]);
    const std::string_view s = text.view(), from = fromText.view(), to = argc > 2 ? toText.view() : "";
    if (from.empty()) return SetText(ctx, s);
    std::size_t occurrences = 0;
    ForEachOccurrence(s, from, bound, [&](std::size_t) { ++occurrences; });
    const std::size_t bytes = s.size() - occurrences * from.size() + occurrences * to.size();
    CheckResultLength(bytes, std::max(s.size(), to.size()), kResultTooLong);
    ResultText out;
    out.Reserve(bytes);
    std::size_t done = 0;
    ForEachOccurrence(s, from, bound, [&](std::size_t at) {
        out.Append(s.substr(done, at - done));
        out.Append(to);
        done = at + from.size();
    });
    out.Append(s.substr(done));
    out.SetResultOf(ctx);
}

// A LIKE's pattern as its matcher reads it, and the escape it was read with.
struct LikeRead {
    std::string escape;
    std::vector<LikePiece> pieces;
};

const LikeRead& ReadPattern(sqlite3_context* ctx, sqlite3_value* patternValue, std::string_view escape) {
    const TextOf patternText(ctx, patternValue);
    const std::string_view pattern = patternText.view();
    // A pattern is at most as long as a literal.
    if (pattern.size() > kMaxTextBytes) Refuse(kResultTooLong);
    auto* read = new LikeRead{std::string(escape), LikePieces(pattern, escape)};
    sqlite3_set_auxdata(ctx, 0, read, [](void* p) { delete static_cast<LikeRead*>(p); });
    read = static_cast<LikeRead*>(sqlite3_get_auxdata(ctx, 0));
    if (!read) throw std::bad_alloc();
    return *read;
}

// x LIKE pattern [ESCAPE e], SQLite's like(pattern, x[, e]), case-sensitive
// as Oracle's: the call's bounds are asked as it walks a long text. A
// constant pattern is read once for all the rows, so a row costs the reading
// of its text and the match alone.
void Like(sqlite3_context* ctx, int argc, sqlite3_value** argv, WorkBound& bound) {
    if (AnyNull(argc, argv)) return sqlite3_result_null(ctx);
    std::optional<TextOf> escapeText;
    std::string_view escape;
    if (argc > 2) {
        escape = escapeText.emplace(ctx, argv[2]).view();
        if (CharacterBytes(escape, 0) != escape.size())
            Refuse("ORA-01425: escape character must be character string of length 1");
    }
    const auto* kept = static_cast<const LikeRead*>(sqlite3_get_auxdata(ctx, 0));
    const LikeRead& read = kept && kept->escape == escape ? *kept : ReadPattern(ctx, argv[0], escape);
    sqlite3_result_int(ctx, LikeMatch(TextOf(ctx, argv[1]).view(), read.pieces, bound) ? 1 : 0);
}

// The literal characters before a LIKE pattern's first wildcard, read as
// LIKE reads it; none for a pattern LIKE refuses, whose range then spans
// every text and LIKE itself raises the error.
std::string FixedPrefix(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    const TextOf patternText(ctx, argv[0]), escapeText(ctx, argv[argc - 1]);
    const std::string_view pattern = patternText.view();
    const std::string_view escape = argc > 1 ? escapeText.view() : std::string_view();
    if (pattern.size() > kMaxTextBytes || (argc > 1 && CharacterBytes(escape, 0) != escape.size())) return {};
    try {
        std::vector<LikePiece> pieces = LikePieces(pattern, escape);
        return !pieces.empty() && pieces.front().kind == LikePiece::Literal ? std::move(pieces.front().text) : "";
    } catch (const FunctionError&) {
        return {};
    }
}

// ORA_LIKE_FROM(pattern[, escape]) and ORA_LIKE_UNTIL: the range of texts
// the pattern's fixed prefix spans, in bytes as the matcher compares, which
// the translator adds beside a LIKE over a column so that its index answers
// it. Every text starting with the prefix sorts at or above it...
void LikeFrom(sqlite3_context* ctx, int argc, sqlite3_value** argv, WorkBound&) {
    if (AnyNull(argc, argv)) return sqlite3_result_null(ctx);
    const std::string from = FixedPrefix(ctx, argc, argv);
    sqlite3_result_text(ctx, from.data(), static_cast<int>(from.size()), SQLITE_TRANSIENT);
}

// ... and below the prefix with its last byte below 0xFF raised by one (the
// bytes after it dropped); with no such byte, below an empty blob, which
// sorts above every text.
void LikeUntil(sqlite3_context* ctx, int argc, sqlite3_value** argv, WorkBound&) {
    if (AnyNull(argc, argv)) return sqlite3_result_null(ctx);
    std::string until = FixedPrefix(ctx, argc, argv);
    while (!until.empty() && static_cast<unsigned char>(until.back()) == 0xFF) until.pop_back();
    if (until.empty()) return sqlite3_result_zeroblob(ctx, 0);
    until.back() = static_cast<char>(static_cast<unsigned char>(until.back()) + 1);
    sqlite3_result_text(ctx, until.data(), static_cast<int>(until.size()), SQLITE_TRANSIENT);
}

// INSTR(s, part[, position[, occurrence]]): where part's occurrence-th
// occurrence starts, searched from position on (backwards from the position
// counted from the end when it is negative), occurrences overlapping; in
// characters from 1 (in bytes when both are raw), 0 when there is none.
void Instr(sqlite3_context* ctx, int argc, sqlite3_value** argv, WorkBound& bound) {
    if (AnyNull(argc, argv)) return sqlite3_result_null(ctx);
    const bool raw = sqlite3_value_type(argv[0]) == SQLITE_BLOB && sqlite3_value_type(argv[1]) == SQLITE_BLOB;
    const TextOf text(ctx, argv[0]), partText(ctx, argv[1]);
    const std::string_view s = text.view(), part = partText.view();
    const std::int64_t position = argc > 2 ? Whole(ctx, argv[2]) : 1;
    const std::int64_t occurrence = argc > 3 ? Whole(ctx, argv[3]) : 1;
    if (occurrence < 1)
        Refuse("ORA-01428: argument '" + NumberText(static_cast<double>(occurrence), DecimalOf(ctx)) +
               "' is out of range");
    const auto skip = [&](std::size_t from, std::uint64_t count) {
        if (!raw) return SkipCharacters(s, from, count, bound);
        return count > s.size() - from ? std::string_view::npos : from + static_cast<std::size_t>(count);
    };
    const auto characters = [&](std::string_view bytes) { return raw ? bytes.size() : CountCharacters(bytes, bound); };
    if (position == 0) return sqlite3_result_int(ctx, 0);
    std::size_t at = std::string_view::npos;
    if (position > 0) {
        at = skip(0, static_cast<std::uint64_t>(position - 1));
        for (std::int64_t k = 1; at != std::string_view::npos && at < s.size(); ++k) {
            at = FindBounded(s, part, at, bound);
            if (k == occurrence || at == std::string_view::npos) break;
            at = skip(at, 1);
        }
    } else {
        const std::uint64_t back = static_cast<std::uint64_t>(-position);
        const std::size_t count = characters(s);
        at = back > count ? std::string_view::npos : skip(0, count - back);
        for (std::int64_t k = 1; at != std::string_view::npos; ++k) {
            at = FindLastBounded(s, part, at, bound);
            if (k == occurrence || at == std::string_view::npos) break;
            at = at == 0 ? std::string_view::npos : raw ? at - 1 : CharacterStartBefore(s, at);
        }
    }
    if (at == std::string_view::npos || at >= s.size()) return sqlite3_result_int(ctx, 0);
    sqlite3_result_int64(ctx, static_cast<sqlite3_int64>(characters(s.substr(0, at)) + 1));
}

// CHR(n): the character whose code in the database's character set (UTF-8)
// is n, its bytes as n's, most significant first (CHR(50089) is 'é').
void OraChr(sqlite3_context* ctx, int, sqlite3_value** argv, WorkBound&) {
    if (IsNull(argv[0])) return sqlite3_result_null(ctx);
    const double code = std::trunc(Number(ctx, argv[0]));
    if (code < 0 || code > 0xFFFFFFFF) Refuse("ORA-01722: invalid number");
    std::string bytes;
    for (auto n = static_cast<std::uint32_t>(code); bytes.empty() || n > 0; n >>= 8)
        bytes.insert(bytes.begin(), static_cast<char>(n & 0xFF));
    SetText(ctx, bytes);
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
    Use use;
    void (*fn)(sqlite3_context*, int, sqlite3_value**);
};

// What the translation writes for the operators and the session's words:
// a statement never calls these by name.
constexpr struct {
    BuiltIn builtIn;
    int args;
} kOperators[] = {
    {{"ORA_SYSDATE", Use::Session, Run<OraSysdate>}, 0},
    {{"ORA_USER", Use::Session, Run<OraUser>}, 0},
    {{"ORA_NEXTVAL", Use::Sequence, Run<OraNextval>}, 1},
    {{"ORA_CURRVAL", Use::Sequence, Run<OraCurrval>}, 1},
    {{"ORA_CONCAT", Use::Pure, Run<OraConcat>}, -1},
    {{"ORA_ARITHMETIC", Use::Pure, Run<OraArithmetic>}, -1},
    {{"ORA_COMPARE", Use::Pure, Run<OraCompare>}, 2},
    {{"ORA_DECODE_MATCH", Use::Pure, Run<OraDecodeMatch>}, 2},
    {{"ORA_DATE_TEXT", Use::Pure, Run<OraDateText>}, 1},
    {{"ORA_DATE_VALUE", Use::Session, Run<OraDateValue>}, 1},
    {{"ORA_NUMBER_VALUE", Use::Pure, Run<OraNumberValue>}, 1},
    {{"ORA_TEXT_VALUE", Use::Pure, Run<OraTextValue>}, 1},
    // Over SQLite's, which walks a text without asking the call's bounds.
    {{"LIKE", Use::Pure, Run<Like>}, 2},
    {{"LIKE", Use::Pure, Run<Like>}, 3},
    {{"ORA_LIKE_FROM", Use::Pure, Run<LikeFrom>}, 1},
    {{"ORA_LIKE_FROM", Use::Pure, Run<LikeFrom>}, 2},
    {{"ORA_LIKE_UNTIL", Use::Pure, Run<LikeUntil>}, 1},
    {{"ORA_LIKE_UNTIL", Use::Pure, Run<LikeUntil>}, 2},
};

// The engine's answers to the functions of the Oracle table, by the name a
// translation calls.
constexpr BuiltIn kAnswers[] = {
    {"ORA_TO_CHAR", Use::Pure, Run<OraToChar>},
    {"ORA_TO_DATE", Use::Session, Run<OraToDate>},
    {"ORA_TRUNC", Use::Pure, Run<OraToPlaces<false>>},
    {"ORA_ROUND", Use::Pure, Run<OraToPlaces<true>>},
    {"ORA_TO_NUMBER", Use::Pure, Run<OraToNumber>},
    {"ORA_CHR", Use::Pure, Run<OraChr>},
    {"UPPER", Use::Pure, Run<FoldCaseOf<true>>},
    {"LOWER", Use::Pure, Run<FoldCaseOf<false>>},
    {"TRIM", Use::Pure, Run<Trim<true, true>>},
    {"LTRIM", Use::Pure, Run<Trim<true, false>>},
    {"RTRIM", Use::Pure, Run<Trim<false, true>>},
    {"SUBSTR", Use::Pure, Run<Substr>},
    {"REPLACE", Use::Pure, Run<Replace>},
    {"LENGTH", Use::Pure, Run<Length>},
    {"INSTR", Use::Pure, Run<Instr>},
};

void Register(Connection& connection, const BuiltIn& builtIn, int args) {
    int rc = sqlite3_create_function_v2(connection.Sqlite(), builtIn.name, args, SQLITE_UTF8 | FlagsOf(builtIn.use),
                                        &connection, builtIn.fn, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) RaiseSqliteError(connection.Sqlite(), rc);
}

const BuiltIn& AnswerTo(const OracleFunction& function) {
    for (const BuiltIn& answer : kAnswers)
        if (std::string_view(answer.name) == function.called) return answer;
    throw std::logic_error(std::string("the engine has no answer to ") + function.oracle);
}

}  // namespace

void RegisterOracleFunctions(Connection& connection) {
    for (const auto& [builtIn, args] : kOperators) Register(connection, builtIn, args);
    for (const OracleFunction& function : OracleFunctions())
        if (function.answer == OracleFunction::Answer::Engine)
            for (int args = function.minArgs; args <= function.maxArgs; ++args)
                Register(connection, AnswerTo(function), args);
}

namespace {

struct CatalogFunction {
    Connection* connection;
    const Catalog::Impl::Routine* routine;
};

void CallCatalogFunction(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    auto* fn = static_cast<CatalogFunction*>(sqlite3_user_data(ctx));
    try {
        WorkBound(*fn->connection).Did(ArgumentBytes(argc, argv));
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
