// The range of texts a LIKE pattern's fixed prefix spans, which the
// translator adds beside a LIKE over a column so that its index answers it.

#include "platform/db/EngineImpl.h"

#include <sqlite3.h>

#include <optional>
#include <string>
#include <string_view>

namespace dbengine {

namespace {

// As the LIKE matcher reads a pattern: a longer one it refuses.
constexpr std::size_t kPatternBytes = 4000;

// The bytes of the UTF-8 character that starts at `at`, as the matcher
// reads them.
std::size_t CharacterBytes(std::string_view text, std::size_t at) {
    const auto c = static_cast<unsigned char>(text[at]);
    const std::size_t length = c < 0xC0 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    return std::min(length, text.size() - at);
}

std::string_view View(sqlite3_value* v) {
    const char* p = reinterpret_cast<const char*>(sqlite3_value_text(v));
    return {p ? p : "", static_cast<std::size_t>(sqlite3_value_bytes(v))};
}

// The literal characters before the pattern's first wildcard; none known
// (the range then spans every text) for what the LIKE itself refuses or
// matches nothing with.
std::optional<std::string> FixedPrefix(int argc, sqlite3_value** argv) {
    const std::string_view pattern = View(argv[0]);
    const std::string_view escape = argc > 1 ? View(argv[1]) : std::string_view();
    if (pattern.size() > kPatternBytes || (argc > 1 && (escape.empty() || CharacterBytes(escape, 0) != escape.size())))
        return std::nullopt;
    std::string prefix;
    for (std::size_t at = 0; at < pattern.size();) {
        std::string_view c = pattern.substr(at, CharacterBytes(pattern, at));
        at += c.size();
        if (!escape.empty() && c == escape) {
            if (at == pattern.size()) return std::nullopt;
            c = pattern.substr(at, CharacterBytes(pattern, at));
            at += c.size();
        } else if (c == "%" || c == "_") {
            break;
        }
        prefix += c;
    }
    return prefix;
}

bool AnyNull(int argc, sqlite3_value** argv) {
    for (int i = 0; i < argc; ++i)
        if (sqlite3_value_type(argv[i]) == SQLITE_NULL) return true;
    return false;
}

// Every text starting with the prefix sorts at or above it.
void LikeFrom(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (AnyNull(argc, argv)) return sqlite3_result_null(ctx);
    const std::optional<std::string> prefix = FixedPrefix(argc, argv);
    const std::string from = prefix.value_or("");
    sqlite3_result_text(ctx, from.data(), static_cast<int>(from.size()), SQLITE_TRANSIENT);
}

// ... and below the prefix with its last byte below 0xFF raised by one (the
// bytes after it dropped); with no such byte, below an empty blob, which
// sorts above every text.
void LikeUntil(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (AnyNull(argc, argv)) return sqlite3_result_null(ctx);
    std::string until = FixedPrefix(argc, argv).value_or("");
    while (!until.empty() && static_cast<unsigned char>(until.back()) == 0xFF) until.pop_back();
    if (until.empty()) return sqlite3_result_zeroblob(ctx, 0);
    until.back() = static_cast<char>(static_cast<unsigned char>(until.back()) + 1);
    sqlite3_result_text(ctx, until.data(), static_cast<int>(until.size()), SQLITE_TRANSIENT);
}

}  // namespace

void RegisterLikeRange(Connection& connection) {
    using Function = void (*)(sqlite3_context*, int, sqlite3_value**);
    const struct {
        const char* name;
        Function function;
    } functions[] = {{"ORA_LIKE_FROM", LikeFrom}, {"ORA_LIKE_UNTIL", LikeUntil}};
    constexpr int kFlags = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
    for (int args : {1, 2})
        for (const auto& f : functions)
            if (const int rc = sqlite3_create_function_v2(connection.Sqlite(), f.name, args, kFlags, nullptr,
                                                          f.function, nullptr, nullptr, nullptr);
                rc != SQLITE_OK)
                RaiseSqliteError(connection.Sqlite(), rc);
}

}  // namespace dbengine
