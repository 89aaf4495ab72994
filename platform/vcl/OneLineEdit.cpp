// The one-line paste rule, shared by every one-line edit.

#include "platform/vcl/OneLineEdit.h"

#include "platform/vcl/Dialogs.h"
#include "platform/vcl/QtBridge.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>

#include <algorithm>
#include <memory>

namespace vcl::detail {

namespace {

// What a one-line edit takes of a pasted text.
QString OneLineOf(const QString& pasted) {
    QString line;
    for (const QChar c : pasted) {
        if (c == u'\r' || c == u'\n' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator) break;
        const bool shownAsSpace = c.category() == QChar::Other_Control || c == QChar::ObjectReplacementCharacter;
        line += shownAsSpace ? QChar(u' ') : c;
    }
    return line;
}

}  // namespace

OneLineEdit::OneLineEdit(TComponent* context) : context_(context) { setAcceptDrops(false); }

void OneLineEdit::keyPressEvent(QKeyEvent* event) {
    if (!event->matches(QKeySequence::Paste)) return QLineEdit::keyPressEvent(event);
    Paste(QClipboard::Clipboard);
}

void OneLineEdit::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::MiddleButton || !QGuiApplication::clipboard()->supportsSelection())
        return QLineEdit::mouseReleaseEvent(event);
    Paste(QClipboard::Selection);
}

void OneLineEdit::contextMenuEvent(QContextMenuEvent* event) {
    const std::unique_ptr<QMenu> menu(createStandardContextMenu());
    if (auto* paste = menu->findChild<QAction*>(QStringLiteral("edit-paste"))) {
        QObject::disconnect(paste, &QAction::triggered, nullptr, nullptr);
        QObject::connect(paste, &QAction::triggered, this, [this] { Paste(QClipboard::Clipboard); });
    }
    menu->exec(event->globalPos());
}

void OneLineEdit::Paste(QClipboard::Mode mode) {
    vcl::Guarded(context_, [&] { PasteText(QGuiApplication::clipboard()->text(mode)); });
}

void OneLineEdit::PasteText(const QString& text) {
    if (isReadOnly()) return;
    QString pasted = TrimsPastedText() ? OneLineOf(text).trimmed() : OneLineOf(text);
    if (pasted.isEmpty()) return;
    const QString current = this->text();
    const int start = hasSelectedText() ? selectionStart() : cursorPosition();
    const auto length = selectedText().size();
    const qsizetype room = maxLength() - (current.size() - length);
    pasted.truncate(std::max<qsizetype>(room, 0));
    if (!AcceptsPastedText(QString(current).replace(start, length, pasted))) {
        Beep();
        return;
    }
    insert(pasted);
}

}  // namespace vcl::detail
