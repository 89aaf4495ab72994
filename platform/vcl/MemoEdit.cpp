#include "platform/vcl/MemoEdit.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <vector>

namespace vcl::detail {

namespace {

constexpr int kContinues = QTextFormat::UserProperty + 1;

QTextBlockFormat PieceFormat(bool continues) {
    QTextBlockFormat format;
    if (continues) format.setProperty(kContinues, true);
    return format;
}

// Where a piece of the line from `from` ends: at a blank near its length, so
// that the pieces break the wrapped line where words do.
qsizetype PieceEnd(const QString& line, qsizetype from) {
    constexpr qsizetype kNear = 80;
    const qsizetype end = from + MemoEdit::kPieceLength;
    if (end >= line.size()) return line.size();
    const qsizetype blank = QStringView(line).mid(end - kNear, kNear).lastIndexOf(QLatin1Char(' '));
    return blank < 0 ? end : end - kNear + blank + 1;
}

// As QTextDocument::toPlainText gives them.
void AsPlainText(QString& text) {
    for (QChar& c : text) {
        if (c == QChar::Nbsp) c = QLatin1Char(' ');
        else if (c == QChar::LineSeparator || c == QChar::ParagraphSeparator) c = QLatin1Char('\n');
    }
}

}  // namespace

bool MemoEdit::Continues(const QTextBlock& block) { return block.blockFormat().boolProperty(kContinues); }

QString MemoEdit::TextBetween(int from, int to) const {
    QString text;
    for (QTextBlock block = document()->findBlock(from); block.isValid() && block.position() <= to;
         block = block.next()) {
        const int start = std::max(from, block.position()) - block.position();
        const int end = std::min(to, block.position() + block.length() - 1) - block.position();
        if (block.position() > from && !Continues(block)) text += QLatin1Char('\n');
        text += block.text().mid(start, end - start);
    }
    AsPlainText(text);
    return text;
}

QString MemoEdit::Text() const { return TextBetween(0, document()->characterCount() - 1); }

void MemoEdit::SetText(const QString& text) {
    document()->setUndoRedoEnabled(false);
    selectAll();
    Insert(text);
    document()->setUndoRedoEnabled(true);
    moveCursor(QTextCursor::Start);
}

void MemoEdit::Insert(const QString& text) {
    // The lines go in at once, their long ones cut by line breaks, and only
    // the breaks whose mark differs from the one the new paragraphs take
    // (the caret's) are marked afterwards.
    QString lines = text;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Each a paragraph's end to Qt's insertText.
    for (QChar& c : lines)
        if (c == QLatin1Char('\r') || c == QChar::ParagraphSeparator || c == QChar(0xfdd0) || c == QChar(0xfdd1))
            c = QLatin1Char('\n');
    QString pieces;
    pieces.reserve(lines.size() + lines.size() / kPieceLength + 1);
    std::vector<int> continuing;  // paragraphs inserted, from 1
    int paragraph = 0;
    bool firstLine = true;
    for (const QStringView line : QStringView(lines).split(QLatin1Char('\n'))) {
        if (!firstLine) {
            pieces += QLatin1Char('\n');
            ++paragraph;
        }
        firstLine = false;
        const QString whole = line.toString();
        for (qsizetype from = 0; from < whole.size();) {
            if (from > 0) {
                pieces += QLatin1Char('\n');
                continuing.push_back(++paragraph);
            }
            const qsizetype end = PieceEnd(whole, from);
            pieces += QStringView(whole).mid(from, end - from);
            from = end;
        }
    }
    QTextCursor cursor = textCursor();
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    const int first = cursor.blockNumber();
    const bool inherited = Continues(cursor.block());
    cursor.insertText(pieces);
    auto next = continuing.begin();
    for (int added = 1; added <= paragraph; ++added) {
        const bool continues = next != continuing.end() && *next == added;
        if (continues) ++next;
        if (continues == inherited) continue;
        QTextCursor mark(document()->findBlockByNumber(first + added));
        mark.setBlockFormat(PieceFormat(continues));
    }
    cursor.endEditBlock();
    setTextCursor(cursor);
}

int MemoEdit::TextPosition(int documentPosition) const {
    int softBreaks = 0;
    for (QTextBlock block = document()->begin(); block.isValid() && block.position() <= documentPosition;
         block = block.next())
        softBreaks += block.position() > 0 && Continues(block);
    return documentPosition - softBreaks;
}

int MemoEdit::DocumentPosition(int textPosition) const {
    int softBreaks = 0;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        softBreaks += block.position() > 0 && Continues(block);
        const int end = block.position() + block.length() - 1;
        if (textPosition + softBreaks <= end || !block.next().isValid())
            return std::min(textPosition + softBreaks, end);
    }
    return 0;
}

void MemoEdit::RemoveTextCharacter(int textPosition) {
    QTextCursor cursor = textCursor();
    const int at = DocumentPosition(textPosition);
    cursor.setPosition(at);
    // A character at a piece's edge: the one that starts the next piece.
    if (cursor.atBlockEnd() && cursor.block().next().isValid() && Continues(cursor.block().next()))
        cursor.setPosition(at + 1);
    cursor.setPosition(cursor.position() + 1, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    setTextCursor(cursor);
}

void MemoEdit::keyPressEvent(QKeyEvent* event) {
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (isReadOnly() || !plain || textCursor().hasSelection()) return QPlainTextEdit::keyPressEvent(event);
    const QTextCursor cursor = textCursor();
    const bool atPieceStart = cursor.atBlockStart() && Continues(cursor.block());
    const bool atPieceEnd = cursor.atBlockEnd() && cursor.block().next().isValid() && Continues(cursor.block().next());
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: return Insert(QStringLiteral("\n"));
        case Qt::Key_Backspace:
            if (!atPieceStart) break;
            if (const int at = TextPosition(cursor.position()); at > 0) RemoveTextCharacter(at - 1);
            return;
        case Qt::Key_Delete:
            if (!atPieceEnd) break;
            RemoveTextCharacter(TextPosition(cursor.position()));
            return;
        default: break;
    }
    QPlainTextEdit::keyPressEvent(event);
}

QMimeData* MemoEdit::createMimeDataFromSelection() const {
    auto* mime = new QMimeData;
    const QTextCursor cursor = textCursor();
    mime->setText(TextBetween(cursor.selectionStart(), cursor.selectionEnd()));
    return mime;
}

bool MemoEdit::canInsertFromMimeData(const QMimeData* source) const { return source->hasText(); }

void MemoEdit::insertFromMimeData(const QMimeData* source) {
    if (!isReadOnly() && source->hasText()) Insert(source->text());
}

}  // namespace vcl::detail
