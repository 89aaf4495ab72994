// The item's rules applied to the editor's controls: what the CSTs open and
// lock, and what follows the exit check of a nature or a destination.

#include "icms/AplicadorDasRegras.h"

#include "icms/Recusas.h"
#include "icms/U_Grupo_Icms_Item.h"
#include "library/U_TULVA.h"

namespace {

// A flag the table leaves empty is neither 1 nor 0.
bool Igual(const Variant& valor, int esperado) { return !valor.IsNull() && valor.AsInteger() == esperado; }

bool Editando(const TDataSet& item) { return item.State() == dsEdit || item.State() == dsInsert; }

}  // namespace

Variant ValorDaCst(const std::string& coluna, const std::string& cst) {
    return BuscaValorCampo("Tulva_fis.Situacao_Tributaria", coluna, "codigo_situacao_tributaria", "", Variant(cst));
}

void Liga(TControl* controle, bool ligado, TColor corLigado, TColor corDesligado) {
    controle->SetEnabled(ligado);
    controle->SetColor(ligado ? corLigado : corDesligado);
}

void TAplicadorDasRegras::AplicaCampo(TControl* controle, const char* coluna, const TCampoDaRegra& regra,
                                      TColor corLigado) {
    if (regra.zera) editor_.DefineCampo(editor_.MainTable->FieldByName(coluna), 0.0);
    Liga(controle, regra.aberto, corLigado, clBtnFace);
}

void TAplicadorDasRegras::AplicaCamposDaCst(const TRegrasDoItem& regras) {
    AplicaCampo(editor_.DBEdit5, "ALIQUOTA", regras.aliquota, clWindow);
    AplicaCampo(editor_.DBEdit6, "REDUCAO", regras.reducao, clWindow);
    AplicaCampo(editor_.dbcheckDescontaIcmsIsento, "DESCONTA_ICMS_ISENTO", regras.descontaIcmsIsento, clBtnFace);
    editor_.dbcheckDescontaIcmsIsentoClick(editor_.dbcheckDescontaIcmsIsento);
}

void TAplicadorDasRegras::AplicaNatureza() {
    TDataSet& item = *editor_.MainTable;
    if (item.FieldByName("NOME")->AsString().empty()) return;
    editor_.MostraPaginaDief(TF_Grupo_Icms_Item::NaturezaDief(item.FieldByName("CODIGO_NATUREZA_OPERACAO")->AsFloat()));
}

void TAplicadorDasRegras::AplicaDestino() { editor_.usaDifal(); }

void TAplicadorDasRegras::AplicaCst() {
    TDataSet& item = *editor_.MainTable;
    const std::string cst = item.FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->AsString();
    if (!Vazio(editor_.DBEdit3)) {
        editor_.DBEdit6->SetEnabled(false);
        editor_.DBEdit6->SetColor(clBtnFace);
        if (Vazio(editor_.DBEdit6)) item.FieldByName("REDUCAO")->SetAsFloat(0);
        if (Vazio(editor_.edtReducaoConsumidorFinal)) item.FieldByName("REDUCAO_CONSUMIDOR_FINAL")->SetAsFloat(0);
        editor_.verificarRed();
        const Variant tipoTributacao = ValorDaCst("codigo_tipo_tributacao", cst);
        if (!tipoTributacao.IsNull()) item.FieldByName("codigo_tipo_tributacao")->SetValue(tipoTributacao);
        editor_.validaReducao();
        HabilitaDiferimento(cst, editor_.dbIcmsDiferidoGeral, -1);
    } else {
        editor_.dbIcmsDiferidoGeral->SetEnabled(false);
        item.FieldByName("ICMS_DIFERIDO")->SetAsFloat(0);
        for (TDBEdit* edit : {editor_.DBEdit5, editor_.DBEdit6}) {
            edit->SetEnabled(true);
            edit->SetColor(clWindow);
        }
        item.FieldByName("DESCONTA_ICMS_ISENTO")->SetAsFloat(0);
        editor_.dbcheckDescontaIcmsIsento->SetEnabled(false);
        editor_.dbcheckDescontaIcmsIsento->SetColor(clBtnFace);
        item.FieldByName("DESCRICAO_SITUACAO_TRIBUTARIA")->SetAsString("");
    }
    const TRegrasDoItem regras = editor_.Regras();
    editor_.controleSubstituicaoTributaria(regras);
    editor_.AjustaTributacaoMonofasica(regras);
}

void TAplicadorDasRegras::AplicaCstSimplesNacional() {
    TDataSet& item = *editor_.MainTable;
    const std::string cst = item.FieldByName("CST_SIMPLES_NACIONAL")->AsString();
    if (!Vazio(editor_.edtCSTSimplesNacional)) {
        if (Vazio(editor_.edtReducaoSimplesNacional) && Editando(item))
            item.FieldByName("REDUCAO_SIMPLES_NACIONAL")->SetAsFloat(0);
        const bool substituicao = Igual(ValorDaCst("SUBSTITUICAO_TRIBUTARIA", cst), 1);
        editor_.pSubstituicaoTributaria->SetEnabled(substituicao || cst == "060");
        for (TDBEdit* edit : {editor_.edtMargemSimples, editor_.edtReducaoSimples, editor_.edtAnulacaoSimples,
                              editor_.edtInternoSimples})
            HabilitaEdicao(edit, substituicao);
        editor_.cxICMSRetidoSimples->SetEnabled(cst == "060");
        HabilitaDiferimento(cst, editor_.dbIcmsDiferidoSN, -1);
    } else if (item.FieldByName("POSSUI_EXCEC_SIMPLES_NACIONAL")->AsInteger() == 1) {
        for (TDBEdit* edit : {editor_.edtCSTSimplesNacional, editor_.edtReducaoSimplesNacional}) {
            edit->SetEnabled(true);
            edit->SetColor(clWindow);
        }
        if (Editando(item)) item.FieldByName("DESCRICAO_CST_SIMPLES_NACIONAL")->SetAsString("");
        editor_.dbIcmsDiferidoSN->SetEnabled(false);
        item.FieldByName("ICMS_DIFERIDO_SIMPLES_NACIONAL")->SetAsFloat(0);
    }
}

void TAplicadorDasRegras::AplicaCstConsumidorFinal() {
    TDataSet& item = *editor_.MainTable;
    const std::string cst = item.FieldByName("CST_CONSUMIDOR_FINAL")->AsString();
    TDBEdit* const parametros[] = {editor_.edtMargemC, editor_.edtReducaoC, editor_.edtAnulacaoC,
                                   editor_.edtICMSInternoC};
    bool substituicao = false;
    if (!Vazio(editor_.edt_CST_CONSUMIDOR_FINAL)) {
        if (Vazio(editor_.edtReducaoConsumidorFinal)) item.FieldByName("REDUCAO_CONSUMIDOR_FINAL")->SetAsFloat(0);
        substituicao = Igual(ValorDaCst("SUBSTITUICAO_TRIBUTARIA", cst), 1);
        editor_.pSubstituicaoTributariaC->SetEnabled(substituicao || cst == "060");
        editor_.cxICMSRetidoC->SetEnabled(cst == "060");
        HabilitaDiferimento(cst, editor_.dbIcmsDiferidoCF, -1);
    } else {
        item.FieldByName("DESCRICAO_CST_CONSUMIDOR_FINAL")->SetAsString("");
        editor_.pSubstituicaoTributariaC->SetEnabled(false);
        editor_.cxICMSRetidoC->SetEnabled(false);
    }
    for (TDBEdit* edit : parametros) {
        edit->SetReadOnly(!substituicao);
        edit->SetColor(substituicao ? clWindow : clBtnFace);
    }
}
