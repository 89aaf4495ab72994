// The item editor's look-ups of the header and tax-situation codes and the
// checks that run when those fields are left.

#include "icms/U_Grupo_Icms_Item.h"

#include "framework/C_PesquisaGlobal.h"
#include "library/U_TULVA.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"

#include <initializer_list>
#include <string>

namespace {

constexpr const char* kCstNaoEncontrada = "Situação Tributária do ICMS informada não encontrada!";

// The three CST fields list the same table.
const std::initializer_list<std::string> kListaCst = {
    "select descricao \"Descrição\", codigo_situacao_tributaria \"Situação Tributária\"",
    "from tulva_fis.situacao_tributaria",
};

Variant DaSituacaoTributaria(const std::string& coluna, const std::string& cst) {
    return BuscaValorCampo("Tulva_fis.Situacao_Tributaria", coluna, "codigo_situacao_tributaria", "", Variant(cst));
}

bool ExisteSituacaoTributaria(const std::string& cst) {
    return !DaSituacaoTributaria("codigo_situacao_tributaria", cst).IsNull();
}

// A flag the table leaves empty is neither 1 nor 0.
bool Igual(const Variant& valor, int esperado) { return !valor.IsNull() && valor.AsInteger() == esperado; }

bool Editando(const TDataSet& item) { return item.State() == dsEdit || item.State() == dsInsert; }

bool Vazio(const TControl* edit) { return edit->Text().empty(); }

// The message of an unknown CST, with the focus kept in its field.
[[noreturn]] void RecusaCst(TWinControl* edit) {
    if (edit->CanFocus()) edit->SetFocus();
    MessageDlg(kCstNaoEncontrada, mtError, mbOK);
    Abort();
}

}  // namespace

void TF_Grupo_Icms_Item::LigaPesquisas() {
    B_Pesquisa->OnClick = [this](TObject* s) { B_PesquisaClick(s); };
    b_destino->OnClick = [this](TObject* s) { b_destinoClick(s); };
    b_categoria->OnClick = [this](TObject* s) { b_categoriaClick(s); };
    b_tributaria->OnClick = [this](TObject* s) { b_tributariaClick(s); };
    btnCSTSimplesNacional->OnClick = [this](TObject* s) { btnCSTSimplesNacionalClick(s); };
    btn_CST_CONSUMIDOR_FINAL->OnClick = [this](TObject* s) { btn_CST_CONSUMIDOR_FINALClick(s); };
    SpB_TributacaoMonofasica->OnClick = [this](TObject* s) { SpB_TributacaoMonofasicaClick(s); };

    DBEdit2->OnExit = [this](TObject* s) { DBEdit2Exit(s); };
    DBEdit4->OnExit = [this](TObject* s) { DBEdit4Exit(s); };
    DBEdit1->OnExit = [this](TObject* s) { DBEdit1Exit(s); };
    DBEdit3->OnExit = [this](TObject* s) { DBEdit3Exit(s); };
    edtCSTSimplesNacional->OnExit = [this](TObject* s) { edtCSTSimplesNacionalExit(s); };
    edt_CST_CONSUMIDOR_FINAL->OnExit = [this](TObject* s) { edt_CST_CONSUMIDOR_FINALExit(s); };

    LigaF3(DBEdit2, B_Pesquisa);
    LigaF3(DBEdit4, b_destino);
    LigaF3(DBEdit1, b_categoria);
    LigaF3(DBEdit3, b_tributaria);
    LigaF3(edtCSTSimplesNacional, btnCSTSimplesNacional);
    LigaF3(edt_CST_CONSUMIDOR_FINAL, btn_CST_CONSUMIDOR_FINAL);
}

// A locked button (its group switched off, or the read-only mode) does not
// open its look-up from the keyboard either.
void TF_Grupo_Icms_Item::LigaF3(TWinControl* edit, TSpeedButton* botao) {
    edit->OnKeyDown = [botao](TObject*, Word& Key, TShiftState) {
        if (Key == VK_F3 && botao->Enabled()) botao->Click();
    };
}

Variant TF_Grupo_Icms_Item::EscolheNaPesquisa(std::initializer_list<std::string> linhas, int coluna) {
    TF_PesquisaGlobal& dialogo = *F_PesquisaGlobal;
    dialogo.Query->Close();
    dialogo.Query->SQL()->Clear();
    for (const std::string& linha : linhas) dialogo.Query->SQL()->Add(linha);
    dialogo.ResultField = coluna;
    dialogo.WordSearch = false;
    return dialogo.Open();
}

// ------------------------------------------------------------------ buttons

void TF_Grupo_Icms_Item::B_PesquisaClick(TObject* Sender) {
    const Variant codigo = EscolheNaPesquisa({"select nome \"Descrição\", codigo_natureza_operacao \"Natureza Operação\"",
                                    "from tulva_mat.natureza_operacao"},
                                   2);
    if (codigo.IsNull()) return;
    MainTable->FieldByName("CODIGO_NATUREZA_OPERACAO")->SetAsFloat(codigo.AsFloat());
    DBEdit2Exit(Sender);
}

void TF_Grupo_Icms_Item::b_destinoClick(TObject* Sender) {
    DBEdit4->SetFocus();
    const Variant destino = EscolheNaPesquisa({"select descricao \"Descrição\", UPPER(TRIM(codigo_regiao_uf)) \"Região UF\"",
                                     "from tulva_fis.regiao_uf"},
                                    2);
    if (destino.IsNull()) return;
    MainTable->FieldByName("DESTINO")->SetAsString(destino.AsString());
    DBEdit4Exit(Sender);
}

void TF_Grupo_Icms_Item::b_categoriaClick(TObject* Sender) {
    DBEdit1->SetFocus();
    const Variant categoria =
        EscolheNaPesquisa({"select descricao \"Descrição\", sequencial_categoria_pedido \"Categoria Pedido\"",
                 "from tulva_ven.categoria_pedido", "where ativa = 1"},
                2);
    if (categoria.IsNull()) return;
    MainTable->FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->SetAsFloat(categoria.AsFloat());
    DBEdit1Exit(Sender);
}

void TF_Grupo_Icms_Item::b_tributariaClick(TObject* Sender) {
    const Variant cst = EscolheNaPesquisa(kListaCst, 2);
    if (cst.IsNull()) return;
    MainTable->FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->SetAsString(cst.AsString());
    DBEdit3Exit(Sender);
}

void TF_Grupo_Icms_Item::btnCSTSimplesNacionalClick(TObject* Sender) {
    if (!btnCSTSimplesNacional->Enabled()) return;
    const Variant cst = EscolheNaPesquisa(kListaCst, 2);
    if (cst.IsNull()) return;
    MainTable->FieldByName("CST_SIMPLES_NACIONAL")->SetAsString(cst.AsString());
    edtCSTSimplesNacionalExit(Sender);
}

void TF_Grupo_Icms_Item::btn_CST_CONSUMIDOR_FINALClick(TObject* Sender) {
    if (!btn_CST_CONSUMIDOR_FINAL->Enabled()) return;
    const Variant cst = EscolheNaPesquisa(kListaCst, 2);
    if (cst.IsNull()) return;
    MainTable->FieldByName("CST_CONSUMIDOR_FINAL")->SetAsString(cst.AsString());
    edt_CST_CONSUMIDOR_FINALExit(Sender);
}

// The per-litre amounts of the monophasic fuels in force today; the amount
// is the rate of these CSTs, and no rule follows from it.
void TF_Grupo_Icms_Item::SpB_TributacaoMonofasicaClick(TObject*) {
    const Variant valor = EscolheNaPesquisa({"select c.adrem_icms \"Valor ad rem ICMS por litro\"",
                                   "from tulva_fis.combustiveis_trib_monofasic c",
                                   "where trunc(sysdate) between trunc(nvl(c.inicio_vigencia, sysdate)) and "
                                   "trunc(nvl(c.fim_vigencia, sysdate))",
                                   "and c.unidade_tributavel = 'L' ", "group by c.adrem_icms "},
                                  1);
    if (valor.IsNull()) return;
    MainTable->FieldByName("ALIQUOTA")->SetAsFloat(valor.AsFloat());
}

// -------------------------------------------------------------------- exits

void TF_Grupo_Icms_Item::DBEdit2Exit(TObject*) {
    TField* nome = MainTable->FieldByName("NOME");
    if (Vazio(DBEdit2)) {
        nome->SetAsString("");
        return;
    }
    const double codigo = MainTable->FieldByName("CODIGO_NATUREZA_OPERACAO")->AsFloat();
    nome->SetValue(BuscaValorCampo("Tulva_mat.Natureza_operacao", "nome", "codigo_natureza_operacao", "",
                                   Variant(codigo)));
    if (!nome->AsString().empty()) MostraPaginaDief(NaturezaDief(codigo));
}

// The region codes are stored in capitals without blanks, so the trimmed,
// capitalised text finds them by their key.
void TF_Grupo_Icms_Item::DBEdit4Exit(TObject*) {
    const std::string destino = UpperCase(Trim(MainTable->FieldByName("DESTINO")->AsString()));
    MainTable->FieldByName("DESCRICAO_DESTINO")
        ->SetValue(BuscaValorCampo("Tulva_fis.Regiao_UF", "descricao", "codigo_regiao_uf", "", Variant(destino)));
    usaDifal();
}

void TF_Grupo_Icms_Item::DBEdit1Exit(TObject*) {
    const double categoria = MainTable->FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->AsFloat();
    MainTable->FieldByName("DESCRICAO_CATEGORIA")
        ->SetValue(BuscaValorCampo("Tulva_ven.Categoria_Pedido", "descricao", "sequencial_categoria_pedido",
                                   "ativa = 1", Variant(categoria)));
}

void TF_Grupo_Icms_Item::DBEdit3Exit(TObject*) {
    TDataSet& item = *MainTable;
    const std::string cst = item.FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->AsString();
    item.FieldByName("DESCRICAO_SITUACAO_TRIBUTARIA")->SetValue(DaSituacaoTributaria("descricao", cst));
    if (!Vazio(DBEdit3)) {
        if (!ExisteSituacaoTributaria(cst)) RecusaCst(DBEdit3);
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

void TF_Grupo_Icms_Item::edtCSTSimplesNacionalExit(TObject*) {
    TDataSet& item = *MainTable;
    TField* campoCst = item.FieldByName("CST_SIMPLES_NACIONAL");
    const std::string cst = campoCst->AsString();
    if (Editando(item)) {
        if (!cst.empty())
            item.FieldByName("DESCRICAO_CST_SIMPLES_NACIONAL")->SetValue(DaSituacaoTributaria("descricao", cst));
        else
            campoCst->Clear();
    }
    if (!Vazio(edtCSTSimplesNacional)) {
        if (!ExisteSituacaoTributaria(cst)) {
            if (edtCSTSimplesNacional->CanFocus()) RecusaCst(edtCSTSimplesNacional);
            return;
        }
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

void TF_Grupo_Icms_Item::edt_CST_CONSUMIDOR_FINALExit(TObject*) {
    TDataSet& item = *MainTable;
    TField* campoCst = item.FieldByName("CST_CONSUMIDOR_FINAL");
    const std::string cst = campoCst->AsString();
    if (!cst.empty())
        item.FieldByName("DESCRICAO_CST_CONSUMIDOR_FINAL")->SetValue(DaSituacaoTributaria("descricao", cst));
    else
        campoCst->Clear();
    TDBEdit* const parametros[] = {edtMargemC, edtReducaoC, edtAnulacaoC, edtICMSInternoC};
    bool substituicao = false;
    if (!Vazio(edt_CST_CONSUMIDOR_FINAL)) {
        if (!ExisteSituacaoTributaria(cst)) {
            if (edt_CST_CONSUMIDOR_FINAL->CanFocus()) RecusaCst(edt_CST_CONSUMIDOR_FINAL);
            return;
        }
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
