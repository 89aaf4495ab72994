#pragma once

// Internal to the platform: the line edit under every one-line edit of the
// controls, the class library's and the grid suite's, and of the input
// box, so that a paste follows one rule in all of them.

#include "platform/vcl/Controls.h"

#include <QClipboard>
#include <QLineEdit>

class QContextMenuEvent;
class QKeyEvent;
class QMouseEvent;

namespace vcl::detail {

// Every way of pasting (the keys, the standard menu, X11's middle button)
// takes the text up to its first line break, each other control character
// as the space the edit shows for it, cut at the edit's limit, so the text
// held is the text shown; and only when AcceptsPastedText lets the text it
// would make in, else it beeps and changes nothing; an edit that trims its
// pastes takes the text without the blanks around it. A read-only edit takes
// no paste, and none takes dropped text, which would pass by this rule.
class OneLineEdit : public QLineEdit {
public:
    // The paste runs guarded in the context of the control it is for; none
    // for a dialog of the platform's own.
    explicit OneLineEdit(TComponent* context);

protected:
    virtual bool AcceptsPastedText(const QString&) { return true; }
    virtual bool TrimsPastedText() const { return false; }

    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void Paste(QClipboard::Mode mode);
    void PasteText(const QString& text);

    TComponent* context_;
};

}  // namespace vcl::detail
