// What the user types after the focus moved lands in the field they see
// it in, and a refused code holds however the user tries to leave it: the
// seeded items driven with the mouse and keys, what was saved read from a
// second connection.

#include "framework/C_PesquisaGlobal.h"
#include "icms/U_Grupo_Icms_Item.h"
#include "icms/U_Grupo_Icms_Item_Imposto.h"
#include "platform/vcl/VclScript.h"
#include "tests/icms/IcmsForms.h"
#include "tests/support/WindowInput.h"

#include <QTableView>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tulva::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;


class UserFocus : public IcmsForms {
protected:
    void SetUp() override {
        IcmsForms::SetUp();
        HostExec("BEGIN TULVA.PKG_TULVA.SET_EMPRESA(1); END;");
    }

    static void Key(TCustomForm& form, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        WindowKey(form.Widget(), key, modifiers);
    }

    // The tab of the page as the strip shows it, counted among the visible ones.
    static int TabOf(const TTabSheet& page) {
        int tab = 0;
        for (int i = 0; i < page.PageIndex(); ++i) tab += page.PageControl()->Pages(i)->TabVisible() ? 1 : 0;
        return tab;
    }
};

// Enter into a field that holds a value selects it, so the value typed
// replaces it: the aggregated tax's rate after its type, and the Suframa
// discount.
TEST_F(UserFocus, AValueTypedAfterEnterReplacesTheOldOneAndIsSavedAsTyped) {
    InStoredItem(200, 4, [&](TF_Grupo_Icms_Item& editor) {
        ASSERT_TRUE(WindowClickTab(editor.TabImpostoAgregado));
        VclScript::OnModalForm([&](TCustomForm& form) {
            TF_Grupo_Icms_Item_Imposto& imposto = *F_Grupo_Icms_Item_Imposto;
            VclScript::OnModalForm([](TCustomForm&) {
                ASSERT_TRUE(F_PesquisaGlobal->Query->Locate("Código", Variant(3), {}));
                WindowClick(F_PesquisaGlobal->B_OK);
            });
            WindowClick(imposto.DBEdit1);
            Key(form, Qt::Key_F3);
            ASSERT_EQ(imposto.DBText4->Caption(), "IPI");
            Key(form, Qt::Key_Return);
            ASSERT_EQ(imposto.ActiveControl(), imposto.DBEdit2);
            WindowType(form.Widget(), "10");
            Key(form, Qt::Key_Return);
            WindowType(form.Widget(), "BASE_IPI * ALIQUOTA / 100");
            WindowClick(imposto.B_Grava);
        });
        WindowClick(editor.b_adiciona);
    });
    EXPECT_EQ(CommittedValue("select aliquota || ' ' || formula from tulva_ven.item_grupo_icms_imposto "
                             "where sequencial_item_grupo_icms = 4")
                  .AsString(),
              "10 BASE_IPI * ALIQUOTA / 100");

    InStoredItem(100, 10, [&](TF_Grupo_Icms_Item& editor) {
        TWinControl* before = editor.FindNextControl(editor.DBEdit11, false, true);
        WindowClick(before);
        Key(editor, Qt::Key_Return);
        ASSERT_EQ(editor.ActiveControl(), editor.DBEdit11);
        WindowType(editor.Widget(), "7");
        WindowClick(editor.B_Grava);
        EXPECT_NE(editor.ModalResult(), mrNone) << "saved";
    });
    EXPECT_EQ(CommittedItemValue(10, "DESCONTO_SUFRAMA"), "7");
    EXPECT_THAT(Messages(), IsEmpty());
}

// The copy's category after its message, and its tax situation entered by
// Enter: what is typed replaces what the field showed.
TEST_F(UserFocus, TheCopyWritesTheValuesTypedAfterItsMessageAndAfterEnter) {
    InGroup(200, [&](TF_Grupo_Icms_Detalhe& form) {
        SelectItem(form, 3);
        InCopyForm(form, [&](TF_Grupo_Icms_Detalhe_Copiar& copy) {
            Type(*copy.Edit1, "SP");
            Type(*copy.nEdit2, "7");
            WindowClick(copy.SpeedButton5);
            ASSERT_EQ(copy.ActiveControl(), copy.nEdit2);
            WindowType(copy.Widget(), "4");
            WindowClick(copy.nEdit3);
            Key(copy, Qt::Key_Return);
            ASSERT_EQ(copy.ActiveControl(), copy.Edit2);
            WindowType(copy.Widget(), "020");
            WindowClick(copy.SpeedButton5);
            EXPECT_NE(copy.ModalResult(), mrNone) << "written";
        });
    });
    EXPECT_THAT(Messages(), ElementsAre("Atenção! Esta categoria está desativada!"));
    EXPECT_EQ(CommittedValue("select destino || ' ' || sequencial_categoria_pedido || ' ' || "
                             "codigo_situacao_tributaria from tulva_ven.item_grupo_icms where "
                             "sequencial_item_grupo_icms = (select max(sequencial_item_grupo_icms) from "
                             "tulva_ven.item_grupo_icms)")
                  .AsString(),
              "SP 4 020");
}

// A quick click on the tab "Geral" after an unknown Simples Nacional CST:
// the message, the page stays, and the save refuses the CST again.
TEST_F(UserFocus, AnUnknownCstHoldsAgainstAQuickClickOnATabAndIsNeverSaved) {
    struct Case {
        int grupo;
        int item;
        const char* cst;
    };
    for (const Case& c : {Case{200, 3, "999"}, Case{100, 10, "997"}}) {
        SCOPED_TRACE(c.cst);
        VclScript::ClearShown();
        const std::string stored = CommittedItemValue(c.item, "CST_SIMPLES_NACIONAL");
        InStoredItem(c.grupo, c.item, [&](TF_Grupo_Icms_Item& editor) {
            ASSERT_TRUE(WindowClickTab(editor.tabSimplesNacional));
            Tick(editor.ckbPossuiExcecaoSimplesNacional, true);
            WindowClick(editor.edtCSTSimplesNacional);
            Key(editor, Qt::Key_A, Qt::ControlModifier);
            WindowType(editor.Widget(), c.cst);
            {
                QuickClicks quick;
                WindowClickTab(editor.PageControl1, TabOf(*editor.TabGeral));
            }
            EXPECT_EQ(editor.PageControl1->ActivePage(), editor.tabSimplesNacional) << "the page stays";
            EXPECT_EQ(editor.ActiveControl(), editor.edtCSTSimplesNacional);
            WindowClick(editor.B_Grava);
            EXPECT_TRUE(editor.Visible()) << "the save stops";
            EXPECT_EQ(editor.ActiveControl(), editor.edtCSTSimplesNacional);
        });
        EXPECT_THAT(Messages(), ElementsAre(kCstNaoEncontrada, kCstNaoEncontrada));
        EXPECT_EQ(CommittedItemValue(c.item, "CST_SIMPLES_NACIONAL"), stored);
    }
}

// A quick click on the row COFINS after an unknown CST: the current row of
// the aggregated taxes stays the one it was.
TEST_F(UserFocus, AnUnknownCstHoldsAgainstAQuickClickOnAGridRow) {
    InStoredItem(100, 10, [&](TF_Grupo_Icms_Item& editor) {
        ASSERT_TRUE(WindowClickTab(editor.TabImpostoAgregado));
        const std::vector<std::string> taxes = Column(*editor.Q_Imposto, "DESCRICAO_TIPO_IMPOSTO");
        const auto cofins = std::find(taxes.begin(), taxes.end(), "COFINS");
        ASSERT_NE(cofins, taxes.end());
        const std::string current = editor.Q_Imposto->FieldByName("DESCRICAO_TIPO_IMPOSTO")->AsString();
        ASSERT_NE(current, "COFINS");
        WindowClick(editor.DBEdit3);
        Key(editor, Qt::Key_A, Qt::ControlModifier);
        WindowType(editor.Widget(), "996");
        {
            QuickClicks quick;
            WindowClickCell(qobject_cast<QTableView*>(editor.DBGrid1->Widget()),
                            static_cast<int>(cofins - taxes.begin()), 0);
        }
        EXPECT_EQ(editor.ActiveControl(), editor.DBEdit3);
        EXPECT_EQ(editor.Q_Imposto->FieldByName("DESCRICAO_TIPO_IMPOSTO")->AsString(), current);
    });
    EXPECT_THAT(Messages(), ElementsAre(kCstNaoEncontrada));
}

// "DE" in the destination hides the tab DIFAL of the field clicked: no
// field takes the focus, so the 18 typed next reaches none, and Tab goes on
// from the destination.
TEST_F(UserFocus, AClickOnAFieldTheDestinationHidesLeavesTheKeysToNoField) {
    const std::string natureza = CommittedItemValue(17, "CODIGO_NATUREZA_OPERACAO");
    InStoredItem(100, 17, [&](TF_Grupo_Icms_Item& editor) {
        ASSERT_TRUE(WindowClickTab(editor.tbsDIFAL));
        WindowClick(editor.DBEdit4);
        Key(editor, Qt::Key_A, Qt::ControlModifier);
        WindowType(editor.Widget(), "de");
        WindowClick(editor.edtAliquotaInternaDestino);
        EXPECT_FALSE(editor.tbsDIFAL->TabVisible());
        EXPECT_EQ(editor.PageControl1->ActivePage(), editor.TabGeral);
        EXPECT_EQ(editor.ActiveControl(), nullptr) << "no field gets the focus";
        WindowType(editor.Widget(), "18");
        EXPECT_EQ(editor.DBEdit4->Text(), "DE");
        EXPECT_EQ(editor.DBEdit2->Text(), natureza);
        Key(editor, Qt::Key_Tab);
        EXPECT_EQ(editor.ActiveControl(), editor.DBEdit2) << "where Tab from the destination goes";
        WindowClick(editor.B_Grava);
        EXPECT_NE(editor.ModalResult(), mrNone) << "saved";
    });
    EXPECT_THAT(Messages(), IsEmpty());
    EXPECT_EQ(CommittedItemValue(17, "DESTINO"), "DE");
    EXPECT_EQ(CommittedItemValue(17, "CODIGO_NATUREZA_OPERACAO"), natureza);
}

}  // namespace
}  // namespace tulva::testing
