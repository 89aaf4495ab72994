// The run time's exceptions, integer conversions and text routines.

#include "platform/rtl/SysUtils.h"

#include "platform/rtl/TextChars.h"

#include <algorithm>
#include <cstdint>
#include <limits>

Exception::Exception(std::string message) : message_(std::move(message)) {}

void Abort() { throw EAbort("Operation aborted"); }

// ------------------------------------------------------------------ integers

std::string IntToStr(std::int64_t value) { return std::to_string(value); }

namespace {

int DigitValue(char c, int base) {
    int digit = -1;
    if (c >= '0' && c <= '9') digit = c - '0';
    else if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
    return digit < base ? digit : -1;
}

// Hexadecimal text covers 32 bits and wraps ("$FFFFFFFF" is -1); decimal
// text must fit the range of int.
bool ParseInt(const std::string& s, int& value) {
    std::size_t i = s.find_first_not_of(' ');
    if (i == std::string::npos) return false;
    bool negative = false;
    if (s[i] == '+' || s[i] == '-') negative = s[i++] == '-';
    int base = 10;
    if (i < s.size() && s[i] == '$') {
        base = 16;
        ++i;
    } else if (i + 1 < s.size() && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    if (i == s.size()) return false;
    const std::int64_t limit = base == 16 ? 0xFFFFFFFFLL : (negative ? 2147483648LL : 2147483647LL);
    std::int64_t magnitude = 0;
    for (; i < s.size(); ++i) {
        const int digit = DigitValue(s[i], base);
        if (digit < 0) return false;
        magnitude = magnitude * base + digit;
        if (magnitude > limit) return false;
    }
    const auto bits = static_cast<std::uint32_t>(negative ? -magnitude : magnitude);
    value = static_cast<int>(bits);
    return true;
}

}  // namespace

int StrToInt(const std::string& s) {
    int value = 0;
    if (!ParseInt(s, value)) throw EConvertError("'" + s + "' is not a valid integer value");
    return value;
}

bool TryStrToInt(const std::string& s, int& value) { return ParseInt(s, value); }

int StrToIntDef(const std::string& s, int defaultValue) {
    int value = 0;
    return ParseInt(s, value) ? value : defaultValue;
}

// ---------------------------------------------------------------------- text

namespace {

using rtl_text::AsciiLower;
using rtl_text::AsciiUpper;
using rtl_text::IsBlank;
using rtl_text::IsCharStart;

// Byte offset of the character at 0-based character position index, or the
// size when the text is shorter.
std::size_t ByteOffsetOfChar(const std::string& s, int index) {
    std::size_t offset = 0;
    for (int seen = 0; offset < s.size(); ++offset) {
        if (IsCharStart(s[offset]) && seen++ == index) return offset;
    }
    return s.size();
}

int CharCount(const std::string& s, std::size_t byteCount) {
    return static_cast<int>(std::count_if(s.begin(), s.begin() + static_cast<std::ptrdiff_t>(byteCount), IsCharStart));
}

}  // namespace

std::string UpperCase(const std::string& s) {
    std::string result = s;
    std::transform(result.begin(), result.end(), result.begin(), AsciiUpper);
    return result;
}

std::string LowerCase(const std::string& s) {
    std::string result = s;
    std::transform(result.begin(), result.end(), result.begin(), AsciiLower);
    return result;
}

int CompareText(const std::string& s1, const std::string& s2) {
    const std::size_t common = std::min(s1.size(), s2.size());
    for (std::size_t i = 0; i < common; ++i) {
        const int difference =
            static_cast<unsigned char>(AsciiUpper(s1[i])) - static_cast<unsigned char>(AsciiUpper(s2[i]));
        if (difference != 0) return difference;
    }
    return static_cast<int>(s1.size()) - static_cast<int>(s2.size());
}

bool SameText(const std::string& s1, const std::string& s2) {
    return s1.size() == s2.size() && CompareText(s1, s2) == 0;
}

std::string TrimLeft(const std::string& s) {
    const auto first = std::find_if_not(s.begin(), s.end(), IsBlank);
    return std::string(first, s.end());
}

std::string TrimRight(const std::string& s) {
    const auto last = std::find_if_not(s.rbegin(), s.rend(), IsBlank);
    return std::string(s.begin(), last.base());
}

std::string Trim(const std::string& s) { return TrimLeft(TrimRight(s)); }

std::string StringReplace(const std::string& s, const std::string& oldPattern, const std::string& newPattern,
                          TReplaceFlags flags) {
    if (oldPattern.empty()) return s;
    // Folding keeps byte offsets, so matches found in the folded text apply to s.
    const bool ignoreCase = (flags & rfIgnoreCase) != 0;
    const std::string haystack = ignoreCase ? UpperCase(s) : s;
    const std::string needle = ignoreCase ? UpperCase(oldPattern) : oldPattern;
    std::string result;
    std::size_t from = 0;
    for (std::size_t at = haystack.find(needle); at != std::string::npos; at = haystack.find(needle, from)) {
        result.append(s, from, at - from).append(newPattern);
        from = at + needle.size();
        if ((flags & rfReplaceAll) == 0) break;
    }
    return result.append(s, from, std::string::npos);
}

int Length(const std::string& s) { return CharCount(s, s.size()); }

int Pos(const std::string& sub, const std::string& s) {
    if (sub.empty()) return 0;
    const std::size_t at = s.find(sub);
    return at == std::string::npos ? 0 : CharCount(s, at) + 1;
}

std::string Copy(const std::string& s, int index, int count) {
    if (count <= 0) return {};
    const int first = std::max(index, 1) - 1;
    const std::size_t begin = ByteOffsetOfChar(s, first);
    const std::size_t end =
        count > std::numeric_limits<int>::max() - first ? s.size() : ByteOffsetOfChar(s, first + count);
    return s.substr(begin, end - begin);
}

std::string QuotedStr(const std::string& s) { return "'" + StringReplace(s, "'", "''", rfReplaceAll) + "'"; }
