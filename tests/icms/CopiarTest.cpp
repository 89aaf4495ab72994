// The copy of an item to another destination, category, operation nature,
// tax situation or rate, as the user makes it from the group form.

#include "framework/C_PesquisaGlobal.h"
#include "platform/vcl/Clipbrd.h"
#include "platform/vcl/VclScript.h"
#include "tests/icms/IcmsForms.h"
#include "tests/support/WindowInput.h"

#include <QApplication>
#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace tulva::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Item 3 of group 200: DE, category 1, CFOP 5101, CST 020, with a retention,
// a presumed credit and two products outside the price guideline.
constexpr int kGrupo = 200;
constexpr int kItem = 3;

class Copiar : public IcmsForms {
protected:
    int ItemsOfGroup() {
        return static_cast<int>(
            HostValue("select count(*) from tulva_ven.item_grupo_icms where sequencial_grupo_icms = 2").AsInteger());
    }
    std::string NewItemValue(const std::string& column) {
        return HostValue("select " + column + " from tulva_ven.item_grupo_icms where sequencial_item_grupo_icms = " +
                         "(select max(sequencial_item_grupo_icms) from tulva_ven.item_grupo_icms)")
            .AsString();
    }
    // Opens the copy of the item and runs the action in it.
    void CopyItem(int item, const std::function<void(TF_Grupo_Icms_Detalhe_Copiar&)>& action) {
        InGroup(kGrupo, [&](TF_Grupo_Icms_Detalhe& form) {
            SelectItem(form, item);
            InCopyForm(form, action);
        });
    }
};

TEST_F(Copiar, ShowsTheSourceAndOffersItsValuesAsTheTarget) {
    CopyItem(kItem, [&](TF_Grupo_Icms_Detalhe_Copiar& copy) {
        EXPECT_EQ(copy.Caption(), "Copiar Item Grupo ICMS");
        EXPECT_EQ(copy.DBText2->Caption(), "DE");
        EXPECT_EQ(copy.DBText8->Caption(), "Dentro do Estado");
        EXPECT_EQ(copy.Edit1->Text(), "DE");
        EXPECT_EQ(copy.Label14->Caption(), "Dentro do Estado");
        EXPECT_EQ(copy.nEdit2->Value(), 1);
        EXPECT_EQ(copy.Label15->Caption(), "Venda normal");
        EXPECT_EQ(copy.nEdit3->Text(), "5101");
        EXPECT_EQ(copy.Edit2->Text(), "020");
        EXPECT_DOUBLE_EQ(copy.nEdit5->Value(), 12);
        EXPECT_TRUE(VclScript::SaveImage(copy, ScreenshotPath("grupo_icms_copiar")));
    });
    EXPECT_THAT(Messages(), IsEmpty());
}

TEST_F(Copiar, WritesTheItemsBasicRuleUnderTheTargetValuesAndNothingElse) {
    bool reopened = false;
    InGroup(kGrupo, [&](TF_Grupo_Icms_Detalhe& form) {
        SelectItem(form, kItem);
        InCopyForm(form, [&](TF_Grupo_Icms_Detalhe_Copiar& copy) {
            Type(*copy.Edit1, " mt");
            Type(*copy.nEdit3, "6101");
            Type(*copy.nEdit5, "7");
            WindowClick(copy.SpeedButton5);
            EXPECT_NE(copy.ModalResult(), mrNone) << "closed once written";
        });
        reopened = Column(*form.Q_Item_Grupo_Icms, "DESTINO").size() == 6;
    });
    EXPECT_THAT(Messages(), IsEmpty());
    EXPECT_TRUE(reopened);
    const struct {
        const char* column;
        const char* value;
    } expected[] = {// The target values, the destination as stored.
                    {"DESTINO", "MT"},
                    {"SEQUENCIAL_GRUPO_ICMS", "2"},
                    {"CODIGO_NATUREZA_OPERACAO", "6101"},
                    {"SEQUENCIAL_CATEGORIA_PEDIDO", "1"},
                    {"CODIGO_SITUACAO_TRIBUTARIA", "020"},
                    {"ALIQUOTA", "7"},
                    // The source's basic rule.
                    {"REDUCAO", "41,6667"},
                    {"OBSERVACAO", "Base de cálculo reduzida conforme RICMS/MS."},
                    {"GERA_COMISSAO", "1"},
                    {"ICMS_INTERNO", "17"},
                    {"MARGEM_LUCRO", "0"},
                    {"IVA_INCISO", ""},
                    {"ALIQUOTA_CONSUMIDOR_FINAL", ""},
                    // The retention and the presumed credit are not copied.
                    {"GERAR_TITULO_PAGAR_RETENCAO", "0"},
                    {"ALIQUOTA_RETENCAO", "0"},
                    {"ALIQUOTA_CREDITO_PRESUMIDO", ""},
                    {"EMPRESA_LOCAL_RETENCAO", ""},
                    {"MOTREDADREM", "9"}};
    for (const auto& e : expected) EXPECT_EQ(NewItemValue(e.column), e.value) << e.column;
    EXPECT_GE(HostValue("select max(sequencial_item_grupo_icms) from tulva_ven.item_grupo_icms").AsInteger(), 1000)
        << "the key comes from the sequence";
    EXPECT_EQ(HostValue("select count(*) from tulva_ven.item_grupo_icms_produto_pauta where sequencial_item_grupo_icms "
                        "= (select max(sequencial_item_grupo_icms) from tulva_ven.item_grupo_icms)")
                  .AsInteger(),
              0);
}

// The rate box refuses, with a beep and nothing changed, a paste of more
// digits than its number holds and an emoji typed over its text; the rate
// pasted next is the one written.
TEST_F(Copiar, TheRateBoxRefusesALongPasteAndAnEmojiAndWritesTheRatePasted) {
    std::vector<std::string> shown;
    int beeps = 0;
    CopyItem(kItem, [&](TF_Grupo_Icms_Detalhe_Copiar& copy) {
        Type(*copy.Edit1, " mt");
        Type(*copy.nEdit3, "6101");
        const int before = VclScript::BeepCount();
        WindowClick(copy.nEdit5);  // selects the whole number
        Clipboard()->SetAsText(std::string(100000, '9'));
        KeyboardKey(Qt::Key_V, Qt::ControlModifier);
        shown.push_back(copy.nEdit5->Text());
        KeyboardType("😀");
        shown.push_back(copy.nEdit5->Text());
        beeps = VclScript::BeepCount() - before;
        Clipboard()->SetAsText("7,5");
        KeyboardKey(Qt::Key_V, Qt::ControlModifier);
        WindowClick(copy.SpeedButton5);
    });
    EXPECT_THAT(shown, ElementsAre("12,00", "12,00"));
    EXPECT_EQ(beeps, 2);
    EXPECT_THAT(Messages(), IsEmpty());
    EXPECT_EQ(NewItemValue("DESTINO"), "MT");
    EXPECT_EQ(NewItemValue("ALIQUOTA"), "7,5");
}

TEST_F(Copiar, AnOperationNatureWithDecimalsIsWrittenAsTheNumberShown) {
    CopyItem(9, [&](TF_Grupo_Icms_Detalhe_Copiar& copy) {
        EXPECT_EQ(copy.nEdit3->Text(), "5102,1");
        Type(*copy.Edit1, "FE");
        WindowClick(copy.SpeedButton5);
    });
    EXPECT_THAT(Messages(), IsEmpty());
    EXPECT_EQ(NewItemValue("CODIGO_NATUREZA_OPERACAO"), "5102,1");
    EXPECT_EQ(NewItemValue("SEQUENCIAL_CATEGORIA_PEDIDO"), "0") << "category 0 passes the category check";
}

// The row about to be written passes the item's own checks of its codes,
// with their messages, or the editor would refuse it afterwards.
TEST_F(Copiar, IsRefusedWithItsMessageAndWritesNothing) {
    struct Case {
        const char* why;
        const char* destino;
        const char* categoria;
        const char* natureza;
        const char* situacao;
        const char* message;
        int item = kItem;
        const char* aliquota = nullptr;
        const char* foco = nullptr;
    };
    for (const Case& c :
         {Case{"same destination and category, other CFOP", "de", "1", "5102", "020",
               "Item Grupo ICMS já existe! Por favor, verifique!"},
          Case{"inactive category", "SP", "5", "5101", "020", "Atenção! Esta categoria está desativada!"},
          Case{"unknown category", "SP", "77", "5101", "020", "Categoria não cadastrada!"},
          Case{"unknown destination", "ZZ", "1", "5101", "020", "Destino informado não encontrado!", kItem, nullptr,
               "Edit1"},
          Case{"unknown operation nature", "SP", "1", "5.102", "020", "Natureza de Operação informada não encontrada!"},
          Case{"no operation nature", "SP", "1", "", "020", "É necessário informar a Natureza de Operação!"},
          Case{"unknown tax situation", "SP", "1", "5101", "999",
               "Situação Tributária do ICMS informada não encontrada!", kItem, nullptr, "Edit2"},
          Case{"unknown tax situation, the rate left last", "SP", "1", "5101", "999",
               "Situação Tributária do ICMS informada não encontrada!", kItem, "12", "Edit2"},
          Case{"no tax situation", "SP", "1", "5101", "", "É necessário informar a Situação Tributária do ICMS", kItem,
               nullptr, "Edit2"},
          Case{"a reduction the CST forbids", "SP", "1", "5101", "000",
               "Atenção! A Situação Tributária \"000\" não permite o campo \"Redução\".", kItem, nullptr, "Edit2"},
          Case{"a rate the CST forbids", "SP", "1", "5101", "040",
               "Atenção! A Situação Tributária \"040\" não permite o campo \"Alíquota\".", kItem, "12", "nEdit5"},
          Case{"substitution without the internal ICMS", "MS", "1", "5101", "010",
               "Atenção! O campo \"ICMS Interno do Destino\" do grupo \"Parâmetros Substituição Tributária\" da aba "
               "\"Geral\" deve ser informado.",
               6, "12"}}) {
        SCOPED_TRACE(c.why);
        VclScript::ClearShown();
        const int before = ItemsOfGroup();
        CopyItem(c.item, [&](TF_Grupo_Icms_Detalhe_Copiar& copy) {
            Type(*copy.Edit1, c.destino);
            Type(*copy.nEdit2, c.categoria);
            Type(*copy.nEdit3, c.natureza);
            Type(*copy.Edit2, c.situacao);
            if (c.aliquota) Type(*copy.nEdit5, c.aliquota);
            WindowClick(copy.SpeedButton5);
            EXPECT_EQ(copy.ModalResult(), mrNone) << "open for another choice";
            if (c.foco) {
                EXPECT_EQ(copy.ActiveControl()->Name(), c.foco);
                const auto* campo = dynamic_cast<TWinControl*>(copy.FindComponent(c.foco));
                EXPECT_TRUE(campo && QApplication::focusWidget() == campo->Widget()) << "the caret";
            }
        });
        EXPECT_THAT(Messages(), ElementsAre(c.message));
        EXPECT_EQ(ItemsOfGroup(), before);
    }
}

TEST_F(Copiar, APointTypedInTheOperationNatureBecomesAComma) {
    CopyItem(kItem, [&](TF_Grupo_Icms_Detalhe_Copiar& copy) {
        Type(*copy.nEdit3, "5.102");
        EXPECT_EQ(copy.nEdit3->Text(), "5,102");
    });
}

TEST_F(Copiar, F3OpensTheLookUpWhoseChoiceFillsTheFieldAndACancelLeavesIt) {
    CopyItem(kItem, [&](TF_Grupo_Icms_Detalhe_Copiar& copy) {
        copy.Edit1->SetFocus();
        VclScript::OnModalForm([](TCustomForm&) {});
        KeyboardKey(Qt::Key_F3);
        EXPECT_EQ(copy.Edit1->Text(), "DE") << "cancelled";
        VclScript::OnModalForm([](TCustomForm& lookup) {
            auto& pesquisa = dynamic_cast<TF_PesquisaGlobal&>(lookup);
            ASSERT_TRUE(pesquisa.Query->Locate("Região UF", Variant("MT"), {}));
            WindowClick(pesquisa.B_OK);
        });
        KeyboardKey(Qt::Key_F3);
        EXPECT_EQ(copy.Edit1->Text(), "MT");
        EXPECT_EQ(copy.Label14->Caption(), "Mato Grosso");
    });
    EXPECT_THAT(Messages(), IsEmpty());
}

TEST_F(Copiar, NeedsExactlyOneSelectedItem) {
    InGroup(kGrupo, [&](TF_Grupo_Icms_Detalhe& form) {
        form.DBGrid1->SelectedRows().Clear();
        WindowClick(form.SpeedButton2);
        SelectItem(form, kItem);
        form.Q_Item_Grupo_Icms->First();
        form.DBGrid1->SelectedRows().SetCurrentRowSelected(true);
        WindowClick(form.SpeedButton2);
    });
    EXPECT_THAT(Messages(), ElementsAre("Selecione um registro!!!", "Selecione um registro!!!"));
    EXPECT_EQ(F_Grupo_Icms_Detalhe_Copiar, nullptr);
}

// Each demo item with a CST (among them a CST 061 with its ad rem rate
// retained before, 7, and rates of four decimals, 7 and 29) copied to a
// category of its own with the target values the form offers, then saved
// in the editor with no change.
TEST_F(Copiar, EveryItemCopiedIsSavedByTheEditorWithTheSourcesRates) {
    const std::string taxas =
        "aliquota || '|' || reducao || '|' || margem_lucro || '|' || reducao_substituicao || '|' || icms_interno || "
        "'|' || aliquota_consumidor_final || '|' || reducao_consumidor_final || '|' || adremicmsret";
    const auto taxasDoItem = [&](int item) {
        return CommittedValue(
                   "select " + taxas +
                   " from tulva_ven.item_grupo_icms where sequencial_item_grupo_icms = " + std::to_string(item))
            .AsString();
    };
    const int itens = static_cast<int>(HostValue("select max(sequencial_item_grupo_icms) from "
                                                 "tulva_ven.item_grupo_icms")
                                           .AsInteger());
    for (int item = 1; item <= itens; ++item) {
        if (HostValue("select codigo_situacao_tributaria from tulva_ven.item_grupo_icms where "
                      "sequencial_item_grupo_icms = " +
                      std::to_string(item))
                .IsNull())
            continue;  // refused by the copy as by the editor
        SCOPED_TRACE(item);
        VclScript::ClearShown();
        const int grupo = static_cast<int>(
            HostValue("select g.codigo_grupo_icms from tulva_ven.grupo_icms g, tulva_ven.item_grupo_icms i where "
                      "g.sequencial_grupo_icms = i.sequencial_grupo_icms and i.sequencial_item_grupo_icms = " +
                      std::to_string(item))
                .AsInteger());
        const std::string categoria = std::to_string(900 + item);
        HostExec("insert into tulva_ven.categoria_pedido (sequencial_categoria_pedido, descricao) values (" +
                 categoria + ", 'Categoria " + categoria + "')");
        InGroup(grupo, [&](TF_Grupo_Icms_Detalhe& form) {
            SelectItem(form, item);
            VclScript::OnModalForm([&](TCustomForm& shown) {
                auto& copy = dynamic_cast<TF_Grupo_Icms_Detalhe_Copiar&>(shown);
                WindowClick(copy.nEdit2);
                WindowType(copy.nEdit2->Widget(), categoria);
                WindowClick(copy.SpeedButton5);
            });
            WindowClick(form.SpeedButton2);
        });
        const int copia = static_cast<int>(
            HostValue("select max(sequencial_item_grupo_icms) from tulva_ven.item_grupo_icms").AsInteger());
        ASSERT_GT(copia, itens) << "not copied";
        InStoredItem(grupo, copia, [&](TF_Grupo_Icms_Item& editor) {
            WindowClick(editor.B_Grava);
            EXPECT_EQ(editor.MainTable->State(), dsBrowse) << "not saved";
        });
        EXPECT_THAT(Messages(), IsEmpty());
        EXPECT_EQ(taxasDoItem(copia), taxasDoItem(item));
    }
}

}  // namespace
}  // namespace tulva::testing
