// The fiscal-benefit form of an item as a user meets it: the group form
// opened from the list window, the item editor over one of its items, and
// the benefit form opened on the editor's benefit rows, on the seeded ERP
// database.

#include "framework/C_PesquisaGlobal5.h"
#include "icms/U_Grupo_Icms_Item.h"
#include "icms/U_Grupo_Icms_Item_BeneficioFiscal.h"
#include "icms/U_Grupo_Icms_Item_BeneficioFiscal_DadosAdicionais.h"
#include "library/LibraryApplication.h"
#include "library/U_TULVA.h"
#include "platform/vcl/Clipbrd.h"
#include "platform/vcl/VclScript.h"
#include "tests/icms/IcmsForms.h"
#include "tests/support/MemoWays.h"
#include "tests/support/WindowInput.h"

#include <QImage>
#include <QTableView>
#include <QWidget>

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tulva::testing {
namespace {

using ::testing::IsEmpty;

// The defaults of a new benefit row where the item editor gives none yet:
// a presumed credit with every rate 0.
void PreparaBeneficios(TF_Grupo_Icms_Item& editor, double item) {
    // The hook and the reopen below both work on the editor's own benefit query, so this reference
    // lives exactly as long as the editor passed in.
    TQuery& beneficios = *editor.Qr_BeneficioFiscal;
    // The hook is installed only when the query has no AfterInsert yet, so a handler the editor
    // already set is left in place.
    if (!beneficios.AfterInsert)
        beneficios.AfterInsert = [&beneficios, item](TDataSet*) {
            // Each new row takes its key from the database sequence, so rows added across tests
            // never share an id.
            beneficios.FieldByName("ID_GRUPO_ICMS_BENEFICIO_FISCAL")
                ->SetAsFloat(ProximoSequencial("TULVA_VEN.SQ_GRUPO_ICMS_BENEFICIO_FISCAL"));
            // This ties the new row to the item whose benefits the query was opened for below.
            beneficios.FieldByName("SEQUENCIAL_ITEM_GRUPO_ICMS")->SetAsFloat(item);
            // "CP" is the kind the first test expects the combo to show as "Crédito Presumido" on
            // a new row.
            beneficios.FieldByName("BENEFICIO_FISCAL")->SetAsString("CP");
            // These five columns start at 0 rather than null; two of them are flags, so 0 also
            // means the payable and the resolution start unticked.
            for (const char* zero : {"ALIQUOTA_CREDITO_PRESUMIDO", "ALIQUOTA_RETENCAO", "GERAR_TITULO_PAGAR_RETENCAO",
                                     "ALIQUOTA_CUSTO_ICMS", "POSSUI_RESOLUCAO_SEFAZ_33"})
                beneficios.FieldByName(zero)->SetAsFloat(0);
        };
    // The query is closed before its parameter changes, so the Open below reads only this item's
    // benefit rows.
    beneficios.Close();
    beneficios.ParamByName("sequencial_item_grupo_icms")->SetAsFloat(item);
    beneficios.Open();
}

// The fixture drives the real forms, inside the group and item windows opened by IcmsForms,
// against the seeded database.
class GrupoIcmsBeneficioFiscal : public IcmsForms {
protected:
    void SetUp() override {
        IcmsForms::SetUp();
        // Every test runs with company 1 as the session's current company; the account-key and
        // permission cases below assume it.
        HostExec("BEGIN TULVA.PKG_TULVA.SET_EMPRESA(1); END;");
    }

    using FormAction = std::function<void(TF_Grupo_Icms_Item_BeneficioFiscal& form)>;
    // Novo inserts a row through the form; Altera edits the row under the editor query's cursor,
    // so a Locate must come first.
    enum class Modo { Novo, Altera };

    // Inside the group form of the group with this code, the item editor
    // over the item (created directly, as the group form has it for a use),
    // closed afterwards without saving the item.
    void InItem(int grupo, double item, const std::function<void(TF_Grupo_Icms_Item& editor)>& action) {
        // The group form is opened by code, and the whole editor lifetime happens inside it, so
        // F_Grupo_Icms_Detalhe is valid during the action.
        InGroup(grupo, [&](TF_Grupo_Icms_Detalhe& group) {
            // If the item is not in the group's item query, the ASSERT leaves only this lambda and
            // the action never runs.
            ASSERT_TRUE(group.Q_Item_Grupo_Icms->Locate("SEQUENCIAL_ITEM_GRUPO_ICMS", Variant(item), {}));
            // The editor is owned by the unique_ptr, so it is freed when this lambda ends; that is
            // the "closed without saving" of InItem.
            auto editor = std::make_unique<TF_Grupo_Icms_Item>(&LibraryApplication());
            // The defaults and the reopened query must be in place before the action adds or
            // locates benefit rows.
            PreparaBeneficios(*editor, item);
            action(*editor);
        });
    }

    // The benefit form for one add or change, as the editor opens it; the
    // action runs with the form on screen.
    void InBenefit(TF_Grupo_Icms_Item& editor, Modo modo, const FormAction& action) {
        // The form is put in the global that Libera clears; it is created before the modal handler
        // is registered and the mode call is made.
        F_Grupo_Icms_Item_BeneficioFiscal = new TF_Grupo_Icms_Item_BeneficioFiscal(&LibraryApplication());
        // The handler is registered before NovoRegistro or AlteraRegistro shows the form modally,
        // so the action runs while it is on screen; a different form would make the dynamic_cast
        // throw std::bad_cast.
        VclScript::OnModalForm(
            [action](TCustomForm& form) { action(dynamic_cast<TF_Grupo_Icms_Item_BeneficioFiscal&>(form)); });
        // The add or change runs through vcl::Guarded on the form; control comes back here only
        // after the modal form has closed.
        vcl::Guarded(F_Grupo_Icms_Item_BeneficioFiscal, [&] {
            // Both calls take the editor's benefit query, the same one PreparaBeneficios opened
            // for the item.
            if (modo == Modo::Novo) F_Grupo_Icms_Item_BeneficioFiscal->NovoRegistro(editor.Qr_BeneficioFiscal);
            else F_Grupo_Icms_Item_BeneficioFiscal->AlteraRegistro(editor.Qr_BeneficioFiscal);
        });
        // The form is freed only after the modal call returns, so the action never sees a deleted
        // form.
        Libera();
        // Reopening lets the editor's query see what the form committed; later Locate calls on
        // CODIGO_EMPRESA or the id depend on it.
        editor.Qr_BeneficioFiscal->Close();
        editor.Qr_BeneficioFiscal->Open();
    }

    static void Libera() {
        // The global is cleared before the delete, so nothing that reads it during destruction
        // finds the form being destroyed.
        TF_Grupo_Icms_Item_BeneficioFiscal* form = F_Grupo_Icms_Item_BeneficioFiscal;
        F_Grupo_Icms_Item_BeneficioFiscal = nullptr;
        delete form;
    }

    // Types into the field and leaves it for the next one, as Tab does; a
    // refusal keeps the focus in the field.
    static void Enter(TWinControl& edit, const std::string& text, TWinControl& next) {
        // Typing alone does not run the field's exit check; moving the focus does, and the tests
        // read ActiveControl to see whether the field refused.
        Type(edit, text);
        // If the exit check refuses, the focus stays in edit, which the code-check test relies on.
        vcl::Guarded(&next, [&] { next.SetFocus(); });
    }

    // The condition is pasted into the WHERE clause as written, so callers pass valid SQL text
    // with its quotes.
    int Benefits(const std::string& condition) {
        return DatabaseValue("select count(*) from tulva_ven.grupo_icms_beneficio_fiscal where " + condition)
            .AsInteger();
    }

    std::string LastMessage() const {
        // Messages are taken in order, so the last one is the most recent dialog text.
        const std::vector<std::string> messages = Messages();
        // With no message yet an empty string is returned, so a comparison fails with a readable
        // value instead of reading past an empty vector.
        return messages.empty() ? std::string() : messages.back();
    }
};

// Pixels of the control as drawn whose colour is far from grey.
int ColouredPixels(const TControl& control) {
    // The control's widget is grabbed as it is rendered, so a disabled look shows up in the
    // pixels.
    const QImage shown = control.Widget()->grab().toImage();
    int coloured = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const QColor c = shown.pixelColor(x, y);
            // A pixel counts when its largest and smallest channels differ by more than 60; (200,
            // 120, 40) differs by 160 and counts, while any grey such as (128, 128, 128) differs
            // by 0. The bool adds 1 or 0.
            coloured += std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}) > 60;
        }
    return coloured;
}

TEST_F(GrupoIcmsBeneficioFiscal, ABenefitAddedChangedAndDeletedIsCommittedOnItsOwn) {
    // Group 100 with item 1 is where the benefit is added, changed and deleted.
    InItem(100, 1, [&](TF_Grupo_Icms_Item& editor) {
        InBenefit(editor, Modo::Novo, [&](TF_Grupo_Icms_Item_BeneficioFiscal& form) {
            // The kind shown comes from the "CP" set by the AfterInsert hook in PreparaBeneficios.
            EXPECT_EQ(form.DBLookupComboBox1->Text(), "Crédito Presumido");
            // Leaving the company field with 1 fills its state, name and formula, which the next
            // three checks read.
            Enter(*form.Edit_CodigoEmpresa, "1", *form.DBEdit3);
            EXPECT_EQ(form.DBText3->Caption(), "MS");
            EXPECT_NE(form.DBText2->Caption(), "");
            EXPECT_EQ(form.DBMemo2->Text(), "VALOR_ICMS * ALIQUOTA_CREDITO_PRESUMIDO / 100");
            Enter(*form.DBEdit3, "7", *form.DBEdit4);
            Enter(*form.DBEdit4, "Decreto 1/2024", *form.DBEdit6);
            // DBEdit5 is typed but the focus goes to DBEdit1, so its own exit check runs when
            // DBEdit1 is entered.
            Enter(*form.DBEdit5, "MS020001", *form.DBEdit1);
            Enter(*form.DBEdit1, "MS020002", *form.DBEdit2);
            Enter(*form.DBEdit2, "1", *form.DBM_Observacao);
            // Leaving the history field with 1 fills its description.
            EXPECT_EQ(form.DBText1->Caption(), "Crédito presumido na saída de carne bovina");
            Type(*form.DBM_Observacao, "Crédito presumido");
            WindowClick(form.B_Grava);
        });
        // The row is already in the database while the item editor is still open, which is what
        // "committed on its own" means here.
        EXPECT_EQ(Benefits("sequencial_item_grupo_icms = 1 and codigo_empresa = 1 and uf = 'MS' and "
                           "aliquota_credito_presumido = 7 and id_historico_icms = 1 and "
                           "observacao = 'Crédito presumido' and decreto = 'Decreto 1/2024'"),
                  1);
        // The editor's cursor is moved to the new row, since Altera edits whatever row the cursor
        // is on.
        ASSERT_TRUE(editor.Qr_BeneficioFiscal->Locate("CODIGO_EMPRESA", Variant(1), {}));
        InBenefit(editor, Modo::Altera, [&](TF_Grupo_Icms_Item_BeneficioFiscal& form) {
            // Benefit and company of a saved row cannot change.
            EXPECT_FALSE(form.DBLookupComboBox1->Enabled());
            EXPECT_FALSE(form.Edit_CodigoEmpresa->Enabled());
            EXPECT_FALSE(form.SpB_Empresa->Enabled());
            // The screenshot is saved before any change so it shows the locked controls.
            EXPECT_TRUE(VclScript::SaveImage(form, ScreenshotPath("beneficio_fiscal_alteracao")));
            // The disabled company button must draw no pixel whose channel spread exceeds 60,
            // while the history button keeps some.
            EXPECT_EQ(ColouredPixels(*form.SpB_Empresa), 0) << "a disabled button greys its picture";
            EXPECT_GT(ColouredPixels(*form.B_HistoricoEFD), 0);
            Enter(*form.DBEdit4, "Decreto 2/2024", *form.DBEdit6);
            WindowClick(form.B_Grava);
        });
        EXPECT_EQ(Benefits("sequencial_item_grupo_icms = 1 and decreto = 'Decreto 2/2024'"), 1);
    });
    // The item editor was closed without saving its item.
    EXPECT_EQ(Benefits("sequencial_item_grupo_icms = 1 and decreto = 'Decreto 2/2024'"), 1);

    // A fresh editor and group form are opened; the deletion then runs without showing the benefit
    // form at all.
    InItem(100, 1, [&](TF_Grupo_Icms_Item& editor) {
        ASSERT_TRUE(editor.Qr_BeneficioFiscal->Locate("CODIGO_EMPRESA", Variant(1), {}));
        F_Grupo_Icms_Item_BeneficioFiscal = new TF_Grupo_Icms_Item_BeneficioFiscal(&LibraryApplication());
        // The Yes answer is queued before ExcluiRegistro asks, so the confirmation closes by
        // itself.
        VclScript::AnswerDialog(mrYes);
        F_Grupo_Icms_Item_BeneficioFiscal->ExcluiRegistro(editor.Qr_BeneficioFiscal);
        // The form is freed here, since no InBenefit frees it on this path.
        Libera();
    });
    EXPECT_EQ(Benefits("sequencial_item_grupo_icms = 1"), 0);
    // The confirmation must be the only message shown in the whole test, so neither the add nor
    // the change raised any.
    EXPECT_EQ(Messages(), std::vector<std::string>{"Deseja excluir registro?"});
}

// The rate takes no more decimals than it shows once left, so that the
// benefit stored reads back as the text shown.
TEST_F(GrupoIcmsBeneficioFiscal, TheRateTakesNoMoreDecimalsThanItShows) {
    // These are filled inside the forms and checked only after every form has closed.
    std::string left;
    int beeps = 0;
    InItem(100, 1, [&](TF_Grupo_Icms_Item& editor) {
        InBenefit(editor, Modo::Novo, [&](TF_Grupo_Icms_Item_BeneficioFiscal& form) {
            Enter(*form.Edit_CodigoEmpresa, "1", *form.DBEdit3);
            const int before = VclScript::BeepCount();
            // With two decimals shown, the third decimal key of "12,345" is refused with one beep,
            // leaving "12,34".
            Type(*form.DBEdit3, "12,345");
            beeps = VclScript::BeepCount() - before;
            // Tab leaves the field, so the text read next is what the field keeps after its exit
            // handling.
            KeyboardKey(Qt::Key_Tab);
            left = form.DBEdit3->Text();
            Enter(*form.DBEdit4, "Decreto 1/2024", *form.DBEdit6);
            Enter(*form.DBEdit5, "MS020001", *form.DBEdit1);
            Enter(*form.DBEdit1, "MS020002", *form.DBEdit2);
            Enter(*form.DBEdit2, "1", *form.DBM_Observacao);
            Type(*form.DBM_Observacao, "Crédito presumido");
            WindowClick(form.B_Grava);
        });
    });
    EXPECT_THAT(Messages(), IsEmpty());
    EXPECT_EQ(left, "12,34");
    EXPECT_EQ(beeps, 1);
    // CommittedValue must read 12.34, which matches the "12,34" the field showed.
    EXPECT_EQ(CommittedValue("select count(*) from tulva_ven.grupo_icms_beneficio_fiscal where "
                             "sequencial_item_grupo_icms = 1 and aliquota_credito_presumido = 12.34")
                  .AsInteger(),
              1);
}

TEST_F(GrupoIcmsBeneficioFiscal, EachKindOfBenefitHasItsLayout) {
    // Group 200 item 3 carries the rates used below: 12 and the 41.6667 reduction.
    InItem(200, 3, [&](TF_Grupo_Icms_Item& editor) {
        InBenefit(editor, Modo::Novo, [&](TF_Grupo_Icms_Item_BeneficioFiscal& form) {
            // The presumed-credit layout is the full 638-pixel one, with all five panels shown and
            // the resolution panel hidden.
            EXPECT_EQ(form.ClientHeight(), 638);
            for (TPanel* painel :
                 {form.Pnl_Empresa, form.Pnl_Aliquota, form.Pnl_Descreto, form.Pnl_GeraTitulo, form.Pnl_ApuracaoEFD})
                EXPECT_TRUE(painel->Visible()) << painel->Name();
            EXPECT_FALSE(form.Pnl_PossuiResolucao->Visible());
            EXPECT_TRUE(VclScript::SaveImage(form, ScreenshotPath("beneficio_fiscal_credito_presumido")));

            // Choosing the exemption kind through the list shrinks the form to 400 and shows only
            // the resolution panel between the kind and EFD panels.
            WindowChooseInList(form.DBLookupComboBox1, "Isenção com Desoneração do ICMS");
            EXPECT_EQ(form.MainTable->FieldByName("DESCRICAO_BENEFICIO_FISCAL")->AsString(),
                      "Isenção com Desoneração do ICMS");
            EXPECT_EQ(form.ClientHeight(), 400);
            for (TPanel* painel : {form.Pnl_Empresa, form.Pnl_Aliquota, form.Pnl_Descreto, form.Pnl_GeraTitulo})
                EXPECT_FALSE(painel->Visible()) << painel->Name();
            EXPECT_TRUE(form.Pnl_PossuiResolucao->Visible());
            EXPECT_EQ(form.Pnl_PossuiResolucao->Height(), 95);
            EXPECT_LT(form.Pnl_BeneficioFiscal->Top(), form.Pnl_PossuiResolucao->Top());
            EXPECT_LT(form.Pnl_PossuiResolucao->Top(), form.Pnl_ApuracaoEFD->Top());

            // Ticking takes the item's rate when none is typed, and always its
            // reduction; unticking zeroes the reduction.
            Tick(form.CkB_PossuiResolucao, true);
            // Ticking with no rate typed copies the item's 12, shown with two decimals.
            EXPECT_EQ(form.DBEdit8->Text(), "12,00") << "rates show their display format";
            EXPECT_EQ(form.Edit_ReducaoBeneficioFiscal->Text(), "41,6667");
            EXPECT_EQ(form.MainTable->FieldByName("REDUCAO_BENEFICIO_FISCAL")->AsFloat(), 41.6667);
            EXPECT_TRUE(VclScript::SaveImage(form, ScreenshotPath("beneficio_fiscal_isencao_desoneracao")));
            // Unticking must zero the stored reduction.
            Tick(form.CkB_PossuiResolucao, false);
            EXPECT_EQ(form.MainTable->FieldByName("REDUCAO_BENEFICIO_FISCAL")->AsFloat(), 0);
            // A typed 4 must survive the next tick instead of being replaced by the item's rate.
            Enter(*form.DBEdit8, "4", *form.DBEdit5);
            Tick(form.CkB_PossuiResolucao, true);
            EXPECT_EQ(form.MainTable->FieldByName("ALIQUOTA_BENEFICIO_FISCAL")->AsFloat(), 4);

            // Going back to a kind with a rate restores the 638 height and the top-to-bottom order
            // of kind, company, rate and decree.
            WindowChooseInList(form.DBLookupComboBox1, "Redução de Base de Cálculo");
            EXPECT_EQ(form.ClientHeight(), 638);
            EXPECT_FALSE(form.Pnl_PossuiResolucao->Visible());
            EXPECT_LT(form.Pnl_BeneficioFiscal->Top(), form.Pnl_Empresa->Top());
            EXPECT_LT(form.Pnl_Empresa->Top(), form.Pnl_Aliquota->Top());
            EXPECT_LT(form.Pnl_Aliquota->Top(), form.Pnl_Descreto->Top());
        });
    });
}

TEST_F(GrupoIcmsBeneficioFiscal, ThePresumedCreditIsTheItemsRateLessReductionAndRetention) {
    InItem(200, 3, [&](TF_Grupo_Icms_Item& editor) {
        InBenefit(editor, Modo::Novo, [&](TF_Grupo_Icms_Item_BeneficioFiscal& form) {
            TField* presumido = form.MainTable->FieldByName("ALIQUOTA_CREDITO_PRESUMIDO");
            // Ticking the payable is what enables the retention field; the loop below cannot type
            // into it otherwise.
            Tick(form.DBCheckBox1, true);
            ASSERT_TRUE(form.DBEdit17->Enabled());
            struct Caso {
                const char* digitado;
                const char* retencao;
                double esperado;
            };
            // 12 less round(12 × 41.6667 / 100, 2) = 5, less the retention;
            // a rate typed is kept; below zero becomes 0.
            for (const Caso& caso : {Caso{"", "1", 6}, Caso{"3", "1", 3}, Caso{"0", "9", 0}}) {
                // An empty string clears the rate, so the form has to compute it. The first case
                // gives 12 − 5 − 1 = 6; in the third, 12 − 5 − 9 = −2, so 0 is expected.
                presumido->SetAsString(caso.digitado);
                // Leaving the retention field for DBEdit12 is what triggers the recomputation.
                Enter(*form.DBEdit17, caso.retencao, *form.DBEdit12);
                EXPECT_EQ(presumido->AsFloat(), caso.esperado) << caso.digitado << " " << caso.retencao;
            }
        });
    });
}

// The rate takes a paste only as its keys could type it, by either paste
// key; text that still is no number is refused naming the field by the
// caption the user sees beside it.
TEST_F(GrupoIcmsBeneficioFiscal, ARefusedRateNamesTheFieldByItsCaption) {
    InItem(100, 1, [&](TF_Grupo_Icms_Item& editor) {
        InBenefit(editor, Modo::Novo, [&](TF_Grupo_Icms_Item_BeneficioFiscal& form) {
            WindowClick(form.DBEdit3);
            // The text shown before any paste is kept, so each refused paste can be shown to leave
            // it unchanged.
            const std::string shown = form.DBEdit3->Text();
            // Both the Ctrl+V and the Shift+Insert chords are tried, each with the same clipboard
            // text.
            for (const auto& [key, modifiers] :
                 {std::pair{Qt::Key_V, Qt::ControlModifier}, std::pair{Qt::Key_Insert, Qt::ShiftModifier}}) {
                const int beeps = VclScript::BeepCount();
                // The text uses a thousands dot that the rate's keys cannot type, so the whole
                // paste is refused with exactly one beep.
                Clipboard()->SetAsText("1.234,56");
                // Everything is selected first, so an accepted paste would replace the text and
                // the unchanged text proves the refusal.
                KeyboardKey(Qt::Key_A, Qt::ControlModifier);
                KeyboardKey(key, modifiers);
                EXPECT_EQ(form.DBEdit3->Text(), shown);
                EXPECT_EQ(VclScript::BeepCount(), beeps + 1);
            }
            KeyboardKey(Qt::Key_A, Qt::ControlModifier);
            // A lone "-" can be typed but is no number, so the refusal comes on Tab with the
            // caption "Alíquota" in the message.
            KeyboardType("-");
            KeyboardKey(Qt::Key_Tab);
            EXPECT_EQ(Messages(), std::vector<std::string>{"'-' não é um valor válido para o campo Alíquota."});
            EXPECT_EQ(form.ActiveControl(), form.DBEdit3) << "the refused field keeps the caret";
            KeyboardKey(Qt::Key_A, Qt::ControlModifier);
            // After the refusal the caret is still in the field, so select-all and "7" replace the
            // "-" there.
            KeyboardType("7");
            KeyboardKey(Qt::Key_Tab);
            EXPECT_NE(form.ActiveControl(), form.DBEdit3);
            EXPECT_DOUBLE_EQ(form.MainTable->FieldByName("ALIQUOTA_CREDITO_PRESUMIDO")->AsFloat(), 7);
            VclScript::AnswerDialog(mrNo);  // not saved on closing
        });
    });
    // Nothing was saved for item 1 in a committed session.
    EXPECT_EQ(CommittedValue("select count(*) from tulva_ven.grupo_icms_beneficio_fiscal where "
                             "sequencial_item_grupo_icms = 1")
                  .AsInteger(),
              0);
}

TEST_F(GrupoIcmsBeneficioFiscal, EveryCodeTypedIsCheckedWhenLeftAndNothingIsWritten) {
    // Company 3 is no longer allowed for the user, which produces the "não permitida" cases for
    // both company fields.
    HostExec("delete from tulva.usuario_empresa where codigo_empresa = 3");
    InItem(200, 3, [&](TF_Grupo_Icms_Item& editor) {
        InBenefit(editor, Modo::Novo, [&](TF_Grupo_Icms_Item_BeneficioFiscal& form) {
            // The payable is ticked so that the retention fields are enabled for typing.
            Tick(form.DBCheckBox1, true);
            struct Caso {
                TDBEdit* edit;
                const char* texto;
                const char* mensagem;
                const char* derivado;  // the name that is cleared
            };
            const Caso casos[] = {
                {form.Edit_CodigoEmpresa, "99", "Empresa não cadastrada.", "RAZAO_SOCIAL"},
                {form.Edit_CodigoEmpresa, "3", "Empresa não permitida para o usuário.", "RAZAO_SOCIAL"},
                {form.DBEdit2, "99", "Histórico não cadastrado.", "HISTORICO_ICMS"},
                {form.DBEdit12, "99", "Empresa Local não cadastrada.", "NOME_EMPRESA"},
                {form.DBEdit12, "3", "Empresa não permitida para o usuário.", "NOME_EMPRESA"},
                {form.DBEdit13, "XX", "Espécie não cadastrada.", "NOME_ESPECIE"},
                {form.DBEdit14, "99", "Fornecedor não cadastrado.", "NOME_FORNECEDOR"},
                {form.DBEdit15, "999", "Conta Contábil não cadastrada para a Empresa.", "NOME_CONTA_CONTABIL"},
                {form.DBEdit15, "210304", "Conta Desativada!!", "NOME_CONTA_CONTABIL"},
                {form.DBEdit15, "210305", "Conta não permitida para Financeiro!!", "NOME_CONTA_CONTABIL"},
                {form.DBEdit16, "99", "Objeto de Custo não cadastrado!", "NOME_OBJ_CUSTO"},
                {form.DBEdit16, "5", "Objeto de Custo não está Ativo!", "NOME_OBJ_CUSTO"},
            };
            for (const Caso& caso : casos) {
                // The cost-object field is forced on each pass, so its two cases can be typed
                // whatever an earlier account case left.
                form.DBEdit16->SetEnabled(true);
                // Leaving each field for DBEdit4 runs its check; a refusal keeps the focus in
                // caso.edit, which the next line verifies.
                Enter(*caso.edit, caso.texto, *form.DBEdit4);
                EXPECT_EQ(LastMessage(), caso.mensagem) << caso.edit->Name() << " " << caso.texto;
                EXPECT_EQ(form.ActiveControl(), caso.edit) << caso.edit->Name() << " " << caso.texto;
                // A refused code must also null the derived name, not only show the message.
                EXPECT_TRUE(form.MainTable->FieldByName(caso.derivado)->IsNull()) << caso.derivado;
                // The text is emptied so the next case of the same field starts blank.
                caso.edit->SetText("");
            }
            // No refused account wrote a key into the row.
            EXPECT_TRUE(form.MainTable->FieldByName("CONTA_CONTABIL_RETENCAO")->IsNull());

            VclScript::AnswerDialog(mrNo);  // not saved on closing
        });
    });
    // Only the seeded benefit of item 3 remains, since the form closed without saving.
    EXPECT_EQ(Benefits("sequencial_item_grupo_icms = 3"), 1);
}

TEST_F(GrupoIcmsBeneficioFiscal, TheAccountBecomesTheKeyOfTheCurrentCompanyWithItsCostObjects) {
    // Account 50 has number 210399, belongs to company 4 and has a cost centre; it is the fourth
    // case below.
    HostExec(
        "insert into tulva_fis.conta_contabil (codigo_conta_contabil, conta, descricao, ativa, "
        "visivel_financeiro, codigo_empresa, possui_centro_custo) values (50, 210399, 'Filial', 1, 1, 4, 1)");
    InItem(200, 3, [&](TF_Grupo_Icms_Item& editor) {
        InBenefit(editor, Modo::Novo, [&](TF_Grupo_Icms_Item_BeneficioFiscal& form) {
            TQuery& linha = *form.MainTable;
            Tick(form.DBCheckBox1, true);
            struct Caso {
                const char* conta;
                double chave;
                bool objetoLivre;
                const char* objeto;  // filled, or "" when cleared
            };
            // A cost centre with two cost objects leaves the choice; with one,
            // it is filled and locked; without a cost centre it is cleared.
            // An account of a branch is one of the current company's.
            for (const Caso& caso : {Caso{"210302", 5, true, ""}, Caso{"210303", 6, false, "4"},
                                     Caso{"210301", 4, false, ""}, Caso{"210399", 50, true, ""}}) {
                // Leaving the account field turns the typed number into the account key. For
                // example, 210303 gives key 6 and fills and locks cost object 4, while 210301
                // gives key 4 and clears the object.
                Enter(*form.DBEdit15, caso.conta, *form.DBEdit4);
                EXPECT_EQ(linha.FieldByName("CONTA_CONTABIL_RETENCAO")->AsFloat(), caso.chave) << caso.conta;
                EXPECT_EQ(form.DBEdit16->Enabled(), caso.objetoLivre) << caso.conta;
                EXPECT_EQ(linha.FieldByName("OBJETO_CUSTO_RETENCAO")->AsString(), caso.objeto) << caso.conta;
            }
            // The description shown is that of the last account entered, 210399.
            EXPECT_EQ(form.DBText8->Caption(), "Filial");

            // Unticking wipes the payable and locks its fields.
            Tick(form.DBCheckBox1, false);
            for (const char* campo : {"EMPRESA_LOCAL_RETENCAO", "ESPECIE_RETENCAO", "FORNECEDOR_RETENCAO", "CONTA",
                                      "CONTA_CONTABIL_RETENCAO", "OBJETO_CUSTO_RETENCAO", "NOME_CONTA_CONTABIL"})
                EXPECT_TRUE(linha.FieldByName(campo)->IsNull()) << campo;
            // The retention rate goes to 0 rather than null, unlike the fields above.
            EXPECT_EQ(linha.FieldByName("ALIQUOTA_RETENCAO")->AsFloat(), 0);
            for (TControl* controle : std::initializer_list<TControl*>{
                     form.DBEdit17, form.DBEdit12, form.DBEdit13, form.DBEdit14, form.DBEdit15, form.DBEdit16,
                     form.B_EmpresaLocal, form.B_Especie, form.B_Fornecedor, form.B_ContaContabil, form.B_Objeto_Custo})
                EXPECT_FALSE(controle->Enabled()) << controle->Name();
            // F3 in a locked field opens nothing.
            RunHandlerOfDisabled(form.DBEdit15, [&] {
                Word f3 = VK_F3;
                form.DBEdit15->OnKeyDown(form.DBEdit15, f3, 0);
            });
            // Every modal form shown is recorded, so a count of zero search forms proves the F3
            // opened nothing.
            EXPECT_EQ(std::count_if(VclScript::Shown().begin(), VclScript::Shown().end(),
                                    [](const VclScript::ShownItem& item) {
                                        return item.Kind == VclScript::ShownKind::ModalForm &&
                                               item.Text == "F_PesquisaGlobal5";
                                    }),
                      0);
        });
    });
}

TEST_F(GrupoIcmsBeneficioFiscal, AStaleAccountKeyIsRefusedWhenSaved) {
    // Benefit 1 is seeded with the payable on and key 9, which belongs to another company.
    HostExec(
        "update tulva_ven.grupo_icms_beneficio_fiscal set gerar_titulo_pagar_retencao = 1, "
        "conta_contabil_retencao = 9 where id_grupo_icms_beneficio_fiscal = 1");
    InItem(200, 3, [&](TF_Grupo_Icms_Item& editor) {
        InBenefit(editor, Modo::Altera, [&](TF_Grupo_Icms_Item_BeneficioFiscal& form) {
            // Account 9 is of another company: its number is no account here.
            form.MainTable->FieldByName("CONTA")->SetAsFloat(999);
            WindowClick(form.B_Grava);
            EXPECT_EQ(LastMessage(), "Conta Contábil não cadastrada para a Empresa.");
            // The refused save also clears the stale key on the row.
            EXPECT_TRUE(form.MainTable->FieldByName("CONTA_CONTABIL_RETENCAO")->IsNull());

            // The item has this benefit for company 1 and its state already:
            // a warning only, the field is left.
            Enter(*form.Edit_CodigoEmpresa, "1", *form.DBEdit4);
            // The focus moves on, unlike a refusal, because this duplicate is only a warning.
            EXPECT_EQ(form.ActiveControl(), form.DBEdit4);
            EXPECT_EQ(LastMessage(), "Atenção! Para o Grupo Icms \"" +
                                         F_Grupo_Icms_Detalhe->Q_Item_Grupo_Icms->FieldByName("NOME")->AsString() +
                                         "\", já existe Benefício Fiscal do \"Crédito Presumido\" cadastado para "
                                         "Empresa \"" +
                                         form.DBText2->Caption() + "\" e UF \"MS\".");
            VclScript::AnswerDialog(mrNo);  // not saved on closing
        });
    });
    // Key 9 is still stored, since the form was closed without saving.
    EXPECT_EQ(DatabaseValue("select conta_contabil_retencao from tulva_ven.grupo_icms_beneficio_fiscal "
                            "where id_grupo_icms_beneficio_fiscal = 1")
                  .AsInteger(),
              9);
}

// Account 210302 is the current company 1's (key 5) and its branch 4's
// (key 10). Benefit 4 of item 10 is company 4's, its payable too, and holds
// key 10. A number typed or a row picked gives the key; a key whose number
// is not given again stays.
TEST_F(GrupoIcmsBeneficioFiscal, TheBenefitsAccountIsItsOwnCompanysUnlessAnotherIsPicked) {
    using Acao = std::function<void(TF_Grupo_Icms_Item_BeneficioFiscal&)>;
    // The old text selected from its end, as Ctrl+A made up by the test
    // input carries the text "a", which a number field refuses.
    const auto digita = [](TDBEdit* edit, const std::string& texto) {
        // The field is clicked first so the keys below reach it.
        WindowClick(edit);
        WindowKey(edit->Widget(), Qt::Key_End);
        // End followed by Shift+Home selects the old text, so the typed text replaces it without
        // using Ctrl+A.
        WindowKey(edit->Widget(), Qt::Key_Home, Qt::ShiftModifier);
        WindowType(edit->Widget(), texto);
    };
    const auto decreto = [&](TF_Grupo_Icms_Item_BeneficioFiscal& form) { digita(form.DBEdit4, "Decreto 1/2025"); };
    // A fresh action is built for each company, capturing the company by value so each case keeps
    // its own.
    const auto escolhe = [&](int empresa) {
        return [&, empresa](TF_Grupo_Icms_Item_BeneficioFiscal& form) {
            // This handler answers the search form that F3 opens, not the benefit form.
            VclScript::OnModalForm([&, empresa](TCustomForm& shown) {
                auto& pesquisa = dynamic_cast<TF_PesquisaGlobal5&>(shown);
                // Searching 210302 must list one row per company, 1 then 4, in that order.
                WindowType(pesquisa.Word_Search->Widget(), "210302");
                WindowKey(pesquisa.Word_Search->Widget(), Qt::Key_Return);
                const std::vector<std::string> empresas = Column(*pesquisa.Query, "Empresa");
                ASSERT_EQ(empresas, (std::vector<std::string>{"1", "4"})) << "each row tells its company";
                // The ASSERT above guarantees the company is in the list, so the row index is in
                // range.
                const auto linha = std::find(empresas.begin(), empresas.end(), std::to_string(empresa));
                WindowClickCell(qobject_cast<QTableView*>(pesquisa.DBGrid1->Widget()),
                                static_cast<int>(linha - empresas.begin()), 0);
                WindowClick(pesquisa.B_OK);
            });
            // F3 in the account field opens the search form handled above.
            WindowClick(form.DBEdit15);
            WindowKey(form.DBEdit15->Widget(), Qt::Key_F3);
        };
    };
    // guardada is the key stored before the case runs and chave the key expected after the save.
    // For example, with 5 stored, typing 210302 again gives 10, company 4's key.
    const struct {
        const char* como;
        int guardada;
        Acao acao;
        int chave;
    } casos[] = {
        {"only the decree changed", 10, decreto, 10},
        {"only the decree changed, another company's account kept", 5, decreto, 5},
        {"the number typed again", 5, [&](auto& form) { digita(form.DBEdit15, "210302"); }, 10},
        {"its own company's row picked", 5, escolhe(4), 10},
        {"the current company's row picked", 10, escolhe(1), 5},
    };
    const std::string beneficio4 =
        "select conta_contabil_retencao from tulva_ven.grupo_icms_beneficio_fiscal where "
        "id_grupo_icms_beneficio_fiscal = 4";
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.como);
        // The record of shown forms is cleared so each case counts only its own.
        VclScript::ClearShown();
        // Each case first resets benefit 4's key to its own starting value.
        HostExec("update tulva_ven.grupo_icms_beneficio_fiscal set conta_contabil_retencao = " +
                 std::to_string(caso.guardada) + " where id_grupo_icms_beneficio_fiscal = 4");
        InStoredItem(100, 10, [&](TF_Grupo_Icms_Item& editor) {
            // The editor's cursor must sit on benefit 4 before its form opens.
            ASSERT_TRUE(editor.Qr_BeneficioFiscal->Locate("ID_GRUPO_ICMS_BENEFICIO_FISCAL", Variant(4), {}));
            WindowClickTab(editor.TabS_BeneficioFiscal);
            // The benefit form opened by the refresh button runs the case's action and then saves.
            VclScript::OnModalForm([&](TCustomForm& shown) {
                auto& form = dynamic_cast<TF_Grupo_Icms_Item_BeneficioFiscal&>(shown);
                caso.acao(form);
                WindowClick(form.B_Grava);
            });
            WindowClick(editor.Spb_AtualizaBeneficioFiscal);
        });
        // No case may raise a message.
        EXPECT_THAT(Messages(), IsEmpty());
        EXPECT_EQ(CommittedValue(beneficio4).AsInteger(), caso.chave);
    }
    // The decree saved in the first two cases is still stored after the last.
    EXPECT_EQ(CommittedValue("select decreto from tulva_ven.grupo_icms_beneficio_fiscal where "
                             "id_grupo_icms_beneficio_fiscal = 4")
                  .AsString(),
              "Decreto 1/2025");
}

TEST_F(GrupoIcmsBeneficioFiscal, WithoutPresumedCreditThePayableCannotBeSwitchedOn) {
    // Presumed credit is turned off for the whole configuration.
    HostExec("update tulva.config_tulva set utiliza_credito_presumido = 0");
    InItem(200, 3, [&](TF_Grupo_Icms_Item& editor) {
        InBenefit(editor, Modo::Novo, [&](TF_Grupo_Icms_Item_BeneficioFiscal& form) {
            // With presumed credit off, the payable checkbox cannot be switched on from the
            // screen.
            EXPECT_FALSE(form.DBCheckBox1->Enabled());
            // The flag is set on the row directly, so the save's own check is what refuses it.
            form.MainTable->FieldByName("GERAR_TITULO_PAGAR_RETENCAO")->SetAsFloat(1);
            WindowClick(form.B_Grava);
            EXPECT_EQ(LastMessage(),
                      "A configuração não utiliza Crédito Presumido: o Título Pagar Retenção não pode ser gerado.");
            VclScript::AnswerDialog(mrNo);
        });
    });
    // Only the seeded benefit remains for item 3.
    EXPECT_EQ(Benefits("sequencial_item_grupo_icms = 3"), 1);
}

TEST_F(GrupoIcmsBeneficioFiscal, ObservationsComeFromTheSubstitutionFieldsAndFromEarlierBenefits) {
    // Two other items hold the same observation, so the list of earlier texts must show it only
    // once.
    HostExec(
        "insert into tulva_ven.grupo_icms_beneficio_fiscal (id_grupo_icms_beneficio_fiscal, "
        "sequencial_item_grupo_icms, codigo_empresa, beneficio_fiscal, uf, observacao) "
        "values (90, 1, 1, 'CP', 'MS', 'Observação de outro item.')");
    HostExec(
        "insert into tulva_ven.grupo_icms_beneficio_fiscal (id_grupo_icms_beneficio_fiscal, "
        "sequencial_item_grupo_icms, codigo_empresa, beneficio_fiscal, uf, observacao) "
        "values (91, 2, 1, 'CP', 'MS', 'Observação de outro item.')");
    InItem(200, 3, [&](TF_Grupo_Icms_Item& editor) {
        InBenefit(editor, Modo::Altera, [&](TF_Grupo_Icms_Item_BeneficioFiscal& form) {
            const std::string propria = form.DBM_Observacao->Text();
            // The caret at 7 is the end of "Valor: ", so the chosen variable is appended there.
            form.DBM_Observacao->SetText("Valor: ");
            form.DBM_Observacao->SetSelStart(7);
            // SQL sent so far is discarded, so the check below sees only the lookup's statements.
            TakeSentSql();
            VclScript::OnModalForm([](TCustomForm& lookup) {
                auto& pesquisa = dynamic_cast<TF_PesquisaGlobal5&>(lookup);
                // The lookup row is chosen by Locate and the form is closed with OK.
                ASSERT_TRUE(pesquisa.Query->Locate("Campo", Variant("#DECRETO#"), {}));
                lookup.SetModalResult(mrOk);
            });
            WindowClick(form.B_AdicionaVariavelDados);
            EXPECT_EQ(form.DBM_Observacao->Text(), "Valor: #DECRETO#");
            // The benefit code is bound, never written into the statement.
            const std::vector<std::string> sql = TakeSentSql();
            ASSERT_TRUE(std::any_of(sql.begin(), sql.end(), [](const std::string& s) {
                return s.find("PPL_VARIAVEIS_DADOS_INF_EFD") != std::string::npos &&
                       s.find(":BENEFICIO_FISCAL") != std::string::npos && s.find("'CP'") == std::string::npos;
            }));

            std::vector<std::string> listadas;
            VclScript::OnModalForm([&](TCustomForm& picker) {
                auto& anteriores = dynamic_cast<TF_Grupo_Icms_Item_BeneficioFiscal_DadosAdicionais&>(picker);
                // The column is read before a row is picked, so it holds the whole list as shown.
                listadas = Column(*anteriores.Qr_Formulas, "OBSERVACAO");
                ASSERT_TRUE(anteriores.Qr_Formulas->Locate("OBSERVACAO", Variant("Observação de outro item."), {}));
                EXPECT_TRUE(VclScript::SaveImage(picker, ScreenshotPath("beneficio_fiscal_observacoes_anteriores")));
                WindowClick(anteriores.B_Grava);
            });
            WindowClick(form.B_SubstituirVariavelDados);
            // The picker's global is cleared once the picker closes.
            EXPECT_EQ(F_Grupo_Icms_Item_BeneficioFiscal_DadosAdicionais, nullptr);
            // Each other text once, never the row's own.
            EXPECT_EQ(std::count(listadas.begin(), listadas.end(), "Observação de outro item."), 1);
            EXPECT_EQ(std::count(listadas.begin(), listadas.end(), propria), 0) << propria;
            // The picked text replaces the whole observation rather than being inserted at the
            // caret.
            EXPECT_EQ(form.DBM_Observacao->Text(), "Observação de outro item.");
            WindowClick(form.B_Grava);
        });
    });
    // Benefit 1 is stored with the picked text.
    EXPECT_EQ(Benefits("id_grupo_icms_beneficio_fiscal = 1 and observacao = 'Observação de outro item.'"), 1);
}

// The benefit's observation: each way of changing its text, where it holds
// a long line in pieces and in a short text after it, acts as in a plain
// edit; it holds its column's 4,000 characters, an emoji as one and a line
// break as two, and refuses a paste beyond them whole; the save stores what
// it shows, as another session reads it.
TEST_F(GrupoIcmsBeneficioFiscal, TheObservationStoresWhatItShows) {
    // This byte sequence is the emoji the overview comment describes.
    const std::string emoji = "\xF0\x9F\x98\x80";
    std::string shown;
    int beeps = 0;
    InItem(200, 3, [&](TF_Grupo_Icms_Item& editor) {
        InBenefit(editor, Modo::Altera, [&](TF_Grupo_Icms_Item_BeneficioFiscal& form) {
            TDBMemo& memo = *form.DBM_Observacao;
            // Every editing path is checked against a plain edit, in a long line and in a short
            // text after it, before the length checks below.
            ExpectEveryWayActsAsInAPlainEdit(memo, PlacesInALongLineAndAfter("Crédito presumido de 67%.", 8));
            // 3,994 characters: six more fill the 4,000.
            memo.SetText(LineOfWords(1023) + emoji + "\r\n" + std::string(2968, 'b'));
            // The memo is focused so that the pastes below reach it.
            WindowClick(&memo);
            // The caret goes right after the emoji, where the expected text shows the paste
            // landing.
            memo.SetSelStart(1025);
            beeps = VclScript::BeepCount();
            // Ten characters would exceed the six left and are refused whole with one beep; the
            // six of "012345" fill the column to exactly 4,000.
            for (const char* pasted : {"0123456789", "012345"}) {
                Clipboard()->SetAsText(pasted);
                WindowKey(memo.Widget(), Qt::Key_V, Qt::ControlModifier);
            }
            beeps = VclScript::BeepCount() - beeps;
            // The text is read as copied from the memo, so it is what the memo shows.
            shown = CopiedText(memo);
            WindowClick(form.B_Grava);
        });
    });
    EXPECT_EQ(beeps, 1) << "the longer paste refused";
    EXPECT_TRUE(shown == LineOfWords(1023) + emoji + "012345\r\n" + std::string(2968, 'b'));
    // The committed value must equal the shown text exactly, line break and emoji included.
    EXPECT_TRUE(CommittedValue("select observacao from tulva_ven.grupo_icms_beneficio_fiscal where "
                               "id_grupo_icms_beneficio_fiscal = 1")
                    .AsString() == shown);
    EXPECT_THAT(Messages(), IsEmpty());
}

// Every amount of the benefit form stored as a number of a thousand or more
// takes the keys on what it shows; a second connection reads after the save
// the text the field showed.
TEST_F(GrupoIcmsBeneficioFiscal, AnAmountOfAThousandTakesEveryKey) {
    // The save holds the ICMS cost's rate to 100.
    const std::string percentage = "ALIQUOTA_CUSTO_ICMS";
    // Both stored values are a thousand or more, one with three decimals.
    for (const char* stored : {"1234.5", "12345.678"}) {
        // Each way of typing over an amount is tried on each stored value.
        for (const TThousandsKeys& way : ThousandsKeys()) {
            SCOPED_TRACE(std::string(way.name) + " over " + stored);
            std::string amounts;
            // These four columns get the same stored value. On the first pass the list reads
            // "ALIQUOTA_CREDITO_PRESUMIDO = 1234.5, ALIQUOTA_RETENCAO = 1234.5, …".
            for (const char* column : {"ALIQUOTA_CREDITO_PRESUMIDO", "ALIQUOTA_RETENCAO", "ALIQUOTA_BENEFICIO_FISCAL",
                                       "REDUCAO_BENEFICIO_FISCAL"})
                amounts += std::string(amounts.empty() ? "" : ", ") + column + " = " + stored;
            HostExec("update tulva_ven.grupo_icms_beneficio_fiscal set " + amounts +
                     " where id_grupo_icms_beneficio_fiscal = 1");
            // Only fields the loop actually typed into are recorded, and only those are checked
            // after the save.
            std::map<std::string, std::string> typed;  // column -> text typed
            InItem(200, 3, [&](TF_Grupo_Icms_Item& editor) {
                InBenefit(editor, Modo::Altera, [&](TF_Grupo_Icms_Item_BeneficioFiscal& form) {
                    EachAmount(form, *form.MainTable, [&](TDBEdit& field) {
                        // The ICMS cost rate is left untouched, because the save holds it to 100
                        // and the value typed could not be stored as shown.
                        if (field.DataField() != percentage) typed[field.DataField()] = TypeOverAmount(field, way);
                    });
                    WindowClick(form.B_Grava);
                });
            });
            EXPECT_THAT(Messages(), IsEmpty());
            // A presumed credit without a payable shows its rate alone.
            EXPECT_TRUE(typed.contains("ALIQUOTA_CREDITO_PRESUMIDO")) << "the form's amounts were reached";
            // Each column committed must equal the amount its typed text stands for.
            for (const auto& [column, text] : typed)
                EXPECT_DOUBLE_EQ(CommittedValue("select " + column + " from tulva_ven.grupo_icms_beneficio_fiscal" +
                                                " where id_grupo_icms_beneficio_fiscal = 1")
                                     .AsFloat(),
                                 TypedAmount(text))
                    << column;
        }
    }
}

}  // namespace
}  // namespace tulva::testing
