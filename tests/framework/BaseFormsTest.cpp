#include "framework/C_Form.h"
#include "framework/C_Form5.h"
#include "library/U_TULVA.h"
#include "platform/vcl/DBGrids.h"
#include "platform/vcl/StdCtrls.h"
#include "tests/framework/LibraryForms.h"
#include "tests/support/WindowInput.h"

#include <QWidget>

#include <functional>
#include <ostream>
#include <string>

namespace tulva::testing {
namespace {

struct Generation {
    const char* name;
    std::function<TForm*(TComponent* owner)> create;
    bool enterStartsNewLineInMemo;
};

void PrintTo(const Generation& generation, std::ostream* os) { *os << generation.name; }

const Generation kGenerations[] = {
    {"TF_Single_Form", [](TComponent* owner) { return new TF_Single_Form(owner); }, false},
    {"TF_Single_Form5", [](TComponent* owner) { return new TF_Single_Form5(owner); }, true},
};

// A feature dialog of either generation with an edit, a memo, a grid over
// the companies and a last edit, in that tab order.
class BaseForms : public LibraryForms, public ::testing::WithParamInterface<Generation> {
protected:
    void SetUp() override {
        LibraryForms::SetUp();
        AttachLibrary();
        form_ = GetParam().create(application_.get());
        edit_ = Add<TEdit>("Edit1", 40, 21);
        memo_ = Add<TMemo>("Memo1", 64, 40);
        grid_ = Add<TDBGrid>("DBGrid1", 108, 70);
        last_ = Add<TEdit>("Edit2", 182, 21);

        query_ = new TQuery(form_);
        query_->SetDatabaseName("Data_Base");
        query_->SQL()->Add("select CODIGO_EMPRESA, RAZAO_SOCIAL, RAMO_ATIVIDADE from TULVA_FIS.EMPRESA");
        source_ = new TDataSource(form_);
        source_->SetDataSet(query_);
        grid_->SetDataSource(source_);
        query_->Open();
    }

    template <class Control> Control* Add(const std::string& name, int top, int height) {
        auto* control = new Control(form_);
        control->SetName(name);
        control->SetParent(form_);
        control->SetBounds(8, top, 300, height);
        control->SetTabStop(true);
        return control;
    }

    void ShowWithFocusOn(TWinControl* control) {
        form_->Show();
        control->SetFocus();
    }

    TForm* form_ = nullptr;
    TEdit* edit_ = nullptr;
    TMemo* memo_ = nullptr;
    TDBGrid* grid_ = nullptr;
    TEdit* last_ = nullptr;
    TQuery* query_ = nullptr;
    TDataSource* source_ = nullptr;
};

TEST_P(BaseForms, EnterInAnEditMovesTheFocusOnAndNeverReachesTheEdit) {
    ShowWithFocusOn(edit_);
    KeyboardType("abc");
    KeyboardKey(Qt::Key_Return);
    EXPECT_EQ(form_->ActiveControl(), memo_);
    EXPECT_EQ(edit_->Text(), "abc");
}

TEST_P(BaseForms, EnterInAGridSelectsTheNextColumnAndWrapsFromTheLastToTheFirst) {
    ASSERT_EQ(grid_->FieldCount(), 3);
    ShowWithFocusOn(grid_);
    for (int expected : {1, 2, 0, 1}) {
        KeyboardKey(Qt::Key_Return);
        EXPECT_EQ(grid_->SelectedIndex(), expected);
    }
    EXPECT_EQ(form_->ActiveControl(), grid_);
    EXPECT_EQ(query_->RecNo(), 1) << "the row stays";
}

TEST_P(BaseForms, EnterInAMemoMovesOnOrStartsANewLineByGeneration) {
    ShowWithFocusOn(memo_);
    KeyboardType("linha");
    KeyboardKey(Qt::Key_Return);
    KeyboardType("dois");
    if (GetParam().enterStartsNewLineInMemo) {
        EXPECT_EQ(form_->ActiveControl(), memo_);
        EXPECT_EQ(memo_->Lines().Count(), 2);
        EXPECT_EQ(memo_->Lines().Strings(1), "dois");
    } else {
        EXPECT_EQ(form_->ActiveControl(), grid_);
        EXPECT_EQ(memo_->Text(), "linha");
    }
}

TEST_P(BaseForms, EscClosesAModalFormWithTheCancelResult) {
    TModalResult whileShown = mrNone;
    VclScript::OnModalForm([&](TCustomForm& shown) {
        edit_->SetFocus();
        KeyboardKey(Qt::Key_Escape);
        whileShown = shown.ModalResult();
    });
    EXPECT_EQ(form_->ShowModal(), mrCancel);
    EXPECT_EQ(whileShown, mrCancel) << "Esc itself ended the loop";
}

TEST_P(BaseForms, EscAndTheExitButtonHideAModelessForm) {
    for (const std::function<void()>& close :
         {std::function<void()>([] { KeyboardKey(Qt::Key_Escape); }),
          std::function<void()>([this] { WindowClick(static_cast<TSpeedButton*>(form_->FindComponent("B_Sair"))); })}) {
        ShowWithFocusOn(last_);
        close();
        EXPECT_FALSE(form_->Visible());
    }
}

TEST_P(BaseForms, ShowingAndDestroyingKeepTheFrameworkGlobals) {
    FormCriado = false;
    TForm* second = GetParam().create(application_.get());
    EXPECT_TRUE(FormCriado);
    EXPECT_NE(second->Name(), form_->Name()) << "a second instance gets a name of its own";

    form_->Show();
    EXPECT_EQ(NomeFormAtivo, form_->Name());
    second->Show();
    EXPECT_EQ(NomeFormAtivo, second->Name());
    delete form_;
    form_ = nullptr;
    EXPECT_EQ(NomeFormAtivo, "") << "although the second form is on screen";
    EXPECT_TRUE(second->Visible());
}

TEST_P(BaseForms, ARunningModalFormShowsItsCaptionAndCannotBeMinimised) {
    form_->SetCaption("Grupo Icms");
    std::string title;
    bool minimiseButton = true;
    VclScript::OnModalForm([&](TCustomForm& shown) {
        title = shown.Widget()->windowTitle().toStdString();
        minimiseButton = shown.Widget()->windowFlags().testFlag(Qt::WindowMinimizeButtonHint);
    });
    form_->ShowModal();
    EXPECT_EQ(title, "Grupo Icms");
    EXPECT_FALSE(minimiseButton);
}

INSTANTIATE_TEST_SUITE_P(BothGenerations, BaseForms, ::testing::ValuesIn(kGenerations),
                         [](const ::testing::TestParamInfo<Generation>& generation) {
                             return std::string(generation.param.name);
                         });

TEST(FormNames, ASecondInstanceUnderTheSameOwnerIsNumberedAsTheFormLoaderDoes) {
    TComponent owner(nullptr);
    auto* first = new TF_Single_Form(&owner);
    auto* second = new TF_Single_Form(&owner);
    auto* third = new TF_Single_Form5(&owner);
    EXPECT_EQ(first->Name(), "F_Single_Form");
    EXPECT_EQ(second->Name(), "F_Single_Form_1");
    EXPECT_EQ(third->Name(), "F_Single_Form5");
}

}  // namespace
}  // namespace tulva::testing
