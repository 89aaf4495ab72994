/*
 * Tests the form layer that emulates the class library on Qt widgets, using GoogleTest. It covers
 * modal runs, window flags, key routing, tab order, exit validation, error routing, ownership,
 * aligned layout, page controls, combo boxes and labels. Each test builds forms through the
 * VclTest fixture's LibraryForm and parents controls with Make. It drives them with the simulated
 * clicks and keys of tulva::testing, and it scripts modal loops by queueing callbacks with
 * VclScript::OnModalForm, which run in order as modal forms come up. Errors that reach an
 * application's exception handler collect in libraryErrors_ or hostErrors_, and the tests compare
 * these with the messages they expect.
 */
#include "VclTestSupport.h"

#include "platform/vcl/Buttons.h"
#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/QtBridge.h"
#include "platform/vcl/StdCtrls.h"
#include "tests/support/TabSheets.h"
#include "tests/support/Pictures.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WindowInput.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFontInfo>
#include <QLineEdit>
#include <QImage>
#include <QLabel>
#include <QTabBar>
#include <QWidget>
#include <QWindow>

#include <functional>

#include <gtest/gtest-spi.h>

namespace {

// The owner frees the control and may be null, as some tests pass, leaving the parent to free it.
// The name is set before the control joins its parent, and the raw pointer stays valid only as
// long as the owner or parent keeps the control.
template <class T> T* Make(TComponent* owner, TWinControl* parent, const std::string& name) {
    auto* control = new T(owner);
    control->SetName(name);
    control->SetParent(parent);
    return control;
}

// A form with three edits in a row, the focus in the first.
struct EditsForm {
    // The form owns and parents all three edits.
    TForm* form;
    TEdit* edit1;
    TEdit* edit2;
    TEdit* edit3;
};

// Edit1 stays at top 0 while Edit2 and Edit3 move to 30 and 60, so clicks on one never land on
// another. Creation order gives the tab order Edit1, Edit2, Edit3, which TabKeyMovesInTabOrder
// relies on.
EditsForm MakeEditsForm(TForm* form) {
    EditsForm f{form, Make<TEdit>(form, form, "Edit1"), Make<TEdit>(form, form, "Edit2"),
                Make<TEdit>(form, form, "Edit3")};
    f.edit2->SetTop(30);
    f.edit3->SetTop(60);
    return f;
}

}  // namespace

// ------------------------------------------------------------ modal results

struct ModalCase {
    // Becomes the test name's suffix through the name generator of the instantiation below, so it
    // must be a valid identifier.
    const char* name;
    // Runs inside the modal loop and gets the form and its button whose ModalResult is mrOk.
    std::function<void(TForm&, TButton&)> action;
    // What ShowModal must return once the action has run.
    TModalResult expected;
};

class ModalResultTest : public VclTest, public ::testing::WithParamInterface<ModalCase> {};

// The form must be the one being run and visible while the script runs, then hidden and no longer
// modal once ShowModal has returned.
TEST_P(ModalResultTest, ShowModalReturnsTheResultThatEndedTheLoop) {
    TForm* form = LibraryForm();
    auto* ok = Make<TButton>(form, form, "B_OK");
    ok->SetModalResult(mrOk);
    // The scripted callback runs while the loop is live, so any result it sets or any click it
    // makes ends the loop.
    VclScript::OnModalForm([&](TCustomForm& shown) {
        EXPECT_EQ(&shown, form);
        EXPECT_TRUE(shown.Visible());
        GetParam().action(*form, *ok);
    });
    EXPECT_EQ(form->ShowModal(), GetParam().expected);
    EXPECT_FALSE(form->Visible());
    EXPECT_FALSE(form->Modal());
}

// Four ways a loop ends: a click on a button that carries mrOk, a result set on the form, Close
// giving mrCancel, and a script that returns without ending the loop, which still comes back with
// mrCancel.
INSTANTIATE_TEST_SUITE_P(
    Cases, ModalResultTest,
    ::testing::Values(ModalCase{"ButtonWithModalResult", [](TForm&, TButton& b) { tulva::testing::WindowClick(&b); },
                                mrOk},
                      ModalCase{"ModalResultSet", [](TForm& f, TButton&) { f.SetModalResult(mrYes); }, mrYes},
                      ModalCase{"CloseGivesCancel", [](TForm& f, TButton&) { f.Close(); }, mrCancel},
                      ModalCase{"LeftOpenByScript", [](TForm&, TButton&) {}, mrCancel}),
    [](const auto& param) { return param.param.name; });

// The close query refuses once and then allows, which shows that a refused close runs neither
// OnClose nor the release that caFree asks for.
TEST_F(VclTest, CloseHandlersRunWhenAModalFormEnds) {
    TForm* form = LibraryForm();
    int closeQueries = 0;
    // The first query makes the count 1 and 1 > 1 is false, so it refuses. The second makes it 2
    // and allows.
    form->OnCloseQuery = [&](TObject*, bool& canClose) { canClose = ++closeQueries > 1; };
    // Left at caNone, this shows that OnClose never ran during the refused run.
    TCloseAction seen = caNone;
    form->OnClose = [&](TObject*, TCloseAction& action) {
        seen = action;
        // Asks OnClose to free the form, which must not happen before pending messages are
        // processed.
        action = caFree;
    };
    int destroyed = 0;
    form->OnDestroy = [&](TObject*) { ++destroyed; };
    VclScript::OnModalForm([](TCustomForm& f) { f.SetModalResult(mrOk); });
    // The close query refuses; with the script done nobody could close the
    // form, so it ends with cancel.
    EXPECT_EQ(form->ShowModal(), mrCancel);
    // Only one query ran during the first run, so nothing retried the refused close.
    EXPECT_EQ(closeQueries, 1);
    EXPECT_EQ(seen, caNone);
    VclScript::OnModalForm([](TCustomForm& f) { f.SetModalResult(mrOk); });
    // The second query passes, so the result the script set ends the run.
    EXPECT_EQ(form->ShowModal(), mrOk);
    // A modal form's OnClose is offered caHide by default.
    EXPECT_EQ(seen, caHide);
    // The caFree is deferred, so the form is still alive right after ShowModal.
    EXPECT_EQ(destroyed, 0);
    library_->ProcessMessages();  // caFree released it
    EXPECT_EQ(destroyed, 1);
}

// An exception from OnShow goes out of ShowModal to its caller, not to the application's handler.
// The form is left hidden and not modal.
TEST_F(VclTest, AnErrorInOnShowReturnsFromShowModal) {
    TForm* form = LibraryForm();
    form->OnShow = [](TObject*) { throw Exception("sem conexão"); };
    EXPECT_THROW(form->ShowModal(), Exception);
    EXPECT_FALSE(form->Visible());
    EXPECT_FALSE(form->Modal());
    EXPECT_TRUE(libraryErrors_.empty());
}

// The expected order: the form shows, activates, focuses its first control (which runs OnEnter),
// and only then hands over to the script, whose Close runs OnClose.
TEST_F(VclTest, ModalFormEventsRunInOrder) {
    TForm* form = LibraryForm();
    std::vector<std::string> events;
    auto* edit = Make<TEdit>(form, form, "Edit1");
    edit->OnEnter = [&](TObject*) { events.push_back("enter"); };
    form->OnShow = [&](TObject*) { events.push_back("show"); };
    form->OnActivate = [&](TObject*) { events.push_back("activate"); };
    form->OnClose = [&](TObject*, TCloseAction&) { events.push_back("close"); };
    VclScript::OnModalForm([&](TCustomForm& f) {
        events.push_back("script");
        f.Close();
    });
    form->ShowModal();
    EXPECT_EQ(events, (std::vector<std::string>{"show", "activate", "enter", "script", "close"}));
}

// ------------------------------------------------------------ the window

TEST_F(VclTest, TheWindowsTitleIsTheFormsCaptionAndFollowsIt) {
    // The window title tracks the caption while the modal loop runs, and a translated caption set
    // through SetTranslatedText changes both the title and Caption().
    TForm* form = LibraryForm();
    form->SetCaption("Grupo Icms");
    std::vector<std::string> titles;
    // Records what Qt's window shows, not what the form stores.
    auto title = [&] { titles.push_back(form->Widget()->windowTitle().toStdString()); };
    VclScript::OnModalForm([&](TCustomForm&) {
        title();
        form->SetCaption("Grupo Icms - Alteração");
        title();
    });
    form->ShowModal();
    form->SetTranslatedText("Caption", "Grupo de ICMS");
    form->Show();
    title();
    EXPECT_EQ(titles, (std::vector<std::string>{"Grupo Icms", "Grupo Icms - Alteração", "Grupo de ICMS"}));
    EXPECT_EQ(form->Caption(), "Grupo de ICMS");
}

// A modal form blocks every other window: minimised, nothing would be left
// to bring it back. So it has no minimise button while it runs, and a
// minimise from the window system is undone.
TEST_F(VclTest, ARunningModalFormCannotBeMinimised) {
    // Minimise is asked for in the border icons, so its absence during the modal run comes from
    // the run itself.
    TForm* form = LibraryForm();
    form->SetBorderIcons(biSystemMenu | biMinimize);
    auto minimiseButton = [form] { return form->Widget()->windowFlags().testFlag(Qt::WindowMinimizeButtonHint); };
    // Both flags start true, so a script that never ran makes the checks fail.
    bool buttonWhileModal = true;
    bool minimisedWhileModal = true;
    VclScript::OnModalForm([&](TCustomForm& shown) {
        buttonWhileModal = minimiseButton();
        // Asks Qt to minimise; the form must undo it and stay visible.
        shown.Widget()->showMinimized();
        minimisedWhileModal = shown.Widget()->isMinimized();
        EXPECT_TRUE(shown.Widget()->isVisible());
    });
    form->ShowModal();
    EXPECT_FALSE(buttonWhileModal);
    EXPECT_FALSE(minimisedWhileModal);
    // Shown modeless afterwards, the same form gets the button back and may be minimised.
    form->Show();
    EXPECT_TRUE(minimiseButton()) << "a modeless form keeps its button";
    form->Widget()->showMinimized();
    EXPECT_TRUE(form->Widget()->isMinimized());
}

// A disabled button's picture loses its colours, as the class library
// greys a disabled glyph.
TEST_F(VclTest, ADisabledSpeedButtonGreysItsGlyph) {
    // A 16 by 16 glyph of one colour, whose red and blue channels differ by 224, is drawn on a 24
    // by 22 button.
    TForm* form = LibraryForm();
    auto* button = Make<TSpeedButton>(form, form, "SpB_Empresa");
    button->SetBounds(10, 10, 24, 22);
    // Edits the glyph's image in place, so GlyphChanged must follow for the button to pick up the
    // new picture.
    QImage& glyph = button->Glyph().Data().image;
    glyph = QImage(16, 16, QImage::Format_ARGB32);
    glyph.fill(QColor(0, 64, 224));
    button->GlyphChanged();
    form->Show();
    // Counts the pixels of the grabbed button whose red and blue differ by more than 60. Each of
    // the 256 glyph pixels qualifies, and a grey pixel, with red close to blue, does not.
    auto colouredPixels = [button] {
        const QImage shown = button->Widget()->grab().toImage();
        int coloured = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                const QColor c = shown.pixelColor(x, y);
                coloured += std::abs(c.red() - c.blue()) > 60 ? 1 : 0;
            }
        return coloured;
    };
    // More than 100 shows that the glyph was drawn in colour while the button was enabled.
    EXPECT_GT(colouredPixels(), 100);
    button->SetEnabled(false);
    EXPECT_EQ(colouredPixels(), 0);
    // Saves the disabled picture to a temporary folder, and the save must succeed.
    const testsupport::TempFolder folder{"vcl-glyph"};
    EXPECT_TRUE(VclScript::SaveImage(*button, folder.File("disabled_glyph.png")));
}

// The title bar shows what the style and border icons allow: a modal run
// or a dialog style makes a dialog window in front of the window it was
// opened from; without a maximise box the window cannot grow.
TEST_F(VclTest, TheWindowAsksForWhatTheBorderIconsAndStyleSay) {
    // canGrow is true when Qt's maximum size differs from the current size, and canShrink when the
    // minimum does. A window fixed at its size has both false.
    struct Asked {
        Qt::WindowType type;
        bool minimise;
        bool maximise;
        bool canGrow;
        bool canShrink;
    };
    auto asked = [](TCustomForm& form) {
        QWidget* w = form.Widget();
        return Asked{w->windowType(), w->windowFlags().testFlag(Qt::WindowMinimizeButtonHint),
                     w->windowFlags().testFlag(Qt::WindowMaximizeButtonHint), w->maximumSize() != w->size(),
                     w->minimumSize() != w->size()};
    };
    // The owner is shown first, so the modal form has a window to stand in front of.
    TForm* owner = LibraryForm("F_Dono");
    owner->Show();
    // System menu and minimise only, with no maximise box.
    TForm* single = LibraryForm("F_Copiar");  // the small dialogs of the library
    single->SetBorderIcons(biSystemMenu | biMinimize);
    TForm* fixed = LibraryForm("F_Fixo");
    fixed->SetBorderStyle(bsDialog);
    Asked modal{};
    bool inFrontOfOwner = false;
    VclScript::OnModalForm([&](TCustomForm& shown) {
        modal = asked(shown);
        // Compares the Qt windows' transient parent with the owner's window handle.
        inFrontOfOwner = shown.Widget()->windowHandle()->transientParent() == owner->Widget()->windowHandle();
    });
    single->ShowModal();
    EXPECT_EQ(modal.type, Qt::Dialog);
    EXPECT_FALSE(modal.minimise);
    EXPECT_FALSE(modal.maximise);
    // Without a maximise box the modal form cannot grow, but it can still shrink.
    EXPECT_FALSE(modal.canGrow);
    EXPECT_TRUE(modal.canShrink);
    EXPECT_TRUE(inFrontOfOwner);
    // Modeless, the same form is a plain window and gets its minimise button back, still unable to
    // grow.
    single->Show();
    const Asked modeless = asked(*single);
    EXPECT_EQ(modeless.type, Qt::Window);
    EXPECT_TRUE(modeless.minimise);
    EXPECT_FALSE(modeless.canGrow);
    // The dialog style is read without showing the form and is fixed both ways.
    const Asked dialog = asked(*fixed);
    EXPECT_EQ(dialog.type, Qt::Dialog);
    EXPECT_FALSE(dialog.minimise);
    EXPECT_FALSE(dialog.maximise);
    EXPECT_FALSE(dialog.canGrow);
    EXPECT_FALSE(dialog.canShrink);
    // The owner keeps the default border icons, so it can maximise and grow.
    const Asked sizeable = asked(*owner);
    EXPECT_TRUE(sizeable.maximise);
    EXPECT_TRUE(sizeable.canGrow);
}

// ---------------------------------------------------- keys and key preview

TEST_F(VclTest, KeyPreviewLetsTheFormTurnEnterIntoTab) {
    // With key preview the form's OnKeyPress sees each key before the focused edit does.
    EditsForm f = MakeEditsForm(LibraryForm());
    f.form->SetKeyPreview(true);
    std::string typedInEdit;
    f.edit1->OnKeyPress = [&](TObject*, char& key) { typedInEdit += key; };
    f.form->OnKeyPress = [&](TObject*, char& key) {
        // Only Return is taken; other keys go on to the edit unchanged.
        if (key != '\r') return;
        // Zeroing the key swallows it, then the focus moves forward from the active control.
        key = 0;
        f.form->SelectNext(f.form->ActiveControl(), true, true);
    };
    f.form->Show();
    ASSERT_EQ(FocusedName(), "Edit1");
    tulva::testing::KeyboardType("ab");
    tulva::testing::KeyboardKey(Qt::Key_Return);
    EXPECT_EQ(FocusedName(), "Edit2");
    EXPECT_EQ(f.form->ActiveControl(), f.edit2);
    EXPECT_EQ(typedInEdit, "ab");  // the Enter never reached the edit
    EXPECT_EQ(f.edit1->Text(), "ab");
}

// Without key preview the form's handler is never called, and the key lands in the focused Edit1.
TEST_F(VclTest, WithoutKeyPreviewTheFormDoesNotSeeKeys) {
    EditsForm f = MakeEditsForm(LibraryForm());
    int formKeys = 0;
    f.form->OnKeyPress = [&](TObject*, char&) { ++formKeys; };
    f.form->Show();
    tulva::testing::KeyboardType("x");
    EXPECT_EQ(formKeys, 0);
    EXPECT_EQ(f.edit1->Text(), "x");
}

// The handler changes the character before it is inserted, so "1,5" typed becomes "1.5".
TEST_F(VclTest, AKeyPressHandlerMayReplaceTheCharacter) {
    EditsForm f = MakeEditsForm(LibraryForm());
    f.edit1->OnKeyPress = [](TObject*, char& key) {
        if (key == ',') key = '.';
    };
    f.form->Show();
    tulva::testing::KeyboardType("1,5");
    EXPECT_EQ(f.edit1->Text(), "1.5");
}

// The Esc shortcut sits on the form's popup menu while Edit1 has the focus. The item clicks
// B_Sair, whose Close ends the modal run with mrCancel.
TEST_F(VclTest, EscShortcutOfThePopupMenuClosesAModalFormWithCancel) {
    TForm* form = LibraryForm();
    auto* edit = Make<TEdit>(form, form, "Edit1");
    auto* sair = Make<TSpeedButton>(form, form, "B_Sair");
    sair->OnClick = [form](TObject*) { form->Close(); };
    auto* menu = new TPopupMenu(form);
    auto* item = new TMenuItem(form);
    // Escape with no modifiers.
    item->SetShortCut(ShortCut(VK_ESCAPE, 0));
    item->OnClick = [sair](TObject*) { sair->Click(); };
    menu->Add(item);
    form->SetPopupMenu(menu);
    VclScript::OnModalForm([&](TCustomForm&) {
        EXPECT_EQ(FocusedName(), "Edit1");
        tulva::testing::KeyboardKey(Qt::Key_Escape);
    });
    EXPECT_EQ(form->ShowModal(), mrCancel);
    (void)edit;
}

// A shortcut on an enabled menu item runs the handler through Click even though the button is
// disabled. A disabled item's own shortcut does nothing.
TEST_F(VclTest, MenuShortcutRunsTheHandlerOfADisabledButton) {
    EditsForm f = MakeEditsForm(LibraryForm());
    auto* filtro = Make<TSpeedButton>(f.form, f.form, "B_Filtro");
    filtro->SetEnabled(false);
    int clicks = 0;
    filtro->OnClick = [&](TObject*) { ++clicks; };
    auto* menu = new TPopupMenu(f.form);
    auto* filtro1 = new TMenuItem(f.form);
    filtro1->SetShortCut(ShortCut('F', ssCtrl));
    filtro1->OnClick = [filtro](TObject*) { filtro->Click(); };
    auto* novo1 = new TMenuItem(f.form);
    novo1->SetShortCut(ShortCut(VK_INSERT, 0));
    novo1->SetEnabled(false);
    novo1->OnClick = [&](TObject*) { ++clicks; };
    menu->Add(filtro1);
    menu->Add(novo1);
    f.form->SetPopupMenu(menu);
    f.form->Show();
    // Ctrl+F fires the first item, which counts one click through the disabled button.
    tulva::testing::KeyboardKey(Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(clicks, 1);
    tulva::testing::KeyboardKey(Qt::Key_Insert);  // a disabled item's shortcut does nothing
    EXPECT_EQ(clicks, 1);
}

// Both menus bind Return. With the focus in Edit1, which has no menu, the form's runs; with the
// focus in Edit2, Edit2's own menu wins.
TEST_F(VclTest, ThePopupMenuOfTheFocusedControlComesBeforeTheFormsOne) {
    EditsForm f = MakeEditsForm(LibraryForm());
    std::string ran;
    auto item = [&](const std::string& name) {
        auto* menu = new TPopupMenu(f.form);
        auto* i = new TMenuItem(f.form);
        i->SetShortCut(ShortCut(VK_RETURN, 0));
        // name is captured by value because the item outlives the call that made it; ran is the
        // test's local variable, captured by reference.
        i->OnClick = [&ran, name](TObject*) { ran = name; };
        menu->Add(i);
        return menu;
    };
    f.form->SetPopupMenu(item("form"));
    f.edit2->SetPopupMenu(item("edit2"));
    f.form->Show();
    tulva::testing::KeyboardKey(Qt::Key_Return);
    EXPECT_EQ(ran, "form");
    f.edit2->SetFocus();
    tulva::testing::KeyboardKey(Qt::Key_Return);
    EXPECT_EQ(ran, "edit2");
}

// --------------------------------------------------------------- tab order

TEST_F(VclTest, SelectNextFollowsTabOrderAndSkipsWhatCannotTakeTheTab) {
    // The tab order is the panel first, with C before B inside it, then A and D, while NoTab and
    // Disabled are skipped. Show focuses C, so forward from there gives B, A, D, then wraps to C
    // and B.
    TForm* form = LibraryForm();
    auto* panel = Make<TPanel>(form, form, "Panel1");
    auto* a = Make<TEdit>(form, form, "A");
    auto* b = Make<TEdit>(form, panel, "B");
    auto* c = Make<TEdit>(form, panel, "C");
    auto* d = Make<TEdit>(form, form, "D");
    auto* noTab = Make<TEdit>(form, form, "NoTab");
    auto* disabled = Make<TEdit>(form, form, "Disabled");
    noTab->SetTabStop(false);
    disabled->SetEnabled(false);
    panel->SetTabOrder(0);  // the panel's edits come first
    c->SetTabOrder(0);      // and C before B
    form->Show();
    std::vector<std::string> forward;
    // Each step starts from the control the previous step reached.
    for (int i = 0; i < 5; ++i) {
        form->SelectNext(form->ActiveControl(), true, true);
        forward.push_back(form->ActiveControl()->Name());
    }
    EXPECT_EQ(forward, (std::vector<std::string>{"B", "A", "D", "C", "B"}));
    // Backwards from B reaches C, and a second step back wraps round to D, the last control that
    // takes the tab.
    form->SelectNext(form->ActiveControl(), false, true);
    EXPECT_EQ(form->ActiveControl(), c);
    form->SelectNext(form->ActiveControl(), false, true);
    EXPECT_EQ(form->ActiveControl(), d);  // backwards wraps around
    EXPECT_EQ(FocusedName(), "D");
    (void)a;
    (void)b;
}

// Edit3, at tab order 0, gets the focus on Show. Tab goes to Edit1 and Shift+Tab comes back.
TEST_F(VclTest, TabKeyMovesInTabOrder) {
    EditsForm f = MakeEditsForm(LibraryForm());
    f.edit3->SetTabOrder(0);
    f.form->Show();
    EXPECT_EQ(FocusedName(), "Edit3");
    tulva::testing::KeyboardKey(Qt::Key_Tab);
    EXPECT_EQ(FocusedName(), "Edit1");
    tulva::testing::KeyboardKey(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(FocusedName(), "Edit3");
}

// Freeing the panel frees both edits in it, so the focus must go to Edit2, the next control
// outside it, and run its OnEnter exactly once.
TEST_F(VclTest, FreeingAPanelMovesTheFocusOnFromTheEditInIt) {
    TForm* form = LibraryForm();
    auto* panel = Make<TPanel>(form, form, "Panel1");
    auto* inPanel = Make<TEdit>(form, panel, "Edit1");
    Make<TEdit>(form, panel, "Edit3")->SetTop(30);
    auto* after = Make<TEdit>(form, form, "Edit2");
    after->SetTop(100);
    int enters = 0;
    after->OnEnter = [&](TObject*) { ++enters; };
    form->Show();
    // The click, not code, puts the focus in the panel's first edit.
    tulva::testing::WindowClick(inPanel->Widget(), inPanel->Widget()->rect().center());
    ASSERT_EQ(FocusedName(), "Edit1");
    delete panel;
    EXPECT_EQ(FocusedName(), "Edit2");
    EXPECT_EQ(form->ActiveControl(), after);
    EXPECT_EQ(enters, 1);
}

// ------------------------------------------------------- exit validation

class ExitValidationTest : public VclTest {
protected:
    // Edit1's exit throws while it is empty. Show focuses Edit1, and enters2_ is reset afterwards
    // so the counts start from zero after Show.
    void SetUp() override {
        VclTest::SetUp();
        f_ = MakeEditsForm(LibraryForm());
        f_.edit1->OnExit = [this](TObject*) {
            ++exits_;
            if (f_.edit1->Text().empty()) throw Exception("Informe o código!");
        };
        f_.edit2->OnEnter = [this](TObject*) { ++enters2_; };
        f_.form->Show();
        enters2_ = 0;
    }
    // Checks the focus in both the form's own record and Qt's, and that Edit2 was never entered.
    void ExpectFocusKeptInEdit1() {
        EXPECT_EQ(f_.form->ActiveControl(), f_.edit1);
        EXPECT_EQ(FocusedName(), "Edit1");
        EXPECT_EQ(enters2_, 0);
    }

    EditsForm f_{};
    int exits_ = 0;
    int enters2_ = 0;
};

// A Tab out of the empty edit reports the error to the application's handler and keeps the focus.
// Once "7" is typed, the second exit passes and Tab reaches Edit2, so the exit ran twice.
TEST_F(ExitValidationTest, ARaisingExitHandlerKeepsTheFocusOnTab) {
    tulva::testing::KeyboardKey(Qt::Key_Tab);
    ExpectFocusKeptInEdit1();
    EXPECT_EQ(libraryErrors_, (std::vector<std::string>{"Informe o código!"}));
    tulva::testing::KeyboardType("7");
    tulva::testing::KeyboardKey(Qt::Key_Tab);
    EXPECT_EQ(FocusedName(), "Edit2");
    EXPECT_EQ(enters2_, 1);
    EXPECT_EQ(exits_, 2);
}

// Even when Qt moves the focus itself, as on a mouse click, the failing exit pulls it back to
// Edit1, and the error is reported once.
TEST_F(ExitValidationTest, ARaisingExitHandlerKeepsTheFocusWhenQtMovesIt) {
    f_.edit3->Widget()->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(f_.form->ActiveControl(), f_.edit1);
    EXPECT_EQ(FocusedName(), "Edit1");
    EXPECT_EQ(libraryErrors_.size(), 1u);
}

// When code moves the focus, the exit's exception goes to the caller instead of the application's
// handler.
TEST_F(ExitValidationTest, SetFocusByCodeRaisesTheValidationError) {
    EXPECT_THROW(f_.edit2->SetFocus(), Exception);
    ExpectFocusKeptInEdit1();
    EXPECT_TRUE(libraryErrors_.empty());  // the caller handles it
}

// Clearing the active control runs the exit too. It throws while Edit1 is empty; once the text is
// valid it clears both the active control and Qt's focus.
TEST_F(ExitValidationTest, TakingTheFocusAwayRunsTheExitHandling) {
    EXPECT_THROW(f_.form->SetActiveControl(nullptr), Exception);
    ExpectFocusKeptInEdit1();
    f_.edit1->SetText("7");
    f_.form->SetActiveControl(nullptr);
    EXPECT_EQ(f_.form->ActiveControl(), nullptr);
    EXPECT_EQ(FocusedName(), "");
    EXPECT_EQ(exits_, 2);
    // The focus can be put back after it was cleared.
    f_.edit1->SetFocus();
    EXPECT_EQ(f_.form->ActiveControl(), f_.edit1);
}

// Abort keeps the focus like an error does, but reports nothing to the application.
TEST_F(ExitValidationTest, AnAbortInTheExitHandlerKeepsTheFocusSilently) {
    f_.edit1->OnExit = [](TObject*) { Abort(); };
    tulva::testing::KeyboardKey(Qt::Key_Tab);
    ExpectFocusKeptInEdit1();
    EXPECT_TRUE(libraryErrors_.empty());
}

// ------------------------------------------------ where the focus goes

// The user leaves a field by a click or by Tab; its exit may lock or open
// the others (or send the focus itself), and the focus goes where the user
// sent it as things stand once the exit ran: what is typed next lands there.
namespace {

// Each case clicks into one edit, optionally changes the form, then moves the focus, while the
// left edit's exit changes the form again.
struct FocusMoveCase {
    const char* name;
    // An index into the three edits, used through EditOf.
    int from;                                // the edit left (0 to 2)
    // Runs after the first click and before the exit handler is installed, so it counts as no
    // exit. It may be empty.
    std::function<void(EditsForm&)> before;  // done to the form first
    // Runs only on the first exit, so focus changes made from inside it cannot run it again.
    std::function<void(EditsForm&)> exit;    // the left edit's exit
    std::function<void(EditsForm&)> move;    // the user's click or key
    // The index of the edit that must end up focused and receive the typed key.
    int reached;
};

// GoogleTest prints a parameter with this overload; only the name is printed, since the callables
// have no readable form.
void PrintTo(const FocusMoveCase& c, std::ostream* os) { *os << c.name; }

class FocusMoveTest : public VclTest, public ::testing::WithParamInterface<FocusMoveCase> {};

// The index must be 0, 1 or 2.
TEdit* EditOf(EditsForm& f, int index) {
    TEdit* const edits[] = {f.edit1, f.edit2, f.edit3};
    return edits[index];
}

// Locking means disabling, which takes the edit out of both the tab order and click focus.
void Lock(TEdit* edit) { edit->SetEnabled(false); }
void Unlock(TEdit* edit) { edit->SetEnabled(true); }
void ClickEdit2(EditsForm& f) { tulva::testing::WindowClick(f.edit2); }
// Both keys go to the form's window, not to a control, just as the user's keyboard would deliver
// them.
void Tab(EditsForm& f) { tulva::testing::WindowKey(f.form->Widget(), Qt::Key_Tab); }
// Qt delivers Shift+Tab as Key_Backtab with the Shift modifier, so it is sent that way.
void ShiftTab(EditsForm& f) { tulva::testing::WindowKey(f.form->Widget(), Qt::Key_Backtab, Qt::ShiftModifier); }

}  // namespace

// The focus must end where the user sent it as the form stands after the exit ran, entering only
// that edit once, with the next typed key landing in it and no error reported.
TEST_P(FocusMoveTest, TheFocusGoesWhereTheUserSentItOnceTheExitRan) {
    const FocusMoveCase& c = GetParam();
    EditsForm f = MakeEditsForm(LibraryForm());
    f.form->Show();
    // The starting click happens before OnExit is installed, so it counts no exit.
    tulva::testing::WindowClick(EditOf(f, c.from));
    ASSERT_EQ(f.form->ActiveControl(), EditOf(f, c.from));
    if (c.before) c.before(f);
    int exits = 0;
    EditOf(f, c.from)->OnExit = [&](TObject*) {
        if (++exits == 1) c.exit(f);
    };
    std::vector<std::string> entered;
    for (int i = 0; i < 3; ++i)
        EditOf(f, i)->OnEnter = [&entered](TObject* sender) { entered.push_back(static_cast<TEdit*>(sender)->Name()); };
    c.move(f);
    TEdit* reached = EditOf(f, c.reached);
    EXPECT_EQ(f.form->ActiveControl(), reached);
    EXPECT_EQ(FocusedName(), reached->Name());
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(entered, std::vector<std::string>{reached->Name()});
    // The key goes to the form's window and must land in the control that now has the focus.
    tulva::testing::WindowKey(f.form->Widget(), Qt::Key_7);
    EXPECT_EQ(reached->Text(), "7");
    EXPECT_TRUE(libraryErrors_.empty());
}

// Case traces: Tab from Edit1 with Edit2 locked by the exit reaches Edit3 (index 2). Edit2 locked
// beforehand but opened by the exit is reached (1). Shift+Tab from Edit3 passes over Edit2 to
// Edit1 (0). An exit that focuses Edit3 itself followed by Tab ends on Edit3, not on the edit
// after it.
INSTANTIATE_TEST_SUITE_P(
    Moves, FocusMoveTest,
    ::testing::Values(FocusMoveCase{"a click on a field that the exit locks and opens again", 0, nullptr,
                                    [](EditsForm& f) {
                                        // Locked and opened again within the same exit, so the
                                        // click still lands on Edit2.
                                        Lock(f.edit2);
                                        Unlock(f.edit2);
                                    },
                                    ClickEdit2, 1},
                      FocusMoveCase{"Tab passes over the field the exit locks", 0, nullptr,
                                    [](EditsForm& f) { Lock(f.edit2); }, Tab, 2},
                      FocusMoveCase{"Tab reaches the field the exit opens", 0, [](EditsForm& f) { Lock(f.edit2); },
                                    [](EditsForm& f) { Unlock(f.edit2); }, Tab, 1},
                      FocusMoveCase{"Shift+Tab passes over the field the exit locks", 2, nullptr,
                                    [](EditsForm& f) { Lock(f.edit2); }, ShiftTab, 0},
                      FocusMoveCase{"the exit sends the focus itself", 0, nullptr,
                                    [](EditsForm& f) { f.edit3->SetFocus(); }, Tab, 2}));

// A control reached whose enter sends the focus on keeps neither the caret
// nor the name of the active control.
TEST_F(VclTest, AnEnterThatSendsTheFocusOnTakesTheCaretAlong) {
    // Edit2's OnEnter sends the focus to Edit3, so a Tab from Edit1 must end with both the active
    // control and Qt's focus on Edit3.
    EditsForm f = MakeEditsForm(LibraryForm());
    f.edit2->OnEnter = [&f](TObject*) { f.edit3->SetFocus(); };
    f.form->Show();
    tulva::testing::WindowKey(f.form->Widget(), Qt::Key_Tab);
    EXPECT_EQ(f.form->ActiveControl(), f.edit3);
    EXPECT_EQ(FocusedName(), "Edit3");
}

// ------------------------------------------------------- exception guard

TEST_F(VclTest, AnErrorInAHandlerReachesTheApplicationThatOwnsTheForm) {
    // Two applications run side by side: host_ owns one form and library_ owns the others. Each
    // error must reach the handler of the application that owns the form where it rose.
    auto* hostForm = new TForm(host_.get());
    auto* hostPanel = Make<TPanel>(nullptr, hostForm, "");  // no owner: found through the parent
    auto* hostButton = Make<TButton>(nullptr, hostPanel, "");
    // The host's error must reach hostErrors_ even though the button and panel have no owner.
    hostButton->OnClick = [](TObject*) { throw Exception("host error"); };
    TForm* libForm = LibraryForm();
    auto* libButton = Make<TButton>(libForm, libForm, "B_Lib");
    // A library exception type keeps its message on the way to the handler.
    libButton->OnClick = [](TObject*) { throw EConvertError("'x' is not a valid integer value"); };
    auto* silent = Make<TButton>(libForm, libForm, "B_Silent");
    // Abort reaches no handler at all.
    silent->OnClick = [](TObject*) { Abort(); };
    auto* foreign = Make<TButton>(libForm, libForm, "B_Foreign");
    // An exception from outside the library is reported with its what() text.
    foreign->OnClick = [](TObject*) { throw std::runtime_error("bad alloc somewhere"); };
    // Keeps the three library buttons apart, so each click hits its own button.
    silent->SetTop(30);
    foreign->SetTop(60);
    hostForm->Show();
    libForm->Show();

    // Each click runs one throwing handler; none of the exceptions escapes the click.
    for (TControl* b : std::initializer_list<TControl*>{hostButton, libButton, silent, foreign})
        tulva::testing::WindowClick(b);

    EXPECT_EQ(hostErrors_, (std::vector<std::string>{"host error"}));
    EXPECT_EQ(libraryErrors_, (std::vector<std::string>{"'x' is not a valid integer value", "bad alloc somewhere"}));
}

// With no OnException the error goes to the default message box, recorded by VclScript. The box
// shows the error icon and the message with a full stop added; its caption is "Erro" until the
// application gets a title, and the title afterwards.
TEST_F(VclTest, WithoutAnExceptionHandlerTheDefaultErrorBoxShowsTheMessage) {
    library_->OnException = nullptr;
    TForm* form = LibraryForm();
    auto* button = Make<TButton>(form, form, "B");
    button->OnClick = [](TObject*) { throw Exception("Tabela não encontrada"); };
    form->Show();
    tulva::testing::WindowClick(button);
    library_->SetTitle("Tulva");
    tulva::testing::WindowClick(button);
    const auto& shown = VclScript::Shown();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].Kind, VclScript::ShownKind::MessageBox);
    EXPECT_EQ(shown[0].Caption, "Erro");
    EXPECT_EQ(shown[0].Text, "Tabela não encontrada.");
    EXPECT_EQ(shown[0].Type, MB_ICONERROR);
    EXPECT_EQ(shown[1].Caption, "Tulva");
}

// An exception thrown by OnException itself goes to the default box, and the original error is not
// shown.
TEST_F(VclTest, AnErrorInsideTheExceptionHandlerIsShownByTheDefaultBox) {
    library_->OnException = [](TObject*, Exception&) { throw Exception("pkg_erro missing"); };
    try {
        throw Exception("original");
    } catch (...) {
        // Called inside the catch block, where an exception is being handled.
        library_->HandleException(nullptr);
    }
    ASSERT_EQ(VclScript::Shown().size(), 1u);
    EXPECT_EQ(VclScript::Shown()[0].Text, "pkg_erro missing.");
}

// OnCreate's error goes to the application's handler instead of the caller, and DoCreate runs
// OnCreate only the first time.
TEST_F(VclTest, AnErrorInOnCreateGoesToTheApplicationAndCreationGoesOn) {
    TForm* form = LibraryForm();
    form->OnCreate = [](TObject*) { throw Exception("arquivo ilegível"); };
    form->DoCreate();
    form->DoCreate();  // once only
    EXPECT_EQ(libraryErrors_, (std::vector<std::string>{"arquivo ilegível"}));
}

// ---------------------------------------------------- ownership, release

class DestroySpy : public TComponent {
public:
    // Counts its own destruction through a referenced counter, which must outlive the spy.
    DestroySpy(TComponent* owner, int& count) : TComponent(owner), count_(count) {}
    ~DestroySpy() override { ++count_; }

private:
    int& count_;
};

// Release does nothing at once: the form and the spy it owns are destroyed only when pending
// messages are processed. That raises the count to 2 and leaves library_ with no components.
TEST_F(VclTest, ReleaseDestroysTheFormAfterThePendingEvents) {
    TForm* form = LibraryForm();
    int destroyed = 0;
    new DestroySpy(form, destroyed);
    form->OnDestroy = [&](TObject*) { ++destroyed; };
    form->Show();
    form->Release();
    EXPECT_EQ(destroyed, 0);
    // The form is library_'s only component until it is released.
    EXPECT_EQ(library_->ComponentCount(), 1);
    library_->ProcessMessages();
    EXPECT_EQ(destroyed, 2);
    EXPECT_EQ(library_->ComponentCount(), 0);
}

// Destroying the application frees its forms, which runs OnDestroy once. The label with no owner
// goes with its panel.
TEST_F(VclTest, TheOwnerFreesItsFormsWithTheirControls) {
    TForm* form = LibraryForm();
    auto* panel = Make<TPanel>(form, form, "Panel1");
    auto* edit = Make<TEdit>(form, panel, "Edit1");
    auto* orphan = Make<TLabel>(nullptr, panel, "");  // no owner: freed with its parent
    int destroyed = 0;
    form->OnDestroy = [&](TObject*) { ++destroyed; };
    form->Show();
    EXPECT_EQ(edit->Parent(), panel);
    // FindComponent finds "Edit1" under the name "edit1", so the lookup ignores case.
    EXPECT_EQ(form->FindComponent("edit1"), edit);
    library_.reset();
    EXPECT_EQ(destroyed, 1);
    (void)orphan;
}

// Deleting the focused Edit1 removes it from the form's controls and from its components, and
// leaves no dangling active control. SelectNext from nothing then starts at the first remaining
// edit, Edit2.
TEST_F(VclTest, FreeingAControlTakesItOutOfItsParentAndForm) {
    EditsForm f = MakeEditsForm(LibraryForm());
    f.form->Show();
    TEdit* freed = f.edit1;
    delete f.edit1;
    EXPECT_NE(f.form->ActiveControl(), freed);
    EXPECT_EQ(f.form->ControlCount(), 2);
    EXPECT_EQ(f.form->FindComponent("Edit1"), nullptr);
    f.form->SelectNext(nullptr, true, true);
    EXPECT_EQ(f.form->ActiveControl(), f.edit2);
}

// Unlike freeing a panel that has focusable controls after it, this leaves no control to take the
// focus, so the form ends with none, and the outer panel has no children left.
TEST_F(VclTest, AFocusedControlFreedWithItsPanelLeavesTheFormWithoutActiveControl) {
    TForm* form = LibraryForm();
    auto* outer = Make<TPanel>(form, form, "Outer");
    auto* inner = Make<TPanel>(form, outer, "Inner");
    auto* edit = Make<TEdit>(form, inner, "Edit1");
    form->Show();
    edit->SetFocus();
    ASSERT_EQ(form->ActiveControl(), edit);
    delete inner;
    EXPECT_EQ(form->ActiveControl(), nullptr);
    EXPECT_EQ(outer->ControlCount(), 0);
}

// ------------------------------------------------------------------ layout

TEST_F(VclTest, AlignedControlsShareTheClientArea) {
    // In a 300 by 200 client area, Top takes the full width with height 37 and Bottom sits at 200
    // - 20 = 180. Client fills the 143 pixels between them.
    TForm* form = LibraryForm();
    form->SetClientWidth(300);
    form->SetClientHeight(200);
    auto* top = Make<TPanel>(form, form, "Top");
    top->SetHeight(37);
    top->SetAlign(alTop);
    auto* bottom = Make<TPanel>(form, form, "Bottom");
    bottom->SetHeight(20);
    bottom->SetAlign(alBottom);
    auto* client = Make<TPanel>(form, form, "Client");
    client->SetAlign(alClient);
    EXPECT_EQ(top->Width(), 300);
    EXPECT_EQ(client->Top(), 37);
    EXPECT_EQ(client->Height(), 200 - 37 - 20);
    EXPECT_EQ(bottom->Top(), 180);
    // Resizing the client area lays the aligned controls out again: Client grows to 243.
    form->SetClientHeight(300);
    EXPECT_EQ(client->Height(), 300 - 37 - 20);
    // A hidden aligned control gives up its space, so Client moves up to the top.
    top->SetVisible(false);
    EXPECT_EQ(client->Top(), 0);
}

// The toolbar places its children left to right: B_Novo keeps its own width of 67 and starts at 0,
// the divider starts at 67, and B_Sair starts at 75, so the divider takes 8 pixels.
TEST_F(VclTest, ToolBarPlacesItsButtonsInOrder) {
    TForm* form = LibraryForm();
    auto* bar = Make<TToolBar>(form, form, "ToolBar1");
    bar->SetButtonHeight(26);
    bar->SetButtonWidth(70);
    auto* novo = Make<TSpeedButton>(form, bar, "B_Novo");
    novo->SetWidth(67);
    auto* divider = Make<TToolButton>(form, bar, "ToolButton1");
    divider->SetStyle(tbsDivider);
    auto* sair = Make<TSpeedButton>(form, bar, "B_Sair");
    sair->SetWidth(80);
    EXPECT_EQ(novo->Left(), 0);
    EXPECT_EQ(divider->Left(), 67);
    EXPECT_EQ(sair->Left(), 75);
}

// An edit on a page that is not shown cannot take the focus. A page whose tab is hidden can still
// be made active, and its index counts hidden-tab pages.
TEST_F(VclTest, APageKeepsBeingActiveWithItsTabHidden) {
    TForm* form = LibraryForm();
    auto* pages = Make<TPageControl>(form, form, "PageControl1");
    auto* geral = new TTabSheet(form);
    geral->SetCaption("Geral");
    geral->SetPageControl(pages);
    auto* impostos = new TTabSheet(form);
    impostos->SetCaption("Impostos Agregados");
    impostos->SetPageControl(pages);
    auto* edit = Make<TEdit>(form, impostos, "Edit1");
    form->Show();
    EXPECT_EQ(pages->ActivePage(), geral);
    EXPECT_FALSE(edit->CanFocus());  // on a page not shown
    impostos->SetTabVisible(false);
    pages->SetActivePage(impostos);
    EXPECT_EQ(pages->ActivePageIndex(), 1);
    EXPECT_TRUE(edit->CanFocus());
    // The previous page is hidden once another page becomes active.
    EXPECT_FALSE(geral->Visible());
}

// OnShow runs when a page becomes active, and it runs after the page is visible. Choosing the
// active page again fires nothing, and the first page active at Show does not fire either.
TEST_F(VclTest, APageTellsWhenItBecomesTheActivePage) {
    TForm* form = LibraryForm();
    auto* pages = Make<TPageControl>(form, form, "PageControl1");
    std::vector<std::string> shown;
    for (const char* caption : {"Geral", "Fundersul"}) {
        auto* page = new TTabSheet(form);
        page->SetCaption(caption);
        page->SetPageControl(pages);
        page->OnShow = [&shown, page](TObject* sender) {
            EXPECT_EQ(sender, page);
            EXPECT_TRUE(page->Visible());
            shown.push_back(page->Caption());
        };
    }
    form->Show();
    pages->SetActivePageIndex(1);
    pages->SetActivePageIndex(1);
    pages->SetActivePageIndex(0);
    EXPECT_EQ(shown, (std::vector<std::string>{"Fundersul", "Geral"}));
}

// The tab bar shows the visible pages' captions in order, whether a caption
// came before or after its page joined, and a click on a tab still picks
// its own page after the captions changed.
TEST_F(VclTest, TheTabsFollowThePagesCaptions) {
    // Captions are set both before and after the pages join. The hidden page's caption change must
    // not bring its tab back, and the captionless page must get a tab that shows its later
    // caption.
    TForm* form = LibraryForm();
    form->SetBounds(0, 0, 400, 300);
    auto* pages = Make<TPageControl>(form, form, "PageControl1");
    pages->SetBounds(0, 0, 400, 300);
    std::vector<TTabSheet*> sheets;
    for (const char* caption : {"Geral", "Oculta", "Fundersul", ""}) {
        auto* page = new TTabSheet(form);
        // An empty entry skips SetCaption, so that page joins with no caption set.
        if (*caption) page->SetCaption(caption);
        page->SetTabVisible(std::string(caption) != "Oculta");
        page->SetPageControl(pages);
        sheets.push_back(page);
    }
    sheets[3]->SetCaption("DIFAL");
    sheets[1]->SetCaption("Ainda oculta");
    sheets[0]->SetCaption("Dados gerais");
    form->Show();
    // The Qt tab bar is found as a child of the page control's widget.
    auto* tabs = pages->Widget()->findChild<QTabBar*>();
    ASSERT_NE(tabs, nullptr);
    QStringList texts;
    for (int i = 0; i < tabs->count(); ++i) texts << tabs->tabText(i);
    EXPECT_EQ(texts, (QStringList{"Dados gerais", "Fundersul", "DIFAL"}));
    EXPECT_EQ(tabs->currentIndex(), 0);
    // The pages share one size inside the control.
    EXPECT_EQ(sheets[2]->Widget()->size(), sheets[0]->Widget()->size());
    // The third tab belongs to the fourth page, because the hidden page has no tab.
    tulva::testing::WindowClick(tabs, tabs->tabRect(2).center());
    EXPECT_EQ(pages->ActivePage(), sheets[3]);
    EXPECT_EQ(tabs->currentIndex(), 2);
}

namespace {

// The captions of the Qt tab bar in order, for comparing with a list.
QStringList TabTexts(const QTabBar& tabs) {
    QStringList texts;
    for (int i = 0; i < tabs.count(); ++i) texts << tabs.tabText(i);
    return texts;
}

}  // namespace

// A tab hidden and shown again comes back in its page's place; the active
// page's tab stays the current one, and with its own tab hidden the first is.
TEST_F(VclTest, APagesTabComesBackInItsPlace) {
    // Trace: tab 2 picks Fundersul. Hiding Impostos moves Fundersul's tab to index 1, and showing
    // it again puts it back at 2. Hiding Fundersul's own tab keeps its page active, and index 0
    // becomes current.
    TForm* form = LibraryForm();
    form->SetBounds(0, 0, 400, 300);
    auto* pages = Make<TPageControl>(form, form, "PageControl1");
    pages->SetBounds(0, 0, 400, 300);
    const auto sheets = tulva::testing::AddPages(form, pages, {"Geral", "Impostos", "Fundersul", "DIFAL"});
    form->Show();
    auto* tabs = pages->Widget()->findChild<QTabBar*>();
    ASSERT_NE(tabs, nullptr);
    tulva::testing::WindowClick(tabs, tabs->tabRect(2).center());
    ASSERT_EQ(pages->ActivePage(), sheets[2]);
    sheets[1]->SetTabVisible(false);
    EXPECT_EQ(TabTexts(*tabs), (QStringList{"Geral", "Fundersul", "DIFAL"}));
    EXPECT_EQ(tabs->currentIndex(), 1);
    sheets[1]->SetTabVisible(true);
    EXPECT_EQ(TabTexts(*tabs), (QStringList{"Geral", "Impostos", "Fundersul", "DIFAL"}));
    EXPECT_EQ(tabs->currentIndex(), 2);
    sheets[2]->SetTabVisible(false);
    EXPECT_EQ(TabTexts(*tabs), (QStringList{"Geral", "Impostos", "DIFAL"}));
    EXPECT_EQ(pages->ActivePage(), sheets[2]);
    EXPECT_EQ(tabs->currentIndex(), 0);
    // With the current tab at 0, a click on tab 2 still picks DIFAL's page.
    tulva::testing::WindowClick(tabs, tabs->tabRect(2).center());
    EXPECT_EQ(pages->ActivePage(), sheets[3]);
    EXPECT_EQ(tabs->currentIndex(), 2);
}

// While the active page has no tab of its own no tab looks picked, and a
// click on the first one shows its page.
TEST_F(VclTest, WithTheActivePagesTabHiddenNoTabLooksPicked) {
    using tulva::testing::TabPicture;
    // TabPicture renders one tab. The first tab looks picked while its page is active and unpicked
    // once another page is. Activating the page with no tab must leave it looking unpicked.
    TForm* form = LibraryForm();
    form->SetBounds(0, 0, 400, 300);
    auto* pages = Make<TPageControl>(form, form, "PageControl1");
    pages->SetBounds(0, 0, 400, 300);
    const auto sheets = tulva::testing::AddPages(form, pages, {"Geral", "Impostos", "Oculta", "DIFAL"});
    sheets[2]->SetTabVisible(false);
    form->Show();
    auto* tabs = pages->Widget()->findChild<QTabBar*>();
    ASSERT_NE(tabs, nullptr);
    const QImage picked = TabPicture(*tabs, 0);
    pages->SetActivePage(sheets[3]);
    const QImage unpicked = TabPicture(*tabs, 0);
    ASSERT_NE(picked, unpicked);
    pages->SetActivePage(sheets[2]);
    EXPECT_EQ(TabPicture(*tabs, 0), unpicked);
    // A click on the first tab shows its page, even though that tab is already current in Qt while
    // the tabless page is active.
    tulva::testing::WindowClickTab(pages, 0);
    EXPECT_EQ(pages->ActivePage(), sheets[0]);
}

// In the button styles each tab is a push button with its caption, the
// active page's pressed, and none while the active page has no tab.
TEST_F(VclTest, TheButtonStylesDrawTheTabsAsButtons) {
    // With Geral's tab hidden, tabs 0 and 1 belong to sheets 1 and 2. Each tab must match a
    // reference push-button picture, flat for the flat style, pressed only when its page is
    // active; while Geral is active, no tab is pressed.
    TForm* form = LibraryForm();
    form->SetBounds(0, 0, 400, 300);
    auto* pages = Make<TPageControl>(form, form, "PageControl1");
    pages->SetBounds(0, 0, 400, 300);
    const auto sheets = tulva::testing::AddPages(form, pages, {"Geral", "Impostos", "Pauta"});
    sheets[0]->SetTabVisible(false);
    form->Show();
    auto* tabs = pages->Widget()->findChild<QTabBar*>();
    ASSERT_NE(tabs, nullptr);
    for (TTabStyle style : {tsButtons, tsFlatButtons}) {
        pages->SetStyle(style);
        for (TTabSheet* active : sheets) {
            pages->SetActivePage(active);
            for (int tab = 0; tab < 2; ++tab) {
                SCOPED_TRACE(::testing::Message()
                             << "style " << style << ", " << active->Caption() << " shown, tab " << tab);
                // Tab 0 is sheets[1] and tab 1 is sheets[2], hence the offset of one.
                const bool down = sheets[static_cast<size_t>(tab) + 1] == active;
                EXPECT_EQ(tulva::testing::TabPicture(*tabs, tab),
                          tulva::testing::ButtonPicture(*tabs, tab, style == tsFlatButtons, down));
            }
        }
    }
}

// The strip of tabs takes the height of its tabs, anew when the form's font
// or the strip's style changes, and the pages take the rest.
TEST_F(VclTest, TheTabStripFollowsItsFontAndStyle) {
    // After each change in font or style, the strip's height must equal its size hint, and the
    // first page must fill the remaining 300 minus that height.
    TForm* form = LibraryForm();
    form->SetBounds(0, 0, 400, 300);
    auto* pages = Make<TPageControl>(form, form, "PageControl1");
    pages->SetBounds(0, 0, 400, 300);
    const auto sheets = tulva::testing::AddPages(form, pages, {"Geral", "Impostos"});
    form->Show();
    auto* tabs = pages->Widget()->findChild<QTabBar*>();
    ASSERT_NE(tabs, nullptr);
    const std::function<void()> changes[] = {
        [&] { form->Font().SetSize(16); },
        [&] { pages->SetStyle(tsButtons); },
        [&] { form->Font().SetSize(8); },
    };
    for (const auto& change : changes) {
        change();
        // Resizing away and back forces a layout, so the check sees the layout that follows the
        // change, not the one the change itself may or may not run.
        pages->SetBounds(0, 0, 400, 301);  // the next layout of the pages
        pages->SetBounds(0, 0, 400, 300);
        EXPECT_EQ(tabs->height(), tabs->sizeHint().height());
        EXPECT_EQ(sheets[0]->Widget()->geometry(), QRect(0, 0, 400, 300 - tabs->height()));
    }
}

namespace {

// A page control whose tabs need the strip's scroll arrows.
std::pair<TPageControl*, std::vector<TTabSheet*>> PagesTooManyForTheirStrip(TForm* form) {
    // Twelve tabs in a control 200 pixels wide do not fit, so the strip gets its scroll arrows.
    form->SetBounds(0, 0, 400, 300);
    auto* pages = Make<TPageControl>(form, form, "PageControl1");
    pages->SetBounds(0, 0, 200, 200);
    return {pages, tulva::testing::AddPages(form, pages,
                                            {"Aba 1", "Aba 2", "Aba 3", "Aba 4", "Aba 5", "Aba 6", "Aba 7", "Aba 8",
                                             "Aba 9", "Aba 10", "Aba 11", "Aba 12"})};
}

}  // namespace

// A strip of tabs the user scrolled stays where it is when a tab in sight is
// picked.
TEST_F(VclTest, AScrolledTabStripStaysWhereTheUserLeftIt) {
    // After four clicks on the right arrow, the first tab starts left of the strip. A click on a
    // tab a third of the way across picks its page, and the scroll offset must stay the same.
    TForm* form = LibraryForm();
    const auto [pages, sheets] = PagesTooManyForTheirStrip(form);
    form->Show();
    auto* tabs = pages->Widget()->findChild<QTabBar*>();
    ASSERT_NE(tabs, nullptr);
    // Looked up under the object name that Qt's tab bar gives its right scroll button.
    auto* right = tabs->findChild<QAbstractButton*>(QStringLiteral("ScrollRightButton"));
    ASSERT_NE(right, nullptr);
    for (int i = 0; i < 4; ++i) tulva::testing::WindowClick(right, right->rect().center());
    const int scrolled = tabs->tabRect(0).x();
    ASSERT_LT(scrolled, 0);
    const int picked = tabs->tabAt(QPoint(tabs->width() / 3, tabs->height() / 2));
    // The picked tab must not be the first one, so the pick differs from where the strip started.
    ASSERT_GT(picked, 0);
    tulva::testing::WindowClick(tabs, tabs->tabRect(picked).center());
    EXPECT_EQ(pages->ActivePage(), sheets[static_cast<size_t>(picked)]);
    EXPECT_EQ(tabs->tabRect(0).x(), scrolled);
}

// The tests' click on a control goes where the user's would: the pages it
// lies on come forward by their tabs first, the strip scrolled to them; a
// control the user cannot click fails the test and hears nothing.
TEST_F(VclTest, TheTestsClickReachesAControlAsTheUserCanOrFails) {
    // B_Atras sits on the second inner page, inside outer page 12, so one click must bring both
    // pages forward by their tabs. The other four buttons cannot be clicked by a user: each click
    // must report a non-fatal failure with its reason and count nothing.
    TForm* form = LibraryForm();
    const auto [pages, sheets] = PagesTooManyForTheirStrip(form);
    auto* inner = Make<TPageControl>(form, sheets[11], "PageControl2");
    inner->SetBounds(0, 0, 150, 120);
    const auto innerSheets = tulva::testing::AddPages(form, inner, {"Dentro 1", "Dentro 2"});
    int clicks = 0;
    const auto button = [&](const std::string& name, TWinControl* parent, int left) {
        auto* b = Make<TSpeedButton>(form, parent, name);
        b->SetBounds(left, 10, 40, 20);
        b->OnClick = [&clicks](TObject*) { ++clicks; };
        return b;
    };
    TSpeedButton* behind = button("B_Atras", innerSheets[1], 10);
    TSpeedButton* hidden = button("B_Oculto", form, 210);
    hidden->Hide();
    TSpeedButton* disabled = button("B_Desligado", form, 260);
    disabled->SetEnabled(false);
    // The button spans 310 to 350 across and 10 to 30 down. The panel made after it spans 300 to
    // 360 and 0 to 40, so it covers the whole button.
    TSpeedButton* covered = button("B_Coberto", form, 310);
    Make<TPanel>(form, form, "Panel1")->SetBounds(300, 0, 60, 40);
    // The button that goes on page 2 sits on a page whose tab is hidden, so no tab can bring it
    // forward.
    sheets[1]->SetTabVisible(false);
    TSpeedButton* tabless = button("B_SemAba", sheets[1], 10);
    form->Show();

    tulva::testing::WindowClick(behind);
    EXPECT_EQ(pages->ActivePage(), sheets[11]);
    EXPECT_EQ(inner->ActivePage(), innerSheets[1]);
    EXPECT_EQ(clicks, 1);

    // EXPECT_NONFATAL_FAILURE checks that the helper itself records the failure with this text.
    EXPECT_NONFATAL_FAILURE(tulva::testing::WindowClick(hidden), "B_Oculto cannot be clicked: hidden");
    EXPECT_NONFATAL_FAILURE(tulva::testing::WindowClick(disabled), "B_Desligado cannot be clicked: disabled");
    EXPECT_NONFATAL_FAILURE(tulva::testing::WindowClick(covered), "B_Coberto cannot be clicked: covered");
    EXPECT_NONFATAL_FAILURE(tulva::testing::WindowClick(tabless), "the page \"Aba 2\" has no tab to click");
    EXPECT_EQ(clicks, 1);
}

// A box's drop-down list comes up in the box's font, follows the form's
// font after, and picks what the user clicks.
TEST_F(VclTest, AComboBoxsListShowsInTheBoxsFont) {
    // The box takes the form's 12-point font. Opening its list by a click must give the list the
    // same font, a click on the second row must pick "Beta" and close the popup, and a later
    // change of the form's font must reach the list as well.
    TForm* form = LibraryForm();
    form->Font().SetSize(12);
    auto* box = new TComboBox(form, csDropDownList);
    box->SetName("ComboBox1");
    box->SetParent(form);
    for (const char* item : {"Alfa", "Beta", "Gama"}) box->Items().Add(item);
    form->Show();
    auto* combo = static_cast<QComboBox*>(box->Widget());
    tulva::testing::WindowClick(combo, combo->rect().center());
    // While open, the drop-down list is Qt's active popup.
    QWidget* popup = QApplication::activePopupWidget();
    ASSERT_NE(popup, nullptr);
    auto* list = popup->findChild<QAbstractItemView*>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(combo->font().pointSize(), 12);
    EXPECT_EQ(list->font(), combo->font());
    // Clicks the centre of row 1 in the list's viewport, where Qt takes mouse input.
    tulva::testing::WindowClick(list->viewport(), list->visualRect(list->model()->index(1, 0)).center());
    EXPECT_EQ(box->Text(), "Beta");
    EXPECT_FALSE(popup->isVisible());
    form->Font().SetSize(9);
    EXPECT_EQ(list->font(), combo->font());
    EXPECT_EQ(list->font().pointSize(), 9);
}

// A box made list-only has no edit until it is made editable; then what
// the user types goes after the picked item and reaches OnChange.
TEST_F(VclTest, AComboBoxMadeListOnlyBecomesEditable) {
    // A list-only box has no line edit, while a box made without a style is csDropDown and has
    // one. Changing the style creates the edit, keeps the item shown, and reports a typed key once
    // through OnChange.
    TForm* form = LibraryForm();
    auto* box = new TComboBox(form, csDropDownList);
    box->SetName("ComboBox1");
    box->SetParent(form);
    box->Items().Add("Alfa");
    auto* combo = static_cast<QComboBox*>(box->Widget());
    EXPECT_EQ(box->Style(), csDropDownList);
    EXPECT_EQ(combo->lineEdit(), nullptr);
    auto* editable = new TComboBox(form);
    EXPECT_EQ(editable->Style(), csDropDown);
    EXPECT_NE(static_cast<QComboBox*>(editable->Widget())->lineEdit(), nullptr);
    int changes = 0;
    box->OnChange = [&changes](TObject*) { ++changes; };
    box->SetStyle(csDropDown);
    ASSERT_NE(combo->lineEdit(), nullptr);
    form->Show();
    box->SetFocus();
    // The key goes to the box's widget, which holds the focus.
    tulva::testing::WindowKey(box->Widget(), Qt::Key_B);
    EXPECT_EQ(box->Text(), "Alfab");  // the picked item, then the key
    EXPECT_EQ(changes, 1);
}

// Two scripts are queued. The first runs for F_Browse, answers the confirmation, then runs F_Edit
// modally, which takes the second script; while that runs, F_Browse is not active. Close ends
// F_Browse with mrCancel.
TEST_F(VclTest, ScriptedModalFormsNestAndTakeTheQueueInOrder) {
    TForm* browse = LibraryForm("F_Browse");
    TForm* edit = LibraryForm("F_Edit");
    std::vector<std::string> steps;
    VclScript::OnModalForm([&](TCustomForm&) {
        steps.push_back("browse shown");
        // Queues the answer for the next message dialog, so MessageDlg returns mrYes without
        // waiting.
        VclScript::AnswerDialog(mrYes);
        steps.push_back(MessageDlg("Deseja excluir registro?", mtConfirmation, mbYesNo) == mrYes ? "yes" : "no");
        steps.push_back(edit->ShowModal() == mrOk ? "edit ok" : "edit cancelled");
        browse->Close();
    });
    VclScript::OnModalForm([&](TCustomForm& f) {
        steps.push_back("edit shown");
        EXPECT_FALSE(browse->Active());
        f.SetModalResult(mrOk);
    });
    EXPECT_EQ(browse->ShowModal(), mrCancel);
    EXPECT_EQ(steps, (std::vector<std::string>{"browse shown", "yes", "edit shown", "edit ok"}));
    // Records the shows in the order they began, each form's entry carrying the result its run
    // ended with, which puts F_Browse first even though it ended last.
    const auto& shown = VclScript::Shown();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].Text, "F_Browse");
    EXPECT_EQ(shown[0].Result, mrCancel);
    EXPECT_EQ(shown[1].Kind, VclScript::ShownKind::MessageDialog);
    EXPECT_EQ(shown[2].Text, "F_Edit");
    EXPECT_EQ(shown[2].Result, mrOk);
}

struct CloseActionCase {
    // What OnClose hands back to Close.
    TCloseAction action;
    // Whether the form is still visible straight after Close.
    bool visibleAfter;
    // Whether the form is gone once pending messages are processed.
    bool freedAfterEvents;
};

class ModelessCloseTest : public VclTest, public ::testing::WithParamInterface<CloseActionCase> {};

// caHide hides the form, and caNone keeps it open. caFree leaves it visible at first and frees it
// only when messages are processed.
TEST_P(ModelessCloseTest, CloseOfAModelessFormDoesWhatOnCloseSays) {
    TForm* form = LibraryForm();
    int destroyed = 0;
    form->OnDestroy = [&](TObject*) { ++destroyed; };
    // GetParam is static in GoogleTest's parameter interface, so the lambda reaches it without a
    // capture.
    form->OnClose = [](TObject*, TCloseAction& action) { action = GetParam().action; };
    form->Show();
    form->Close();
    EXPECT_EQ(form->Visible(), GetParam().visibleAfter);
    library_->ProcessMessages();
    EXPECT_EQ(destroyed, GetParam().freedAfterEvents ? 1 : 0);
    // The application's component count shows whether the form still exists.
    EXPECT_EQ(library_->ComponentCount(), GetParam().freedAfterEvents ? 0 : 1);
    // A form that lives on is freed at tear-down, after this frame is gone.
    if (!GetParam().freedAfterEvents) form->OnDestroy = nullptr;
}

INSTANTIATE_TEST_SUITE_P(Actions, ModelessCloseTest,
                         ::testing::Values(CloseActionCase{caHide, false, false}, CloseActionCase{caNone, true, false},
                                           CloseActionCase{caFree, true, true}));

// Asking Qt to close the window is refused and runs the form's own Close instead: OnClose runs
// once and the form is hidden, not freed, while the other form stays visible.
TEST_F(VclTest, TheWindowsCloseButtonGoesThroughClose) {
    TForm* first = LibraryForm("F_Um");
    TForm* second = LibraryForm("F_Dois");
    int closes = 0;
    first->OnClose = [&](TObject*, TCloseAction&) { ++closes; };
    first->Show();
    second->Show();
    EXPECT_FALSE(first->Widget()->close());  // refused by Qt, handled as Close
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(first->Visible());
    EXPECT_TRUE(second->Visible());
    EXPECT_EQ(library_->ComponentCount(), 2);
}

// Lines splits the memo's text at CRLF. Its Text ends every line with CRLF, while the memo's own
// text has no final break. Setting "a\r\n" gives one line, and an index past the end throws
// EStringListError.
TEST_F(VclTest, MemoLinesAreAViewOfItsText) {
    TForm* form = LibraryForm();
    auto* memo = Make<TMemo>(form, form, "Memo1");
    memo->SetText("Erro de banco\r\nORA-00942");
    EXPECT_EQ(memo->Lines().Count(), 2);
    EXPECT_EQ(memo->Lines()[1], "ORA-00942");
    EXPECT_EQ(memo->Lines().Text(), "Erro de banco\r\nORA-00942\r\n");
    memo->Lines().Add("linha 3");
    EXPECT_EQ(memo->Text(), "Erro de banco\r\nORA-00942\r\nlinha 3");
    memo->Lines().SetText("a\r\n");
    EXPECT_EQ(memo->Lines().Count(), 1);
    EXPECT_THROW(memo->Lines()[5], EStringListError);
}

// Return in a memo inserts a line break, which Text reports as CRLF, instead of moving the focus
// or being swallowed.
TEST_F(VclTest, EnterInAMemoStartsANewLine) {
    TForm* form = LibraryForm();
    auto* memo = Make<TMemo>(form, form, "Memo1");
    form->Show();
    tulva::testing::KeyboardType("a");
    tulva::testing::KeyboardKey(Qt::Key_Return);
    tulva::testing::KeyboardType("b");
    EXPECT_EQ(memo->Lines().Count(), 2);
    EXPECT_EQ(memo->Text(), "a\r\nb");
}

// Two clicks on each kind of control must run OnClick exactly twice, neither more through a
// double-click nor fewer through a control handling the click itself.
TEST_F(VclTest, AMouseClickRunsOnClickOnceWhateverTheControl) {
    TForm* form = LibraryForm();
    std::vector<TControl*> controls{Make<TLabel>(form, form, "Label1"), Make<TPanel>(form, form, "Panel1"),
                                    Make<TSpeedButton>(form, form, "B_Sair"), Make<TButton>(form, form, "Button1"),
                                    Make<TCheckBox>(form, form, "CheckBox1")};
    auto* tool = Make<TToolButton>(form, form, "ToolButton1");
    tool->SetCaption("Tool");
    controls.push_back(tool);
    // Stacks the controls 30 pixels apart, 20 high, so none overlaps another.
    for (size_t i = 0; i < controls.size(); ++i) controls[i]->SetBounds(8, 8 + 30 * static_cast<int>(i), 60, 20);
    form->Show();
    for (TControl* control : controls) {
        int clicks = 0;
        control->OnClick = [&](TObject*) { ++clicks; };
        // Near the left edge, where a check box has its box.
        for (int i = 0; i < 2; ++i) tulva::testing::WindowClick(control->Widget(), QPoint(5, 10));
        EXPECT_EQ(clicks, 2) << control->Name();
    }
}

// A label takes the size Qt's own label asks for its caption.
TEST_F(VclTest, AnAutoSizedLabelTakesTheSizeOfItsCaption) {
    // The label is first given "Antes", then its alignment and font, then its caption, so its size
    // must be worked out again from the final caption. A plain-text QLabel set up the same way
    // gives the reference size hint.
    struct Case {
        const char* caption;
        TAlignment alignment;
        int size;
        TFontStyles style;
    };
    // The cases cover an empty caption, an ampersand, a line break, bold, the three alignments and
    // a long line.
    const Case cases[] = {
        {"", taLeftJustify, 8, 0},
        {"Código", taLeftJustify, 8, 0},
        {"&Alíquota de ICMS (%)", taRightJustify, 8, fsBold},
        {"Redução da base\nde cálculo", taCenter, 10, 0},
        {"Tributação monofásica sobre combustíveis, conforme o convênio", taLeftJustify, 12, fsBold},
    };
    TForm* form = LibraryForm();
    // The second time round each caption comes back in a font a point larger.
    for (int larger : {0, 1})
        for (const Case& c : cases) {
            auto* label = Make<TLabel>(form, form, "");
            label->SetCaption("Antes");
            label->SetAlignment(c.alignment);
            label->Font().SetSize(c.size + larger);
            label->Font().SetStyle(c.style);
            label->SetCaption(c.caption);
            QLabel qt;
            qt.setTextFormat(Qt::PlainText);
            qt.setAlignment(static_cast<QLabel*>(label->Widget())->alignment());
            qt.setFont(label->Widget()->font());
            qt.setText("Antes");
            // The reference takes the text from the label's own Qt widget, so whatever the label
            // does with the ampersand shows up in both.
            qt.setText(static_cast<QLabel*>(label->Widget())->text());
            EXPECT_EQ(QSize(label->Width(), label->Height()), qt.sizeHint()) << c.caption;
        }
}

// The face the forms are laid out in, in every style, whatever fonts the
// machine has besides.
TEST_F(VclTest, TheFormsShowTheirOwnFace) {
    // For each of the four combinations of bold and italic, Qt must resolve the font to the
    // expected family with matching weight and slant.
    TForm* form = LibraryForm();
    auto* label = Make<TLabel>(form, form, "Label1");
    for (const TFontStyles style :
         {TFontStyles{0}, TFontStyles{fsBold}, TFontStyles{fsItalic}, TFontStyles{fsBold | fsItalic}}) {
        label->Font().SetStyle(style);
        const QFontInfo shown(label->Widget()->font());
        EXPECT_EQ(shown.family().toStdString(), "DejaVu Sans Condensed") << style;
        EXPECT_EQ(shown.bold(), (style & fsBold) != 0) << style;
        EXPECT_EQ(shown.italic(), (style & fsItalic) != 0) << style;
    }
}

// The form is saved to a picture while its modal run is live. The picture must be 400 by 200 and
// show something drawn where the label's caption lies.
TEST_F(VclTest, AFormCanBePicturedOffscreen) {
    TForm* form = LibraryForm();
    auto* label = Make<TLabel>(form, form, "Label1");
    label->SetCaption("Mensagem");
    const testsupport::TempFolder folder{"vcl-form"};
    const std::string file = folder.File("form.png");
    VclScript::OnModalForm([&](TCustomForm& f) {
        EXPECT_TRUE(VclScript::SaveImage(f, file));
        f.SetModalResult(mrOk);
    });
    form->ShowModal();
    const QImage image = tulva::testing::SavedPicture(file);
    EXPECT_EQ(image.size(), QSize(400, 200));
    // The label's rectangle in the form's coordinates.
    const QRect caption = tulva::testing::AreaIn(*form->Widget(), *label->Widget());
    EXPECT_TRUE(tulva::testing::Drawn(image, caption)) << "the label's caption";
    // On a blank picture the same check fails, so Drawn does not pass for any area.
    EXPECT_FALSE(tulva::testing::Drawn(tulva::testing::BlankPicture(image.size()), caption));
}
