// Every page of the item editor is reached by keys, as in the class
// library: Ctrl+Tab and Ctrl+Shift+Tab from a field of a page, Left and
// Right on the tabs; Tab still goes through the fields. A value typed on
// the page reached is read back through a second connection.

#include "tests/icms/IcmsForms.h"
#include "tests/support/WindowInput.h"

#include <QKeySequence>

#include <gmock/gmock.h>

#include <string>

namespace tulva::testing {
namespace {

using ::testing::IsEmpty;

class PageKeys : public IcmsForms {
protected:
    void SetUp() override {
        IcmsForms::SetUp();
        HostExec("BEGIN TULVA.PKG_TULVA.SET_EMPRESA(1); END;");
    }

    struct Step {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* page;
        const char* focus;
    };

    // Presses each key in the editor of item 5 as it stands, and checks the
    // page shown and the control holding the focus after it.
    static void Press(TF_Grupo_Icms_Item& editor, std::initializer_list<Step> steps) {
        for (const Step& step : steps) {
            const std::string key = QKeySequence(step.key | step.modifiers).toString().toStdString();
            KeyboardKey(step.key, step.modifiers);
            ASSERT_EQ(editor.PageControl1->ActivePage()->Caption(), step.page) << key;
            ASSERT_NE(editor.ActiveControl(), nullptr) << key;
            EXPECT_EQ(editor.ActiveControl()->Name(), step.focus) << key << " to " << step.page;
        }
    }

    static const TControl* PageOf(const TControl* control) {
        while (control && !dynamic_cast<const TTabSheet*>(control)) control = control->Parent();
        return control;
    }

    // Types the IVA on the page reached, Tab goes on to the next field of
    // that page, and "Grava" saves.
    static void TypeIvaAndSave(TF_Grupo_Icms_Item& editor) {
        KeyboardKey(Qt::Key_A, Qt::ControlModifier);
        KeyboardType("7");
        KeyboardKey(Qt::Key_Tab);
        EXPECT_EQ(editor.PageControl1->ActivePage(), editor.TabSheet2);
        EXPECT_EQ(PageOf(editor.ActiveControl()), editor.TabSheet2) << editor.ActiveControl()->Name();
        WindowClick(editor.B_Grava);
        EXPECT_NE(editor.ModalResult(), mrNone) << "saved and closed";
    }
};

constexpr Qt::KeyboardModifiers kCtrl = Qt::ControlModifier;
constexpr Qt::KeyboardModifiers kCtrlShift = Qt::ControlModifier | Qt::ShiftModifier;

// From a field of a page Ctrl+Tab and Ctrl+Shift+Tab change the page,
// wrapping around, through the page control's own change: its OnChange
// puts the focus in the benefits' grid; else the first field of the page
// reached gets it.
TEST_F(PageKeys, CtrlTabChangesThePageFromAFieldOfItAndTabGoesOnThroughItsFields) {
    ASSERT_NE(CommittedItemValue(5, "IVA"), "7");
    InStoredItem(200, 5, [&](TF_Grupo_Icms_Item& editor) {
        WindowClick(editor.dbeFundeinfra);
        Press(editor, {{Qt::Key_Tab, kCtrl, "Impostos Agregados", "DBGrid1"},
                       {Qt::Key_Tab, kCtrlShift, "Geral", "dbeFundeinfra"},
                       {Qt::Key_Tab, kCtrlShift, "DIEF", "dblkcbbOPERACAO_ST_DIEF"},
                       {Qt::Key_Tab, kCtrl, "Geral", "dbeFundeinfra"},
                       {Qt::Key_Tab, kCtrl, "Impostos Agregados", "DBGrid1"},
                       {Qt::Key_Tab, kCtrl, "Pauta", "Pn_Pauta"},
                       {Qt::Key_Tab, kCtrl, "Crédito Presumido (MS)", "DBEdit12"},
                       {Qt::Key_Tab, kCtrl, "Benefício Fiscal", "Grid_BeneficioFiscal"},
                       {Qt::Key_Tab, kCtrl, "Substituição Tributária Antecipada ", "DBEdit19"}});
        TypeIvaAndSave(editor);
    });
    EXPECT_EQ(CommittedItemValue(5, "IVA"), "7");
    EXPECT_THAT(Messages(), IsEmpty());
}

// Tab (or Shift+Tab) reaches the tabs, or a click on one; then Left and
// Right change the page and the tabs keep the focus (unless the page's
// OnChange moves it, as "Pauta" does), and Tab goes into the page shown.
TEST_F(PageKeys, LeftAndRightChangeThePageWhenTheTabsHaveTheFocus) {
    InStoredItem(200, 5, [&](TF_Grupo_Icms_Item& editor) {
        WindowClickTab(editor.TabImpostoAgregado);
        Press(editor, {{Qt::Key_Left, {}, "Geral", "PageControl1"},
                       {Qt::Key_Left, {}, "Geral", "PageControl1"},
                       {Qt::Key_Right, {}, "Impostos Agregados", "PageControl1"},
                       {Qt::Key_Left, {}, "Geral", "PageControl1"},
                       {Qt::Key_Tab, {}, "Geral", "dbeFundeinfra"},
                       {Qt::Key_Backtab, Qt::ShiftModifier, "Geral", "PageControl1"},
                       {Qt::Key_Right, {}, "Impostos Agregados", "PageControl1"}});
    });
    EXPECT_THAT(Messages(), IsEmpty());
    ASSERT_NE(CommittedItemValue(5, "IVA"), "7");
    InStoredItem(200, 5, [&](TF_Grupo_Icms_Item& editor) {
        WindowClickTab(editor.tabDief);
        Press(editor, {{Qt::Key_Left, {}, "Fundersul", "PageControl1"},
                       {Qt::Key_Left, {}, "Consumidor Final", "PageControl1"},
                       {Qt::Key_Left, {}, "Simples Nacional", "PageControl1"},
                       {Qt::Key_Left, {}, "Substituição Tributária Antecipada ", "PageControl1"},
                       {Qt::Key_Tab, {}, "Substituição Tributária Antecipada ", "DBEdit19"}});
        TypeIvaAndSave(editor);
    });
    EXPECT_EQ(CommittedItemValue(5, "IVA"), "7");
    EXPECT_THAT(Messages(), IsEmpty());
}

}  // namespace
}  // namespace tulva::testing
