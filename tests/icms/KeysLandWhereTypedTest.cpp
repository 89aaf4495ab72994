// What is stored is what the user typed where they saw it: keys after an
// exit locked the field clicked reach no field, a focus that returns keeps
// the caret where it was, and a paste or a key a field cannot show is
// refused or taken as the field shows it; every row read back through a
// second connection.

#include "platform/vcl/Clipbrd.h"
#include "platform/vcl/VclScript.h"
#include "tests/icms/IcmsForms.h"
#include "tests/support/WindowInput.h"

#include <QLineEdit>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace tulva::testing {
namespace {

using ::testing::IsEmpty;

class KeysLandWhereTyped : public IcmsForms {
protected:
    void SetUp() override {
        IcmsForms::SetUp();
        HostExec("BEGIN TULVA.PKG_TULVA.SET_EMPRESA(1); END;");
    }

    std::string CommittedDescription(int codigo) {
        return CommittedValue("select descricao from tulva_ven.grupo_icms where codigo_grupo_icms = " +
                              std::to_string(codigo))
            .AsString();
    }

    static void Key(TCustomForm& form, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        WindowKey(form.Widget(), key, modifiers);
    }
    // What the edit shows: Qt shows some characters other than as held.
    static std::string Shown(const TControl& edit) {
        return qobject_cast<QLineEdit*>(edit.Widget())->displayText().toStdString();
    }
};

// CST 030 locks "Alíquota" as the CST is left by a click on it: no field
// takes the focus, the 5 typed next reaches none, and Tab goes on from the
// CST.
TEST_F(KeysLandWhereTyped, KeysAfterAnExitLockedTheFieldClickedReachNoField) {
    const std::string suframa = CommittedItemValue(17, "DESCONTO_SUFRAMA");
    InStoredItem(100, 17, [&](TF_Grupo_Icms_Item& editor) {
        WindowClick(editor.DBEdit3);
        Key(editor, Qt::Key_A, Qt::ControlModifier);
        WindowType(editor.Widget(), "030");
        WindowClick(editor.DBEdit5);
        EXPECT_FALSE(editor.DBEdit5->Enabled());
        EXPECT_EQ(editor.ActiveControl(), nullptr) << "no field gets the focus";
        const std::string suframaShown = editor.DBEdit11->Text();
        WindowType(editor.Widget(), "5");
        EXPECT_EQ(editor.DBEdit11->Text(), suframaShown);
        EXPECT_EQ(editor.DBEdit3->Text(), "030");
        Key(editor, Qt::Key_Tab);
        EXPECT_EQ(editor.ActiveControl(), editor.FindNextControl(editor.DBEdit3, true, true))
            << "Tab goes on from the CST";
        WindowClick(editor.B_Grava);
        EXPECT_NE(editor.ModalResult(), mrNone) << "saved";
    });
    EXPECT_THAT(Messages(), IsEmpty());
    EXPECT_EQ(CommittedItemValue(17, "CODIGO_SITUACAO_TRIBUTARIA"), "030");
    EXPECT_EQ(CommittedItemValue(17, "DESCONTO_SUFRAMA"), suframa);
}

// "Adiciona" saves the new group first; once the item editor closed, the
// caret is where the user left it in "Descrição", and what is typed goes
// there.
TEST_F(KeysLandWhereTyped, AFocusThatComesBackKeepsTheCaretWhereItWas) {
    OpenBrowse();
    InGroupForm(browse_->B_Novo, [&](TF_Grupo_Icms_Detalhe& form) {
        Type(*form.DBEdit1, "500");
        WindowClick(form.DBEdit2);
        KeyboardType("Grupo novo");
        InItemEditor(form.b_adiciona, [](TF_Grupo_Icms_Item& editor) { editor.MainTable->Cancel(); });
        EXPECT_EQ(form.ActiveControl(), form.DBEdit2);
        KeyboardType("x");
        EXPECT_EQ(form.DBEdit2->Text(), "Grupo novox");
        WindowClick(form.B_Grava);
        EXPECT_NE(form.ModalResult(), mrNone) << "saved";
    });
    EXPECT_EQ(CommittedDescription(500), "Grupo novox");
}

// The copy's rate holds 17,00 selected; its own text pasted in front of it
// would make a number with four decimals: the paste is refused with a beep.
TEST_F(KeysLandWhereTyped, APasteThatWouldMakeMoreDecimalsThanTheFieldShowsChangesNothing) {
    InGroup(100, [&](TF_Grupo_Icms_Detalhe& form) {
        SelectItem(form, 10);
        InCopyForm(form, [&](TF_Grupo_Icms_Detalhe_Copiar& copy) {
            Type(*copy.Edit1, "MG");
            WindowClick(copy.nEdit5);
            ASSERT_EQ(copy.nEdit5->Text(), "17,00");
            Key(copy, Qt::Key_C, Qt::ControlModifier);
            Key(copy, Qt::Key_Home);
            const int beeps = VclScript::BeepCount();
            Key(copy, Qt::Key_V, Qt::ControlModifier);
            EXPECT_EQ(copy.nEdit5->Text(), "17,00");
            EXPECT_EQ(VclScript::BeepCount(), beeps + 1);
            Key(copy, Qt::Key_Tab);
            WindowClick(copy.SpeedButton5);
            EXPECT_NE(copy.ModalResult(), mrNone) << "written";
        });
    });
    EXPECT_THAT(Messages(), IsEmpty());
    EXPECT_EQ(CommittedValue("select aliquota from tulva_ven.item_grupo_icms where sequencial_item_grupo_icms = "
                             "(select max(sequencial_item_grupo_icms) from tulva_ven.item_grupo_icms) and destino = "
                             "'MG'")
                  .AsString(),
              "17");
}

// "ç" and "é" in a number field are refused as keys, as a letter is: the
// field keeps its number and the item saves.
TEST_F(KeysLandWhereTyped, LettersBeyondAsciiAreRefusedAsKeysInANumberField) {
    const std::string suframa = CommittedItemValue(10, "DESCONTO_SUFRAMA");
    InStoredItem(100, 10, [&](TF_Grupo_Icms_Item& editor) {
        WindowClick(editor.DBEdit11);
        const std::string shown = editor.DBEdit11->Text();
        const int beeps = VclScript::BeepCount();
        KeyboardType("çé");
        EXPECT_EQ(editor.DBEdit11->Text(), shown);
        EXPECT_EQ(VclScript::BeepCount(), beeps + 2);
        WindowClick(editor.B_Grava);
        EXPECT_NE(editor.ModalResult(), mrNone) << "saved";
    });
    EXPECT_THAT(Messages(), IsEmpty());
    EXPECT_EQ(CommittedItemValue(10, "DESCONTO_SUFRAMA"), suframa);
}

// A text of several lines, tabs and control characters pasted into the
// group's description: the edit takes its first line, and stores it as it
// shows it.
TEST_F(KeysLandWhereTyped, APastedDescriptionIsStoredAsTheEditShowsIt) {
    const struct {
        const char* pasted;
        const char* stored;
    } cases[] = {{"Carnes bovinas\r\nsegunda linha", "Carnes bovinas"},
                 {"Carnes\tbovinas\x01!", "Carnes bovinas !"},
                 {"Carnes\nbovinas", "Carnes"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pasted);
        InGroup(200, [&](TF_Grupo_Icms_Detalhe& form) {
            Clipboard()->SetAsText(c.pasted);
            WindowClick(form.DBEdit2);
            Key(form, Qt::Key_A, Qt::ControlModifier);
            Key(form, Qt::Key_V, Qt::ControlModifier);
            EXPECT_EQ(form.DBEdit2->Text(), c.stored);
            EXPECT_EQ(Shown(*form.DBEdit2), c.stored);
            WindowClick(form.B_Grava);
            EXPECT_NE(form.ModalResult(), mrNone) << "saved";
        });
        EXPECT_EQ(CommittedDescription(200), c.stored);
    }
    EXPECT_THAT(Messages(), IsEmpty());
}

}  // namespace
}  // namespace tulva::testing
