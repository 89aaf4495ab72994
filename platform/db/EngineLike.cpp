// Oracle's LIKE, its matcher the engine's own so that it asks the call's
// bounds as it walks a long text, and the bounded search it uses.

#include "platform/db/EngineText.h"

#include <algorithm>

namespace dbengine {

std::size_t FindBounded(std::string_view text, std::string_view part, std::size_t from, WorkBound& bound) {
    const std::size_t window =
        std::max<std::size_t>(4096, WorkBound::kBytesBetweenChecks / std::max<std::size_t>(1, part.size()));
    while (from + part.size() <= text.size()) {
        const std::size_t end = std::min(text.size(), from + window + part.size());
        const std::size_t at = text.substr(0, end).find(part, from);
        bound.Did(((at == std::string_view::npos ? end : at) - from + 1) * std::max<std::size_t>(1, part.size()));
        if (at != std::string_view::npos) return at;
        from = end - part.size() + 1;
    }
    return std::string_view::npos;
}

std::optional<std::vector<LikePiece>> LikePieces(std::string_view pattern, std::string_view escape) {
    std::vector<LikePiece> pieces;
    for (std::size_t at = 0; at < pattern.size();) {
        std::size_t bytes = CharacterBytes(pattern, at);
        std::string_view c = pattern.substr(at, bytes);
        at += bytes;
        if (!escape.empty() && c == escape) {
            if (at == pattern.size()) return std::nullopt;
            bytes = CharacterBytes(pattern, at);
            c = pattern.substr(at, bytes);
            at += bytes;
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
        if (afterAny == kNone || anyFrom >= text.size()) return false;
        bound.Did(t - anyFrom + 1);
        anyFrom += CharacterBytes(text, anyFrom);
        if (!startAfterAny()) return false;
    }
}

}  // namespace dbengine
