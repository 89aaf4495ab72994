#include "tests/support/MemoWays.h"

#include "platform/vcl/Clipbrd.h"
#include "platform/vcl/StdCtrls.h"
#include "tests/support/WindowInput.h"

#include <QApplication>
#include <QMimeData>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

#include <functional>
#include <utility>

namespace tulva::testing {

namespace {

using Act = std::function<void(QPlainTextEdit& edit)>;

struct Way {
    const char* name;
    Act act;
    bool changes = true;
};

Act Keys(std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> sequence) {
    return [sequence](QPlainTextEdit& edit) {
        for (const auto& [key, modifiers] : sequence) WindowKey(&edit, key, modifiers);
    };
}

const std::vector<Way>& Ways() {
    constexpr Qt::KeyboardModifiers kNone = Qt::NoModifier;
    constexpr Qt::KeyboardModifiers kCtrl = Qt::ControlModifier;
    static const std::vector<Way> ways = {
        {"a character", Keys({{Qt::Key_X, kNone}})},
        {"Enter", Keys({{Qt::Key_Return, kNone}})},
        {"keypad Enter", Keys({{Qt::Key_Enter, Qt::KeypadModifier}})},
        {"Shift+Enter", Keys({{Qt::Key_Return, Qt::ShiftModifier}})},
        {"Backspace", Keys({{Qt::Key_Backspace, kNone}})},
        {"Delete", Keys({{Qt::Key_Delete, kNone}})},
        {"Ctrl+Backspace", Keys({{Qt::Key_Backspace, kCtrl}})},
        {"Ctrl+Delete", Keys({{Qt::Key_Delete, kCtrl}})},
        {"a paste", Keys({{Qt::Key_V, kCtrl}})},
        {"a cut pasted at the end", Keys({{Qt::Key_X, kCtrl}, {Qt::Key_End, kCtrl}, {Qt::Key_V, kCtrl}})},
        {"a paste over the whole text, then Enter over its first character", Keys({{Qt::Key_A, kCtrl},
                                                                                   {Qt::Key_V, kCtrl},
                                                                                   {Qt::Key_Home, kCtrl},
                                                                                   {Qt::Key_Right, Qt::ShiftModifier},
                                                                                   {Qt::Key_Return, kNone}})},
        {"a drop", [](QPlainTextEdit& edit) { DropAtCaret(edit, QStringLiteral("DROP ME\nNOW")); }},
        {"Enter undone", Keys({{Qt::Key_Return, kNone}, {Qt::Key_Z, kCtrl}}), false},
        {"Enter undone and redone", Keys({{Qt::Key_Return, kNone}, {Qt::Key_Z, kCtrl}, {Qt::Key_Y, kCtrl}})},
        {"a character undone", Keys({{Qt::Key_X, kNone}, {Qt::Key_Z, kCtrl}}), false},
        {"Backspace undone and redone", Keys({{Qt::Key_Backspace, kNone}, {Qt::Key_Z, kCtrl}, {Qt::Key_Y, kCtrl}})},
    };
    return ways;
}

constexpr const char* kPasted = "PQ\r\nRS";

}  // namespace

std::string LineOfWords(std::size_t size) {
    std::string line;
    while (line.size() < size) line += "abcdefg ";
    line.resize(size);
    return line;
}

std::vector<MemoPlace> PlacesInALongLineAndAfter(const std::string& shortText, int at) {
    const std::string line = LineOfWords(3000);
    // 1,023 letters then an emoji, with no blank to break at: the piece
    // ends before the emoji, never inside it.
    const std::string emoji = std::string(1023, 'a') + "\xF0\x9F\x98\x80" + std::string(100, 'b');
    return {{"at a piece's edge", line, 1024, 0},
            {"at a piece's edge before an emoji", emoji, 1023, 0},
            {"after an emoji at a piece's start", emoji, 1025, 0},
            {"inside a piece", line, 1020, 0},
            {"at the second edge", line, 2048, 0},
            {"selected across an edge", line, 1022, 4},
            {"selected from a line's start into its second piece", "first line\r\n" + line, 11, 1030},
            {"selected inside a piece", line, 1017, 3},
            {"in a short text after a long one", shortText, at, 0},
            {"selected in a short text after a long one", shortText, at - 2, 3}};
}

void ExpectEveryWayActsAsInAPlainEdit(TCustomMemo& memo, const std::vector<MemoPlace>& places) {
    auto* edit = qobject_cast<QPlainTextEdit*>(memo.Widget());
    // A window of the memo's own, which a modal form does not block.
    QPlainTextEdit plain(edit->window());
    plain.setWindowFlag(Qt::Window);
    plain.resize(edit->size());
    plain.show();
    for (const MemoPlace& place : places) {
        for (const Way& way : Ways()) {
            SCOPED_TRACE(std::string(way.name) + " " + place.name);
            Clipboard()->SetAsText(kPasted);
            plain.setPlainText(QString::fromStdString(place.text));
            QTextCursor selection = plain.textCursor();
            selection.setPosition(place.start);
            selection.setPosition(place.start + place.length, QTextCursor::KeepAnchor);
            plain.setTextCursor(selection);
            plain.activateWindow();
            plain.setFocus();
            way.act(plain);
            const std::string expected =
                plain.toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n")).toStdString();
            ASSERT_EQ(expected != place.text, way.changes) << "the way changes the text";

            Clipboard()->SetAsText(kPasted);
            memo.SetText(place.text);
            edit->activateWindow();
            WindowClick(&memo);
            memo.SetSelStart(place.start);
            memo.SetSelLength(place.length);
            way.act(*edit);
            EXPECT_TRUE(memo.Text() == expected) << memo.Text().substr(std::min<std::size_t>(place.start, 1000), 60);
            EXPECT_TRUE(CopiedText(memo) == expected);
        }
    }
}

std::string CopiedText(TCustomMemo& memo) {
    memo.SelectAll();
    WindowKey(memo.Widget(), Qt::Key_C, Qt::ControlModifier);
    std::string copied = Clipboard()->AsText();
    for (std::size_t at = copied.find('\n'); at != std::string::npos; at = copied.find('\n', at + 2))
        copied.replace(at, 1, "\r\n");
    return copied;
}

void DropAtCaret(QPlainTextEdit& edit, const QString& text) {
    QMimeData mime;
    mime.setText(text);
    const QPoint at = edit.cursorRect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(edit.viewport(), &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(edit.viewport(), &move);
    QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(edit.viewport(), &drop);
}

}  // namespace tulva::testing
