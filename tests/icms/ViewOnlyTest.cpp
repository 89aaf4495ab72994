// A group opened to view stays view-only until it is closed, whatever opens
// and closes inside it: a user who may not change groups views an item,
// and then neither the buttons, nor the grid's keys, nor a handler reached
// anyway change the group's items, as a second connection reads them.

#include "platform/vcl/VclScript.h"
#include "tests/icms/IcmsForms.h"
#include "tests/support/WindowInput.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>
#include <ostream>

namespace tulva::testing {
namespace {

using ::testing::ElementsAre;

struct Viewer {
    const char* name;
    const char* user;
    const char* password;
    // Only the update right denied: inserting and deleting allowed.
    bool onlyUpdateDenied;
};

void PrintTo(const Viewer& v, std::ostream* os) { *os << v.name; }

class ViewOnly : public IcmsForms, public ::testing::WithParamInterface<Viewer> {
protected:
    ViewOnly() {
        user_ = GetParam().user;
        password_ = GetParam().password;
    }
    void SetUp() override {
        IcmsForms::SetUp();
        if (GetParam().onlyUpdateDenied)
            HostExec(
                "update tulva.direito_usuario set no_insert = 0, no_update = 1, no_delete = 0 where usuario = 'TULVA'");
    }

    int CommittedItems() {
        return static_cast<int>(
            CommittedValue("select count(*) from tulva_ven.item_grupo_icms i join tulva_ven.grupo_icms g on "
                           "g.sequencial_grupo_icms = i.sequencial_grupo_icms where g.codigo_grupo_icms = 100")
                .AsInteger());
    }

    static void ExpectNothingOffered(TF_Grupo_Icms_Detalhe& form, const char* when) {
        SCOPED_TRACE(when);
        for (TSpeedButton* button : {form.b_adiciona, form.b_modifica, form.b_exclui, form.SpeedButton2, form.B_Novo,
                                     form.B_Grava, form.SpeedButton1})
            EXPECT_FALSE(button->Enabled()) << button->Name();
        for (TMenuItem* item : {form.Adiciona1, form.Modifica1, form.Exclui1, form.Copiar1, form.Novo1, form.Grava1})
            EXPECT_FALSE(item->Enabled()) << item->Name();
    }
};

TEST_P(ViewOnly, AViewedItemLeavesTheGroupViewOnly) {
    const int items = CommittedItems();
    ASSERT_GT(items, 1);
    InGroup(100, [&](TF_Grupo_Icms_Detalhe& form) {
        ExpectNothingOffered(form, "opened");
        bool viewed = false;
        VclScript::OnModalForm([&](TCustomForm& shown) {
            auto& editor = dynamic_cast<TF_Grupo_Icms_Item&>(shown);
            viewed = true;
            EXPECT_FALSE(editor.B_Grava->Enabled()) << "the item opens read-only";
            WindowKey(editor.Widget(), Qt::Key_Escape);
        });
        DoubleClickCurrentRow(*form.DBGrid1);
        ASSERT_TRUE(viewed);
        ExpectNothingOffered(form, "after an item was viewed");
        VclScript::ClearShown();

        // The grid's keys: Ctrl+Del (answered Yes, were it asked) and Insert.
        WindowClick(form.DBGrid1);
        KeyboardKey(Qt::Key_Delete, Qt::ControlModifier);
        KeyboardKey(Qt::Key_Insert);
        for (const VclScript::ShownItem& item : VclScript::Shown())
            EXPECT_NE(item.Kind, VclScript::ShownKind::ModalForm) << item.Text;
        ExpectNothingOffered(form, "after the grid's keys");

        RunHandlerOfDisabled(form.b_exclui);
        RunHandlerOfDisabled(form.b_adiciona);
        RunHandlerOfDisabled(form.SpeedButton2);
    });
    EXPECT_THAT(Messages(),
                ElementsAre("Usuário sem permissão para excluir itens.", "Usuário sem permissão para incluir itens.",
                            "Usuário sem permissão para copiar itens."));
    EXPECT_EQ(CommittedItems(), items);
}

// The group's own fields take no typing while it is view-only; a user who
// may change it, in the same list afterwards, types and saves there again.
TEST_P(ViewOnly, TheGroupsFieldsTakeNoTypingUntilAUserMayChangeIt) {
    const std::string descricao =
        CommittedValue("select descricao from tulva_ven.grupo_icms where codigo_grupo_icms = 100").AsString();
    auto typeInto = [](TDBEdit* edit, const std::string& text) {
        WindowClick(edit);
        KeyboardKey(Qt::Key_A, Qt::ControlModifier);
        KeyboardKey(Qt::Key_Delete);
        KeyboardType(text);
    };
    std::vector<std::string> shown;
    InGroup(100, [&](TF_Grupo_Icms_Detalhe& form) {
        typeInto(form.DBEdit1, "101");
        typeInto(form.DBEdit2, "Outra descrição");
        shown = {form.DBEdit1->Text(), form.DBEdit2->Text()};
        WindowClick(form.B_Sair);
    });
    EXPECT_THAT(shown, ElementsAre("100", descricao));
    EXPECT_THAT(Messages(), ::testing::IsEmpty());
    EXPECT_EQ(CommittedValue("select descricao from tulva_ven.grupo_icms where codigo_grupo_icms = 100").AsString(),
              descricao);
    if (!GetParam().onlyUpdateDenied) return;

    HostExec("update tulva.direito_usuario set no_update = 0 where usuario = 'TULVA'");
    InGroup(100, [&](TF_Grupo_Icms_Detalhe& form) {
        typeInto(form.DBEdit2, "Outra descrição");
        WindowClick(form.B_Grava);
    });
    EXPECT_THAT(Messages(), ::testing::IsEmpty());
    EXPECT_EQ(CommittedValue("select descricao from tulva_ven.grupo_icms where codigo_grupo_icms = 100").AsString(),
              "Outra descrição");
}

INSTANTIATE_TEST_SUITE_P(Users, ViewOnly,
                         ::testing::Values(Viewer{"OnlyUpdateDenied", kUser, kPassword, true},
                                           Viewer{"Consulta", kReader, kReaderPassword, false}));

}  // namespace
}  // namespace tulva::testing
