#include "platform/vcl/Controls.h"

#include "platform/rtl/TryFinally.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/QtBridge.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <cstdio>

namespace vcl::detail {

namespace {

const char* const kControlProperty = "vclControl";

struct KeyPair {
    int qt;
    Word vk;
};

constexpr KeyPair kKeys[] = {
    {Qt::Key_Backspace, VK_BACK}, {Qt::Key_Tab, VK_TAB},        {Qt::Key_Backtab, VK_TAB},
    {Qt::Key_Return, VK_RETURN},  {Qt::Key_Enter, VK_RETURN},   {Qt::Key_Escape, VK_ESCAPE},
    {Qt::Key_Space, VK_SPACE},    {Qt::Key_PageUp, VK_PRIOR},   {Qt::Key_PageDown, VK_NEXT},
    {Qt::Key_End, VK_END},        {Qt::Key_Home, VK_HOME},      {Qt::Key_Left, VK_LEFT},
    {Qt::Key_Up, VK_UP},          {Qt::Key_Right, VK_RIGHT},    {Qt::Key_Down, VK_DOWN},
    {Qt::Key_Insert, VK_INSERT},  {Qt::Key_Delete, VK_DELETE},
};

// The character a key event carries for OnKeyPress: one ASCII character.
char CharOf(const QKeyEvent* event) {
    const QByteArray text = event->text().toUtf8();
    if (text.size() != 1 || static_cast<unsigned char>(text[0]) > 127) return 0;
    return text[0];
}

}  // namespace

TControl* ControlOfWidget(const QWidget* widget) {
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        const QVariant v = w->property(kControlProperty);
        if (v.isValid()) return reinterpret_cast<TControl*>(v.value<quintptr>());
        if (w->isWindow()) break;
    }
    return nullptr;
}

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

Qt::CursorShape CursorShapeOf(TCursor cursor) {
    switch (cursor) {
    case crIBeam: return Qt::IBeamCursor;
    case crHourGlass: return Qt::WaitCursor;
    case crSQLWait: return Qt::BusyCursor;
    case crHandPoint: return Qt::PointingHandCursor;
    default: return Qt::ArrowCursor;
    }
}

QWidget* DialogParent() { return QApplication::activeWindow(); }

// Turns Qt's events into the controls' events, in the class library's
// order: shortcuts of pop-up menus, tab navigation, key down (the form
// first with key preview), the character (likewise), then the widget.
class EventBridge : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* object, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(object);
        if (!widget) return false;
        switch (event->type()) {
        case QEvent::KeyPress: return KeyPressed(widget, static_cast<QKeyEvent*>(event));
        case QEvent::KeyRelease: return KeyReleased(widget, static_cast<QKeyEvent*>(event));
        case QEvent::FocusIn: FocusIn(widget); return false;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick: return Mouse(widget, static_cast<QMouseEvent*>(event));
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
    // The widget whose mouse input is dropped until the button is released,
    // after its focus was refused.
    QPointer<QWidget> swallowMouse;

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

    void FocusIn(QWidget* widget) {
        if (widget != QApplication::focusWidget()) return;
        TWinControl* control = WinControlOf(widget);
        TCustomForm* form = control ? GetParentForm(control) : nullptr;
        if (!form || form == control) return;
        Guarded(control, [&] {
            try {
                form->FocusChangedByQt(control);
            } catch (...) {
                if (QApplication::mouseButtons() != Qt::NoButton) swallowMouse = control->Widget();
                throw;
            }
        });
    }

    bool Mouse(QWidget* widget, QMouseEvent* event) {
        if (swallowMouse && (widget == swallowMouse || swallowMouse->isAncestorOf(widget))) {
            if (event->type() == QEvent::MouseButtonRelease) swallowMouse = nullptr;
            return true;
        }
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
        if (control && (control->ClientWidget() == widget || control->Widget() == widget)) Guarded(control, [&] { control->Realign(); });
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
};

void EnsureEventBridge() {
    static EventBridge* bridge = nullptr;
    if (bridge || !qApp) return;
    bridge = new EventBridge(qApp);
    qApp->installEventFilter(bridge);
    const QStringList sans{"DejaVu Sans Condensed", "Liberation Sans Narrow", "DejaVu Sans", "Liberation Sans"};
    for (const char* family : {"MS Sans Serif", "Microsoft Sans Serif", "Tahoma", "Arial", "Verdana", "Segoe UI"})
        QFont::insertSubstitutions(family, sans);
}

}  // namespace vcl::detail

using vcl::detail::Q;
using vcl::detail::S;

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

TCustomForm* GetParentForm(const TControl* control) {
    for (const TControl* c = control; c; c = c->Parent())
        if (auto* form = dynamic_cast<const TCustomForm*>(c)) return const_cast<TCustomForm*>(form);
    return nullptr;
}

// ----------------------------------------------------------------- TControl

TControl::TControl(TComponent* AOwner, QWidget* widget) : TComponent(AOwner), widget_(widget) {
    vcl::detail::EnsureEventBridge();
    widget_->setProperty(vcl::detail::kControlProperty, QVariant::fromValue(reinterpret_cast<quintptr>(this)));
    widget_->setAttribute(Qt::WA_NoMousePropagation);
    font_.OnChange = [this](TObject*) { ApplyFont(); };
}

bool TControl::SetTranslatedText(const std::string& property, const std::string& text) {
    if (SameText(property, "Caption") || SameText(property, "Text")) SetText(text);
    else if (SameText(property, "Hint")) SetHint(text);
    else return false;
    return true;
}

TControl::~TControl() {
    if (parent_) parent_->RemoveControl(this);
    widget_->setProperty(vcl::detail::kControlProperty, QVariant());
    delete widget_;
}

void TControl::SetParent(TWinControl* parent) {
    if (parent == parent_) return;
    for (const TControl* p = parent; p; p = p->Parent())
        if (p == this) throw EInvalidOperation("Control '" + Name() + "' cannot be its own parent");
    if (parent_) parent_->RemoveControl(this);
    parent_ = parent;
    if (parent_) parent_->InsertControl(this);
}

int TControl::Left() const { return widget_->x(); }
int TControl::Top() const { return widget_->y(); }
int TControl::Width() const { return widget_->width(); }
int TControl::Height() const { return widget_->height(); }
void TControl::SetLeft(int value) { SetBounds(value, Top(), Width(), Height()); }
void TControl::SetTop(int value) { SetBounds(Left(), value, Width(), Height()); }
void TControl::SetWidth(int value) { SetBounds(Left(), Top(), value, Height()); }
void TControl::SetHeight(int value) { SetBounds(Left(), Top(), Width(), value); }

void TControl::SetBounds(int left, int top, int width, int height) {
    widget_->setGeometry(left, top, std::max(width, 0), std::max(height, 0));
    if (align_ != alNone) RequestParentRealign();
}

int TControl::ClientWidth() const { return Width(); }
int TControl::ClientHeight() const { return Height(); }
void TControl::SetClientWidth(int value) { SetWidth(value + Width() - ClientWidth()); }
void TControl::SetClientHeight(int value) { SetHeight(value + Height() - ClientHeight()); }

void TControl::SetAlign(TAlign value) {
    align_ = value;
    RequestParentRealign();
}

void TControl::RequestParentRealign() {
    if (parent_) parent_->Realign();
}

void TControl::SetVisible(bool value) {
    visible_ = value;
    if (parent_) widget_->setVisible(value);
    if (align_ != alNone) RequestParentRealign();
}

bool TControl::Showing() const {
    if (!visible_) return false;
    if (parent_) return parent_->Showing();
    return dynamic_cast<const TCustomForm*>(this) != nullptr;
}

void TControl::SetEnabled(bool value) {
    enabled_ = value;
    widget_->setEnabled(value);
}

std::string TControl::GetText() const { return caption_; }
void TControl::SetTextValue(const std::string& value) { caption_ = value; }

void TControl::SetColor(TColor value) {
    color_ = value;
    colorSet_ = true;
    ApplyColor();
}

void TControl::ApplyColor() {
    QPalette palette = widget_->palette();
    palette.setColor(QPalette::Window, vcl::detail::ToQColor(color_));
    widget_->setPalette(palette);
    widget_->setAutoFillBackground(true);
}

void TControl::ApplyFont() {
    widget_->setFont(vcl::detail::ToQFont(font_, widget_->font()));
    QPalette palette = widget_->palette();
    const QColor color = vcl::detail::ToQColor(font_.Color());
    // The disabled look stays the style's, so a disabled control looks it.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            palette.setColor(group, role, color);
    widget_->setPalette(palette);
}

void TControl::SetHint(const std::string& value) {
    hint_ = value;
    widget_->setToolTip(Q(value));
}

void TControl::SetShowHint(bool value) { showHint_ = value; }

void TControl::SetCursor(TCursor value) {
    cursor_ = value;
    if (value == crDefault) widget_->unsetCursor();
    else widget_->setCursor(vcl::detail::CursorShapeOf(value));
}

void TControl::SetPopupMenu(TPopupMenu* menu) {
    if (popupMenu_) popupMenu_->RemoveFreeNotification(this);
    popupMenu_ = menu;
    if (menu) menu->FreeNotification(this);
}

void TControl::Notification(TComponent* AComponent, TOperation Operation) {
    TComponent::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent == popupMenu_) popupMenu_ = nullptr;
}

void TControl::Click() {
    if (OnClick) OnClick(this);
}

void TControl::DblClick() {
    if (OnDblClick) OnDblClick(this);
}

void TControl::Invalidate() { widget_->update(); }

TGraphicControl::TGraphicControl(TComponent* AOwner, QWidget* widget) : TControl(AOwner, widget) {
    widget->setFocusPolicy(Qt::NoFocus);
}

// -------------------------------------------------------------- TWinControl

TWinControl::TWinControl(TComponent* AOwner, QWidget* widget) : TControl(AOwner, widget) {
    widget->setFocusPolicy(Qt::StrongFocus);
}

TWinControl::~TWinControl() {
    if (TCustomForm* form = GetParentForm(this)) form->ControlRemoved(this);
    aligning_ = true;  // no realignment while the children go
    while (!controls_.empty()) delete controls_.back();
}

int TWinControl::TabOrder() const {
    if (!Parent()) return -1;
    const auto& list = Parent()->tabList_;
    return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
}

void TWinControl::SetTabOrder(int value) {
    if (!Parent()) return;
    auto& list = Parent()->tabList_;
    list.erase(std::find(list.begin(), list.end(), this));
    const int index = std::clamp(value, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
}

bool TWinControl::CanFocus() const {
    const TCustomForm* form = GetParentForm(this);
    if (!form) return false;
    for (const TControl* c = this; c; c = c->Parent())
        if (!c->Visible() || !c->Enabled()) return false;
    return true;
}

bool TWinControl::Focused() const {
    QWidget* focus = QApplication::focusWidget();
    return focus && (focus == Widget() || Widget()->isAncestorOf(focus));
}

void TWinControl::SetFocus() {
    TCustomForm* form = GetParentForm(this);
    if (form == this) {
        form->BringToFront();
        return;
    }
    if (!CanFocus()) throw EInvalidOperation("Cannot focus a disabled or invisible window");
    form->FocusControl(this);
    form->GiveQtFocus(this);
}

void TWinControl::GetTabOrderList(std::vector<TWinControl*>& list) const {
    for (TWinControl* c : tabList_) {
        list.push_back(c);
        c->GetTabOrderList(list);
    }
}

TWinControl* TWinControl::FindNextControl(TWinControl* current, bool goForward, bool checkTabStop) const {
    std::vector<TWinControl*> list;
    GetTabOrderList(list);
    const int count = static_cast<int>(list.size());
    if (count == 0) return nullptr;
    int index = static_cast<int>(std::find(list.begin(), list.end(), current) - list.begin());
    if (index == count) index = goForward ? count - 1 : 0;
    for (int step = 0; step < count; ++step) {
        index = goForward ? (index + 1) % count : (index + count - 1) % count;
        TWinControl* candidate = list[static_cast<size_t>(index)];
        if (candidate->CanFocus() && (!checkTabStop || candidate->TabStop())) return candidate;
    }
    return nullptr;
}

void TWinControl::SelectNext(TWinControl* current, bool goForward, bool checkTabStop) {
    if (TWinControl* next = FindNextControl(current, goForward, checkTabStop)) next->SetFocus();
}

void TWinControl::InsertControl(TControl* control) {
    controls_.push_back(control);
    if (auto* win = dynamic_cast<TWinControl*>(control)) tabList_.push_back(win);
    control->Widget()->setParent(ClientWidget());
    control->Widget()->setVisible(control->Visible());
    Realign();
}

void TWinControl::RemoveControl(TControl* control) {
    controls_.erase(std::remove(controls_.begin(), controls_.end(), control), controls_.end());
    tabList_.erase(std::remove(tabList_.begin(), tabList_.end(), control), tabList_.end());
    control->Widget()->hide();
    control->Widget()->setParent(nullptr);
    Realign();
}

void TWinControl::SetBounds(int left, int top, int width, int height) {
    TControl::SetBounds(left, top, width, height);
    Realign();  // a hidden widget hears of its new size only when shown
}

void TWinControl::Realign() {
    if (aligning_) return;
    aligning_ = true;
    TryFinally([&] { AlignControls(); }, [&] { aligning_ = false; });
}

void TWinControl::AlignControls() {
    QRect area = ClientWidget()->contentsRect();
    auto aligned = [this](TAlign align) {
        std::vector<TControl*> list;
        for (TControl* c : controls_)
            if (c->Align() == align && c->Visible()) list.push_back(c);
        auto key = [align](const TControl* c) {
            switch (align) {
            case alBottom: return -(c->Top() + c->Height());
            case alLeft: return c->Left();
            case alRight: return -(c->Left() + c->Width());
            default: return c->Top();
            }
        };
        std::stable_sort(list.begin(), list.end(),
                         [&](const TControl* a, const TControl* b) { return key(a) < key(b); });
        return list;
    };
    for (TControl* c : aligned(alTop)) {
        c->Widget()->setGeometry(area.left(), area.top(), area.width(), c->Height());
        area.setTop(area.top() + c->Height());
    }
    for (TControl* c : aligned(alBottom)) {
        const int top = area.bottom() + 1 - c->Height();
        c->Widget()->setGeometry(area.left(), top, area.width(), c->Height());
        area.setBottom(top - 1);
    }
    for (TControl* c : aligned(alLeft)) {
        c->Widget()->setGeometry(area.left(), area.top(), c->Width(), std::max(area.height(), 0));
        area.setLeft(area.left() + c->Width());
    }
    for (TControl* c : aligned(alRight)) {
        const int left = area.right() + 1 - c->Width();
        c->Widget()->setGeometry(left, area.top(), c->Width(), std::max(area.height(), 0));
        area.setRight(left - 1);
    }
    for (TControl* c : aligned(alClient))
        c->Widget()->setGeometry(area.left(), area.top(), std::max(area.width(), 0), std::max(area.height(), 0));
}

bool TWinControl::WantsKey(Word, TShiftState) const { return false; }

void TWinControl::DoEnter() {
    if (OnEnter) OnEnter(this);
}

void TWinControl::DoExit() {
    if (OnExit) OnExit(this);
}

void TWinControl::KeyDown(Word& key, TShiftState shift) {
    if (OnKeyDown) OnKeyDown(this, key, shift);
}

void TWinControl::KeyUp(Word& key, TShiftState shift) {
    if (OnKeyUp) OnKeyUp(this, key, shift);
}

void TWinControl::KeyPress(char& key) {
    if (OnKeyPress) OnKeyPress(this, key);
}
