// Oracle's LIKE, its matcher the engine's own so that it asks the call's
// bounds as it walks a long text, and the bounded search it uses.

#include "platform/db/EngineFormat.h"
#include "platform/db/EngineText.h"

#include <algorithm>

namespace dbengine {

namespace {

// The start positions searched between two askings: each may compare the
// whole part.
std::size_t StartsPerWindow(std::string_view part) {
    // A part of zero bytes counts as one, so the division is defined, and each window searches at
    // least one start.
    return std::max<std::size_t>(1, WorkBound::kBytesBetweenChecks / std::max<std::size_t>(1, part.size()));
}

}  // namespace

// Searches the text window by window, reporting each window's work to the bound before the next,
// so a call over its limits can stop a long search.
std::size_t FindBounded(std::string_view text, std::string_view part, std::size_t from, WorkBound& bound) {
    const std::size_t window = StartsPerWindow(part);
    while (from + part.size() <= text.size()) {
        // Cuts the text so only the starts from..from+window-1 can match: text of 10 bytes, part
        // of 3, window of 4, from 0 gives end 6, starts 0 to 3.
        const std::size_t end = std::min(text.size(), from + window + part.size() - 1);
        const std::size_t at = text.substr(0, end).find(part, from);
        // Without a match, the last start searched is end minus the part's size, and the next
        // window begins after it.
        const std::size_t last = at == std::string_view::npos ? end - part.size() : at;
        bound.Did((last - from + 1) * std::max<std::size_t>(1, part.size()));
        if (at != std::string_view::npos) return at;
        from = last + 1;
    }
    return std::string_view::npos;
}

// Searches backwards the same way, a window of starts ending at atOrBefore or the last start where
// the part still fits.
std::size_t FindLastBounded(std::string_view text, std::string_view part, std::size_t atOrBefore, WorkBound& bound) {
    if (part.size() > text.size()) return std::string_view::npos;
    const std::size_t window = StartsPerWindow(part);
    for (std::size_t last = std::min(atOrBefore, text.size() - part.size());;) {
        const std::size_t first = last >= window ? last - window + 1 : 0;
        const std::size_t at = text.substr(first, last - first + part.size()).rfind(part);
        bound.Did((last - (at == std::string_view::npos ? first : first + at) + 1) *
                  std::max<std::size_t>(1, part.size()));
        if (at != std::string_view::npos) return first + at;
        // A failed window that began at the text's start leaves no earlier start to try.
        if (first == 0) return std::string_view::npos;
        last = first - 1;
    }
}

// Splits the pattern, a whole character at a time, into literal runs, single '_' pieces and '%'
// pieces. The escape character makes the '%', '_' or escape after it literal; anything else after
// it, or nothing, is refused.
std::vector<LikePiece> LikePieces(std::string_view pattern, std::string_view escape) {
    std::vector<LikePiece> pieces;
    for (std::size_t at = 0; at < pattern.size();) {
        std::size_t bytes = CharacterBytes(pattern, at);
        std::string_view c = pattern.substr(at, bytes);
        at += bytes;
        if (!escape.empty() && c == escape) {
            const bool followed = at < pattern.size();
            if (followed) {
                bytes = CharacterBytes(pattern, at);
                c = pattern.substr(at, bytes);
                at += bytes;
            }
            if (!followed || (c != "%" && c != "_" && c != escape))
                Refuse("ORA-01424: missing or illegal character following the escape character");
        } else if (c == "%" || c == "_") {
            if (c == "_") pieces.push_back({LikePiece::One, {}});
            else if (pieces.empty() || pieces.back().kind != LikePiece::Any) pieces.push_back({LikePiece::Any, {}});
            continue;
        }
        if (pieces.empty() || pieces.back().kind != LikePiece::Literal) pieces.push_back({LikePiece::Literal, {}});
        pieces.back().text += c;
    }
    return pieces;
}

// Whether the text matches the pieces: each '%' is taken as short as it can
// be, and only the last one seen is lengthened when the rest fails, one
// character at a time, straight to where the literal after it occurs.
bool LikeMatch(std::string_view text, const std::vector<LikePiece>& pieces, WorkBound& bound) {
    constexpr std::size_t kNone = std::string_view::npos;
    // p is the piece and t the byte being matched; afterAny is the piece after the last '%', and
    // anyFrom where that '%' currently ends in the text.
    std::size_t p = 0, t = 0, afterAny = kNone, anyFrom = 0;
    const auto startAfterAny = [&] {
        t = anyFrom;
        p = afterAny;
        if (p < pieces.size() && pieces[p].kind == LikePiece::Literal)
            t = anyFrom = FindBounded(text, pieces[p].text, anyFrom, bound);
        return t != kNone;
    };
    for (;;) {
        if (p < pieces.size() && pieces[p].kind == LikePiece::Any) {
            afterAny = ++p;
            anyFrom = t;
            if (!startAfterAny()) return false;
            continue;
        }
        if (p == pieces.size()) {
            // A pattern ending in '%' matches whatever text is left.
            if (t == text.size() || afterAny == pieces.size()) return true;
        } else if (pieces[p].kind == LikePiece::One) {
            if (t < text.size()) {
                t += CharacterBytes(text, t);
                ++p;
                continue;
            }
        } else if (text.substr(t, pieces[p].text.size()) == pieces[p].text) {
            t += pieces[p].text.size();
            ++p;
            continue;
        }
        // Backtracks by lengthening the last '%' one character. With "%b" against "bab": '%' ends
        // at 0, "b" matches, but text remains; anyFrom moves to 1, the search finds "b" at 2, and
        // the match ends at the text's end.
        if (afterAny == kNone || anyFrom >= text.size()) return false;
        bound.Did(t - anyFrom + 1);
        anyFrom += CharacterBytes(text, anyFrom);
        if (!startAfterAny()) return false;
    }
}

}  // namespace dbengine
