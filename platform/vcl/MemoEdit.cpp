#include "platform/vcl/MemoEdit.h"

#include "platform/vcl/Dialogs.h"

#include <QContextMenuEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <functional>
#include <vector>

namespace vcl::detail {

namespace {

constexpr int kContinues = QTextFormat::UserProperty + 1;

QTextBlockFormat PieceFormat(bool continues) {
    QTextBlockFormat format;
    if (continues) format.setProperty(kContinues, true);
    return format;
}

bool SplitsPair(QStringView text, qsizetype at) {
    return at > 0 && at < text.size() && text[at - 1].isHighSurrogate() && text[at].isLowSurrogate();
}

// Where a piece of the line from `from` ends: at a blank near its length, so
// that the pieces break the wrapped line where words do.
qsizetype PieceEnd(const QString& line, qsizetype from) {
    constexpr qsizetype kNear = 80;
    const qsizetype end = from + MemoEdit::kPieceLength;
    if (end >= line.size()) return line.size();
    const qsizetype blank = QStringView(line).mid(end - kNear, kNear).lastIndexOf(QLatin1Char(' '));
    if (blank >= 0) return end - kNear + blank + 1;
    return SplitsPair(line, end) ? end - 1 : end;
}

// Qt's line separator shows a line break, and is stored as one.
bool IsLineBreak(QChar c) {
    return c == QLatin1Char('\n') || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

// As the memo stores it: a character outside the BMP is one, a line break
// its CR LF.
int StoredCharacters(QStringView text) {
    int count = 0;
    for (qsizetype i = 0; i < text.size(); ++i)
        if (!SplitsPair(text, i)) count += IsLineBreak(text[i]) ? 2 : 1;
    return count;
}

// Lines as Qt's insertText takes them: every character that ends a
// paragraph there becomes a line break.
QString AsLines(const QString& text) {
    QString lines = text;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    for (QChar& c : lines)
        if (c == QLatin1Char('\r') || IsLineBreak(c) || c == QChar(0xfdd0) || c == QChar(0xfdd1)) c = QLatin1Char('\n');
    return lines;
}

// A key that types its text, as Qt's text edit tells one.
bool TypesText(const QKeyEvent& event) {
    const QString text = event.text();
    if (text.isEmpty()) return false;
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    if (modifiers == Qt::ControlModifier || modifiers == (Qt::ControlModifier | Qt::ShiftModifier)) return false;
    const QChar c = text[0];
    return c.isPrint() || c.category() == QChar::Other_Format || c.category() == QChar::Other_PrivateUse ||
           (c.isHighSurrogate() && text.size() > 1 && text[1].isLowSurrogate());
}

bool IsEnter(const QKeyEvent& event) {
    return (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) &&
           (event.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) == Qt::NoModifier;
}

}  // namespace

bool MemoEdit::Continues(const QTextBlock& block) { return block.blockFormat().boolProperty(kContinues); }

bool MemoEdit::SoftBreakBefore(int position) const {
    const QTextBlock block = document()->findBlock(position);
    return position > 0 && block.position() == position && Continues(block);
}

void MemoEdit::ForEachPart(int from, int to, const std::function<bool(bool, QStringView)>& take) const {
    for (QTextBlock block = document()->findBlock(from); block.isValid() && block.position() <= to;
         block = block.next()) {
        const int start = std::max(from, block.position()) - block.position();
        const int end = std::min(to, block.position() + block.length() - 1) - block.position();
        const QString text = block.text();
        if (!take(block.position() > from && !Continues(block), QStringView(text).mid(start, end - start))) return;
    }
}

QString MemoEdit::TextBetween(int from, int to) const {
    QString text;
    ForEachPart(from, to, [&text](bool lineBreak, QStringView part) {
        if (lineBreak) text += QLatin1Char('\n');
        text += part;
        return true;
    });
    for (QChar& c : text)
        if (IsLineBreak(c)) c = QLatin1Char('\n');
    return text;
}

QString MemoEdit::Text() const { return TextBetween(0, document()->characterCount() - 1); }

void MemoEdit::SetText(const QString& text) {
    document()->setUndoRedoEnabled(false);
    QTextCursor all(document());
    all.select(QTextCursor::Document);
    Replace(all, text);
    document()->setUndoRedoEnabled(true);
    moveCursor(QTextCursor::Start);
}

void MemoEdit::Insert(const QString& text) {
    if (!Holds(textCursor(), text)) return ::Beep();
    Replace(textCursor(), text);
}

int MemoEdit::StoredLength(int from, int to, int most) const {
    int count = 0;
    ForEachPart(from, to, [&count, most](bool lineBreak, QStringView part) {
        count += (lineBreak ? 2 : 0) + StoredCharacters(part);
        return count <= most;
    });
    return count;
}

bool MemoEdit::Holds(const QTextCursor& range, const QString& text) const {
    if (maxLength_ <= 0 || text.isEmpty()) return true;
    const int most = maxLength_ - StoredCharacters(AsLines(text));
    if (most < 0) return false;
    const int before = StoredLength(0, range.selectionStart(), most);
    return before <= most &&
           before + StoredLength(range.selectionEnd(), document()->characterCount() - 1, most - before) <= most;
}

void MemoEdit::Replace(QTextCursor range, const QString& text) {
    // The lines go in at once, their long ones cut by line breaks, and only
    // the breaks whose mark differs from the one the new paragraphs take
    // (the caret's) are marked afterwards.
    const QString lines = AsLines(text);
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
    range.beginEditBlock();
    // The paragraph left where the range was continues a line as its first
    // one did, whatever Qt keeps of the others'; the document's first never.
    const QTextBlock start = document()->findBlock(range.selectionStart());
    const bool inherited = start.position() > 0 && Continues(start);
    range.removeSelectedText();
    if (Continues(range.block()) != inherited) range.setBlockFormat(PieceFormat(inherited));
    const int first = range.blockNumber();
    range.insertText(pieces);
    auto next = continuing.begin();
    for (int added = 1; added <= paragraph; ++added) {
        const bool continues = next != continuing.end() && *next == added;
        if (continues) ++next;
        if (continues == inherited) continue;
        QTextCursor mark(document()->findBlockByNumber(first + added));
        mark.setBlockFormat(PieceFormat(continues));
    }
    range.endEditBlock();
    setTextCursor(range);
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

int MemoEdit::WordMoveAcrossPieces(int position, QTextCursor::MoveOperation move) const {
    const QTextBlock block = document()->findBlock(position);
    std::vector<QTextBlock> pieces;
    if (Continues(block)) pieces.push_back(block.previous());
    pieces.push_back(block);
    if (block.next().isValid() && Continues(block.next())) pieces.push_back(block.next());
    QString line;
    for (const QTextBlock& piece : pieces) line += piece.text();
    QTextDocument joined;
    joined.setPlainText(line);
    QTextCursor cursor(&joined);
    cursor.setPosition(position - block.position() + (pieces.front() == block ? 0 : pieces.front().length() - 1));
    cursor.movePosition(move);
    int moved = cursor.position();
    for (const QTextBlock& piece : pieces) {
        if (moved < piece.length()) return piece.position() + moved;
        moved -= piece.length() - 1;
    }
    return position;
}

std::optional<QTextCursor> MemoEdit::AcrossPieceEdge(const QKeyEvent& event) const {
    const QTextCursor caret = textCursor();
    if (caret.hasSelection()) return std::nullopt;
    const QTextBlock block = caret.block();
    const bool inPieces = Continues(block) || (block.next().isValid() && Continues(block.next()));
    const bool backspace = event.key() == Qt::Key_Backspace && !(event.modifiers() & ~Qt::ShiftModifier);
    int from = caret.position();
    int to = from;
    if (event.matches(QKeySequence::DeleteStartOfWord) || event.matches(QKeySequence::DeleteEndOfWord)) {
        if (!inPieces) return std::nullopt;
        to = WordMoveAcrossPieces(
            from, event.matches(QKeySequence::DeleteStartOfWord) ? QTextCursor::PreviousWord : QTextCursor::NextWord);
    } else if (backspace) {
        while (SoftBreakBefore(from)) --from;
        if (from == caret.position()) return std::nullopt;
        // One character back, as Backspace takes it inside a piece.
        const bool pair = from > 1 && document()->characterAt(from - 1).isLowSurrogate() &&
                          document()->characterAt(from - 2).isHighSurrogate();
        to = std::max(0, from - (pair ? 2 : 1));
    } else if (event.matches(QKeySequence::Delete)) {
        while (SoftBreakBefore(from + 1)) ++from;
        if (from == caret.position()) return std::nullopt;
        QTextCursor beyond(document());
        beyond.setPosition(from);
        beyond.movePosition(QTextCursor::NextCharacter);
        to = beyond.position();
    } else {
        return std::nullopt;
    }
    QTextCursor range = caret;
    range.setPosition(to, QTextCursor::KeepAnchor);
    return range;
}

void MemoEdit::keyPressEvent(QKeyEvent* event) {
    if (isReadOnly()) return QPlainTextEdit::keyPressEvent(event);
    // Qt's own new paragraph would take the caret's mark, and Shift's a line
    // separator inside it.
    if (IsEnter(*event)) return Insert(QStringLiteral("\n"));
    if (const std::optional<QTextCursor> range = AcrossPieceEdge(*event)) return Replace(*range, {});
    if (TypesText(*event) && !Holds(textCursor(), event->text())) return ::Beep();
    KeepingMarks([&] { QPlainTextEdit::keyPressEvent(event); });
}

void MemoEdit::inputMethodEvent(QInputMethodEvent* event) {
    if (isReadOnly() || Holds(textCursor(), event->commitString()))
        return KeepingMarks([&] { QPlainTextEdit::inputMethodEvent(event); });
    ::Beep();
    QInputMethodEvent composing(event->preeditString(), event->attributes());
    QPlainTextEdit::inputMethodEvent(&composing);
}

void MemoEdit::contextMenuEvent(QContextMenuEvent* event) {
    KeepingMarks([&] { QPlainTextEdit::contextMenuEvent(event); });
}

void MemoEdit::dropEvent(QDropEvent* event) {
    KeepingMarks([&] { QPlainTextEdit::dropEvent(event); });
}

void MemoEdit::KeepingMarks(const std::function<void()>& handle) {
    if (!textCursor().hasSelection()) return handle();
    QTextCursor start = textCursor();
    start.setPosition(start.selectionStart());
    start.setKeepPositionOnInsert(true);
    const bool continues = start.position() > 0 && Continues(start.block());
    // An undo or a redo gives back marks as they were.
    bool edited = false;
    const QMetaObject::Connection added =
        connect(document(), &QTextDocument::undoCommandAdded, this, [&edited] { edited = true; });
    handle();
    disconnect(added);
    if (!edited || !start.atBlockStart() || Continues(start.block()) == continues) return;
    start.joinPreviousEditBlock();
    start.setBlockFormat(PieceFormat(continues));
    start.endEditBlock();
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
