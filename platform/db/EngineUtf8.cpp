// UTF-8 text as the engine's functions read it: characters and their case.

#include "platform/db/EngineText.h"

#include <algorithm>
#include <cwctype>
#include <locale.h>

namespace dbengine {

namespace {

// Continuation bytes are 0x80 to 0xBF, the ones whose top two bits are 10.
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Unicode case mapping of the C.UTF-8 locale, whatever the process locale.
locale_t UnicodeLocale() {
    // Made once, on first use. If the locale cannot be made, this is null and AppendFoldedCase
    // copies multi-byte characters unchanged.
    static locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
    return locale;
}

char32_t CodePoint(std::string_view character) {
    const auto lead = static_cast<unsigned char>(character[0]);
    // Called only for characters of two to four bytes; the mask keeps the lead's payload bits. For
    // example, "é" is C3 A9: C3 & 0x1F = 0x03, then (0x03 << 6) | 0x29 = 0xE9.
    char32_t cp = lead & (0x7F >> character.size());
    for (std::size_t k = 1; k < character.size(); ++k)
        cp = (cp << 6) | (static_cast<unsigned char>(character[k]) & 0x3F);
    return cp;
}

void AppendCodePoint(char32_t cp, ResultText& out) {
    char bytes[4];
    std::size_t n = 0;
    if (cp < 0x80) {  // dotless i's capital is I
        bytes[n++] = static_cast<char>(cp);
        return out.Append(std::string_view(bytes, n));
    }
    // The last continuation byte, added below, completes every multi-byte form. For example, 0xE9
    // becomes C3 A9.
    if (cp < 0x800) {
        bytes[n++] = static_cast<char>(0xC0 | (cp >> 6));
    } else if (cp < 0x10000) {
        bytes[n++] = static_cast<char>(0xE0 | (cp >> 12));
        bytes[n++] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    } else {
        bytes[n++] = static_cast<char>(0xF0 | (cp >> 18));
        bytes[n++] = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        bytes[n++] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    }
    bytes[n++] = static_cast<char>(0x80 | (cp & 0x3F));
    out.Append(std::string_view(bytes, n));
}

}  // namespace

std::size_t CharacterBytes(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    // Leads below C2 (ASCII, stray continuations, C0 and C1) and from F5 up stand alone.
    const std::size_t length = lead < 0xC2 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF5 ? 4 : 1;
    // A sequence cut off by the text's end, or a byte that is not a continuation, makes the lead a
    // one-byte character.
    if (length > text.size() - at) return 1;
    for (std::size_t k = 1; k < length; ++k)
        if (!IsContinuation(text[at + k])) return 1;
    return length;
}

std::size_t CharacterStartBefore(std::string_view text, std::size_t end) {
    // The cut keeps CharacterBytes from reading past `end`.
    text = text.substr(0, end);
    for (std::size_t k = 1; k <= 4 && k <= end; ++k)
        if (!IsContinuation(text[end - k])) return CharacterBytes(text, end - k) == k ? end - k : end - 1;
    return end - 1;
}

std::size_t SkipCharacters(std::string_view text, std::size_t from, std::uint64_t count, WorkBound& bound) {
    for (; count > 0; --count) {
        // Reaching the text's size once count is used up returns the size, not npos.
        if (from >= text.size()) return std::string_view::npos;
        bound.Did(1);
        from += CharacterBytes(text, from);
    }
    return from;
}

std::size_t CountCharacters(std::string_view text, WorkBound& bound) {
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size(); at += CharacterBytes(text, at), ++count) bound.Did(1);
    return count;
}

void AppendFoldedCase(std::string_view text, bool upper, ResultText& out, WorkBound& bound) {
    out.Reserve(text.size());
    const locale_t loc = UnicodeLocale();
    for (std::size_t at = 0; at < text.size();) {
        bound.Did(1);
        const std::string_view character = text.substr(at, CharacterBytes(text, at));
        at += character.size();
        char c = character[0];
        // ASCII is folded by hand, whatever the locale.
        if (character.size() == 1) {
            if (upper && c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
            if (!upper && c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
            out.Append(std::string_view(&c, 1));
        } else if (loc) {
            const auto w = static_cast<wint_t>(CodePoint(character));
            AppendCodePoint(static_cast<char32_t>(upper ? towupper_l(w, loc) : towlower_l(w, loc)), out);
        } else {
            out.Append(character);
        }
    }
}

}  // namespace dbengine
