// The item editor's tax rules: what the tax situation, the destination, the
// operation nature and the configuration open, lock, reset and compute.

#include "icms/U_Grupo_Icms_Item.h"

#include "icms/AplicadorDasRegras.h"
#include "icms/ColunasDoItem.h"
#include "icms/RegrasDoItem.h"

#include "library/LibraryQuery.h"
#include "library/U_TULVA.h"
#include "platform/vcl/Dialogs.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using Controles = std::initializer_list<TControl*>;

// This is the only CST that enables the retained-ICMS checkbox. It also keeps the substitution
// panel enabled even when the substitution flag is off.
constexpr const char* kCstRetidaPorSubstituicao = "060";
// Where the unit after the rate stands: beside the rate, or beside the
// wider ad rem amount.
constexpr int kUnidadeTaxaLeft = 311;
constexpr int kUnidadeAdRemLeft = 328;

// Null, unassigned and empty text all count as empty. For example, "" is empty, while "0" is not.
bool Vazio(const Variant& valor) { return valor.IsNull() || valor.IsEmpty() || valor.AsString().empty(); }

// A flag or type that the table leaves empty equals no number.
bool Vale(const Variant& valor, double numero) { return !Vazio(valor) && valor.AsFloat() == numero; }

// A number that the tables may leave empty: 0 then.
int InteiroOuZero(const Variant& valor) { return Vazio(valor) ? 0 : static_cast<int>(valor.AsFloat()); }

// An empty value gives nullopt, so "no type" stays distinct from a type of 0.
std::optional<double> NumeroDaCst(const std::string& campo, const std::string& cst) {
    const Variant valor = ValorDaCst(campo, cst);
    return Vazio(valor) ? std::nullopt : std::optional<double>(valor.AsFloat());
}

// An empty value gives 0. A fractional value is truncated, so 1.9 becomes 1.
int InteiroDaCst(const std::string& campo, const std::string& cst) { return InteiroOuZero(ValorDaCst(campo, cst)); }

TField* Campo(const TF_Grupo_Icms_Item& form, const std::string& nome) { return form.MainTable->FieldByName(nome); }

bool EmEdicao(const TF_Grupo_Icms_Item& form) {
    // Only edit and insert count as editing; browsing and every other state do not.
    return form.MainTable->State() == dsEdit || form.MainTable->State() == dsInsert;
}

void Zera(TF_Grupo_Icms_Item& form, std::initializer_list<const char*> campos) {
    // Writes go through DefineCampo, so nothing is written while the form is loading, and a field
    // that is already 0 is not rewritten.
    for (const char* campo : campos) form.DefineCampo(Campo(form, campo), 0.0);
}

// Null counts as not positive, and so do 0 and any negative value.
bool Positivo(const TField* campo) { return !campo->IsNull() && campo->AsFloat() > 0; }

// The ICMS rate less its reduction, less the retention.
Variant CalculaPresumido(TF_Grupo_Icms_Item& form, const TField* retencao) {
    TQuery& calculo = *form.Q_CalculaPresumido;
    // The query is closed before its parameters are bound, so Open runs it again with the new
    // values. The SQL text is set in LigaRegras.
    calculo.Close();
    calculo.ParamByName("aliquota_icms")->SetValue(Campo(form, "ALIQUOTA")->Value());
    calculo.ParamByName("aliquota_reducao")->SetValue(Campo(form, "REDUCAO")->Value());
    calculo.ParamByName("aliquota_retencao")->SetValue(retencao->Value());
    calculo.Open();
    // Example: rate 18, reduction 10, retention 3 gives 18 - round(1.8, 2) - 3 = 13.2. A null
    // reduction is treated as 0, giving 15.
    return calculo.FieldByName("aliquota_presumido")->Value();
}

// A credit already entered is kept; a negative one becomes 0.
void AtualizaPresumido(TF_Grupo_Icms_Item& form, const char* retencao, const char* presumido) {
    // Outside edit or insert the credit field is left untouched.
    if (!EmEdicao(form)) return;
    TField* credito = Campo(form, presumido);
    // A positive credit is kept. The credit is computed only when it is not positive and the ICMS
    // rate is. For example, credit 0 with rate 18 is computed, while credit 5 is left as 5.
    if (!Positivo(credito) && Positivo(Campo(form, "ALIQUOTA")))
        form.DefineCampo(credito, CalculaPresumido(form, Campo(form, retencao)));
    // The computed value can be negative; for example, rate 2 with no reduction and retention 3
    // gives -1, which is stored as 0.
    if (!credito->IsNull() && credito->AsFloat() < 0) form.DefineCampo(credito, 0.0);
}

void DefineSql(TQuery& query, std::initializer_list<std::string> linhas) {
    // Existing SQL is cleared first, so calling this again replaces the query text instead of
    // appending to it.
    query.SQL()->Clear();
    for (const std::string& linha : linhas) query.SQL()->Add(linha);
}

// The first entry is empty, so that the user can clear the choice.
void DefineListaDief(TQuery& lista, const std::string& codigos) {
    // The codes go into the IN list exactly as given. The all-null row, sorted with NULLS FIRST,
    // becomes the empty first entry.
    DefineSql(lista, {"SELECT V.CODIGO, V.DESCRICAO, V.CODIGO || ' - ' || V.DESCRICAO DESCRITIVO",
                      "  FROM TULVA_FIS.V_OP_ST_DIEF_SAIDA V", " WHERE V.CODIGO IN (" + codigos + ")", "UNION ALL",
                      "SELECT NULL, NULL, NULL FROM DUAL", " ORDER BY 1 NULLS FIRST"});
}

}  // namespace

// Wires the rule handlers and sets the SQL of the substitution, presumed-credit and DIEF queries.
// It must run before any of those queries is opened.
void TF_Grupo_Icms_Item::LigaRegras() {
    dbcheckDescontaIcmsIsento->OnClick = [this](TObject* Sender) { dbcheckDescontaIcmsIsentoClick(Sender); };
    DBEdit6->OnExit = [this](TObject* Sender) { DBEdit6Exit(Sender); };
    rdgAliqFundoPobreza->OnClick = [this](TObject* Sender) { rdgAliqFundoPobrezaClick(Sender); };
    ckbPossuiExcecaoSimplesNacional->OnClick = [this](TObject* Sender) {
        ckbPossuiExcecaoSimplesNacionalClick(Sender);
    };
    DBCB_POSSUI_EXCECAO_BASE_PIS_COFINS->OnClick = [this](TObject* Sender) {
        DBCB_POSSUI_EXCECAO_BASE_PIS_COFINSClick(Sender);
    };
    cxDBRG_TipoDocumentoIcmsstAntec->OnClick = [this](TObject* Sender) {
        cxDBRG_TipoDocumentoIcmsstAntecClick(Sender);
    };
    DBEdit20->OnExit = [this](TObject* Sender) { DBEdit20Exit(Sender); };
    DBEdit17->OnExit = [this](TObject* Sender) { DBEdit17Exit(Sender); };
    edtRetencaoSimplesNacional->OnExit = [this](TObject* Sender) { edtRetencaoSimplesNacionalExit(Sender); };
    // The CST parameter is bound on every Open, so each Close/Open reads the current
    // consumer-final CST.
    Q_SituacaoTributaria->BeforeOpen = [this](TDataSet* DataSet) { Q_SituacaoTributariaBeforeOpen(DataSet); };

    DefineSql(*Q_SituacaoTributaria, {"SELECT S.SUBSTITUICAO_TRIBUTARIA", "  FROM TULVA_FIS.SITUACAO_TRIBUTARIA S",
                                      " WHERE S.CODIGO_SITUACAO_TRIBUTARIA = :CODIGO_SITUACAO_TRIBUTARIA"});
    DefineSql(*Q_CalculaPresumido,
              {"SELECT (:aliquota_icms - round(:aliquota_icms * (nvl(:aliquota_reducao,0)/100),2)) "
               "- :aliquota_retencao aliquota_presumido",
               "  FROM DUAL"});
    DefineListaDief(*Q_DiefCom, "1");
    // Q_DiefCom offers code 1, while Q_DiefSem offers codes 2, 3 and 4, each list with an empty
    // first entry.
    DefineListaDief(*Q_DiefSem, "2, 3, 4");
}

void TF_Grupo_Icms_Item::verificarRed() { VerificaCstInformada(Linha()); }

// Returns a column reader bound to the item dataset, a focus lookup by column name, and a flag
// that the category changed.
TLinhaItem TF_Grupo_Icms_Item::Linha() const {
    TDataSet& item = *MainTable;
    const TField& categoria = *item.FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO");
    const std::pair<const char*, TWinControl*> campos[] = {{"DESTINO", DBEdit4},
                                                           {"CODIGO_NATUREZA_OPERACAO", DBEdit2},
                                                           {"SEQUENCIAL_CATEGORIA_PEDIDO", DBEdit1},
                                                           {"CODIGO_SITUACAO_TRIBUTARIA", DBEdit3},
                                                           {"ALIQUOTA", DBEdit5},
                                                           {"REDUCAO", DBEdit6},
                                                           {"ICMS_INTERNO", DBEdit10},
                                                           {"ADREMICMSRET", Edt_AliquotaIcmsRetido}};
    // The pairs are copied into a vector that the lambda captures by value, because the local
    // array ends when the function returns.
    std::vector<std::pair<std::string, TWinControl*>> foco(std::begin(campos), std::end(campos));
    return {[&item](const char* coluna) { return item.FieldByName(coluna)->Value(); },
            [foco](const char* coluna) -> TWinControl* {
                // Names are compared case-insensitively, and an unlisted column gives nullptr.
                for (const auto& [nome, controle] : foco)
                    if (SameText(nome, coluna)) return controle;
                return nullptr;
            },
            item.State() == dsInsert || !(categoria.Value() == categoria.OldValue())};
}

TFatosDaCst TF_Grupo_Icms_Item::FatosDaCst(const std::string& cst) {
    TFatosDaCst fatos{cst};
    // An empty CST returns facts that hold only the code, and no CST lookup is made.
    if (cst.empty()) return fatos;
    fatos.tipoTributacao = NumeroDaCst("codigo_tipo_tributacao", cst);
    fatos.tipoReducao = NumeroDaCst("codigo_tipo_reducao", cst);
    fatos.substituicao = InteiroDaCst("Substituicao_Tributaria", cst);
    fatos.diferimento = InteiroDaCst("diferimento", cst);
    fatos.monofasica = VerificaTributacaoMonofasica(cst);
    return fatos;
}

TRegrasDoItem TF_Grupo_Icms_Item::Regras() const {
    const TF_Grupo_Icms_Detalhe& itens = Itens();
    TEntradaDasRegras entrada;
    // The rules are derived from the CST facts, the trimmed destination, whether the operation
    // nature is DIEF, and four configuration flags. Three of the flags come from the item list
    // form and the fourth from "utiliza_fundersul", where empty counts as 0.
    entrada.cst = FatosDaCst(Campo(*this, "CODIGO_SITUACAO_TRIBUTARIA")->AsString());
    entrada.destino = Trim(Campo(*this, "DESTINO")->AsString());
    entrada.naturezaDief = NaturezaDief(Campo(*this, "CODIGO_NATUREZA_OPERACAO")->AsFloat());
    entrada.configuracao = {itens.plano_contas_unificado == 1, itens.utiliza_credito_presumido == 1,
                            itens.utiliza_ICMS_ST_antecipado == 1,
                            InteiroOuZero(BuscaConfiguracao("utiliza_fundersul")) == 1};
    return RegrasDoItem(entrada);
}

TF_Grupo_Icms_Item::TCamposDaCst TF_Grupo_Icms_Item::CamposPermitidosPelaCst(const std::string& cst) {
    // Only the CST facts are supplied, so the destination, nature and configuration keep the
    // defaults of TEntradaDasRegras.
    const TRegrasDoItem regras = RegrasDoItem({FatosDaCst(cst)});
    return {regras.aliquota.aberto, regras.reducao.aberto};
}

void TF_Grupo_Icms_Item::DefineCampo(TField* campo, const Variant& valor) {
    // Nothing is written while abrindo_ is set, nor when the field already holds the value.
    // Applying the rules during loading therefore leaves the row unchanged.
    if (!abrindo_ && !(campo->Value() == valor)) campo->SetValue(valor);
}

void TF_Grupo_Icms_Item::validaReducao() { TAplicadorDasRegras(*this).AplicaCamposDaCst(Regras()); }

void TF_Grupo_Icms_Item::dbcheckDescontaIcmsIsentoClick(TObject*) {
    // DBEdit22 is open only when the checkbox is both enabled and checked; a disabled checked box
    // keeps it closed.
    Liga(DBEdit22, dbcheckDescontaIcmsIsento->Enabled() && dbcheckDescontaIcmsIsento->Checked(), clWindow, clBtnFace);
}

void TF_Grupo_Icms_Item::controleSubstituicaoTributaria(const TRegrasDoItem& regras) {
    GroupBox1->SetEnabled(regras.substituicao);
    for (TControl* edit : Controles{DBEdit7, DBEdit8, DBEdit9, DBEdit10})
        edit->SetColor(regras.substituicao ? clWindow : clBtnFace);
    cxCalculaICMSRetido->SetEnabled(regras.calculaIcmsRetido);
}

void TF_Grupo_Icms_Item::AjustaTributacaoMonofasica(const TRegrasDoItem& regras) {
    const Controles adRem = {SpB_TributacaoMonofasica, Lbl_MotivoReducao, Lbl_AliquotaIcmsRetido, RdG_MotivoReducao,
                             Edt_AliquotaIcmsRetido,   Label53,           Lbl_AliquotaDestino,    Label50,
                             Edt_AliquotaDestino};
    // The rate layout is restored on every call, so moving from an ad rem CST back to an ordinary
    // one brings back the labels and hides the ad rem controls.
    Label5->SetCaption("Alíquota");
    Label6->SetCaption("Redução");
    Label8->SetCaption("%");
    Label8->SetLeft(kUnidadeTaxaLeft);
    Liga(DBEdit5, regras.aliquota.aberto, clWindow, clBtnFace);
    Liga(DBEdit6, regras.reducao.aberto, clWindow, clBtnFace);
    for (TControl* controle : adRem) controle->Hide();
    HabilitaDiferimento(Campo(*this, "CODIGO_SITUACAO_TRIBUTARIA")->AsString(), dbIcmsDiferidoGeral,
                        regras.icmsDiferido.zera ? 0 : 1);
    if (!regras.adRem) return;

    Label5->SetCaption("Valor ad rem ICMS");
    Label6->SetCaption("Redução ad rem ICMS");
    Label8->SetCaption("Por Litro");
    Label8->SetLeft(kUnidadeAdRemLeft);
    for (TControl* controle : adRem) controle->Show();
    RdG_MotivoReducao->SetEnabled(Positivo(Campo(*this, "REDUCAO")));
    Liga(Edt_AliquotaDestino, regras.aliquotaDestino, clWindow, clBtnFace);
    Liga(dbIcmsDiferidoGeral, regras.icmsDiferido.aberto, clWindow, clBtnFace);
    Liga(Edt_AliquotaIcmsRetido, regras.icmsRetido, clWindow, clBtnFace);
    // Without the button, the unit label returns to the rate position even though the other ad rem
    // controls stay visible.
    if (!regras.botaoAdRem) {
        SpB_TributacaoMonofasica->Hide();
        Label8->SetLeft(kUnidadeTaxaLeft);
    }
    if (regras.aliquota.zera) DefineCampo(Campo(*this, "ALIQUOTA"), 0.0);
    if (regras.aliquotaDestinoPadrao) {
        TField* destino = Campo(*this, "ALIQUOTA_DESTINO");
        // The default applies when the destination rate is 0, or when its display text is "0,00".
        if (destino->AsFloat() == 0 || destino->DisplayText() == "0,00") DefineCampo(destino, kAliquotaDestinoAdRem);
    }
}

void TF_Grupo_Icms_Item::DBEdit6Exit(TObject*) { RdG_MotivoReducao->SetEnabled(Positivo(Campo(*this, "REDUCAO"))); }

void TF_Grupo_Icms_Item::usaDifal() { usaDifal(Regras()); }

void TF_Grupo_Icms_Item::usaDifal(const TRegrasDoItem& regras) {
    if (regras.difal) {
        tbsDIFAL->SetTabVisible(true);
        // Running the radio group's handler brings the fund rate's visibility into line with the
        // current choice as soon as the page appears.
        rdgAliqFundoPobrezaClick(rdgAliqFundoPobreza);
        return;
    }
    // Only off the page that goes: leaving the destination for a field of
    // another page (a save's refusal puts the cursor there) stays there.
    const bool naPagina = PageControl1->ActivePage() == tbsDIFAL;
    tbsDIFAL->SetTabVisible(false);
    Zera(*this, {"ALIQUOTA_INTERNA_DEST_DIFAL", "ALIQ_INT_REDUCAO_DEST_DIFAL", "ALIQUOTA_FUNDO_POBREZA_DIFAL"});
    // The fund type goes back to its column's default value, not to 0.
    DefineCampo(Campo(*this, "TIPO_FUNDO_POBREZA_DIFAL"), ValorPadrao(*ColunaDoItem("TIPO_FUNDO_POBREZA_DIFAL")));
    if (naPagina) PageControl1->SetActivePage(TabGeral);
}

void TF_Grupo_Icms_Item::rdgAliqFundoPobrezaClick(TObject*) {
    MostraAliquotaFundoPobreza(rdgAliqFundoPobreza->ItemIndex() == 0);
}

void TF_Grupo_Icms_Item::MostraAliquotaFundoPobreza(bool geral) {
    edtAliquotaFundoPobreza->SetVisible(geral);
    lblPercAliquotaFundoPobreza->SetVisible(geral);
    // Any choice other than index 0 hides the rate and clears it to null.
    if (!geral) DefineCampo(Campo(*this, "ALIQUOTA_FUNDO_POBREZA_DIFAL"), Variant::Null());
}

void TF_Grupo_Icms_Item::HabilitaSimplesNacional(bool Habilita) {
    for (TControl* campo : Controles{edtCSTSimplesNacional, edtAliquotaSimplesNacional, edtReducaoSimplesNacional,
                                     memObsSimplesNacional, edtRetencaoSimplesNacional, edtPresumidoSimplesNacional})
        HabilitaEdicao(campo, Habilita);
    btnCSTSimplesNacional->SetEnabled(Habilita);
    const Controles substituicao = {edtMargemSimples, edtReducaoSimples, edtAnulacaoSimples, edtInternoSimples};
    if (!Habilita) {
        dbIcmsDiferidoSN->SetEnabled(false);
        pSubstituicaoTributaria->SetEnabled(false);
        for (TControl* edit : substituicao) HabilitaEdicao(edit, false);
        cxICMSRetidoSimples->SetEnabled(false);
        return;
    }
    const std::string cst = Campo(*this, "CST_SIMPLES_NACIONAL")->AsString();
    // Substitution is decided only when the exception flag is 1 and a CST has been given;
    // otherwise these controls keep whatever state they had.
    if (Campo(*this, "POSSUI_EXCEC_SIMPLES_NACIONAL")->AsFloat() == 1 && !cst.empty()) {
        const bool temSubstituicao = Vale(ValorDaCst("SUBSTITUICAO_TRIBUTARIA", cst), 1);
        pSubstituicaoTributaria->SetEnabled(temSubstituicao || cst == kCstRetidaPorSubstituicao);
        for (TControl* edit : substituicao) HabilitaEdicao(edit, temSubstituicao);
        cxICMSRetidoSimples->SetEnabled(cst == kCstRetidaPorSubstituicao);
    }
    HabilitaIcmsDiferido(cst, dbIcmsDiferidoSN);
}

void TF_Grupo_Icms_Item::ckbPossuiExcecaoSimplesNacionalClick(TObject*) {
    // This does nothing unless the Simples Nacional page is the one showing.
    if (PageControl1->ActivePage() != tabSimplesNacional) return;
    const bool possui = ckbPossuiExcecaoSimplesNacional->Checked();
    HabilitaSimplesNacional(possui);
    // With the exception on, the CST's exit handler runs at once, so its checks apply to the
    // current CST.
    if (possui && edtCSTSimplesNacional->CanFocus() && edtCSTSimplesNacional->OnExit)
        edtCSTSimplesNacional->OnExit(edtCSTSimplesNacional);
}

void TF_Grupo_Icms_Item::ControleConsumidorFinal() {
    const Controles substituicao = {edtMargemC, edtReducaoC, edtAnulacaoC, edtICMSInternoC};
    const std::string cst = Campo(*this, "CST_CONSUMIDOR_FINAL")->AsString();
    if (cst.empty()) {
        pSubstituicaoTributariaC->SetEnabled(false);
        for (TControl* edit : substituicao) edit->SetColor(clBtnFace);
        cxICMSRetidoC->SetEnabled(false);
        return;
    }
    Q_SituacaoTributaria->Close();
    // Close and Open rerun the query, and BeforeOpen binds the current CST.
    Q_SituacaoTributaria->Open();
    // A CST with no row counts as having no substitution.
    const bool temSubstituicao = !Q_SituacaoTributaria->IsEmpty() &&
                                 Vale(Q_SituacaoTributaria->FieldByName("SUBSTITUICAO_TRIBUTARIA")->Value(), 1);
    pSubstituicaoTributariaC->SetEnabled(temSubstituicao || cst == kCstRetidaPorSubstituicao);
    for (TControl* edit : substituicao) {
        HabilitaEdicao(edit, temSubstituicao);
        edit->SetColor(temSubstituicao ? clWindow : clBtnFace);
    }
    if (!temSubstituicao)
        Zera(*this, {"MARGEM_LUCRO_SSC", "REDUCAO_SUBSTITUICAO_SSC", "ANULACAO_PROPORCIONAL_SSC", "ICMS_INTERNO_SSC"});
    cxICMSRetidoC->SetEnabled(cst == kCstRetidaPorSubstituicao);
    // For any other CST, the retained calculation flag is reset to 0.
    if (cst != kCstRetidaPorSubstituicao) Zera(*this, {"CALCULA_ICMSST_RETIDO_SSC"});
}

// The code is text ("060"): bound as a number it would match no row.
void TF_Grupo_Icms_Item::Q_SituacaoTributariaBeforeOpen(TDataSet*) {
    Q_SituacaoTributaria->ParamByName("CODIGO_SITUACAO_TRIBUTARIA")
        ->SetAsString(Campo(*this, "CST_CONSUMIDOR_FINAL")->AsString());
}

void TF_Grupo_Icms_Item::DBCB_POSSUI_EXCECAO_BASE_PIS_COFINSClick(TObject*) {
    const bool possui =
        DBCB_POSSUI_EXCECAO_BASE_PIS_COFINS->Enabled() && DBCB_POSSUI_EXCECAO_BASE_PIS_COFINS->Checked();
    // The deduction fields are zeroed only while the item is being edited; enabling and disabling
    // the boxes happens either way.
    if (!possui && EmEdicao(*this))
        Zera(*this, {"DEDUZ_ICMS_BASE_PIS", "DEDUZ_ICMS_BASE_COFINS", "DEDUZ_FECP_BASE_PIS", "DEDUZ_FECP_BASE_COFINS"});
    for (TControl* box : Controles{DBCB_DEDUZ_ICMS_BASE_PIS, DBCB_DEDUZ_ICMS_BASE_COFINS, DBCB_DEDUZ_FECP_BASE_PIS,
                                   DBCB_DEDUZ_FECP_BASE_COFINS})
        box->SetEnabled(possui);
    if (possui) pr_HabilitaExcecaoBaseCalculoPisCofins();
}

// Copies the current company's four deduction flags into the item, with null read as 0. If the
// company is not found, nothing changes.
void TF_Grupo_Icms_Item::pr_HabilitaExcecaoBaseCalculoPisCofins() {
    if (!EmEdicao(*this)) return;
    auto empresa = QueryOn(
        "Data_Base",
        {"select nvl(deduz_icms_pis,0)deduz_icms_pis", ",   nvl(deduz_icms_cofins,0)deduz_icms_cofins",
         ",   nvl(deduz_fecp_base_cofins,0)deduz_fecp_base_cofins", ",   nvl(deduz_fecp_base_pis,0)deduz_fecp_base_pis",
         "from tulva_fis.empresa", "where codigo_empresa = :codigo_empresa"});
    empresa->ParamByName("codigo_empresa")->SetValue(EmpresaAtual());
    empresa->Open();
    if (empresa->IsEmpty()) return;
    const std::pair<const char*, const char*> copias[] = {{"deduz_icms_pis", "DEDUZ_ICMS_BASE_PIS"},
                                                          {"deduz_fecp_base_pis", "DEDUZ_FECP_BASE_PIS"},
                                                          {"deduz_icms_cofins", "DEDUZ_ICMS_BASE_COFINS"},
                                                          {"deduz_fecp_base_cofins", "DEDUZ_FECP_BASE_COFINS"}};
    for (const auto& [daEmpresa, doItem] : copias)
        DefineCampo(Campo(*this, doItem), empresa->FieldByName(daEmpresa)->AsInteger());
}

void TF_Grupo_Icms_Item::HabilitaCodigoDae() {
    const bool gnre = cxDBRG_TipoDocumentoIcmsstAntec->ItemIndex() == 0;
    Liga(DBEdit_CODIGO_DAE, !gnre, clWindow, clBtnFace);
    // Index 0 closes the DAE code and, while editing, clears it to null.
    if (gnre && EmEdicao(*this)) DefineCampo(Campo(*this, "CODIGO_DAE"), Variant::Null());
}

void TF_Grupo_Icms_Item::cxDBRG_TipoDocumentoIcmsstAntecClick(TObject*) { HabilitaCodigoDae(); }

bool TF_Grupo_Icms_Item::NaturezaDief(double Codigo) {
    auto natureza =
        QueryOn("Data_Base", {"SELECT NP.*", "FROM TULVA_MAT.NATUREZA_OPERACAO NP", "WHERE NP.OPERACAO       = 'S'",
                              "AND NP.TIPO_NATUREZA = 'DE'", "AND NP.CODIGO_NATUREZA_OPERACAO = :CODIGO_NP"});
    natureza->ParamByName("CODIGO_NP")->SetAsFloat(Codigo);
    natureza->Open();
    // True when the code is an output nature ('S') of type 'DE'; an unknown code gives false.
    return !natureza->IsEmpty();
}

void TF_Grupo_Icms_Item::MostraPaginaDief(bool dief) {
    if (dief)
        for (TQuery* lista : {Q_DiefCom, Q_DiefSem})
            if (!lista->Active()) lista->Open();
    tabDief->SetTabVisible(dief);
}

void TF_Grupo_Icms_Item::DBEdit20Exit(TObject*) {
    // The operation ICMS copies the rate only when it is not positive and the rate is; a value
    // already entered is kept.
    if (EmEdicao(*this) && !Positivo(Campo(*this, "ICMS_OPERACAO")) && Positivo(Campo(*this, "ALIQUOTA")))
        DefineCampo(Campo(*this, "ICMS_OPERACAO"), Campo(*this, "ALIQUOTA")->Value());
}

void TF_Grupo_Icms_Item::DBEdit17Exit(TObject*) {
    AtualizaPresumido(*this, "ALIQUOTA_RETENCAO", "ALIQUOTA_CREDITO_PRESUMIDO");
}

void TF_Grupo_Icms_Item::edtRetencaoSimplesNacionalExit(TObject*) {
    AtualizaPresumido(*this, "RETENCAO_SIMPLES_NACIONAL", "PRESUMIDO_SIMPLES_NACIONAL");
}
