// UTF-8 text as the engine's functions read it: characters, code points and
// their case.

#include "platform/db/EngineText.h"

#include <cwctype>
#include <locale.h>

namespace dbengine {

std::u32string Decode(const std::string& s, WorkBound& bound) {
    std::u32string out;
    for (size_t i = 0; i < s.size();) {
        bound.Did(1);
        unsigned char c = static_cast<unsigned char>(s[i]);
        size_t length = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (length == 0 || i + length > s.size()) {
            out += U'\uFFFD';
            ++i;
            continue;
        }
        char32_t cp = length == 1 ? c : c & (0x7F >> length);
        for (size_t k = 1; k < length; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out += cp;
        i += length;
    }
    return out;
}

std::string Encode(const std::u32string& s, WorkBound& bound) {
    std::string out;
    for (char32_t cp : s) {
        bound.Did(1);
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    return out;
}

namespace {

// Unicode case mapping of the C.UTF-8 locale, whatever the process locale.
locale_t UnicodeLocale() {
    static locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
    return locale;
}

}  // namespace

std::string FoldCase(const std::string& s, bool upper, WorkBound& bound) {
    std::u32string text = Decode(s, bound);
    locale_t loc = UnicodeLocale();
    for (char32_t& cp : text) {
        if (cp < 0x80) {
            if (upper && cp >= U'a' && cp <= U'z') cp -= 32;
            if (!upper && cp >= U'A' && cp <= U'Z') cp += 32;
        } else if (loc) {
            wint_t w = static_cast<wint_t>(cp);
            cp = static_cast<char32_t>(upper ? towupper_l(w, loc) : towlower_l(w, loc));
        }
    }
    return Encode(text, bound);
}

std::size_t CharacterBytes(std::string_view text, std::size_t at) {
    const auto c = static_cast<unsigned char>(text[at]);
    const std::size_t length = c < 0xC0 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    return std::min(length, text.size() - at);
}

}  // namespace dbengine
