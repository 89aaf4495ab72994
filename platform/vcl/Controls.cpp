// The control over its widget: bounds, visibility, enabling, text, the
// widget's control found again, and the window control's children, focus
// and alignment.

#include "platform/vcl/Controls.h"

#include "platform/rtl/TryFinally.h"
#include "platform/vcl/QtBridge.h"

#include <QApplication>
#include <QWidget>

#include <algorithm>
#include <unordered_map>

namespace vcl::detail {

namespace {

// The control of each wrapped widget: a control enters when it takes its
// widget and leaves before freeing it. Never freed, as controls may still
// go while the process ends.
std::unordered_map<const QWidget*, TControl*>& WrappedWidgets() {
    // The map is keyed by widget address alone, so only the exact widget a control took is found
    // here; the parent walk is left to ControlOfWidget.
    static auto* const controls = new std::unordered_map<const QWidget*, TControl*>();
    return *controls;
}

}  // namespace

// Walks from the widget up through its parent widgets and returns the control of the first
// registered one. A child widget made inside a control's widget therefore resolves to that
// control. The walk stops at a window, so it never crosses into another top-level window; nullptr
// when nothing up to there is registered.
TControl* ControlOfWidget(const QWidget* widget) {
    const auto& controls = WrappedWidgets();
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (const auto found = controls.find(w); found != controls.end()) return found->second;
        if (w->isWindow()) break;
    }
    return nullptr;
}

// True when the application's focus widget is this widget or any widget inside it; false when no
// widget holds the focus.
bool HoldsFocus(const QWidget& widget) {
    const QWidget* focus = QApplication::focusWidget();
    return focus && (focus == &widget || widget.isAncestorOf(focus));
}

// Only the four listed cursors have their own shape; any other value, crArrow included, gives the
// arrow.
Qt::CursorShape CursorShapeOf(TCursor cursor) {
    switch (cursor) {
        case crIBeam: return Qt::IBeamCursor;
        case crHourGlass: return Qt::WaitCursor;
        case crSQLWait: return Qt::BusyCursor;
        case crHandPoint: return Qt::PointingHandCursor;
        default: return Qt::ArrowCursor;
    }
}

// Qt's active window of the application, which is nullptr when none of its windows is active.
QWidget* DialogParent() { return QApplication::activeWindow(); }

}  // namespace vcl::detail

using vcl::detail::Q;
using vcl::detail::S;

// ----------------------------------------------------------------- TControl

TControl::TControl(TComponent* AOwner, QWidget* widget) : TComponent(AOwner), widget_(widget) {
    vcl::detail::EnsureEventBridge();
    // Registered here, the control is found by ControlOfWidget from construction on; the
    // destructor erases it before deleting the widget.
    vcl::detail::WrappedWidgets().emplace(widget_, this);
    // Mouse events the widget does not accept stay with it instead of reaching the parent widget,
    // so a parent control does not hear a child's clicks.
    widget_->setAttribute(Qt::WA_NoMousePropagation);
    // Any change to the font object, colour included, is applied to the widget at once.
    font_.OnChange = [this](TObject*) { ApplyFont(); };
}

// Property names match case-insensitively, and Caption and Text both go to SetText, so writing the
// current text again changes nothing. False for any other property tells the caller it was not
// taken.
bool TControl::SetTranslatedText(const std::string& property, const std::string& text) {
    if (SameText(property, "Caption") || SameText(property, "Text")) SetText(text);
    else if (SameText(property, "Hint")) SetHint(text);
    else return false;
    return true;
}

TControl::~TControl() {
    // Leaving the parent first takes the control out of the parent's lists before the widget goes.
    // Unregistering before the delete keeps ControlOfWidget from returning a control that is being
    // destroyed.
    if (parent_) parent_->RemoveControl(this);
    vcl::detail::WrappedWidgets().erase(widget_);
    delete widget_;
}

void TControl::SetParent(TWinControl* parent) {
    if (parent == parent_) return;
    // Walks up from the new parent; if this control is among its ancestors, the move would make a
    // cycle, so it throws with the old parent kept. A nullptr parent just detaches the control.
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
// Each one-sided setter goes through the virtual SetBounds, so overrides such as TWinControl's
// realign run as well.
void TControl::SetLeft(int value) { SetBounds(value, Top(), Width(), Height()); }
void TControl::SetTop(int value) { SetBounds(Left(), value, Width(), Height()); }
void TControl::SetWidth(int value) { SetBounds(Left(), Top(), value, Height()); }
void TControl::SetHeight(int value) { SetBounds(Left(), Top(), Width(), value); }

void TControl::SetBounds(int left, int top, int width, int height) {
    // Negative sizes become zero: SetBounds(0, 0, -5, 10) gives width 0. The parent realigns only
    // for an aligned control, since only then does it move the control again.
    widget_->setGeometry(left, top, std::max(width, 0), std::max(height, 0));
    if (align_ != alNone) RequestParentRealign();
}

int TControl::ClientWidth() const { return Width(); }
int TControl::ClientHeight() const { return Height(); }
// Adds the border difference: with Width 100 and ClientWidth 96, SetClientWidth(200) sets Width
// 204. In the base class both sizes are equal, so it sets Width directly.
void TControl::SetClientWidth(int value) { SetWidth(value + Width() - ClientWidth()); }
void TControl::SetClientHeight(int value) { SetHeight(value + Height() - ClientHeight()); }

void TControl::SetAlign(TAlign value) {
    align_ = value;
    // Realigns even when the value is unchanged; switching to alNone also realigns, so the
    // remaining aligned siblings close the gap.
    RequestParentRealign();
}

void TControl::RequestParentRealign() {
    if (parent_) parent_->Realign();
}

void TControl::SetVisible(bool value) {
    visible_ = value;
    // Without a parent only the flag changes; InsertControl applies it once the widget has a
    // parent.
    if (parent_) widget_->setVisible(value);
    if (align_ != alNone) RequestParentRealign();
}

bool TControl::Showing() const {
    if (!visible_) return false;
    if (parent_) return parent_->Showing();
    return GetParentForm(this) != nullptr;  // a form, the one window of its own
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
    // Without auto fill, the widget does not paint the Window role, and the parent's background
    // shows through.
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
    // Unsetting the cursor lets the widget take its parent's cursor.
    if (value == crDefault) widget_->unsetCursor();
    else widget_->setCursor(vcl::detail::CursorShapeOf(value));
}

void TControl::Click() {
    if (OnClick) OnClick(this);
}

void TControl::DblClick() {
    if (OnDblClick) OnDblClick(this);
}

// Qt's update schedules a repaint rather than painting now, so several calls close together paint
// once.
void TControl::Invalidate() { widget_->update(); }

TGraphicControl::TGraphicControl(TComponent* AOwner, QWidget* widget) : TControl(AOwner, widget) {
    // No focus policy means the widget takes the focus neither by click nor by Tab.
    widget->setFocusPolicy(Qt::NoFocus);
}

// -------------------------------------------------------------- TWinControl

TWinControl::TWinControl(TComponent* AOwner, QWidget* widget) : TControl(AOwner, widget) {
    // Strong focus takes the focus both by Tab and by click.
    widget->setFocusPolicy(Qt::StrongFocus);
}

TWinControl::~TWinControl() {
    Destroying();
    // The form hears of the control through the parent chain while its children are still intact.
    if (Parent()) Parent()->DescendantDestroyed(this);
    // Each child's destructor calls RemoveControl, which erases it from controls_, so this loop
    // ends. The flag makes those removals skip unparenting and realigning, unless the child holds
    // the focus.
    freeingControls_ = true;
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
    // The position is clamped after the erase: with three siblings, SetTabOrder(99) clamps to 2
    // and puts the control last.
    const int index = std::clamp(value, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
}

bool TWinControl::CanFocus() const {
    const TCustomForm* form = GetParentForm(this);
    if (!form) return false;
    // Checks the Visible and Enabled flags of this control and of every parent, not Qt's widget
    // state.
    for (const TControl* c = this; c; c = c->Parent())
        if (!c->Visible() || !c->Enabled()) return false;
    return true;
}

bool TWinControl::Focused() const { return vcl::detail::HoldsFocus(*Widget()); }

void TWinControl::SetFocus() {
    if (!CanFocus()) throw EInvalidOperation("Cannot focus a disabled or invisible window");
    // The request climbs the parents until a form answers FocusDescendant, and that form picks the
    // control.
    Parent()->FocusDescendant({this});
}

void TWinControl::FocusDescendant(const TFocusRequest& request) {
    // The base class only passes the request up; a control with no parent drops it.
    if (Parent()) Parent()->FocusDescendant(request);
}

void TWinControl::DescendantDestroyed(TWinControl* control) {
    if (Parent()) Parent()->DescendantDestroyed(control);
}

// Pre-order: for children A (which holds A1) and B, the list is A, A1, B.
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
    // A current control not in the list (nullptr, for one) starts just outside the list. Going
    // forward with count 3, index becomes 2, and the first step gives (2+1)%3 = 0, the first
    // control.
    if (index == count) index = goForward ? count - 1 : 0;
    // Each control is tried at most once. Current itself comes last, so it is returned when it is
    // the only focusable one; nullptr when none is.
    for (int step = 0; step < count; ++step) {
        index = goForward ? (index + 1) % count : (index + count - 1) % count;
        TWinControl* candidate = list[static_cast<size_t>(index)];
        if (candidate->CanFocus() && (!checkTabStop || candidate->TabStop())) return candidate;
    }
    return nullptr;
}

void TWinControl::SelectNext(TWinControl* current, bool goForward, bool checkTabStop) {
    // Nothing is chosen here; the form finds the next control only after current's exit has run.
    FocusDescendant({current, this, goForward, checkTabStop});
}

void TWinControl::InsertControl(TControl* control) {
    controls_.push_back(control);
    // Only window controls join the tab order, at its end.
    if (auto* win = dynamic_cast<TWinControl*>(control)) tabList_.push_back(win);
    control->Widget()->setParent(ClientWidget());
    // Applies a visibility that SetVisible stored while the control had no parent.
    control->Widget()->setVisible(control->Visible());
    Realign();
}

void TWinControl::RemoveControl(TControl* control) {
    controls_.erase(std::remove(controls_.begin(), controls_.end(), control), controls_.end());
    tabList_.erase(std::remove(tabList_.begin(), tabList_.end(), control), tabList_.end());
    // A child freed with its parent goes with its widget where it is; one
    // holding the focus is hidden first, so that the focus moves on as ever.
    if (freeingControls_ && !vcl::detail::HoldsFocus(*control->Widget())) return;
    control->Widget()->hide();
    control->Widget()->setParent(nullptr);
    Realign();
}

void TWinControl::SetBounds(int left, int top, int width, int height) {
    TControl::SetBounds(left, top, width, height);
    Realign();  // a hidden widget hears of its new size only when shown
}

void TWinControl::Realign() {
    // Setting child geometry can call back into SetBounds and Realign; the flag makes those nested
    // calls no-ops, and TryFinally clears it even when AlignControls throws.
    if (aligning_ || freeingControls_) return;
    aligning_ = true;
    TryFinally([&] { AlignControls(); }, [&] { aligning_ = false; });
}

void TWinControl::AlignControls() {
    // Order: top, bottom, left, right, then client, each taking its part from the area left over.
    // For a 100-pixel-high area, a 20-pixel top control sits at 0 and the area starts at 20. A
    // 10-pixel bottom control sits at 99+1-10 = 90 and the area ends at 89. Client controls get
    // rows 20 to 89.
    QRect area = ClientWidget()->contentsRect();
    auto aligned = [this](TAlign align) {
        std::vector<TControl*> list;
        for (TControl* c : controls_)
            if (c->Align() == align && c->Visible()) list.push_back(c);
        auto key = [align](const TControl* c) {
            switch (align) {
                // Bottom controls sort by their bottom edge, lowest first, so the lowest one is
                // packed against the bottom; right controls sort the same way by their right edge.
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
        // The leftover height can go negative when top and bottom controls overlap, so it is
        // clamped to zero.
        c->Widget()->setGeometry(area.left(), area.top(), c->Width(), std::max(area.height(), 0));
        area.setLeft(area.left() + c->Width());
    }
    for (TControl* c : aligned(alRight)) {
        const int left = area.right() + 1 - c->Width();
        c->Widget()->setGeometry(left, area.top(), c->Width(), std::max(area.height(), 0));
        area.setRight(left - 1);
    }
    // Every visible alClient control gets the same remaining rectangle.
    for (TControl* c : aligned(alClient))
        c->Widget()->setGeometry(area.left(), area.top(), std::max(area.width(), 0), std::max(area.height(), 0));
}

// By default no key is kept from tab navigation or the form.
bool TWinControl::WantsKey(Word, TShiftState) const { return false; }

bool TWinControl::DialogKey(Word, TShiftState) { return false; }

void TWinControl::DoEnter() {
    if (OnEnter) OnEnter(this);
}

void TWinControl::DoExit() {
    if (OnExit) OnExit(this);
}

void TWinControl::KeyDown(Word& key, TShiftState shift) {
    // The key is passed by reference, so a handler can change it and the caller sees the new
    // value.
    if (OnKeyDown) OnKeyDown(this, key, shift);
}

void TWinControl::KeyUp(Word& key, TShiftState shift) {
    if (OnKeyUp) OnKeyUp(this, key, shift);
}

void TWinControl::KeyPress(char& key) {
    if (OnKeyPress) OnKeyPress(this, key);
}
