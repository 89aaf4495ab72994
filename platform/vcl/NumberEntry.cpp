// What a number edit may hold, for its keys and its pastes.

#include "platform/vcl/NumberEntry.h"

#include "platform/vcl/StandardTexts.h"

#include <cctype>
#include <limits>

namespace vcl {

namespace {

constexpr int kDigitsHeld = std::numeric_limits<double>::digits10;

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

}  // namespace

bool NumberEntry::Holds(const std::string& text) const {
    int significant = 0;
    int decimalsTyped = 0;
    bool separatorSeen = false;
    for (std::size_t i = text.rfind('-', 0) == 0 ? 1 : 0; i < text.size(); ++i) {
        const char c = text[i];
        if (IsDigit(c)) {
            if (significant > 0 || c != '0') ++significant;
            if (separatorSeen) ++decimalsTyped;
        } else if (c == decimalSeparator && !separatorSeen && decimals != 0) {
            separatorSeen = true;
        } else {
            return false;
        }
    }
    return significant <= kDigitsHeld && (decimals == kAnyDecimals || decimalsTyped <= decimals);
}

char NumberEntry::Key(const std::string& text, int selStart, int selLength, char key) const {
    if (static_cast<unsigned char>(key) < ' ') return key;
    const char typed = key == ',' || key == '.' ? decimalSeparator : key;
    std::string result = text;
    result.replace(static_cast<std::size_t>(selStart), static_cast<std::size_t>(selLength), 1, typed);
    return Holds(result) ? typed : 0;
}

double TypedNumber(const std::string& text, const TFormatSettings& settings) {
    double value = 0;
    if (TryStrToFloat(text, value, settings)) return value;
    std::string message = StandardText("'%s' is not a valid number.");
    message.replace(message.find("%s"), 2, text);
    throw EConvertError(message);
}

}  // namespace vcl
