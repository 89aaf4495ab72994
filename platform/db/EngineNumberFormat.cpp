// Numbers in Oracle's decimal form and as Oracle writes them in text.

#include "platform/db/EngineFormat.h"

#include "platform/rtl/SysUtils.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace dbengine {

namespace {

// |value| as 0.digits x 10^point, digits without zeros at their ends (empty
// for zero): in 15 significant digits, the engine's value of a number, or
// exact, the fewest digits that read back as the same double (every digit
// of a value stored from outside, 1000000000000000.5; a computed value's
// 15-digit form as it is).
struct Decimal {
    std::string digits;
    int point = 0;
};

enum class Digits { Fifteen, Exact };

Decimal ToDecimal(double value, Digits kept = Digits::Fifteen) {
    Decimal d;
    if (value == 0 || !std::isfinite(value)) return d;
    char buf[64];
    std::to_chars_result r = kept == Digits::Exact
                                 ? std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific)
                                 : std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 14);
    std::string text(buf, r.ptr);  // d[.ddd]e+XX
    size_t e = text.find('e');
    d.digits = text.substr(0, 1) + (e > 1 ? text.substr(2, e - 2) : std::string());
    d.digits.erase(d.digits.find_last_not_of('0') + 1);
    d.point = std::atoi(text.c_str() + e + 1) + 1;
    return d;
}

double FromDecimal(bool negative, const std::string& digits, int point) {
    if (digits.empty()) return 0;
    std::string text = "0." + digits + "e" + std::to_string(point);
    double value = 0;
    ReadNumber(text, '.', value);
    return negative ? -value : value;
}

// Oracle's number format model: 9 (digit, blank when a leading zero), 0
// (digit always), '.' or D (decimal point: a point, or the session's
// separator), ',' or G (group separator likewise), FM (no padding).
struct NumberModel {
    bool fm = false;
    std::string integer;   // the model before the decimal point
    std::string fraction;  // and after it
    bool hasPoint = false;
    bool nlsPoint = false;  // D rather than '.'
};

bool IsDigitSlot(char c) { return c == '9' || c == '0'; }

NumberModel ParseNumberModel(std::string model) {
    NumberModel m;
    model = UpperCase(model);
    m.fm = model.compare(0, 2, "FM") == 0;
    if (m.fm) model.erase(0, 2);
    for (char c : model) {
        if (c == '.' || c == 'D') {
            if (m.hasPoint) Refuse("ORA-01481: invalid number format model");
            m.hasPoint = true;
            m.nlsPoint = c == 'D';
        } else if (!IsDigitSlot(c) && c != ',' && c != 'G') {
            Refuse("ORA-01481: invalid number format model");
        } else {
            (m.hasPoint ? m.fraction : m.integer) += c;
        }
    }
    return m;
}

// The integer positions of the model filled right to left; positions left of
// the first '0' of the model stay blank when no digit is left for them.
std::string IntegerField(const std::string& model, const std::string& digits, char group) {
    size_t firstZero = model.find('0');
    std::string field(model.size(), ' ');
    int d = static_cast<int>(digits.size()) - 1;
    for (size_t at = model.size(); at-- > 0;) {
        bool forced = firstZero != std::string::npos && at >= firstZero;
        char c = model[at];
        if (c == ',' || c == 'G') field[at] = (d >= 0 || forced) ? (c == 'G' ? group : ',') : ' ';
        else if (d >= 0) field[at] = digits[static_cast<size_t>(d--)];
        else if (forced) field[at] = '0';
    }
    return field;
}

}  // namespace

double DecimalValue(double value) {
    if (!std::isfinite(value) || (std::floor(value) == value && std::fabs(value) < 1e15)) return value;
    Decimal d = ToDecimal(value);
    return FromDecimal(value < 0, d.digits, d.point);
}

double ToPlaces(double value, double places, bool round) {
    if (!std::isfinite(value)) return value;
    Decimal d = ToDecimal(value);
    long long keep = d.point + static_cast<long long>(std::clamp(std::trunc(places), -1000.0, 1000.0));
    if (keep >= static_cast<long long>(d.digits.size())) return FromDecimal(value < 0, d.digits, d.point);
    if (keep < 0) return 0;
    std::string kept = d.digits.substr(0, static_cast<size_t>(keep));
    int point = d.point;
    if (round && d.digits[static_cast<size_t>(keep)] >= '5') {
        size_t at = kept.size();
        while (at > 0 && kept[at - 1] == '9') kept[--at] = '0';
        if (at > 0) {
            ++kept[at - 1];
        } else {
            kept.insert(kept.begin(), '1');
            ++point;
        }
    }
    return FromDecimal(value < 0, kept, point);
}

// A number as Oracle renders it in text: its decimal form written out
// (1E20 in its 21 digits, no leading zero before the decimal separator: ".5"),
// in scientific notation only beyond Oracle's 64 characters.
std::string NumberText(double d, char decimal) {
    if (std::floor(d) == d && std::fabs(d) < 1e15) return std::to_string(static_cast<long long>(d));
    if (!std::isfinite(d)) return d < 0 ? "-~" : "~";  // Oracle's infinity
    Decimal form = ToDecimal(d, Digits::Exact);
    const std::string& digits = form.digits;
    std::string s = d < 0 ? "-" : "";
    if (form.point <= 0) {
        s += decimal + std::string(static_cast<size_t>(-form.point), '0') + digits;
    } else if (static_cast<size_t>(form.point) >= digits.size()) {
        s += digits + std::string(static_cast<size_t>(form.point) - digits.size(), '0');
    } else {
        s += digits.substr(0, static_cast<size_t>(form.point)) + decimal +
             digits.substr(static_cast<size_t>(form.point));
    }
    if (s.size() <= 64) return s;
    std::string exponent = std::to_string(std::abs(form.point - 1));
    std::string mantissa = digits.substr(0, 1) + (digits.size() > 1 ? decimal + digits.substr(1) : std::string());
    return (d < 0 ? "-" : "") + mantissa + "E" + (form.point - 1 < 0 ? "-" : "+") + exponent;
}

// The result has one more position than the model, for the sign; a value
// too wide for the model gives '#'s.
std::string FormatNumber(double value, const std::string& format, char decimal, char group) {
    NumberModel m = ParseNumberModel(format);
    int fracDigits = static_cast<int>(std::count_if(m.fraction.begin(), m.fraction.end(), IsDigitSlot));
    int intSlots = static_cast<int>(std::count_if(m.integer.begin(), m.integer.end(), IsDigitSlot));

    // Rounded half away from zero as the decimal it was written as (2.675
    // is stored a little below).
    char buf[400];
    std::to_chars_result r = std::to_chars(buf, buf + sizeof buf, std::fabs(ToPlaces(value, fracDigits, true)),
                                           std::chars_format::fixed, fracDigits);
    if (r.ec != std::errc()) return std::string(m.integer.size() + m.fraction.size() + m.hasPoint + 1, '#');
    std::string digits(buf, r.ptr);
    size_t dot = digits.find('.');
    std::string intDigits = digits.substr(0, dot);
    std::string frac = dot == std::string::npos ? std::string() : digits.substr(dot + 1);
    if (intDigits == "0") intDigits = m.fraction.empty() ? "0" : "";
    bool negative = value < 0 && (intDigits.find_first_not_of('0') != std::string::npos ||
                                  frac.find_first_not_of('0') != std::string::npos);
    if (static_cast<int>(intDigits.size()) > intSlots)
        return std::string(m.integer.size() + m.fraction.size() + m.hasPoint + 1, '#');

    std::string out = " " + IntegerField(m.integer, intDigits, group);
    size_t firstShown = out.find_first_not_of(' ');
    if (negative) out[(firstShown == std::string::npos ? out.size() : firstShown) - 1] = '-';
    if (m.hasPoint) {
        out += m.nlsPoint ? decimal : '.';
        size_t f = 0;
        for (char c : m.fraction)
            if (IsDigitSlot(c)) out += frac[f++];
    }
    if (m.fm) {
        out.erase(0, out.find_first_not_of(' '));
        size_t end = out.size();
        for (size_t i = m.fraction.size(); i > 0 && m.fraction[i - 1] == '9' && out[end - 1] == '0'; --i) --end;
        out.erase(end);
    }
    return out;
}

}  // namespace dbengine
