// Where what the user types lands once the focus moved: an edit entered
// without a click has its text selected, an exit that refuses holds against
// every way of leaving, and a click on a control the exit takes away leaves
// the keys to no control until Tab goes on from the field left.

#include "VclTestSupport.h"

#include "platform/vcl/Buttons.h"
#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/QtBridge.h"
#include "platform/vcl/StdCtrls.h"
#include "tests/support/TabSheets.h"
#include "tests/support/WindowInput.h"

#include <QApplication>
#include <QWidget>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using tulva::testing::AddPages;
using tulva::testing::QuickClicks;
using tulva::testing::WindowClick;
using tulva::testing::WindowClickTab;
using tulva::testing::WindowKey;
using tulva::testing::WindowType;

template <class T> T* Make(TComponent* owner, TWinControl* parent, const std::string& name, int top) {
    auto* control = new T(owner);
    control->SetName(name);
    control->SetParent(parent);
    control->SetBounds(8, top, 120, 22);
    return control;
}

// Three edits holding a value each, a speed button that checks the middle
// one as a save does, and Enter as Tab, as the forms have it.
struct ValuesForm {
    TForm* form;
    TEdit* first;
    TEdit* middle;
    TEdit* last;
    TSpeedButton* save;
};

ValuesForm MakeValuesForm(TForm* form) {
    ValuesForm f{form, Make<TEdit>(form, form, "First", 8), Make<TEdit>(form, form, "Middle", 38),
                 Make<TEdit>(form, form, "Last", 68), Make<TSpeedButton>(form, form, "Save", 98)};
    for (TEdit* edit : {f.first, f.middle, f.last}) edit->SetText("0,00");
    f.save->OnClick = [f](TObject*) {
        MessageDlg("O valor do campo deve ser maior que 0(zero)!", mtWarning, mbOK);
        f.middle->SetFocus();
    };
    form->SetKeyPreview(true);
    form->OnKeyPress = [form](TObject*, char& key) {
        if (key != '\r') return;
        key = 0;
        form->SelectNext(form->ActiveControl(), true, true);
    };
    return f;
}

struct EntryCase {
    const char* name;
    std::function<void(ValuesForm&)> enter;  // the focus starts in the first edit
    const char* typed;                       // "5" typed then gives this in the middle edit
};

void PrintTo(const EntryCase& c, std::ostream* os) { *os << c.name; }

class EntrySelectsTest : public VclTest, public ::testing::WithParamInterface<EntryCase> {};

}  // namespace

TEST_P(EntrySelectsTest, WhatIsTypedAfterTheFocusCameInReplacesTheTextUnlessAClickPlacedTheCaret) {
    const EntryCase& c = GetParam();
    ValuesForm f = MakeValuesForm(LibraryForm());
    f.form->Show();
    ASSERT_EQ(FocusedName(), "First");
    c.enter(f);
    ASSERT_EQ(f.form->ActiveControl(), f.middle);
    ASSERT_EQ(FocusedName(), "Middle");
    WindowType(f.form->Widget(), "5");
    EXPECT_EQ(f.middle->Text(), c.typed);
    EXPECT_TRUE(libraryErrors_.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Ways, EntrySelectsTest,
    ::testing::Values(EntryCase{"Tab", [](ValuesForm& f) { WindowKey(f.form->Widget(), Qt::Key_Tab); }, "5"},
                      EntryCase{"Shift+Tab",
                                [](ValuesForm& f) {
                                    WindowClick(f.last);
                                    WindowKey(f.form->Widget(), Qt::Key_Backtab, Qt::ShiftModifier);
                                },
                                "5"},
                      EntryCase{"Enter as Tab", [](ValuesForm& f) { WindowKey(f.form->Widget(), Qt::Key_Return); },
                                "5"},
                      EntryCase{"SetFocus", [](ValuesForm& f) { f.middle->SetFocus(); }, "5"},
                      EntryCase{"a check that gives the focus back to the field being typed in",
                                [](ValuesForm& f) {
                                    WindowClick(f.middle);
                                    WindowType(f.form->Widget(), "7");
                                    WindowClick(f.save);
                                },
                                "5"},
                      EntryCase{"an exit that refuses",
                                [](ValuesForm& f) {
                                    WindowClick(f.middle);
                                    WindowType(f.form->Widget(), "7");
                                    f.middle->OnExit = [](TObject*) {
                                        MessageDlg("Valor inválido!", mtError, mbOK);
                                        Abort();
                                    };
                                    WindowKey(f.form->Widget(), Qt::Key_Tab);
                                },
                                "5"},
                      EntryCase{"a click, which places the caret where it points",
                                [](ValuesForm& f) { WindowClick(f.middle); }, "0,005"}));

// ------------------------------------------------ an exit that refuses

namespace {

// A code field's exit, as a look-up that finds no 999 makes it: a message,
// then the exit refused.
void RefuseUnknownCode(const TEdit& code) {
    if (code.Text() != "999") return;
    MessageDlg("Situação Tributária do ICMS informada não encontrada!", mtError, mbOK);
    Abort();
}

// A code field whose exit refuses 999 with a message, then another edit, a
// page control and a button of the form.
class RefusingExitTest : public VclTest {
protected:
    void SetUp() override {
        VclTest::SetUp();
        form_ = LibraryForm();
        form_->SetClientHeight(260);
        code_ = Make<TEdit>(form_, form_, "Code", 8);
        other_ = Make<TEdit>(form_, form_, "Other", 38);
        pages_ = new TPageControl(form_);
        pages_->SetName("Pages");
        pages_->SetParent(form_);
        pages_->SetBounds(8, 68, 300, 120);
        AddPages(form_, pages_, {"Primeira", "Segunda"});
        Make<TEdit>(form_, pages_->Pages(0), "OnPage", 8);
        save_ = Make<TButton>(form_, form_, "Save", 200);
        save_->SetCaption("&Grava");
        save_->OnClick = [this](TObject*) { ++saves_; };
        code_->OnExit = [this](TObject*) {
            ++exits_;
            RefuseUnknownCode(*code_);
        };
        form_->Show();
        WindowClick(code_);
        WindowType(form_->Widget(), "999");
    }

    TForm* form_ = nullptr;
    TEdit* code_ = nullptr;
    TEdit* other_ = nullptr;
    TPageControl* pages_ = nullptr;
    TButton* save_ = nullptr;
    int exits_ = 0;
    int saves_ = 0;
};

struct LeaveCase {
    const char* name;
    bool quick;  // the button let go while the message shows
    std::function<void(TForm&, TEdit& other, TPageControl&, TButton& save)> leave;
};

void PrintTo(const LeaveCase& c, std::ostream* os) { *os << c.name << (c.quick ? ", quick" : ", held"); }

class RefusedLeaveTest : public RefusingExitTest, public ::testing::WithParamInterface<LeaveCase> {};

void ClickOther(TForm&, TEdit& other, TPageControl&, TButton&) { WindowClick(&other); }
void ClickSecondTab(TForm&, TEdit&, TPageControl& pages, TButton&) { WindowClickTab(&pages, 1); }
void ClickSave(TForm&, TEdit&, TPageControl&, TButton& save) { WindowClick(&save); }

}  // namespace

TEST_P(RefusedLeaveTest, TheFocusStaysAndTheAttemptHasNoOtherEffect) {
    const LeaveCase& c = GetParam();
    VclScript::ClearShown();
    {
        std::unique_ptr<QuickClicks> quick = c.quick ? std::make_unique<QuickClicks>() : nullptr;
        c.leave(*form_, *other_, *pages_, *save_);
    }
    EXPECT_EQ(form_->ActiveControl(), code_);
    EXPECT_EQ(FocusedName(), "Code");
    EXPECT_EQ(pages_->ActivePageIndex(), 0) << "the page stays";
    EXPECT_EQ(saves_, 0) << "the button did not act";
    EXPECT_EQ(exits_, 1);
    ASSERT_EQ(VclScript::Shown().size(), 1u);
    EXPECT_EQ(VclScript::Shown()[0].Text, "Situação Tributária do ICMS informada não encontrada!");
    QApplication::processEvents();  // a button's click would come now
    EXPECT_EQ(saves_, 0);
    WindowType(form_->Widget(), "040");
    EXPECT_EQ(code_->Text(), "040") << "typing replaces the value refused";
    WindowClick(other_);
    EXPECT_EQ(FocusedName(), "Other") << "an accepted value lets the focus go";
}

INSTANTIATE_TEST_SUITE_P(
    Ways, RefusedLeaveTest,
    ::testing::Values(
        LeaveCase{"Tab", false,
                  [](TForm& form, TEdit&, TPageControl&, TButton&) { WindowKey(form.Widget(), Qt::Key_Tab); }},
        LeaveCase{"a click on another edit", false, ClickOther}, LeaveCase{"a click on another edit", true, ClickOther},
        LeaveCase{"a click on a tab", false, ClickSecondTab}, LeaveCase{"a click on a tab", true, ClickSecondTab},
        LeaveCase{"a click on a button", false, ClickSave}, LeaveCase{"a click on a button", true, ClickSave},
        LeaveCase{"the button's mnemonic", false, [](TForm& form, TEdit&, TPageControl&, TButton&) {
                      WindowKey(form.Widget(), Qt::Key_G, Qt::AltModifier);
                  }}));

// ------------------------------------ a click on what the exit takes away

namespace {

struct TakenAwayCase {
    const char* name;
    // Takes the field clicked away as the destination's exit does.
    std::function<void(TPageControl& pages, TTabSheet& geral, TTabSheet& difal, TEdit& aliquota)> takeAway;
    // Then a click on a speed button, which takes no focus, opens a modal
    // form that closes: its window is given back its activation.
    bool modalBetween = false;
};

void PrintTo(const TakenAwayCase& c, std::ostream* os) { *os << c.name; }

class TakenAwayTest : public VclTest, public ::testing::WithParamInterface<TakenAwayCase> {};

}  // namespace

// The exit of the field left hides or locks the control clicked: no control
// gets the focus, as in the class library; what is typed next reaches no
// edit, and Tab goes on from the field left.
TEST_P(TakenAwayTest, NoControlGetsTheFocusAndTabGoesOnFromTheFieldLeft) {
    TForm* form = LibraryForm();
    form->SetClientHeight(260);
    TEdit* destino = Make<TEdit>(form, form, "Destino", 8);
    TEdit* natureza = Make<TEdit>(form, form, "Natureza", 38);
    auto* pages = new TPageControl(form);
    pages->SetParent(form);
    pages->SetBounds(8, 68, 300, 150);
    auto* geral = new TTabSheet(form);
    geral->SetPageControl(pages);
    geral->SetCaption("Geral");
    auto* difal = new TTabSheet(form);
    difal->SetPageControl(pages);
    difal->SetCaption("DIFAL");
    TEdit* reducao = Make<TEdit>(form, geral, "Reducao", 8);
    TEdit* aliquota = Make<TEdit>(form, difal, "AliquotaInternaDestino", 8);
    for (TEdit* edit : {destino, natureza, reducao, aliquota}) edit->SetText(edit == destino ? "FE" : "6101");
    TSpeedButton* pesquisa = Make<TSpeedButton>(form, form, "Pesquisa", 228);
    pesquisa->OnClick = [form](TObject*) {
        VclScript::OnModalForm([](TCustomForm& shown) { shown.SetModalResult(mrOk); });
        TForm* lookUp = new TForm(form);
        lookUp->ShowModal();
        delete lookUp;
    };
    destino->OnExit = [&](TObject*) {
        if (destino->Text() == "DE") GetParam().takeAway(*pages, *geral, *difal, *aliquota);
    };
    form->Show();
    ASSERT_TRUE(WindowClickTab(difal));
    WindowClick(destino);
    WindowKey(form->Widget(), Qt::Key_A, Qt::ControlModifier);
    WindowType(form->Widget(), "DE");
    WindowClick(aliquota);
    if (GetParam().modalBetween) WindowClick(pesquisa);
    EXPECT_EQ(form->ActiveControl(), nullptr);
    EXPECT_EQ(FocusedName(), "");
    WindowType(form->Widget(), "18");
    for (TEdit* edit : {natureza, reducao, aliquota}) EXPECT_EQ(edit->Text(), "6101") << edit->Name();
    EXPECT_EQ(destino->Text(), "DE");
    WindowKey(form->Widget(), Qt::Key_Tab);
    EXPECT_EQ(form->ActiveControl(), natureza);
    EXPECT_EQ(FocusedName(), "Natureza");
    WindowType(form->Widget(), "18");
    EXPECT_EQ(natureza->Text(), "18") << "Tab selects the text it reaches";
    EXPECT_TRUE(libraryErrors_.empty());
}

INSTANTIATE_TEST_SUITE_P(Ways, TakenAwayTest,
                         ::testing::Values(TakenAwayCase{"its page hidden",
                                                         [](TPageControl& pages, TTabSheet& geral, TTabSheet& difal,
                                                            TEdit&) {
                                                             difal.SetTabVisible(false);
                                                             pages.SetActivePage(&geral);
                                                         }},
                                           TakenAwayCase{"locked", [](TPageControl&, TTabSheet&, TTabSheet&,
                                                                      TEdit& aliquota) { aliquota.SetEnabled(false); }},
                                           TakenAwayCase{"locked, then a modal form closes",
                                                         [](TPageControl&, TTabSheet&, TTabSheet&, TEdit& aliquota) {
                                                             aliquota.SetEnabled(false);
                                                         },
                                                         true}));

// ------------------------------------------- the page keys and the exit

// Ctrl+Tab from a field of a page is a pick of the next page: the field's
// exit runs first, and one that refuses keeps the page and the field; an
// accepted exit lets the page change, its OnChange run once, and the focus
// go to the first field of the page reached.
TEST_F(VclTest, CtrlTabFromAFieldOfAPageRunsItsExitBeforeThePageChanges) {
    TForm* form = LibraryForm();
    form->SetClientHeight(200);
    auto* pages = new TPageControl(form);
    pages->SetName("Pages");
    pages->SetParent(form);
    pages->SetBounds(8, 8, 300, 150);
    const std::vector<TTabSheet*> sheets = AddPages(form, pages, {"Primeira", "Segunda"});
    auto* code = Make<TEdit>(form, sheets[0], "Code", 8);
    Make<TEdit>(form, sheets[1], "Second", 8);
    int changes = 0;
    pages->OnChange = [&](TObject*) { ++changes; };
    code->OnExit = [code](TObject*) { RefuseUnknownCode(*code); };
    form->Show();
    WindowClick(code);
    WindowType(form->Widget(), "999");
    VclScript::ClearShown();
    WindowKey(form->Widget(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(pages->ActivePageIndex(), 0) << "the page stays";
    EXPECT_EQ(form->ActiveControl(), code);
    EXPECT_EQ(FocusedName(), "Code");
    EXPECT_EQ(changes, 0);
    ASSERT_EQ(VclScript::Shown().size(), 1u);
    WindowType(form->Widget(), "040");
    WindowKey(form->Widget(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(pages->ActivePageIndex(), 1);
    EXPECT_EQ(FocusedName(), "Second");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(VclScript::Shown().size(), 1u) << "no second message";
    EXPECT_TRUE(libraryErrors_.empty());
}
