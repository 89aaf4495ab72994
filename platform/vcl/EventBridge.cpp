// The event bridge: Qt's events as the controls' events, and the guard
// every call from Qt into the controls' code passes.

#include "platform/vcl/Forms.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/QtBridge.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

#include <cstdio>

namespace vcl::detail {

namespace {

struct KeyPair {
    int qt;
    Word vk;
};

constexpr KeyPair kKeys[] = {
    {Qt::Key_Backspace, VK_BACK}, {Qt::Key_Tab, VK_TAB},       {Qt::Key_Backtab, VK_TAB}, {Qt::Key_Return, VK_RETURN},
    {Qt::Key_Enter, VK_RETURN},   {Qt::Key_Escape, VK_ESCAPE}, {Qt::Key_Space, VK_SPACE}, {Qt::Key_PageUp, VK_PRIOR},
    {Qt::Key_PageDown, VK_NEXT},  {Qt::Key_End, VK_END},       {Qt::Key_Home, VK_HOME},   {Qt::Key_Left, VK_LEFT},
    {Qt::Key_Up, VK_UP},          {Qt::Key_Right, VK_RIGHT},   {Qt::Key_Down, VK_DOWN},   {Qt::Key_Insert, VK_INSERT},
    {Qt::Key_Delete, VK_DELETE},
};

// The character a key event carries for OnKeyPress, one byte as in the
// class library's code page: ASCII, or a letter beyond it (ç, é) as its
// Latin-1 code, or '?' for one the code page lacks (an emoji, whose text is
// two UTF-16 halves, included), so that a key filter sees every printable
// key; with Ctrl a letter is its control character, whatever text the
// event carries (X11 sends it so, some input sends the letter).
char CharOf(const QKeyEvent* event) {
    const auto characters = event->text().toUcs4();
    if (characters.size() != 1) return 0;
    const char32_t code = characters[0];
    if (code > 127) return code >= 0xA0 && code <= 0xFF ? static_cast<char>(code) : QChar::isPrint(code) ? '?' : 0;
    if (code == 0x7F) return 0;  // X11's text of Delete, which types no character
    const char ch = static_cast<char>(code);
    const bool letter = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z');
    if (letter && (event->modifiers() & Qt::ControlModifier)) return static_cast<char>(ch & 0x1F);
    return ch;
}

}  // namespace

Word VirtualKeyOf(int qtKey) {
    for (const KeyPair& k : kKeys)
        if (k.qt == qtKey) return k.vk;
    if ((qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) || (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z))
        return static_cast<Word>(qtKey);
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) return static_cast<Word>(VK_F1 + (qtKey - Qt::Key_F1));
    return 0;
}

int QtKeyOf(Word vk) {
    for (const KeyPair& k : kKeys)
        if (k.vk == vk) return k.qt;
    if ((vk >= '0' && vk <= '9') || (vk >= 'A' && vk <= 'Z')) return vk;
    if (vk >= VK_F1 && vk <= VK_F12) return Qt::Key_F1 + (vk - VK_F1);
    return 0;
}

TShiftState ShiftStateOf(Qt::KeyboardModifiers modifiers) {
    TShiftState shift = 0;
    if (modifiers & Qt::ShiftModifier) shift |= ssShift;
    if (modifiers & Qt::AltModifier) shift |= ssAlt;
    if (modifiers & Qt::ControlModifier) shift |= ssCtrl;
    return shift;
}

Qt::KeyboardModifiers ModifiersOf(TShiftState shift) {
    Qt::KeyboardModifiers modifiers;
    if (shift & ssShift) modifiers |= Qt::ShiftModifier;
    if (shift & ssAlt) modifiers |= Qt::AltModifier;
    if (shift & ssCtrl) modifiers |= Qt::ControlModifier;
    return modifiers;
}

// Turns Qt's events into the controls' events, in the class library's
// order: shortcuts of pop-up menus, the dialog keys of the control and its
// parents (a page control's Ctrl+Tab), tab navigation, key down (the form
// first with key preview), the character (likewise), then the widget.
class EventBridge : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* object, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(object);
        if (!widget) {
            if (object->isWindowType()) ClickReachesWindow(event);
            return false;
        }
        switch (event->type()) {
            case QEvent::KeyPress: return KeyPressed(widget, static_cast<QKeyEvent*>(event));
            case QEvent::KeyRelease: return KeyReleased(widget, static_cast<QKeyEvent*>(event));
            case QEvent::FocusIn: return FocusIn(widget, static_cast<QFocusEvent*>(event));
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::MouseMove: return Mouse(widget, static_cast<QMouseEvent*>(event));
            case QEvent::Shortcut: return !FocusTakenForShortcut(widget);
            case QEvent::ContextMenu: return ContextMenu(widget, static_cast<QContextMenuEvent*>(event));
            case QEvent::ToolTip: return !HintWanted(widget);
            case QEvent::Resize: Resized(widget); return false;
            case QEvent::Close: return CloseRequested(widget, event);
            case QEvent::WindowActivate: Activation(widget, true); return false;
            case QEvent::WindowDeactivate: Activation(widget, false); return false;
            case QEvent::WindowStateChange: StateChanged(widget); return false;
            default: return false;
        }
    }

    // Set while a key event made up by a handler's change of the character
    // goes to the widget.
    bool resending = false;

private:
    static TWinControl* WinControlOf(QWidget* widget) {
        for (TControl* c = ControlOfWidget(widget); c; c = c->Parent())
            if (auto* win = dynamic_cast<TWinControl*>(c)) return win;
        return nullptr;
    }

    static bool IsKeyTarget(QWidget* widget) {
        QWidget* focus = QApplication::focusWidget();
        return focus ? focus == widget : widget->isWindow();
    }

    bool KeyPressed(QWidget* widget, QKeyEvent* event) {
        if (resending || !IsKeyTarget(widget)) return false;
        TWinControl* control = WinControlOf(widget);
        if (!control) return false;
        bool eaten = true;
        Guarded(control, [&] { eaten = DispatchKeyPress(widget, control, event); });
        return eaten;
    }

    bool DispatchKeyPress(QWidget* widget, TWinControl* control, QKeyEvent* event) {
        TCustomForm* form = dynamic_cast<TCustomForm*>(control);
        if (!form) form = GetParentForm(control);
        const TShiftState shift = ShiftStateOf(event->modifiers());
        Word key = VirtualKeyOf(event->key());
        if (key != 0) {
            const TShortCut shortCut = ShortCut(key, shift);
            for (TControl* c = control; c; c = c->Parent())
                if (c->PopupMenu() && c->PopupMenu()->IsShortCut(shortCut)) return true;
        }
        if (key != 0)
            for (TWinControl* c = control; c; c = c->Parent())
                if (c->DialogKey(key, shift)) return true;
        if (key == VK_TAB && form && !(shift & (ssCtrl | ssAlt)) && !control->WantsKey(key, shift)) {
            form->SelectNext(form->ActiveControl() ? form->ActiveControl() : control, !(shift & ssShift), true);
            return true;
        }
        const bool preview = form && form != control && form->KeyPreview();
        if (key != 0) {
            if (preview) form->KeyDown(key, shift);
            if (key == 0) return true;
            control->KeyDown(key, shift);
            if (key == 0) return true;
        }
        const char original = CharOf(event);
        if (original == 0) return false;
        char ch = original;
        if (preview) form->KeyPress(ch);
        if (ch == 0) return true;
        control->KeyPress(ch);
        if (ch == 0) return true;
        if (ch != original) Resend(widget, event, ch);
        return ch != original;
    }

    void Resend(QWidget* widget, const QKeyEvent* event, char ch) {
        const int upper = (ch >= 'a' && ch <= 'z') ? ch - 'a' + 'A' : ch;
        const int qtKey = VirtualKeyOf(upper) ? QtKeyOf(static_cast<Word>(upper)) : event->key();
        QKeyEvent replacement(QEvent::KeyPress, qtKey, event->modifiers(), QString(QChar(ch)));
        resending = true;
        QApplication::sendEvent(widget, &replacement);
        resending = false;
    }

    bool KeyReleased(QWidget* widget, QKeyEvent* event) {
        if (resending || !IsKeyTarget(widget)) return false;
        TWinControl* control = WinControlOf(widget);
        Word key = VirtualKeyOf(event->key());
        if (!control || key == 0) return false;
        bool eaten = true;
        Guarded(control, [&] {
            const TShiftState shift = ShiftStateOf(event->modifiers());
            TCustomForm* form = GetParentForm(control);
            if (form && form != control && form->KeyPreview()) form->KeyUp(key, shift);
            if (key != 0) control->KeyUp(key, shift);
            eaten = key == 0;
        });
        return eaten;
    }

    // The press or double click Qt is handing to a widget: Qt gives the
    // focus it asks for before any widget hears of it.
    void ClickReachesWindow(const QEvent* event) {
        if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick) return;
        clickInFlight_ = static_cast<const QMouseEvent*>(event)->timestamp();
        refusedClickHeld_ = false;
    }

    // The focus Qt gives a widget first goes through the form, whose exit
    // checks may keep it where it was or send it on; the widget hears of it
    // only when it still holds the focus then. A click whose focus an exit
    // refused has no other effect: no widget hears its press, nor its
    // release, whether the button was let go while the message showed or
    // only afterwards.
    bool FocusIn(QWidget* widget, const QFocusEvent* event) {
        if (widget != QApplication::focusWidget()) return false;
        TWinControl* control = WinControlOf(widget);
        TCustomForm* form = control ? GetParentForm(control) : nullptr;
        if (!form || form == control) return false;
        using Reason = TCustomForm::TQtFocusReason;
        const Reason reason = event->reason() == Qt::MouseFocusReason          ? Reason::Mouse
                              : event->reason() == Qt::ActiveWindowFocusReason ? Reason::Activation
                                                                               : Reason::Other;
        const quint64 click = clickInFlight_;  // before the exit's message takes clicks of its own
        const QPointer<QWidget> focused = widget;
        if (!FocusMoved(*form, *control, reason) && reason == Reason::Mouse) refusedClick_ = click;
        return !focused || focused != QApplication::focusWidget();
    }

    // Qt takes a focus a mnemonic asks for (a button's, a tab's) only when
    // the exit of the field left lets it go; a refused one does nothing else.
    static bool FocusTakenForShortcut(QWidget* widget) {
        if (widget->focusPolicy() == Qt::NoFocus) return true;
        TWinControl* control = WinControlOf(widget);
        TCustomForm* form = control ? GetParentForm(control) : nullptr;
        if (!form || form == control) return true;
        return FocusMoved(*form, *control, TCustomForm::TQtFocusReason::Other) && form->ActiveControl() == control;
    }

    // False when the exit of the control left refused the move.
    static bool FocusMoved(TCustomForm& form, TWinControl& control, TCustomForm::TQtFocusReason reason) {
        bool refused = false;
        Guarded(&control, [&] {
            try {
                form.FocusChangedByQt(&control, reason);
            } catch (...) {
                refused = true;
                throw;
            }
        });
        return !refused;
    }

    bool Mouse(QWidget* widget, QMouseEvent* event) {
        if (RefusedClickHeard(event)) return true;
        if (event->type() == QEvent::MouseMove) return false;
        // Qt hands an ignored event on to the parent widgets, as copies
        // that may belong to the same control: a control hears each event
        // once. Events on the stack share addresses, so they are told apart
        // by what they carry; every click starts with a press.
        if (event->type() == QEvent::MouseButtonPress) {
            lastMouse_ = {};
            return false;
        }
        TControl* control = ControlOfWidget(widget);
        const HeardMouse heard{control, event->type(), event->timestamp()};
        if (heard == lastMouse_) return false;
        lastMouse_ = heard;
        if (!control || !control->Enabled() || event->button() != Qt::LeftButton) return false;
        if (event->type() == QEvent::MouseButtonDblClick) {
            Guarded(control, [&] { control->DblClick(); });
        } else if (event->type() == QEvent::MouseButtonRelease && control->ClicksOnMouseUp() &&
                   widget->rect().contains(event->position().toPoint())) {
            Guarded(control, [&] { control->Click(); });
        }
        return false;
    }

    // Whether the event belongs to a click whose focus was refused: its
    // press, and while its button is held, the moves and the release.
    bool RefusedClickHeard(const QMouseEvent* event) {
        const bool press = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
        if (press && refusedClick_ != 0 && event->timestamp() == refusedClick_) {
            refusedClick_ = 0;
            refusedClickHeld_ = (QApplication::mouseButtons() & event->button()) != 0;
            return true;
        }
        if (!refusedClickHeld_ || press) return false;
        if (event->type() == QEvent::MouseButtonRelease) refusedClickHeld_ = false;
        return true;
    }

    static bool ContextMenu(QWidget* widget, QContextMenuEvent* event) {
        for (TControl* c = ControlOfWidget(widget); c; c = c->Parent()) {
            if (TPopupMenu* menu = c->PopupMenu()) {
                Guarded(c, [&] { menu->Popup(event->globalPos().x(), event->globalPos().y()); });
                return true;
            }
        }
        return false;
    }

    static bool HintWanted(QWidget* widget) {
        TControl* control = ControlOfWidget(widget);
        if (!control) return true;
        for (TControl* c = control; c; c = c->Parent())
            if (c->ShowHint()) return true;
        return false;
    }

    static void Resized(QWidget* widget) {
        auto* control = dynamic_cast<TWinControl*>(ControlOfWidget(widget));
        if (control && (control->ClientWidget() == widget || control->Widget() == widget))
            Guarded(control, [&] { control->Realign(); });
    }

    static bool CloseRequested(QWidget* widget, QEvent* event) {
        auto* form = dynamic_cast<TCustomForm*>(ControlOfWidget(widget));
        if (!form || form->Widget() != widget) return false;
        event->ignore();
        Guarded(form, [&] { form->Close(); });
        return true;
    }

    static void Activation(QWidget* widget, bool active) {
        auto* form = dynamic_cast<TCustomForm*>(ControlOfWidget(widget));
        if (!form || form->Widget() != widget) return;
        Guarded(form, [&] {
            if (active) form->Activated();
            else form->Deactivated();
        });
    }

    static void StateChanged(QWidget* widget) {
        auto* form = dynamic_cast<TCustomForm*>(ControlOfWidget(widget));
        if (form && form->Widget() == widget) form->WindowStateChanged();
    }

    struct HeardMouse {
        const TControl* control = nullptr;
        QEvent::Type type = QEvent::None;
        quint64 timestamp = 0;
        bool operator==(const HeardMouse&) const = default;
    };
    HeardMouse lastMouse_;
    quint64 clickInFlight_ = 0;
    quint64 refusedClick_ = 0;
    bool refusedClickHeld_ = false;
};

void EnsureEventBridge() {
    static EventBridge* bridge = nullptr;
    if (bridge || !qApp) return;
    LoadFormsFont();
    bridge = new EventBridge(qApp);
    qApp->installEventFilter(bridge);
}

}  // namespace vcl::detail

// ------------------------------------------------------------- forms' font

namespace {

// The forms are laid out in this face's metrics. It is loaded from its own
// files, so no other family the machine has takes its place silently.
constexpr const char* kFormsFamily = "DejaVu Sans Condensed";
constexpr const char* kFormsFontFolder = "/usr/share/fonts/truetype/dejavu/";
constexpr const char* kFormsFontFiles[] = {"DejaVuSansCondensed.ttf", "DejaVuSansCondensed-Bold.ttf",
                                           "DejaVuSansCondensed-Oblique.ttf", "DejaVuSansCondensed-BoldOblique.ttf"};

}  // namespace

void vcl::LoadFormsFont() {
    static bool loaded = false;
    if (loaded) return;
    for (const char* file : kFormsFontFiles) {
        const QString path = QString::fromUtf8(kFormsFontFolder) + QString::fromUtf8(file);
        if (QFontDatabase::addApplicationFont(path) < 0)
            throw Exception(std::string("The forms' font \"") + kFormsFamily + "\" is missing: " + path.toStdString() +
                            " does not load (Debian package fonts-dejavu-extra, which scripts/install-deps.sh "
                            "installs)");
    }
    for (const char* family : {"MS Sans Serif", "Microsoft Sans Serif", "Tahoma", "Arial", "Verdana", "Segoe UI"})
        QFont::insertSubstitution(family, kFormsFamily);
    loaded = true;
}

// ------------------------------------------------------------------- guard

namespace vcl {

TApplication* ApplicationOf(const TComponent* component) {
    const TComponent* c = component;
    while (c) {
        if (auto* app = dynamic_cast<const TApplication*>(c)) return const_cast<TApplication*>(app);
        if (c->Owner()) c = c->Owner();
        else if (auto* control = dynamic_cast<const TControl*>(c)) c = control->Parent();
        else c = nullptr;
    }
    return nullptr;
}

void Guarded(TComponent* context, const std::function<void()>& code) noexcept {
    try {
        code();
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        try {
            if (TApplication* app = ApplicationOf(context)) {
                app->HandleException(context, error);
            } else {
                TApplication orphan;
                orphan.HandleException(context, error);
            }
        } catch (...) {
            std::fputs("Unhandled error in an event handler\n", stderr);
        }
    }
}

}  // namespace vcl
