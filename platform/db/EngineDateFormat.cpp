// Dates as Oracle reads and writes them in text: day numbers of the engine
// against format models.

#include "platform/db/EngineFormat.h"

#include "platform/db/EngineImpl.h"
#include "platform/rtl/SysUtils.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

namespace dbengine {

namespace {

// ParseDate overwrites the year, month and day of these defaults with the current year and month
// and day 1, so only the zero time of day stays as given when a text omits those elements.
struct DateParts {
    int year = 1899, month = 12, day = 30, hour = 0, minute = 0, second = 0;
};

// Rounding to the nearest whole second comes before the split, so a value just short of midnight
// moves to the next day. For example, 45000.9999999 gives 0.9999999 × 86400 = 86399.991, which
// rounds to 86400 and so to day 45001 at 00:00:00, never 23:59:60. The milliseconds are dropped.
DateParts Split(double days) {
    if (!(days >= kFirstDay && days < kDayAfterLast)) Refuse(kYearRange);
    double rounded = std::round(days * 86400.0) / 86400.0;
    DateParts p;
    DecodeDate(std::floor(rounded), p.year, p.month, p.day);
    int ms = 0;
    DecodeTime(rounded - std::floor(rounded), p.hour, p.minute, p.second, ms);
    return p;
}

enum class Element { YYYY, YY, RRRR, RR, MM, DD, HH24, HH12, MI, SS, AMPM, Literal };

struct FormatItem {
    Element element;
    std::string literal;  // separators and quoted text
};

// Matching is case-insensitive on an upper-case copy, but literal text is taken from the original
// model, so its case is kept. Each longer name is listed before its prefix (HH24 before HH, YYYY
// before YY), so the first match is the longest. An unknown run of letters is refused: "MON"
// matches no name at "MO".
std::vector<FormatItem> ParseDateFormat(const std::string& format) {
    static const std::pair<const char*, Element> names[] = {
        {"YYYY", Element::YYYY}, {"RRRR", Element::RRRR}, {"HH24", Element::HH24}, {"HH12", Element::HH12},
        {"YY", Element::YY},     {"RR", Element::RR},     {"MM", Element::MM},     {"DD", Element::DD},
        {"MI", Element::MI},     {"SS", Element::SS},     {"HH", Element::HH12},   {"AM", Element::AMPM},
        {"PM", Element::AMPM},
    };
    std::vector<FormatItem> items;
    std::string upper = UpperCase(format);
    for (size_t i = 0; i < upper.size();) {
        char c = upper[i];
        if (c == '"') {
            size_t close = upper.find('"', i + 1);
            if (close == std::string::npos) Refuse("ORA-01821: date format not recognized");
            // Quoted text becomes a single literal without its quotes. A quote left open is
            // refused.
            items.push_back({Element::Literal, format.substr(i + 1, close - i - 1)});
            i = close + 1;
            continue;
        }
        // Any character that is not a letter or digit, space included, is kept as a one-character
        // literal.
        if (!std::isalnum(static_cast<unsigned char>(c))) {
            items.push_back({Element::Literal, std::string(1, format[i])});
            ++i;
            continue;
        }
        bool found = false;
        for (const auto& [name, element] : names)
            if (upper.compare(i, std::strlen(name), name) == 0) {
                items.push_back({element, std::string()});
                i += std::strlen(name);
                found = true;
                break;
            }
        if (!found) Refuse("ORA-01821: date format not recognized");
    }
    return items;
}

std::string Pad(int value, int width) {
    // Pads with zeros on the left and never truncates: Pad(7, 2) gives "07" and Pad(12345, 4)
    // gives "12345".
    std::string s = std::to_string(value);
    return std::string(static_cast<size_t>(std::max(0, width - static_cast<int>(s.size()))), '0') + s;
}

// Oracle's RR: a two-digit year near the current one.
int RoundYear(int yy, int currentYear) {
    // Worked examples. In 2024 (century 2000, current 24), 75 gives 1975 and 10 gives 2010. In
    // 2060, 10 gives 2110.
    int century = currentYear / 100 * 100, current = currentYear % 100;
    if (yy < 50 && current >= 50) return century + 100 + yy;
    if (yy >= 50 && current < 50) return century - 100 + yy;
    return century + yy;
}

// The day number of parts read from a text, checked as Oracle checks them.
double DayNumber(const DateParts& p) {
    // The checks run in this order, so a text that is wrong in both year and month reports the
    // year. Parts cannot be negative, because ParseDate reads digits only. The time becomes a day
    // fraction: 18:30:00 is 66600 / 86400 = 0.7708.
    if (p.year < 1 || p.year > 9999) Refuse(kYearRange);
    if (p.month < 1 || p.month > 12) Refuse("ORA-01843: not a valid month");
    if (p.day < 1 || p.day > DaysInMonth(p.year, p.month))
        Refuse("ORA-01847: day of month must be between 1 and last day of month");
    if (p.hour > 23) Refuse("ORA-01850: hour must be between 0 and 23");
    if (p.minute > 59) Refuse("ORA-01851: minutes must be between 0 and 59");
    if (p.second > 59) Refuse("ORA-01852: seconds must be between 0 and 59");
    return EncodeDate(p.year, p.month, p.day) + (p.hour * 3600 + p.minute * 60 + p.second) / 86400.0;
}

}  // namespace

std::string FormatDate(double days, const std::string& format) {
    DateParts p = Split(days);
    std::string out;
    for (const FormatItem& item : ParseDateFormat(format)) {
        switch (item.element) {
            case Element::YYYY:
            case Element::RRRR: out += Pad(p.year, 4); break;
            case Element::YY:
            // Only the last two digits are written, so 2024 gives "24" for YY and RR alike.
            case Element::RR: out += Pad(p.year % 100, 2); break;
            case Element::MM: out += Pad(p.month, 2); break;
            case Element::DD: out += Pad(p.day, 2); break;
            case Element::HH24: out += Pad(p.hour, 2); break;
            // Hour 0 prints as 12 and hour 13 as 01. Whether AM or PM follows comes from the hour
            // alone, so a model written with PM still prints AM before noon.
            case Element::HH12: out += Pad(p.hour % 12 == 0 ? 12 : p.hour % 12, 2); break;
            case Element::MI: out += Pad(p.minute, 2); break;
            case Element::SS: out += Pad(p.second, 2); break;
            case Element::AMPM: out += p.hour < 12 ? "AM" : "PM"; break;
            case Element::Literal: out += item.literal; break;
        }
    }
    return out;
}

bool IsDateModel(const std::string& model) {
    std::string m = CanonicalName(model);
    if (m.compare(0, 2, "FM") == 0) m.erase(0, 2);
    // After an optional FM, a model made only of 9, 0, period, comma, G and D, with at least one 9
    // or 0, is numeric. Anything else is a date model: "FM990D00" is numeric, while "DD/MM" and an
    // empty model are dates.
    return m.find_first_not_of("90.,GD") != std::string::npos || m.find_first_of("90") == std::string::npos;
}

// TO_DATE: punctuation in the text matches any punctuation of the model, as
// Oracle allows ('05/03/2024' with 'DD-MM-YYYY'); a text ending early leaves
// the remaining elements at their defaults.
double ParseDate(const std::string& text, const std::string& format, double now) {
    // The defaults come from now. For example, "15" read against "DD-MM-YYYY" gives day 15 of the
    // current month and year at midnight.
    DateParts cur = Split(now);
    DateParts p;
    p.year = cur.year;
    p.month = cur.month;
    p.day = 1;
    bool pm = false, twelve = false;
    size_t i = 0;
    auto skipPunctuation = [&] {
        while (i < text.size() && !std::isalnum(static_cast<unsigned char>(text[i]))) ++i;
    };
    // Reading stops at maxDigits, so unseparated text still splits: "05032024" against "DDMMYYYY"
    // reads 05, 03 and 2024. A letter where digits are expected is refused.
    auto number = [&](int maxDigits) {
        skipPunctuation();
        size_t start = i;
        while (i < text.size() && i - start < static_cast<size_t>(maxDigits) &&
               std::isdigit(static_cast<unsigned char>(text[i])))
            ++i;
        if (i == start) Refuse("ORA-01858: a non-numeric character was found where a numeric was expected");
        return std::atoi(text.substr(start, i - start).c_str());
    };
    for (const FormatItem& item : ParseDateFormat(format)) {
        // The model's own literals are never compared with the text. The text's punctuation is
        // skipped instead.
        if (item.element == Element::Literal) continue;
        skipPunctuation();
        if (i >= text.size()) break;
        switch (item.element) {
            case Element::YYYY: p.year = number(4); break;
            case Element::RRRR: {
                size_t start = i;
                int y = number(4);
                // Two digits or fewer get RR rounding. More digits are taken as written, so "0024"
                // is year 24.
                p.year = i - start <= 2 ? RoundYear(y, cur.year) : y;
                break;
            }
            // This keeps the current century without rounding: in 2024, "99" gives 2099.
            case Element::YY: p.year = cur.year / 100 * 100 + number(2); break;
            case Element::RR: p.year = RoundYear(number(2), cur.year); break;
            case Element::MM: p.month = number(2); break;
            case Element::DD: p.day = number(2); break;
            case Element::HH24: p.hour = number(2); break;
            case Element::HH12:
                p.hour = number(2);
                twelve = true;
                break;
            case Element::MI: p.minute = number(2); break;
            case Element::SS: p.second = number(2); break;
            case Element::AMPM: {
                // Only AM or PM, in any case, is accepted here.
                std::string m = UpperCase(text.substr(i, 2));
                if (m != "AM" && m != "PM") Refuse("ORA-01855: AM/A.M. or PM/P.M. required");
                pm = m == "PM";
                i += 2;
                break;
            }
            case Element::Literal: break;
        }
    }
    skipPunctuation();
    // Leftover letters or digits are refused: "15-03-2024 10" against "DD-MM-YYYY".
    if (i < text.size()) Refuse("ORA-01830: date format picture ends before converting entire input string");
    // The range check applies only when HH or HH12 was read. 12 AM becomes 0, 12 PM stays 12 and 1
    // PM becomes 13. An AM/PM marker next to HH24 is read but leaves the hour as it is.
    if (twelve) {
        if (p.hour < 1 || p.hour > 12) Refuse("ORA-01849: hour must be between 1 and 12");
        p.hour = p.hour % 12 + (pm ? 12 : 0);
    }
    return DayNumber(p);
}

// The model is validated by parsing it and discarding the items, so an unrecognized model raises
// the same refusal that formatting would.
void CheckDateModel(const std::string& model) { ParseDateFormat(model); }

// Truncation to day uses the unrounded day number, while the month, year, hour and minute come
// from the parts rounded to the second. Any other unit, such as "Q", is refused.
double TruncDate(double days, const std::string& unit) {
    std::string u = CanonicalName(unit);
    DateParts p = Split(days);
    if (u == "DD" || u == "DDD" || u == "J") return std::floor(days);
    if (u == "MM" || u == "MON" || u == "MONTH") return EncodeDate(p.year, p.month, 1);
    if (u == "YYYY" || u == "YEAR" || u == "YY" || u == "Y" || u == "RRRR" || u == "RR")
        return EncodeDate(p.year, 1, 1);
    if (u == "HH" || u == "HH24" || u == "HH12") return std::floor(days) + p.hour / 24.0;
    if (u == "MI") return std::floor(days) + (p.hour * 60 + p.minute) / 1440.0;
    Refuse("ORA-01821: date format not recognized");
}

void Connection::SetDateFormat(const std::string& model) {
    try {
        // The model is checked before it is stored, so a refused model leaves the previous format
        // in place. Its FunctionError is raised again as the engine's error with the same message.
        CheckDateModel(model);
    } catch (const FunctionError& e) {
        throw EDBEngineError(e.message);
    }
    impl_->dateFormat = model;
}

}  // namespace dbengine
