/*
 * Tests TStringList: index access and its errors, case-sensitive or case-blind lookup, and Text
 * split on any line break. It also covers comma and delimited text with quoting, name=value lines,
 * sorting with the duplicates policy, and change events. Lines copies a list into a std::vector
 * for comparison, and Fill replaces a list's contents line by line.
 */
#include "platform/rtl/Classes.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace {

// Reads through Count and operator[], so it works for any TStrings.
std::vector<std::string> Lines(const TStrings& strings) {
    std::vector<std::string> lines;
    for (int i = 0; i < strings.Count(); ++i) lines.push_back(strings[i]);
    return lines;
}

// Clearing first lets one list be refilled; each Add is a separate change.
void Fill(TStrings& strings, std::initializer_list<const char*> lines) {
    strings.Clear();
    for (const char* line : lines) strings.Add(line);
}

using StringVector = std::vector<std::string>;

// IndexOf ignores case until SetCaseSensitive(true). Errors for a bad index throw
// EStringListError, and the message names the index.
TEST(TStringList, LinesAndIndexes) {
    TStringList list;
    EXPECT_EQ(list.Add("b"), 0);
    EXPECT_EQ(list.Add("c"), 1);
    list.Insert(0, "a");
    list.SetStrings(2, "C");
    EXPECT_EQ(Lines(list), (StringVector{"a", "b", "C"}));
    EXPECT_EQ(list.IndexOf("c"), 2);  // without regard to case
    EXPECT_EQ(list.IndexOf("x"), -1);
    list.SetCaseSensitive(true);
    EXPECT_EQ(list.IndexOf("c"), -1);
    list.Delete(1);
    EXPECT_EQ(Lines(list), (StringVector{"a", "C"}));
    try {
        list.Strings(2);
        FAIL();
    } catch (const EStringListError& e) {
        EXPECT_STREQ(e.what(), "List index out of bounds (2)");
    }
    EXPECT_THROW(list.Insert(3, "x"), EStringListError);
    EXPECT_THROW(list.Delete(-1), EStringListError);
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
}

// Text puts CR LF after every line, the last included. SetText breaks on CR LF, on a lone LF or on
// a lone CR. So in "a\n\r\nb" the LF ends "a" and the CR LF ends an empty line. A final break adds
// no empty line, but "\r\n" alone is one empty line, and blanks are kept.
TEST(TStringList, TextEndsEveryLineWithCrLf) {
    TStringList list;
    Fill(list, {"SELECT *", "FROM DUAL"});
    EXPECT_EQ(list.Text(), "SELECT *\r\nFROM DUAL\r\n");
    const struct {
        const char* text;
        StringVector lines;
    } cases[] = {
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\n\nb", {"a", "", "b"}},
        {"a\n\r\nb", {"a", "", "b"}},
        {"", {}},
        {"\r\n", {""}},
        {" x \r\n", {" x "}},
    };
    for (const auto& c : cases) {
        list.SetText(c.text);
        EXPECT_EQ(Lines(list), c.lines) << c.text;
    }
    TStringList empty;
    EXPECT_EQ(empty.Text(), "");
}

// A line is quoted when it holds a blank, comma, quote or tab, and inner quotes are doubled. An
// empty line is written bare between others ("a,,b") but quoted when it is the only line, so that
// one empty line and an empty list give different text. Non-ASCII letters and apostrophes need no
// quotes.
TEST(TStringList, CommaTextQuotesWhatNeedsIt) {
    TStringList list;
    const struct {
        StringVector lines;
        const char* text;
    } cases[] = {
        {{"a", "b"}, "a,b"},
        {{"a b", "c"}, "\"a b\",c"},
        {{"x,y"}, "\"x,y\""},
        {{"say \"hi\""}, "\"say \"\"hi\"\"\""},
        {{"tab\there"}, "\"tab\there\""},
        {{"a", "", "b"}, "a,,b"},
        {{""}, "\"\""},
        {{}, ""},
        {{"ação", "d'água"}, "ação,d'água"},
    };
    for (const auto& c : cases) {
        list.Clear();
        for (const std::string& line : c.lines) list.Add(line);
        EXPECT_EQ(list.CommaText(), c.text);
        TStringList back;
        back.SetCommaText(list.CommaText());
        EXPECT_EQ(Lines(back), c.lines) << c.text;
    }
}

// Blanks outside quotes split the text like commas, and the blanks around items are dropped. A
// leading or trailing comma adds an empty line. Text right after a closing quote starts a new
// line, and a quote left open runs to the end.
TEST(TStringList, SetCommaTextSplitsOnBlanksOutsideQuotes) {
    const struct {
        const char* text;
        StringVector lines;
    } cases[] = {
        {"a b,c", {"a", "b", "c"}}, {"  a ,  b  ", {"a", "b"}}, {"\"a b\" c", {"a b", "c"}},
        {"a,", {"a", ""}},          {",a", {"", "a"}},          {"\"ab\"cd,e", {"ab", "cd", "e"}},
        {"\"open", {"open"}},       {"\"\",\"\"", {"", ""}},
    };
    TStringList list;
    for (const auto& c : cases) {
        list.SetCommaText(c.text);
        EXPECT_EQ(Lines(list), c.lines) << c.text;
    }
}

// With ';' and an apostrophe set, a comma is ordinary text. A blank still splits on reading and
// still forces quotes on writing.
TEST(TStringList, DelimitedTextUsesItsDelimiterAndQuote) {
    TStringList list;
    list.SetDelimiter(';');
    list.SetQuoteChar('\'');
    Fill(list, {"a;b", "c d", "e,f"});
    EXPECT_EQ(list.DelimitedText(), "'a;b';'c d';e,f");
    list.SetDelimitedText("x;'y;z' w");
    EXPECT_EQ(Lines(list), (StringVector{"x", "y;z", "w"}));
}

// The name is the text before the first '=', and the value is all after it, other '=' signs
// included. A line with no '=' has an empty name and value. Lookups ignore case.
TEST(TStringList, NamesAndValues) {
    TStringList params;
    Fill(params, {"SERVER NAME=ora1", "User Name=tulva", "server name=other", "LANGUAGE=2", "no separator", "EMPTY="});
    EXPECT_EQ(params.Values("server name"), "ora1");  // first match wins
    EXPECT_EQ(params.Values("USER NAME"), "tulva");
    EXPECT_EQ(params.Values("missing"), "");
    EXPECT_EQ(params.Values("no separator"), "");
    EXPECT_EQ(params.IndexOfName("language"), 3);
    EXPECT_EQ(params.IndexOfName("EMPTY"), 5);
    EXPECT_EQ(params.Names(1), "User Name");
    EXPECT_EQ(params.ValueFromIndex(1), "tulva");
    EXPECT_EQ(params.Names(4), "");
    EXPECT_EQ(params.ValueFromIndex(4), "");

    params.SetValue("language", "1");
    EXPECT_EQ(params[3], "language=1");
    params.SetValue("PATH", "/tmp/a=b");
    EXPECT_EQ(params[6], "PATH=/tmp/a=b");
    EXPECT_EQ(params.Values("path"), "/tmp/a=b");
    params.SetValue("SERVER NAME", "");  // an empty value deletes the first line of the name
    EXPECT_EQ(params.Values("SERVER NAME"), "other");
    EXPECT_EQ(params.Count(), 6);

    params.SetCaseSensitive(true);
    EXPECT_EQ(params.IndexOfName("LANGUAGE"), -1);
}

// SetSorted sorts the existing lines without regard to case. Add returns the position where the
// line lands. By default a duplicate is not added, and Add returns the existing index. Find fails
// but sets index to the insertion point, 2, between banana and maçã. Placing a line at a chosen
// index is refused while the list is sorted.
TEST(TStringList, SortedListsKeepOrderAndApplyDuplicates) {
    TStringList list;
    Fill(list, {"pera", "Uva", "maçã", "abacaxi"});
    list.SetSorted(true);
    EXPECT_EQ(Lines(list), (StringVector{"abacaxi", "maçã", "pera", "Uva"}));
    EXPECT_EQ(list.Add("banana"), 1);
    EXPECT_EQ(list.Add("PERA"), 3);  // ignored: already there
    EXPECT_EQ(list.Count(), 5);
    EXPECT_EQ(list.IndexOf("UVA"), 4);
    int index = -1;
    EXPECT_FALSE(list.Find("laranja", index));
    EXPECT_EQ(index, 2);
    EXPECT_THROW(list.Insert(0, "x"), EStringListError);
    EXPECT_THROW(list.SetStrings(0, "x"), EStringListError);

    list.SetDuplicates(dupError);
    try {
        list.Add("Banana");
        FAIL();
    } catch (const EStringListError& e) {
        EXPECT_STREQ(e.what(), "String list does not allow duplicates");
    }
    list.SetDuplicates(dupAccept);
    list.Add("Banana");
    EXPECT_EQ(list.Count(), 6);

    list.SetCaseSensitive(true);  // re-sorts by byte order
    EXPECT_EQ(list[0], "Banana");
    EXPECT_EQ(list[1], "Uva");
}

// Each change fires OnChanging with the count before it and OnChange with the count after: SetText
// of three lines gives one pair, 1 then 3. Inside BeginUpdate, OnChanging fires at the first
// change, and OnChange waits for the outermost EndUpdate. Assign and AddStrings, even of the list
// to itself, each fire one pair.
TEST(TStringList, ChangeEventsFireOncePerChangeOrUpdate) {
    TStringList list;
    std::vector<std::string> events;
    list.OnChanging = [&](TObject* sender) {
        EXPECT_EQ(sender, &list);
        events.push_back("changing " + std::to_string(list.Count()));
    };
    list.OnChange = [&](TObject*) { events.push_back("change " + std::to_string(list.Count())); };

    list.Add("a");
    EXPECT_EQ(events, (StringVector{"changing 0", "change 1"}));

    events.clear();
    list.SetText("x\r\ny\r\nz");
    EXPECT_EQ(events, (StringVector{"changing 1", "change 3"}));

    events.clear();
    list.BeginUpdate();
    list.Add("w");
    list.BeginUpdate();
    list.Delete(0);
    list.EndUpdate();
    EXPECT_TRUE(events == StringVector{"changing 3"});
    list.EndUpdate();
    EXPECT_EQ(events, (StringVector{"changing 3", "change 3"}));

    events.clear();
    TStringList other;
    Fill(other, {"1", "2"});
    list.Assign(other);
    EXPECT_EQ(events, (StringVector{"changing 3", "change 2"}));
    EXPECT_EQ(Lines(list), (StringVector{"1", "2"}));

    events.clear();
    list.AddStrings(list);
    EXPECT_EQ(Lines(list), (StringVector{"1", "2", "1", "2"}));
    EXPECT_EQ(events.size(), 2u);

    events.clear();
    TStringList empty;
    // Clear on an empty list changes nothing and fires no event.
    empty.OnChange = list.OnChange;
    empty.Clear();
    EXPECT_TRUE(events.empty());
}

}  // namespace
