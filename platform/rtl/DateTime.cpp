// Day numbers as dates and times: encoding, decoding, the clock, and
// formatting and parsing with the format settings.

#include "platform/rtl/SysUtils.h"

#include "platform/rtl/TextChars.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

namespace {

constexpr std::int64_t kMsecsPerDay = 86'400'000;
// Days from 1970-01-01 back to the date-time epoch 1899-12-30.
constexpr std::int64_t kUnixEpochDays = 25'569;

namespace chr = std::chrono;

// Proleptic Gregorian calendar, days relative to 1970-01-01.
std::int64_t DaysFromCivil(int year, int month, int day) {
    const chr::year_month_day date{chr::year{year}, chr::month{static_cast<unsigned>(month)},
                                   chr::day{static_cast<unsigned>(day)}};
    return chr::sys_days{date}.time_since_epoch().count();
}

void CivilFromDays(std::int64_t days, int& year, int& month, int& day) {
    const chr::year_month_day date{chr::sys_days{chr::days{days}}};
    year = static_cast<int>(date.year());
    month = static_cast<int>(static_cast<unsigned>(date.month()));
    day = static_cast<int>(static_cast<unsigned>(date.day()));
}

// The day (negative before the epoch) and the milliseconds into it; the time
// of a negative value counts forward from its day as well.
struct TimeStamp {
    std::int64_t day;
    std::int64_t msec;
};

TimeStamp ToTimeStamp(TDateTime value) {
    const std::int64_t total = std::llround(std::fabs(value) * kMsecsPerDay);
    const std::int64_t day = total / kMsecsPerDay;
    return {value < 0 ? -day : day, total % kMsecsPerDay};
}

int DayOfWeekIndex(TDateTime value) {  // 0 = Sunday
    const std::int64_t day = ToTimeStamp(value).day;
    return static_cast<int>(((day % 7) + 7 + 6) % 7);  // the epoch was a Saturday
}

}  // namespace

int DaysInMonth(int year, int month) {
    const chr::year_month_day_last last{chr::year{year}, chr::month_day_last{chr::month{static_cast<unsigned>(month)}}};
    return static_cast<int>(static_cast<unsigned>(last.day()));
}

bool TryEncodeDate(int year, int month, int day, TDateTime& value) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) return false;
    value = static_cast<double>(DaysFromCivil(year, month, day) + kUnixEpochDays);
    return true;
}

TDateTime EncodeDate(int year, int month, int day) {
    TDateTime value = 0;
    if (!TryEncodeDate(year, month, day, value)) throw EConvertError("Invalid argument to date encode");
    return value;
}

bool TryEncodeTime(int hour, int minute, int second, int msec, TDateTime& value) {
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || msec < 0 || msec > 999)
        return false;
    value = static_cast<double>(((hour * 60 + minute) * 60 + second) * 1000 + msec) / kMsecsPerDay;
    return true;
}

TDateTime EncodeTime(int hour, int minute, int second, int msec) {
    TDateTime value = 0;
    if (!TryEncodeTime(hour, minute, second, msec, value)) throw EConvertError("Invalid argument to time encode");
    return value;
}

void DecodeDate(TDateTime value, int& year, int& month, int& day) {
    CivilFromDays(ToTimeStamp(value).day - kUnixEpochDays, year, month, day);
}

void DecodeTime(TDateTime value, int& hour, int& minute, int& second, int& msec) {
    const std::int64_t ms = ToTimeStamp(value).msec;
    hour = static_cast<int>(ms / 3'600'000);
    minute = static_cast<int>(ms / 60'000 % 60);
    second = static_cast<int>(ms / 1000 % 60);
    msec = static_cast<int>(ms % 1000);
}

TDateTime Now() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto msec = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    return EncodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) +
           EncodeTime(local.tm_hour, local.tm_min, std::min(local.tm_sec, 59), static_cast<int>(msec));
}

TDateTime Date() { return std::floor(Now()); }

TDateTime Time() {
    const TDateTime now = Now();
    return now - std::floor(now);
}

// --------------------------------------------------------------- formatting

namespace {

std::string Padded(int value, int width) {
    std::string text = std::to_string(value);
    if (static_cast<int>(text.size()) < width) text.insert(0, static_cast<std::size_t>(width) - text.size(), '0');
    return text;
}

using rtl_text::AsciiUpper;

bool StartsWithText(const std::string& s, std::size_t at, const char* prefix) {
    for (std::size_t i = 0; prefix[i] != 0; ++i) {
        if (at + i >= s.size() || AsciiUpper(s[at + i]) != prefix[i]) return false;
    }
    return true;
}

class DateTimeWriter {
public:
    DateTimeWriter(TDateTime value, const TFormatSettings& fs) : value_(value), fs_(fs) {
        DecodeDate(value, year_, month_, day_);
        DecodeTime(value, hour_, minute_, second_, msec_);
    }

    std::string Write(const std::string& format) {
        Append(format, 0);
        return out_;
    }

private:
    // Nested formats (c, ddddd, t ...) expand at most two levels deep.
    void Append(const std::string& format, int depth) {
        if (depth > 2) return;
        char lastSpecifier = 0;
        for (std::size_t i = 0; i < format.size();) {
            const char c = AsciiUpper(format[i]);
            if (c == '"' || c == '\'') {
                const std::size_t close = format.find(format[i], i + 1);
                const std::size_t end = close == std::string::npos ? format.size() : close;
                out_.append(format, i + 1, end - i - 1);
                i = end + 1;
                continue;
            }
            std::size_t count = 1;
            while (i + count < format.size() && AsciiUpper(format[i + count]) == c) ++count;
            if (c == 'A') {
                i += AppendAmPm(format, i);
                continue;
            }
            if (!AppendSpecifier(c, count, lastSpecifier, format, i + count, depth)) {
                out_ += format[i];
                i += 1;
                continue;
            }
            if (c >= 'A' && c <= 'Z')  // separators keep "hh:mm" minutes
                lastSpecifier = c;
            i += count;
        }
    }

    bool AppendSpecifier(char c, std::size_t count, char lastSpecifier, const std::string& format, std::size_t rest,
                         int depth) {
        switch (c) {
            case 'Y': out_ += count <= 2 ? Padded(year_ % 100, 2) : Padded(year_, 4); return true;
            case 'M':
                if (lastSpecifier == 'H') out_ += Padded(minute_, count >= 2 ? 2 : 1);
                else AppendMonth(count);
                return true;
            case 'D': AppendDay(count, depth); return true;
            case 'H': {
                const bool twelveHour = HasAmPmAfter(format, rest);
                const int hour = twelveHour ? (hour_ % 12 == 0 ? 12 : hour_ % 12) : hour_;
                out_ += Padded(hour, count >= 2 ? 2 : 1);
                return true;
            }
            case 'N': out_ += Padded(minute_, count >= 2 ? 2 : 1); return true;
            case 'S': out_ += Padded(second_, count >= 2 ? 2 : 1); return true;
            case 'Z': out_ += Padded(msec_, count >= 2 ? 3 : 1); return true;
            case 'T': Append(count >= 2 ? fs_.LongTimeFormat : fs_.ShortTimeFormat, depth + 1); return true;
            case 'C':
                Append(fs_.ShortDateFormat, depth + 1);
                if (hour_ != 0 || minute_ != 0 || second_ != 0 || msec_ != 0) {
                    out_ += ' ';
                    Append(fs_.LongTimeFormat, depth + 1);
                }
                return true;
            case '/': out_ += std::string(count, fs_.DateSeparator); return true;
            case ':': out_ += std::string(count, fs_.TimeSeparator); return true;
            default: return false;
        }
    }

    void AppendMonth(std::size_t count) {
        if (count <= 2) out_ += Padded(month_, static_cast<int>(count));
        else out_ += count == 3 ? fs_.ShortMonthNames[month_ - 1] : fs_.LongMonthNames[month_ - 1];
    }

    void AppendDay(std::size_t count, int depth) {
        if (count <= 2) out_ += Padded(day_, static_cast<int>(count));
        else if (count == 3) out_ += fs_.ShortDayNames[DayOfWeekIndex(value_)];
        else if (count == 4) out_ += fs_.LongDayNames[DayOfWeekIndex(value_)];
        else Append(count == 5 ? fs_.ShortDateFormat : fs_.LongDateFormat, depth + 1);
    }

    static bool HasAmPmAfter(const std::string& format, std::size_t from) {
        for (std::size_t i = from; i < format.size(); ++i) {
            if (StartsWithText(format, i, "AM/PM") || StartsWithText(format, i, "A/P") ||
                StartsWithText(format, i, "AMPM"))
                return true;
        }
        return false;
    }

    // "ampm" gives the settings' strings, "am/pm" and "a/p" the half that
    // applies, in the case written; any other 'a' is copied.
    std::size_t AppendAmPm(const std::string& format, std::size_t at) {
        const bool pm = hour_ >= 12;
        if (StartsWithText(format, at, "AMPM")) {
            const std::string& text = pm ? fs_.TimePMString : fs_.TimeAMString;
            out_ += text.empty() ? (pm ? "PM" : "AM") : text;
            return 4;
        }
        if (StartsWithText(format, at, "AM/PM")) {
            out_.append(format, pm ? at + 3 : at, 2);
            return 5;
        }
        if (StartsWithText(format, at, "A/P")) {
            out_ += format[pm ? at + 2 : at];
            return 3;
        }
        out_ += format[at];
        return 1;
    }

    TDateTime value_;
    const TFormatSettings& fs_;
    int year_ = 0, month_ = 0, day_ = 0;
    int hour_ = 0, minute_ = 0, second_ = 0, msec_ = 0;
    std::string out_;
};

}  // namespace

std::string FormatDateTime(const std::string& format, TDateTime value, const TFormatSettings& fs) {
    return DateTimeWriter(value, fs).Write(format.empty() ? "c" : format);
}

std::string DateToStr(TDateTime value, const TFormatSettings& fs) {
    return FormatDateTime(fs.ShortDateFormat, value, fs);
}

std::string TimeToStr(TDateTime value, const TFormatSettings& fs) {
    return FormatDateTime(fs.LongTimeFormat, value, fs);
}

std::string DateTimeToStr(TDateTime value, const TFormatSettings& fs) { return FormatDateTime("c", value, fs); }

// ------------------------------------------------------------------ parsing

namespace {

class DateTimeScanner {
public:
    DateTimeScanner(const std::string& text, const TFormatSettings& fs) : s_(text), fs_(fs) {}

    bool ScanDate(TDateTime& value) {
        int numbers[3] = {0, 0, 0};
        std::size_t digits[3] = {0, 0, 0};
        int found = 0;
        for (; found < 3; ++found) {
            if (found > 0 && !ScanChar(fs_.DateSeparator)) break;
            if (!ScanNumber(numbers[found], digits[found])) return false;
        }
        if (found < 2) return false;
        // Positions of day, month and year in the text; two numbers are a
        // day and a month of the current year.
        const char order = DateOrder();
        const int dayAt = order == 'D' ? 0 : (order == 'M' ? 1 : 2);
        const int monthAt = order == 'M' ? 0 : 1;
        const int yearAt = order == 'Y' ? 0 : 2;
        if (found == 2) {
            const int shift = order == 'Y' ? 1 : 0;
            return TryEncodeDate(CurrentYear(), numbers[monthAt - shift], numbers[dayAt - shift], value);
        }
        const int year = digits[yearAt] <= 2 ? WidenTwoDigitYear(numbers[yearAt]) : numbers[yearAt];
        return TryEncodeDate(year, numbers[monthAt], numbers[dayAt], value);
    }

    bool ScanTime(TDateTime& value) {
        SkipBlanks();
        int hour = 0, minute = 0, second = 0, msec = 0;
        std::size_t digits = 0;
        if (!ScanNumber(hour, digits)) return false;
        const bool hasMinutes = ScanChar(fs_.TimeSeparator);
        if (hasMinutes && !ScanNumber(minute, digits)) return false;
        if (hasMinutes && ScanChar(fs_.TimeSeparator)) {
            if (!ScanNumber(second, digits)) return false;
            if (ScanChar(fs_.DecimalSeparator) && !ScanNumber(msec, digits)) return false;
        }
        SkipBlanks();
        const int half = ScanAmPm();
        if (!hasMinutes && half < 0) return false;
        if (half >= 0) {
            if (hour == 0 || hour > 12) return false;
            hour = hour % 12 + half * 12;
        }
        return TryEncodeTime(hour, minute, second, msec, value);
    }

    bool AtEnd() {
        SkipBlanks();
        return pos_ == s_.size();
    }
    void Rewind() { pos_ = 0; }

private:
    void SkipBlanks() {
        while (pos_ < s_.size() && s_[pos_] == ' ') ++pos_;
    }

    bool ScanChar(char c) {
        SkipBlanks();
        if (pos_ < s_.size() && s_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }

    bool ScanNumber(int& value, std::size_t& digits) {
        SkipBlanks();
        const std::size_t start = pos_;
        value = 0;
        while (pos_ < s_.size() && s_[pos_] >= '0' && s_[pos_] <= '9' && pos_ - start < 4)
            value = value * 10 + (s_[pos_++] - '0');
        digits = pos_ - start;
        return digits > 0;
    }

    // -1 none, 0 am, 1 pm
    int ScanAmPm() {
        for (int half = 0; half < 2; ++half) {
            const std::string& own = half == 0 ? fs_.TimeAMString : fs_.TimePMString;
            for (const std::string& word :
                 {own, std::string(half == 0 ? "AM" : "PM"), std::string(half == 0 ? "A" : "P")}) {
                if (!word.empty() && SameText(s_.substr(pos_, word.size()), word)) {
                    pos_ += word.size();
                    return half;
                }
            }
        }
        return -1;
    }

    char DateOrder() const {
        for (const char c : fs_.ShortDateFormat) {
            const char upper = AsciiUpper(c);
            if (upper == 'D' || upper == 'M' || upper == 'Y') return upper;
        }
        return 'D';
    }

    static int CurrentYear() {
        int year = 0, month = 0, day = 0;
        DecodeDate(Now(), year, month, day);
        return year;
    }

    int WidenTwoDigitYear(int year) const {
        const int current = CurrentYear();
        if (fs_.TwoDigitYearCenturyWindow <= 0) return year + current / 100 * 100;
        const int base = current - fs_.TwoDigitYearCenturyWindow;
        year += base / 100 * 100;
        return year < base ? year + 100 : year;
    }

    const std::string& s_;
    const TFormatSettings& fs_;
    std::size_t pos_ = 0;
};

}  // namespace

bool TryStrToDate(const std::string& s, TDateTime& value, const TFormatSettings& fs) {
    DateTimeScanner scanner(s, fs);
    TDateTime date = 0;
    if (!scanner.ScanDate(date) || !scanner.AtEnd()) return false;
    value = date;
    return true;
}

TDateTime StrToDate(const std::string& s, const TFormatSettings& fs) {
    TDateTime value = 0;
    if (!TryStrToDate(s, value, fs)) throw EConvertError("'" + s + "' is not a valid date");
    return value;
}

bool TryStrToDateTime(const std::string& s, TDateTime& value, const TFormatSettings& fs) {
    DateTimeScanner scanner(s, fs);
    TDateTime date = 0;
    TDateTime time = 0;
    if (scanner.ScanDate(date)) {
        if (!scanner.AtEnd() && !(scanner.ScanTime(time) && scanner.AtEnd())) return false;
        value = date < 0 ? date - time : date + time;
        return true;
    }
    scanner.Rewind();
    if (!scanner.ScanTime(time) || !scanner.AtEnd()) return false;
    value = time;
    return true;
}

TDateTime StrToDateTime(const std::string& s, const TFormatSettings& fs) {
    TDateTime value = 0;
    if (!TryStrToDateTime(s, value, fs)) throw EConvertError("'" + s + "' is not a valid date and time");
    return value;
}
