/*
 * Tests conversions between numbers and text under the Brazilian settings, where the decimal
 * separator is a comma and thousands are grouped with points. FormatFloat pictures run as
 * parameterised cases, and TFloatFormat::FormatAsKept is checked against the same rules for
 * Variant values. The file also covers FloatToStr's general form, strict parsing with StrToFloat
 * and ReadNumber under two process locales, StrToInt's rules and Abort. The text helpers are
 * tested too: case folding only changes ASCII letters, and positions count characters.
 */
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Variant.h"

#include "BrazilianSettings.h"
#include "tests/support/ProcessLocale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {


// One picture, one input and the text it must give; the pointers are to string literals.
struct FloatCase {
    const char* format;
    double value;
    const char* expected;
};

class FormatFloatTest : public testing::TestWithParam<FloatCase> {};

TEST_P(FormatFloatTest, MatchesPicture) {
    const FloatCase& c = GetParam();
    EXPECT_EQ(FormatFloat(c.format, c.value, kBrazil), c.expected) << "format \"" << c.format << "\" value " << c.value;
}

// 2.675 and 1.005 are stored just below their decimal values, yet they round up, so rounding works
// on the decimal form. In a picture, ',' anywhere turns on grouping, '#' drops unneeded digits and
// '%' is plain text. The negative section takes the place of the minus sign. The zero section is
// chosen after rounding, so 0.001 takes it. An empty negative section falls back to the first
// section with a minus sign, and a quoted ';' does not split sections.
INSTANTIATE_TEST_SUITE_P(
    Pictures, FormatFloatTest,
    testing::Values(
        // fixed decimals, rounding half away from zero on the decimal form
        FloatCase{"0.00", 1234.5, "1234,50"}, FloatCase{"0.00", 2.675, "2,68"}, FloatCase{"0.00", 1.005, "1,01"},
        FloatCase{"0.00", -2.675, "-2,68"}, FloatCase{"0.00", 0.125, "0,13"}, FloatCase{"0.00", 0, "0,00"},
        FloatCase{"0.00", 9.999, "10,00"}, FloatCase{"0", 0.5, "1"}, FloatCase{"0", 2.5, "3"},
        FloatCase{"0", -2.5, "-3"}, FloatCase{"0", 1e20, "100000000000000000000"},
        // a value that rounds to zero loses its sign
        FloatCase{"0.00", -0.001, "0,00"},
        // thousands with optional decimals
        FloatCase{",0.00########", 1234567.5, "1.234.567,50"},
        FloatCase{",0.00########", 0.123456789012, "0,123456789"}, FloatCase{",0.00########", -1234.25, "-1.234,25"},
        FloatCase{",0.00########", 999, "999,00"}, FloatCase{"#,##0.00", 1234567.891, "1.234.567,89"},
        FloatCase{"#,##0.00", 0.5, "0,50"}, FloatCase{"#,##0.00", -1000, "-1.000,00"},
        FloatCase{"#,##0.00", 100, "100,00"}, FloatCase{"#,##0", 999999.5, "1.000.000"},
        // zero padding and digits beyond the picture
        FloatCase{"000000", 42, "000042"}, FloatCase{"000000", 1234567, "1234567"}, FloatCase{"000000", -42, "-000042"},
        FloatCase{"00", 7.4, "07"},
        // optional digits
        FloatCase{"#.##", 0.5, ",5"}, FloatCase{"#.##", 1, "1"}, FloatCase{"#.##", 0, ""},
        FloatCase{"0.##", 3.14159, "3,14"}, FloatCase{".00", 12.5, "12,50"},
        // literal text
        FloatCase{"Total:,0", 1234, "Total:1.234"}, FloatCase{"0.00 \"kg\"", 1.5, "1,50 kg"},
        FloatCase{"'R$ '#,##0.00", 10, "R$ 10,00"}, FloatCase{"0%", 15, "15%"},
        // sections: positive;negative;zero
        FloatCase{"0.00;(0.00)", -1.5, "(1,50)"}, FloatCase{"0.00;(0.00)", 1.5, "1,50"},
        FloatCase{"0.00;(0.00);zero", 0, "zero"}, FloatCase{"0.00;(0.00);zero", 0.001, "zero"},
        FloatCase{"0.00;;zero", -3, "-3,00"}, FloatCase{"0.0;\"a;b\"", -1, "a;b"},
        // no picture
        FloatCase{"", 1.5, "1,5"}));

// In the picture '.' and ',' mark positions; the characters written come from the settings.
TEST(FormatFloat, UsesTheSeparatorsGiven) {
    TFormatSettings us;
    us.DecimalSeparator = '.';
    us.ThousandSeparator = ',';
    EXPECT_EQ(FormatFloat("#,##0.00", 1234.5, us), "1,234.50");
}

// A number as kept prints to its last digit: an integer past a double's
// digits, a double needing 16 or 17; rounding only where the picture ends.
TEST(TFloatFormat, FormatsANumberAsKept) {
    struct Case {
        const char* format;
        Variant value;
        const char* expected;
    };
    // The int64 cases go past the 53 bits a double holds exactly, and every digit is printed. With
    // an empty picture, 0.1 + 0.2 prints all 17 significant digits it needs; with "0.00" it still
    // rounds to 0,30.
    const Case cases[] = {
        {"000000", Variant(std::int64_t{12345678901234567}), "12345678901234567"},
        {"0.00", Variant(std::int64_t{-999999999999999999}), "-999999999999999999,00"},
        {"#,##0", Variant(std::int64_t{9223372036854775807}), "9.223.372.036.854.775.807"},
        {"", Variant(std::int64_t{-9223372036854775807 - 1}), "-9223372036854775808"},
        {"0.00", Variant(12345678901234568.0), "12345678901234568,00"},
        {"0.00", Variant(123456789012345.67), "123456789012345,67"},
        {"0", Variant(1152921504606846976.0), "1152921504606846976"},
        {"", Variant(1e16), "10000000000000000"},
        {"", Variant(0.1 + 0.2), "0,30000000000000004"},
        {"", Variant(0.00001), "0,00001"},
        {"", Variant(0.0), "0"},
        // as FormatFloat below 15 digits: its rounding, sign and sections
        {"0.00", Variant(1.005), "1,01"},
        {"0.00", Variant(-0.001), "0,00"},
        {"0.00;(0.00);zero", Variant(-1.5), "(1,50)"},
        {"0.00;(0.00);zero", Variant(std::int64_t{0}), "zero"},
        {"0.00", Variant(0.1 + 0.2), "0,30"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TFloatFormat(c.format).FormatAsKept(c.value, kBrazil), c.expected)
            << "format \"" << c.format << "\" value " << c.value.AsString();
    // Infinity prints as INF whatever the picture.
    EXPECT_EQ(TFloatFormat("0.00").FormatAsKept(Variant(HUGE_VAL), kBrazil), "INF");
    EXPECT_EQ(TFloatFormat("#,##0.00").Format(1234.5, kBrazil), FormatFloat("#,##0.00", 1234.5, kBrazil));
}

// 0.1 + 0.2 prints as 0,3 here, where FormatAsKept shows its tail. Below 0.0001 the form switches
// to an exponent with an upper-case E and no plus sign or padding.
TEST(FloatToStr, GeneralForm) {
    EXPECT_EQ(FloatToStr(1.5, kBrazil), "1,5");
    EXPECT_EQ(FloatToStr(-0.25, kBrazil), "-0,25");
    EXPECT_EQ(FloatToStr(100, kBrazil), "100");
    EXPECT_EQ(FloatToStr(0, kBrazil), "0");
    EXPECT_EQ(FloatToStr(0.1 + 0.2, kBrazil), "0,3");
    EXPECT_EQ(FloatToStr(0.0001, kBrazil), "0,0001");
    EXPECT_EQ(FloatToStr(0.00001, kBrazil), "1E-5");
    EXPECT_EQ(FloatToStr(123456789012345.0, kBrazil), "123456789012345");
    EXPECT_EQ(FloatToStr(1.5e20, kBrazil), "1,5E20");
    EXPECT_EQ(FloatToStr(NAN, kBrazil), "NAN");
}

// Only ',' may separate decimals, and a point is refused even as a thousands mark. Blanks at
// either end, a sign, a missing integer part and an exponent in either case are accepted. A failed
// read leaves the output at 7.
TEST(StrToFloat, AcceptsTheDecimalSeparatorOnly) {
    EXPECT_DOUBLE_EQ(StrToFloat(" 1,5 ", kBrazil), 1.5);
    EXPECT_DOUBLE_EQ(StrToFloat("-,5", kBrazil), -0.5);
    EXPECT_DOUBLE_EQ(StrToFloat("+2", kBrazil), 2);
    EXPECT_DOUBLE_EQ(StrToFloat("1,5E3", kBrazil), 1500);
    EXPECT_DOUBLE_EQ(StrToFloat("1e-2", kBrazil), 0.01);
    for (const char* bad : {"", " ", "1.5", "1.000,5", "1,5,0", "abc", "1e", "1,5x", "-", ","}) {
        double value = 7;
        EXPECT_FALSE(TryStrToFloat(bad, value, kBrazil)) << bad;
        EXPECT_EQ(value, 7) << bad;
    }
    EXPECT_DOUBLE_EQ(StrToFloatDef("x", 9.5, kBrazil), 9.5);
    try {
        StrToFloat("1.5", kBrazil);
        FAIL();
    } catch (const EConvertError& e) {
        EXPECT_STREQ(e.what(), "'1.5' is not a valid floating point value");
    }
}

// A value by the session's separator, a setting by a point; the same under
// the locale Qt sets for a Brazilian user, whose strtod reads "1.5" as 1.
TEST(ReadNumber, ReadsTheSameWhateverTheProcessLocale) {
    struct Case {
        std::string text;
        char separator;
        NumberReading reading;
        double value;
    };
    // On any result but Number the output stays at -1. 1e-999 underflows to Number 0 rather than
    // Overflow. 400 zeros before the 1 and then e100 give 1e-301, so long digit runs are scaled
    // correctly; inf, nan and hex are refused.
    const Case cases[] = {
        {"17,00", ',', NumberReading::Number, 17},
        {"12,345678901234567", ',', NumberReading::Number, 12.345678901234567},
        {" 12 ", ',', NumberReading::Number, 12},
        {"007", ',', NumberReading::Number, 7},
        {"1e5", ',', NumberReading::Number, 1e5},
        {"-0", ',', NumberReading::Number, 0},
        {"1.5", '.', NumberReading::Number, 1.5},
        {"1.5", ',', NumberReading::NotANumber, 0},
        {"1,5", '.', NumberReading::NotANumber, 0},
        {"1.234,56", ',', NumberReading::NotANumber, 0},
        {"inf", '.', NumberReading::NotANumber, 0},
        {"nan", '.', NumberReading::NotANumber, 0},
        {"0x10", '.', NumberReading::NotANumber, 0},
        {"1,5e999", ',', NumberReading::Overflow, 0},
        {"-1e999", '.', NumberReading::Overflow, 0},
        {"1" + std::string(400, '0'), '.', NumberReading::Overflow, 0},
        {"1e-999", '.', NumberReading::Number, 0},
        {"0," + std::string(400, '0') + "1e100", ',', NumberReading::Number, 1e-301},
    };
    for (const char* locale : {"C", testsupport::kBrazilianLocale}) {
        testsupport::ProcessLocale set(locale);
        // GTEST_SKIP ends the whole test, but only after the "C" pass has checked every case.
        if (!set.Set()) GTEST_SKIP() << testsupport::ProcessLocale::Missing(locale);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(locale) + " " + c.text);
            double value = -1;
            EXPECT_EQ(ReadNumber(c.text, c.separator, value), c.reading);
            if (c.reading == NumberReading::Number) EXPECT_DOUBLE_EQ(value, c.value);
            else EXPECT_EQ(value, -1);
        }
        // StrToFloat goes by the settings' separator, so the process locale does not change its
        // result.
        EXPECT_DOUBLE_EQ(StrToFloat("5,102", kBrazil), 5.102);
    }
}

// Leading blanks are skipped, but trailing ones fail. '$' or 0x marks hex, and $FFFFFFFF is taken
// as a 32-bit pattern, giving -1. A decimal value past the int range fails.
TEST(StrToInt, FollowsTheClassLibrarysRules) {
    struct Case {
        const char* text;
        int expected;  // StrToIntDef with default -99
    };
    const Case cases[] = {
        {"12", 12},
        {"  12", 12},
        {"12 ", -99},
        {"+7", 7},
        {"-7", -7},
        {"007", 7},
        {"$1F", 31},
        {"0x1f", 31},
        {"$FFFFFFFF", -1},
        {"", -99},
        {"  ", -99},
        {"-", -99},
        {"1.5", -99},
        {"1,5", -99},
        {"12a", -99},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", -99},
        {"- 1", -99},
    };
    for (const Case& c : cases) EXPECT_EQ(StrToIntDef(c.text, -99), c.expected) << '"' << c.text << '"';
    int value = 5;
    EXPECT_FALSE(TryStrToInt("x", value));
    EXPECT_EQ(value, 5);
    try {
        StrToInt("12a");
        FAIL();
    } catch (const EConvertError& e) {
        EXPECT_STREQ(e.what(), "'12a' is not a valid integer value");
    }
    // IntToStr takes 64-bit values.
    EXPECT_EQ(IntToStr(-1234567890123LL), "-1234567890123");
}

// Abort throws an EAbort, caught here as an Exception, with a fixed message; SetMessage changes
// what what() returns.
TEST(Exceptions, AbortIsTheSilentException) {
    try {
        Abort();
    } catch (const Exception& e) {
        EXPECT_NE(dynamic_cast<const EAbort*>(&e), nullptr);
        EXPECT_EQ(e.Message(), "Operation aborted");
    }
    Exception e("first");
    e.SetMessage("second");
    EXPECT_STREQ(e.what(), "second");
}

// The multi-byte letters keep their bytes in both directions. CompareText gives the sign of the
// comparison, and a prefix sorts before the longer text.
TEST(Text, CaseFoldingChangesOnlyAsciiLetters) {
    EXPECT_EQ(UpperCase("ação Zé-1"), "AçãO Zé-1");
    EXPECT_EQ(LowerCase("AÇÃO ZÉ"), "aÇÃo zÉ");
    EXPECT_TRUE(SameText("Data_Base", "DATA_BASE"));
    EXPECT_FALSE(SameText("ação", "AÇÃO"));
    EXPECT_FALSE(SameText("abc", "abcd"));
    EXPECT_EQ(CompareText("abc", "ABC"), 0);
    EXPECT_LT(CompareText("abc", "ABD"), 0);
    EXPECT_GT(CompareText("b", "A"), 0);
    EXPECT_LT(CompareText("ab", "abc"), 0);
}

// Only the ends are trimmed, inner blanks stay, and the bytes of a non-ASCII letter are kept.
TEST(Text, TrimRemovesBlanksAndControlCharacters) {
    EXPECT_EQ(Trim(" \t a b \r\n"), "a b");
    EXPECT_EQ(TrimLeft("  a "), "a ");
    EXPECT_EQ(TrimRight("  a "), "  a");
    EXPECT_EQ(Trim("   "), "");
    EXPECT_EQ(Trim(" ção "), "ção");
}

// Flags 0 replace only the first match, case-sensitively. Text that was inserted is not scanned
// again, so "aaa" becomes six a's. An empty pattern changes nothing, and QuotedStr doubles each
// apostrophe.
TEST(Text, StringReplace) {
    EXPECT_EQ(StringReplace("a-b-c", "-", "+", 0), "a+b-c");
    EXPECT_EQ(StringReplace("a-b-c", "-", "+", rfReplaceAll), "a+b+c");
    EXPECT_EQ(StringReplace("Ab ab AB", "ab", "x", rfReplaceAll), "Ab x AB");
    EXPECT_EQ(StringReplace("Ab ab AB", "ab", "x", rfReplaceAll | rfIgnoreCase), "x x x");
    EXPECT_EQ(StringReplace("aaa", "a", "aa", rfReplaceAll), "aaaaaa");
    EXPECT_EQ(StringReplace("abc", "", "x", rfReplaceAll), "abc");
    EXPECT_EQ(QuotedStr("d'água"), "'d''água'");
}

// "ação" is 4 characters but 6 bytes. Copy from 6 gives "fiscal" because character 5 is the blank,
// while byte 6 would be the "o". Start 0 acts as 1, a count past the end is cut short, and a start
// past the end or a count of zero or less gives empty text.
TEST(Text, PositionsCountCharacters) {
    EXPECT_EQ(Length("ação"), 4);
    EXPECT_EQ(Pos("o", "ação"), 4);
    EXPECT_EQ(Pos("x", "ação"), 0);
    EXPECT_EQ(Pos("", "abc"), 0);
    EXPECT_EQ(Copy("ação fiscal", 1, 4), "ação");
    EXPECT_EQ(Copy("ação fiscal", 6, 100), "fiscal");
    EXPECT_EQ(Copy("abc", 0, 2), "ab");
    EXPECT_EQ(Copy("abc", 3, 2147483647), "c");
    EXPECT_EQ(Copy("abc", 4, 1), "");
    EXPECT_EQ(Copy("abc", 2, 0), "");
    EXPECT_EQ(Copy("abc", 2, -1), "");
}

}  // namespace
