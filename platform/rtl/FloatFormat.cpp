// Number to text and back. Formatting and parsing never depend on the C
// locale (Qt sets it from the environment): digits come from to_chars and
// from_chars, separators from the format settings.

#include "platform/rtl/SysUtils.h"

#include "platform/rtl/Variant.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>
#include <system_error>
#include <vector>

namespace {

constexpr int kSignificantDigits = 15;

// |value| with 15 significant digits: its significant digits and the power
// of ten of the first one (1.5E3), and the same as integer digits (empty
// below 1) and fraction digits, neither with zeros at their outer ends.
struct DecimalForm {
    std::string digits;
    int exponent = 0;
    std::string integer;
    std::string fraction;
};

DecimalForm ToDecimal(double value) {
    DecimalForm form;
    if (value == 0) return form;
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific,
                                      kSignificantDigits - 1);
    const std::string text(buffer, result.ptr);  // d.ddddddddddddddde+XX
    const std::size_t e = text.find('e');
    form.digits = text.substr(0, 1) + text.substr(2, e - 2);
    form.exponent = std::stoi(text.substr(e + 1));
    form.digits.erase(form.digits.find_last_not_of('0') + 1);
    const int integerDigits = form.exponent + 1;
    if (integerDigits <= 0) {
        form.fraction = std::string(static_cast<std::size_t>(-integerDigits), '0') + form.digits;
    } else {
        const auto split = static_cast<std::size_t>(integerDigits);
        form.integer = form.digits.substr(0, split);
        if (form.integer.size() < split) form.integer.append(split - form.integer.size(), '0');
        form.fraction = form.digits.size() > split ? form.digits.substr(split) : std::string();
    }
    return form;
}

// Integer and fraction of plain decimal digits ("0012.500" or "12"), the
// zeros at their outer ends dropped.
DecimalForm FromPlainDigits(std::string_view digits, std::size_t integerDigits) {
    DecimalForm form;
    form.integer = digits.substr(0, integerDigits);
    form.fraction = digits.substr(std::min(integerDigits, digits.size()));
    form.integer.erase(0, form.integer.find_first_not_of('0'));
    form.fraction.erase(form.fraction.find_last_not_of('0') + 1);
    return form;
}

// A number as kept, every digit of it: an integer whole, a double as the
// shortest decimal that reads back as it (an integral one whole).
struct KeptNumber {
    bool negative = false;
    DecimalForm form;
};

KeptNumber Kept(const Variant& value) {
    char buffer[400];
    char* end = nullptr;
    bool negative = false;
    if (value.Type() == varInteger) {
        const std::int64_t integer = value.AsInteger();
        negative = integer < 0;
        end = std::to_chars(buffer, buffer + sizeof buffer, integer).ptr;
    } else {
        const double number = value.AsFloat();
        negative = number < 0;
        end = std::to_chars(buffer, buffer + sizeof buffer, number, std::chars_format::fixed).ptr;
    }
    std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
    if (text.starts_with('-')) text.remove_prefix(1);
    const std::size_t point = text.find('.');
    std::string digits(text);
    if (point != std::string::npos) digits.erase(point, 1);
    return {negative, FromPlainDigits(digits, std::min(point, text.size()))};
}

// Adds one unit in the last place of the decimal digits integer+fraction.
void IncrementLastDigit(std::string& integer, std::string& fraction) {
    for (std::string* part : {&fraction, &integer}) {
        for (auto digit = part->rbegin(); digit != part->rend(); ++digit) {
            if (*digit != '9') {
                ++*digit;
                return;
            }
            *digit = '0';
        }
    }
    integer.insert(integer.begin(), '1');
}

// Rounds half away from zero to at most `decimals` fraction digits.
void RoundTo(DecimalForm& form, std::size_t decimals) {
    if (form.fraction.size() <= decimals) return;
    const bool roundUp = form.fraction[decimals] >= '5';
    form.fraction.resize(decimals);
    if (roundUp) IncrementLastDigit(form.integer, form.fraction);
    form.fraction.erase(form.fraction.find_last_not_of('0') + 1);
    form.integer.erase(0, form.integer.find_first_not_of('0'));
}

std::string NonFiniteText(double value) {
    if (std::isnan(value)) return "NAN";
    return value < 0 ? "-INF" : "INF";
}

// --------------------------------------------------------------- pictures

struct PictureToken {
    enum Kind { Literal, IntegerDigit, Point, FractionDigit } kind;
    std::string text;  // Literal: the text; digits: "0" or "#"
};

struct Picture {
    std::vector<PictureToken> tokens;
    std::size_t integerPlaces = 0;
    std::size_t requiredInteger = 0;  // from the first '0' before the point
    std::size_t fractionPlaces = 0;
    std::size_t requiredFraction = 0;  // up to the last '0' after the point
    bool thousands = false;
    bool empty = true;  // a section of no characters
};

Picture ParsePicture(const std::string& section) {
    Picture picture;
    picture.empty = section.empty();
    bool afterPoint = false;
    for (std::size_t i = 0; i < section.size(); ++i) {
        const char c = section[i];
        if (c == '"' || c == '\'') {
            const std::size_t close = section.find(c, i + 1);
            const std::size_t end = close == std::string::npos ? section.size() : close;
            picture.tokens.push_back({PictureToken::Literal, section.substr(i + 1, end - i - 1)});
            i = end;
        } else if (c == '0' || c == '#') {
            if (afterPoint) {
                ++picture.fractionPlaces;
                if (c == '0') picture.requiredFraction = picture.fractionPlaces;
            } else {
                ++picture.integerPlaces;
                if (c == '0' && picture.requiredInteger == 0) picture.requiredInteger = 1;
                else if (picture.requiredInteger > 0) ++picture.requiredInteger;
            }
            picture.tokens.push_back({afterPoint ? PictureToken::FractionDigit : PictureToken::IntegerDigit, {c}});
        } else if (c == '.') {
            if (!afterPoint) picture.tokens.push_back({PictureToken::Point, {}});
            afterPoint = true;
        } else if (c == ',') {
            picture.thousands = true;
        } else {
            picture.tokens.push_back({PictureToken::Literal, {c}});
        }
    }
    return picture;
}

std::vector<std::string> SplitSections(const std::string& format) {
    std::vector<std::string> sections(1);
    char quote = 0;
    for (const char c : format) {
        if (quote != 0) quote = c == quote ? 0 : quote;
        else if (c == '"' || c == '\'') quote = c;
        else if (c == ';' && sections.size() < 3) {
            sections.emplace_back();
            continue;
        }
        sections.back() += c;
    }
    return sections;
}

// Writes the digits of form into the picture: integer digits beyond the
// picture's places go at its first digit, thousand separators between groups.
class PictureWriter {
public:
    PictureWriter(const Picture& picture, const DecimalForm& form, const TFormatSettings& fs)
        : picture_(picture), fs_(fs), fraction_(form.fraction), integer_(form.integer) {
        if (integer_.size() < picture.requiredInteger)
            integer_.insert(0, picture.requiredInteger - integer_.size(), '0');
        if (fraction_.size() < picture.requiredFraction)
            fraction_.append(picture.requiredFraction - fraction_.size(), '0');
    }

    std::string Write() {
        std::size_t integerIndex = 0;
        std::size_t fractionIndex = 0;
        for (const PictureToken& token : picture_.tokens) {
            switch (token.kind) {
                case PictureToken::Literal: out_ += token.text; break;
                case PictureToken::IntegerDigit: {
                    const std::size_t place = picture_.integerPlaces - 1 - integerIndex++;
                    WriteIntegerDigits(integerIndex == 1 ? integer_.size() : place + 1, place);
                    break;
                }
                case PictureToken::Point:
                    if (picture_.integerPlaces == 0) WriteIntegerDigits(integer_.size(), 0);
                    if (!fraction_.empty()) out_ += fs_.DecimalSeparator;
                    break;
                case PictureToken::FractionDigit:
                    if (fractionIndex < fraction_.size()) out_ += fraction_[fractionIndex];
                    ++fractionIndex;
                    break;
            }
        }
        return out_;
    }

private:
    // Digits at places [lowest, above) counted from the units, highest first.
    void WriteIntegerDigits(std::size_t above, std::size_t lowest) {
        for (std::size_t place = std::min(above, integer_.size()); place > lowest; --place) {
            out_ += integer_[integer_.size() - place];
            if (picture_.thousands && place - 1 > 0 && (place - 1) % 3 == 0) out_ += fs_.ThousandSeparator;
        }
    }

    const Picture& picture_;
    const TFormatSettings& fs_;
    std::string fraction_;
    std::string integer_;
    std::string out_;
};

std::string ApplyPicture(const Picture& picture, DecimalForm form, const TFormatSettings& fs) {
    RoundTo(form, picture.fractionPlaces);
    return PictureWriter(picture, form, fs).Write();
}

bool RoundsToZero(const Picture& picture, DecimalForm form) {
    RoundTo(form, picture.fractionPlaces);
    return form.integer.empty() && form.fraction.empty();
}

std::string EveryDigit(const KeptNumber& number, const TFormatSettings& fs) {
    const DecimalForm& form = number.form;
    const bool zero = form.integer.empty() && form.fraction.empty();
    return (number.negative && !zero ? "-" : "") + (form.integer.empty() ? "0" : form.integer) +
           (form.fraction.empty() ? "" : fs.DecimalSeparator + form.fraction);
}

// The number in the format's sections: the zero one when the positive
// picture rounds it to zero, the negative one for a number below zero.
std::string WriteWith(const std::vector<Picture>& pictures, const KeptNumber& number, const TFormatSettings& fs) {
    if (RoundsToZero(pictures[0], number.form)) {
        const bool hasZeroSection = pictures.size() > 2 && !pictures[2].empty;
        return ApplyPicture(hasZeroSection ? pictures[2] : pictures[0], DecimalForm{}, fs);
    }
    if (number.negative) {
        if (pictures.size() > 1 && !pictures[1].empty) return ApplyPicture(pictures[1], number.form, fs);
        return "-" + ApplyPicture(pictures[0], number.form, fs);
    }
    return ApplyPicture(pictures[0], number.form, fs);
}

}  // namespace

std::string FloatToStr(double value, const TFormatSettings& fs) {
    if (!std::isfinite(value)) return NonFiniteText(value);
    if (value == 0) return "0";
    const DecimalForm form = ToDecimal(value);
    const std::string sign = value < 0 ? "-" : "";
    if (form.exponent >= kSignificantDigits || form.exponent < -4) {
        std::string mantissa = form.digits.substr(0, 1);
        if (form.digits.size() > 1) mantissa += fs.DecimalSeparator + form.digits.substr(1);
        return sign + mantissa + "E" + std::to_string(form.exponent);
    }
    const std::string integer = form.integer.empty() ? "0" : form.integer;
    return sign + integer + (form.fraction.empty() ? "" : fs.DecimalSeparator + form.fraction);
}

struct TFloatFormat::Sections {
    std::vector<Picture> pictures;  // positive, then negative and zero if any
};

TFloatFormat::TFloatFormat(const std::string& format) {
    if (format.empty()) return;
    auto sections = std::make_shared<Sections>();
    for (const std::string& section : SplitSections(format)) sections->pictures.push_back(ParsePicture(section));
    sections_ = std::move(sections);
}

std::string TFloatFormat::Format(double value, const TFormatSettings& fs) const {
    if (!std::isfinite(value)) return NonFiniteText(value);
    if (!sections_) return FloatToStr(value, fs);
    return WriteWith(sections_->pictures, {value < 0, ToDecimal(value)}, fs);
}

std::string TFloatFormat::FormatAsKept(const Variant& value, const TFormatSettings& fs) const {
    if (value.Type() != varInteger && !std::isfinite(value.AsFloat())) return NonFiniteText(value.AsFloat());
    const KeptNumber number = Kept(value);
    return sections_ ? WriteWith(sections_->pictures, number, fs) : EveryDigit(number, fs);
}

std::string FormatFloat(const std::string& format, double value, const TFormatSettings& fs) {
    return TFloatFormat(format).Format(value, fs);
}

int FormatFloatDecimals(const std::string& format) {
    if (format.empty()) return -1;
    return static_cast<int>(ParsePicture(SplitSections(format)[0]).fractionPlaces);
}

// ------------------------------------------------------------------ parsing

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Rewrites s into from_chars' syntax, [-]digits[.digits][e[-]digits], and
// tells the power of ten of its first significant digit, past which a
// value is too large or too small for a double (saturated: an exponent of
// a thousand digits is as far off as one of ten).
struct NormalizedNumber {
    std::string text;
    long magnitude = 0;
};

bool Normalize(std::string_view s, char decimalSeparator, NormalizedNumber& n) {
    std::size_t i = s.find_first_not_of(' ');
    const std::size_t end = s.find_last_not_of(' ') + 1;
    if (i == std::string_view::npos) return false;
    if (s[i] == '+' || s[i] == '-') {
        if (s[i] == '-') n.text += '-';
        ++i;
    }
    bool mantissaDigits = false, point = false, significant = false;
    for (; i < end && (IsDigit(s[i]) || (s[i] == decimalSeparator && !point)); ++i) {
        mantissaDigits = mantissaDigits || IsDigit(s[i]);
        point = point || s[i] == decimalSeparator;
        n.text += IsDigit(s[i]) ? s[i] : '.';
        if (!IsDigit(s[i]) || significant) {
            n.magnitude += !point && IsDigit(s[i]);
        } else if (s[i] != '0') {
            significant = true;
            n.magnitude += point ? 0 : 1;
        } else if (point) {
            --n.magnitude;
        }
    }
    if (!mantissaDigits) return false;
    if (i < end && (s[i] == 'e' || s[i] == 'E')) {
        n.text += 'e';
        ++i;
        bool negative = false;
        if (i < end && (s[i] == '+' || s[i] == '-')) {
            negative = s[i] == '-';
            if (negative) n.text += '-';
            ++i;
        }
        const std::size_t exponentStart = i;
        long exponent = 0;
        for (; i < end && IsDigit(s[i]); ++i) {
            n.text += s[i];
            exponent = std::min(exponent * 10 + (s[i] - '0'), 100000L);
        }
        if (i == exponentStart) return false;
        n.magnitude += negative ? -exponent : exponent;
    }
    return i == end;
}

}  // namespace

NumberReading ReadNumber(std::string_view text, char decimalSeparator, double& value) {
    NormalizedNumber n;
    if (!Normalize(text, decimalSeparator, n)) return NumberReading::NotANumber;
    double parsed = 0;
    const auto result = std::from_chars(n.text.data(), n.text.data() + n.text.size(), parsed);
    if (result.ptr != n.text.data() + n.text.size()) return NumberReading::NotANumber;
    if (result.ec == std::errc::result_out_of_range) {
        if (n.magnitude > 0) return NumberReading::Overflow;
        parsed = 0;
    } else if (result.ec != std::errc()) {
        return NumberReading::NotANumber;
    }
    value = parsed;
    return NumberReading::Number;
}

bool TryStrToFloat(const std::string& s, double& value, const TFormatSettings& fs) {
    return ReadNumber(s, fs.DecimalSeparator, value) == NumberReading::Number;
}

double StrToFloat(const std::string& s, const TFormatSettings& fs) {
    double value = 0;
    if (!TryStrToFloat(s, value, fs)) throw EConvertError("'" + s + "' is not a valid floating point value");
    return value;
}

double StrToFloatDef(const std::string& s, double defaultValue, const TFormatSettings& fs) {
    double value = 0;
    return TryStrToFloat(s, value, fs) ? value : defaultValue;
}
