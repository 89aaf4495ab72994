#pragma once

// Editors that save UTF-8 may start the file with a byte-order mark; the
// readers of text files take the text after it.

#include <string>
#include <string_view>

inline void SkipByteOrderMark(std::string& firstLine) {
    constexpr std::string_view kMark = "\xEF\xBB\xBF";
    if (firstLine.starts_with(kMark)) firstLine.erase(0, kMark.size());
}
