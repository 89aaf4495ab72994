#pragma once

// Internal to the platform: the plain-text edit under every memo, the class
// library's and the grid suite's.

#include <QPlainTextEdit>

class QKeyEvent;
class QMimeData;
class QTextBlock;

namespace vcl::detail {

// Qt lays out a paragraph whole, at a cost that grows faster than its
// length, so a line of millions of characters would hold the window for
// minutes. The edit keeps no paragraph longer than kPieceLength: a longer
// line is held as pieces, each after the first marked as continuing it, and
// the text (Text, a copy, a cut, a drag) joins them again. Every way of
// changing the text keeps the marks true: Enter starts a line, not a piece;
// Backspace and Delete at a piece's edge take the character beyond it; a
// paste or a drop goes in as pieces. A long line wraps at its pieces too,
// and without word wrap shows in them.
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
    // Inserts at the caret, in place of the selection.
    void Insert(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    QMimeData* createMimeDataFromSelection() const override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    static bool Continues(const QTextBlock& block);
    QString TextBetween(int from, int to) const;
    // Removes the character of the text at this position.
    void RemoveTextCharacter(int textPosition);
};

}  // namespace vcl::detail
