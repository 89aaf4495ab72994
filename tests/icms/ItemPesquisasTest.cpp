// The item editor's look-ups and the checks of its code fields, driven as
// a user drives them: buttons, F3, typing and leaving a field, saving.

#include "framework/C_PesquisaGlobal.h"
#include "icms/U_Grupo_Icms_Item.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/QtBridge.h"
#include "tests/icms/IcmsForms.h"
#include "tests/support/WindowInput.h"

#include <QApplication>

#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tulva::testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;


class ItemPesquisas : public IcmsForms {
protected:
    using ItemAction = std::function<void(TF_Grupo_Icms_Item&)>;

    void SetUp() override {
        IcmsForms::SetUp();
        HostExec("BEGIN TULVA.PKG_TULVA.SET_EMPRESA(1); END;");
    }

    // Returns the editor's MainTable, the record being edited. Tests read results from its fields
    // and can also set fields directly, bypassing the edits and their exit handlers.
    static TDataSet& Row(TF_Grupo_Icms_Item& editor) { return *editor.MainTable; }
    // Reads the field as a string, so codes such as "020" keep their leading zeros and compare as
    // text.
    static std::string Text(TF_Grupo_Icms_Item& editor, const char* field) {
        return Row(editor).FieldByName(field)->AsString();
    }

    // The next look-up dialog picks the row whose column holds the value
    // (or is cancelled with an empty column) and lists the column's values.
    static void NextLookupPicks(const std::string& column, const std::string& value,
                                std::vector<std::string>* listed = nullptr) {
        // The callback runs later, once the dialog opens, after this function has returned. So the
        // strings are captured by value, and the caller's vector behind listed must still exist
        // when the click that opens the dialog is made. The form it receives is ignored and the
        // global dialog is used instead.
        VclScript::OnModalForm([column, value, listed](TCustomForm&) {
            TF_PesquisaGlobal& dialog = *F_PesquisaGlobal;
            // The column is copied before the loop below moves the query's cursor.
            if (listed) *listed = Column(*dialog.Query, column);
            // An empty value ends the loop before the first row and falls through to Cancel.
            // Otherwise the rows are walked from the first until one matches, and the early return
            // stops Cancel from being clicked after OK.
            for (dialog.Query->First(); !value.empty() && !dialog.Query->Eof(); dialog.Query->Next())
                if (dialog.Query->FieldByName(column)->AsString() == value) {
                    WindowClick(dialog.B_OK);
                    return;
                }
            WindowClick(dialog.B_Cancela);
        });
    }
};

// One look-up route. The button opens a dialog whose column is searched for picked. Afterwards
// field and the edit must hold value, and descriptionField must hold description.
struct LookupCase {
    const char* button;
    const char* edit;
    const char* column;  // the dialog's, as headed
    const char* picked;
    const char* field;
    const char* value;
    const char* descriptionField;
    const char* description;
};

// gtest prints a case through this, so each SCOPED_TRACE names only the button of the failing
// case.
void PrintTo(const LookupCase& c, std::ostream* os) { *os << c.button; }

TEST_F(ItemPesquisas, EachLookupWritesItsCodeAndItsDescriptionAndTheSaveStoresTheCode) {
    const LookupCase cases[] = {
        {"b_destino", "DBEdit4", "Região UF", "MS", "DESTINO", "MS", "DESCRICAO_DESTINO", "Mato Grosso do Sul"},
        {"B_Pesquisa", "DBEdit2", "Natureza Operação", "6102", "CODIGO_NATUREZA_OPERACAO", "6102", "NOME",
         "Venda de mercadoria adquirida ou recebida de terceiros"},
        {"b_categoria", "DBEdit1", "Categoria Pedido", "4", "SEQUENCIAL_CATEGORIA_PEDIDO", "4", "DESCRICAO_CATEGORIA",
         "Transferência entre filiais"},
        {"b_tributaria", "DBEdit3", "Situação Tributária", "020", "CODIGO_SITUACAO_TRIBUTARIA", "020",
         "DESCRICAO_SITUACAO_TRIBUTARIA", "Com redução de base de cálculo"},
        {"btn_CST_CONSUMIDOR_FINAL", "edt_CST_CONSUMIDOR_FINAL", "Situação Tributária", "060", "CST_CONSUMIDOR_FINAL",
         "060", "DESCRICAO_CST_CONSUMIDOR_FINAL", "ICMS cobrado anteriormente por ST"},
    };
    for (const LookupCase& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c));
        // Clears the record of shown forms so each case starts from an empty list.
        VclScript::ClearShown();
        InStoredItem(200, 5, [&](TF_Grupo_Icms_Item& editor) {
            // Queued before the click, because the click opens the modal dialog and only returns
            // once the queued callback has answered it.
            NextLookupPicks(c.column, c.picked);
            WindowClick(static_cast<TControl*>(editor.FindComponent(c.button)));
            EXPECT_EQ(Text(editor, c.field), c.value);
            EXPECT_EQ(Text(editor, c.descriptionField), c.description);
            // The edit's own text is checked as well as the field, to show that the picked value
            // reached the control on screen.
            EXPECT_EQ(static_cast<TControl*>(editor.FindComponent(c.edit))->Text(), c.value);
            WindowClick(editor.B_Grava);
        });
        // Read after the editor has closed, so this checks what the save stored for item 5 rather
        // than the unsaved record.
        EXPECT_EQ(StoredItemValue(5, c.field), c.value);
        EXPECT_THAT(Messages(), IsEmpty());
    }
}

TEST_F(ItemPesquisas, TheDialogsListOnlyWhatMayBeChosenAndACancelChangesNothing) {
    InStoredItem(200, 5, [&](TF_Grupo_Icms_Item& editor) {
        std::vector<std::string> categorias;
        // Cancelled with an empty value, so only the listing is captured and no row is picked.
        NextLookupPicks("Categoria Pedido", "", &categorias);
        WindowClick(editor.b_categoria);
        EXPECT_THAT(categorias, Contains("1"));
        EXPECT_THAT(categorias, Not(Contains("5"))) << "the inactive category is not listed";
        // After the cancel, the focus lands on the category's edit.
        EXPECT_EQ(editor.ActiveControl(), editor.DBEdit1);

        // The column name does not matter here. With no vector and an empty value, the callback
        // never reads a column and goes straight to Cancel.
        for (const char* button : {"b_destino", "B_Pesquisa", "b_tributaria"}) {
            NextLookupPicks("Descrição", "");
            WindowClick(static_cast<TControl*>(editor.FindComponent(button)));
        }
        // These are the values item 5 already had, so the three cancels changed none of them.
        EXPECT_EQ(Text(editor, "DESTINO"), "DE");
        EXPECT_EQ(Text(editor, "NOME"), "Venda de produção do estabelecimento");
        EXPECT_EQ(Text(editor, "DESCRICAO_SITUACAO_TRIBUTARIA"), "Tributada integralmente");
    });
    // The per-litre amounts in force today, each once, for an item of a
    // monophasic CST (item 8: "002" at 1,37).
    InStoredItem(300, 8, [&](TF_Grupo_Icms_Item& editor) {
        std::vector<std::string> adRem;
        // Picks 1,0635 while the vector receives every listed amount. UnorderedElementsAre then
        // requires exactly two values, in any order, with no repeats.
        NextLookupPicks("Valor ad rem ICMS por litro", "1,0635", &adRem);
        WindowClick(editor.SpB_TributacaoMonofasica);
        EXPECT_THAT(adRem, ::testing::UnorderedElementsAre("1,0635", "1,37"));
        // The picked text lands in ALIQUOTA as the number 1.0635, while the CST keeps the "002" it
        // already had.
        EXPECT_EQ(Row(editor).FieldByName("ALIQUOTA")->AsFloat(), 1.0635);
        EXPECT_EQ(Text(editor, "CODIGO_SITUACAO_TRIBUTARIA"), "002") << "no rule follows the amount";
    });
    EXPECT_THAT(Messages(), IsEmpty());
}

TEST_F(ItemPesquisas, F3OpensTheLookupOfItsFieldUnlessTheButtonIsLocked) {
    InStoredItem(200, 5, [&](TF_Grupo_Icms_Item& editor) {
        editor.DBEdit4->SetFocus();
        NextLookupPicks("Região UF", "SP");
        // F3 is sent to whichever control has the focus, DBEdit4 here, and it opens that field's
        // dialog.
        KeyboardKey(Qt::Key_F3);
        EXPECT_EQ(Text(editor, "DESCRICAO_DESTINO"), "São Paulo");

        WindowClickTab(editor.tabSimplesNacional);
        // The button is disabled but its edit is enabled, so the edit can take the focus and
        // receive F3 while the look-up stays locked.
        editor.btnCSTSimplesNacional->SetEnabled(false);
        editor.edtCSTSimplesNacional->SetEnabled(true);
        editor.edtCSTSimplesNacional->SetFocus();
        VclScript::ClearShown();
        KeyboardKey(Qt::Key_F3);
        // Runs the disabled button's handler directly, covering the case where the handler is
        // reached without a click.
        RunHandlerOfDisabled(editor.btnCSTSimplesNacional);
        // Neither F3 nor the handler opened any form.
        EXPECT_THAT(VclScript::Shown(), IsEmpty()) << "no dialog while the group is locked";
    });
}

TEST_F(ItemPesquisas, AnUnknownCstIsRefusedInEachOfItsFieldsAndNothingIsSaved) {
    struct CstCase {
        const char* edit;
        const char* page;
        const char* field;
        // Ticked with Space after focusing the box, as a user would, so the CST edit becomes
        // editable before typing.
        const char* unlockedBy;  // the box the user ticks first, if the field is locked
    };
    const CstCase cases[] = {
        {"DBEdit3", "TabGeral", "CODIGO_SITUACAO_TRIBUTARIA", nullptr},
        {"edtCSTSimplesNacional", "tabSimplesNacional", "CST_SIMPLES_NACIONAL", "ckbPossuiExcecaoSimplesNacional"},
        {"edt_CST_CONSUMIDOR_FINAL", "tabConsumidorFinal", "CST_CONSUMIDOR_FINAL", nullptr},
    };
    for (const CstCase& c : cases) {
        SCOPED_TRACE(c.edit);
        VclScript::ClearShown();
        // Read before the editor opens, to compare against after the refused save.
        const std::string before = StoredItemValue(5, c.field);
        InStoredItem(200, 5, [&](TF_Grupo_Icms_Item& editor) {
            auto* edit = static_cast<TDBEdit*>(editor.FindComponent(c.edit));
            WindowClickTab(static_cast<TTabSheet*>(editor.FindComponent(c.page)));
            if (c.unlockedBy) {
                static_cast<TWinControl*>(editor.FindComponent(c.unlockedBy))->SetFocus();
                KeyboardKey(Qt::Key_Space);
            }
            Type(*edit, "999");
            KeyboardKey(Qt::Key_Tab);
            // After Tab with an unknown code, the exit keeps the focus in the same edit.
            EXPECT_EQ(editor.ActiveControl(), edit);
            WindowClick(editor.B_Grava);
            EXPECT_EQ(editor.ActiveControl(), edit);
            EXPECT_TRUE(editor.Visible()) << "the save stops";
        });
        // Exactly two messages: one from leaving the field with Tab, one from the save, which
        // checks the code again and stops.
        EXPECT_THAT(Messages(), ElementsAre(kCstNaoEncontrada, kCstNaoEncontrada));
        EXPECT_EQ(StoredItemValue(5, c.field), before);
    }
}

// Leaving the CST locks the reduction, and the rules that follow open it
// again for the monophasic 015: the click from the CST into the reduction
// still types into the reduction, and the save stores it there.
TEST_F(ItemPesquisas, AClickFromTheCstIntoTheReductionTypesIntoTheReduction) {
    // Read first, to show that saving the reduction leaves this other field untouched.
    const std::string fundeinfra = StoredItemValue(28, "ALIQUOTA_FUNDEINFRA");
    InStoredItem(300, 28, [&](TF_Grupo_Icms_Item& editor) {
        // Clicking DBEdit3 and then DBEdit6 makes the CST's exit run on the second click. The test
        // expects the focus to end in DBEdit6 anyway.
        WindowClick(editor.DBEdit3);
        WindowClick(editor.DBEdit6);
        EXPECT_EQ(editor.ActiveControl(), editor.DBEdit6);
        // Ctrl+A selects the whole text, so "7" replaces the reduction instead of being added to
        // it.
        KeyboardKey(Qt::Key_A, Qt::ControlModifier);
        KeyboardType("7");
        WindowClick(editor.B_Grava);
        // A ModalResult other than mrNone means the save closed the editor instead of stopping.
        EXPECT_NE(editor.ModalResult(), mrNone) << "saved";
    });
    EXPECT_THAT(Messages(), IsEmpty());
    EXPECT_EQ(StoredItemValue(28, "REDUCAO"), "7");
    EXPECT_EQ(StoredItemValue(28, "ALIQUOTA_FUNDEINFRA"), fundeinfra);
}

// Every CST the user leaves is checked, whatever the one before it locked:
// Tab goes on to the next field that can take the focus (030 and 040 lock
// the rate after the CST), an unknown CST keeps it, and each CST brings its
// own description and locks.
TEST_F(ItemPesquisas, EveryCstLeftIsCheckedAndTabGoesOnToTheNextOpenField) {
    InGroup(300, [&](TF_Grupo_Icms_Detalhe& form) {
        InItemEditor(form.b_adiciona, [&](TF_Grupo_Icms_Item& editor) {
            // Sends the key to the editor's widget. Plain KeyboardKey, by contrast, goes to
            // whatever has the focus.
            auto key = [&](Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
                WindowKey(editor.Widget(), k, modifiers);
            };
            // Replaces all text in the focused edit and leaves it with Tab, which is the step that
            // runs its exit handler.
            auto retype = [&](const char* text) {
                KeyboardKey(Qt::Key_A, Qt::ControlModifier);
                KeyboardType(text);
                key(Qt::Key_Tab);
            };
            auto typeInto = [&](TDBEdit* edit, const char* text) {
                WindowClick(edit);
                retype(text);
            };
            // Maps Qt's real focus widget back to its control. The test compares this with
            // ActiveControl so that the form's record and the actual focus cannot differ.
            auto focused = [] { return vcl::detail::ControlOfWidget(QApplication::focusWidget()); };
            typeInto(editor.DBEdit4, "DE");
            typeInto(editor.DBEdit2, "6102");
            typeInto(editor.DBEdit1, "4");

            typeInto(editor.DBEdit3, "030");
            EXPECT_FALSE(editor.DBEdit5->Enabled()) << "030 takes no rate";
            // The rate DBEdit5 is disabled, so Tab skips it and goes on to DBEdit11.
            EXPECT_EQ(editor.ActiveControl(), editor.DBEdit11);
            EXPECT_EQ(focused(), editor.DBEdit11);

            // Shift+Backtab goes back from DBEdit11 to the CST, passing over the locked rate.
            key(Qt::Key_Backtab, Qt::ShiftModifier);
            EXPECT_EQ(focused(), editor.DBEdit3) << "back over the rate";
            retype("999");
            // One message so far, from the exit of "999". It is also the only message in the whole
            // test.
            EXPECT_THAT(Messages(), ElementsAre(kCstNaoEncontrada));
            EXPECT_EQ(editor.ActiveControl(), editor.DBEdit3);
            EXPECT_EQ(focused(), editor.DBEdit3);

            retype("040");
            EXPECT_EQ(Text(editor, "DESCRICAO_SITUACAO_TRIBUTARIA"), "Isenta");
            EXPECT_EQ(focused(), editor.DBEdit11);
            EXPECT_TRUE(editor.DBEdit6->Enabled()) << "040 takes a reduction";
            // The reduction typed here is 5, but 050 below locks the reduction. The stored row
            // shows 0.
            typeInto(editor.DBEdit6, "5");

            typeInto(editor.DBEdit3, "050");
            EXPECT_EQ(Text(editor, "DESCRICAO_SITUACAO_TRIBUTARIA"), "Suspensão");
            EXPECT_FALSE(editor.DBEdit6->Enabled()) << "050 takes no reduction";
            WindowClick(editor.B_Grava);
            EXPECT_NE(editor.ModalResult(), mrNone) << "saved";
        });
    });
    EXPECT_THAT(Messages(), ElementsAre(kCstNaoEncontrada));
    // The new row is found by its group and nature, and its CST and reduction are joined with "|"
    // to be compared as one string.
    EXPECT_EQ(DatabaseValue("select codigo_situacao_tributaria || '|' || reducao from tulva_ven.item_grupo_icms "
                            "where sequencial_grupo_icms = 3 and codigo_natureza_operacao = 6102")
                  .AsString(),
              "050|0");
}

TEST_F(ItemPesquisas, ClearingTheHeaderCstUnlocksTheRateAndLocksTheDeferralAndTheExemptDiscount) {
    InStoredItem(200, 5, [&](TF_Grupo_Icms_Item& editor) {
        // Both values are set directly on the record, so clearing the CST has something to reset.
        Row(editor).FieldByName("DESCONTA_ICMS_ISENTO")->SetAsFloat(1);
        Row(editor).FieldByName("ICMS_DIFERIDO")->SetAsFloat(5);
        // Typing an empty text and leaving with Tab clears the CST through its exit.
        Type(*editor.DBEdit3, "");
        KeyboardKey(Qt::Key_Tab);
        EXPECT_EQ(Text(editor, "DESCRICAO_SITUACAO_TRIBUTARIA"), "");
        EXPECT_EQ(Row(editor).FieldByName("ICMS_DIFERIDO")->AsFloat(), 0);
        EXPECT_FALSE(editor.dbIcmsDiferidoGeral->Enabled());
        EXPECT_FALSE(editor.dbcheckDescontaIcmsIsento->Checked());
        EXPECT_FALSE(editor.dbcheckDescontaIcmsIsento->Enabled());
        // The locked checkbox also turns grey (clBtnFace), not just disabled.
        EXPECT_EQ(editor.dbcheckDescontaIcmsIsento->Color(), clBtnFace);
    });
    EXPECT_THAT(Messages(), IsEmpty());
}

TEST_F(ItemPesquisas, TypedCodesFindTheirDescriptionsTrimmedAndOnlyActiveCategories) {
    InStoredItem(200, 5, [&](TF_Grupo_Icms_Item& editor) {
        // A leading space and lower case still find the state's description.
        Type(*editor.DBEdit4, " ms");
        KeyboardKey(Qt::Key_Tab);
        EXPECT_EQ(Text(editor, "DESCRICAO_DESTINO"), "Mato Grosso do Sul");
        Type(*editor.DBEdit1, "5");
        KeyboardKey(Qt::Key_Tab);
        // Category 5 is the inactive one, as in the listing test above, so typing it leaves the
        // description empty.
        EXPECT_EQ(Text(editor, "DESCRICAO_CATEGORIA"), "") << "an inactive category has no description";
        Type(*editor.DBEdit1, "3");
        KeyboardKey(Qt::Key_Tab);
        EXPECT_EQ(Text(editor, "DESCRICAO_CATEGORIA"), "Bonificação");
        // The look-up binds the code as text, as the session writes numbers.
        Type(*editor.DBEdit2, "5102,1");
        KeyboardKey(Qt::Key_Tab);
        EXPECT_EQ(Text(editor, "NOME"), "Venda de mercadoria a consumidor final");
        // An empty nature clears the name instead of keeping the last one found.
        Type(*editor.DBEdit2, "");
        KeyboardKey(Qt::Key_Tab);
        EXPECT_EQ(Text(editor, "NOME"), "");
    });
    EXPECT_THAT(Messages(), IsEmpty());
}

struct ExcecaoCase {
    const char* cst;
    // Whether the panel is enabled.
    bool panel;     // the substitution parameters' panel
    // Whether the four edits are editable. If not, they are read-only and grey.
    bool editable;  // its four edits
    bool retido;    // "Calcula ICMS ST Retido Anteriormente"
    bool diferido;
};

// Prints only the CST, so each SCOPED_TRACE names the failing code.
void PrintTo(const ExcecaoCase& c, std::ostream* os) { *os << c.cst; }

TEST_F(ItemPesquisas, TheExceptionCstDecidesItsSubstitutionParametersAndDeferral) {
    const ExcecaoCase cases[] = {
        {"060", true, true, true, false},
        {"010", true, true, false, false},
        {"000", false, false, false, false},
        {"051", false, false, false, true},
    };
    // All cases run in one editor session, so each CST must reset the locks left by the one before
    // it.
    InStoredItem(200, 5, [&](TF_Grupo_Icms_Item& editor) {
        WindowClickTab(editor.tabConsumidorFinal);
        for (const ExcecaoCase& c : cases) {
            SCOPED_TRACE(::testing::PrintToString(c));
            Type(*editor.edt_CST_CONSUMIDOR_FINAL, c.cst);
            KeyboardKey(Qt::Key_Tab);
            EXPECT_EQ(editor.pSubstituicaoTributariaC->Enabled(), c.panel);
            for (TDBEdit* edit : {editor.edtMargemC, editor.edtReducaoC, editor.edtAnulacaoC, editor.edtICMSInternoC}) {
                EXPECT_EQ(edit->ReadOnly(), !c.editable) << edit->Name();
                EXPECT_EQ(edit->Color(), c.editable ? clWindow : clBtnFace) << edit->Name();
            }
            EXPECT_EQ(editor.cxICMSRetidoC->Enabled(), c.retido);
            EXPECT_EQ(editor.dbIcmsDiferidoCF->Enabled(), c.diferido);
            // The reduction stays "0" for every CST in the table.
            EXPECT_EQ(Row(editor).FieldByName("REDUCAO_CONSUMIDOR_FINAL")->AsString(), "0");
        }
        Type(*editor.edt_CST_CONSUMIDOR_FINAL, "");
        KeyboardKey(Qt::Key_Tab);
        EXPECT_FALSE(editor.pSubstituicaoTributariaC->Enabled());
        EXPECT_FALSE(editor.cxICMSRetidoC->Enabled());
        EXPECT_EQ(Text(editor, "DESCRICAO_CST_CONSUMIDOR_FINAL"), "");
        // Typed without Tab, so the save itself must take the "010" into the stored item.
        Type(*editor.edt_CST_CONSUMIDOR_FINAL, "010");
        WindowClick(editor.B_Grava);
    });
    EXPECT_THAT(Messages(), IsEmpty());
    EXPECT_EQ(StoredItemValue(5, "CST_CONSUMIDOR_FINAL"), "010");
}

// The operation nature picked with "..." or F3 goes through the exit
// handler of its field as one typed and left with Tab does: its name, and
// the DIEF page that only an outgoing operation within the state has.
TEST_F(ItemPesquisas, ANaturePickedWithTheButtonOrF3IsCheckedByItsFieldsExit) {
    // How the nature is entered: picked in the dialog from the button, picked in the dialog from
    // F3, or typed and left with Tab.
    enum class Route { Button, F3, Tab };
    struct Case {
        Route route;
        const char* cfop;
        const char* nome;
        bool dief;
    };
    // All cases run in one session. The DIEF page must appear and disappear as each code requires,
    // and in these cases it shows for the 5xxx codes only.
    const Case cases[] = {
        {Route::Button, "6102", "Venda de mercadoria adquirida ou recebida de terceiros", false},
        {Route::F3, "5405", "Venda de mercadoria com ST, como contribuinte substituído", true},
        {Route::Button, "5910", "Remessa em bonificação, doação ou brinde", true},
        {Route::F3, "6108", "Venda de mercadoria a não contribuinte", false},
        {Route::Tab, "5102", "Venda de mercadoria adquirida ou recebida de terceiros", true},
    };
    InStoredItem(200, 5, [&](TF_Grupo_Icms_Item& editor) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.cfop);
            switch (c.route) {
                case Route::Button:
                    NextLookupPicks("Natureza Operação", c.cfop);
                    WindowClick(editor.B_Pesquisa);
                    break;
                case Route::F3:
                    // The click puts the focus in DBEdit2, so that F3 opens the nature's dialog.
                    WindowClick(editor.DBEdit2);
                    NextLookupPicks("Natureza Operação", c.cfop);
                    KeyboardKey(Qt::Key_F3);
                    break;
                case Route::Tab:
                    Type(*editor.DBEdit2, c.cfop);
                    KeyboardKey(Qt::Key_Tab);
                    break;
            }
            EXPECT_EQ(Text(editor, "NOME"), c.nome);
            EXPECT_EQ(editor.tabDief->TabVisible(), c.dief);
        }
        WindowClick(editor.B_Grava);
        EXPECT_NE(editor.ModalResult(), mrNone) << "saved";
    });
    EXPECT_THAT(Messages(), IsEmpty());
    // The save stores the last nature entered, 5102 from the Tab case.
    EXPECT_EQ(CommittedValue("select codigo_natureza_operacao from tulva_ven.item_grupo_icms "
                             "where sequencial_item_grupo_icms = 5")
                  .AsString(),
              "5102");
}

// The CST buttons take no focus, so no exit runs before their look-up: a
// code the exit would refuse is there to be replaced by the one picked,
// and the save stores that one. Disabled until a press on a page's speed
// button stops giving the focus to the page control (platform/vcl), which
// runs the exit of the Simples Nacional CST first.
TEST_F(ItemPesquisas, ACstButtonOpensItsLookupOverACodeItsExitWouldRefuse) {
    struct Case {
        const char* page;
        const char* edit;
        const char* button;
        const char* field;
        const char* unlockedBy;  // the box the user ticks first, if the field is locked
    };
    const Case cases[] = {
        {"tabSimplesNacional", "edtCSTSimplesNacional", "btnCSTSimplesNacional", "CST_SIMPLES_NACIONAL",
         "ckbPossuiExcecaoSimplesNacional"},
        {"tabConsumidorFinal", "edt_CST_CONSUMIDOR_FINAL", "btn_CST_CONSUMIDOR_FINAL", "CST_CONSUMIDOR_FINAL", nullptr},
        {"TabGeral", "DBEdit3", "b_tributaria", "CODIGO_SITUACAO_TRIBUTARIA", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edit);
        VclScript::ClearShown();
        InStoredItem(100, 10, [&](TF_Grupo_Icms_Item& editor) {
            auto* edit = static_cast<TDBEdit*>(editor.FindComponent(c.edit));
            // Stops this case if the page cannot be brought to the front.
            ASSERT_TRUE(WindowClickTab(static_cast<TTabSheet*>(editor.FindComponent(c.page))));
            // Ticked before the edit is clicked, so the Simples Nacional edit is editable.
            if (c.unlockedBy) Tick(static_cast<TCustomCheckBox*>(editor.FindComponent(c.unlockedBy)), true);
            WindowClick(edit);
            KeyboardKey(Qt::Key_A, Qt::ControlModifier);
            KeyboardType("997");
            // Stops this case unless "997" is really in the edit before the button is pressed.
            ASSERT_EQ(edit->Text(), "997");
            NextLookupPicks("Situação Tributária", "000");
            WindowClick(static_cast<TControl*>(editor.FindComponent(c.button)));
            // The button is pressed straight from the edit holding "997". Having no messages shows
            // that no exit ran before the look-up.
            EXPECT_THAT(Messages(), IsEmpty()) << "no exit before the look-up";
            EXPECT_EQ(edit->Text(), "000");
            WindowClick(editor.B_Grava);
            EXPECT_NE(editor.ModalResult(), mrNone) << "saved";
        });
        EXPECT_THAT(Messages(), IsEmpty());
        // The query is built from the case's field name and checks the committed row of item 10.
        EXPECT_EQ(CommittedValue(std::string("select ") + c.field +
                                 " from tulva_ven.item_grupo_icms where sequencial_item_grupo_icms = 10")
                      .AsString(),
                  "000");
    }
}

}  // namespace
}  // namespace tulva::testing
