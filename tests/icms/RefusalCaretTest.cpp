// After a refusal of "Grava" the next key lands in the field refused or in
// none: never in another field, and never in a field of another page than
// the one the message names. Each row is a refusal reached as the user
// reaches it, with the caret left somewhere else; the key "4" typed after
// the message, the editor is left without saving, and a second connection
// reads that nothing changed.

#include "platform/vcl/VclScript.h"
#include "tests/icms/IcmsForms.h"
#include "tests/support/WindowInput.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace tulva::testing {
namespace {

using E = TF_Grupo_Icms_Item;

struct RefusalCase {
    const char* name;
    std::function<void(E&)> edit;
    TDBEdit* E::*caret;  // where the user leaves the caret before "Grava"
    const char* message;
    TTabSheet* E::*page;  // in front after the message
};

class RefusalCaret : public IcmsForms, public ::testing::WithParamInterface<RefusalCase> {
protected:
    static constexpr int kItem = 5;

    void SetUp() override {
        IcmsForms::SetUp();
        HostExec("BEGIN TULVA.PKG_TULVA.SET_EMPRESA(1); END;");
    }

    std::string Row() {
        return CommittedValue(
                   "select codigo_situacao_tributaria || '|' || aliquota || '|' || desconto_suframa || '|' || "
                   "icms_interno_destino || '|' || icms_operacao || '|' || desconta_icms_isento from "
                   "tulva_ven.item_grupo_icms where sequencial_item_grupo_icms = 5")
            .AsString();
    }
};

void Cst(E& editor, const char* cst) {
    WindowClick(editor.DBEdit3);
    KeyboardKey(Qt::Key_A, Qt::ControlModifier);
    KeyboardType(cst);
}

TEST_P(RefusalCaret, TheNextKeyChangesNoOtherField) {
    const RefusalCase& c = GetParam();
    const std::string before = Row();
    InGroup(200, [&](TF_Grupo_Icms_Detalhe& form) {
        SelectItem(form, kItem);
        InItemEditor(form.b_modifica, [&](E& editor) {
            c.edit(editor);
            TDBEdit* left = editor.*c.caret;
            WindowClick(left);
            const std::string leftText = left->Text();
            VclScript::ClearShown();
            WindowClick(editor.B_Grava);
            EXPECT_EQ(Messages(), std::vector<std::string>{c.message});
            EXPECT_EQ(editor.ModalResult(), mrNone) << "the editor stays open";
            EXPECT_EQ(editor.PageControl1->ActivePage(), editor.*c.page);
            if (TWinControl* focused = editor.ActiveControl()) {
                bool onThePage = false;
                for (TControl* p = focused; p; p = p->Parent()) onThePage = onThePage || p == editor.*c.page;
                EXPECT_TRUE(onThePage) << focused->Name() << " is on another page";
                EXPECT_TRUE(focused->Enabled()) << focused->Name();
            }
            KeyboardType("4");
            EXPECT_EQ(left->Text(), leftText) << "the key went to the field left before the save";
            VclScript::AnswerDialog(mrNo);
        });
    });
    errors_.clear();
    EXPECT_EQ(Row(), before) << "nothing written";
}

INSTANTIATE_TEST_SUITE_P(
    Ways, RefusalCaret,
    ::testing::Values(
        RefusalCase{"AdRemAmountLockedByItsCst",
                    [](E& editor) {
                        Cst(editor, "002");
                        editor.MainTable->FieldByName("ALIQUOTA")->SetValue(0.0);
                    },
                    &E::DBEdit11, "Atenção! O campo \"Valor ad rem ICMS\" deve ser informado.", &E::TabGeral},
        RefusalCase{"ExemptDiscountFromAnotherPage",
                    [](E& editor) {
                        Cst(editor, "040");
                        WindowClick(editor.DBEdit11);
                        if (!editor.dbcheckDescontaIcmsIsento->Checked()) WindowClick(editor.dbcheckDescontaIcmsIsento);
                        editor.MainTable->FieldByName("ALIQUOTA_DESCONTO_ICMS_ISENTO")->SetValue(0.0);
                    },
                    &E::DBEdit20, "É necessário informar a Aliquota de Desconto do Icms Isento na Aba Geral! ",
                    &E::TabGeral},
        RefusalCase{"AnticipatedStFromTheGeneralPage",
                    [](E& editor) {
                        editor.MainTable->FieldByName("ICMS_INTERNO_DESTINO")->SetValue(10.0);
                        editor.MainTable->FieldByName("ICMS_OPERACAO")->SetValue(0.0);
                    },
                    &E::DBEdit11,
                    "Na aba Substituição Tributária Antecipada, se o campo \"ICMS Interno do Destino\" estiver "
                    "preenchido, o campo \"ICMS Sobre Operação\" também deverá conter valor ! ",
                    &E::TabSheet2}),
    [](const ::testing::TestParamInfo<RefusalCase>& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace tulva::testing
