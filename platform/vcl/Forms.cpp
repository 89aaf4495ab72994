// The application object and its exceptions, forms (showing, modal loop,
// closing, focus moves), the screen and the data module.

#include "platform/vcl/Forms.h"

#include "platform/vcl/QtBridge.h"
#include "platform/vcl/StandardTexts.h"
#include "platform/vcl/VclScript.h"

#include <QApplication>
#include <QCursor>
#include <QEventLoop>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cstdio>

using vcl::detail::Q;

namespace {

void MakeActiveWindow(QWidget* window) {
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) window->raise();  // no stacking there
    window->activateWindow();
    QApplication::setActiveWindow(window);
}

}  // namespace

// ------------------------------------------------------------- TApplication

TApplication::TApplication(TComponent* AOwner) : TComponent(AOwner) {}

TApplication::~TApplication() { DestroyComponents(); }

void TApplication::HandleException(TObject* Sender) { HandleException(Sender, std::current_exception()); }

void TApplication::HandleException(TObject* Sender, std::exception_ptr error) {
    auto report = [&](Exception& e) {
        try {
            if (OnException) OnException(Sender, e);
            else ShowException(e);
        } catch (const EAbort&) {
        } catch (const Exception& inner) {
            ShowException(inner);
        } catch (const std::exception& inner) {
            ShowException(Exception(inner.what()));
        } catch (...) {
            ShowException(Exception("Unknown error"));
        }
    };
    try {
        if (error) std::rethrow_exception(error);
    } catch (const EAbort&) {
    } catch (Exception& e) {
        report(e);
    } catch (const std::exception& e) {
        Exception wrapped(e.what());
        report(wrapped);
    } catch (...) {
        Exception wrapped("Unknown error");
        report(wrapped);
    }
}

void TApplication::ShowException(const Exception& E) {
    std::string message = E.Message();
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') message += '.';
    try {
        MessageBox(message, title_.empty() ? vcl::StandardText("Error") : title_, MB_OK | MB_ICONSTOP);
    } catch (...) {
        std::fprintf(stderr, "%s\n", message.c_str());
    }
}

void TApplication::ProcessMessages() { QCoreApplication::processEvents(); }

void TApplication::CreateHandle() {
    if (!handle_) handle_ = std::make_unique<QWidget>();
}

std::uintptr_t TApplication::Handle() const { return reinterpret_cast<std::uintptr_t>(handle_.get()); }

int TApplication::MessageBox(const std::string& text, const std::string& caption, int flags) {
    std::vector<std::pair<std::string, int>> buttons;
    int escape = IDCANCEL;
    switch (flags & 0x0F) {
        case MB_OKCANCEL: buttons = {{"OK", IDOK}, {"Cancel", IDCANCEL}}; break;
        case MB_YESNOCANCEL: buttons = {{"&Yes", IDYES}, {"&No", IDNO}, {"Cancel", IDCANCEL}}; break;
        case MB_YESNO:
            buttons = {{"&Yes", IDYES}, {"&No", IDNO}};
            escape = IDNO;
            break;
        default:
            buttons = {{"OK", IDOK}};
            escape = IDOK;
            break;
    }
    for (auto& button : buttons) button.first = vcl::StandardText(button.first);
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    switch (flags & 0xF0) {
        case MB_ICONERROR: icon = QMessageBox::Critical; break;
        case MB_ICONQUESTION: icon = QMessageBox::Question; break;
        case MB_ICONWARNING: icon = QMessageBox::Warning; break;
        case MB_ICONINFORMATION: icon = QMessageBox::Information; break;
        default: break;
    }
    const vcl::detail::DialogRequest request{static_cast<int>(VclScript::ShownKind::MessageBox), flags & 0xF0, caption,
                                             text, buttons.front().second};
    return vcl::detail::RunMessageWindow(request, icon, buttons, escape);
}

bool vcl::WindowsCanBeFreed() { return QApplication::instance() != nullptr; }

// -------------------------------------------------------------- TCustomForm

TCustomForm::TCustomForm(TComponent* AOwner)
    : TWinControl(AOwner, new QWidget(nullptr, Qt::Window)),
      alive_(std::make_shared<bool>(true)),
      releaseContext_(std::make_unique<QObject>()) {
    visible_ = false;
    Widget()->setFocusPolicy(Qt::NoFocus);
    ApplyFont();
    ApplyWindowFlags();
}

TCustomForm::~TCustomForm() {
    DoDestroy();
    destroyed_ = true;
    activeControl_ = nullptr;
    *alive_ = false;
    QuitModalLoop();
}

void TCustomForm::DoCreate() {
    if (created_) return;
    created_ = true;
    if (OnCreate) vcl::Guarded(this, [this] { OnCreate(this); });
}

void TCustomForm::DoDestroy() {
    if (destroyed_) return;
    destroyed_ = true;
    if (OnDestroy) vcl::Guarded(this, [this] { OnDestroy(this); });
}

void TCustomForm::SetBorderStyle(TFormBorderStyle value) {
    borderStyle_ = value;
    ApplyWindowFlags();
}

void TCustomForm::SetBorderIcons(TBorderIcons value) {
    borderIcons_ = value;
    ApplyWindowFlags();
}

// The title bar shows what the border icons and the style allow. A dialog
// style or a modal run makes a dialog window, which window managers keep in
// front of its owner and give no minimise box; a fixed size cannot be
// maximised.
void TCustomForm::ApplyWindowFlags() {
    const bool dialog = borderStyle_ == bsDialog || borderStyle_ == bsToolWindow || borderStyle_ == bsSizeToolWin;
    Qt::WindowFlags flags = dialog || modal_ ? Qt::Dialog : Qt::Window;
    if (borderStyle_ == bsNone) {
        flags |= Qt::FramelessWindowHint;
    } else {
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        const bool sizeable = borderStyle_ == bsSizeable || borderStyle_ == bsSizeToolWin;
        if (borderIcons_ & biSystemMenu) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if ((borderIcons_ & biMinimize) && !dialog && !modal_) flags |= Qt::WindowMinimizeButtonHint;
        if ((borderIcons_ & biMaximize) && sizeable && !dialog) flags |= Qt::WindowMaximizeButtonHint;
    }
    const bool shown = Widget()->isVisible();
    const QRect placed(Widget()->pos(), Widget()->size());
    Widget()->setWindowFlags(flags);
    SetBounds(placed.x(), placed.y(), placed.width(), placed.height());
    if (shown) Widget()->show();
}

std::string TCustomForm::GetText() const { return vcl::detail::S(Widget()->windowTitle()); }
void TCustomForm::SetTextValue(const std::string& value) { Widget()->setWindowTitle(Q(value)); }

// A window's place is its frame's, as Left and Top read it back, so that
// placing a form where it is never moves it; its size is the client's.
void TCustomForm::SetBounds(int left, int top, int width, int height) {
    QWidget* w = Widget();
    w->setMinimumSize(0, 0);
    w->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    w->resize(std::max(width, 0), std::max(height, 0));
    w->move(left, top);
    Realign();
    if (borderStyle_ != bsSizeable && borderStyle_ != bsSizeToolWin) w->setFixedSize(w->size());
    else if (!(borderIcons_ & biMaximize)) w->setMaximumSize(w->size());  // no window manager maximises it
}

void TCustomForm::SetClientWidth(int value) { SetBounds(Left(), Top(), value, Height()); }
void TCustomForm::SetClientHeight(int value) { SetBounds(Left(), Top(), Width(), value); }

void TCustomForm::PlaceOnScreen() {
    if (position_ != poScreenCenter && position_ != poDesktopCenter && position_ != poMainFormCenter &&
        position_ != poOwnerFormCenter)
        return;
    QRect area;
    QWidget* active = QApplication::activeWindow();
    if ((position_ == poMainFormCenter || position_ == poOwnerFormCenter) && active && active != Widget())
        area = active->geometry();
    else if (QScreen* screen = QGuiApplication::primaryScreen()) area = screen->availableGeometry();
    if (area.isEmpty()) return;
    Widget()->move(area.center() - QPoint(Width() / 2, Height() / 2));
}

// A window placed partly off the screen moves in, its frame included.
void TCustomForm::KeepOnScreen() {
    QScreen* screen = Widget()->screen();
    if (!screen || windowState_ != wsNormal) return;
    const QRect area = screen->availableGeometry();
    const QRect frame = Widget()->frameGeometry();
    const int left = std::max(area.left(), std::min(frame.left(), area.right() + 1 - frame.width()));
    const int top = std::max(area.top(), std::min(frame.top(), area.bottom() + 1 - frame.height()));
    if (left != frame.left() || top != frame.top()) Widget()->move(left, top);
}

void TCustomForm::SetVisible(bool value) {
    if (value == visible_) {
        if (value) BringToFront();
        return;
    }
    if (!value) {
        visible_ = false;
        active_ = false;
        Widget()->hide();
        if (modal_ && modalResult_ == mrNone) SetModalResult(mrCancel);
        return;
    }
    visible_ = true;
    try {
        DoShow();
        PlaceOnScreen();
        KeepOnScreen();
        settingQtFocus_ = true;  // Qt's first focus is not ours: tab order decides
        ShowWindowInState();
        settingQtFocus_ = false;
        Activated();
        settingQtFocus_ = true;
        MakeActiveWindow(Widget());
        settingQtFocus_ = false;
        TWinControl* first =
            activeControl_ && activeControl_->CanFocus() ? activeControl_ : FindNextControl(nullptr, true, true);
        if (first) MoveFocus({first}, false);
    } catch (...) {
        settingQtFocus_ = false;
        if (*alive_) {
            visible_ = false;
            active_ = false;
            Widget()->hide();
        }
        throw;
    }
}

void TCustomForm::SetWindowState(TWindowState value) {
    windowState_ = value;
    if (visible_) ShowWindowInState();
}

void TCustomForm::ShowWindowInState() {
    switch (windowState_) {
        case wsMaximized: Widget()->showMaximized(); break;
        case wsMinimized: Widget()->showMinimized(); break;
        case wsNormal: Widget()->show(); break;
    }
}

void TCustomForm::BringToFront() {
    if (visible_) MakeActiveWindow(Widget());
}

void TCustomForm::DoShow() {
    if (OnShow) OnShow(this);
}

void TCustomForm::Activated() {
    if (active_ || destroyed_ || !visible_) return;
    active_ = true;
    if (OnActivate) OnActivate(this);
}

void TCustomForm::Deactivated() { active_ = false; }

void TCustomForm::WindowStateChanged() {
    if (modal_ && Widget()->isMinimized()) Widget()->setWindowState(Widget()->windowState() & ~Qt::WindowMinimized);
}

TModalResult TCustomForm::ShowModal() {
    if (visible_ || modal_) throw EInvalidOperation("Cannot make a visible window modal");
    const QPointer<QWidget> previous = QApplication::activeWindow();
    const std::shared_ptr<bool> alive = alive_;
    auto restorePrevious = [&previous] {
        if (previous && previous->isVisible()) MakeActiveWindow(previous);
    };
    modal_ = true;
    modalResult_ = mrNone;
    scriptFinished_ = false;
    ApplyWindowFlags();
    Widget()->setWindowModality(Qt::ApplicationModal);
    auto leaveModal = [this] {
        modal_ = false;
        Widget()->setWindowModality(Qt::NonModal);
        ApplyWindowFlags();
    };
    if (previous) {
        Widget()->winId();
        Widget()->windowHandle()->setTransientParent(previous->window()->windowHandle());
    }
    try {
        SetVisible(true);
    } catch (...) {
        if (*alive) leaveModal();
        restorePrevious();
        throw;
    }
    vcl::detail::ModalScript::Started(*this);
    QEventLoop loop;
    modalLoop_ = &loop;
    for (;;) {
        if (modalResult_ == mrNone && !scriptFinished_) loop.exec(QEventLoop::DialogExec);
        if (!*alive) {
            restorePrevious();
            return mrCancel;
        }
        if (modalResult_ == mrNone && scriptFinished_) modalResult_ = mrCancel;
        if (modalResult_ == mrNone) continue;
        CloseModal();
        if (modalResult_ != mrNone) break;
        if (scriptFinished_) {  // the script left the form open: no person will close it
            if (vcl::detail::ModalScript::Resumed(*this)) continue;
            modalResult_ = mrCancel;
            break;
        }
    }
    modalLoop_ = nullptr;
    const TModalResult result = modalResult_;
    visible_ = false;
    active_ = false;
    Widget()->hide();
    leaveModal();
    restorePrevious();
    vcl::detail::ModalScript::Ended(*this, result);
    return result;
}

void TCustomForm::CloseModal() {
    try {
        TCloseAction action = caNone;
        if (CloseQuery()) {
            action = caHide;
            DoClose(action);
        }
        if (action == caNone) modalResult_ = mrNone;
        else if (action == caFree) Release();
    } catch (...) {
        modalResult_ = mrNone;
        vcl::Guarded(this, [error = std::current_exception()] { std::rethrow_exception(error); });
    }
}

void TCustomForm::SetModalResult(TModalResult value) {
    modalResult_ = value;
    if (value != mrNone) QuitModalLoop();
}

void TCustomForm::QuitModalLoop() {
    if (modalLoop_) modalLoop_->quit();
}

void TCustomForm::Close() {
    if (modal_) {
        SetModalResult(mrCancel);
        return;
    }
    if (!CloseQuery()) return;
    TCloseAction action = caHide;
    DoClose(action);
    switch (action) {
        case caHide: SetVisible(false); break;
        case caMinimize: Widget()->showMinimized(); break;
        case caFree: Release(); break;
        case caNone: break;
    }
}

bool TCustomForm::CloseQuery() {
    bool canClose = true;
    if (OnCloseQuery) OnCloseQuery(this, canClose);
    return canClose;
}

void TCustomForm::DoClose(TCloseAction& action) {
    if (OnClose) OnClose(this, action);
}

void TCustomForm::Release() {
    QTimer::singleShot(0, releaseContext_.get(), [this] { vcl::Guarded(Owner(), [this] { delete this; }); });
}

void TCustomForm::SetActiveControl(TWinControl* control) {
    if (control == activeControl_) return;
    if (!visible_) {
        activeControl_ = control;
        return;
    }
    if (control) control->SetFocus();
    else MoveFocus({}, false);
}

void TCustomForm::MoveFocus(const TFocusRequest& request, bool byMouse) {
    TWinControl* const clicked = byMouse ? request.control : nullptr;
    focusRequest_ = request;
    if (exitRunning_) return;
    if (request.control && request.control == activeControl_ && !request.tabOrderOf) {
        GiveFocus(request.control, byMouse);
        return;
    }
    if (activeControl_) ExitActiveControl();
    TWinControl* left = activeControl_;  // nullptr when the exit freed it
    TWinControl* next = SettledFocus();
    if (!next && left && focusRequest_.control) tabOrigin_ = left;
    activeControl_ = next;
    if (next) tabOrigin_ = nullptr;
    if (next && next != left) next->DoEnter();
    TWinControl* reached = activeControl_;  // an enter may send the focus on
    if (reached && reached->CanFocus()) GiveFocus(reached, reached == clicked);
    else if (!next) ClearQtFocus();
}

// Qt may have moved the focus on by itself while the exit ran (a control
// locked under it): no widget of the form keeps it.
void TCustomForm::ClearQtFocus() {
    QWidget* focused = QApplication::focusWidget();
    if (!focused || focused->window() != Widget()) return;
    settingQtFocus_ = true;
    focused->clearFocus();
    settingQtFocus_ = false;
}

// An exit that raises keeps the focus, and the field is given it back as a
// validation gives it: what the user types next replaces the value refused.
void TCustomForm::ExitActiveControl() {
    TWinControl* left = activeControl_;
    exitRunning_ = true;
    try {
        left->DoExit();
    } catch (...) {
        exitRunning_ = false;
        if (activeControl_ == left && left->CanFocus()) GiveFocus(left, false);
        throw;
    }
    exitRunning_ = false;
}

// The control the move reaches as things stand after the exit: the one
// asked for or, when the exit locked or hid it, none, as in the class
// library: what is typed next reaches no field the user did not pick, and
// Tab goes on from the field left. A move in tab order that finds no
// control that can take the focus leaves it where it is. A request for no
// control takes the focus away.
TWinControl* TCustomForm::SettledFocus() const {
    const TFocusRequest& request = focusRequest_;
    if (request.tabOrderOf) {
        TWinControl* from = request.control;
        if (tabOrigin_ && request.tabOrderOf == this && (!from || from == this)) from = tabOrigin_;
        TWinControl* next = request.tabOrderOf->FindNextControl(from, request.goForward, request.checkTabStop);
        return next ? next : activeControl_;
    }
    if (!request.control || request.control->CanFocus()) return request.control;
    return nullptr;
}

// Focus that comes by the keyboard or from code, not by a click into the
// control, lets it prepare for what is typed (an edit selects its text).
void TCustomForm::GiveFocus(TWinControl* control, bool byClick) {
    settingQtFocus_ = true;
    control->Widget()->setFocus(byClick ? Qt::MouseFocusReason : Qt::OtherFocusReason);
    settingQtFocus_ = false;
    if (!byClick) control->EnteredWithoutClick();
}

void TCustomForm::FocusChangedByQt(TWinControl* control, TQtFocusReason reason) {
    if (settingQtFocus_ || exitRunning_ || destroyed_ || !visible_ || control == activeControl_) return;
    // A window given back its activation hands Qt's focus to its first
    // control when none held it; a form left without one by an exit keeps
    // none until the user picks a field.
    if (reason == TQtFocusReason::Activation && !activeControl_ && tabOrigin_) return ClearQtFocus();
    MoveFocus({control}, reason == TQtFocusReason::Mouse);
}

void TCustomForm::SetFocus() { BringToFront(); }

void TCustomForm::FocusDescendant(const TFocusRequest& request) { MoveFocus(request, false); }

// A move whose control goes while the exit runs goes to the first control
// that can take the focus instead.
void TCustomForm::DescendantDestroyed(TWinControl* control) {
    if (activeControl_ == control) activeControl_ = nullptr;
    if (tabOrigin_ == control) tabOrigin_ = nullptr;
    if (focusRequest_.control == control || focusRequest_.tabOrderOf == control) focusRequest_ = {nullptr, this};
}

TCustomForm* GetParentForm(const TControl* control) {
    for (const TControl* c = control; c; c = c->Parent())
        if (auto* form = dynamic_cast<const TCustomForm*>(c)) return const_cast<TCustomForm*>(form);
    return nullptr;
}

// ------------------------------------------------------------------ TScreen

void TScreen::SetCursor(TCursor value) {
    if (value == cursor_ || !qApp) return;
    if (cursor_ != crDefault) QGuiApplication::restoreOverrideCursor();
    cursor_ = value;
    if (value != crDefault) QGuiApplication::setOverrideCursor(QCursor(vcl::detail::CursorShapeOf(value)));
}

namespace {
TScreen theScreen;
}

TScreen* const Screen = &theScreen;

// -------------------------------------------------------------- TDataModule

TDataModule::~TDataModule() {
    DoDestroy();
    DestroyComponents();
}

void TDataModule::DoCreate() {
    if (created_) return;
    created_ = true;
    if (OnCreate) vcl::Guarded(this, [this] { OnCreate(this); });
}

void TDataModule::DoDestroy() {
    if (destroyed_) return;
    destroyed_ = true;
    if (OnDestroy) vcl::Guarded(this, [this] { OnDestroy(this); });
}
