// The row editors of an item's aggregated taxes and of its products outside
// the price guideline, opened from the item editor's lists on the seeded
// items: each row is committed on its own, so it stays when the item's own
// changes are then discarded.

#include "framework/C_PesquisaGlobal.h"
#include "framework/C_PesquisaGlobal5.h"
#include "icms/U_GrupoIcmsItemProdutoPauta.h"
#include "icms/U_Grupo_Icms_Item.h"
#include "icms/U_Grupo_Icms_Item_Imposto.h"
#include "library/LibraryQuery.h"
#include "platform/db/Engine.h"
#include "platform/vcl/VclScript.h"
#include "tests/icms/IcmsForms.h"
#include "platform/vcl/Clipbrd.h"
#include "tests/support/MemoWays.h"
#include "tests/support/WindowInput.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tulva::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// Group 200 "Carnes bovinas": item 3 lists the products 000101 and 000102,
// item 4 has no aggregated tax.
constexpr int kGrupoCarnes = 200;
constexpr int kItemComProdutos = 3;
constexpr int kItemSemImpostos = 4;

class ItemChildRows : public IcmsForms {
protected:
    using EditorAction = std::function<void(TF_Grupo_Icms_Item& editor)>;

    void SetUp() override {
        IcmsForms::SetUp();
        HostExec("BEGIN TULVA.PKG_TULVA.SET_EMPRESA(1); END;");
    }

    // Opens the editor over the item from the group form, runs the action,
    // then changes the item's observation and closes the editor without
    // saving the item.
    void InItem(int sequencialItem, const EditorAction& action) {
        InGroup(kGrupoCarnes, [&](TF_Grupo_Icms_Detalhe& grupo) {
            VclScript::OnModalForm([&](TCustomForm& form) {
                auto& editor = dynamic_cast<TF_Grupo_Icms_Item&>(form);
                action(editor);
                editor.MainTable->FieldByName("OBSERVACAO")->SetAsString("não gravar");
                VclScript::AnswerDialog(mrNo);
                WindowClick(editor.B_Sair);
            });
            SelectItem(grupo, sequencialItem);
            WindowClick(grupo.b_modifica);
        });
        EXPECT_EQ(DatabaseValue("SELECT NVL(OBSERVACAO, '-') FROM TULVA_VEN.ITEM_GRUPO_ICMS WHERE "
                                "SEQUENCIAL_ITEM_GRUPO_ICMS = " +
                                std::to_string(sequencialItem))
                      .AsString()
                      .find("não gravar"),
                  std::string::npos)
            << "the item's own change was discarded";
    }

    // Runs the action in the row editor that the button opens.
    static void InRowEditor(TControl* button, const std::function<void(TCustomForm& form)>& action) {
        VclScript::OnModalForm(action);
        WindowClick(button);
    }

    // How many aggregated taxes the item has, and the greatest as text.
    std::string Impostos(int item) {
        return DatabaseValue(
                   "SELECT COUNT(*) || ' ' || MAX(ORDEM || ':' || CODIGO_TIPO_IMPOSTO || ':' || ALIQUOTA || "
                   "':' || FORMULA) FROM TULVA_VEN.ITEM_GRUPO_ICMS_IMPOSTO WHERE SEQUENCIAL_ITEM_GRUPO_ICMS = " +
                   std::to_string(item))
            .AsString();
    }
    double Produtos(int item) {
        return DatabaseValue(
                   "SELECT COUNT(*) FROM TULVA_VEN.ITEM_GRUPO_ICMS_PRODUTO_PAUTA WHERE "
                   "SEQUENCIAL_ITEM_GRUPO_ICMS = " +
                   std::to_string(item))
            .AsFloat();
    }
};

TEST_F(ItemChildRows, AnAggregatedTaxIsAddedChangedAndDeletedEachCommittedOnItsOwn) {
    InItem(kItemSemImpostos, [&](TF_Grupo_Icms_Item& editor) {
        InRowEditor(editor.b_adiciona, [&](TCustomForm&) {
            TF_Grupo_Icms_Item_Imposto& imposto = *F_Grupo_Icms_Item_Imposto;
            EXPECT_EQ(imposto.DBEdit3->Text(), "1") << "the order proposed for the first tax";
            Type(*imposto.DBEdit1, "4");
            imposto.DBEdit2->SetFocus();
            EXPECT_EQ(imposto.DBText4->Caption(), "PIS");
            Type(*imposto.DBEdit2, "1,65");
            Type(*imposto.DBFormula, "BASE * ALIQUOTA / 100");
            EXPECT_TRUE(VclScript::SaveImage(imposto, ScreenshotPath("F_Grupo_Icms_Item_Imposto")));
            WindowClick(imposto.B_Grava);
        });
        InRowEditor(editor.b_modifica, [&](TCustomForm&) {
            Type(*F_Grupo_Icms_Item_Imposto->DBEdit2, "2");
            WindowClick(F_Grupo_Icms_Item_Imposto->B_Grava);
        });
    });
    EXPECT_EQ(Impostos(kItemSemImpostos), "1 1:4:2:BASE * ALIQUOTA / 100");

    InItem(kItemSemImpostos, [&](TF_Grupo_Icms_Item& editor) {
        EXPECT_EQ(editor.Q_Imposto->FieldByName("DESCRICAO_TIPO_IMPOSTO")->AsString(), "PIS");
        VclScript::AnswerDialog(mrYes);
        WindowClick(editor.b_exclui);
        EXPECT_FALSE(editor.b_modifica->Enabled()) << "the list is empty again";
    });
    EXPECT_EQ(Impostos(kItemSemImpostos), "0 ");
    EXPECT_THAT(Messages(), ElementsAre("Dados alterados. Deseja gravar o registro?", "Deseja excluir registro?",
                                        "Dados alterados. Deseja gravar o registro?"));
}

// Each long text of item 10 of group 100 and of one of its aggregated taxes
// at its column's limit, on one line, as another user may have stored it:
// the item editor and the tax's row editor open with each whole.
TEST_F(ItemChildRows, LongTextsAtTheirColumnsLimitOnOneLineOpenWhole) {
    const auto oneLine = [](std::size_t limit) {
        std::string text;
        while (text.size() < limit) text += "BASE_ICMS * ALIQUOTA / 100 + ";
        text.resize(limit);
        return text;
    };
    const struct {
        const char* table;
        const char* column;
        const char* key;
        std::size_t limit;
    } columns[] = {{"item_grupo_icms_imposto", "formula", "id_item_grupo_icms_imposto = 4", 4194304},
                   {"item_grupo_icms_imposto", "formula_devolucao", "id_item_grupo_icms_imposto = 4", 4194304},
                   {"item_grupo_icms", "observacao", "sequencial_item_grupo_icms = 10", 4000},
                   {"item_grupo_icms", "observacao_simples_nacional", "sequencial_item_grupo_icms = 10", 350},
                   {"item_grupo_icms", "observacao_consumidor_final", "sequencial_item_grupo_icms = 10", 350}};
    for (const auto& c : columns) {
        const std::unique_ptr<TQuery> grava = QueryOn("data_base", {std::string("update tulva_ven.") + c.table +
                                                                    " set " + c.column + " = :texto where " + c.key});
        grava->ParamByName("texto")->SetAsString(oneLine(c.limit));
        grava->ExecSQL();
    }
    std::vector<std::pair<std::string, std::size_t>> shown;
    const auto read = [&shown](TDBMemo* memo) { shown.emplace_back(memo->Name(), memo->Text().size()); };
    InStoredItem(100, 10, [&](TF_Grupo_Icms_Item& editor) {
        for (TDBMemo* memo : {editor.DBMemo1, editor.memObsSimplesNacional, editor.edtObservacaoConsumidorFinal})
            read(memo);
        ASSERT_TRUE(editor.Q_Imposto->Locate("ID_ITEM_GRUPO_ICMS_IMPOSTO", Variant(4), {}));
        VclScript::OnModalForm([&](TCustomForm&) {
            for (TDBMemo* memo : {F_Grupo_Icms_Item_Imposto->DBFormula, F_Grupo_Icms_Item_Imposto->DBFormulaDevolucao})
                read(memo);
        });
        WindowClick(editor.b_modifica);
    });
    EXPECT_THAT(shown, ElementsAre(std::pair<std::string, std::size_t>{"DBMemo1", 4000},
                                   std::pair<std::string, std::size_t>{"memObsSimplesNacional", 350},
                                   std::pair<std::string, std::size_t>{"edtObservacaoConsumidorFinal", 350},
                                   std::pair<std::string, std::size_t>{"DBFormula", 4194304},
                                   std::pair<std::string, std::size_t>{"DBFormulaDevolucao", 4194304}));
}

// Every memo of the item editor and of its tax row's editor: each way of
// changing its text, where it holds a long line in pieces and in a short
// text after it, acts as in a plain edit; a change its column cannot hold
// is refused whole (the limit counted as the column counts it); and the
// save stores what the memo shows, as another session reads it.
TEST_F(ItemChildRows, EveryMemoOfTheItemAndItsTaxRowStoresWhatItShows) {
    const std::string emoji = "\xF0\x9F\x98\x80";
    const std::vector<MemoPlace> inANote = {{"inside a note", LineOfWords(300), 100, 0},
                                            {"selected in a note", LineOfWords(300), 98, 4}};
    const std::vector<MemoPlace> inALongLine = PlacesInALongLineAndAfter("VALOR_OPERACAO * ALIQUOTA / 100", 8);
    // The user's last change before the save, by the keys: a paste the
    // memo cannot hold refused, then what it can.
    const auto fill = [](TDBMemo& memo, const std::string& text, const std::string& refused, const std::string& taken) {
        memo.SetText(text);
        WindowClick(&memo);
        memo.SetSelStart(static_cast<int>(text.size()) / 2);
        for (const std::string& pasted : {refused, taken}) {
            Clipboard()->SetAsText(pasted);
            WindowKey(memo.Widget(), Qt::Key_V, Qt::ControlModifier);
        }
    };
    struct Memo {
        TDBMemo* memo;
        const std::vector<MemoPlace>* places;
        std::string text, refused, taken;  // the last change
        std::string shown = {};
    };
    const auto tryEach = [&](Memo& m) {
        SCOPED_TRACE(m.memo->Name());
        ASSERT_TRUE(WindowShowPages(m.memo));
        ExpectEveryWayActsAsInAPlainEdit(*m.memo, *m.places);
        const int beeps = VclScript::BeepCount();
        fill(*m.memo, m.text, m.refused, m.taken);
        EXPECT_EQ(VclScript::BeepCount() - beeps, m.refused.empty() ? 0 : 1);
        m.shown = CopiedText(*m.memo);
        EXPECT_EQ(m.shown, m.memo->Text());
    };
    std::vector<Memo> item, row;
    InStoredItem(100, 10, [&](TF_Grupo_Icms_Item& editor) {
        // 3,996 characters and a line break: two more fill the 4,000.
        item = {{editor.DBMemo1, &inALongLine, LineOfWords(3996) + "\r\n", "xyz", "xy"},
                {editor.memObsSimplesNacional, &inANote, std::string(349, 'a'), "ab", emoji},
                {editor.edtObservacaoConsumidorFinal, &inANote, std::string(340, 'a'), "0123456789", "\xC2\xA0R$"}};
        for (Memo& m : item) tryEach(m);
        WindowClick(editor.B_Grava);
        ASSERT_TRUE(editor.Q_Imposto->Locate("ID_ITEM_GRUPO_ICMS_IMPOSTO", Variant(4), {}));
        InRowEditor(editor.b_modifica, [&](TCustomForm&) {
            TF_Grupo_Icms_Item_Imposto& imposto = *F_Grupo_Icms_Item_Imposto;
            row = {{imposto.DBFormula, &inALongLine, LineOfWords(5000), "", "BASE\r\n* 2"},
                   {imposto.DBFormulaDevolucao, &inALongLine, LineOfWords(2000), "", emoji}};
            for (Memo& m : row) tryEach(m);
            WindowClick(imposto.B_Grava);
        });
    });
    const std::string columns[] = {"observacao", "observacao_simples_nacional", "observacao_consumidor_final"};
    for (std::size_t i = 0; i < item.size(); ++i)
        EXPECT_TRUE(CommittedItemValue(10, columns[i]) == item[i].shown) << columns[i];
    EXPECT_EQ(item[0].shown.size(), 4000u);
    for (const auto& [column, m] : {std::pair{"formula", row[0]}, std::pair{"formula_devolucao", row[1]}})
        EXPECT_TRUE(CommittedValue(std::string("select ") + column +
                                   " from tulva_ven.item_grupo_icms_imposto where id_item_grupo_icms_imposto = 4")
                        .AsString() == m.shown)
            << column;
    EXPECT_THAT(Messages(), IsEmpty());
}

// An item of 200 aggregated taxes whose formulas together pass the engine's
// memory bound (lowered here, as 200 rows at 4 Mi characters each would
// pass the real one, without writing gigabytes): the item opens and saves,
// and a tax row's editor shows that row's formulas whole and saves them.
TEST_F(ItemChildRows, AnItemOfAnyNumberOfTaxRowsOpensAndSaves) {
    constexpr int kLinhas = 200;
    constexpr int kAlterada = 150;
    constexpr std::size_t kTamanho = 64 * 1024;
    const auto formula = [](int linha, const char* qual) {
        std::string texto = std::to_string(linha) + qual;
        while (texto.size() < kTamanho) texto += " + VALOR_BASE * 0,17";
        texto.resize(kTamanho);
        return texto;
    };
    const std::unique_ptr<TQuery> insere =
        QueryOn("data_base", {"insert into tulva_ven.item_grupo_icms_imposto",
                              "  (id_item_grupo_icms_imposto, sequencial_item_grupo_icms, codigo_tipo_imposto,",
                              "   aliquota, ordem, formula, formula_devolucao)",
                              "values (:id, :item, 4, 1, :ordem, :formula, :devolucao)"});
    insere->Prepare();
    for (int linha = 1; linha <= kLinhas; ++linha) {
        insere->ParamByName("id")->SetAsInteger(1000 + linha);
        insere->ParamByName("item")->SetAsInteger(kItemSemImpostos);
        insere->ParamByName("ordem")->SetAsInteger(linha);
        insere->ParamByName("formula")->SetAsString(formula(linha, " venda"));
        insere->ParamByName("devolucao")->SetAsString(formula(linha, " devolucao"));
        insere->ExecSQL();
    }
    const std::int64_t formulas = std::int64_t(2) * kLinhas * kTamanho;
    struct TLimiteRestaurado {
        ~TLimiteRestaurado() { dbengine::SetEngineMemoryLimit(dbengine::kEngineMemoryBytes); }
    } restaurado;
    dbengine::SetEngineMemoryLimit(sqlite3_memory_used() + formulas / 2);

    const std::string alterada = formula(kAlterada, " venda") + " + 1";
    std::vector<std::size_t> mostradas;
    InStoredItem(kGrupoCarnes, kItemSemImpostos, [&](TF_Grupo_Icms_Item& editor) {
        EXPECT_EQ(editor.Q_Imposto->RecordCount(), kLinhas);
        ASSERT_TRUE(editor.Q_Imposto->Locate("ID_ITEM_GRUPO_ICMS_IMPOSTO", Variant(1000 + kAlterada), {}));
        InRowEditor(editor.b_modifica, [&](TCustomForm&) {
            TF_Grupo_Icms_Item_Imposto& imposto = *F_Grupo_Icms_Item_Imposto;
            EXPECT_EQ(imposto.DBFormula->Text(), formula(kAlterada, " venda"));
            EXPECT_EQ(imposto.DBFormulaDevolucao->Text(), formula(kAlterada, " devolucao"));
            WindowClick(imposto.DBFormula);
            KeyboardKey(Qt::Key_End, Qt::ControlModifier);
            KeyboardType(" + 1");
            WindowClick(imposto.B_Grava);
        });
        EXPECT_EQ(editor.Q_Imposto->RecordCount(), kLinhas);
        WindowClick(editor.B_Grava);
        EXPECT_NE(editor.ModalResult(), mrNone) << "saved";
    });
    EXPECT_THAT(Messages(), IsEmpty());
    const std::string onde = " from tulva_ven.item_grupo_icms_imposto where sequencial_item_grupo_icms = " +
                             std::to_string(kItemSemImpostos);
    EXPECT_EQ(CommittedValue("select formula" + onde + " and id_item_grupo_icms_imposto = " +
                             std::to_string(1000 + kAlterada))
                  .AsString(),
              alterada);
    EXPECT_EQ(CommittedValue("select count(*) || ' ' || sum(length(formula) + length(formula_devolucao))" + onde)
                  .AsString(),
              std::to_string(kLinhas) + " " + std::to_string(formulas + 4))
        << "every other row's formulas as they were";
}

TEST_F(ItemChildRows, OnlyAnAdministratorWritesTheFormulas) {
    for (const bool administrador : {true, false}) {
        SCOPED_TRACE(administrador ? "administrator" : "user without the role");
        if (!administrador)
            DictionaryExec(
                "DELETE FROM SYS.SYSAUTH$ WHERE PRIVILEGE# = (SELECT USER# FROM SYS.USER$ WHERE NAME = 'TULVA_ADMIN')");
        InItem(kItemSemImpostos, [&](TF_Grupo_Icms_Item& editor) {
            InRowEditor(editor.b_adiciona, [&](TCustomForm&) {
                TF_Grupo_Icms_Item_Imposto& imposto = *F_Grupo_Icms_Item_Imposto;
                for (TDBMemo* formula : {imposto.DBFormula, imposto.DBFormulaDevolucao}) {
                    EXPECT_EQ(formula->ReadOnly(), !administrador) << formula->Name();
                    EXPECT_EQ(formula->Color(), administrador ? clWindow : clMenu) << formula->Name();
                }
                for (TDBEdit* edit : {imposto.DBEdit3, imposto.DBEdit1, imposto.DBEdit2})
                    EXPECT_FALSE(edit->ReadOnly()) << edit->Name();
            });
        });
    }
    EXPECT_EQ(Impostos(kItemSemImpostos), "0 ") << "nothing saved";
}

TEST_F(ItemChildRows, TheTaxTypeLookUpOffersTheSaleTaxesOfTheCompanysCountryAndAnUnknownTypeIsRefused) {
    InItem(kItemSemImpostos, [&](TF_Grupo_Icms_Item& editor) {
        InRowEditor(editor.b_adiciona, [&](TCustomForm&) {
            TF_Grupo_Icms_Item_Imposto& imposto = *F_Grupo_Icms_Item_Imposto;
            VclScript::OnModalForm([&](TCustomForm&) {
                // Not the purchase tax 8 nor the tax 9 of another country.
                EXPECT_THAT(Column(*F_PesquisaGlobal->Query, "Código"), ElementsAre("1", "2", "3", "4", "5", "6", "7"));
                EXPECT_FALSE(F_PesquisaGlobal->Panel1->Visible()) << "no word search";
                ASSERT_TRUE(F_PesquisaGlobal->Query->Locate("Código", Variant(5), {}));
                WindowClick(F_PesquisaGlobal->B_OK);
            });
            imposto.DBEdit3->SetFocus();
            KeyboardKey(Qt::Key_F3);  // from the order field too
            EXPECT_EQ(imposto.MainTable->FieldByName("CODIGO_TIPO_IMPOSTO")->AsFloat(), 5);
            EXPECT_EQ(imposto.DBText4->Caption(), "COFINS");

            // Leaving the order field describes the type as well.
            imposto.MainTable->FieldByName("CODIGO_TIPO_IMPOSTO")->SetAsFloat(3);
            imposto.DBEdit3->SetFocus();
            imposto.DBEdit2->SetFocus();
            EXPECT_EQ(imposto.DBText4->Caption(), "IPI");

            Type(*imposto.DBEdit1, "99");
            imposto.DBEdit2->SetFocus();
            EXPECT_EQ(imposto.DBText4->Caption(), "") << "no such type";
            WindowClick(imposto.B_Grava);
            EXPECT_EQ(imposto.MainTable->State(), dsEdit) << "the row stays for correcting";
            ASSERT_EQ(Messages().size(), 1u);
            EXPECT_NE(Messages()[0].find("ORA-02291"), std::string::npos) << Messages()[0];
            VclScript::AnswerDialog(mrNo);
            WindowClick(imposto.B_Sair);
        });
        EXPECT_FALSE(editor.Q_Imposto->UpdatesPending());
        EXPECT_TRUE(editor.Q_Imposto->IsEmpty()) << "the refused row left the list";
    });
    EXPECT_EQ(Impostos(kItemSemImpostos), "0 ") << "nothing written";
}

struct ProdutoCase {
    const char* codigo;
    const char* descricao;  // shown while typing
    const char* mensagem;   // on saving
};

TEST_F(ItemChildRows, OnlyAProductOfTheItemsGroupIsDescribedAndAdded) {
    const ProdutoCase cases[] = {
        {"", "", "Por favor informe um produto!"},
        {"000201", "", "O produto informado não pertence a este Grupo de Icms!"},  // grãos, group 100
        {"999999", "", "O produto informado não pertence a este Grupo de Icms!"},
    };
    for (const ProdutoCase& c : cases) {
        SCOPED_TRACE(c.codigo);
        VclScript::ClearShown();
        InItem(kItemComProdutos, [&](TF_Grupo_Icms_Item& editor) {
            InRowEditor(editor.b_AdicionaProduto, [&](TCustomForm&) {
                TF_GrupoIcmsItemProdutoPauta& produto = *F_GrupoIcmsItemProdutoPauta;
                Type(*produto.edtProduto, c.codigo);
                EXPECT_EQ(produto.txtProduto->Caption(), c.descricao);
                WindowClick(produto.B_Grava);
                EXPECT_THAT(Messages(), ElementsAre(c.mensagem));
            });
        });
        EXPECT_EQ(Produtos(kItemComProdutos), 2) << "nothing written";
    }

    InItem(kItemComProdutos, [&](TF_Grupo_Icms_Item& editor) {
        InRowEditor(editor.b_AdicionaProduto, [&](TCustomForm&) {
            TF_GrupoIcmsItemProdutoPauta& produto = *F_GrupoIcmsItemProdutoPauta;
            VclScript::OnModalForm([&](TCustomForm&) {
                const std::vector<std::string> descricoes = Column(*F_PesquisaGlobal5->Query, "Descrição");
                EXPECT_TRUE(std::is_sorted(descricoes.begin(), descricoes.end()));
                EXPECT_EQ(
                    static_cast<double>(descricoes.size()),
                    DatabaseValue("SELECT COUNT(*) FROM TULVA_VEN.PRODUTO WHERE SEQUENCIAL_GRUPO_ICMS = 2").AsFloat())
                    << "the products of the item's group only";
                EXPECT_EQ(F_PesquisaGlobal5->ComboBox1->Text(), "Descrição");
                EXPECT_EQ(F_PesquisaGlobal5->ComboBox2->Text(), "Contendo");
                ASSERT_TRUE(F_PesquisaGlobal5->Query->Locate("Código", Variant("000103"), {}));
                WindowClick(F_PesquisaGlobal5->B_OK);
            });
            produto.edtProduto->SetFocus();
            KeyboardKey(Qt::Key_F3);
            EXPECT_EQ(produto.edtProduto->Text(), "000103");
            EXPECT_EQ(produto.txtProduto->Caption(), "Charque bovino 500 g");
            EXPECT_TRUE(VclScript::SaveImage(produto, ScreenshotPath("F_GrupoIcmsItemProdutoPauta")));
            WindowClick(produto.B_Grava);
        });
    });
    EXPECT_EQ(Produtos(kItemComProdutos), 3);

    InItem(kItemComProdutos, [&](TF_Grupo_Icms_Item& editor) {
        ASSERT_TRUE(editor.Q_ItemProdutosPauta->Locate("CODIGO_PRODUTO", Variant("000103"), {}));
        VclScript::AnswerDialog(mrYes);
        WindowClick(editor.b_ExcluiProduto);
    });
    EXPECT_EQ(Produtos(kItemComProdutos), 2);
    EXPECT_EQ(DatabaseValue("SELECT COUNT(*) FROM TULVA_VEN.ITEM_GRUPO_ICMS_PRODUTO_PAUTA WHERE SEQUENCIAL_PRODUTO = 3")
                  .AsFloat(),
              0)
        << "the product added is the one deleted";
}

TEST_F(ItemChildRows, AnEditorOpensItsOwnRowEditorWhileANewerOneHoldsTheGlobals) {
    OpenBrowse();
    auto older = std::make_unique<TF_Grupo_Icms_Item>(F_Grupo_Icms_Detalhe);
    auto newer = std::make_unique<TF_Grupo_Icms_Item>(F_Grupo_Icms_Detalhe);
    ASSERT_EQ(F_Grupo_Icms_Item_Imposto->Owner(), newer.get());
    older->Q_Imposto->ParamByName("sequencial_item_grupo_icms")->SetAsInteger(5);
    older->Q_Imposto->Open();
    TComponent* shownOwner = nullptr;
    VclScript::OnModalForm([&](TCustomForm& form) { shownOwner = form.Owner(); });
    older->EditorImposto.Altera(older->Q_Imposto);
    EXPECT_EQ(shownOwner, older.get());
}

}  // namespace
}  // namespace tulva::testing
