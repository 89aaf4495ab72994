#pragma once

// Controls: the base of every visual component. A control is a component
// (its owner frees it) that wraps one Qt widget and is placed by its parent
// window control (the parent frees its child controls too, as the class
// library did). Positions and sizes are in pixels of the parent's client
// area.

#include "platform/lang/siLang.h"
#include "platform/rtl/Classes.h"
#include "platform/rtl/Platform.h"
#include "platform/vcl/Graphics.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class QWidget;
class TApplication;
class TCustomForm;
class TPopupMenu;
class TWinControl;

namespace vcl::detail {
class EventBridge;
}

using Word = std::uint16_t;

enum TShiftStateFlag : unsigned { ssShift = 1u << 0, ssAlt = 1u << 1, ssCtrl = 1u << 2 };
// A combination of TShiftStateFlag values.
using TShiftState = unsigned;

// Virtual key codes; letters and digits are their capital ASCII codes.
constexpr Word VK_BACK = 8;
constexpr Word VK_TAB = 9;
constexpr Word VK_RETURN = 13;
constexpr Word VK_ESCAPE = 27;
constexpr Word VK_SPACE = 32;
constexpr Word VK_PRIOR = 33;
constexpr Word VK_NEXT = 34;
constexpr Word VK_END = 35;
constexpr Word VK_HOME = 36;
constexpr Word VK_LEFT = 37;
constexpr Word VK_UP = 38;
constexpr Word VK_RIGHT = 39;
constexpr Word VK_DOWN = 40;
constexpr Word VK_INSERT = 45;
constexpr Word VK_DELETE = 46;
constexpr Word VK_F1 = 112;
constexpr Word VK_F2 = 113;
constexpr Word VK_F3 = 114;
constexpr Word VK_F4 = 115;
constexpr Word VK_F5 = 116;
constexpr Word VK_F12 = 123;

// A move of the focus as asked: to a control, or on from one in tab order.
// The form settles which control gets the focus only once the exit of the
// control left has run, since that exit may lock or open controls.
struct TFocusRequest {
    // The control asked for; for a move in tab order, the one it starts from.
    TWinControl* control = nullptr;
    // A move in tab order among this control's descendants, or nullptr.
    const TWinControl* tabOrderOf = nullptr;
    bool goForward = true;
    bool checkTabStop = true;
};

using TKeyEvent = std::function<void(TObject* Sender, Word& Key, TShiftState Shift)>;
using TKeyPressEvent = std::function<void(TObject* Sender, char& Key)>;

// Border styles of forms; controls with a border use bsNone and bsSingle.
enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
using TBorderStyle = TFormBorderStyle;

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
using TCursor = int;
constexpr TCursor crDefault = 0;
constexpr TCursor crArrow = -2;
constexpr TCursor crIBeam = -4;
constexpr TCursor crHourGlass = -11;
constexpr TCursor crSQLWait = -17;
constexpr TCursor crHandPoint = -21;

// "Cannot focus a disabled or invisible window" and the like.
class PLATFORM_API EInvalidOperation : public Exception {
public:
    using Exception::Exception;
};

// A translation table writes Caption (or Text) and Hint of any control.
class PLATFORM_API TControl : public TComponent, public ITranslatable {
public:
    ~TControl() override;

    bool SetTranslatedText(const std::string& property, const std::string& text) override;

    TWinControl* Parent() const { return parent_; }
    virtual void SetParent(TWinControl* parent);

    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    void SetLeft(int value);
    void SetTop(int value);
    void SetWidth(int value);
    void SetHeight(int value);
    virtual void SetBounds(int left, int top, int width, int height);
    virtual int ClientWidth() const;
    virtual int ClientHeight() const;
    virtual void SetClientWidth(int value);
    virtual void SetClientHeight(int value);

    TAlign Align() const { return align_; }
    void SetAlign(TAlign value);

    bool Visible() const { return visible_; }
    virtual void SetVisible(bool value);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    // Visible, and so are all its parents.
    bool Showing() const;

    bool Enabled() const { return enabled_; }
    virtual void SetEnabled(bool value);

    // Caption and Text are one property under two names, as in the class
    // library: a label's caption, an edit's text, a form's title. As there,
    // setting the text it already has changes nothing.
    std::string Caption() const { return GetText(); }
    void SetCaption(const std::string& value) { SetText(value); }
    std::string Text() const { return GetText(); }
    void SetText(const std::string& value) {
        if (GetText() != value) SetTextValue(value);
    }

    TFont& Font() { return font_; }
    const TFont& Font() const { return font_; }
    TColor Color() const { return color_; }
    void SetColor(TColor value);

    const std::string& Hint() const { return hint_; }
    void SetHint(const std::string& value);
    bool ShowHint() const { return showHint_; }
    void SetShowHint(bool value);

    TCursor Cursor() const { return cursor_; }
    void SetCursor(TCursor value);

    TPopupMenu* PopupMenu() const { return popupMenu_; }
    // With Notification, in Menus.cpp: the controls do not depend on the menus.
    void SetPopupMenu(TPopupMenu* menu);

    // Runs OnClick. A program's click runs the handler also when the control
    // is disabled (the user cannot click a disabled control).
    virtual void Click();
    virtual void DblClick();
    // Has the control painted again.
    void Invalidate();

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;

    // The wrapped widget, for the platform's own layers and tests.
    QWidget* Widget() const { return widget_; }

protected:
    // Takes ownership of the widget.
    TControl(TComponent* AOwner, QWidget* widget);

    virtual std::string GetText() const;
    virtual void SetTextValue(const std::string& value);
    // Applies Color to the widget; edit-like controls paint their text area.
    virtual void ApplyColor();
    virtual void ApplyFont();
    // Whether a mouse click on the widget means OnClick (buttons report
    // their clicks themselves).
    virtual bool ClicksOnMouseUp() const { return true; }
    void Notification(TComponent* AComponent, TOperation Operation) override;
    void RequestParentRealign();

private:
    friend class TWinControl;
    friend class TCustomForm;
    friend class vcl::detail::EventBridge;

    QWidget* widget_;
    TWinControl* parent_ = nullptr;
    TAlign align_ = alNone;
    bool visible_ = true;
    bool enabled_ = true;
    TFont font_;
    TColor color_ = clBtnFace;
    bool colorSet_ = false;
    std::string hint_;
    bool showHint_ = false;
    TCursor cursor_ = crDefault;
    TPopupMenu* popupMenu_ = nullptr;
    std::string caption_;
};

// A control that never takes the focus (labels, speed buttons, bevels,
// images).
class PLATFORM_API TGraphicControl : public TControl {
protected:
    TGraphicControl(TComponent* AOwner, QWidget* widget);
};

// A control that can hold the focus and parent other controls.
class PLATFORM_API TWinControl : public TControl {
public:
    ~TWinControl() override;

    int ControlCount() const { return static_cast<int>(controls_.size()); }
    TControl* Controls(int index) const { return controls_.at(static_cast<size_t>(index)); }

    bool TabStop() const { return tabStop_; }
    void SetTabStop(bool value) { tabStop_ = value; }
    // Position among the parent's window controls in tab order; -1 without a parent.
    int TabOrder() const;
    void SetTabOrder(int value);

    // Showing and enabled, as are its parents.
    virtual bool CanFocus() const;
    bool Focused() const;
    // Makes this the active control of its form: the exit handling of the
    // control that had the focus runs first and, when it raises, the focus
    // stays there and the error reaches the caller; when it locks this
    // control, the next one after it gets the focus.
    virtual void SetFocus();

    // Moves the focus to the next (or previous) window control in tab order
    // after current, among this control's descendants, wrapping around;
    // with checkTabStop, controls without TabStop are passed over. The next
    // control is the one that can take the focus once current's exit ran.
    void SelectNext(TWinControl* current, bool goForward, bool checkTabStop);
    TWinControl* FindNextControl(TWinControl* current, bool goForward, bool checkTabStop) const;
    // Descendant window controls in tab order, each followed by its own.
    void GetTabOrderList(std::vector<TWinControl*>& list) const;

    // Places the aligned children in the client area again.
    void Realign();
    void SetBounds(int left, int top, int width, int height) override;

    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;
    TKeyEvent OnKeyDown;
    TKeyEvent OnKeyUp;
    TKeyPressEvent OnKeyPress;

    // Called by the form when the focus arrives or leaves; raising from
    // DoExit keeps the focus here.
    virtual void DoEnter();
    virtual void DoExit();
    // The focus came in by the keyboard or from code, not by a click into
    // the control (a validation giving it back included); an edit selects
    // its text then, so that what is typed replaces it.
    virtual void EnteredWithoutClick() {}
    virtual void KeyDown(Word& key, TShiftState shift);
    virtual void KeyUp(Word& key, TShiftState shift);
    virtual void KeyPress(char& key);

protected:
    TWinControl(TComponent* AOwner, QWidget* widget);

    // Where child widgets live.
    virtual QWidget* ClientWidget() const { return Widget(); }
    virtual void InsertControl(TControl* control);
    virtual void RemoveControl(TControl* control);
    virtual void AlignControls();
    // Whether the control wants this key for itself rather than for tab
    // navigation or the form (a grid's arrows, a memo's Enter).
    virtual bool WantsKey(Word key, TShiftState shift) const;
    // A key the control takes while the focus is on it or inside it, before
    // the control with the focus hears it (a page control's Ctrl+Tab); true
    // when taken.
    virtual bool DialogKey(Word key, TShiftState shift);
    // Hooks for the form a window control sits on, passed up the parents
    // until a form answers: a control inside is to take the focus, or goes.
    virtual void FocusDescendant(const TFocusRequest& request);
    virtual void DescendantDestroyed(TWinControl* control);

private:
    friend class TControl;
    friend class TCustomForm;
    friend class vcl::detail::EventBridge;

    std::vector<TControl*> controls_;
    std::vector<TWinControl*> tabList_;
    bool tabStop_ = false;
    bool aligning_ = false;
    bool freeingControls_ = false;  // in the destructor, its children going
};

// A window control with no widget class of its own (a plain container).
class PLATFORM_API TCustomControl : public TWinControl {
protected:
    TCustomControl(TComponent* AOwner, QWidget* widget) : TWinControl(AOwner, widget) {}
};

// The form a control sits on, or nullptr.
PLATFORM_API TCustomForm* GetParentForm(const TControl* control);

// A control made as the form loader makes one: owned, named and put in its
// parent; what follows the name goes to its constructor.
template <class T, class... Args>
T* MakeControl(TComponent& owner, TWinControl* parent, const std::string& name, Args&&... args) {
    auto* control = new T(&owner, std::forward<Args>(args)...);
    control->SetName(name);
    control->SetParent(parent);
    return control;
}

// The same, at its place in the parent.
template <class T> T* MakeControl(TComponent& owner, TWinControl* parent, const std::string& name, int left, int top,
                                  int width, int height) {
    T* control = MakeControl<T>(owner, parent, name);
    control->SetBounds(left, top, width, height);
    return control;
}

namespace vcl {

// The application object of the module that owns a component: the first
// TApplication among its owners, going through the parent when a control
// has no owner of its own. nullptr when there is none.
PLATFORM_API TApplication* ApplicationOf(const TComponent* component);

// Runs code that Qt calls into (an event, a signal, a timer, a posted call).
// An exception that escapes it goes to HandleException of the TApplication
// that owns context (ApplicationOf); without one, to the default error box.
// Nothing ever unwinds into Qt.
PLATFORM_API void Guarded(TComponent* context, const std::function<void()>& code) noexcept;

}  // namespace vcl
