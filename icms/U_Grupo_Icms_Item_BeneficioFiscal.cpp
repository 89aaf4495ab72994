#include "icms/U_Grupo_Icms_Item_BeneficioFiscal.h"

#include "framework/C_PesquisaGlobal5.h"
#include "icms/U_Grupo_Icms_Detalhe.h"
#include "icms/U_Grupo_Icms_Item.h"
#include "icms/U_Grupo_Icms_Item_BeneficioFiscal_DadosAdicionais.h"
#include "icms/U_Grupo_Icms_Item_BeneficioFiscal_Apoio.h"
#include "library/LibraryQuery.h"
#include "library/U_TULVA.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"

#include <memory>
#include <vector>

TF_Grupo_Icms_Item_BeneficioFiscal* F_Grupo_Icms_Item_BeneficioFiscal = nullptr;

using namespace beneficio_apoio;

namespace {

constexpr int kAlturaBeneficioID = 400;
constexpr int kAlturaCompleta = 638;
constexpr int kAlturaPossuiResolucao = 95;

const char* const kPesquisaEmpresa =
    " select codigo_empresa \"Código Empresa\"      , razao_social \"Razão Social\"   from(select codigo_empresa"
    "                    , razao_social                    from tulva_fis.empresa               where "
    "codigo_empresa in (select codigo_empresa                                        from "
    "tulva.empresas_permitidas                                 )                                      order by "
    "razao_social                                        )empresa                                                   ";

}  // namespace

TF_Grupo_Icms_Item_BeneficioFiscal::TF_Grupo_Icms_Item_BeneficioFiscal(TComponent* AOwner)
    : TF_DetailGrid2(AOwner, InheritedForm) {
    SetFormName(*this, "F_Grupo_Icms_Item_BeneficioFiscal");
    SetCaption("Detalhes Benefício Fiscal");
    SetPosition(poScreenCenter);
    SetBorderStyle(bsSingle);
    SetClientWidth(kLarguraForm);
    SetClientHeight(kAlturaCompleta);

    Qr_V_BeneficioFiscal = new TQuery(this);
    Qr_V_BeneficioFiscal->SetName("Qr_V_BeneficioFiscal");
    Qr_V_BeneficioFiscal->SetDatabaseName("Data_Base");
    for (const char* linha : {"select beneficio.*", "  from(select codigo_beneficio_fiscal",
                              "         ,    descricao_beneficio_fiscal", "        from tulva_ven.v_beneficio_fiscal",
                              "      )beneficio", " order by beneficio.codigo_beneficio_fiscal"})
        Qr_V_BeneficioFiscal->SQL()->Add(linha);
    DS_V_BeneficioFiscal = new TDataSource(this);
    DS_V_BeneficioFiscal->SetName("DS_V_BeneficioFiscal");
    DS_V_BeneficioFiscal->SetDataSet(Qr_V_BeneficioFiscal);

    BuildBeneficio();
    BuildRetencao();
    BuildApuracaoEFD();
    BindEvents();
    BindEventsRetencao();
    SetActiveControl(DBLookupComboBox1);
    DoCreate();
}

TF_Grupo_Icms_Item_BeneficioFiscal::~TF_Grupo_Icms_Item_BeneficioFiscal() { DoDestroy(); }

void TF_Grupo_Icms_Item_BeneficioFiscal::BuildBeneficio() {
    TDataSource* fonte = F_Grupo_Icms_Item ? F_Grupo_Icms_Item->DS_BeneficioFiscal : nullptr;
    TLayout layout{*this, fonte};

    Pnl_BeneficioFiscal = layout.Painel("Pnl_BeneficioFiscal", alTop, 40, 100);
    Label_BeneficioFiscal = layout.Rotulo(*Pnl_BeneficioFiscal, "Benefício Fiscal", 12, 14);
    DBLookupComboBox1 = new TDBLookupComboBox(this);
    DBLookupComboBox1->SetName("DBLookupComboBox1");
    DBLookupComboBox1->SetParent(Pnl_BeneficioFiscal);
    DBLookupComboBox1->SetBounds(kColunaCampo, 10, 380, 21);
    DBLookupComboBox1->SetListSource(DS_V_BeneficioFiscal);
    DBLookupComboBox1->SetKeyField("CODIGO_BENEFICIO_FISCAL");
    DBLookupComboBox1->SetListField("DESCRICAO_BENEFICIO_FISCAL");
    DBLookupComboBox1->SetDataSource(fonte);
    DBLookupComboBox1->SetDataField("BENEFICIO_FISCAL");
    FirstTabField = DBLookupComboBox1;

    Pnl_Empresa = layout.Painel("Pnl_Empresa", alTop, 32, 200);
    Label_Empresa = layout.Rotulo(*Pnl_Empresa, "Empresa", 12, 8);
    Edit_CodigoEmpresa = layout.Edit(*Pnl_Empresa, "Edit_CodigoEmpresa", kColunaCampo, 4, 70, "CODIGO_EMPRESA");
    SpB_Empresa = layout.BotaoPesquisa(*Pnl_Empresa, "SpB_Empresa", kColunaCampo + 72, 4);
    DBText2 = layout.Texto(*Pnl_Empresa, "DBText2", kColunaCampo + 100, 8, 330, "RAZAO_SOCIAL");
    Label_UF = layout.Rotulo(*Pnl_Empresa, "UF", 580, 8);
    DBText3 = layout.Texto(*Pnl_Empresa, "DBText3", 600, 8, 28, "UF");

    Pnl_Aliquota = layout.Painel("Pnl_Aliquota", alTop, 32, 300);
    Label_Aliquota = layout.Rotulo(*Pnl_Aliquota, "Alíquota", 12, 8);
    DBEdit3 = layout.Edit(*Pnl_Aliquota, "DBEdit3", kColunaCampo, 4, 70, "ALIQUOTA_CREDITO_PRESUMIDO");
    Label_AliquotaPercentual = layout.Rotulo(*Pnl_Aliquota, "%", kColunaCampo + 74, 8);

    Pnl_Descreto = layout.Painel("Pnl_Descreto", alTop, 122, 400);
    Label_Decreto = layout.Rotulo(*Pnl_Descreto, "Decreto", 12, 8);
    DBEdit4 = layout.Edit(*Pnl_Descreto, "DBEdit4", kColunaCampo, 4, 470, "DECRETO");
    Label_AliquotaCustoIcms = layout.Rotulo(*Pnl_Descreto, "Alíquota Custo ICMS", 12, 34);
    DBEdit6 = layout.Edit(*Pnl_Descreto, "DBEdit6", kColunaCampo, 30, 70, "ALIQUOTA_CUSTO_ICMS");
    Label_NotaCustoIcms = layout.Rotulo(*Pnl_Descreto, "%   (Utilizado para cálculo do Valor do Custo ICMS para o DRV)",
                                        kColunaCampo + 74, 34);
    Label_Formula = layout.Rotulo(*Pnl_Descreto, "Fórmula para Cálculo", 12, 60);
    DBMemo2 = layout.Memo(*Pnl_Descreto, "DBMemo2", kColunaCampo, 58, 470, 58, "FORMULA");
    DBMemo2->SetReadOnly(true);
    DBMemo2->SetTabStop(false);
    DBMemo2->SetColor(clMenu);

    Pnl_PossuiResolucao = layout.Painel("Pnl_PossuiResolucao", alTop, kAlturaPossuiResolucao, 500);
    CkB_PossuiResolucao = layout.CheckBox(*Pnl_PossuiResolucao, "CkB_PossuiResolucao", "Possui Resolução SEFAZ nº 33",
                                          12, 10, 260, "POSSUI_RESOLUCAO_SEFAZ_33");
    Label_Reducao = layout.Rotulo(*Pnl_PossuiResolucao, "Redução", 12, 42);
    Edit_ReducaoBeneficioFiscal = layout.Edit(*Pnl_PossuiResolucao, "Edit_ReducaoBeneficioFiscal", kColunaCampo, 38, 70,
                                              "REDUCAO_BENEFICIO_FISCAL");
    Edit_ReducaoBeneficioFiscal->SetEnabled(false);
    Label_ReducaoPercentual = layout.Rotulo(*Pnl_PossuiResolucao, "%", kColunaCampo + 74, 42);
    Label_AliquotaBeneficio = layout.Rotulo(*Pnl_PossuiResolucao, "Alíquota", 12, 68);
    DBEdit8 = layout.Edit(*Pnl_PossuiResolucao, "DBEdit8", kColunaCampo, 64, 70, "ALIQUOTA_BENEFICIO_FISCAL");
    Label_AliquotaBeneficioPercentual = layout.Rotulo(*Pnl_PossuiResolucao, "%", kColunaCampo + 74, 68);
    Pnl_PossuiResolucao->SetVisible(false);
}

void TF_Grupo_Icms_Item_BeneficioFiscal::BuildApuracaoEFD() {
    TLayout layout{*this, F_Grupo_Icms_Item ? F_Grupo_Icms_Item->DS_BeneficioFiscal : nullptr};

    Pnl_ApuracaoEFD = layout.Painel("Pnl_ApuracaoEFD", alBottom, 176, 900);
    GroupBox2 = layout.Grupo(*Pnl_ApuracaoEFD, "GroupBox2", "Apuração e EFD");
    Label_CodigoAjusteApuracao = layout.Rotulo(*GroupBox2, "Código Ajuste Apuração ICMS", 12, 26);
    DBEdit5 = layout.Edit(*GroupBox2, "DBEdit5", 186, 22, 100, "CODIGO_AJUSTE_APURACAO");
    Label_CodigoAjuste = layout.Rotulo(*GroupBox2, "Código Ajuste Doc. Fiscal", 330, 26);
    DBEdit1 = layout.Edit(*GroupBox2, "DBEdit1", 490, 22, 100, "CODIGO_AJUSTE");
    Label_Historico = layout.Rotulo(*GroupBox2, "Histórico", 12, 54);
    DBEdit2 = layout.Edit(*GroupBox2, "DBEdit2", 186, 50, 70, "ID_HISTORICO_ICMS");
    B_HistoricoEFD = layout.BotaoPesquisa(*GroupBox2, "B_HistoricoEFD", 258, 50);
    DBText1 = layout.Texto(*GroupBox2, "DBText1", 286, 54, 320, "HISTORICO_ICMS");
    Label_Observacao = layout.Rotulo(*GroupBox2, "Observação", 12, 82);
    DBM_Observacao = layout.Memo(*GroupBox2, "DBM_Observacao", 186, 78, 392, 86, "OBSERVACAO");
    DBM_Observacao->SetScrollBars(ssVertical);
    DBM_Observacao->SetTabStop(true);
    B_AdicionaVariavelDados =
        layout.BotaoImagem(*GroupBox2, "B_AdicionaVariavelDados", 582, 78, TGlyphPesquisa::Localiza);
    B_AdicionaVariavelDados->SetHint("Campos de Substituição (F3)");
    B_SubstituirVariavelDados =
        layout.BotaoImagem(*GroupBox2, "B_SubstituirVariavelDados", 582, 108, TGlyphPesquisa::Ok);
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

bool TF_Grupo_Icms_Item_BeneficioFiscal::Editando() const { return MainTable && EmEdicao(*MainTable); }

TField* TF_Grupo_Icms_Item_BeneficioFiscal::Campo(const std::string& nome) const {
    return MainTable->FieldByName(nome);
}

void TF_Grupo_Icms_Item_BeneficioFiscal::FormShow(TObject* Sender) {
    Qr_V_BeneficioFiscal->Close();
    Qr_V_BeneficioFiscal->Open();
    FirstTabField = DBLookupComboBox1;
    TF_DetailGrid2::FormShow(Sender);
    V_PossuiObjetoCusto = 0;
    V_PlanoContasUnificado = BuscaConfiguracao("plano_contas_unificado").AsInteger();
    const bool geraTitulo = Campo("GERAR_TITULO_PAGAR_RETENCAO")->AsFloat() == 1;
    HabilitaRetencao(geraTitulo);
    // Where the configuration does not use presumed credit the payable is
    // never checked when saved, so it cannot be switched on; a row that has
    // it may still switch it off.
    DBCheckBox1->SetEnabled(PagarRetencaoPermitido() || geraTitulo);

    // Benefit and company of a saved row cannot change.
    const bool alterando = MainTable->State() == dsEdit;
    for (TControl* controle : std::initializer_list<TControl*>{DBLookupComboBox1, Edit_CodigoEmpresa, SpB_Empresa})
        controle->SetEnabled(!alterando);
    if (alterando && F_Grupo_Icms_Detalhe->plano_contas_unificado == 1 &&
        Campo("CONTA_CONTABIL_RETENCAO")->AsFloat() > 0) {
        abrindo_ = true;
        struct TFimDaAbertura {
            bool& abrindo;
            ~TFimDaAbertura() { abrindo = false; }
        } fim{abrindo_};
        VerificaContaRetencao(Campo("CONTA")->AsFloat());
    }
    AjustaPaineis(Campo("BENEFICIO_FISCAL")->AsString());
    Edit_ReducaoBeneficioFiscal->SetColor(Edit_ReducaoBeneficioFiscal->Enabled() ? clWindow : clBtnFace);
}

void TF_Grupo_Icms_Item_BeneficioFiscal::AjustaPaineis(const std::string& beneficio) {
    const bool resolucao = beneficio == "ID";
    const std::vector<TPanel*> completos = {Pnl_Empresa, Pnl_Aliquota, Pnl_Descreto};
    const std::vector<TPanel*> mostrados = resolucao ? std::vector<TPanel*>{Pnl_PossuiResolucao} : completos;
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

void TF_Grupo_Icms_Item_BeneficioFiscal::DBLookupComboBox1CloseUp(TObject*) {
    if (!Editando()) MainTable->Edit();
    Campo("DESCRICAO_BENEFICIO_FISCAL")->SetAsString(DBLookupComboBox1->Text());
    AjustaPaineis(Campo("BENEFICIO_FISCAL")->AsString());
}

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
    if (!Editando()) return;
    auto limpa = [this] {
        for (const char* campo : {"RAZAO_SOCIAL", "UF", "FORMULA"}) Campo(campo)->Clear();
    };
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
    const char* recusa = empresa->IsEmpty()          ? "Empresa não cadastrada."
                         : !EmpresaPermitida(codigo) ? kEmpresaNaoPermitida
                                                     : nullptr;
    if (recusa) {
        MessageDlg(recusa, mtWarning, mbOK);
        limpa();
        Recusa(*Edit_CodigoEmpresa);
    }
    Campo("RAZAO_SOCIAL")->SetValue(empresa->FieldByName("RAZAO_SOCIAL")->Value());
    Campo("UF")->SetValue(empresa->FieldByName("UF")->Value());
    Campo("FORMULA")->SetAsString(FormulaBeneficio(Campo("BENEFICIO_FISCAL")->AsString(), Campo("UF")->AsString()));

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

void TF_Grupo_Icms_Item_BeneficioFiscal::SpB_EmpresaClick(TObject*) {
    Edit_CodigoEmpresa->SetFocus();
    const Variant escolha = PesquisaGlobal5().Open(kPesquisaEmpresa, 1, 2, 3, pgWordSearch, "");
    if (escolha.IsNull()) return;
    Campo("CODIGO_EMPRESA")->SetAsString(escolha.AsString());
    Edit_CodigoEmpresaExit(Edit_CodigoEmpresa);
}

void TF_Grupo_Icms_Item_BeneficioFiscal::CkB_PossuiResolucaoClick(TObject*) {
    if (!Editando()) return;
    if (!CkB_PossuiResolucao->Checked()) {
        Campo("REDUCAO_BENEFICIO_FISCAL")->SetAsFloat(0);
        return;
    }
    TQuery& item = *F_Grupo_Icms_Detalhe->Q_Item_Grupo_Icms;
    if (Campo("ALIQUOTA_BENEFICIO_FISCAL")->IsNull())
        Campo("ALIQUOTA_BENEFICIO_FISCAL")->SetValue(item.FieldByName("ALIQUOTA")->Value());
    Campo("REDUCAO_BENEFICIO_FISCAL")->SetValue(item.FieldByName("REDUCAO")->Value());
}

void TF_Grupo_Icms_Item_BeneficioFiscal::DBEdit2Exit(TObject*) {
    if (!Editando()) return;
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
        MessageDlg("Histórico não cadastrado.", mtWarning, mbOK);
        Campo("HISTORICO_ICMS")->Clear();
        Recusa(*DBEdit2);
    }
    Campo("HISTORICO_ICMS")->SetValue(historico->FieldByName("DESCRICAO")->Value());
}

void TF_Grupo_Icms_Item_BeneficioFiscal::DBEdit2KeyDown(TObject*, Word& Key, TShiftState) {
    PesquisaPorF3(Key, *DBEdit2, *B_HistoricoEFD);
}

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
    if (Key == VK_F3) B_AdicionaVariavelDados->Click();
}

void TF_Grupo_Icms_Item_BeneficioFiscal::B_AdicionaVariavelDadosClick(TObject*) {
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

void TF_Grupo_Icms_Item_BeneficioFiscal::B_SubstituirVariavelDadosClick(TObject*) {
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
    formulas.Close();
    formulas.ParamByName("BENEFICIO_FISCAL")->SetAsString(Campo("BENEFICIO_FISCAL")->AsString());
    formulas.ParamByName("ID_GRUPO_ICMS_BENEFICIO_FISCAL")
        ->SetAsFloat(Campo("ID_GRUPO_ICMS_BENEFICIO_FISCAL")->AsFloat());
    formulas.Open();
    F_Grupo_Icms_Item_BeneficioFiscal_DadosAdicionais->ShowModal();
}

bool TF_Grupo_Icms_Item_BeneficioFiscal::PagarRetencaoPermitido() const {
    return F_Grupo_Icms_Detalhe->utiliza_credito_presumido == 1;
}

void TF_Grupo_Icms_Item_BeneficioFiscal::Grava() {
    ExecutaOnExit();
    if (Campo("GERAR_TITULO_PAGAR_RETENCAO")->AsFloat() == 1 && !PagarRetencaoPermitido()) {
        MessageDlg(kPagarRetencaoSemCreditoPresumido, mtWarning, mbOK);
        Recusa(*DBCheckBox1);
    }
    if (!Campo("CONTA")->IsNull()) {
        auto conta = ContaDaEmpresaAtual(*this, Campo("CONTA")->AsFloat());
        if (!GuardaChaveConta(*conta, Campo("CONTA")->AsFloat())) {
            MessageDlg(kContaNaoCadastrada, mtWarning, mbOK);
            Recusa(*DBEdit15);
        }
    }
    SaveInTransaction();
}
