// Opening an item or a benefit changes nothing stored, and the CST's locks
// of the rate and the reduction hold, on the screen and when saving.

#include "icms/U_GrupoIcmsItemProdutoPauta.h"
#include "icms/U_Grupo_Icms_Item_BeneficioFiscal.h"
#include "library/LibraryApplication.h"
#include "platform/vcl/VclScript.h"
#include "tests/icms/IcmsForms.h"
#include "tests/support/WindowInput.h"

#include <gmock/gmock.h>

#include <string>

namespace tulva::testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

constexpr const char* kPergunta = "Dados alterados. Deseja gravar o registro?";

class ItemAbertura : public IcmsForms {
protected:
    void SetUp() override {
        IcmsForms::SetUp();
        HostExec("BEGIN TULVA.PKG_TULVA.SET_EMPRESA(1); END;");
    }

    std::string Stored(const std::string& table, const std::string& key, int id, const std::string& columns) {
        return DatabaseValue("select " + columns + " from tulva_ven." + table + " where " + key + " = " +
                             std::to_string(id))
            .AsString();
    }
};

// Every demo item: among them a monophasic CST with its reduction (28), a
// reduction type 0 with no final-consumer reduction stored (1, 4, 13), a
// rate the CST forbids (6).
TEST_F(ItemAbertura, AnItemNobodyTouchedClosesWithoutAQuestionAndStaysAsStored) {
    const int itens = static_cast<int>(DatabaseValue("select max(sequencial_item_grupo_icms) from "
                                                     "tulva_ven.item_grupo_icms")
                                           .AsInteger());
    const std::string colunas =
        "aliquota || '|' || reducao || '|' || reducao_consumidor_final || '|' || "
        "aliquota_destino || '|' || icms_diferido || '|' || tipo_fundo_pobreza_difal";
    for (int item = 1; item <= itens; ++item) {
        SCOPED_TRACE(item);
        VclScript::ClearShown();
        const int grupo = static_cast<int>(
            DatabaseValue(
                "select g.codigo_grupo_icms from tulva_ven.grupo_icms g, tulva_ven.item_grupo_icms i "
                "where g.sequencial_grupo_icms = i.sequencial_grupo_icms and i.sequencial_item_grupo_icms = " +
                std::to_string(item))
                .AsInteger());
        const std::string antes = Stored("item_grupo_icms", "sequencial_item_grupo_icms", item, colunas);
        InStoredItem(grupo, item, [&](TF_Grupo_Icms_Item& editor) {
            if (item == 28) {
                EXPECT_EQ(editor.DBEdit6->Text(), "10,0000");
                EXPECT_TRUE(editor.DBEdit6->Enabled());
            }
            WindowClick(editor.B_Sair);  // a question would be answered Yes
        });
        EXPECT_THAT(Messages(), Not(Contains(kPergunta)));
        EXPECT_EQ(Stored("item_grupo_icms", "sequencial_item_grupo_icms", item, colunas), antes);
    }
}

TEST_F(ItemAbertura, ABenefitOpenedKeepsItsAccountOfAnotherCompany) {
    InStoredItem(100, 10, [&](TF_Grupo_Icms_Item& editor) {
        ASSERT_TRUE(editor.Qr_BeneficioFiscal->Locate("ID_GRUPO_ICMS_BENEFICIO_FISCAL", Variant(4), {}));
        WindowClickTab(editor.TabS_BeneficioFiscal);
        VclScript::OnModalForm([&](TCustomForm& form) {
            auto& beneficio = dynamic_cast<TF_Grupo_Icms_Item_BeneficioFiscal&>(form);
            EXPECT_EQ(beneficio.MainTable->FieldByName("CONTA_CONTABIL_RETENCAO")->AsInteger(), 10);
            WindowClick(beneficio.B_Sair);
        });
        WindowClick(editor.Spb_AtualizaBeneficioFiscal);
    });
    EXPECT_THAT(Messages(), Not(Contains(kPergunta)));
    EXPECT_EQ(Stored("grupo_icms_beneficio_fiscal", "id_grupo_icms_beneficio_fiscal", 4, "conta_contabil_retencao"),
              "10");
}

// Price-guideline rows are saved on their own: the item is untouched.
TEST_F(ItemAbertura, PriceGuidelineRowsAloneLeaveTheItemUnchanged) {
    const struct {
        int grupo;
        int item;
        const char* produto;
    } cases[] = {{200, 3, "000103"}, {100, 13, "000201"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        VclScript::ClearShown();
        InStoredItem(c.grupo, c.item, [&](TF_Grupo_Icms_Item& editor) {
            WindowClickTab(editor.TabProdutoPauta);
            VclScript::OnModalForm([&](TCustomForm&) {
                TF_GrupoIcmsItemProdutoPauta& produto = *F_GrupoIcmsItemProdutoPauta;
                Type(*produto.edtProduto, c.produto);
                WindowClick(produto.B_Grava);
            });
            WindowClick(editor.b_AdicionaProduto);
            ASSERT_TRUE(editor.Q_ItemProdutosPauta->Locate("CODIGO_PRODUTO", Variant(c.produto), {}));
            VclScript::AnswerDialog(mrYes);
            WindowClick(editor.b_ExcluiProduto);
            WindowClick(editor.B_Sair);
        });
        EXPECT_THAT(Messages(), ElementsAre("Deseja excluir registro?"));
    }
}

// The rate of a taxation type 2 and the reduction of a reduction type 0
// stay locked after the whole opening; a forbidden value stored is refused
// on saving, with the cursor in the CST, whose exit clears it.
TEST_F(ItemAbertura, TheCstLocksHoldAndTheSaveRefusesWhatTheyForbid) {
    const struct {
        int grupo;
        int item;
        const char* cst;
        const char* coluna;
        const char* campo;
    } cases[] = {{100, 1, "000", "reducao", "Redução"}, {200, 6, "040", "aliquota", "Alíquota"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cst);
        VclScript::ClearShown();
        HostExec(std::string("update tulva_ven.item_grupo_icms set ") + c.coluna +
                 " = 10 where sequencial_item_grupo_icms = " + std::to_string(c.item));
        InStoredItem(c.grupo, c.item, [&](TF_Grupo_Icms_Item& editor) {
            TDBEdit* travado = std::string(c.coluna) == "reducao" ? editor.DBEdit6 : editor.DBEdit5;
            EXPECT_FALSE(travado->Enabled());
            EXPECT_FALSE(travado->CanFocus());
            WindowClick(editor.B_Grava);
            EXPECT_EQ(editor.ActiveControl(), editor.DBEdit3);
            EXPECT_EQ(Stored("item_grupo_icms", "sequencial_item_grupo_icms", c.item, c.coluna), "10");
            KeyboardKey(Qt::Key_Tab);
            WindowClick(editor.B_Grava);
        });
        EXPECT_THAT(Messages(), ElementsAre(std::string("Atenção! A Situação Tributária \"") + c.cst +
                                            "\" não permite o campo \"" + c.campo + "\"."));
        EXPECT_EQ(Stored("item_grupo_icms", "sequencial_item_grupo_icms", c.item, c.coluna), "0")
            << "leaving the CST cleared it";
    }
}

// Item 30's retention account has a cost centre and the item no cost
// object: with the unified chart and presumed credit on, its page shows and
// the save brings it forward.
TEST_F(ItemAbertura, ARetentionWithoutItsCostObjectIsRefusedOnItsPage) {
    InStoredItem(300, 30, [&](TF_Grupo_Icms_Item& editor) {
        EXPECT_TRUE(editor.TabSheet1->TabVisible());
        WindowClick(editor.B_Grava);
        EXPECT_EQ(editor.PageControl1->ActivePage()->Name(), "TabSheet1");
        EXPECT_EQ(editor.ActiveControl(), editor.DBEdit16);
    });
    EXPECT_THAT(Messages(), ElementsAre("É necessário informar o Objeto de Custo na Aba Crédito Presumido! "));
    EXPECT_EQ(Stored("item_grupo_icms", "sequencial_item_grupo_icms", 30, "nvl(objeto_custo_retencao, 0)"), "0");
}

}  // namespace
}  // namespace tulva::testing
