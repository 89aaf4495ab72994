#pragma once

// The rule of keys and pastes of the number edits (the class library's
// data-aware edit over a number field and the grid suite's calc edit whole;
// the library's number edit, whose minus inverts the sign, for its digits
// and its pastes): its text is an optional leading minus,
// digits and one decimal separator, with no more decimals than the edit
// shows once left (its format's, FormatFloatDecimals) and no more
// significant digits than a double holds exactly (15),
// so that the number stored reads back as the text shown. A key adds no
// character outside the rule; a paste that would leave text outside it is
// refused whole.

#include "platform/rtl/Platform.h"
#include "platform/rtl/SysUtils.h"

#include <string>

namespace vcl {

struct PLATFORM_API NumberEntry {
    static constexpr int kAnyDecimals = -1;

    char decimalSeparator = ',';
    int decimals = kAnyDecimals;

    // Whether a number edit may hold this text; empty text, a lone minus
    // or separator (a number begun) included.
    bool Holds(const std::string& text) const;
    // The character a printable key types into the text, its selection
    // replaced (',' and '.' both type the separator), or 0 when the key
    // would leave the text outside the rule. Control characters (Backspace,
    // Ctrl+A, Ctrl+C, ...) pass unchanged.
    char Key(const std::string& text, int selStart, int selLength, char key) const;
};

// The number a number edit's text stands for; raises EConvertError naming
// the text in the user's language when it is none (a lone minus).
PLATFORM_API double TypedNumber(const std::string& text, const TFormatSettings& settings);

}  // namespace vcl
