/*
 * Tests date and time values, kept as a day count from 30 December 1899 with the time as a
 * fraction of a day. They cover encoding and decoding, the Gregorian leap rules, and formatting by
 * specifier under the Brazilian settings. They also cover parsing, which reads the fields in the
 * order of ShortDateFormat. At builds values from parts, and kBrazil supplies the day and month
 * names and the separators.
 */
#include "platform/rtl/SysUtils.h"

#include "BrazilianSettings.h"

#include <gtest/gtest.h>

namespace {

// The plain sum is right for the non-negative days used here. Before the epoch the fraction counts
// forward from the day: 29 Dec 1899 at 06:00 is -1.25, while this sum would give -1 + 0.25 =
// -0.75.
TDateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0) {
    return EncodeDate(y, mo, d) + EncodeTime(h, mi, s, ms);
}

// Day 0 is 30 Dec 1899, so 1 Jan 1900 is 2, and 18:00 is 0.75 of a day. The loop round-trips leap
// days, including 1600, and the first and last supported dates.
TEST(EncodeDate, CountsDaysFromTheClassLibrarysEpoch) {
    EXPECT_EQ(EncodeDate(1899, 12, 30), 0);
    EXPECT_EQ(EncodeDate(1900, 1, 1), 2);
    EXPECT_EQ(EncodeDate(2000, 1, 1), 36526);
    EXPECT_EQ(EncodeDate(1899, 12, 29), -1);
    EXPECT_DOUBLE_EQ(EncodeTime(18, 0, 0, 0), 0.75);
    for (const auto& [y, m, d] : {std::tuple{2024, 2, 29}, {1600, 2, 29}, {1, 1, 1}, {9999, 12, 31}}) {
        int year = 0, month = 0, day = 0;
        DecodeDate(EncodeDate(y, m, d), year, month, day);
        EXPECT_EQ(std::tuple(year, month, day), std::tuple(y, m, d));
    }
}

// 1900 is divisible by 100 but not 400, so it is not a leap year; 2000 is.
TEST(DaysInMonth, FollowsTheGregorianLeapYears) {
    for (const auto& [y, m, days] : {std::tuple{2024, 2, 29},
                                     {2023, 2, 28},
                                     {1900, 2, 28},
                                     {2000, 2, 29},
                                     {2024, 4, 30},
                                     {2024, 12, 31},
                                     {1, 1, 31}}) {
        EXPECT_EQ(DaysInMonth(y, m), days) << y << "-" << m;
    }
}

// Day numbers and calendar dates in step over the whole range: each day is
// the one after the day before, decodes to itself, and no month runs longer.
TEST(EncodeDate, NumbersEveryDayOfTheCalendarInTurn) {
    // Starts at the day number of 1 January of year 1 and steps by one for every calendar day.
    TDateTime expected = EncodeDate(1, 1, 1);
    for (int y = 1; y <= 9999; ++y) {
        for (int m = 1; m <= 12; ++m) {
            const int last = DaysInMonth(y, m);
            for (int d = 1; d <= last; ++d, ++expected) {
                int year = 0, month = 0, day = 0;
                DecodeDate(expected, year, month, day);
                // FAIL returns from the test at the first mismatch rather than reporting millions
                // of them.
                if (EncodeDate(y, m, d) != expected || std::tuple(year, month, day) != std::tuple(y, m, d)) {
                    FAIL() << y << "-" << m << "-" << d << " is day " << EncodeDate(y, m, d) << ", decoded " << year
                           << "-" << month << "-" << day;
                }
            }
            // The day after each month's last must be refused, which ties DaysInMonth to
            // TryEncodeDate.
            TDateTime value = 0;
            ASSERT_FALSE(TryEncodeDate(y, m, last + 1, value)) << y << "-" << m;
        }
    }
}

// Year 0 and hour 24 are out of range. The Try forms return false, while EncodeDate and EncodeTime
// throw EConvertError.
TEST(EncodeDate, RejectsInvalidParts) {
    TDateTime value = 0;
    EXPECT_FALSE(TryEncodeDate(2023, 2, 29, value));
    EXPECT_FALSE(TryEncodeDate(1900, 2, 29, value));
    EXPECT_FALSE(TryEncodeDate(2024, 13, 1, value));
    EXPECT_FALSE(TryEncodeDate(0, 1, 1, value));
    EXPECT_FALSE(TryEncodeTime(24, 0, 0, 0, value));
    EXPECT_THROW(EncodeDate(2024, 4, 31), EConvertError);
    EXPECT_THROW(EncodeTime(1, 60, 0, 0), EConvertError);
}

// 0.9999999999 of a day is 1e-10 × 86,400,000 ≈ 0.0000086 ms short of midnight. It rounds up to
// the next millisecond, so the date and the time both move to 6 March 00:00.
TEST(DecodeTime, RoundsToTheMillisecondAndCarriesIntoTheDay) {
    int h = 0, n = 0, s = 0, ms = 0;
    DecodeTime(At(2024, 3, 5, 13, 45, 30, 250), h, n, s, ms);
    EXPECT_EQ(std::tuple(h, n, s, ms), std::tuple(13, 45, 30, 250));
    const TDateTime almostMidnight = EncodeDate(2024, 3, 5) + 0.9999999999;
    int y = 0, m = 0, d = 0;
    DecodeDate(almostMidnight, y, m, d);
    DecodeTime(almostMidnight, h, n, s, ms);
    EXPECT_EQ(std::tuple(y, m, d, h, n), std::tuple(2024, 3, 6, 0, 0));
    // before the epoch the time still counts forward from the day
    DecodeDate(-1.25, y, m, d);
    DecodeTime(-1.25, h, n, s, ms);
    EXPECT_EQ(std::tuple(y, m, d, h), std::tuple(1899, 12, 29, 6));
}

// The cases show several rules. "mm" right after an hour means minutes. "zzz" pads the 45 ms to
// 045, while "z" does not. Five d's give the short date and six give the long date. "c" and an
// empty format both give the short date plus the long time. Any am/pm marker switches to the
// 12-hour clock, and quoted text in either quote is copied as is.
TEST(FormatDateTime, Specifiers) {
    const TDateTime t = At(2024, 3, 5, 14, 7, 9, 45);  // a Tuesday
    const struct {
        const char* format;
        const char* expected;
    } cases[] = {
        {"dd/mm/yyyy", "05/03/2024"},
        {"d/m/yy", "5/3/24"},
        {"DD/MM/YYYY HH:NN:SS", "05/03/2024 14:07:09"},
        {"hh:mm", "14:07"},  // minutes right after hours
        {"h:n:s.zzz", "14:7:9.045"},
        {"z", "45"},
        {"ddd dddd", "ter terça-feira"},
        {"mmm mmmm", "mar março"},
        {"ddddd", "05/03/2024"},
        {"dddddd", "terça-feira, 5 de março de 2024"},
        {"c", "05/03/2024 14:07:09"},
        {"t", "14:07"},
        {"tt", "14:07:09"},
        {"hh:nn am/pm", "02:07 pm"},
        {"h:nn A/P", "2:07 P"},
        {"h ampm", "2 PM"},
        {"yyyymmdd", "20240305"},
        {"'dia' dd \"de\" mmmm", "dia 05 de março"},
        {"yyyy-mm-dd", "2024-03-05"},
        {"", "05/03/2024 14:07:09"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatDateTime(c.format, t, kBrazil), c.expected) << c.format;
}

// A value with no time part prints the date alone, and midnight on the 12-hour clock is "12 am".
// "/" and ":" in a format stand for the settings' DateSeparator and TimeSeparator, not for
// themselves.
TEST(FormatDateTime, MidnightAndSeparators) {
    const TDateTime d = EncodeDate(2024, 12, 25);
    EXPECT_EQ(DateTimeToStr(d, kBrazil), "25/12/2024");
    EXPECT_EQ(DateToStr(d + 0.5, kBrazil), "25/12/2024");
    EXPECT_EQ(TimeToStr(d + 0.5, kBrazil), "12:00:00");
    EXPECT_EQ(FormatDateTime("hh am/pm", d, kBrazil), "12 am");
    TFormatSettings dashes = kBrazil;
    dashes.DateSeparator = '-';
    dashes.TimeSeparator = '.';
    EXPECT_EQ(FormatDateTime("dd/mm/yyyy hh:nn", d, dashes), "25-12-2024 00.00");
}

// The fields are read in the order that ShortDateFormat gives them. Surrounding blanks and
// single-digit fields are accepted.
TEST(StrToDate, ReadsTheShortDateFormatsOrder) {
    EXPECT_EQ(StrToDate("05/03/2024", kBrazil), EncodeDate(2024, 3, 5));
    EXPECT_EQ(StrToDate(" 5/3/2024 ", kBrazil), EncodeDate(2024, 3, 5));
    EXPECT_EQ(StrToDate("29/02/2024", kBrazil), EncodeDate(2024, 2, 29));
    TFormatSettings iso = kBrazil;
    iso.ShortDateFormat = "yyyy/mm/dd";
    EXPECT_EQ(StrToDate("2024/03/05", iso), EncodeDate(2024, 3, 5));
    TFormatSettings us = kBrazil;
    us.ShortDateFormat = "mm/dd/yyyy";
    EXPECT_EQ(StrToDate("03/05/2024", us), EncodeDate(2024, 3, 5));
}

// A missing year takes the current year. For a two-digit year, take base 1980: 00 → 1900, which is
// below the base, so it becomes 2000; 75 → 1975 → 2075; 99 → 1999. Four digits such as 0030 are
// taken literally.
TEST(StrToDate, YearsLeftOutOrShort) {
    int year = 0, month = 0, day = 0;
    DecodeDate(Date(), year, month, day);
    EXPECT_EQ(StrToDate("05/03", kBrazil), EncodeDate(year, 3, 5));
    // two-digit years fall in the 100 years starting 50 years back
    const int base = year - 50;
    for (int yy : {0, 30, 75, 99}) {
        int expected = base / 100 * 100 + yy;
        if (expected < base) expected += 100;
        EXPECT_EQ(StrToDate("01/01/" + std::to_string(yy), kBrazil), EncodeDate(expected, 1, 1)) << yy;
    }
    EXPECT_EQ(StrToDate("01/01/0030", kBrazil), EncodeDate(30, 1, 1));
}

// A failed parse leaves the output at -7. Each bad case has one flaw: a wrong separator, an empty
// or extra field, trailing text, an out-of-range part or a five-digit year.
TEST(StrToDate, RejectsWhatIsNoDate) {
    for (const char* bad :
         {"", "05", "31/02/2024", "05-03-2024", "05/03/2024x", "a/b/c", "05/13/2024", "05/03/20245", "05//2024"}) {
        TDateTime value = -7;
        EXPECT_FALSE(TryStrToDate(bad, value, kBrazil)) << bad;
        EXPECT_EQ(value, -7) << bad;
    }
    try {
        StrToDate("31/02/2024", kBrazil);
        FAIL();
    } catch (const EConvertError& e) {
        EXPECT_STREQ(e.what(), "'31/02/2024' is not a valid date");
    }
}

// The time part may take an AM/PM marker in either case ("12:00 am" is midnight) and milliseconds
// after a comma. A bare hour with no minutes is refused, with or without a date.
TEST(StrToDateTime, DateTimeOrTimeAlone) {
    EXPECT_DOUBLE_EQ(StrToDateTime("05/03/2024 14:07:09", kBrazil), At(2024, 3, 5, 14, 7, 9));
    EXPECT_DOUBLE_EQ(StrToDateTime("05/03/2024 14:07", kBrazil), At(2024, 3, 5, 14, 7));
    EXPECT_DOUBLE_EQ(StrToDateTime("05/03/2024 2:07 PM", kBrazil), At(2024, 3, 5, 14, 7));
    EXPECT_DOUBLE_EQ(StrToDateTime("05/03/2024 12:00 am", kBrazil), At(2024, 3, 5));
    EXPECT_DOUBLE_EQ(StrToDateTime("05/03/2024 14:07:09,500", kBrazil), At(2024, 3, 5, 14, 7, 9, 500));
    EXPECT_DOUBLE_EQ(StrToDateTime("05/03/2024", kBrazil), EncodeDate(2024, 3, 5));
    EXPECT_DOUBLE_EQ(StrToDateTime("14:30", kBrazil), EncodeTime(14, 30, 0, 0));
    for (const char* bad : {"05/03/2024 25:00", "05/03/2024 14", "05/03/2024 14:07 x", "14"}) {
        TDateTime value = 0;
        EXPECT_FALSE(TryStrToDateTime(bad, value, kBrazil)) << bad;
    }
    EXPECT_THROW(StrToDateTime("x", kBrazil), EConvertError);
}

// Steps of 17 days cross the century and pass near 29 Feb 2000.
TEST(StrToDate, RoundTripsWithDateToStr) {
    for (TDateTime d = EncodeDate(1999, 12, 25); d < EncodeDate(2001, 3, 1); d += 17)
        EXPECT_EQ(StrToDate(DateToStr(d, kBrazil), kBrazil), d);
}

}  // namespace
