#pragma once

// Internal to the platform: the plain-text edit under every memo, the class
// library's and the grid suite's.

#include <QPlainTextEdit>
#include <QTextCursor>

#include <functional>
#include <optional>

class QContextMenuEvent;
class QDropEvent;
class QInputMethodEvent;
class QKeyEvent;
class QMimeData;
class QTextBlock;

namespace vcl::detail {

// Qt lays out a paragraph whole, at a cost that grows faster than its
// length, so a line of millions of characters would hold the window for
// minutes. The edit keeps no paragraph longer than kPieceLength: a longer
// line is held as pieces, each after the first marked as continuing it, and
// the text (Text, a copy, a cut, a drag) joins them again. Every way of
// changing the text keeps the marks true: Enter starts a line, not a piece,
// with or without a selection; Backspace and Delete, a word's too, beside a
// piece's edge act as on the whole line; a paste or a drop goes in as
// pieces; a selection taken away leaves what remains of its first
// paragraph as that one was; a piece never ends inside a character. A long
// line wraps at its pieces too, and without word wrap shows in them.
//
// MaxLength counts the text as the memo stores it, as its column counts it:
// characters, one outside the BMP as one, a line break as its CR LF. A
// change beyond it is refused whole with a beep; a text set by the program
// is kept whole. Without a limit nothing is counted, and with one no
// further than it, so that a key costs the same in a text of any length.
class MemoEdit : public QPlainTextEdit {
public:
    static constexpr int kPieceLength = 1024;

    MemoEdit() = default;

    QString Text() const;
    // Replaces the text, the undo history with it.
    void SetText(const QString& text);
    // Positions in Text(), and in the document, of the same place.
    int TextPosition(int documentPosition) const;
    int DocumentPosition(int textPosition) const;
    // Inserts at the caret, in place of the selection, if the text then
    // holds within MaxLength.
    void Insert(const QString& text);
    // 0: none.
    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int value) { maxLength_ = value; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    QMimeData* createMimeDataFromSelection() const override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    static bool Continues(const QTextBlock& block);
    bool SoftBreakBefore(int position) const;
    // Hands each paragraph's part between two document positions to `take`,
    // with whether a line break comes before it, while `take` asks for more.
    void ForEachPart(int from, int to, const std::function<bool(bool, QStringView)>& take) const;
    QString TextBetween(int from, int to) const;
    // The range a deleting key takes where Qt's own would stop at a piece's
    // edge, as on the whole line.
    std::optional<QTextCursor> AcrossPieceEdge(const QKeyEvent& event) const;
    // Qt's word move on the caret's piece and its neighbours of the line,
    // joined.
    int WordMoveAcrossPieces(int position, QTextCursor::MoveOperation move) const;
    // Whether the range, replaced by the text, leaves the text within MaxLength.
    bool Holds(const QTextCursor& range, const QString& text) const;
    // Stored characters between two document positions, counted no further
    // than one past `most`.
    int StoredLength(int from, int to, int most) const;
    void Replace(QTextCursor range, const QString& text);
    // Runs Qt's own handling of an event that may take the selection away:
    // the paragraph left where it began keeps that paragraph's mark, where
    // Qt gives it the mark of the selection's last paragraph when the
    // selection began one.
    void KeepingMarks(const std::function<void()>& handle);

    int maxLength_ = 0;
};

}  // namespace vcl::detail
