// A number field of the item editor edits as every one-line edit does and
// keeps no more digits than the number it stores holds, so what a second
// connection reads is what the field showed: every way in (Delete and
// Backspace with and without a selection, keys, Ctrl+V and Shift+Insert)
// is a row of one table.

#include "platform/vcl/Clipbrd.h"
#include "platform/vcl/VclScript.h"
#include "tests/icms/IcmsForms.h"
#include "tests/support/WindowInput.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace tulva::testing {
namespace {

using ::testing::IsEmpty;

// Sends the key to whatever control has the keyboard focus, unlike the form-bound Key of the other
// suites, so the cases depend on the field clicked before the edit runs.
void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { KeyboardKey(key, modifiers); }

// Starts from "12,5" selected in the field.
void SelectTyped() {
    // The first Ctrl+A makes "12,5" replace whatever the field held; the second selects it, so the
    // next key acts on a selection and not at the caret.
    Key(Qt::Key_A, Qt::ControlModifier);
    KeyboardType("12,5");
    Key(Qt::Key_A, Qt::ControlModifier);
}

// After the clipboard is set, Ctrl+A makes the paste replace the whole text; a refused paste
// therefore leaves the previous text, for example "12,5".
void Paste(const std::string& text, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    Clipboard()->SetAsText(text);
    Key(Qt::Key_A, Qt::ControlModifier);
    Key(key, modifiers);
}

// One way of editing a number field, run as one parameter of NumberEdits.
struct NumberCase {
    const char* name;
    // Member pointer into the editor, resolved in each run with editor.*field.
    TDBEdit* TF_Grupo_Icms_Item::*field;
    const char* column;
    std::function<void()> edit;  // the field has the focus
    const char* shown;           // the field's text before the exit
    // Compared with EXPECT_DOUBLE_EQ against the committed column after the save.
    double stored;
    // Number of beeps the edit causes, which is one for each key or paste that is refused.
    int beeps;
    const char* left = nullptr;  // the field's text once left, when it shows a format
};

class NumberEditSaves : public IcmsForms {
protected:
    void SetUp() override {
        IcmsForms::SetUp();
        HostExec("BEGIN TULVA.PKG_TULVA.SET_EMPRESA(1); END;");
    }
};

// Adds gtest's parameter interface to the fixture, so SetUp still sets company 1 for every row.
class NumberEdits : public NumberEditSaves, public ::testing::WithParamInterface<NumberCase> {};

TEST_P(NumberEdits, WhatIsStoredIsWhatTheFieldShowed) {
    const NumberCase& c = GetParam();
    InStoredItem(100, 10, [&](TF_Grupo_Icms_Item& editor) {
        TDBEdit* field = editor.*c.field;
        WindowClick(field);
        // Counted after the click, so only the edit's own refusals are compared with c.beeps.
        const int beeps = VclScript::BeepCount();
        c.edit();
        EXPECT_EQ(field->Text(), c.shown);
        EXPECT_EQ(VclScript::BeepCount() - beeps, c.beeps);
        // Tab leaves the field, which runs its exit; any formatting checked through c.left appears
        // only after this.
        Key(Qt::Key_Tab);
        EXPECT_NE(editor.ActiveControl(), field) << "the field was left";
        if (c.left) {
            EXPECT_EQ(field->Text(), c.left) << "once left";
        }
        WindowClick(editor.B_Grava);
        EXPECT_NE(editor.ModalResult(), mrNone) << "saved";
    });
    EXPECT_THAT(Messages(), IsEmpty());
    // The column name is spliced into the select and read through CommittedValue, which the file's
    // header describes as a second connection.
    EXPECT_DOUBLE_EQ(CommittedValue("select " + std::string(c.column) +
                                    " from tulva_ven.item_grupo_icms where sequencial_item_grupo_icms = 10")
                         .AsFloat(),
                     c.stored);
}

using E = TF_Grupo_Icms_Item;

INSTANTIATE_TEST_SUITE_P(
    Ways, NumberEdits,
    ::testing::Values(NumberCase{"DeleteOnTheSelection", &E::dbeFundeinfra, "ALIQUOTA_FUNDEINFRA",
                                 [] {
                                     SelectTyped();
                                     Key(Qt::Key_Delete);
                                     KeyboardType("3");
                                 },
                                 "3", 3, 0},
                      NumberCase{"DeleteAtTheCaret", &E::dbeFundeinfra, "ALIQUOTA_FUNDEINFRA",
                                 [] {
                                     // On "12,5", Home puts the caret before the 1 and Delete
                                     // removes it, leaving "2,5".
                                     SelectTyped();
                                     Key(Qt::Key_Home);
                                     Key(Qt::Key_Delete);
                                 },
                                 "2,5", 2.5, 0},
                      NumberCase{"DeleteInTheRate", &E::DBEdit5, "ALIQUOTA",
                                 [] {
                                     // Home then Right puts the caret after the 1, so Delete
                                     // removes the 2 and leaves "1,5".
                                     SelectTyped();
                                     Key(Qt::Key_Home);
                                     Key(Qt::Key_Right);
                                     Key(Qt::Key_Delete);
                                 },
                                 "1,5", 1.5, 0},
                      NumberCase{"BackspaceOnTheSelection", &E::dbeFundeinfra, "ALIQUOTA_FUNDEINFRA",
                                 [] {
                                     SelectTyped();
                                     Key(Qt::Key_Backspace);
                                     KeyboardType("4");
                                 },
                                 "4", 4, 0},
                      NumberCase{"BackspaceAtTheCaret", &E::dbeFundeinfra, "ALIQUOTA_FUNDEINFRA",
                                 [] {
                                     // End then Left puts the caret before the 5, so Backspace
                                     // removes the comma and leaves "125", which is stored as 125.
                                     SelectTyped();
                                     Key(Qt::Key_End);
                                     Key(Qt::Key_Left);
                                     Key(Qt::Key_Backspace);
                                 },
                                 "125", 125, 0},
                      NumberCase{"APointTypesTheDecimalSeparator", &E::DBEdit5, "ALIQUOTA",
                                 [] {
                                     Key(Qt::Key_A, Qt::ControlModifier);
                                     KeyboardType("7.5");
                                 },
                                 "7,5", 7.5, 0},
                      NumberCase{"NoSixteenthDigitTyped", &E::DBEdit5, "ALIQUOTA",
                                 [] {
                                     // Of the 19 digits typed, the first 15 are kept and each of
                                     // the other 4 beeps.
                                     Key(Qt::Key_A, Qt::ControlModifier);
                                     KeyboardType("1234567890123456789");
                                 },
                                 "123456789012345", 123456789012345, 4},
                      NumberCase{"NoSecondSeparatorNorLetterTyped", &E::DBEdit5, "ALIQUOTA",
                                 [] {
                                     // The second comma and the "e" are each refused with a beep,
                                     // so "1,2,5e" becomes "1,25" and the count is 2.
                                     Key(Qt::Key_A, Qt::ControlModifier);
                                     KeyboardType("1,2,5e");
                                 },
                                 "1,25", 1.25, 2},
                      NumberCase{"CtrlVOfANumber", &E::DBEdit5, "ALIQUOTA",
                                 [] { Paste("7,25", Qt::Key_V, Qt::ControlModifier); }, "7,25", 7.25, 0},
                      NumberCase{"ShiftInsertOfANumber", &E::dbeFundeinfra, "ALIQUOTA_FUNDEINFRA",
                                 [] { Paste("0,75", Qt::Key_Insert, Qt::ShiftModifier); }, "0,75", 0.75, 0},
                      NumberCase{"CtrlVOfNineteenDigitsRefused", &E::DBEdit5, "ALIQUOTA",
                                 [] {
                                     // The 19-digit paste is refused as a whole with a single
                                     // beep, leaving the selected "12,5".
                                     SelectTyped();
                                     Paste("1234567890123456789", Qt::Key_V, Qt::ControlModifier);
                                 },
                                 "12,5", 12.5, 1},
                      NumberCase{"ShiftInsertOfThousandsRefused", &E::DBEdit5, "ALIQUOTA",
                                 [] {
                                     SelectTyped();
                                     Paste("1.234,56", Qt::Key_Insert, Qt::ShiftModifier);
                                 },
                                 "12,5", 12.5, 1},
                      // No more decimals are taken than the field shows once left.
                      NumberCase{"NoFifthDecimalInFundeinfra", &E::dbeFundeinfra, "ALIQUOTA_FUNDEINFRA",
                                 [] {
                                     // This field takes four decimals: the "5" and "6" of
                                     // "0,123456" beep, leaving "0,1234".
                                     Key(Qt::Key_A, Qt::ControlModifier);
                                     KeyboardType("0,123456");
                                 },
                                 "0,1234", 0.1234, 2, "0,1234"},
                      NumberCase{"NoThirdDecimalInDescontoSuframa", &E::DBEdit11, "DESCONTO_SUFRAMA",
                                 [] {
                                     // This field takes two decimals, so only the final 5 beeps,
                                     // and once left the field shows "1,23".
                                     Key(Qt::Key_A, Qt::ControlModifier);
                                     KeyboardType("1,235");
                                 },
                                 "1,23", 1.23, 1, "1,23"},
                      NumberCase{"CtrlVOfMoreDecimalsRefused", &E::DBEdit11, "DESCONTO_SUFRAMA",
                                 [] {
                                     // The refused paste keeps "12,5", which this field shows once
                                     // left as "12,50" with its two decimals.
                                     SelectTyped();
                                     Paste("1,235", Qt::Key_V, Qt::ControlModifier);
                                 },
                                 "12,5", 12.5, 1, "12,50"},
                      NumberCase{"CtrlVOfANumberInBlanks", &E::dbeFundeinfra, "ALIQUOTA_FUNDEINFRA",
                                 [] { Paste(" 12,5 ", Qt::Key_V, Qt::ControlModifier); }, "12,5", 12.5, 0, "12,5000"}),
    [](const ::testing::TestParamInfo<NumberCase>& row) { return std::string(row.param.name); });

// Every amount of the item editor stored as a number of a thousand or more
// takes the keys on what it shows, at its start and at its end; what a
// second connection reads after the save is the text the field showed.
TEST_F(NumberEditSaves, AnAmountOfAThousandTakesEveryKey) {
    // Rates the save holds between 0 and 100 take no thousand (the item's
    // rate is the operation's by default).
    const std::set<std::string> percentages = {"ALIQUOTA", "ICMS_INTERNO_DESTINO", "ICMS_OPERACAO"};
    // Collected in a first opening of the editor, so the loops below cover exactly the amounts
    // that the editor's fields are bound to.
    std::vector<std::string> columns;
    InStoredItem(100, 10, [&](TF_Grupo_Icms_Item& editor) {
        EachAmount(editor, *editor.MainTable, [&](TDBEdit& field) {
            if (!percentages.contains(field.DataField())) columns.push_back(field.DataField());
        });
    });
    // Guards against an editor in which EachAmount reached no fields, which would make the loops
    // below check nothing.
    ASSERT_GT(columns.size(), 10u) << "the editor's amounts were reached";
    for (const char* stored : {"1234.5", "12345.678"}) {
        for (const TThousandsKeys& way : ThousandsKeys()) {
            SCOPED_TRACE(std::string(way.name) + " over " + stored);
            std::string amounts;
            // Builds one assignment list, for example "COL1 = 1234.5, COL2 = 1234.5", so a single
            // update sets every amount before the editor opens.
            for (const std::string& column : columns) amounts += (amounts.empty() ? "" : ", ") + column + " = " + stored;
            HostExec("update tulva_ven.item_grupo_icms set " + amounts + " where sequencial_item_grupo_icms = 10");
            std::map<std::string, std::string> typed;  // column -> text typed
            InStoredItem(100, 10, [&](TF_Grupo_Icms_Item& editor) {
                EachAmount(editor, *editor.MainTable, [&](TDBEdit& field) {
                    if (!percentages.contains(field.DataField())) typed[field.DataField()] = TypeOverAmount(field, way);
                });
                WindowClick(editor.B_Grava);
                EXPECT_NE(editor.ModalResult(), mrNone) << "saved";
            });
            EXPECT_THAT(Messages(), IsEmpty());
            // Each amount must be reached again in this opening, or some column would go
            // unchecked.
            EXPECT_EQ(typed.size(), columns.size());
            // Each committed column is compared with TypedAmount applied to the text typed into
            // its field.
            for (const auto& [column, text] : typed)
                EXPECT_DOUBLE_EQ(CommittedValue("select " + column + " from tulva_ven.item_grupo_icms" +
                                                " where sequencial_item_grupo_icms = 10")
                                     .AsFloat(),
                                 TypedAmount(text))
                    << column;
        }
    }
}

// The Simples Nacional reduction stored as 25, cleared by the keys and
// saved: the save is refused for the empty reduction, and the 25 stays.
TEST_F(NumberEditSaves, AReductionClearedByTheKeysIsRefusedWhenSaved) {
    // This first opening stores a reduction of 25, with the other Simples Nacional fields filled
    // so that this save is accepted.
    InStoredItem(200, 5, [&](TF_Grupo_Icms_Item& editor) {
        WindowClickTab(editor.tabSimplesNacional);
        // Clicked only when unticked, because a click toggles the box and a second one would clear
        // the exception.
        if (!editor.ckbPossuiExcecaoSimplesNacional->Checked()) WindowClick(editor.ckbPossuiExcecaoSimplesNacional);
        const std::pair<TWinControl*, const char*> typed[] = {{editor.edtAliquotaSimplesNacional, "4"},
                                                              {editor.edtReducaoSimplesNacional, "25"},
                                                              {editor.memObsSimplesNacional, "Exceção"},
                                                              {editor.edtRetencaoSimplesNacional, "1"},
                                                              {editor.edtPresumidoSimplesNacional, "2"}};
        for (const auto& [field, text] : typed) {
            WindowClick(field);
            // Ctrl+A makes the typed text replace what the field held.
            Key(Qt::Key_A, Qt::ControlModifier);
            KeyboardType(text);
        }
        WindowClick(editor.B_Grava);
        EXPECT_NE(editor.ModalResult(), mrNone) << "saved";
    });
    // ASSERT so that the clearing loop never starts from a row that does not hold 25.
    ASSERT_EQ(CommittedItemValue(5, "REDUCAO_SIMPLES_NACIONAL"), "25");  // "25,00" in the field
    const std::pair<const char*, std::function<void()>> clears[] = {
        {"Delete on the selection", [] { Key(Qt::Key_Delete); }},
        {"Delete at the caret, character by character",
         [] {
             // "25,00" has five characters, so five Deletes from Home, or five Backspaces from
             // End, empty the field.
             Key(Qt::Key_Home);
             for (int i = 0; i < 5; ++i) Key(Qt::Key_Delete);
         }},
        {"Backspace at the caret, character by character",
         [] {
             Key(Qt::Key_End);
             for (int i = 0; i < 5; ++i) Key(Qt::Key_Backspace);
         }},
    };
    for (const auto& [name, clear] : clears) {
        SCOPED_TRACE(name);
        InStoredItem(200, 5, [&](TF_Grupo_Icms_Item& editor) {
            WindowClick(editor.edtReducaoSimplesNacional);
            // Ctrl+A selects the whole text; the first clearing deletes that selection, while Home
            // or End in the other two drops it and moves the caret.
            Key(Qt::Key_A, Qt::ControlModifier);
            clear();
            EXPECT_EQ(editor.edtReducaoSimplesNacional->Text(), "");
            // Cleared before the save, so the comparison below sees only the refusal message.
            VclScript::ClearShown();
            WindowClick(editor.B_Grava);
            EXPECT_EQ(Messages(), std::vector<std::string>{"Informar o Redução referente a Aba Simples Nacional ! "});
            EXPECT_EQ(editor.ModalResult(), mrNone) << "the editor stays open";
        });
        // Reset between clearings so that each one starts with no shown messages and no recorded
        // errors.
        errors_.clear();
        VclScript::ClearShown();
        // Read after the editor closed, which shows that the refused save left the stored 25
        // unchanged.
        EXPECT_EQ(CommittedItemValue(5, "REDUCAO_SIMPLES_NACIONAL"), "25");
    }
}

}  // namespace
}  // namespace tulva::testing
