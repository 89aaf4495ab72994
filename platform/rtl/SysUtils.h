#pragma once

// Exceptions, format settings, number and date conversion and the text
// routines of the run time. Text is UTF-8; routines that fold case change
// only the letters a-z/A-Z, and character positions count characters (code
// points), as the single-byte strings of the class library did.

#include "platform/rtl/Platform.h"

#include <array>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

// ---------------------------------------------------------------- exceptions

class PLATFORM_API Exception : public std::exception {
public:
    explicit Exception(std::string message);
    const std::string& Message() const noexcept { return message_; }
    void SetMessage(std::string message) { message_ = std::move(message); }
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

// The silent exception: handlers drop it without showing anything.
class PLATFORM_API EAbort : public Exception {
public:
    using Exception::Exception;
};

// Throws EAbort("Operation aborted").
[[noreturn]] PLATFORM_API void Abort();

// Text that does not convert to a number or a date.
class PLATFORM_API EConvertError : public Exception {
public:
    using Exception::Exception;
};

// ----------------------------------------------------------- format settings

// Days since 1899-12-30; the fraction is the time of day.
using TDateTime = double;

// The settings the conversions use. There are no process-wide settings: each
// module owns its object and passes it. A default-constructed object holds
// the Brazilian settings.
struct PLATFORM_API TFormatSettings {
    char DecimalSeparator = ',';
    char ThousandSeparator = '.';
    char DateSeparator = '/';
    char TimeSeparator = ':';
    char ListSeparator = ';';
    std::string CurrencyString = "R$";
    std::string ShortDateFormat = "dd/mm/yyyy";
    std::string LongDateFormat = "dddd, d' de 'mmmm' de 'yyyy";
    std::string ShortTimeFormat = "hh:nn";
    std::string LongTimeFormat = "hh:nn:ss";
    std::string TimeAMString;
    std::string TimePMString;
    std::array<std::string, 12> ShortMonthNames{"jan", "fev", "mar", "abr", "mai", "jun",
                                                "jul", "ago", "set", "out", "nov", "dez"};
    std::array<std::string, 12> LongMonthNames{"janeiro", "fevereiro", "março",    "abril",   "maio",     "junho",
                                               "julho",   "agosto",    "setembro", "outubro", "novembro", "dezembro"};
    // Sunday first.
    std::array<std::string, 7> ShortDayNames{"dom", "seg", "ter", "qua", "qui", "sex", "sáb"};
    std::array<std::string, 7> LongDayNames{"domingo",      "segunda-feira", "terça-feira", "quarta-feira",
                                            "quinta-feira", "sexta-feira",   "sábado"};
    // Two-digit years fall within this many years before the current year
    // and (100 - window) years after it.
    int TwoDigitYearCenturyWindow = 50;

    static TFormatSettings Brazilian() { return {}; }
};

// ------------------------------------------------------------------- numbers

PLATFORM_API std::string IntToStr(std::int64_t value);

// Leading blanks, a sign and a '$' or "0x" hexadecimal prefix are accepted;
// anything after the digits is not. Raises EConvertError
// "'<s>' is not a valid integer value".
PLATFORM_API int StrToInt(const std::string& s);
PLATFORM_API bool TryStrToInt(const std::string& s, int& value);
PLATFORM_API int StrToIntDef(const std::string& s, int defaultValue);

// Shortest general form with up to 15 significant digits ("1,5", "1E20").
PLATFORM_API std::string FloatToStr(double value, const TFormatSettings& fs);

// The one reader of a number's text, whatever the C library's locale (Qt
// sets it from the environment): blanks around, a sign, digits with at
// most one decimalSeparator, an exponent; no thousand separators. A value
// the user writes is read by the session's separator, a setting by a point.
// Too small for a double reads as zero, too large as Overflow.
enum class NumberReading { Number, NotANumber, Overflow };
PLATFORM_API NumberReading ReadNumber(std::string_view text, char decimalSeparator, double& value);

// ReadNumber by fs.DecimalSeparator, an overflow no number. Raises EConvertError
// "'<s>' is not a valid floating point value".
PLATFORM_API double StrToFloat(const std::string& s, const TFormatSettings& fs);
PLATFORM_API bool TryStrToFloat(const std::string& s, double& value, const TFormatSettings& fs);
PLATFORM_API double StrToFloatDef(const std::string& s, double defaultValue, const TFormatSettings& fs);

// Picture formatting: '0' a digit always shown, '#' a digit shown when
// significant, the first '.' the decimal separator, ',' anywhere turns on
// thousand separators, text in quotes and other characters are copied.
// Up to three sections "positive;negative;zero"; the zero section is used
// when the value rounds to zero. Values are rounded half away from zero on
// their 15-digit decimal form. An empty format gives FloatToStr. Scientific
// pictures ("0.0E+00") are not supported: the library uses none.
PLATFORM_API std::string FormatFloat(const std::string& format, double value, const TFormatSettings& fs);

class Variant;

// A FormatFloat format parsed once, for the many numbers of a job.
class PLATFORM_API TFloatFormat {
public:
    explicit TFloatFormat(const std::string& format);
    // As FormatFloat.
    std::string Format(double value, const TFormatSettings& fs) const;
    // The number as kept, rounded only where the picture ends: an integer
    // to its last digit, a double with the digits that read back as it
    // (an integral one whole), where FormatFloat keeps 15. An empty format
    // writes every digit, without an exponent.
    std::string FormatAsKept(const Variant& value, const TFormatSettings& fs) const;

private:
    struct Sections;
    std::shared_ptr<const Sections> sections_;  // none for an empty format
};

// The most decimals the format shows (of its positive section); -1 for an
// empty format, whose FloatToStr shows any.
PLATFORM_API int FormatFloatDecimals(const std::string& format);

// --------------------------------------------------------------------- dates

// Raise EConvertError "Invalid argument to date encode" / "... time encode".
PLATFORM_API TDateTime EncodeDate(int year, int month, int day);
PLATFORM_API TDateTime EncodeTime(int hour, int minute, int second, int msec);
PLATFORM_API bool TryEncodeDate(int year, int month, int day, TDateTime& value);
PLATFORM_API bool TryEncodeTime(int hour, int minute, int second, int msec, TDateTime& value);
PLATFORM_API void DecodeDate(TDateTime value, int& year, int& month, int& day);
PLATFORM_API void DecodeTime(TDateTime value, int& hour, int& minute, int& second, int& msec);
// Of the proleptic Gregorian calendar; month 1..12.
PLATFORM_API int DaysInMonth(int year, int month);

// The local clock.
PLATFORM_API TDateTime Now();
PLATFORM_API TDateTime Date();
PLATFORM_API TDateTime Time();

// Specifiers, without regard to case: d dd ddd dddd ddddd dddddd, m mm mmm
// mmmm (minutes right after h or hh), yy yyyy, h hh, n nn, s ss, z zzz, c,
// t tt, am/pm a/p ampm, '/' the date separator, ':' the time separator,
// quoted text copied.
PLATFORM_API std::string FormatDateTime(const std::string& format, TDateTime value, const TFormatSettings& fs);
PLATFORM_API std::string DateToStr(TDateTime value, const TFormatSettings& fs);
PLATFORM_API std::string TimeToStr(TDateTime value, const TFormatSettings& fs);
// Short date, then the long time when the time is not midnight.
PLATFORM_API std::string DateTimeToStr(TDateTime value, const TFormatSettings& fs);

// Day, month and year in the order of fs.ShortDateFormat, separated by
// fs.DateSeparator; a missing year is the current year, a two-digit year
// follows fs.TwoDigitYearCenturyWindow. Raise EConvertError
// "'<s>' is not a valid date" / "... valid date and time".
PLATFORM_API TDateTime StrToDate(const std::string& s, const TFormatSettings& fs);
PLATFORM_API bool TryStrToDate(const std::string& s, TDateTime& value, const TFormatSettings& fs);
// A date, a date followed by a time (h:n[:s[.z]] with optional am/pm), or a time.
PLATFORM_API TDateTime StrToDateTime(const std::string& s, const TFormatSettings& fs);
PLATFORM_API bool TryStrToDateTime(const std::string& s, TDateTime& value, const TFormatSettings& fs);

// ---------------------------------------------------------------------- text

PLATFORM_API std::string UpperCase(const std::string& s);
PLATFORM_API std::string LowerCase(const std::string& s);
// < 0, 0, > 0 as s1 sorts before, with or after s2, ignoring a-z/A-Z case.
PLATFORM_API int CompareText(const std::string& s1, const std::string& s2);
PLATFORM_API bool SameText(const std::string& s1, const std::string& s2);

// Remove characters up to and including the blank (control characters too).
PLATFORM_API std::string Trim(const std::string& s);
PLATFORM_API std::string TrimLeft(const std::string& s);
PLATFORM_API std::string TrimRight(const std::string& s);

enum TReplaceFlag : unsigned { rfReplaceAll = 1u << 0, rfIgnoreCase = 1u << 1 };
// A combination of TReplaceFlag values: rfReplaceAll | rfIgnoreCase.
using TReplaceFlags = unsigned;
PLATFORM_API std::string StringReplace(const std::string& s, const std::string& oldPattern,
                                       const std::string& newPattern, TReplaceFlags flags);

// Length in characters.
PLATFORM_API int Length(const std::string& s);
// 1-based character position of the first occurrence of sub in s, 0 if none.
PLATFORM_API int Pos(const std::string& sub, const std::string& s);
// count characters from the 1-based character position index; clipped to s.
PLATFORM_API std::string Copy(const std::string& s, int index, int count);
// s in single quotes, its quotes doubled.
PLATFORM_API std::string QuotedStr(const std::string& s);
