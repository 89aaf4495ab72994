// The item editor's tax rules as a user meets them: an item opened from its
// group, tabs picked, boxes ticked, options picked and fields left; each
// case shows what the rule did to the fields and to the row.

#include "icms/U_Grupo_Icms_Item.h"
#include "platform/vcl/VclScript.h"
#include "tests/icms/IcmsForms.h"
#include "tests/support/WindowInput.h"

#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

#include <functional>
#include <string>
#include <vector>

namespace tulva::testing {
namespace {

// An item of group 100 whose order category no other item with its
// operation nature has, so that each case may change its codes.
constexpr int kItemDeCategoriaUnica = 900;

class ItemRules : public IcmsForms {
protected:
    using ItemAction = std::function<void(TF_Grupo_Icms_Item& editor)>;

    void SetUp() override {
        IcmsForms::SetUp();
        HostExec("BEGIN TULVA.PKG_TULVA.SET_EMPRESA(1); END;");
        HostExec(
            "INSERT INTO TULVA_VEN.ITEM_GRUPO_ICMS (SEQUENCIAL_ITEM_GRUPO_ICMS, SEQUENCIAL_GRUPO_ICMS, DESTINO, "
            "SEQUENCIAL_CATEGORIA_PEDIDO, CODIGO_NATUREZA_OPERACAO, CODIGO_SITUACAO_TRIBUTARIA, ALIQUOTA) "
            "VALUES (" +
            std::to_string(kItemDeCategoriaUnica) + ", 1, 'DE', 4, 5102, '000', 12)");
    }

    // Stored values of the item, set before it is opened.
    void Seed(const std::string& assignments) {
        HostExec("UPDATE TULVA_VEN.ITEM_GRUPO_ICMS SET " + assignments +
                 " WHERE SEQUENCIAL_ITEM_GRUPO_ICMS = " + std::to_string(kItemDeCategoriaUnica));
    }

    // Opens the item from its group's form with "Modifica" and runs the
    // action in the editor; the item's changes are discarded afterwards.
    void InItem(const ItemAction& action) {
        bool opened = false;
        InGroup(100, [&](TF_Grupo_Icms_Detalhe& group) {
            SelectItem(group, kItemDeCategoriaUnica);
            InItemEditor(group.b_modifica, [&](TF_Grupo_Icms_Item& editor) {
                opened = true;
                action(editor);
                editor.Cancela();
            });
        });
        EXPECT_TRUE(opened);
        EXPECT_EQ(Errors(), std::vector<std::string>{});
    }

    // Error messages shown and errors that reached the application.
    std::vector<std::string> Errors() const {
        std::vector<std::string> errors = errors_;
        for (const VclScript::ShownItem& item : VclScript::Shown())
            if (item.Kind == VclScript::ShownKind::MessageDialog && item.Type == mtError) errors.push_back(item.Text);
        return errors;
    }

    static TField* Field(TF_Grupo_Icms_Item& editor, const char* name) { return editor.MainTable->FieldByName(name); }

    // A click on the item's round box.
    static void Pick(TDBRadioGroup* group, int item) {
        QRadioButton* button = group->Widget()->findChildren<QRadioButton*>().at(item);
        QStyleOptionButton option;
        option.initFrom(button);
        WindowClick(button, button->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, button).center());
    }

    static void Toggle(TDBCheckBox* box) { WindowClick(box); }

    // Typed over the field's text; the field is then left for the next one.
    static void TypeAndLeave(TDBEdit* edit, const std::string& text, TWinControl* next) {
        edit->SetFocus();
        edit->SelectAll();
        KeyboardType(text);
        next->SetFocus();
    }

    static std::vector<std::string> Choices(TDBLookupComboBox* combo) {
        std::vector<std::string> choices;
        for (int i = 0; i < combo->Items().Count(); ++i) choices.push_back(combo->Items().Strings(i));
        return choices;
    }

    static bool Editable(const TDBEdit* edit) { return edit->Enabled() && !edit->ReadOnly(); }
};

// What opening an item shows in the header and the page "Geral" for each
// kind of tax situation; the item holds a rate of 12, a reduction of 5 and
// no destination percentage, and keeps them: opening writes nothing, and
// the CST's locks hold.
TEST_F(ItemRules, TheTaxSituationSetsTheRateReductionAndSubstitutionFields) {
    struct Case {
        const char* cst;
        double aliquota, reducao;
        bool taxa, campoReducao, desconto, substituicao, retidoAnterior;
        bool adRem, botaoAdRem, destino, diferido, retido;
    };
    const Case cases[] = {
        // cst  aliq  red  taxa   red    desc   subst  retAnt adRem  botao  dest   difer  retido
        {"000", 12, 5, true, false, false, false, false, false, false, false, false, false},
        {"020", 12, 5, true, true, false, false, false, false, false, false, false, false},
        {"040", 12, 5, false, true, true, false, false, false, false, false, false, false},
        {"041", 12, 5, false, true, true, false, false, false, false, false, false, false},
        {"051", 12, 5, true, false, false, false, false, false, false, false, true, false},
        {"010", 12, 5, true, false, false, true, false, false, false, false, false, false},
        {"060", 12, 5, true, false, false, true, true, false, false, false, false, false},
        {"070", 12, 5, true, true, false, true, false, false, false, false, false, false},
        {"002", 12, 5, false, false, false, false, false, true, true, false, false, false},
        {"015", 12, 5, false, true, false, true, false, true, true, true, false, false},
        {"053", 12, 5, false, false, false, false, false, true, true, false, true, false},
        {"061", 12, 5, false, false, false, true, false, true, false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cst);
        Seed(std::string("CODIGO_SITUACAO_TRIBUTARIA = '") + c.cst +
             "', ALIQUOTA = 12, REDUCAO = 5, ALIQUOTA_DESTINO = 0");
        InItem([&](TF_Grupo_Icms_Item& editor) {
            EXPECT_EQ(Field(editor, "ALIQUOTA")->AsFloat(), c.aliquota);
            EXPECT_EQ(Field(editor, "REDUCAO")->AsFloat(), c.reducao);
            EXPECT_EQ(editor.DBEdit5->Enabled(), c.taxa);
            EXPECT_EQ(editor.DBEdit6->Enabled(), c.campoReducao);
            EXPECT_EQ(editor.dbcheckDescontaIcmsIsento->Enabled(), c.desconto);
            EXPECT_EQ(editor.GroupBox1->Enabled(), c.substituicao);
            EXPECT_EQ(editor.DBEdit7->Color(), c.substituicao ? clWindow : clBtnFace);
            EXPECT_EQ(editor.cxCalculaICMSRetido->Enabled(), c.retidoAnterior);
            EXPECT_EQ(editor.Label5->Caption(), c.adRem ? "Valor ad rem ICMS" : "Alíquota");
            EXPECT_EQ(editor.Label8->Caption(), c.adRem ? "Por Litro" : "%");
            EXPECT_EQ(editor.Label8->Left(), c.adRem && c.botaoAdRem ? 328 : 311);
            EXPECT_EQ(editor.Lbl_MotivoReducao->Visible(), c.adRem);
            EXPECT_EQ(editor.Edt_AliquotaIcmsRetido->Visible(), c.adRem);
            EXPECT_EQ(editor.SpB_TributacaoMonofasica->Visible(), c.botaoAdRem);
            if (c.adRem) {
                EXPECT_EQ(editor.Edt_AliquotaDestino->Enabled(), c.destino);
                EXPECT_EQ(editor.Edt_AliquotaIcmsRetido->Enabled(), c.retido);
            }
            EXPECT_EQ(Field(editor, "ALIQUOTA_DESTINO")->AsFloat(), 0) << "the save fills it for 015";
            EXPECT_EQ(editor.dbIcmsDiferidoGeral->Enabled(), c.diferido);
        });
    }
}

// The exempt-ICMS discount is open for reduction types 2 and 3 only; its
// rate follows the box. Opening shows a stored tick locked; the save clears
// it.
TEST_F(ItemRules, TheExemptDiscountRateFollowsItsBoxWhereTheReductionTypeAllowsIt) {
    Seed("CODIGO_SITUACAO_TRIBUTARIA = '000', DESCONTA_ICMS_ISENTO = 1");
    InItem([&](TF_Grupo_Icms_Item& editor) {
        EXPECT_TRUE(editor.dbcheckDescontaIcmsIsento->Checked());
        EXPECT_FALSE(editor.dbcheckDescontaIcmsIsento->Enabled());
        EXPECT_FALSE(editor.DBEdit22->Enabled());
    });
    Seed("CODIGO_SITUACAO_TRIBUTARIA = '040', DESCONTA_ICMS_ISENTO = 0");
    InItem([&](TF_Grupo_Icms_Item& editor) {
        EXPECT_FALSE(editor.DBEdit22->Enabled());
        Toggle(editor.dbcheckDescontaIcmsIsento);
        EXPECT_TRUE(editor.DBEdit22->Enabled());
        EXPECT_EQ(editor.DBEdit22->Color(), clWindow);
        Toggle(editor.dbcheckDescontaIcmsIsento);
        EXPECT_FALSE(editor.DBEdit22->Enabled());
    });
}

// Under the ad rem CST "015" the reason of the reduction opens only for a
// reduction above 0.
TEST_F(ItemRules, LeavingTheAdRemReductionOpensItsReasonOnlyAboveZero) {
    Seed("CODIGO_SITUACAO_TRIBUTARIA = '015'");
    InItem([&](TF_Grupo_Icms_Item& editor) {
        EXPECT_FALSE(editor.RdG_MotivoReducao->Enabled());
        TypeAndLeave(editor.DBEdit6, "10", editor.Edt_AliquotaDestino);
        EXPECT_TRUE(editor.RdG_MotivoReducao->Enabled());
        TypeAndLeave(editor.DBEdit6, "0", editor.Edt_AliquotaDestino);
        EXPECT_FALSE(editor.RdG_MotivoReducao->Enabled());
    });
}

TEST_F(ItemRules, AnItemWithoutAKnownTaxSituationIsRefused) {
    Seed("CODIGO_SITUACAO_TRIBUTARIA = NULL");
    InItem([&](TF_Grupo_Icms_Item& editor) {
        editor.DBEdit4->SetFocus();
        EXPECT_THROW(editor.verificarRed(), EAbort);
        EXPECT_TRUE(editor.DBEdit3->Focused());
        ASSERT_FALSE(VclScript::Shown().empty());
        EXPECT_EQ(VclScript::Shown().back().Text, "É necessário informar a Situação Tributária do ICMS");
        EXPECT_EQ(VclScript::Shown().back().Type, mtError);
        VclScript::ClearShown();
    });
}

// Within the state DIFAL does not apply: its page goes, and the rates are
// zeroed when the user gives that destination; opening keeps them.
TEST_F(ItemRules, TheDestinationDecidesOnDifal) {
    struct Case {
        const char* destino;
        bool pagina;
        double interna, reducao, fundo;
    };
    const Case cases[] = {{"DE", false, 0, 0, 0}, {"SP", true, 18, 12, 2}, {"N", true, 18, 12, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.destino);
        Seed(std::string("DESTINO = '") + c.destino +
             "', ALIQUOTA_INTERNA_DEST_DIFAL = 18, ALIQ_INT_REDUCAO_DEST_DIFAL = 12, "
             "ALIQUOTA_FUNDO_POBREZA_DIFAL = 2, TIPO_FUNDO_POBREZA_DIFAL = 'G'");
        InItem([&](TF_Grupo_Icms_Item& editor) {
            EXPECT_EQ(editor.tbsDIFAL->TabVisible(), c.pagina);
            EXPECT_EQ(editor.PageControl1->ActivePage(), editor.TabGeral);
            EXPECT_EQ(Field(editor, "ALIQUOTA_INTERNA_DEST_DIFAL")->AsFloat(), 18);
            TypeAndLeave(editor.DBEdit4, c.destino, editor.DBEdit2);
            EXPECT_EQ(editor.tbsDIFAL->TabVisible(), c.pagina);
            EXPECT_EQ(Field(editor, "ALIQUOTA_INTERNA_DEST_DIFAL")->AsFloat(), c.interna);
            EXPECT_EQ(Field(editor, "ALIQ_INT_REDUCAO_DEST_DIFAL")->AsFloat(), c.reducao);
            EXPECT_EQ(Field(editor, "ALIQUOTA_FUNDO_POBREZA_DIFAL")->AsFloat(), c.fundo);
            EXPECT_EQ(Field(editor, "TIPO_FUNDO_POBREZA_DIFAL")->AsString(), "G");
        });
    }
}

TEST_F(ItemRules, APovertyFundByNcmHasNoRate) {
    Seed("DESTINO = 'SP', ALIQUOTA_FUNDO_POBREZA_DIFAL = 2, TIPO_FUNDO_POBREZA_DIFAL = 'G'");
    InItem([&](TF_Grupo_Icms_Item& editor) {
        WindowClickTab(editor.tbsDIFAL);
        EXPECT_TRUE(editor.edtAliquotaFundoPobreza->Visible());
        Pick(editor.rdgAliqFundoPobreza, 1);
        EXPECT_FALSE(editor.edtAliquotaFundoPobreza->Visible());
        EXPECT_FALSE(editor.lblPercAliquotaFundoPobreza->Visible());
        EXPECT_TRUE(Field(editor, "ALIQUOTA_FUNDO_POBREZA_DIFAL")->IsNull());
        Pick(editor.rdgAliqFundoPobreza, 0);
        EXPECT_TRUE(editor.edtAliquotaFundoPobreza->Visible());
        EXPECT_TRUE(editor.lblPercAliquotaFundoPobreza->Visible());
    });
}

// The Simples Nacional page opens with its exception; the substitution
// parameters follow the page's own CST.
TEST_F(ItemRules, TheSimplesNacionalPageFollowsItsExceptionAndItsCst) {
    struct Case {
        int possui;
        const char* cst;
        bool campos, substituicao, parametros, retidoAnterior;
    };
    const Case cases[] = {
        {0, "201", false, false, false, false},
        {1, "201", true, true, true, false},
        {1, "102", true, false, false, false},
        {1, "060", true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.possui) + " " + c.cst);
        Seed("POSSUI_EXCEC_SIMPLES_NACIONAL = " + std::to_string(c.possui) + ", CST_SIMPLES_NACIONAL = '" + c.cst +
             "'");
        InItem([&](TF_Grupo_Icms_Item& editor) {
            WindowClickTab(editor.tabSimplesNacional);
            for (TDBEdit* edit :
                 {editor.edtCSTSimplesNacional, editor.edtAliquotaSimplesNacional, editor.edtReducaoSimplesNacional,
                  editor.edtRetencaoSimplesNacional, editor.edtPresumidoSimplesNacional})
                EXPECT_EQ(Editable(edit), c.campos) << edit->Name();
            EXPECT_EQ(editor.memObsSimplesNacional->ReadOnly(), !c.campos);
            EXPECT_EQ(editor.btnCSTSimplesNacional->Enabled(), c.campos);
            EXPECT_EQ(editor.pSubstituicaoTributaria->Enabled(), c.substituicao);
            for (TDBEdit* edit : {editor.edtMargemSimples, editor.edtReducaoSimples, editor.edtAnulacaoSimples,
                                  editor.edtInternoSimples})
                EXPECT_EQ(Editable(edit), c.parametros) << edit->Name();
            EXPECT_EQ(editor.cxICMSRetidoSimples->Enabled(), c.retidoAnterior);
        });
    }
}

TEST_F(ItemRules, TickingTheSimplesNacionalExceptionOnItsPageOpensAndLocksThePage) {
    Seed("POSSUI_EXCEC_SIMPLES_NACIONAL = 0, CST_SIMPLES_NACIONAL = '102'");
    InItem([&](TF_Grupo_Icms_Item& editor) {
        WindowClickTab(editor.tabSimplesNacional);
        EXPECT_FALSE(Editable(editor.edtAliquotaSimplesNacional));
        Toggle(editor.ckbPossuiExcecaoSimplesNacional);
        EXPECT_TRUE(Editable(editor.edtAliquotaSimplesNacional));
        EXPECT_TRUE(editor.btnCSTSimplesNacional->Enabled());
        Toggle(editor.ckbPossuiExcecaoSimplesNacional);
        EXPECT_FALSE(Editable(editor.edtAliquotaSimplesNacional));
        EXPECT_FALSE(editor.btnCSTSimplesNacional->Enabled());
    });
}

// The final consumer's CST is a text code: "010" is found as such, so its
// substitution flag opens the parameters.
TEST_F(ItemRules, TheFinalConsumerPageFollowsItsCst) {
    struct Case {
        const char* cst;  // nullptr: none
        bool substituicao, parametros, retidoAnterior;
        double margem, calculaRetido;
    };
    const Case cases[] = {
        {nullptr, false, false, false, 30, 1},
        {"060", true, true, true, 30, 1},
        {"010", true, true, false, 30, 0},
        {"102", false, false, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cst ? c.cst : "none");
        Seed(std::string("CST_CONSUMIDOR_FINAL = ") + (c.cst ? "'" + std::string(c.cst) + "'" : "NULL") +
             ", MARGEM_LUCRO_SSC = 30, REDUCAO_SUBSTITUICAO_SSC = 30, ANULACAO_PROPORCIONAL_SSC = 30, "
             "ICMS_INTERNO_SSC = 30, CALCULA_ICMSST_RETIDO_SSC = 1");
        InItem([&](TF_Grupo_Icms_Item& editor) {
            WindowClickTab(editor.tabConsumidorFinal);
            EXPECT_EQ(editor.pSubstituicaoTributariaC->Enabled(), c.substituicao);
            for (TDBEdit* edit : {editor.edtMargemC, editor.edtReducaoC, editor.edtAnulacaoC, editor.edtICMSInternoC})
                EXPECT_EQ(edit->Color(), c.parametros ? clWindow : clBtnFace) << edit->Name();
            if (c.cst) {
                EXPECT_EQ(Editable(editor.edtMargemC), c.parametros);
            }
            for (const char* campo :
                 {"MARGEM_LUCRO_SSC", "REDUCAO_SUBSTITUICAO_SSC", "ANULACAO_PROPORCIONAL_SSC", "ICMS_INTERNO_SSC"})
                EXPECT_EQ(Field(editor, campo)->AsFloat(), c.margem) << campo;
            EXPECT_EQ(editor.cxICMSRetidoC->Enabled(), c.retidoAnterior);
            EXPECT_EQ(Field(editor, "CALCULA_ICMSST_RETIDO_SSC")->AsFloat(), c.calculaRetido);
        });
    }
}

// Ticking the exception copies the current company's deductions; unticking
// clears and locks them.
TEST_F(ItemRules, ThePisCofinsExceptionTakesTheCompanysDeductions) {
    struct Case {
        int empresa;
        double icmsPis, icmsCofins, fecpPis, fecpCofins;
    };
    const Case cases[] = {{1, 1, 1, 0, 0}, {3, 0, 0, 1, 1}, {2, 0, 0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.empresa);
        HostExec("BEGIN TULVA.PKG_TULVA.SET_EMPRESA(" + std::to_string(c.empresa) + "); END;");
        Seed(
            "POSSUI_EXCECAO_BASE_PIS_COFINS = 0, DEDUZ_ICMS_BASE_PIS = 0, DEDUZ_ICMS_BASE_COFINS = 0, "
            "DEDUZ_FECP_BASE_PIS = 0, DEDUZ_FECP_BASE_COFINS = 0");
        InItem([&](TF_Grupo_Icms_Item& editor) {
            EXPECT_FALSE(editor.DBCB_DEDUZ_ICMS_BASE_PIS->Enabled());
            Toggle(editor.DBCB_POSSUI_EXCECAO_BASE_PIS_COFINS);
            EXPECT_TRUE(editor.DBCB_DEDUZ_FECP_BASE_COFINS->Enabled());
            EXPECT_EQ(Field(editor, "DEDUZ_ICMS_BASE_PIS")->AsFloat(), c.icmsPis);
            EXPECT_EQ(Field(editor, "DEDUZ_ICMS_BASE_COFINS")->AsFloat(), c.icmsCofins);
            EXPECT_EQ(Field(editor, "DEDUZ_FECP_BASE_PIS")->AsFloat(), c.fecpPis);
            EXPECT_EQ(Field(editor, "DEDUZ_FECP_BASE_COFINS")->AsFloat(), c.fecpCofins);
            EXPECT_EQ(editor.DBCB_DEDUZ_ICMS_BASE_PIS->Checked(), c.icmsPis == 1);
            Toggle(editor.DBCB_POSSUI_EXCECAO_BASE_PIS_COFINS);
            EXPECT_FALSE(editor.DBCB_DEDUZ_FECP_BASE_COFINS->Enabled());
            for (const char* campo :
                 {"DEDUZ_ICMS_BASE_PIS", "DEDUZ_ICMS_BASE_COFINS", "DEDUZ_FECP_BASE_PIS", "DEDUZ_FECP_BASE_COFINS"})
                EXPECT_EQ(Field(editor, campo)->AsFloat(), 0) << campo;
        });
    }
}

TEST_F(ItemRules, TheDaeCodeIsOnlyForTheDaeDocument) {
    Seed("TIPO_DOCUMENTO_ICMSST_ANTEC = 'D', CODIGO_DAE = '1234'");
    InItem([&](TF_Grupo_Icms_Item& editor) {
        WindowClickTab(editor.TabSheet2);
        EXPECT_TRUE(editor.DBEdit_CODIGO_DAE->Enabled());
        Pick(editor.cxDBRG_TipoDocumentoIcmsstAntec, 0);
        EXPECT_FALSE(editor.DBEdit_CODIGO_DAE->Enabled());
        EXPECT_EQ(editor.DBEdit_CODIGO_DAE->Color(), clBtnFace);
        EXPECT_TRUE(Field(editor, "CODIGO_DAE")->IsNull());
        Pick(editor.cxDBRG_TipoDocumentoIcmsstAntec, 1);
        EXPECT_TRUE(editor.DBEdit_CODIGO_DAE->Enabled());
        EXPECT_EQ(editor.DBEdit_CODIGO_DAE->Color(), clWindow);
    });
}

// Only outgoing operations within the state have the DIEF page; its lists
// start with an empty entry.
TEST_F(ItemRules, TheOperationNatureDecidesOnTheDiefPage) {
    struct Case {
        int cfop;
        bool pagina;
    };
    for (const Case& c : {Case{5102, true}, Case{6102, false}, Case{1102, false}}) {
        SCOPED_TRACE(c.cfop);
        Seed("CODIGO_NATUREZA_OPERACAO = " + std::to_string(c.cfop));
        InItem([&](TF_Grupo_Icms_Item& editor) {
            EXPECT_EQ(editor.tabDief->TabVisible(), c.pagina);
            if (!c.pagina) return;
            EXPECT_EQ(Choices(editor.dblkcbbOPERACAO_ST_DIEF),
                      (std::vector<std::string>{"", "1 - Saída com retenção do ICMS ST"}));
            EXPECT_EQ(Choices(editor.dblkcbbOPERACAO_ST_DIEF_SEM),
                      (std::vector<std::string>{"", "2 - Saída de mercadoria com ICMS ST já retido",
                                                "3 - Saída isenta ou não tributada, sem ICMS ST",
                                                "4 - Outras saídas sem ICMS ST"}));
        });
    }
}

// Leaving the destination's internal ICMS of the anticipated substitution
// fills an empty operation ICMS with the rate.
TEST_F(ItemRules, TheAnticipatedSubstitutionTakesTheRateForAnEmptyOperationIcms) {
    struct Case {
        const char* operacao;
        const char* aliquota;
        double esperado;
    };
    const Case cases[] = {{"NULL", "12", 12}, {"0", "12", 12}, {"7", "12", 7}, {"0", "0", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.operacao) + " " + c.aliquota);
        Seed(std::string("ICMS_OPERACAO = ") + c.operacao + ", ALIQUOTA = " + c.aliquota);
        InItem([&](TF_Grupo_Icms_Item& editor) {
            WindowClickTab(editor.TabSheet2);
            editor.DBEdit20->SetFocus();
            editor.DBEdit21->SetFocus();
            EXPECT_EQ(Field(editor, "ICMS_OPERACAO")->AsFloat(), c.esperado);
        });
    }
}

// The presumed credit is the rate less its reduction (rounded to cents) less
// the retention: 18 − 6 − 2 = 10. A credit already entered stays, and a
// negative one is 0.
TEST_F(ItemRules, LeavingTheSimplesNacionalRetentionComputesAnEmptyPresumedCredit) {
    struct Case {
        const char* presumido;
        const char* retencao;
        double esperado;
    };
    const Case cases[] = {{"0", "2", 10}, {"NULL", "2", 10}, {"4", "2", 4}, {"0", "20", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.presumido) + " " + c.retencao);
        Seed(std::string("CODIGO_SITUACAO_TRIBUTARIA = '020', ALIQUOTA = 18, REDUCAO = 33.33, "
                         "POSSUI_EXCEC_SIMPLES_NACIONAL = 1, CST_SIMPLES_NACIONAL = '102', "
                         "PRESUMIDO_SIMPLES_NACIONAL = ") +
             c.presumido);
        InItem([&](TF_Grupo_Icms_Item& editor) {
            WindowClickTab(editor.tabSimplesNacional);
            TypeAndLeave(editor.edtRetencaoSimplesNacional, c.retencao, editor.edtPresumidoSimplesNacional);
            EXPECT_EQ(Field(editor, "PRESUMIDO_SIMPLES_NACIONAL")->AsFloat(), c.esperado);
        });
    }
}

// The retention of the presumed-credit page, left, is the same formula on
// its own credit.
TEST_F(ItemRules, TheRetentionOfThePresumedCreditPageComputesItsCredit) {
    Seed(
        "CODIGO_SITUACAO_TRIBUTARIA = '020', ALIQUOTA = 18, REDUCAO = 33.33, ALIQUOTA_RETENCAO = 2, "
        "ALIQUOTA_CREDITO_PRESUMIDO = NULL");
    InItem([&](TF_Grupo_Icms_Item& editor) {
        WindowClick(editor.DBEdit17);
        KeyboardKey(Qt::Key_Tab);
        EXPECT_EQ(Field(editor, "ALIQUOTA_CREDITO_PRESUMIDO")->AsFloat(), 10);
    });
}

}  // namespace
}  // namespace tulva::testing
