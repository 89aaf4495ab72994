// The tax-group forms driven by the input a user sends: keys and clicks
// through the window system to the window under the pointer, so a window
// that a modal one blocks never hears them, and modal windows running
// their own loops.

#include "platform/vcl/Dialogs.h"
#include "platform/vcl/VclScript.h"
#include "plugin/Tulva.h"
#include "tests/icms/IcmsForms.h"
#include "tests/support/WindowInput.h"

#include <QApplication>
#include <QDialog>
#include <QTableView>
#include <QTimer>
#include <QWindow>

#include <gmock/gmock.h>

#include <functional>

namespace tulva::testing {
namespace {

using ::testing::IsEmpty;

// A visible window of Qt's own (not a form), such as a report preview.
QDialog* ShownDialog() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QDialog*>(widget); dialog && dialog->isVisible()) return dialog;
    return nullptr;
}

// Runs the action inside the loop of the next Qt dialog that shows while
// `waiting` holds; a window left open afterwards is closed, so that a
// preview that cannot take input fails the test instead of hanging it.
void InNextDialog(const bool& waiting, std::function<void(QDialog&)> action, bool& leftOpen) {
    QTimer::singleShot(0, [&waiting, action = std::move(action), &leftOpen] {
        QDialog* dialog = ShownDialog();
        if (!dialog) {
            if (waiting) InNextDialog(waiting, action, leftOpen);
            return;
        }
        action(*dialog);
        leftOpen = dialog->isVisible();
        if (leftOpen) dialog->reject();
    });
}

QPoint CellCentre(const TControl& grid, int row, int column) {
    auto* table = qobject_cast<QTableView*>(grid.Widget());
    return table->visualRect(table->model()->index(row, column)).center();
}

QWidget* Viewport(const TControl& grid) { return qobject_cast<QTableView*>(grid.Widget())->viewport(); }

class UserInput : public IcmsForms {};

// Cadastros -> "Grupos de ICMS (modal)", Ctrl+P, Esc, "&Sair".
TEST_F(UserInput, TheModalListsPreviewComesUpInFrontTakesTheKeysAndClosesWithEsc) {
    struct Seen {
        bool preview = false;
        bool modal = false;
        bool active = false;
        bool inFrontOfTheList = false;
        bool leftOpen = true;
        bool listClosed = false;
    } seen;
    VclScript::OnModalForm([&](TCustomForm& list) {
        bool printing = true;
        InNextDialog(
            printing,
            [&](QDialog& preview) {
                seen.preview = true;
                seen.modal = QApplication::activeModalWidget() == &preview;
                seen.active = QApplication::activeWindow() == &preview;
                seen.inFrontOfTheList = preview.windowHandle()->transientParent() == list.Widget()->windowHandle();
                WindowKey(&preview, Qt::Key_Escape);
            },
            seen.leftOpen);
        VclScript::SetScripted(false);  // the preview runs its own loop
        WindowKey(list.Widget(), Qt::Key_P, Qt::ControlModifier);
        VclScript::SetScripted(true);
        printing = false;
        auto& browse = dynamic_cast<TF_Grupo_Icms&>(list);
        WindowClick(browse.B_Sair);
        seen.listClosed = list.ModalResult() != mrNone;
    });
    executa_grupo_icms(true);  // as the host's export runs it
    EXPECT_TRUE(seen.preview);
    EXPECT_TRUE(seen.modal);
    EXPECT_TRUE(seen.active);
    EXPECT_TRUE(seen.inFrontOfTheList);
    EXPECT_FALSE(seen.leftOpen) << "Esc did not close the preview";
    EXPECT_TRUE(seen.listClosed);
    EXPECT_EQ(F_Grupo_Icms, nullptr);
    EXPECT_THAT(Messages(), IsEmpty());
}

// A form opened from a modal form is a dialog window in front of it.
TEST_F(UserInput, AFormOpenedFromTheModalListIsADialogInFrontOfIt) {
    TF_Grupo_Icms& browse = OpenBrowse();
    SelectGroup(200);
    Qt::WindowType type = Qt::Window;
    bool inFront = false;
    bool minimiseBox = true;
    InGroupForm(browse.B_Altera, [&](TF_Grupo_Icms_Detalhe& form) {
        type = form.Widget()->windowType();
        inFront = form.Widget()->windowHandle()->transientParent() == browse.Widget()->windowHandle();
        minimiseBox = form.Widget()->windowFlags().testFlag(Qt::WindowMinimizeButtonHint);
    });
    EXPECT_EQ(type, Qt::Dialog);
    EXPECT_TRUE(inFront);
    EXPECT_FALSE(minimiseBox);
}

TEST_F(UserInput, ADoubleClickOnAGroupOpensItAndOneOnAnItemOpensTheItem) {
    TF_Grupo_Icms& browse = OpenBrowse();
    browse.Q_Grupo_Icms->Last();  // the click moves to the row it lands on
    std::string group;
    std::string expectedItem;
    std::string item;
    VclScript::OnModalForm([&](TCustomForm& shown) {
        auto& form = dynamic_cast<TF_Grupo_Icms_Detalhe&>(shown);
        group = form.DBEdit1->Text();
        const std::vector<std::string> keys = Column(*form.Q_Item_Grupo_Icms, "SEQUENCIAL_ITEM_GRUPO_ICMS");
        ASSERT_GE(keys.size(), 2u);
        expectedItem = keys[1];
        form.Q_Item_Grupo_Icms->First();
        VclScript::OnModalForm([&](TCustomForm& shownEditor) {
            auto& editor = dynamic_cast<TF_Grupo_Icms_Item&>(shownEditor);
            item = editor.MainTable->FieldByName("SEQUENCIAL_ITEM_GRUPO_ICMS")->AsString();
            editor.MainTable->Cancel();
        });
        WindowDoubleClick(Viewport(*form.DBGrid1), CellCentre(*form.DBGrid1, 1, 0));
    });
    WindowDoubleClick(Viewport(*browse.DBGrid1), CellCentre(*browse.DBGrid1, 0, 0));
    EXPECT_EQ(group, "100");
    EXPECT_EQ(item, expectedItem) << "the item editor did not open on the item clicked";
    EXPECT_THAT(Messages(), IsEmpty());
}

TEST_F(UserInput, TheGroupCodeRefusesLettersAndNamesItselfWhenTextDoesNotConvert) {
    TF_Grupo_Icms& browse = OpenBrowse();
    std::string typed;
    int beeps = 0;
    InGroupForm(browse.B_Novo, [&](TF_Grupo_Icms_Detalhe& form) {
        const int before = VclScript::BeepCount();
        Type(*form.DBEdit1, "9902X");
        typed = form.DBEdit1->Text();
        beeps = VclScript::BeepCount() - before;
        form.DBEdit1->SetText("99-02");  // pasted
        Type(*form.DBEdit2, "Grupo");
    });
    EXPECT_EQ(typed, "9902");
    EXPECT_EQ(beeps, 1);
    ASSERT_FALSE(Messages().empty());
    EXPECT_EQ(Messages().front(), "'99-02' não é um valor válido para o campo CODIGO_GRUPO_ICMS.");
}

// An emoji is one key the number filter refuses as it refuses a letter, so
// the code saved is the digits typed.
TEST_F(UserInput, AnEmojiTypedIntoTheGroupCodeIsRefusedAndTheDigitsAreSaved) {
    TF_Grupo_Icms& browse = OpenBrowse();
    std::string typed;
    int beeps = 0;
    InGroupForm(browse.B_Novo, [&](TF_Grupo_Icms_Detalhe& form) {
        const int before = VclScript::BeepCount();
        Type(*form.DBEdit1, "97😀");
        typed = form.DBEdit1->Text();
        beeps = VclScript::BeepCount() - before;
        Type(*form.DBEdit2, "Grupo digitado");
        WindowClick(form.B_Grava);
    });
    EXPECT_EQ(typed, "97");
    EXPECT_EQ(beeps, 1);
    EXPECT_THAT(Messages(), IsEmpty());
    EXPECT_EQ(CommittedValue("select descricao from tulva_ven.grupo_icms where codigo_grupo_icms = 97").AsString(),
              "Grupo digitado");
}

}  // namespace
}  // namespace tulva::testing
