/*
 * Checks that AppendJsonString appends a quoted string, escaping only quotes, backslashes and
 * control bytes (NUL included), while UTF-8 text passes through unchanged.
 */
#include "platform/rtl/JsonText.h"

#include <gtest/gtest.h>

#include <string>

TEST(AppendJsonString, EscapesQuotesBackslashesAndControlCharactersOnly) {
    const struct {
        std::string text;
        std::string json;
    } cases[] = {
        {"", R"("")"},
        {"Citação", R"("Citação")"},
        {"a\"b\\c", R"("a\"b\\c")"},
        {"1\n2\r3\t4", R"("1\n2\r3\t4")"},
        {std::string("\x01\x1f", 2) + "x", R"("\u0001\u001fx")"},
        {std::string("a\0b", 3), R"("a\u0000b")"},
    };
    for (const auto& c : cases) {
        // The "[" prefix shows that the function appends rather than overwrites.
        std::string out = "[";
        AppendJsonString(out, c.text);
        EXPECT_EQ(out, "[" + c.json) << c.json;
    }
}
