// A memo holding a line of millions of characters, as a formula stored by
// another user may be: it opens, scrolls and takes a paste about as fast as
// the same text in short lines, and every key at the places where it holds
// the line in pieces changes the text as it would in a short line. A memo
// with a limit counts it as its column does and refuses a change beyond it
// whole.

#include "VclTestSupport.h"

#include "platform/vcl/Clipbrd.h"
#include "platform/vcl/StdCtrls.h"
#include "tests/support/MemoWays.h"
#include "tests/support/WindowInput.h"

#include "platform/vcl/VclScript.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QScrollBar>

#include <functional>
#include <string>
#include <vector>

namespace {

using tulva::testing::CopiedText;
using tulva::testing::DropAtCaret;
using tulva::testing::ExpectEveryWayActsAsInAPlainEdit;
using tulva::testing::PlacesInALongLineAndAfter;
using tulva::testing::WindowClick;
using tulva::testing::WindowKey;

// A formula of this many characters, on one line or broken every 80.
std::string Formula(std::size_t size, bool shortLines,
                    const std::string& words = "BASE * ALIQUOTA / 100 + VALOR_IPI - ") {
    std::string text;
    text.reserve(size + size / 40);
    for (std::size_t i = 0; i < size; ++i) {
        if (shortLines && i > 0 && i % 80 == 0) text += "\r\n";
        text += words[i % words.size()];
    }
    return text;
}

class LongTextTest : public VclTest {
protected:
    TMemo* Memo() {
        TForm* form = LibraryForm();
        auto* memo = MakeControl<TMemo>(*form, form, "Formula", 8, 8, 400, 120);
        memo->SetScrollBars(ssVertical);
        form->Show();
        return memo;
    }
    // Opens the text in the memo, scrolls it to its middle and its end, and
    // pastes it once more at the end; the milliseconds that took.
    static qint64 OpenScrollAndPaste(TMemo& memo, const std::string& text) {
        auto* edit = qobject_cast<QPlainTextEdit*>(memo.Widget());
        Clipboard()->SetAsText(text);
        QElapsedTimer timer;
        timer.start();
        memo.SetText(text);
        QApplication::processEvents();
        for (const int at : {edit->verticalScrollBar()->maximum() / 2, edit->verticalScrollBar()->maximum()}) {
            edit->verticalScrollBar()->setValue(at);
            QApplication::processEvents();
        }
        WindowClick(&memo);
        WindowKey(edit, Qt::Key_End, Qt::ControlModifier);
        WindowKey(edit, Qt::Key_V, Qt::ControlModifier);
        QApplication::processEvents();
        return timer.elapsed();
    }
};

}  // namespace

TEST_F(LongTextTest, ALongLineOpensScrollsAndTakesAPasteAboutAsFastAsShortLines) {
    constexpr std::size_t kSize = std::size_t(1) << 20;
    const std::string shortLines = Formula(kSize, true);
    TMemo* memo = Memo();
    const qint64 shortTime = OpenScrollAndPaste(*memo, shortLines);
    EXPECT_EQ(memo->Text(), shortLines + shortLines);
    // With blanks to break at, and without.
    for (const std::string& oneLine : {Formula(kSize, false), Formula(kSize, false, "BASE*ALIQUOTA/100+VALOR_IPI-")}) {
        const qint64 longTime = OpenScrollAndPaste(*memo, oneLine);
        EXPECT_TRUE(memo->Text() == oneLine + oneLine) << "the line is held whole";
        EXPECT_EQ(memo->Lines().Count(), 1);
        EXPECT_LE(longTime, 5 * std::max<qint64>(shortTime, 20)) << longTime << " ms against " << shortTime << " ms";
    }
    EXPECT_TRUE(libraryErrors_.empty());
}

// The line is held in pieces of at most a thousand characters; at the edge
// of one (the caret placed there), each key acts as in a short line.
TEST_F(LongTextTest, EveryKeyAtTheEdgeOfAPieceActsOnTheText) {
    std::string line;
    while (line.size() < 3000) line += "0123456789";
    struct Case {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        std::string expected;
    };
    TMemo* memo = Memo();
    for (const int edge : {1024, 2048}) {
        const Case cases[] = {
            {"Backspace", Qt::Key_Backspace, Qt::NoModifier,
             line.substr(0, edge - 1) + line.substr(static_cast<std::size_t>(edge))},
            {"Delete", Qt::Key_Delete, Qt::NoModifier,
             line.substr(0, edge) + line.substr(static_cast<std::size_t>(edge) + 1)},
            {"Enter", Qt::Key_Return, Qt::NoModifier,
             line.substr(0, edge) + "\r\n" + line.substr(static_cast<std::size_t>(edge))},
            {"a character", Qt::Key_X, Qt::NoModifier,
             line.substr(0, edge) + "x" + line.substr(static_cast<std::size_t>(edge))},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(edge));
            memo->SetText(line);
            WindowClick(memo);
            memo->SetSelStart(edge);
            ASSERT_EQ(memo->SelStart(), edge);
            WindowKey(memo->Widget(), c.key, c.modifiers);
            EXPECT_EQ(memo->Text(), c.expected);
            // A copy of the whole text is the text.
            WindowKey(memo->Widget(), Qt::Key_A, Qt::ControlModifier);
            WindowKey(memo->Widget(), Qt::Key_C, Qt::ControlModifier);
            std::string copied = Clipboard()->AsText();
            for (std::size_t at = copied.find('\n'); at != std::string::npos; at = copied.find('\n', at + 2))
                copied.replace(at, 1, "\r\n");
            EXPECT_EQ(copied, c.expected);
        }
    }
    EXPECT_TRUE(libraryErrors_.empty());
}

// Wherever the memo holds a piece's edge, and in a short text after it held
// a long one, every way of changing the text acts as in a plain Qt edit.
TEST_F(LongTextTest, EveryWayOfChangingTheTextActsAsInAPlainEdit) {
    ExpectEveryWayActsAsInAPlainEdit(*Memo(), PlacesInALongLineAndAfter("VALOR_OPERACAO * ALIQUOTA / 100", 8));
    EXPECT_TRUE(libraryErrors_.empty());
}

// A memo with a limit counts it as the column does (characters, a character
// outside the BMP as one, a line break as the CR LF stored) and refuses with
// a beep a change that would pass it, whole; it never takes another
// character away, and keeps each character as it is.
TEST_F(LongTextTest, AChangeBeyondTheLimitIsRefusedWholeAndNothingElseIsLost) {
    const std::string emoji = "\xF0\x9F\x98\x80";
    const std::string nbsp = "\xC2\xA0";
    using Act = std::function<void(QPlainTextEdit&)>;
    const auto key = [](Qt::Key pressed, Qt::KeyboardModifiers modifiers = Qt::NoModifier) -> Act {
        return [=](QPlainTextEdit& edit) { WindowKey(&edit, pressed, modifiers); };
    };
    const auto paste = [](const std::string& text) -> Act {
        return [=](QPlainTextEdit& edit) {
            Clipboard()->SetAsText(text);
            WindowKey(&edit, Qt::Key_V, Qt::ControlModifier);
        };
    };
    const struct {
        const char* name;
        int maxLength;
        std::string text;
        int start;
        int length;
        Act act;
        std::string expected;  // empty: refused
    } cases[] = {
        {"a key in a full memo", 10, "0123456789", 5, 0, key(Qt::Key_Z), ""},
        {"a key over a selection of a full memo", 10, "0123456789", 5, 2, key(Qt::Key_Z), "01234z789"},
        {"a paste that passes the limit", 12, "0123456789", 5, 0, paste("abc"), ""},
        {"a paste that fills the memo", 12, "0123456789", 5, 0, paste("ab"), "01234ab56789"},
        {"a drop that passes the limit", 12, "0123456789", 5, 0,
         [](QPlainTextEdit& edit) { DropAtCaret(edit, QStringLiteral("abc")); }, ""},
        {"Enter one short of full", 11, "0123456789", 5, 0, key(Qt::Key_Return), ""},
        {"Enter two short of full", 12, "0123456789", 5, 0, key(Qt::Key_Return), "01234\r\n56789"},
        {"a key after line breaks that fill the memo", 6, "ab\r\ncd", 1, 0, key(Qt::Key_X), ""},
        {"an emoji in the last place", 5, "aaaa", 4, 0, paste(emoji), "aaaa" + emoji},
        {"a key after an emoji that fills the memo", 5, "aaaa" + emoji, 0, 0, key(Qt::Key_X), ""},
        {"an emoji one past the limit", 5, "aaaaa", 2, 0, paste(emoji), ""},
        {"Backspace after an emoji", 5, "aa" + emoji + "aa", 4, 0, key(Qt::Key_Backspace), "aaaa"},
        {"a key in a text set beyond the limit", 3, "0123456789", 5, 0, key(Qt::Key_Z), ""},
        {"Backspace in a text set beyond the limit", 3, "0123456789", 5, 0, key(Qt::Key_Backspace), "012356789"},
        {"a key beside a no-break space", 0, "R$" + nbsp + "10,00", 8, 0, key(Qt::Key_0), "R$" + nbsp + "10,000"},
    };
    TMemo* memo = Memo();
    auto* edit = qobject_cast<QPlainTextEdit*>(memo->Widget());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        memo->SetMaxLength(c.maxLength);
        memo->SetText(c.text);
        WindowClick(memo);
        memo->SetSelStart(c.start);
        memo->SetSelLength(c.length);
        const int beeps = VclScript::BeepCount();
        c.act(*edit);
        const bool refused = c.expected.empty();
        EXPECT_EQ(memo->Text(), refused ? c.text : c.expected);
        EXPECT_EQ(VclScript::BeepCount() - beeps, refused ? 1 : 0);
        if (refused) {
            EXPECT_EQ(memo->SelStart(), c.start) << "the caret stays";
        }
        EXPECT_EQ(CopiedText(*memo), memo->Text());
    }
    EXPECT_TRUE(libraryErrors_.empty());
}
