#pragma once

// What the engine's functions share to walk a text: the running call's
// bounds, the one UTF-8 rule (EngineUtf8.cpp) and the search and LIKE
// matcher over it (EngineLike.cpp).

#include "platform/db/EngineImpl.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dbengine {

// Raised inside a function whose call passed its bounds: the statement ends
// as when SQLite's progress handler ends it.
struct CallCut {};

// The bounds of the running call, asked as a function walks a text: a
// stored or bound one is as long as memory allows.
class WorkBound {
public:
    explicit WorkBound(Connection& connection) : connection_(connection.impl()) {}
    // After this many bytes compared or characters converted since the last
    // asking (some milliseconds' work at most), asks again.
    static constexpr std::size_t kBytesBetweenChecks = std::size_t(1) << 20;
    void Did(std::size_t bytes) {
        if ((done_ += bytes) < kBytesBetweenChecks) return;
        done_ = 0;
        if (connection_.CallOverItsBounds()) throw CallCut{};
    }

private:
    Connection::Impl& connection_;
    std::size_t done_ = 0;
};

// --------------------------------------------------------------- UTF-8 text

// Code points of UTF-8 text; a broken sequence gives U+FFFD.
std::u32string Decode(const std::string& s, WorkBound& bound);
std::string Encode(const std::u32string& s, WorkBound& bound);
// UPPER and LOWER with the Unicode case mapping, whatever the process locale.
std::string FoldCase(const std::string& s, bool upper, WorkBound& bound);
// The bytes of the UTF-8 character that starts at `at`.
std::size_t CharacterBytes(std::string_view text, std::size_t at);

// ----------------------------------------------------------- search, LIKE

// Where part first occurs in text from `from` on, searched a window at a
// time so that the bounds are asked between windows whatever the lengths.
std::size_t FindBounded(std::string_view text, std::string_view part, std::size_t from, WorkBound& bound);

// A LIKE pattern as its pieces: runs of literal characters, '_' (one
// character) and '%' (any run of them).
struct LikePiece {
    enum Kind { Literal, One, Any } kind;
    std::string text;
};

// Null when the escape character ends the pattern (which then matches
// nothing, as in SQLite).
std::optional<std::vector<LikePiece>> LikePieces(std::string_view pattern, std::string_view escape);
// Whether the text matches the pieces, the bounds asked as it walks.
bool LikeMatch(std::string_view text, const std::vector<LikePiece>& pieces, WorkBound& bound);

}  // namespace dbengine
