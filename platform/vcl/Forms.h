#pragma once

// The application object of a module, forms and the screen.

#include "platform/rtl/Classes.h"
#include "platform/rtl/Platform.h"
#include "platform/vcl/Controls.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>

class QEventLoop;
namespace vcl::detail {
class ModalScript;
}
class QObject;
class QWidget;

using TModalResult = int;
constexpr TModalResult mrNone = 0;
constexpr TModalResult mrOk = 1;
constexpr TModalResult mrCancel = 2;
constexpr TModalResult mrAbort = 3;
constexpr TModalResult mrRetry = 4;
constexpr TModalResult mrIgnore = 5;
constexpr TModalResult mrYes = 6;
constexpr TModalResult mrNo = 7;

// Message box flags and results.
constexpr int MB_OK = 0x00;
constexpr int MB_OKCANCEL = 0x01;
constexpr int MB_YESNOCANCEL = 0x03;
constexpr int MB_YESNO = 0x04;
constexpr int MB_ICONERROR = 0x10;
constexpr int MB_ICONSTOP = MB_ICONERROR;
constexpr int MB_ICONHAND = MB_ICONERROR;
constexpr int MB_ICONQUESTION = 0x20;
constexpr int MB_ICONWARNING = 0x30;
constexpr int MB_ICONEXCLAMATION = MB_ICONWARNING;
constexpr int MB_ICONINFORMATION = 0x40;
constexpr int MB_ICONASTERISK = MB_ICONINFORMATION;
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

using TExceptionEvent = std::function<void(TObject* Sender, Exception& E)>;

// The application object of one module. The host has its own and the
// library has its own; each owns its forms. Qt's QApplication underneath
// belongs to the host program.
class PLATFORM_API TApplication : public TComponent {
public:
    explicit TApplication(TComponent* AOwner = nullptr);
    ~TApplication() override;

    const std::string& Title() const { return title_; }
    void SetTitle(const std::string& title) { title_ = title; }

    // Called from a catch block: drops EAbort, gives any other error to
    // OnException, or to ShowException when none is installed. An error
    // that is no Exception is shown by its text. Nothing escapes.
    void HandleException(TObject* Sender);
    void HandleException(TObject* Sender, std::exception_ptr error);
    // The default error box: the message (with a final period) in a box
    // with the application's title, or "Error".
    void ShowException(const Exception& E);

    TExceptionEvent OnException;

    // Runs the events waiting in the host's message queue, then returns.
    void ProcessMessages();

    // The hidden window of the application object, created on request (a
    // library's application object has none until then).
    void CreateHandle();
    bool HandleAllocated() const { return handle_ != nullptr; }
    std::uintptr_t Handle() const;

    // A message box with its own caption; flags MB_*; returns ID*.
    int MessageBox(const std::string& text, const std::string& caption, int flags = MB_OK);

private:
    std::string title_;
    std::unique_ptr<QWidget> handle_;
};

namespace vcl {

// Whether Qt can still free windows: not once the host's QApplication is
// gone, as when a host returns from main with the library still loaded.
// Windows left then end with the process.
PLATFORM_API bool WindowsCanBeFreed();

// Loads the face the forms are laid out in from its files, once; raises,
// naming the file and its package, when one is missing. The first control
// loads it too; a host calls it at its start to refuse there.
PLATFORM_API void LoadFormsFont();

}  // namespace vcl

enum TCloseAction { caNone, caHide, caFree, caMinimize };
using TCloseEvent = std::function<void(TObject* Sender, TCloseAction& Action)>;
using TCloseQueryEvent = std::function<void(TObject* Sender, bool& CanClose)>;

enum TBorderIcon : unsigned { biSystemMenu = 1u << 0, biMinimize = 1u << 1, biMaximize = 1u << 2, biHelp = 1u << 3 };
// A combination of TBorderIcon values.
using TBorderIcons = unsigned;
enum TWindowState { wsNormal, wsMinimized, wsMaximized };
enum TPosition {
    poDesigned,
    poDefault,
    poDefaultPosOnly,
    poDefaultSizeOnly,
    poScreenCenter,
    poDesktopCenter,
    poMainFormCenter,
    poOwnerFormCenter
};

// A top-level window. A form class builds its components in its
// constructor and then calls DoCreate(), which runs OnCreate once; a form
// class whose handlers use its own members calls DoDestroy() first thing in
// its destructor (the base calls it otherwise).
class PLATFORM_API TCustomForm : public TWinControl {
public:
    explicit TCustomForm(TComponent* AOwner);
    ~TCustomForm() override;

    TFormBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TFormBorderStyle value);
    TBorderIcons BorderIcons() const { return borderIcons_; }
    void SetBorderIcons(TBorderIcons value);
    TPosition Position() const { return position_; }
    void SetPosition(TPosition value) { position_ = value; }
    bool KeyPreview() const { return keyPreview_; }
    void SetKeyPreview(bool value) { keyPreview_ = value; }
    // How the window shows: a maximised one fills the screen.
    TWindowState WindowState() const { return windowState_; }
    void SetWindowState(TWindowState value);

    void SetClientWidth(int value) override;
    void SetClientHeight(int value) override;

    // Shows the form and runs its own message loop until ModalResult is
    // set (the close handlers may refuse); returns ModalResult.
    virtual TModalResult ShowModal();
    TModalResult ModalResult() const { return modalResult_; }
    // A result other than mrNone ends the modal loop of a modal form.
    void SetModalResult(TModalResult value);
    bool Modal() const { return modal_; }

    // Modeless showing: OnShow, the window, OnActivate, the first focus.
    // Hiding a modal form ends its loop with mrCancel.
    void SetVisible(bool value) override;
    // A modal form ends with mrCancel; any other runs OnCloseQuery and
    // OnClose and then hides (caHide), minimizes, frees later (caFree) or
    // stays (caNone).
    void Close();
    virtual bool CloseQuery();
    // Destroys the form once the events already waiting have run.
    void Release();
    void BringToFront();

    TWinControl* ActiveControl() const { return activeControl_; }
    // Focuses the control when the form is showing; otherwise it gets the
    // focus when the form is shown. nullptr takes the focus away from the
    // active control, running its exit handling (which may raise).
    void SetActiveControl(TWinControl* control);
    bool Active() const { return active_; }

    // Run OnCreate and OnDestroy once each; an error in them goes to the
    // application object's HandleException.
    void DoCreate();
    void DoDestroy();

    void SetBounds(int left, int top, int width, int height) override;
    // Brings the form's window to the front.
    void SetFocus() override;

    TNotifyEvent OnCreate;
    TNotifyEvent OnDestroy;
    TNotifyEvent OnShow;
    TNotifyEvent OnActivate;
    TCloseEvent OnClose;
    TCloseQueryEvent OnCloseQuery;

protected:
    virtual void DoShow();
    virtual void DoClose(TCloseAction& action);
    // The caption is the window's title.
    std::string GetText() const override;
    void SetTextValue(const std::string& value) override;
    void FocusDescendant(const TFocusRequest& request) override;
    void DescendantDestroyed(TWinControl* control) override;

private:
    friend class vcl::detail::EventBridge;
    friend class vcl::detail::ModalScript;

    // Every move of the focus, by the user, by Qt or by code: the exit of
    // the active control runs first (raising keeps the focus there), then
    // the move is settled and the control reached runs its enter. A move
    // asked for while the exit runs is the one settled; Qt's own moves then
    // (a control locked under the focus) count for nothing.
    void MoveFocus(const TFocusRequest& request, bool byMouse);
    void ExitActiveControl();
    TWinControl* SettledFocus() const;
    void ClearQtFocus();
    // How Qt moved its focus into a control of the form.
    enum class TQtFocusReason { Mouse, Activation, Other };
    void FocusChangedByQt(TWinControl* control, TQtFocusReason reason);
    void GiveFocus(TWinControl* control, bool byClick);
    void Activated();
    void Deactivated();
    // A running modal form blocks every other window, so it never stays
    // minimised: nothing would be left on screen to bring it back.
    void WindowStateChanged();
    void CloseModal();
    void ApplyWindowFlags();
    void ShowWindowInState();
    void PlaceOnScreen();
    void KeepOnScreen();
    void QuitModalLoop();

    TFormBorderStyle borderStyle_ = bsSizeable;
    TBorderIcons borderIcons_ = biSystemMenu | biMinimize | biMaximize;
    TPosition position_ = poDesigned;
    bool keyPreview_ = false;
    TWindowState windowState_ = wsNormal;
    TModalResult modalResult_ = mrNone;
    bool modal_ = false;
    bool active_ = false;
    bool created_ = false;
    bool destroyed_ = false;
    bool settingQtFocus_ = false;
    bool exitRunning_ = false;
    TFocusRequest focusRequest_;
    bool scriptFinished_ = false;
    TWinControl* activeControl_ = nullptr;
    // The field the focus left for no control (the one asked for could not
    // take it once the exit ran): a move in tab order goes on from it.
    TWinControl* tabOrigin_ = nullptr;
    QEventLoop* modalLoop_ = nullptr;
    std::shared_ptr<bool> alive_;
    std::unique_ptr<QObject> releaseContext_;
};

class PLATFORM_API TForm : public TCustomForm {
public:
    explicit TForm(TComponent* AOwner) : TCustomForm(AOwner) {}
};

// The screen: its cursor is the whole process's.
class PLATFORM_API TScreen : public TObject {
public:
    TCursor Cursor() const { return cursor_; }
    // crDefault gives each window its own cursor back.
    void SetCursor(TCursor value);

private:
    TCursor cursor_ = crDefault;
};

PLATFORM_API extern TScreen* const Screen;

// Shows a cursor on the whole screen while it lives (the hourglass while
// the work runs), then the one shown before it, however the work ends.
class TWaitCursor {
public:
    explicit TWaitCursor(TCursor cursor) : previous_(Screen->Cursor()) { Screen->SetCursor(cursor); }
    ~TWaitCursor() { Screen->SetCursor(previous_); }
    TWaitCursor(const TWaitCursor&) = delete;
    TWaitCursor& operator=(const TWaitCursor&) = delete;

private:
    TCursor previous_;
};

// A non-visual container of components (queries, data sources) with
// creation and destruction events handled like a form's.
class PLATFORM_API TDataModule : public TComponent {
public:
    explicit TDataModule(TComponent* AOwner) : TComponent(AOwner) {}
    ~TDataModule() override;

    void DoCreate();
    void DoDestroy();

    TNotifyEvent OnCreate;
    TNotifyEvent OnDestroy;

private:
    bool created_ = false;
    bool destroyed_ = false;
};
