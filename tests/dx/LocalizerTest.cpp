/*
 * Tests for TcxLocalizer that write a language file into a temporary folder, load it, and check
 * which text GetResourceString returns for a given language and active state. Write overwrites the
 * same file on each call, so a test can load twice from one path. The malformed-file cases load a
 * good file first, to check that a failed load leaves the earlier languages in place.
 */
#include "platform/dx/cxLocalizer.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

namespace {

namespace fs = std::filesystem;

class LocalizerTest : public ::testing::Test {
protected:
    std::string Write(const std::string& text) {
        const fs::path file = dir / "traducaodevexpress.ini";
        // Binary mode passes the CRLF line ends and the leading byte-order mark to the loader
        // unchanged, and each call replaces what the file held before.
        std::ofstream(file, std::ios::binary) << text;
        return file.string();
    }

    const testsupport::TempFolder home{"localizer"};
    const fs::path dir = home.Path();
    TcxLocalizer localizer{nullptr};
};

// Covers what the parser must accept: a byte-order mark, a ';' comment, CRLF ends, a blank line, a
// non-ASCII section name, and spaces around key and value, which the expectations show trimmed.
const char* const twoLanguages =
    "\xEF\xBB\xBF; grid texts\r\n"
    "[English]\r\n"
    "cxSGridNoDataInfoText=<No data to display>\r\n"
    "\r\n"
    "[Português (Brasil)]\r\n"
    "  cxSGridNoDataInfoText = <Nenhum dado para exibir>  \r\n"
    "cxSDateToday=Hoje\r\n";

TEST_F(LocalizerTest, ActiveLanguageGivesItsTextsAndBuiltInOtherwise) {
    localizer.LoadFromFile(Write(twoLanguages));
    localizer.SetLanguageIndex(1);

    // SetLanguageIndex alone does not switch texts: until SetActive(true), the built-in default
    // comes back.
    EXPECT_EQ(localizer.GetResourceString("cxSDateToday", "Today"), "Today") << "still inactive";

    localizer.SetActive(true);
    EXPECT_EQ(localizer.GetResourceString("cxSGridNoDataInfoText", "x"), "<Nenhum dado para exibir>");
    EXPECT_EQ(localizer.GetResourceString("cxSDateToday", "Today"), "Hoje");
    // A key missing from the active language falls back to the built-in text. So does cxSDateToday
    // once English, which lacks it, is chosen below.
    EXPECT_EQ(localizer.GetResourceString("cxSDateClear", "Clear"), "Clear");

    localizer.SetLanguageIndex(0);
    EXPECT_EQ(localizer.GetResourceString("cxSDateToday", "Today"), "Today");
}

TEST_F(LocalizerTest, LanguagesCountInFileOrder) {
    localizer.LoadFromFile(Write(twoLanguages));
    ASSERT_EQ(localizer.LanguageCount(), 2);
    EXPECT_EQ(localizer.LanguageName(0), "English");
    EXPECT_EQ(localizer.LanguageName(1), "Português (Brasil)");
    EXPECT_THROW(localizer.LanguageName(2), EcxLocalizerError);
}

TEST_F(LocalizerTest, LanguageIndexStaysWithinTheLanguagesPresent) {
    EXPECT_EQ(localizer.LanguageIndex(), -1) << "no language before a file";
    localizer.SetLanguageIndex(1);
    // With no languages loaded, setting an index is ignored. Loading a file then selects the first
    // language.
    EXPECT_EQ(localizer.LanguageIndex(), -1);

    localizer.LoadFromFile(Write("[Only]\nA=B\n"));
    EXPECT_EQ(localizer.LanguageIndex(), 0);
    localizer.SetLanguageIndex(1);
    EXPECT_EQ(localizer.LanguageIndex(), 0) << "index 1 with one language";
    localizer.SetLanguageIndex(-5);
    EXPECT_EQ(localizer.LanguageIndex(), 0);
}

TEST_F(LocalizerTest, MissingFileRaises) {
    EXPECT_THROW(localizer.LoadFromFile((dir / "absent.ini").string()), EcxLocalizerError);
}

struct MalformedCase {
    const char* why;
    const char* text;
};

// Lets gtest print a parameter as its description rather than as its raw bytes.
void PrintTo(const MalformedCase& c, std::ostream* os) { *os << c.why; }

class MalformedFileTest : public LocalizerTest, public ::testing::WithParamInterface<MalformedCase> {};

TEST_P(MalformedFileTest, RaisesAndKeepsTheLanguagesLoadedBefore) {
    localizer.LoadFromFile(Write("[Before]\nA=kept\n"));
    localizer.SetActive(true);

    EXPECT_THROW(localizer.LoadFromFile(Write(GetParam().text)), EcxLocalizerError) << GetParam().why;
    EXPECT_EQ(localizer.LanguageCount(), 1);
    EXPECT_EQ(localizer.GetResourceString("A", ""), "kept");
}

INSTANTIATE_TEST_SUITE_P(Cases, MalformedFileTest,
                         ::testing::Values(MalformedCase{"entry before any language", "A=B\n[L]\n"},
                                           MalformedCase{"line without '='", "[L]\njust text\n"},
                                           MalformedCase{"unclosed section", "[L\nA=B\n"},
                                           MalformedCase{"unnamed language", "[ ]\nA=B\n"},
                                           MalformedCase{"empty identifier", "[L]\n=B\n"},
                                           MalformedCase{"language named twice", "[L]\nA=B\n[L]\nA=C\n"}));

}  // namespace
