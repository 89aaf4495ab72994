// The fiscal-benefit form: its layout rows and their events, the panels the
// kind of benefit shows, and the save of the benefit row.

#include "icms/U_Grupo_Icms_Item_BeneficioFiscal.h"

#include "framework/C_PesquisaGlobal5.h"
#include "icms/EditorDoBeneficioApoio.h"
#include "icms/Recusas.h"
#include "icms/U_Grupo_Icms_Detalhe.h"
#include "icms/U_Grupo_Icms_Item.h"
#include "icms/U_Grupo_Icms_Item_BeneficioFiscal_DadosAdicionais.h"
#include "library/LibraryQuery.h"
#include "library/U_TULVA.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"

#include <memory>
#include <span>
#include <vector>

// Drives the form for one fiscal-benefit row of an ICMS group item, bound to MainTable from the
// detail-grid base. The constructor builds the panels from the layout tables, then wires the
// events. FormShow reloads the benefit list, locks the benefit and company of a row being altered,
// and calls AjustaPaineis, which shows either the single resolution panel for benefit "ID" or the
// company, rate and decree panels. Exit handlers for the company and history codes look up their
// rows and fill the display fields. Grava runs the pending exits and checks the retention payable
// and the account before saving in a transaction.
TF_Grupo_Icms_Item_BeneficioFiscal* F_Grupo_Icms_Item_BeneficioFiscal = nullptr;

using namespace beneficio_apoio;

namespace {

// Client height used when the benefit is "ID", where only the resolution panel sits above the
// bottom group.
constexpr int kAlturaBeneficioID = 400;
// Client height for every other benefit; AjustaPaineis also uses it as a Top that lies below every
// panel already docked on top.
constexpr int kAlturaCompleta = 638;
// Height of the resolution panel when shown; AjustaPaineis sets it to 0 when the panel is not
// used.
constexpr int kAlturaPossuiResolucao = 95;

// Company search offered by SpB_EmpresaClick, limited to the companies listed in
// empresas_permitidas and ordered by company name; the quoted aliases become the column titles.
const char* const kPesquisaEmpresa =
    " select codigo_empresa \"Código Empresa\"      , razao_social \"Razão Social\"   from(select codigo_empresa"
    "                    , razao_social                    from tulva_fis.empresa               where "
    "codigo_empresa in (select codigo_empresa                                        from "
    "tulva.empresas_permitidas                                 )                                      order by "
    "razao_social                                        )empresa                                                   ";

}  // namespace

// Builds the controls in panel order before BindEvents runs, because the binders dereference the
// control members that the Build methods assign.
TF_Grupo_Icms_Item_BeneficioFiscal::TF_Grupo_Icms_Item_BeneficioFiscal(TComponent* AOwner)
    : TF_DetailGrid2(AOwner, InheritedForm) {
    SetFormName(*this, "F_Grupo_Icms_Item_BeneficioFiscal");
    SetCaption("Detalhes Benefício Fiscal");
    SetPosition(poScreenCenter);
    SetBorderStyle(bsSingle);
    SetClientWidth(kLarguraForm);
    SetClientHeight(kAlturaCompleta);

    // The list source of the benefit combo; it is closed and reopened on each FormShow, so the
    // list reflects the table at the time the form is shown.
    Qr_V_BeneficioFiscal =
        MakeQuery(*this, "Qr_V_BeneficioFiscal", "Data_Base",
                  {"select beneficio.*", "  from(select codigo_beneficio_fiscal",
                   "         ,    descricao_beneficio_fiscal", "        from tulva_ven.v_beneficio_fiscal",
                   "      )beneficio", " order by beneficio.codigo_beneficio_fiscal"});
    DS_V_BeneficioFiscal = MakeDataSource(*this, "DS_V_BeneficioFiscal", Qr_V_BeneficioFiscal);
    // Starts with no dataset; FormShow attaches MainTable and then resets contaInformada_, so the
    // flag only records CONTA changes made after the form is shown.
    DS_ContaInformada = MakeDataSource(*this, "DS_ContaInformada", nullptr);
    DS_ContaInformada->OnDataChange = [this](TObject*, TField* Field) {
        if (Field && SameText(Field->FieldName(), "CONTA")) contaInformada_ = true;
    };

    BuildBeneficio();
    BuildRetencao();
    BuildApuracaoEFD();
    BindEvents();
    BindEventsRetencao();
    SetActiveControl(DBLookupComboBox1);
    DoCreate();
}

// DoDestroy is the teardown counterpart of the DoCreate call at the end of the constructor.
TF_Grupo_Icms_Item_BeneficioFiscal::~TF_Grupo_Icms_Item_BeneficioFiscal() { DoDestroy(); }

namespace {

using B = TF_Grupo_Icms_Item_BeneficioFiscal;
using layout::kAlturaCampo;

// clang-format off
const layout::TCampo<B> kBeneficio[] = {
    {&B::DBLookupComboBox1, "DBLookupComboBox1", "BENEFICIO_FISCAL", 12, "Benefício Fiscal", kColunaCampo, 10, 380, nullptr, kAlturaCampo, &B::Label_BeneficioFiscal},
};

// The code edit is paired with its search button and with a read-only text that shows
// RAZAO_SOCIAL; Edit_CodigoEmpresaExit fills that field.
const layout::TCodigo<B> kEmpresa[] = {
    {&B::Edit_CodigoEmpresa, "Edit_CodigoEmpresa", "CODIGO_EMPRESA", 12, "Empresa", kColunaCampo, 4, 70, &B::SpB_Empresa, "SpB_Empresa", &B::DBText2, "DBText2", "RAZAO_SOCIAL", 330, {}, &B::Label_Empresa},
};

// FormShow also passes this table, kDecreto, kPossuiResolucao and kAjustes to
// layout::NomeiaPelosRotulos together with MainTable.
const layout::TCampo<B> kAliquota[] = {
    {&B::DBEdit3, "DBEdit3", "ALIQUOTA_CREDITO_PRESUMIDO", 12, "Alíquota", kColunaCampo, 4, 70, "%", kAlturaCampo, &B::Label_Aliquota, nullptr, &B::Label_AliquotaPercentual},
};

const layout::TCampo<B> kDecreto[] = {
    {&B::DBEdit4, "DBEdit4", "DECRETO", 12, "Decreto", kColunaCampo, 4, 470, nullptr, kAlturaCampo, &B::Label_Decreto},
    {&B::DBEdit6, "DBEdit6", "ALIQUOTA_CUSTO_ICMS", 12, "Alíquota Custo ICMS", kColunaCampo, 30, 70, "%   (Utilizado para cálculo do Valor do Custo ICMS para o DRV)", kAlturaCampo, &B::Label_AliquotaCustoIcms, nullptr, &B::Label_NotaCustoIcms},
};

// Its label stands higher than a row's.
const layout::TCampo<B> kFormula[] = {
    {&B::DBMemo2, "DBMemo2", "FORMULA", 0, nullptr, kColunaCampo, 58, 470, nullptr, 58},
};

// The checkbox sits in the label column; the two edits below it hold the values that
// CkB_PossuiResolucaoClick copies from the group item.
const layout::TCampo<B> kPossuiResolucao[] = {
    {&B::CkB_PossuiResolucao, "CkB_PossuiResolucao", "POSSUI_RESOLUCAO_SEFAZ_33", 0, "Possui Resolução SEFAZ nº 33", 12, 10, 260},
    {&B::Edit_ReducaoBeneficioFiscal, "Edit_ReducaoBeneficioFiscal", "REDUCAO_BENEFICIO_FISCAL", 12, "Redução", kColunaCampo, 38, 70, "%", kAlturaCampo, &B::Label_Reducao, nullptr, &B::Label_ReducaoPercentual},
    {&B::DBEdit8, "DBEdit8", "ALIQUOTA_BENEFICIO_FISCAL", 12, "Alíquota", kColunaCampo, 64, 70, "%", kAlturaCampo, &B::Label_AliquotaBeneficio, nullptr, &B::Label_AliquotaBeneficioPercentual},
};

const layout::TCampo<B> kAjustes[] = {
    {&B::DBEdit5, "DBEdit5", "CODIGO_AJUSTE_APURACAO", 12, "Código Ajuste Apuração ICMS", 186, 22, 100, nullptr, kAlturaCampo, &B::Label_CodigoAjusteApuracao},
    {&B::DBEdit1, "DBEdit1", "CODIGO_AJUSTE", 330, "Código Ajuste Doc. Fiscal", 490, 22, 100, nullptr, kAlturaCampo, &B::Label_CodigoAjuste},
};

// History code, its search button and a text showing HISTORICO_ICMS, which DBEdit2Exit fills from
// tulva_fis.historico_icms.
const layout::TCodigo<B> kHistorico[] = {
    {&B::DBEdit2, "DBEdit2", "ID_HISTORICO_ICMS", 12, "Histórico", 186, 50, 70, &B::B_HistoricoEFD, "B_HistoricoEFD", &B::DBText1, "DBText1", "HISTORICO_ICMS", 320, {}, &B::Label_Historico},
};

const layout::TCampo<B> kObservacao[] = {
    {&B::DBM_Observacao, "DBM_Observacao", "OBSERVACAO", 12, "Observação", 186, 78, 392, nullptr, 86, &B::Label_Observacao},
};
// clang-format on

}  // namespace

// One TConstrutorBeneficio places every row of the top panels, so all of them share
// kGeometriaBeneficio.
void TF_Grupo_Icms_Item_BeneficioFiscal::BuildBeneficio() {
    TConstrutorBeneficio construtor(*this, FonteDosBeneficios(), kGeometriaBeneficio);

    Pnl_BeneficioFiscal = Painel(*this, "Pnl_BeneficioFiscal", alTop, 40, 100);
    construtor.Campos(Pnl_BeneficioFiscal, kBeneficio);
    DBLookupComboBox1->SetListSource(DS_V_BeneficioFiscal);
    DBLookupComboBox1->SetKeyField("CODIGO_BENEFICIO_FISCAL");
    DBLookupComboBox1->SetListField("DESCRICAO_BENEFICIO_FISCAL");
    FirstTabField = DBLookupComboBox1;

    // Label_UF and DBText3 are placed by hand beside the company name, at x 580 and 600 on the
    // same row.
    Pnl_Empresa = Painel(*this, "Pnl_Empresa", alTop, 32, 200);
    construtor.Codigos(Pnl_Empresa, kEmpresa);
    Label_UF = construtor.Rotulo(Pnl_Empresa, "", "UF", 580, 8);
    DBText3 = construtor.Liga(construtor.Cria<TDBText>(Pnl_Empresa, "DBText3", 600, 8, 28, 15), "UF");
    DBText3->Font().SetColor(clNavy);

    Pnl_Aliquota = Painel(*this, "Pnl_Aliquota", alTop, 32, 300);
    construtor.Campos(Pnl_Aliquota, kAliquota);

    // The memo is read-only because FORMULA is written by Edit_CodigoEmpresaExit from
    // FormulaBeneficio and is not meant to be typed.
    Pnl_Descreto = Painel(*this, "Pnl_Descreto", alTop, 122, 400);
    construtor.Campos(Pnl_Descreto, kDecreto);
    Label_Formula = construtor.Rotulo(Pnl_Descreto, "", "Fórmula para Cálculo", 12, 60);
    construtor.Campos(Pnl_Descreto, kFormula);
    DBMemo2->SetReadOnly(true);
    DBMemo2->SetTabStop(false);
    DBMemo2->SetColor(clMenu);

    Pnl_PossuiResolucao = Painel(*this, "Pnl_PossuiResolucao", alTop, kAlturaPossuiResolucao, 500);
    construtor.Campos(Pnl_PossuiResolucao, kPossuiResolucao);
    // The reduction edit stays disabled; its value comes only from the group item when the
    // resolution box is checked, or 0 when it is cleared.
    Edit_ReducaoBeneficioFiscal->SetEnabled(false);
    // Hidden until AjustaPaineis sees benefit "ID".
    Pnl_PossuiResolucao->SetVisible(false);
}

void TF_Grupo_Icms_Item_BeneficioFiscal::BuildApuracaoEFD() {
    TConstrutorBeneficio construtor(*this, FonteDosBeneficios(), kGeometriaBeneficio);

    // Docked at the bottom, so the visibility and height changes of the top panels made by
    // AjustaPaineis leave this group's position intact.
    Pnl_ApuracaoEFD = Painel(*this, "Pnl_ApuracaoEFD", alBottom, 176, 900);
    GroupBox2 = Grupo(*this, *Pnl_ApuracaoEFD, "GroupBox2", "Apuração e EFD");
    construtor.Campos(GroupBox2, kAjustes);
    construtor.Codigos(GroupBox2, kHistorico);
    construtor.Campos(GroupBox2, kObservacao);
    DBM_Observacao->SetScrollBars(ssVertical);
    // The observation memo opens this same search on F3 through DBM_ObservacaoKeyDown.
    B_AdicionaVariavelDados =
        BotaoImagem(*this, *GroupBox2, "B_AdicionaVariavelDados", 582, 78, TGlyphPesquisa::Localiza);
    B_AdicionaVariavelDados->SetHint("Campos de Substituição (F3)");
    B_SubstituirVariavelDados =
        BotaoImagem(*this, *GroupBox2, "B_SubstituirVariavelDados", 582, 108, TGlyphPesquisa::Ok);
    B_SubstituirVariavelDados->SetHint("Incluir Observações Anteriores");
}

void TF_Grupo_Icms_Item_BeneficioFiscal::BindEvents() {
    OnShow = [this](TObject* Sender) { FormShow(Sender); };
    DBLookupComboBox1->OnCloseUp = [this](TObject* Sender) { DBLookupComboBox1CloseUp(Sender); };
    Edit_CodigoEmpresa->OnExit = [this](TObject* Sender) { Edit_CodigoEmpresaExit(Sender); };
    Edit_CodigoEmpresa->OnKeyDown = [this](TObject* Sender, Word& Key, TShiftState Shift) {
        Edit_CodigoEmpresaKeyDown(Sender, Key, Shift);
    };
    SpB_Empresa->OnClick = [this](TObject* Sender) { SpB_EmpresaClick(Sender); };
    CkB_PossuiResolucao->OnClick = [this](TObject* Sender) { CkB_PossuiResolucaoClick(Sender); };
    DBEdit2->OnExit = [this](TObject* Sender) { DBEdit2Exit(Sender); };
    DBEdit2->OnKeyDown = [this](TObject* Sender, Word& Key, TShiftState Shift) { DBEdit2KeyDown(Sender, Key, Shift); };
    B_HistoricoEFD->OnClick = [this](TObject* Sender) { B_HistoricoEFDClick(Sender); };
    DBM_Observacao->OnKeyDown = [this](TObject* Sender, Word& Key, TShiftState Shift) {
        DBM_ObservacaoKeyDown(Sender, Key, Shift);
    };
    B_AdicionaVariavelDados->OnClick = [this](TObject* Sender) { B_AdicionaVariavelDadosClick(Sender); };
    B_SubstituirVariavelDados->OnClick = [this](TObject* Sender) { B_SubstituirVariavelDadosClick(Sender); };
}

// False when MainTable is null, so handlers that test it return early instead of writing fields.
bool TF_Grupo_Icms_Item_BeneficioFiscal::Editando() const { return MainTable && EmEdicao(*MainTable); }

// Unlike Editando, this does not test MainTable for null, so callers must run only once the table
// is assigned.
TField* TF_Grupo_Icms_Item_BeneficioFiscal::Campo(const std::string& nome) const {
    return MainTable->FieldByName(nome);
}

// Reopens the benefit list first, so the combo resolves the row's code against fresh data before
// the base FormShow runs.
void TF_Grupo_Icms_Item_BeneficioFiscal::FormShow(TObject* Sender) {
    Qr_V_BeneficioFiscal->Close();
    Qr_V_BeneficioFiscal->Open();
    FirstTabField = DBLookupComboBox1;
    TF_DetailGrid2::FormShow(Sender);
    using Campos = std::span<const layout::TCampo<B>>;
    for (const Campos campos : {Campos(kAliquota), Campos(kDecreto), Campos(kPossuiResolucao), Campos(kAjustes)})
        layout::NomeiaPelosRotulos(*MainTable, campos);
    V_PossuiObjetoCusto = 0;
    // V_PlanoContasUnificado comes from the configuration, while the retention check below reads
    // plano_contas_unificado from F_Grupo_Icms_Detalhe.
    V_PlanoContasUnificado = BuscaConfiguracao("plano_contas_unificado").AsInteger();
    DS_ContaInformada->SetDataSet(MainTable);
    contaInformada_ = false;
    const bool geraTitulo = Campo("GERAR_TITULO_PAGAR_RETENCAO")->AsFloat() == 1;
    HabilitaRetencao(geraTitulo);
    // Where the configuration does not use presumed credit the payable is
    // never checked when saved, so it cannot be switched on; a row that has
    // it may still switch it off.
    DBCheckBox1->SetEnabled(PagarRetencaoPermitido() || geraTitulo);

    // Benefit and company of a saved row cannot change.
    const bool alterando = MainTable->State() == dsEdit;
    // dsEdit means an existing row is being altered; an insert leaves these controls enabled.
    for (TControl* controle : std::initializer_list<TControl*>{DBLookupComboBox1, Edit_CodigoEmpresa, SpB_Empresa})
        controle->SetEnabled(!alterando);
    // The account check only runs when an existing row is altered, the detail form's
    // plano_contas_unificado is 1 and CONTA_CONTABIL_RETENCAO is above 0; it is passed the CONTA
    // value.
    if (alterando && F_Grupo_Icms_Detalhe->plano_contas_unificado == 1 &&
        Campo("CONTA_CONTABIL_RETENCAO")->AsFloat() > 0) {
        // abrindo_ is true only during VerificaContaRetencao; the local struct's destructor clears
        // it even when the call throws.
        abrindo_ = true;
        struct TFimDaAbertura {
            bool& abrindo;
            ~TFimDaAbertura() { abrindo = false; }
        } fim{abrindo_};
        VerificaContaRetencao(Campo("CONTA")->AsFloat());
    }
    AjustaPaineis(Campo("BENEFICIO_FISCAL")->AsString());
    // Paints the reduction edit as a read-only box while it is disabled, which is the case from
    // BuildBeneficio on.
    Edit_ReducaoBeneficioFiscal->SetColor(Edit_ReducaoBeneficioFiscal->Enabled() ? clWindow : clBtnFace);
}

// Example: "ID" hides the three full panels and Pnl_GeraTitulo, shows the resolution panel at
// height 95 and sets the height to 400; any other code shows the company, rate and decree panels,
// hides the resolution panel at height 0 and sets the height to 638.
void TF_Grupo_Icms_Item_BeneficioFiscal::AjustaPaineis(const std::string& beneficio) {
    const bool resolucao = beneficio == "ID";
    const std::vector<TPanel*> completos = {Pnl_Empresa, Pnl_Aliquota, Pnl_Descreto};
    const std::vector<TPanel*> mostrados = resolucao ? std::vector<TPanel*>{Pnl_PossuiResolucao} : completos;
    // All panels are hidden first, so the loop below re-docks the shown ones in list order,
    // company above rate above decree.
    for (TPanel* painel : completos) painel->SetVisible(false);
    Pnl_PossuiResolucao->SetVisible(false);
    Pnl_PossuiResolucao->SetHeight(resolucao ? kAlturaPossuiResolucao : 0);
    // A panel shown again takes its place below those on top already.
    for (TPanel* painel : mostrados) {
        painel->SetTop(kAlturaCompleta);
        painel->SetVisible(true);
    }
    Pnl_GeraTitulo->SetVisible(!resolucao);
    SetClientHeight(resolucao ? kAlturaBeneficioID : kAlturaCompleta);
    Pnl_ApuracaoEFD->SetVisible(true);
}

// Picking a benefit puts the row into edit, copies the visible description into
// DESCRICAO_BENEFICIO_FISCAL, then lays out the panels for the new code.
void TF_Grupo_Icms_Item_BeneficioFiscal::DBLookupComboBox1CloseUp(TObject*) {
    if (!Editando()) MainTable->Edit();
    Campo("DESCRICAO_BENEFICIO_FISCAL")->SetAsString(DBLookupComboBox1->Text());
    AjustaPaineis(Campo("BENEFICIO_FISCAL")->AsString());
}

// Asks the database package for the formula text of a benefit and UF pair; the result is trimmed
// before it is stored in FORMULA.
std::string TF_Grupo_Icms_Item_BeneficioFiscal::FormulaBeneficio(const std::string& beneficio, const std::string& uf) {
    auto query =
        QueryOn("Data_Base",
                {"select tulva_ven.pkg_grupo_icms_beneficiofiscal.formula_beneficio(:beneficio_fiscal,:uf )formula ",
                 "  from tulva.dual                                                                                "});
    query->ParamByName("beneficio_fiscal")->SetAsString(beneficio);
    query->ParamByName("uf")->SetAsString(uf);
    query->Open();
    return Trim(query->FieldByName("formula")->AsString());
}

void TF_Grupo_Icms_Item_BeneficioFiscal::Edit_CodigoEmpresaExit(TObject*) {
    // Does nothing outside edit or insert, so tabbing through a browsed row writes nothing.
    if (!Editando()) return;
    auto limpa = [this] {
        for (const char* campo : {"RAZAO_SOCIAL", "UF", "FORMULA"}) Campo(campo)->Clear();
    };
    // A blank or all-space code clears the name, UF and formula, because all three depend on the
    // company.
    if (Trim(Campo("CODIGO_EMPRESA")->AsString()).empty()) {
        limpa();
        return;
    }
    const double codigo = Campo("CODIGO_EMPRESA")->AsFloat();
    auto empresa =
        QueryOn("Data_Base", {"select codigo_empresa                   ", "   ,   razao_social                     ",
                              "   ,   uf                               ", "  from tulva_fis.empresa                ",
                              " where codigo_empresa = :codigo_empresa "});
    empresa->ParamByName("codigo_empresa")->SetAsFloat(codigo);
    empresa->Open();
    // The rejection is chosen in order: no row gives the not-registered text, a row the user may
    // not use gives kEmpresaNaoPermitida, and a permitted row gives none.
    const char* recusa = empresa->IsEmpty()          ? "Empresa não cadastrada."
                         : !EmpresaPermitida(codigo) ? kEmpresaNaoPermitida
                                                     : nullptr;
    if (recusa) {
        limpa();
        RecusaNoCampo(recusa, mtWarning, Edit_CodigoEmpresa);
    }
    Campo("RAZAO_SOCIAL")->SetValue(empresa->FieldByName("RAZAO_SOCIAL")->Value());
    Campo("UF")->SetValue(empresa->FieldByName("UF")->Value());
    // The formula depends on the benefit and on the company's UF, so it is recomputed each time
    // the company changes.
    Campo("FORMULA")->SetAsString(FormulaBeneficio(Campo("BENEFICIO_FISCAL")->AsString(), Campo("UF")->AsString()));

    // Checks for the same benefit, company and UF in another row of this item; a match only raises
    // a warning and does not clear the company.
    if (F_Grupo_Icms_Item->Fn_VerificaBeneficioFiscal(
            Campo("SEQUENCIAL_ITEM_GRUPO_ICMS")->AsFloat(), Campo("ID_GRUPO_ICMS_BENEFICIO_FISCAL")->AsFloat(),
            Campo("CODIGO_EMPRESA")->AsFloat(), Campo("BENEFICIO_FISCAL")->AsString(), Campo("UF")->AsString())) {
        const std::string aspas = "\"";
        MessageDlg("Atenção! Para o Grupo Icms " + aspas +
                       F_Grupo_Icms_Detalhe->Q_Item_Grupo_Icms->FieldByName("NOME")->AsString() + aspas +
                       ", já existe Benefício Fiscal do " + aspas + DBLookupComboBox1->Text() + aspas +
                       " cadastado para Empresa " + aspas + Campo("RAZAO_SOCIAL")->AsString() + aspas + " e UF " +
                       aspas + Campo("UF")->AsString() + aspas + ".",
                   mtWarning, mbOK);
    }
}

void TF_Grupo_Icms_Item_BeneficioFiscal::Edit_CodigoEmpresaKeyDown(TObject*, Word& Key, TShiftState) {
    PesquisaPorF3(Key, *Edit_CodigoEmpresa, *SpB_Empresa);
}

// Focuses the edit before the search, so Edit_CodigoEmpresaExit can act on the edit afterwards.
void TF_Grupo_Icms_Item_BeneficioFiscal::SpB_EmpresaClick(TObject*) {
    Edit_CodigoEmpresa->SetFocus();
    const Variant escolha = PesquisaGlobal5().Open(kPesquisaEmpresa, 1, 2, 3, pgWordSearch, "");
    // A null result means the search was closed without a choice, and the current company is kept.
    if (escolha.IsNull()) return;
    Campo("CODIGO_EMPRESA")->SetAsString(escolha.AsString());
    // Assigning the field through code does not fire OnExit, so the handler is called directly to
    // fill the name, UF and formula.
    Edit_CodigoEmpresaExit(Edit_CodigoEmpresa);
}

void TF_Grupo_Icms_Item_BeneficioFiscal::CkB_PossuiResolucaoClick(TObject*) {
    if (!Editando()) return;
    // Clearing the box zeroes the reduction.
    if (!CkB_PossuiResolucao->Checked()) {
        Campo("REDUCAO_BENEFICIO_FISCAL")->SetAsFloat(0);
        return;
    }
    TQuery& item = *F_Grupo_Icms_Detalhe->Q_Item_Grupo_Icms;
    // The rate is taken from the group item only when empty, so a rate already typed is kept,
    // while the reduction is always replaced by the item's value.
    if (Campo("ALIQUOTA_BENEFICIO_FISCAL")->IsNull())
        Campo("ALIQUOTA_BENEFICIO_FISCAL")->SetValue(item.FieldByName("ALIQUOTA")->Value());
    Campo("REDUCAO_BENEFICIO_FISCAL")->SetValue(item.FieldByName("REDUCAO")->Value());
}

void TF_Grupo_Icms_Item_BeneficioFiscal::DBEdit2Exit(TObject*) {
    if (!Editando()) return;
    // A blank code clears the code and its description, so no stray spaces are saved.
    if (Trim(Campo("ID_HISTORICO_ICMS")->AsString()).empty()) {
        Campo("ID_HISTORICO_ICMS")->Clear();
        Campo("HISTORICO_ICMS")->Clear();
        return;
    }
    auto historico =
        QueryOn("Data_Base",
                {"Select id_historico_icms                      ", "   ,   descricao                              ",
                 "   ,   codigo_subitem                         ", "   ,   descricao_fundamentacao_legal          ",
                 "  from tulva_fis.historico_icms               ", " where id_historico_icms = :id_historico_icms "});
    historico->ParamByName("id_historico_icms")->SetAsFloat(Campo("ID_HISTORICO_ICMS")->AsFloat());
    historico->Open();
    if (historico->IsEmpty()) {
        Campo("HISTORICO_ICMS")->Clear();
        RecusaNoCampo("Histórico não cadastrado.", mtWarning, DBEdit2);
    }
    // The description is copied from the DESCRICAO column of the looked-up history row.
    Campo("HISTORICO_ICMS")->SetValue(historico->FieldByName("DESCRICAO")->Value());
}

void TF_Grupo_Icms_Item_BeneficioFiscal::DBEdit2KeyDown(TObject*, Word& Key, TShiftState) {
    PesquisaPorF3(Key, *DBEdit2, *B_HistoricoEFD);
}

// Same flow as the company search: focus, pick, write the code, then run the exit handler to fill
// the description.
void TF_Grupo_Icms_Item_BeneficioFiscal::B_HistoricoEFDClick(TObject*) {
    DBEdit2->SetFocus();
    const Variant escolha = PesquisaGlobal5().Open(
        " Select id_historico_icms \"Código Histórico\"                     ,  descricao  \"Descrição\"          "
        "                         ,  Tipo \"Tipo\"                                              ,  Estorno "
        "\"Estorno\"                                        ,  codigo_subitem \"Código SubItem\"                  "
        "        ,  descricao_fundamentacao_legal \"Fundamentação Legal\"    from(Select id_historico_icms       "
        "                  ,  descricao                                 ,  codigo_subitem                        "
        "    ,  descricao_fundamentacao_legal             ,  case tipo                                      when "
        "'E' then 'Dedução'                  when 'D' then 'Débito'                   else                       "
        "                  'Crédito'                                  end  tipo                               ,  "
        "decode(nvl(estorno,0),1,'Sim','Não')estorno           from tulva_fis.historico_icms             order by "
        "descricao                        )tmp                               ",
        1, 2, 3, pgWordSearch, "");
    if (escolha.IsNull()) return;
    Campo("ID_HISTORICO_ICMS")->SetAsString(escolha.AsString());
    DBEdit2Exit(DBEdit2);
}

void TF_Grupo_Icms_Item_BeneficioFiscal::DBM_ObservacaoKeyDown(TObject*, Word& Key, TShiftState) {
    // F3 in the memo acts like a click on the substitution-field button.
    if (Key == VK_F3) B_AdicionaVariavelDados->Click();
}

void TF_Grupo_Icms_Item_BeneficioFiscal::B_AdicionaVariavelDadosClick(TObject*) {
    // The memo gets focus first, so SetSelText below inserts the chosen field at its caret or
    // replaces its selection.
    DBM_Observacao->SetFocus();
    // The benefit code is a bound value, never SQL text.
    const Variant escolha = PesquisaGlobal5().Open(
        "SELECT TMP.CAMPO       \"Campo\"         ,   TMP.SIGNIFICADO \"Significado\"     FROM "
        "TABLE(TULVA_VEN.PKG_GRUPO_ICMS_BENEFICIOFISCAL.PPL_VARIAVEIS_DADOS_INF_EFD ) TMP        WHERE "
        "TMP.BENEFICIO_FISCAL  = :BENEFICIO_FISCAL",
        {{"BENEFICIO_FISCAL", Variant(Campo("BENEFICIO_FISCAL")->AsString())}}, 1, 2, 3, pgWordSearch, "");
    if (escolha.IsNull()) return;
    DBM_Observacao->SetSelText(escolha.AsString());
}

// Opens the additional-data form modally with its formula query filtered by this row's benefit and
// id.
void TF_Grupo_Icms_Item_BeneficioFiscal::B_SubstituirVariavelDadosClick(TObject*) {
    // Its destructor runs on every exit, clears the global pointer before deleting the form, and
    // so leaves no dangling pointer even when opening the query throws.
    struct Libera {
        ~Libera() {
            TF_Grupo_Icms_Item_BeneficioFiscal_DadosAdicionais* picker =
                F_Grupo_Icms_Item_BeneficioFiscal_DadosAdicionais;
            F_Grupo_Icms_Item_BeneficioFiscal_DadosAdicionais = nullptr;
            delete picker;
        }
    } libera;
    F_Grupo_Icms_Item_BeneficioFiscal_DadosAdicionais =
        new TF_Grupo_Icms_Item_BeneficioFiscal_DadosAdicionais(vcl::ApplicationOf(this));
    TQuery& formulas = *F_Grupo_Icms_Item_BeneficioFiscal_DadosAdicionais->Qr_Formulas;
    // The query is closed before its parameters change, so the Open below runs with the new
    // benefit and row id.
    formulas.Close();
    formulas.ParamByName("BENEFICIO_FISCAL")->SetAsString(Campo("BENEFICIO_FISCAL")->AsString());
    formulas.ParamByName("ID_GRUPO_ICMS_BENEFICIO_FISCAL")
        ->SetAsFloat(Campo("ID_GRUPO_ICMS_BENEFICIO_FISCAL")->AsFloat());
    formulas.Open();
    F_Grupo_Icms_Item_BeneficioFiscal_DadosAdicionais->ShowModal();
}

// The payable may be enabled only when the detail form's utiliza_credito_presumido is 1; FormShow
// and Grava both use this test.
bool TF_Grupo_Icms_Item_BeneficioFiscal::PagarRetencaoPermitido() const {
    return F_Grupo_Icms_Detalhe->utiliza_credito_presumido == 1;
}

void TF_Grupo_Icms_Item_BeneficioFiscal::Grava() {
    // Runs the pending exit handler of the focused control first, so the company, history and
    // other derived fields are filled before the checks read them.
    ExecutaOnExit();
    // Rejects a row that still requests a payable while the configuration does not use presumed
    // credit.
    if (Campo("GERAR_TITULO_PAGAR_RETENCAO")->AsFloat() == 1 && !PagarRetencaoPermitido()) {
        RecusaEFoca(kPagarRetencaoSemCreditoPresumido, mtWarning, DBCheckBox1);
    }
    // An empty CONTA skips the account check; a filled one is checked by GuardaChaveConta against
    // the account that ContaEscolhida returns for it.
    if (!Campo("CONTA")->IsNull()) {
        const double conta = Campo("CONTA")->AsFloat();
        if (!GuardaChaveConta(*ContaEscolhida(conta), conta)) {
            RecusaEFoca(kContaNaoCadastrada, mtWarning, DBEdit15);
        }
    }
    SaveInTransaction();
}
