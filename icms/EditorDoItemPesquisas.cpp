// The rules that follow the exit checks of the item editor's header and
// tax-situation codes; their look-ups, descriptions and refusals stand in
// their layout rows.

#include "icms/U_Grupo_Icms_Item.h"

#include "framework/C_PesquisaGlobal.h"
#include "library/U_TULVA.h"

#include <string>
#include <vector>

namespace {

Variant DaSituacaoTributaria(const std::string& coluna, const std::string& cst) {
    return BuscaValorCampo("Tulva_fis.Situacao_Tributaria", coluna, "codigo_situacao_tributaria", "", Variant(cst));
}

// A flag the table leaves empty is neither 1 nor 0.
bool Igual(const Variant& valor, int esperado) { return !valor.IsNull() && valor.AsInteger() == esperado; }

bool Editando(const TDataSet& item) { return item.State() == dsEdit || item.State() == dsInsert; }

bool Vazio(const TControl* edit) { return edit->Text().empty(); }

}  // namespace

void TF_Grupo_Icms_Item::LigaPesquisas() {
    SpB_TributacaoMonofasica->OnClick = [this](TObject* s) { SpB_TributacaoMonofasicaClick(s); };
}

Variant TF_Grupo_Icms_Item::EscolheNaPesquisa(const std::vector<std::string>& linhas, int coluna) {
    TF_PesquisaGlobal& dialogo = PesquisaGlobal();
    dialogo.Query->Close();
    dialogo.Query->SQL()->Clear();
    for (const std::string& linha : linhas) dialogo.Query->SQL()->Add(linha);
    dialogo.ResultField = coluna;
    dialogo.WordSearch = false;
    return dialogo.Open();
}

// ------------------------------------------------------------------ buttons

void TF_Grupo_Icms_Item::B_PesquisaClick(TObject* Sender) { UsaCodigo(DBEdit2, TUsoCodigo::Pesquisa, Sender); }
void TF_Grupo_Icms_Item::b_destinoClick(TObject* Sender) { UsaCodigo(DBEdit4, TUsoCodigo::Pesquisa, Sender); }
void TF_Grupo_Icms_Item::b_categoriaClick(TObject* Sender) { UsaCodigo(DBEdit1, TUsoCodigo::Pesquisa, Sender); }
void TF_Grupo_Icms_Item::b_tributariaClick(TObject* Sender) { UsaCodigo(DBEdit3, TUsoCodigo::Pesquisa, Sender); }
void TF_Grupo_Icms_Item::btnCSTSimplesNacionalClick(TObject* Sender) {
    UsaCodigo(edtCSTSimplesNacional, TUsoCodigo::Pesquisa, Sender);
}
void TF_Grupo_Icms_Item::btn_CST_CONSUMIDOR_FINALClick(TObject* Sender) {
    UsaCodigo(edt_CST_CONSUMIDOR_FINAL, TUsoCodigo::Pesquisa, Sender);
}

// The per-litre amounts of the monophasic fuels in force today; the amount
// is the rate of these CSTs, and no rule follows from it.
void TF_Grupo_Icms_Item::SpB_TributacaoMonofasicaClick(TObject*) {
    const Variant valor = EscolheNaPesquisa(
        {"select c.adrem_icms \"Valor ad rem ICMS por litro\"", "from tulva_fis.combustiveis_trib_monofasic c",
         "where trunc(sysdate) between trunc(nvl(c.inicio_vigencia, sysdate)) and "
         "trunc(nvl(c.fim_vigencia, sysdate))",
         "and c.unidade_tributavel = 'L' ", "group by c.adrem_icms "},
        1);
    if (valor.IsNull()) return;
    MainTable->FieldByName("ALIQUOTA")->SetAsFloat(valor.AsFloat());
}

// -------------------------------------------------------------------- exits

void TF_Grupo_Icms_Item::DBEdit2Exit(TObject* Sender) { UsaCodigo(DBEdit2, TUsoCodigo::Saida, Sender); }
void TF_Grupo_Icms_Item::DBEdit4Exit(TObject* Sender) { UsaCodigo(DBEdit4, TUsoCodigo::Saida, Sender); }
void TF_Grupo_Icms_Item::DBEdit1Exit(TObject* Sender) { UsaCodigo(DBEdit1, TUsoCodigo::Saida, Sender); }
void TF_Grupo_Icms_Item::DBEdit3Exit(TObject* Sender) { UsaCodigo(DBEdit3, TUsoCodigo::Saida, Sender); }
void TF_Grupo_Icms_Item::edtCSTSimplesNacionalExit(TObject* Sender) {
    UsaCodigo(edtCSTSimplesNacional, TUsoCodigo::Saida, Sender);
}
void TF_Grupo_Icms_Item::edt_CST_CONSUMIDOR_FINALExit(TObject* Sender) {
    UsaCodigo(edt_CST_CONSUMIDOR_FINAL, TUsoCodigo::Saida, Sender);
}

// --------------------------------------------------------- after the checks

void TF_Grupo_Icms_Item::AplicaNatureza() {
    if (MainTable->FieldByName("NOME")->AsString().empty()) return;
    MostraPaginaDief(NaturezaDief(MainTable->FieldByName("CODIGO_NATUREZA_OPERACAO")->AsFloat()));
}

void TF_Grupo_Icms_Item::AplicaDestino() { usaDifal(); }

void TF_Grupo_Icms_Item::AplicaCst() {
    TDataSet& item = *MainTable;
    const std::string cst = item.FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->AsString();
    if (!Vazio(DBEdit3)) {
        DBEdit6->SetEnabled(false);
        DBEdit6->SetColor(clBtnFace);
        if (Vazio(DBEdit6)) item.FieldByName("REDUCAO")->SetAsFloat(0);
        if (Vazio(edtReducaoConsumidorFinal)) item.FieldByName("REDUCAO_CONSUMIDOR_FINAL")->SetAsFloat(0);
        verificarRed();
        const Variant tipoTributacao = DaSituacaoTributaria("codigo_tipo_tributacao", cst);
        if (!tipoTributacao.IsNull()) item.FieldByName("codigo_tipo_tributacao")->SetValue(tipoTributacao);
        validaReducao();
        HabilitaDiferimento(cst, dbIcmsDiferidoGeral, -1);
    } else {
        dbIcmsDiferidoGeral->SetEnabled(false);
        item.FieldByName("ICMS_DIFERIDO")->SetAsFloat(0);
        for (TDBEdit* edit : {DBEdit5, DBEdit6}) {
            edit->SetEnabled(true);
            edit->SetColor(clWindow);
        }
        item.FieldByName("DESCONTA_ICMS_ISENTO")->SetAsFloat(0);
        dbcheckDescontaIcmsIsento->SetEnabled(false);
        dbcheckDescontaIcmsIsento->SetColor(clBtnFace);
        item.FieldByName("DESCRICAO_SITUACAO_TRIBUTARIA")->SetAsString("");
    }
    const TRegrasDoItem regras = Regras();
    controleSubstituicaoTributaria(regras);
    AjustaTributacaoMonofasica(regras);
}

void TF_Grupo_Icms_Item::AplicaCstSimplesNacional() {
    TDataSet& item = *MainTable;
    const std::string cst = item.FieldByName("CST_SIMPLES_NACIONAL")->AsString();
    if (!Vazio(edtCSTSimplesNacional)) {
        if (Vazio(edtReducaoSimplesNacional) && Editando(item))
            item.FieldByName("REDUCAO_SIMPLES_NACIONAL")->SetAsFloat(0);
        const bool substituicao = Igual(DaSituacaoTributaria("SUBSTITUICAO_TRIBUTARIA", cst), 1);
        pSubstituicaoTributaria->SetEnabled(substituicao || cst == "060");
        for (TDBEdit* edit : {edtMargemSimples, edtReducaoSimples, edtAnulacaoSimples, edtInternoSimples})
            HabilitaEdicao(edit, substituicao);
        cxICMSRetidoSimples->SetEnabled(cst == "060");
        HabilitaDiferimento(cst, dbIcmsDiferidoSN, -1);
    } else if (item.FieldByName("POSSUI_EXCEC_SIMPLES_NACIONAL")->AsInteger() == 1) {
        for (TDBEdit* edit : {edtCSTSimplesNacional, edtReducaoSimplesNacional}) {
            edit->SetEnabled(true);
            edit->SetColor(clWindow);
        }
        if (Editando(item)) item.FieldByName("DESCRICAO_CST_SIMPLES_NACIONAL")->SetAsString("");
        dbIcmsDiferidoSN->SetEnabled(false);
        item.FieldByName("ICMS_DIFERIDO_SIMPLES_NACIONAL")->SetAsFloat(0);
    }
}

void TF_Grupo_Icms_Item::AplicaCstConsumidorFinal() {
    TDataSet& item = *MainTable;
    const std::string cst = item.FieldByName("CST_CONSUMIDOR_FINAL")->AsString();
    TDBEdit* const parametros[] = {edtMargemC, edtReducaoC, edtAnulacaoC, edtICMSInternoC};
    bool substituicao = false;
    if (!Vazio(edt_CST_CONSUMIDOR_FINAL)) {
        if (Vazio(edtReducaoConsumidorFinal)) item.FieldByName("REDUCAO_CONSUMIDOR_FINAL")->SetAsFloat(0);
        substituicao = Igual(DaSituacaoTributaria("SUBSTITUICAO_TRIBUTARIA", cst), 1);
        pSubstituicaoTributariaC->SetEnabled(substituicao || cst == "060");
        cxICMSRetidoC->SetEnabled(cst == "060");
        HabilitaDiferimento(cst, dbIcmsDiferidoCF, -1);
    } else {
        item.FieldByName("DESCRICAO_CST_CONSUMIDOR_FINAL")->SetAsString("");
        pSubstituicaoTributariaC->SetEnabled(false);
        cxICMSRetidoC->SetEnabled(false);
    }
    for (TDBEdit* edit : parametros) {
        edit->SetReadOnly(!substituicao);
        edit->SetColor(substituicao ? clWindow : clBtnFace);
    }
}
