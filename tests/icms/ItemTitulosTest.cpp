// The payables of an item: the Fundersul page as a user works it, and the
// retention account rule that the opening and the item validation run.

#include "framework/C_PesquisaGlobal2.h"
#include "icms/U_Grupo_Icms_Item.h"
#include "platform/vcl/Dialogs.h"
#include "tests/icms/IcmsForms.h"
#include "tests/support/WindowInput.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace tulva::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

// Item 1 holds a Fundersul payable, item 3 a retention (account 210302,
// cost object 3).
constexpr int kFundersul = 1;
constexpr int kRetencao = 3;

class ItemTitulos : public IcmsForms {
protected:
    void SetUp() override {
        IcmsForms::SetUp();
        HostExec("BEGIN TULVA.PKG_TULVA.SET_EMPRESA(1); END;");
    }

    static TDataSet& Row(TF_Grupo_Icms_Item& editor) { return *editor.MainTable; }
    static std::string Text(TF_Grupo_Icms_Item& editor, const char* field) {
        return Row(editor).FieldByName(field)->AsString();
    }
    static std::vector<TDBEdit*> CodigosFundersul(TF_Grupo_Icms_Item& e) {
        return {e.DBE_EmpresaLocal, e.DBE_Especie, e.DBE_Fornecedor, e.DBE_ContaContabil, e.DBE_ObjetoCusto};
    }
    static std::vector<std::string> Descricoes(TF_Grupo_Icms_Item& e) {
        std::vector<std::string> textos;
        for (TLabel* rotulo : {e.LBL_DescEmpresa, e.LBL_DescEspecie, e.LBL_DescFornecedor, e.LBL_DescContaContabil,
                               e.LBL_DescObjetoCusto})
            textos.push_back(rotulo->Caption());
        return textos;
    }
    static void UserTicks(TDBCheckBox* box) {
        box->SetFocus();
        KeyboardKey(Qt::Key_Space);
    }
};

TEST_F(ItemTitulos, TheFundersulFlagClearsAndLocksItsFiveCodesAndTheSaveStoresThemEmpty) {
    InStoredItem(100, kFundersul, [&](TF_Grupo_Icms_Item& editor) {
        WindowClickTab(editor.TBS_Fundersul);
        EXPECT_TRUE(VclScript::SaveImage(editor, ScreenshotPath("grupo_icms_item_fundersul")));
        EXPECT_EQ(editor.DBE_Aliquota->Text(), "0,50") << "the rate shows its display format";
        EXPECT_THAT(
            Descricoes(editor),
            ElementsAre(DatabaseValue("select razao_social from tulva_fis.empresa where codigo_empresa = 1").AsString(),
                        "DAE - Documento de Arrecadação Estadual",
                        "Fundo de Desenvolvimento do Sistema Rodoviário de MS", "FUNDERSUL a Recolher",
                        "Logística e Expedição"));
        UserTicks(editor.DBCHK_GeraTituloPagar);
        for (TDBEdit* edit : CodigosFundersul(editor)) {
            EXPECT_FALSE(edit->Enabled()) << edit->Name();
            EXPECT_EQ(edit->Color(), clMenu) << edit->Name();
            EXPECT_EQ(edit->Text(), "") << edit->Name();
        }
        EXPECT_FALSE(editor.B_ContaContabilFundersul->Enabled());
        EXPECT_THAT(Descricoes(editor), ElementsAre("", "", "", "", ""));

        UserTicks(editor.DBCHK_GeraTituloPagar);
        for (TDBEdit* edit : CodigosFundersul(editor)) {
            EXPECT_TRUE(edit->Enabled()) << edit->Name();
            EXPECT_EQ(edit->Color(), clWindow) << edit->Name();
            EXPECT_EQ(edit->Text(), "") << edit->Name();
        }
        EXPECT_TRUE(editor.B_ContaContabilFundersul->Enabled());
        UserTicks(editor.DBCHK_GeraTituloPagar);
        WindowClick(editor.B_Grava);
    });
    EXPECT_THAT(Messages(), IsEmpty());
    EXPECT_EQ(StoredItemValue(kFundersul, "GERAR_TITULO_PAGAR_FUNDERSUL"), "0");
    for (const char* column : {"EMPRESA_LOCAL_FUNDERSUL", "ESPECIE_FUNDERSUL", "FORNECEDOR_FUNDERSUL",
                               "CONTA_CONTABIL_FUNDERSUL", "OBJETO_CUSTO_FUNDERSUL"})
        EXPECT_EQ(StoredItemValue(kFundersul, column), "") << column;
}

struct CodigoCase {
    const char* edit;
    const char* label;
    const char* typed;
    const char* message;  // "" when the code is found
    int type;
    const char* description;
    bool refused;
};

void PrintTo(const CodigoCase& c, std::ostream* os) { *os << c.edit << " '" << c.typed << "'"; }

TEST_F(ItemTitulos, EachFundersulCodeIsLookedUpWhenLeftAndAnUnknownOneKeepsTheFocus) {
    const std::string empresa =
        DatabaseValue("select razao_social from tulva_fis.empresa where codigo_empresa = 1").AsString();
    const CodigoCase cases[] = {
        {"DBE_EmpresaLocal", "LBL_DescEmpresa", "99", "Empresa não encontrada. Verifique!", mtError, empresa.c_str(),
         true},
        {"DBE_EmpresaLocal", "LBL_DescEmpresa", "4", "", 0, "Frigorífico Boi Pantaneiro Ltda. - Filial Dourados",
         false},
        {"DBE_Especie", "LBL_DescEspecie", "99", "Espécie não encontrada, por favor, verifique!", mtWarning, "", true},
        {"DBE_Especie", "LBL_DescEspecie", "1", "", 0, "DM - Duplicata Mercantil", false},
        {"DBE_Fornecedor", "LBL_DescFornecedor", "99", "Fornecedor não encontrado. por favor, verifique!", mtWarning,
         "", true},
        {"DBE_Fornecedor", "LBL_DescFornecedor", "2", "", 0, "Agropecuária Santa Luzia Ltda.", false},
        {"DBE_ContaContabil", "LBL_DescContaContabil", "99", "Conta Contábil não encontrada, por favor, verifique",
         mtWarning, "", true},
        // What the account's look-up does not offer: inactive, a summary,
        // hidden from finance.
        {"DBE_ContaContabil", "LBL_DescContaContabil", "210304", "Conta Contábil não encontrada, por favor, verifique",
         mtWarning, "", true},
        {"DBE_ContaContabil", "LBL_DescContaContabil", "2103", "Conta Contábil não encontrada, por favor, verifique",
         mtWarning, "", true},
        {"DBE_ContaContabil", "LBL_DescContaContabil", "210305", "Conta Contábil não encontrada, por favor, verifique",
         mtWarning, "", true},
        {"DBE_ContaContabil", "LBL_DescContaContabil", "210301", "", 0, "ICMS a Recolher", false},
        {"DBE_ObjetoCusto", "LBL_DescObjetoCusto", "99", "Objeto Custo não encontrado, por favor, verifique!",
         mtWarning, "", true},
        {"DBE_ObjetoCusto", "LBL_DescObjetoCusto", "2", "", 0, "Comercial", false},
        {"DBE_ObjetoCusto", "LBL_DescObjetoCusto", "", "", 0, "", false},
    };
    InStoredItem(100, kFundersul, [&](TF_Grupo_Icms_Item& editor) {
        WindowClickTab(editor.TBS_Fundersul);
        for (const CodigoCase& c : cases) {
            SCOPED_TRACE(::testing::PrintToString(c));
            auto* edit = static_cast<TDBEdit*>(editor.FindComponent(c.edit));
            Type(*edit, c.typed);
            VclScript::ClearShown();
            KeyboardKey(Qt::Key_Tab);
            const auto& shown = VclScript::Shown();
            if (*c.message) {
                ASSERT_EQ(shown.size(), 1u);
                EXPECT_EQ(shown[0].Text, c.message);
                EXPECT_EQ(shown[0].Type, c.type);
            } else {
                EXPECT_THAT(shown, IsEmpty());
            }
            EXPECT_EQ(editor.ActiveControl() == edit, c.refused);
            EXPECT_EQ(static_cast<TLabel*>(editor.FindComponent(c.label))->Caption(), c.description);
            if (c.refused) Type(*edit, "");
        }
    });
    EXPECT_EQ(StoredItemValue(kFundersul, "CONTA_CONTABIL_FUNDERSUL"), "210303") << "nothing saved";
}

TEST_F(ItemTitulos, ANegativeFundersulRateIsRefusedZeroAndEmptyPass) {
    InStoredItem(100, kFundersul, [&](TF_Grupo_Icms_Item& editor) {
        WindowClickTab(editor.TBS_Fundersul);
        for (const char* typed : {"-0,01", "0", "", "0,75"}) {
            SCOPED_TRACE(typed);
            Type(*editor.DBE_Aliquota, typed);
            VclScript::ClearShown();
            KeyboardKey(Qt::Key_Tab);
            const bool refused = std::string(typed) == "-0,01";
            EXPECT_EQ(editor.ActiveControl() == editor.DBE_Aliquota, refused);
            if (refused) {
                ASSERT_EQ(VclScript::Shown().size(), 1u);
                EXPECT_EQ(VclScript::Shown()[0].Text, "A Porcentagem da Aliquota não pode ser negativa. Verifique!");
                EXPECT_EQ(VclScript::Shown()[0].Type, mtError);
            } else {
                EXPECT_THAT(VclScript::Shown(), IsEmpty());
            }
        }
        WindowClick(editor.B_Grava);
    });
    EXPECT_EQ(StoredItemValue(kFundersul, "ALIQUOTA_FUNDERSUL"), "0,75");
}

TEST_F(ItemTitulos, OpeningNeverWritesTheStoredCodesAndTellsTheOnesTheTablesNoLongerHold) {
    HostExec(
        "UPDATE TULVA_VEN.ITEM_GRUPO_ICMS SET GERAR_TITULO_PAGAR_FUNDERSUL = 0, CONTA_CONTABIL_FUNDERSUL = 999999 "
        "WHERE SEQUENCIAL_ITEM_GRUPO_ICMS = 1");
    HostExec("UPDATE TULVA_VEN.ITEM_GRUPO_ICMS SET CONTA_CONTABIL_RETENCAO = 9 WHERE SEQUENCIAL_ITEM_GRUPO_ICMS = 3");
    InStoredItem(100, kFundersul, [&](TF_Grupo_Icms_Item& editor) {
        EXPECT_THAT(Messages(), ElementsAre("Conta Contábil não encontrada, por favor, verifique"));
        WindowClickTab(editor.TBS_Fundersul);
        for (TDBEdit* edit : CodigosFundersul(editor)) EXPECT_EQ(edit->Color(), clMenu) << edit->Name();
        EXPECT_EQ(editor.DBE_Especie->Text(), "3") << "the codes stay while the flag is off";
        WindowClick(editor.B_Grava);
    });
    EXPECT_EQ(StoredItemValue(kFundersul, "CONTA_CONTABIL_FUNDERSUL"), "999999");
    EXPECT_EQ(StoredItemValue(kFundersul, "ESPECIE_FUNDERSUL"), "3");

    // Account 9 belongs to a company that is not the current one's branch.
    VclScript::ClearShown();
    errors_.clear();
    InStoredItem(200, kRetencao, [&](TF_Grupo_Icms_Item& editor) {
        EXPECT_THAT(Messages(),
                    ElementsAre("Conta Contábil da retenção não encontrada para a empresa, por favor, verifique!"));
        EXPECT_EQ(Text(editor, "CONTA_CONTABIL_RETENCAO"), "9");
        EXPECT_EQ(Text(editor, "OBJETO_CUSTO_RETENCAO"), "3");
        EXPECT_FALSE(editor.DBEdit16->Enabled());
        WindowClick(editor.B_Grava);
    });
    EXPECT_EQ(StoredItemValue(kRetencao, "CONTA_CONTABIL_RETENCAO"), "9");
    EXPECT_EQ(StoredItemValue(kRetencao, "OBJETO_CUSTO_RETENCAO"), "3");
}

struct ContaCase {
    double conta;
    const char* key;         // CONTA_CONTABIL_RETENCAO afterwards
    const char* costObject;  // OBJETO_CUSTO_RETENCAO afterwards
    bool costObjectOpen;     // DBEdit16 and B_Objeto_Custo
};

void PrintTo(const ContaCase& c, std::ostream* os) { *os << c.conta; }

TEST_F(ItemTitulos, TheRetentionAccountDecidesItsKeyAndItsCostObject) {
    // An account only a branch of the current company has.
    HostExec(
        "INSERT INTO TULVA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CONTA, DESCRICAO, ATIVA, VISIVEL_FINANCEIRO, "
        "CODIGO_EMPRESA, POSSUI_CENTRO_CUSTO) VALUES (11, 210399, 'ICMS da filial', 1, 1, 4, 1)");
    const ContaCase cases[] = {
        {210302, "5", "3", true},   // a cost centre with two cost objects: the stored one stays
        {210303, "6", "4", false},  // exactly one: it is taken and locked
        {210301, "4", "", false},   // no cost centre: cleared and locked
        {210399, "11", "", true},   // the branch's account
        {999999, "11", "", false},  // none: what the item holds stays
    };
    InStoredItem(200, kRetencao, [&](TF_Grupo_Icms_Item& editor) {
        for (const ContaCase& c : cases) {
            SCOPED_TRACE(::testing::PrintToString(c));
            editor.verifica_conta_contabil(c.conta);
            EXPECT_EQ(Text(editor, "CONTA_CONTABIL_RETENCAO"), c.key);
            EXPECT_EQ(Text(editor, "OBJETO_CUSTO_RETENCAO"), c.costObject);
            EXPECT_EQ(editor.DBEdit16->Enabled(), c.costObjectOpen);
            EXPECT_EQ(editor.B_Objeto_Custo->Enabled(), c.costObjectOpen);
        }
        EXPECT_EQ(Text(editor, "NOME_OBJ_CUSTO"), "");

        // The cost-object dialog lists the account's own cost objects; the
        // account typed and left opens its button.
        WindowClick(editor.DBEdit15);
        Type(*editor.DBEdit15, "210302");
        KeyboardKey(Qt::Key_Tab);
        std::vector<std::string> listed;
        VclScript::OnModalForm([&](TCustomForm&) {
            listed = Column(*F_PesquisaGlobal2->Query, "Código");
            F_PesquisaGlobal2->Query->Last();
            WindowClick(F_PesquisaGlobal2->B_OK);
        });
        WindowClick(editor.B_Objeto_Custo);
        EXPECT_THAT(listed, ElementsAre("1", "3"));
        EXPECT_EQ(Text(editor, "OBJETO_CUSTO_RETENCAO"), "3");
        EXPECT_EQ(Text(editor, "NOME_OBJ_CUSTO"), "Industrial - Abate e Desossa");
        WindowClick(editor.B_Grava);
    });
    EXPECT_THAT(Messages(), IsEmpty());
    EXPECT_EQ(StoredItemValue(kRetencao, "CONTA_CONTABIL_RETENCAO"), "5");
}

TEST_F(ItemTitulos, TheRetentionChecksRefuseInactiveOrHiddenAccountsAndInactiveCostObjects) {
    struct Case {
        TDBEdit* TF_Grupo_Icms_Item::*edit;
        const char* typed;
        const char* message;
    };
    const Case cases[] = {
        {&TF_Grupo_Icms_Item::DBEdit15, "210304", "Conta Desativada!!"},
        {&TF_Grupo_Icms_Item::DBEdit15, "210305", "Conta não permitida para Financeiro!!"},
        {&TF_Grupo_Icms_Item::DBEdit15, "999999", "Conta Desativada!!"},
        {&TF_Grupo_Icms_Item::DBEdit16, "5", "Objeto de Custo não está Ativo!!"},
    };
    InStoredItem(200, kRetencao, [&](TF_Grupo_Icms_Item& editor) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.message);
            TDBEdit* edit = editor.*c.edit;
            WindowClick(edit);
            const std::string stored = edit->Text();
            VclScript::ClearShown();
            Type(*edit, c.typed);
            KeyboardKey(Qt::Key_Tab);
            EXPECT_EQ(editor.ActiveControl(), edit) << "the exit is aborted";
            ASSERT_EQ(VclScript::Shown().size(), 1u);
            EXPECT_EQ(VclScript::Shown()[0].Text, c.message);
            EXPECT_EQ(VclScript::Shown()[0].Type, mtWarning);
            // Set right again, the code lets the cursor go on.
            Type(*edit, stored);
            KeyboardKey(Qt::Key_Tab);
        }
        // Unticking the payable clears the whole group.
        Tick(editor.DBCheckBox1, false);
        for (const char* field : {"EMPRESA_LOCAL_RETENCAO", "ESPECIE_RETENCAO", "FORNECEDOR_RETENCAO",
                                  "CONTA_CONTABIL_RETENCAO", "OBJETO_CUSTO_RETENCAO", "NOME_EMPRESA"})
            EXPECT_EQ(Text(editor, field), "") << field;
        EXPECT_FALSE(editor.DBEdit15->Enabled());
        EXPECT_EQ(editor.DBEdit15->Color(), clMenu);
        EXPECT_FALSE(editor.B_ContaContabil->Enabled());
    });
    EXPECT_EQ(StoredItemValue(kRetencao, "CONTA_CONTABIL_RETENCAO"), "5") << "nothing saved";
}

// The number typed in "Conta Contábil" may name an account of the current
// company and accounts of its branches: the current company's is kept,
// else a branch's of the lowest key; a key stored for the number it still
// shows stays.
TEST_F(ItemTitulos, TheRetentionAccountTypedIsTheCurrentCompanysBeforeABranchs) {
    struct Account {
        int key;
        int company;
    };
    struct Case {
        Account accounts[2];  // of number 210398; company 4 and 5 are branches of 1
        int storedKey;        // CONTA_CONTABIL_RETENCAO before, of the item's 210302
        const char* typed;
        const char* saved;
    };
    const Case cases[] = {
        {{{11, 4}, {12, 1}}, 5, "210398", "12"},
        {{{13, 4}, {11, 5}}, 5, "210398", "11"},
        {{{11, 4}, {12, 1}}, 10, "210302", "10"},  // the branch's 210302, stored
        {{{11, 4}, {12, 1}}, 10, "210398", "12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("accounts " + std::to_string(c.accounts[0].key) + ", " + std::to_string(c.accounts[1].key) +
                     ", stored " + std::to_string(c.storedKey) + ", typed " + c.typed);
        HostExec("DELETE FROM TULVA_FIS.CONTA_CONTABIL WHERE CONTA = 210398");
        for (const Account& account : c.accounts)
            HostExec(
                "INSERT INTO TULVA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, DESCRICAO, "
                "ATIVA, VISIVEL_FINANCEIRO, POSSUI_CENTRO_CUSTO) VALUES (" +
                std::to_string(account.key) + ", " + std::to_string(account.company) +
                ", 210398, 'ICMS Retido', 1, 1, 0)");
        HostExec("UPDATE TULVA_VEN.ITEM_GRUPO_ICMS SET CONTA_CONTABIL_RETENCAO = " + std::to_string(c.storedKey) +
                 " WHERE SEQUENCIAL_ITEM_GRUPO_ICMS = 3");
        InStoredItem(200, kRetencao, [&](TF_Grupo_Icms_Item& editor) {
            QWidget* conta = editor.DBEdit15->Widget();
            WindowClick(editor.DBEdit15);
            WindowKey(conta, Qt::Key_End);
            WindowKey(conta, Qt::Key_Home, Qt::ShiftModifier);
            WindowType(conta, c.typed);
            WindowKey(conta, Qt::Key_Tab);
            WindowClick(editor.B_Grava);
        });
        EXPECT_EQ(CommittedValue("select conta_contabil_retencao from tulva_ven.item_grupo_icms "
                                 "where sequencial_item_grupo_icms = 3")
                      .AsString(),
                  c.saved);
    }
    EXPECT_THAT(Messages(), IsEmpty());
}

}  // namespace
}  // namespace tulva::testing
