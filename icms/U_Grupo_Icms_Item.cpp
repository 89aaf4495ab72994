// The item editor's construction: each page's layout rows, the look-up
// wiring, the pages by the installation's country, and the buttons of the
// child lists.

#include "icms/U_Grupo_Icms_Item.h"

#include "framework/ConstrutorDeLayout.h"
#include "icms/Recusas.h"
#include "icms/U_Grupo_Icms.h"
#include "icms/U_Grupo_Icms_Detalhe.h"
#include "library/LibraryQuery.h"
#include "framework/C_PesquisaGlobal2.h"
#include "framework/FormFrame.h"
#include "library/LibraryApplication.h"
#include "library/U_TULVA.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/TryFinally.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/Forms.h"

#include <initializer_list>
#include <span>
#include <string>
#include <utility>
#include <variant>

TF_Grupo_Icms_Item* F_Grupo_Icms_Item = nullptr;

namespace {

using F = TF_Grupo_Icms_Item;
using A = TAplicadorDasRegras;
using layout::kAlturaCampo;
// Each page's rows; positions are in pixels of the container.
using TCampo = layout::TCampo<F>;
using TCodigo = layout::TCodigo<F, F::TPesquisaCodigo>;
using TConstrutor = layout::TConstrutor<F, F::TPesquisaCodigo>;

// The member and the component's name, which is the member's.
#define COMPONENTE(membro) &F::membro, #membro

// The form's full client height with the pages showing; AjustaLayoutDaInstalacao subtracts the
// page control's height for the installation without pages, so with pages 400 pixels high the form
// would shrink to 240.
constexpr int kAlturaCliente = 640;
// The installation country whose layout has no pages.
constexpr double kPaisRubro = 5860;
// Width of SpB_TributacaoMonofasica, the only speed button placed by hand in the header; the code
// rows bring their own buttons.
constexpr int kLarguraBotao = 22;

// Short names for the options of the code rows, so that each row's initialiser stays on one line;
// kSempre makes UsaCodigo always focus the edit before the look-up, kSePuder goes through
// FocaSePuder.
constexpr auto kSempre = F::TPesquisaCodigo::TFoco::Sempre;
constexpr auto kSePuder = F::TPesquisaCodigo::TFoco::SePuder;
// How Guarda writes a chosen code into the key field: kNumero stores it with SetAsFloat, kValor
// stores the Variant as it came from the look-up.
constexpr auto kNumero = F::TPesquisaCodigo::TGuarda::Numero;
constexpr auto kValor = F::TPesquisaCodigo::TGuarda::Valor;
// How CodigoLido reads a stored code before looking it up: kPorNumero as a float, kRegiao as
// trimmed upper-case text.
constexpr auto kPorNumero = F::TPesquisaCodigo::TLeitura::Numero;
constexpr auto kRegiao = F::TPesquisaCodigo::TLeitura::Regiao;
// What an empty edit does on exit: LimpaDescricao clears the description field and ends,
// LimpaCodigo clears the code field instead of looking it up, Para makes Confere return before any
// hook runs.
constexpr auto kLimpaDescricao = F::TPesquisaCodigo::TVazio::LimpaDescricao;
constexpr auto kLimpaCodigo = F::TPesquisaCodigo::TVazio::LimpaCodigo;
constexpr auto kPara = F::TPesquisaCodigo::TVazio::Para;
// How a code that is not found gets refused. Chave and ChaveSoComFoco make Descreve check that the
// key exists; ChaveSoComFoco gives up quietly when the edit cannot take focus. Descricao and
// DescricaoSemFoco act in MostraNoRotulo.
constexpr auto kRecusaChave = F::TPesquisaCodigo::TRecusa::Chave;
constexpr auto kRecusaChaveComFoco = F::TPesquisaCodigo::TRecusa::ChaveSoComFoco;
constexpr auto kRecusaDescricao = F::TPesquisaCodigo::TRecusa::Descricao;
constexpr auto kRecusaSemFoco = F::TPesquisaCodigo::TRecusa::DescricaoSemFoco;

// Table and key column of the tax-situation look-ups, shared by the header row and the two client
// pages.
constexpr const char* kTabelaCst = "Tulva_fis.Situacao_Tributaria";
constexpr const char* kChaveCst = "codigo_situacao_tributaria";

// The three CST fields list the same table.
const std::vector<std::string> kListaCst = {
    "select descricao \"Descrição\", codigo_situacao_tributaria \"Situação Tributária\"",
    "from tulva_fis.situacao_tributaria",
};

// clang-format off
const TCampo kCabecalhoAliquota[] = {
    {COMPONENTE(DBEdit5), "ALIQUOTA", 8, "Alíquota", 120, 96, 182, "%", kAlturaCampo, COMPONENTE(Label5), COMPONENTE(Label8)},
    {COMPONENTE(DBEditInciso), "IVA_INCISO", 420, "Inciso", 470, 96, 100, nullptr, kAlturaCampo, COMPONENTE(LblInciso)},
};

// Goes on PnlDesconto, which AjustaLayoutDaInstalacao hides for the installation without pages.
const TCampo kDesconto[] = {
    {COMPONENTE(DBEdit11), "DESCONTO_SUFRAMA", 8, "Desconto Suframa", 120, 2, 70, "%"},
};

// Goes on Panel6. FormShow enables the first three check boxes only for a new item;
// AdrockDBCheckBox4 on the "Geral" page follows the same rule.
const TCampo kObservacao[] = {
    {COMPONENTE(DBMemo1), "OBSERVACAO", 8, "Observação", 120, 6, 500, nullptr, 126},
    {COMPONENTE(AdrockDBCheckBox1), "GERA_COMISSAO", 0, "Gera Comissão", 640, 8, 220},
    {COMPONENTE(AdrockDBCheckBox2), "GERA_CONTAS_RECEBER", 0, "Gera Contas a Receber", 640, 30, 220},
    {COMPONENTE(AdrockDBCheckBox3), "GERA_SAIDA_ESTOQUE", 0, "Gera Saida do Estoque", 640, 52, 220},
};

// The "Geral" page's fields. RdG_MotivoReducao gets its two options from Opcoes in the
// constructor, and Edt_AliquotaIcmsRetencao is hidden there together with its labels right after
// it is made.
const TCampo kGeral[] = {
    {COMPONENTE(DBEdit6), "REDUCAO", 8, "Redução", 150, 8, 60, "%", kAlturaCampo, COMPONENTE(Label6)},
    {COMPONENTE(dbIcmsDiferidoGeral), "ICMS_DIFERIDO", 8, "ICMS Diferido", 150, 32, 60, "%"},
    {COMPONENTE(dbeFundeinfra), "ALIQUOTA_FUNDEINFRA", 8, "Fundeinfra", 150, 56, 60, "%"},
    {COMPONENTE(Edt_AliquotaDestino), "ALIQUOTA_DESTINO", 8, "Percentual Destino", 290, 88, 60, "%", kAlturaCampo, COMPONENTE(Lbl_AliquotaDestino), COMPONENTE(Label50)},
    {COMPONENTE(Edt_AliquotaIcmsRetido), "ADREMICMSRET", 8, "Alíquota ad rem ICMS Retido anteriormente", 290, 112, 60, "%", kAlturaCampo, COMPONENTE(Lbl_AliquotaIcmsRetido), COMPONENTE(Label53)},
    {COMPONENTE(Edt_AliquotaIcmsRetencao), "ADREMICMSRETEN", 8, "Alíquota ad rem ICMS Retenção", 290, 136, 60, "%"},
    {COMPONENTE(RdG_MotivoReducao), "MOTREDADREM", 0, "", 8, 182, 490, nullptr, 40},
    {COMPONENTE(AdrockDBCheckBox4), "REGIME_RICMS_DECRETO_49113", 0, "Regime RCMS - Decreto 49113", 230, 8, 260},
    {COMPONENTE(DBCheckBox3), "AGREGAR_IPI_ICMS", 0, "Agregar IPI no ICMS Próprio", 230, 30, 260},
    {COMPONENTE(cxCalculaICMSRetido), "CALCULA_ICMSST_RETIDO_ANT", 0, "Calcula ICMS ST Retido Anteriormente", 230, 52, 260},
};

// Made after its group, so that it lies over the group's title.
const TCampo kExcecaoPisCofins[] = {
    {COMPONENTE(DBCB_POSSUI_EXCECAO_BASE_PIS_COFINS), "POSSUI_EXCECAO_BASE_PIS_COFINS", 0, "Possui exceção para a Base de Cálculo PIS / COFINS", 510, 6, 336},
};

// Placed inside GroupBox6 near the bottom of "Geral", so the positions are relative to that group.
const TCampo kDescontoIsento[] = {
    {COMPONENTE(dbcheckDescontaIcmsIsento), "DESCONTA_ICMS_ISENTO", 0, "Descontar Valor ICMS Isento ", 10, 18, 200},
    {COMPONENTE(DBEdit22), "ALIQUOTA_DESCONTO_ICMS_ISENTO", 240, "Alíquota  de Desconto ", 380, 16, 60, "%"},
};

// Placed inside GroupBox1, the substitution parameters of the general rule; the Simples Nacional
// and final-consumer pages have their own copies with the _SSN and _SSC fields.
const TCampo kSubstituicaoGeral[] = {
    {COMPONENTE(DBEdit7), "MARGEM_LUCRO", 10, "Margem Lucro", 180, 20, 60},
    {COMPONENTE(DBEdit8), "REDUCAO_SUBSTITUICAO", 10, "Redução", 180, 44, 60},
    {COMPONENTE(DBEdit9), "ANULACAO_PROPORCIONAL", 10, "Anulação Proporcional", 180, 68, 60},
    {COMPONENTE(DBEdit10), "ICMS_INTERNO", 10, "ICMS Interno do Destino", 180, 92, 60},
};

// Placed inside GroupBox8. FormShow enables these four only when POSSUI_EXCECAO_BASE_PIS_COFINS is
// 1.
const TCampo kDeducoesPisCofins[] = {
    {COMPONENTE(DBCB_DEDUZ_ICMS_BASE_PIS), "DEDUZ_ICMS_BASE_PIS", 0, "Deduz ICMS da Base de Cálculo do PIS", 10, 22, 320},
    {COMPONENTE(DBCB_DEDUZ_ICMS_BASE_COFINS), "DEDUZ_ICMS_BASE_COFINS", 0, "Deduz ICMS da Base de Cálculo do Cofins", 10, 44, 320},
    {COMPONENTE(DBCB_DEDUZ_FECP_BASE_PIS), "DEDUZ_FECP_BASE_PIS", 0, "Deduz FECP da Base de Cálculo do PIS", 10, 66, 320},
    {COMPONENTE(DBCB_DEDUZ_FECP_BASE_COFINS), "DEDUZ_FECP_BASE_COFINS", 0, "Deduz FECP da Base de Cálculo do Cofins", 10, 88, 320},
};

// Placed on Pn_Pauta, the tab-stop panel that PageControl1Change focuses when the "Pauta" page is
// opened.
const TCampo kPauta[] = {
    {COMPONENTE(CkB_NaoUtilizaPautaICMS), "NAO_UTILIZAR_PAUTA_ICMS", 0, "Não utilizar Pauta no cálculo do ICMS", 8, 6, 400},
    {COMPONENTE(CkB_NaoUtilizaPautaICMSST), "NAO_UTILIZAR_PAUTA_ICMS_ST", 0, "Não utilizar Pauta no cálculo do ICMS ST", 8, 26, 400},
};

// Placed in the retention group below the five code rows of kRetencao, which end at top 116, so
// these start at 142.
const TCampo kRetencaoTitulo[] = {
    {COMPONENTE(DBCheckBox1), "GERAR_TITULO_PAGAR_RETENCAO", 0, "Gerar Título Pagar", 110, 142, 200},
    {COMPONENTE(DBEdit17), "ALIQUOTA_RETENCAO", 10, "Alíquota", 110, 166, 60, "%"},
};

// Placed in the small "Presumido" group to the right of the retention group on "Crédito Presumido
// (MS)".
const TCampo kPresumido[] = {
    {COMPONENTE(DBEdit18), "ALIQUOTA_CREDITO_PRESUMIDO", 10, "Alíquota", 80, 22, 60, "%"},
};

// Placed on "Crédito Presumido (MT)", a page whose tab the constructor hides.
const TCampo kPresumidoMT[] = {
    {COMPONENTE(DBEdit23), "ALIQUOTA_CREDITO_PRESUMIDO_MT", 8, "Alíquota Crédito Presumido ICMS", 220, 40, 60, "%"},
};

// Fields of the advance substitution page, whose tab FormShow shows only when the item's rules ask
// for it. DBEdit_CODIGO_DAE starts disabled and HabilitaCodigoDae decides on opening.
const TCampo kSTAntecipado[] = {
    {COMPONENTE(DBEdit19), "IVA", 8, "IVA", 160, 8, 60, "%"},
    {COMPONENTE(DBEdit20), "ICMS_INTERNO_DESTINO", 8, "ICMS Interno do Destino", 160, 32, 60, "%"},
    {COMPONENTE(DBEdit21), "ICMS_OPERACAO", 8, "ICMS Sobre Operação", 160, 56, 60, "%"},
    {COMPONENTE(DBEdtReducaoSTAntecipado), "REDUCAO_ST_ANTECIPADO", 8, "Redução", 160, 80, 60, "%"},
    {COMPONENTE(DBCheckBox2), "GERAR_TITULO_PAGAR_ICMSST_ANT", 0, "Gerar Título Pagar", 8, 108, 200},
    {COMPONENTE(cxDBRG_TipoDocumentoIcmsstAntec), "TIPO_DOCUMENTO_ICMSST_ANTEC", 0, "Tipo Documento", 8, 134, 220, nullptr, 42},
    {COMPONENTE(DBEdit_CODIGO_DAE), "CODIGO_DAE", 250, "Código DAE", 330, 150, 100},
};

// The fund rate's own label member comes in the third label slot; MostraFundoPobreza decides on
// opening whether the rate shows.
const TCampo kDifal[] = {
    {COMPONENTE(edtAliquotaInternaDestino), "ALIQUOTA_INTERNA_DEST_DIFAL", 8, "Alíquota Interna Destino", 210, 8, 60, "%"},
    {COMPONENTE(edtAliquotaInternaReducaoDestino), "ALIQ_INT_REDUCAO_DEST_DIFAL", 8, "Alíquota Interna Redução Destino", 210, 32, 60, "%"},
    {COMPONENTE(rdgAliqFundoPobreza), "TIPO_FUNDO_POBREZA_DIFAL", 0, "", 8, 58, 262, nullptr, 40},
    {COMPONENTE(edtAliquotaFundoPobreza), "ALIQUOTA_FUNDO_POBREZA_DIFAL", 8, "Alíquota Fundo Pobreza", 210, 106, 60, "%", kAlturaCampo, nullptr, nullptr, COMPONENTE(lblPercAliquotaFundoPobreza)},
};

// Placed inside Grp_FormaCalculo; each radio group gets its options and default value from the
// constructor.
const TCampo kFormaDifal[] = {
    {COMPONENTE(grpFormaDifalConsumidor), "FORMA_DIFAL_CONSUMIDOR_FINAL", 0, "Consumidor Final Contribuinte do ICMS", 10, 20, 530, nullptr, 44},
    {COMPONENTE(grpFormaDifalNaoContribuinte), "FORMA_DIFAL_NAO_CONTRIBUINTE", 0, "Não Contribuinte do ICMS", 10, 70, 530, nullptr, 44},
};

// A bare check box with no caption, which the constructor then moves onto the Simples Nacional
// group's title.
const TCampo kExcecaoSimples[] = {
    {COMPONENTE(ckbPossuiExcecaoSimplesNacional), "POSSUI_EXCEC_SIMPLES_NACIONAL", 0, "", 12, 0, 16, nullptr, 17},
};

// Placed in pCliente under the tax-situation code row of kClienteSimples, at top 6.
const TCampo kClienteSimplesCampos[] = {
    {COMPONENTE(edtAliquotaSimplesNacional), "ALIQUOTA_SIMPLES_NACIONAL", 8, "Alíquota", 120, 30, 60, "%"},
    {COMPONENTE(edtReducaoSimplesNacional), "REDUCAO_SIMPLES_NACIONAL", 8, "Redução", 120, 54, 60, "%"},
    {COMPONENTE(dbIcmsDiferidoSN), "ICMS_DIFERIDO_SIMPLES_NACIONAL", 8, "ICMS Diferido", 120, 78, 60, "%"},
    {COMPONENTE(memObsSimplesNacional), "OBSERVACAO_SIMPLES_NACIONAL", 8, "Observação", 120, 102, 410, nullptr, 52},
};

// Placed in the Simples Nacional substitution group, which sits in pSubstituicaoTributaria.
const TCampo kSubstituicaoSimples[] = {
    {COMPONENTE(edtMargemSimples), "MARGEM_LUCRO_SSN", 10, "Margem Lucro", 180, 20, 60},
    {COMPONENTE(edtReducaoSimples), "REDUCAO_SUBSTITUICAO_SSN", 10, "Redução", 180, 44, 60},
    {COMPONENTE(edtAnulacaoSimples), "ANULACAO_PROPORCIONAL_SSN", 10, "Anulação Proporcional", 180, 68, 60},
    {COMPONENTE(edtInternoSimples), "ICMS_INTERNO_SSN", 10, "ICMS Interno do Destino", 180, 92, 60},
    {COMPONENTE(cxICMSRetidoSimples), "CALCULA_ICMSST_RETIDO_SSN", 0, "Calcula ICMS ST Retido Anteriormente", 10, 118, 260},
};

// Placed in the Simples Nacional presumed-credit group, which sits in pCredito.
const TCampo kCreditoSimples[] = {
    {COMPONENTE(edtRetencaoSimplesNacional), "RETENCAO_SIMPLES_NACIONAL", 10, "Retenção", 180, 20, 60, "%"},
    {COMPONENTE(edtPresumidoSimplesNacional), "PRESUMIDO_SIMPLES_NACIONAL", 10, "Presumido", 180, 44, 60, "%"},
};

// Same places as kClienteSimplesCampos, but on pConsumidor of the final-consumer page.
const TCampo kClienteConsumidorCampos[] = {
    {COMPONENTE(edtAliquotaConsumidorFinal), "ALIQUOTA_CONSUMIDOR_FINAL", 8, "Alíquota", 120, 30, 60, "%"},
    {COMPONENTE(edtReducaoConsumidorFinal), "REDUCAO_CONSUMIDOR_FINAL", 8, "Redução", 120, 54, 60, "%"},
    {COMPONENTE(dbIcmsDiferidoCF), "ICMS_DIFERIDO_CONSUMIDOR_FINAL", 8, "ICMS Diferido", 120, 78, 60, "%"},
    {COMPONENTE(edtObservacaoConsumidorFinal), "OBSERVACAO_CONSUMIDOR_FINAL", 8, "Observação", 120, 102, 410, nullptr, 52},
};

// Placed in the final-consumer substitution group, which sits in pSubstituicaoTributariaC.
const TCampo kSubstituicaoConsumidor[] = {
    {COMPONENTE(edtMargemC), "MARGEM_LUCRO_SSC", 10, "Margem Lucro", 180, 20, 60},
    {COMPONENTE(edtReducaoC), "REDUCAO_SUBSTITUICAO_SSC", 10, "Redução", 180, 44, 60},
    {COMPONENTE(edtAnulacaoC), "ANULACAO_PROPORCIONAL_SSC", 10, "Anulação Proporcional", 180, 68, 60},
    {COMPONENTE(edtICMSInternoC), "ICMS_INTERNO_SSC", 10, "ICMS Interno do Destino", 180, 92, 60},
    {COMPONENTE(cxICMSRetidoC), "CALCULA_ICMSST_RETIDO_SSC", 0, "Calcula ICMS ST Retido Anteriormente", 10, 118, 260},
};

// Top rows of the Fundersul page, above the five code rows of kFundersul, which start at top 60.
const TCampo kFundersulTopo[] = {
    {COMPONENTE(DBE_Aliquota), "ALIQUOTA_FUNDERSUL", 8, "Aliquota", 110, 8, 60, "%"},
    {COMPONENTE(DBCHK_GeraTituloPagar), "GERAR_TITULO_PAGAR_FUNDERSUL", 0, "Gerar Titulo Pagar", 110, 34, 200},
};

// Placed on "Beneficio Fiscal ICMS", a page whose tab the constructor hides; the constructor also
// gives it a hint.
const TCampo kDesoneracao[] = {
    {COMPONENTE(dbeAliquotaDesoneracao), "ALIQUOTA_DESONERACAO_BENEFICIO", 8, "Alíquota para  Desoneração", 180, 8, 60},
};

// The two DIEF look-up combos; the constructor binds them to DS_DiefCom and DS_DiefSem, with
// CODIGO as the key and DESCRITIVO as the text shown.
const TCampo kDief[] = {
    {COMPONENTE(dblkcbbOPERACAO_ST_DIEF), "OPERACAO_ST_DIEF", 10, "Com ICMS ST Destacado na Nota Fiscal", 250, 22, 350},
    {COMPONENTE(dblkcbbOPERACAO_ST_DIEF_SEM), "OPERACAO_ST_DIEF_SEM", 10, "Sem ICMS ST Destacado na Nota Fiscal", 250, 52, 350},
};

}  // namespace

// Tables of the code rows: an edit, a look-up button and a description, plus the look-up settings
// in uso. They are static members so that DoHandler can find a row from the handler a button or
// edit calls.
struct TF_Grupo_Icms_Item::TLinhasDeCodigo {
    static const TCodigo kCabecalho[];
    static const TCodigo kRetencao[];
    static const TCodigo kClienteSimples[];
    static const TCodigo kClienteConsumidor[];
    static const TCodigo kFundersul[];
    // Every table DoHandler searches. A new code table must be listed here, or its handlers throw
    // when they are used.
    static const std::span<const TCodigo> kTodas[];
    // The row that names the handler, as its button's or as its exit.
    static const TCodigo& DoHandler(F::THandler handler);
};

// The header's four codes, whose descriptions go to DBText fields through Descreve. Destination is
// read trimmed in upper case; natureza clears its description when blank; categoria lists and
// checks only active categories; CST refuses a code its table lacks.
const TCodigo TF_Grupo_Icms_Item::TLinhasDeCodigo::kCabecalho[] = {
    {COMPONENTE(DBEdit4), "DESTINO", 8, "Destino", 120, 8, 70, COMPONENTE(b_destino), COMPONENTE(DBText2), "DESCRICAO_DESTINO", 420,
     {.clique = &F::b_destinoClick, .saida = &F::DBEdit4Exit, .linhas = {"select descricao \"Descrição\", UPPER(TRIM(codigo_regiao_uf)) \"Região UF\"", "from tulva_fis.regiao_uf"}, .coluna = 2, .chave = "DESTINO", .foco = kSempre, .tabela = "Tulva_fis.Regiao_UF", .descricao = "descricao", .chaveTabela = "codigo_regiao_uf", .leitura = kRegiao, .regras = &A::AplicaDestino}},
    {COMPONENTE(DBEdit2), "CODIGO_NATUREZA_OPERACAO", 8, "Natureza Operação", 120, 30, 70, COMPONENTE(B_Pesquisa), COMPONENTE(DBText1), "NOME", 420,
     {.clique = &F::B_PesquisaClick, .saida = &F::DBEdit2Exit, .linhas = {"select nome \"Descrição\", codigo_natureza_operacao \"Natureza Operação\"", "from tulva_mat.natureza_operacao"}, .coluna = 2, .chave = "CODIGO_NATUREZA_OPERACAO", .guarda = kNumero, .tabela = "Tulva_mat.Natureza_operacao", .descricao = "nome", .chaveTabela = "codigo_natureza_operacao", .leitura = kPorNumero, .vazio = kLimpaDescricao, .regras = &A::AplicaNatureza}},
    {COMPONENTE(DBEdit1), "SEQUENCIAL_CATEGORIA_PEDIDO", 8, "Categoria Pedido", 120, 52, 70, COMPONENTE(b_categoria), COMPONENTE(DBText3), "DESCRICAO_CATEGORIA", 420,
     {.clique = &F::b_categoriaClick, .saida = &F::DBEdit1Exit, .linhas = {"select descricao \"Descrição\", sequencial_categoria_pedido \"Categoria Pedido\"", "from tulva_ven.categoria_pedido", "where ativa = 1"}, .coluna = 2, .chave = "SEQUENCIAL_CATEGORIA_PEDIDO", .guarda = kNumero, .foco = kSempre, .tabela = "Tulva_ven.Categoria_Pedido", .descricao = "descricao", .chaveTabela = "sequencial_categoria_pedido", .condicao = "ativa = 1", .leitura = kPorNumero}},
    {COMPONENTE(DBEdit3), "CODIGO_SITUACAO_TRIBUTARIA", 8, "Situação Tributária", 120, 74, 70, COMPONENTE(b_tributaria), COMPONENTE(DBText4), "DESCRICAO_SITUACAO_TRIBUTARIA", 420,
     {.clique = &F::b_tributariaClick, .saida = &F::DBEdit3Exit, .linhas = kListaCst, .coluna = 2, .chave = "CODIGO_SITUACAO_TRIBUTARIA", .tabela = kTabelaCst, .descricao = "descricao", .chaveTabela = kChaveCst, .recusa = kRecusaChave, .naoEncontrado = kCstNaoEncontrada, .regras = &A::AplicaCst}, COMPONENTE(Label7)},
};

// Retention codes on "Crédito Presumido (MS)". All of them focus only if possible. The account and
// cost-object rows build their lists in the form and stop on a blank edit; the account row also
// has hooks that run before and after.
const TCodigo TF_Grupo_Icms_Item::TLinhasDeCodigo::kRetencao[] = {
    {COMPONENTE(DBEdit12), "EMPRESA_LOCAL_RETENCAO", 10, "Empresa Local", 110, 20, 80, COMPONENTE(B_EmpresaLocal), COMPONENTE(DBText5), "NOME_EMPRESA", 390,
     {.clique = &F::B_EmpresaLocalClick, .saida = &F::DBEdit12Exit, .linhas = {"select /*PRG #4434*/ codigo_empresa \"Código Empresa\", razao_social \"Razão Social\"", "from tulva_fis.empresa", "where codigo_empresa in (select * from tulva.empresas_permitidas)"}, .chave = "EMPRESA_LOCAL_RETENCAO", .foco = kSePuder, .tabela = "Tulva_fis.empresa", .descricao = "RAZAO_SOCIAL", .chaveTabela = "CODIGO_EMPRESA"}},
    {COMPONENTE(DBEdit13), "CODIGO_ESPECIE", 10, "Espécie", 110, 44, 80, COMPONENTE(B_Especie), COMPONENTE(DBText6), "NOME_ESPECIE", 390,
     {.clique = &F::B_EspecieClick, .saida = &F::DBEdit13Exit, .linhas = {"select /*PRG #4434*/ CODIGO_ESPECIE \"Código Espécie\", DESCRICAO \"Descrição\"", "from TULVA_FIN.ESPECIE_TITULO ES"}, .chave = "CODIGO_ESPECIE", .foco = kSePuder, .tabela = "TULVA_FIN.ESPECIE_TITULO", .descricao = "DESCRICAO", .chaveTabela = "CODIGO_ESPECIE"}},
    {COMPONENTE(DBEdit14), "FORNECEDOR_RETENCAO", 10, "Fornecedor", 110, 68, 80, COMPONENTE(B_Fornecedor), COMPONENTE(DBText7), "NOME_FORNECEDOR", 390,
     {.clique = &F::B_FornecedorClick, .saida = &F::DBEdit14Exit, .select = "SELECT CODIGO_FORNECEDOR \"Código\", RAZAO_SOCIAL \"Nome do Fornecedor\" FROM Tulva_mat.fornecedor", .chave = "FORNECEDOR_RETENCAO", .guarda = kValor, .foco = kSePuder, .tabela = "TULVA_MAT.FORNECEDOR", .descricao = "RAZAO_SOCIAL", .chaveTabela = "CODIGO_FORNECEDOR"}},
    {COMPONENTE(DBEdit15), "CONTA", 10, "Conta Contábil", 110, 92, 80, COMPONENTE(B_ContaContabil), COMPONENTE(DBText8), "NOME_CONTA_CONTABIL", 390,
     {.clique = &F::B_ContaContabilClick, .saida = &F::DBEdit15Exit, .lista = &F::ListaContasRetencao, .coluna = 2, .chave = "CONTA", .guarda = kValor, .foco = kSePuder, .tabela = "TULVA_FIS.CONTA_CONTABIL", .descricao = "Descricao", .chaveTabela = "CONTA", .leitura = kPorNumero, .vazio = kPara, .antes = &F::LeContaRetencao, .depois = &F::ConfereContaRetencao}},
    {COMPONENTE(DBEdit16), "OBJETO_CUSTO_RETENCAO", 10, "Objeto Custo", 110, 116, 80, COMPONENTE(B_Objeto_Custo), COMPONENTE(DBText9), "NOME_OBJ_CUSTO", 390,
     {.clique = &F::B_Objeto_CustoClick, .saida = &F::DBEdit16Exit, .lista = &F::ListaObjetosCustoRetencao, .coluna = 2, .chave = "OBJETO_CUSTO_RETENCAO", .guarda = kValor, .foco = kSePuder, .tabela = "TULVA_GER.OBJETO_CUSTO", .descricao = "Descricao", .chaveTabela = "CODIGO_OBJETO_CUSTO", .leitura = kPorNumero, .vazio = kPara, .depois = &F::ConfereObjetoCustoRetencao}},
};

// The client rules of the Simples Nacional and final-consumer pages share
// their places.
const TCodigo TF_Grupo_Icms_Item::TLinhasDeCodigo::kClienteSimples[] = {
    {COMPONENTE(edtCSTSimplesNacional), "CST_SIMPLES_NACIONAL", 8, "Situação Tributária", 120, 6, 50, COMPONENTE(btnCSTSimplesNacional), COMPONENTE(txtCSTSimplesNacional), "DESCRICAO_CST_SIMPLES_NACIONAL", 330,
     {.clique = &F::btnCSTSimplesNacionalClick, .saida = &F::edtCSTSimplesNacionalExit, .linhas = kListaCst, .coluna = 2, .chave = "CST_SIMPLES_NACIONAL", .soHabilitado = true, .tabela = kTabelaCst, .descricao = "descricao", .chaveTabela = kChaveCst, .vazio = kLimpaCodigo, .descreveEditando = true, .recusa = kRecusaChaveComFoco, .naoEncontrado = kCstNaoEncontrada, .regras = &A::AplicaCstSimplesNacional}},
};

// Works like the Simples Nacional row, except that its description is written even when the item
// is not being edited, since descreveEditando is not set. Clicks do nothing while the button is
// disabled, and a blank edit clears the code.
const TCodigo TF_Grupo_Icms_Item::TLinhasDeCodigo::kClienteConsumidor[] = {
    {COMPONENTE(edt_CST_CONSUMIDOR_FINAL), "CST_CONSUMIDOR_FINAL", 8, "Situação Tributária", 120, 6, 50, COMPONENTE(btn_CST_CONSUMIDOR_FINAL), COMPONENTE(edtCSTDescricaoCONSUMIDOR_FINAL), "DESCRICAO_CST_CONSUMIDOR_FINAL", 330,
     {.clique = &F::btn_CST_CONSUMIDOR_FINALClick, .saida = &F::edt_CST_CONSUMIDOR_FINALExit, .linhas = kListaCst, .coluna = 2, .chave = "CST_CONSUMIDOR_FINAL", .soHabilitado = true, .tabela = kTabelaCst, .descricao = "descricao", .chaveTabela = kChaveCst, .vazio = kLimpaCodigo, .recusa = kRecusaChaveComFoco, .naoEncontrado = kCstNaoEncontrada, .regras = &A::AplicaCstConsumidorFinal}},
};

// Fundersul codes. Their descriptions go to labels, not to item fields, so Confere takes the
// MostraNoRotulo path. F3 is off, and the constructor locks every edit and button here. Espécie
// gets its description from a form method rather than from a table read.
const TCodigo TF_Grupo_Icms_Item::TLinhasDeCodigo::kFundersul[] = {
    {COMPONENTE(DBE_EmpresaLocal), "EMPRESA_LOCAL_FUNDERSUL", 8, "Empresa Local", 110, 60, 80, COMPONENTE(B_EmpresaLocalFundersul), COMPONENTE(LBL_DescEmpresa), "-", 500,
     {.clique = &F::B_EmpresaLocalFundersulClick, .saida = &F::DBE_EmpresaLocalExit, .select = "SELECT RAZAO_SOCIAL \"Razão Social\", CODIGO_EMPRESA \"Código\" FROM TULVA_FIS.EMPRESA", .coluna = 2, .chave = "EMPRESA_LOCAL_FUNDERSUL", .guarda = kNumero, .f3 = false, .tabela = "TULVA_FIS.EMPRESA", .descricao = "RAZAO_SOCIAL", .chaveTabela = "CODIGO_EMPRESA", .leitura = kPorNumero, .vazio = kPara, .recusa = kRecusaSemFoco, .naoEncontrado = "Empresa não encontrada. Verifique!"}},
    {COMPONENTE(DBE_Especie), "ESPECIE_FUNDERSUL", 8, "Espécie", 110, 84, 80, COMPONENTE(B_EspecieFundersul), COMPONENTE(LBL_DescEspecie), "-", 500,
     {.clique = &F::B_EspecieFundersulClick, .saida = &F::DBE_EspecieExit, .select = "SELECT SEQUENCIAL_ESPECIE_TITULO \"Cód\", (CODIGO_ESPECIE||' - '||DESCRICAO) \"Descrição\", CODIGO_ESPECIE \"Código\" FROM TULVA_FIN.ESPECIE_TITULO", .chave = "ESPECIE_FUNDERSUL", .f3 = false, .busca = &F::DescricaoEspecieFundersul, .vazio = kPara, .recusa = kRecusaDescricao, .naoEncontrado = "Espécie não encontrada, por favor, verifique!", .tipoMensagem = mtWarning}},
    {COMPONENTE(DBE_Fornecedor), "FORNECEDOR_FUNDERSUL", 8, "Fornecedor", 110, 108, 80, COMPONENTE(B_FornecedorFundersul), COMPONENTE(LBL_DescFornecedor), "-", 500,
     {.clique = &F::B_FornecedorFundersulClick, .saida = &F::DBE_FornecedorExit, .select = "SELECT CODIGO_FORNECEDOR \"Código\", RAZAO_SOCIAL \"Nome do Fornecedor\" FROM TULVA_MAT.FORNECEDOR", .chave = "FORNECEDOR_FUNDERSUL", .guarda = kNumero, .f3 = false, .tabela = "TULVA_MAT.FORNECEDOR", .descricao = "RAZAO_SOCIAL", .chaveTabela = "CODIGO_FORNECEDOR", .leitura = kPorNumero, .vazio = kPara, .recusa = kRecusaDescricao, .naoEncontrado = "Fornecedor não encontrado. por favor, verifique!", .tipoMensagem = mtWarning}},
    {COMPONENTE(DBE_ContaContabil), "CONTA_CONTABIL_FUNDERSUL", 8, "Conta Contábil", 110, 132, 80, COMPONENTE(B_ContaContabilFundersul), COMPONENTE(LBL_DescContaContabil), "-", 500,
     {.clique = &F::B_ContaContabilFundersulClick, .saida = &F::DBE_ContaContabilExit, .lista = &F::ListaContasFundersul, .coluna = 2, .chave = "CONTA_CONTABIL_FUNDERSUL", .guarda = kNumero, .f3 = false, .tabela = "TULVA_FIS.CONTA_CONTABIL", .descricao = "Descricao", .chaveTabela = "CONTA", .condicaoDoForm = &F::CondicaoContaFundersul, .vazio = kPara, .recusa = kRecusaDescricao, .naoEncontrado = "Conta Contábil não encontrada, por favor, verifique", .tipoMensagem = mtWarning}},
    {COMPONENTE(DBE_ObjetoCusto), "OBJETO_CUSTO_FUNDERSUL", 8, "Objeto Custo", 110, 156, 80, COMPONENTE(B_ObjetoCustoFundersul), COMPONENTE(LBL_DescObjetoCusto), "-", 500,
     {.clique = &F::B_ObjetoCustoFundersulClick, .saida = &F::DBE_ObjetoCustoExit, .select = F::kObjetosCustoAtivos, .coluna = 2, .chave = "OBJETO_CUSTO_FUNDERSUL", .guarda = kNumero, .f3 = false, .tabela = "TULVA_GER.OBJETO_CUSTO", .descricao = "Descricao", .chaveTabela = "CODIGO_OBJETO_CUSTO", .vazio = kPara, .recusa = kRecusaDescricao, .naoEncontrado = "Objeto Custo não encontrado, por favor, verifique!", .tipoMensagem = mtWarning}},
};
// clang-format on

#undef COMPONENTE

// Order matters only for the search: DoHandler returns the first row whose click or exit handler
// matches.
const std::span<const TCodigo> TF_Grupo_Icms_Item::TLinhasDeCodigo::kTodas[] = {kCabecalho, kRetencao, kClienteSimples,
                                                                                kClienteConsumidor, kFundersul};

// A linear search over all rows, matching either handler of a row, so one call serves both the
// button and the edit. A handler found in no row throws an Exception.
const TCodigo& TF_Grupo_Icms_Item::TLinhasDeCodigo::DoHandler(F::THandler handler) {
    for (std::span<const TCodigo> tabela : kTodas)
        for (const TCodigo& codigo : tabela)
            if (codigo.uso.clique == handler || codigo.uso.saida == handler) return codigo;
    throw Exception("Evento de código sem linha");
}

namespace {

// Writes a look-up's choice by the row's kind: Texto as a string, Numero as a float (a choice of
// "12" is stored as 12.0), Valor as the Variant unchanged.
void Guarda(TField& chave, const Variant& escolha, F::TPesquisaCodigo::TGuarda guarda) {
    switch (guarda) {
        case F::TPesquisaCodigo::TGuarda::Texto: chave.SetAsString(escolha.AsString()); break;
        case F::TPesquisaCodigo::TGuarda::Numero: chave.SetAsFloat(escolha.AsFloat()); break;
        case F::TPesquisaCodigo::TGuarda::Valor: chave.SetValue(escolha); break;
    }
}

// The button runs the row's click handler and the edit its exit handler;
// F3 clicks the button while it is enabled: a locked button (its group
// switched off, or the read-only mode) opens no look-up from the keyboard
// either.
void LigaPesquisa(F& form, const TCodigo& codigo, TDBEdit* edit, TSpeedButton* botao) {
    // The closures copy the member-function pointers, so after wiring the button and the edit no
    // longer read the row.
    botao->OnClick = [&form, clique = codigo.uso.clique](TObject* s) { (form.*clique)(s); };
    edit->OnExit = [&form, saida = codigo.uso.saida](TObject* s) { (form.*saida)(s); };
    // Only rows with f3 set get the key handler; the Fundersul rows turn it off.
    if (codigo.uso.f3)
        edit->OnKeyDown = [botao](TObject*, Word& Key, TShiftState) {
            // Goes through Click, so the same enabled check and the same click handler apply as
            // for the mouse.
            if (Key == VK_F3 && botao->Enabled()) botao->Click();
        };
}

// The group makes its buttons once, for all the options.
void Opcoes(TDBRadioGroup* grupo, std::initializer_list<std::pair<const char*, const char*>> opcoes, int colunas) {
    // Items and Values are filled pairwise, so the caption at index i stores the value at index i;
    // "Outros" in RdG_MotivoReducao stores "9". The update bracket lays the buttons out once, as
    // the comment above says.
    grupo->Items().BeginUpdate();
    for (const auto& [texto, valor] : opcoes) {
        grupo->Items().Add(texto);
        grupo->Values().Add(valor);
    }
    grupo->Items().EndUpdate();
    // Set after filling: with two options and two columns, each sits on its own column of one row.
    grupo->SetColumns(colunas);
}

// Makes a borderless panel with no caption and the given height; for alNone panels the caller sets
// the bounds afterwards.
TPanel* Painel(F& form, TWinControl* pai, const std::string& nome, TAlign alinhamento, int altura) {
    auto* painel = MakeControl<TPanel>(form, pai, nome);
    painel->SetCaption("");
    painel->SetBevelOuter(bvNone);
    painel->SetHeight(altura);
    // Aligned panels stack in the order they are made.
    painel->SetTop(pai->ClientHeight());
    painel->SetAlign(alinhamento);
    return painel;
}

TTabSheet* Pagina(F& form, TPageControl* paginas, const std::string& nome, const std::string& titulo) {
    auto* pagina = new TTabSheet(&form);
    pagina->SetName(nome);
    pagina->SetCaption(titulo);  // its tab comes with it, laid out once
    pagina->SetPageControl(paginas);
    return pagina;
}

// The grid fills its parent through alClient, so the position passed to Cria is replaced at once;
// the columns come from the given field, title and width specs.
TDBGrid* Grade(TConstrutor& construtor, TWinControl* pai, const std::string& nome, TDataSource* fonte,
               std::initializer_list<TGridColumnSpec> colunas) {
    auto* grade = construtor.Cria<TDBGrid>(pai, nome, 8, 18, 0, 0);
    grade->SetAlign(alClient);
    grade->SetDataSource(fonte);
    AddGridColumns(*grade, colunas);
    return grade;
}

// Builds the update object from the three SQL lists. An empty list adds no text for that action.
// It also switches the query to cached updates and attaches the update object, so edits are
// applied through this SQL.
TUpdateSQL* Atualizacao(F& form, TQuery* consulta, const std::string& nome, std::initializer_list<std::string> insere,
                        std::initializer_list<std::string> altera, std::initializer_list<std::string> exclui) {
    auto* atualizacao = new TUpdateSQL(&form);
    atualizacao->SetName(nome);
    for (const std::string& linha : insere) atualizacao->InsertSQL()->Add(linha);
    for (const std::string& linha : altera) atualizacao->ModifySQL()->Add(linha);
    for (const std::string& linha : exclui) atualizacao->DeleteSQL()->Add(linha);
    consulta->SetCachedUpdates(true);
    consulta->SetUpdateObject(atualizacao);
    return atualizacao;
}

}  // namespace

// Builds every control first, then wires events, then runs DoCreate, then the Liga calls.
// LigaEventos dereferences controls made above, and OnCreate must be set before DoCreate for
// FormCreate to run.
TF_Grupo_Icms_Item::TF_Grupo_Icms_Item(TComponent* AOwner) : TF_DetailGrid2(AOwner, InheritedForm) {
    SetFormName(*this, "F_Grupo_Icms_Item");
    // The global points at the newest item form; the destructor clears it only if it still points
    // here.
    F_Grupo_Icms_Item = this;
    SetCaption("Item Grupo Icms ");
    SetBorderIcons(biSystemMenu | biMinimize | biMaximize);
    SetClientWidth(875);
    SetClientHeight(kAlturaCliente);

    // The builder binds data controls to the item data source of the owning detail form, or of the
    // global one when the owner is not such a form.
    TConstrutor construtor(*this, FonteDoItem(AOwner));
    // Passed to each Codigos call so every code row gets its button, exit and F3 wiring from
    // LigaPesquisa.
    const auto liga = [this](const TCodigo& codigo, TDBEdit* edit, TSpeedButton* botao) {
        LigaPesquisa(*this, codigo, edit, botao);
    };

    // Height 123 holds the four code rows (tops 8 to 74) and the rate row at 96.
    Panel3 = Painel(*this, this, "Panel3", alTop, 123);
    construtor.Codigos(Panel3, TLinhasDeCodigo::kCabecalho, liga);
    construtor.Campos(Panel3, kCabecalhoAliquota);
    // Upper case in the destination edit matches the kRegiao read, which compares the code trimmed
    // and in upper case.
    DBEdit4->SetCharCase(ecUpperCase);
    // Made hidden, next to the rate edit; AjustaTributacaoMonofasica decides on opening whether it
    // shows.
    SpB_TributacaoMonofasica =
        construtor.Cria<TSpeedButton>(Panel3, "SpB_TributacaoMonofasica", 305, 96, kLarguraBotao, kAlturaCampo);
    SpB_TributacaoMonofasica->SetCaption("...");
    SpB_TributacaoMonofasica->SetVisible(false);

    PnlDesconto = Painel(*this, this, "PnlDesconto", alTop, 25);
    construtor.Campos(PnlDesconto, kDesconto);

    Panel6 = Painel(*this, this, "Panel6", alTop, 139);
    construtor.Campos(Panel6, kObservacao);

    // Made after the three top panels and aligned to the client area, so it takes the height the
    // panels leave.
    PageControl1 = construtor.Cria<TPageControl>(this, "PageControl1", 0, 0, 0, 0);
    PageControl1->SetAlign(alClient);
    // Tabs appear in the order the pages are made here.
    TabGeral = Pagina(*this, PageControl1, "TabGeral", "Geral");
    TabImpostoAgregado = Pagina(*this, PageControl1, "TabImpostoAgregado", "Impostos Agregados");
    TabProdutoPauta = Pagina(*this, PageControl1, "TabProdutoPauta", "Pauta");
    TabSheet1 = Pagina(*this, PageControl1, "TabSheet1", "Crédito Presumido (MS)");
    TabSheet3 = Pagina(*this, PageControl1, "TabSheet3", "Crédito Presumido (MT)");
    TabS_BeneficioFiscal = Pagina(*this, PageControl1, "TabS_BeneficioFiscal", "Benefício Fiscal");
    TabSheet2 = Pagina(*this, PageControl1, "TabSheet2", "Substituição Tributária Antecipada ");
    tbsDIFAL = Pagina(*this, PageControl1, "tbsDIFAL", "DIFAL");
    tabSimplesNacional = Pagina(*this, PageControl1, "tabSimplesNacional", "Simples Nacional");
    tabConsumidorFinal = Pagina(*this, PageControl1, "tabConsumidorFinal", "Consumidor Final");
    TBS_Fundersul = Pagina(*this, PageControl1, "TBS_Fundersul", "Fundersul");
    tabBeneficioFiscal = Pagina(*this, PageControl1, "tabBeneficioFiscal", "Beneficio Fiscal ICMS");
    tabDief = Pagina(*this, PageControl1, "tabDief", "DIEF");
    // Hidden; the opening shows the retention's "Crédito Presumido (MS)"
    // when presumed credit is on, the other two never.
    for (TTabSheet* oculta : {TabSheet1, TabSheet3, tabBeneficioFiscal}) oculta->SetTabVisible(false);

    // "Geral"
    construtor.Campos(TabGeral, kGeral);
    // The caption above RdG_MotivoReducao, which kGeral places at top 182 with an empty caption of
    // its own.
    Lbl_MotivoReducao = construtor.Rotulo(TabGeral, "Lbl_MotivoReducao", "Motivo Redução ad rem", 8, 164);
    Opcoes(RdG_MotivoReducao, {{"Transporte Coletivo de Passageiros", "1"}, {"Outros", "9"}}, 2);
    // These labels have no members, so they are found by name and hidden with their edit; the cast
    // assumes both names exist on the form.
    for (const char* nome : {"Lbl_Edt_AliquotaIcmsRetencao", "Lbl_Edt_AliquotaIcmsRetencao_Unidade"})
        static_cast<TControl*>(FindComponent(nome))->SetVisible(false);
    Edt_AliquotaIcmsRetencao->SetVisible(false);
    // The isento-discount group at the bottom left of "Geral"; its rows are placed relative to it.
    GroupBox6 = construtor.Cria<TGroupBox>(TabGeral, "GroupBox6", 8, 228, 490, 48);
    construtor.Campos(GroupBox6, kDescontoIsento);
    // Its caption repeats the check box's text; the check box is laid over it afterwards.
    GroupBox8 = construtor.Cria<TGroupBox>(TabGeral, "GroupBox8", 510, 6, 345, 114);
    GroupBox8->SetCaption("Possui exceção para a Base de Cálculo PIS / COFINS");
    construtor.Campos(GroupBox8, kDeducoesPisCofins);
    construtor.Campos(TabGeral, kExcecaoPisCofins);
    // Painted over the group's title, which it repeats.
    DBCB_POSSUI_EXCECAO_BASE_PIS_COFINS->SetColor(clBtnFace);
    // The substitution group under GroupBox8 on the right of "Geral".
    GroupBox1 = construtor.Cria<TGroupBox>(TabGeral, "GroupBox1", 510, 128, 345, 124);
    GroupBox1->SetCaption("Parâmetros Substituição Tributária");
    construtor.Campos(GroupBox1, kSubstituicaoGeral);

    // "Impostos Agregados"
    auto* impostos = construtor.Cria<TGroupBox>(TabImpostoAgregado, "Grp_ImpostosAgregados", 8, 8, 740, 270);
    // The group holds the tax grid; the three buttons sit beside it on the page at left 760.
    impostos->SetCaption("Impostos Agregados");
    // Filled for the current item by ReabreLista, which sets :sequencial_item_grupo_icms, and
    // ordered by ordem, the same column Q_ImpostoNewRecord increments.
    Q_Imposto = MakeQuery(
        *this, "Q_Imposto", "Data_Base",
        // Not the formulas, which may take megabytes each: the row's editor
        // reads its own when it shows them (TF_Grupo_Icms_Item_Imposto::LeFormulas).
        {"select ip.id_item_grupo_icms_imposto, ip.sequencial_item_grupo_icms, ip.codigo_tipo_imposto,",
         "       ip.aliquota, ip.ordem, null formula, null formula_devolucao,",
         "       t.descricao descricao_tipo_imposto", "  from tulva_fis.tipo_imposto t,",
         "       tulva_ven.item_grupo_icms_imposto ip", " where t.codigo_tipo_imposto         = ip.codigo_tipo_imposto",
         "   and ip.sequencial_item_grupo_icms = :sequencial_item_grupo_icms", "order by ip.ordem"});
    // Modify and delete find the row by its old id; insert writes every column, including the
    // item's key set in Q_ImpostoNewRecord.
    Upd_Imposto = Atualizacao(
        *this, Q_Imposto, "Upd_Imposto",
        {"insert into tulva_ven.item_grupo_icms_imposto",
         "  (ID_ITEM_GRUPO_ICMS_IMPOSTO, SEQUENCIAL_ITEM_GRUPO_ICMS, CODIGO_TIPO_IMPOSTO, ALIQUOTA, ORDEM, FORMULA, "
         "FORMULA_DEVOLUCAO)",
         "values",
         "  (:ID_ITEM_GRUPO_ICMS_IMPOSTO, :SEQUENCIAL_ITEM_GRUPO_ICMS, :CODIGO_TIPO_IMPOSTO, :ALIQUOTA, :ORDEM, "
         ":FORMULA, "
         ":FORMULA_DEVOLUCAO)"},
        {"update tulva_ven.item_grupo_icms_imposto", "set", "  CODIGO_TIPO_IMPOSTO = :CODIGO_TIPO_IMPOSTO,",
         "  ALIQUOTA = :ALIQUOTA,", "  ORDEM = :ORDEM,", "  FORMULA = :FORMULA,",
         "  FORMULA_DEVOLUCAO = :FORMULA_DEVOLUCAO", "where",
         "  ID_ITEM_GRUPO_ICMS_IMPOSTO = :OLD_ID_ITEM_GRUPO_ICMS_IMPOSTO"},
        {"delete from tulva_ven.item_grupo_icms_imposto", "where",
         "  ID_ITEM_GRUPO_ICMS_IMPOSTO = :OLD_ID_ITEM_GRUPO_ICMS_IMPOSTO"});
    // The source that DBGrid1 and the tax buttons' refresh in LigaEventos both use.
    DS_Imposto = MakeDataSource(*this, "DS_Imposto", Q_Imposto);
    DBGrid1 = Grade(construtor, impostos, "DBGrid1", DS_Imposto,
                    {{"ORDEM", "Ordem", 60},
                     {"CODIGO_TIPO_IMPOSTO", "Tipo Imposto", 90},
                     {"DESCRICAO_TIPO_IMPOSTO", "Nome", 400},
                     {"ALIQUOTA", "Alíquota (%)", 90}});
    DBGrid1->SetPopupMenu(PopupMenu2);
    // Action buttons to the right of the group, 30 pixels apart; AtualizaBotoesListas enables
    // them.
    b_adiciona = construtor.Cria<TButton>(TabImpostoAgregado, "b_adiciona", 760, 16, 90, 25);
    b_adiciona->SetCaption("Adiciona");
    b_modifica = construtor.Cria<TButton>(TabImpostoAgregado, "b_modifica", 760, 46, 90, 25);
    b_modifica->SetCaption("Modifica");
    b_exclui = construtor.Cria<TButton>(TabImpostoAgregado, "b_exclui", 760, 76, 90, 25);
    b_exclui->SetCaption("Exclui");

    // "Pauta"
    Pn_Pauta = Painel(*this, TabProdutoPauta, "Pn_Pauta", alTop, 50);
    // A tab stop lets PageControl1Change move focus to this panel when the "Pauta" page opens.
    Pn_Pauta->SetTabStop(true);
    construtor.Campos(Pn_Pauta, kPauta);
    auto* produtos = construtor.Cria<TGroupBox>(TabProdutoPauta, "Grp_ProdutosPauta", 8, 56, 740, 222);
    produtos->SetCaption("Produtos que não incide sobre a Pauta");
    // Joins each pauta row to its product for the code and description shown; the parameter is
    // filled by ReabreLista.
    Q_ItemProdutosPauta =
        MakeQuery(*this, "Q_ItemProdutosPauta", "Data_Base",
                  {"select i.*, p.codigo_produto, p.descricao descricao_produto from tulva_ven.produto p, "
                   "tulva_ven.item_grupo_icms_produto_pauta i where i.sequencial_produto = p.sequencial_produto and "
                   "i.sequencial_item_grupo_icms = :sequencial_item_grupo_icms"});
    // No modify SQL: pauta rows are only added or removed, which matches AtualizaBotoesListas
    // enabling only those two actions for this list.
    UPD_ItemProdutosPauta =
        Atualizacao(*this, Q_ItemProdutosPauta, "UPD_ItemProdutosPauta",
                    {"insert into tulva_ven.item_grupo_icms_produto_pauta",
                     "  (id_item_grupo_icms_prod_pauta, sequencial_item_grupo_icms, sequencial_produto)", "values",
                     "  (:id_item_grupo_icms_prod_pauta, :sequencial_item_grupo_icms, :sequencial_produto)"},
                    {},
                    {"delete from tulva_ven.item_grupo_icms_produto_pauta", "where",
                     "  ID_ITEM_GRUPO_ICMS_PROD_PAUTA = :OLD_ID_ITEM_GRUPO_ICMS_PROD_PAUTA"});
    DS_ItemProdutosPauta = MakeDataSource(*this, "DS_ItemProdutosPauta", Q_ItemProdutosPauta);
    DBGrid2 = Grade(construtor, produtos, "DBGrid2", DS_ItemProdutosPauta,
                    {{"CODIGO_PRODUTO", "Produto", 100}, {"DESCRICAO_PRODUTO", "Descrição", 500}});
    // Read-only, so rows change only through the editor that the buttons and menu open.
    DBGrid2->SetReadOnly(true);
    // Insert adds and Ctrl+Delete excludes; each item clicks its button only while that button is
    // enabled.
    PopupMenu3 = new TPopupMenu(this);
    PopupMenu3->SetName("PopupMenu3");
    MenuItem1 = AddMenuItem(*this, *PopupMenu3, "MenuItem1", "&Adiciona", ShortCut(VK_INSERT, 0));
    MenuItem3 = AddMenuItem(*this, *PopupMenu3, "MenuItem3", "&Exclui", ShortCut(VK_DELETE, ssCtrl));
    DBGrid2->SetPopupMenu(PopupMenu3);
    b_AdicionaProduto = construtor.Cria<TButton>(TabProdutoPauta, "b_AdicionaProduto", 760, 64, 90, 25);
    b_AdicionaProduto->SetCaption("Adiciona");
    b_ExcluiProduto = construtor.Cria<TButton>(TabProdutoPauta, "b_ExcluiProduto", 760, 94, 90, 25);
    b_ExcluiProduto->SetCaption("Exclui");

    // "Crédito Presumido (MS)"
    auto* retencao = construtor.Cria<TGroupBox>(TabSheet1, "Grp_Retencao", 8, 8, 640, 200);
    // The code rows go in first at tops 20 to 116, then the title and rate rows below them.
    retencao->SetCaption("Retenção");
    construtor.Codigos(retencao, TLinhasDeCodigo::kRetencao, liga);
    construtor.Campos(retencao, kRetencaoTitulo);
    // The presumed-credit group, to the right of the retention group.
    auto* presumido = construtor.Cria<TGroupBox>(TabSheet1, "Grp_Presumido", 660, 8, 190, 56);
    presumido->SetCaption("Presumido");
    construtor.Campos(presumido, kPresumido);

    // "Crédito Presumido (MT)"
    construtor.Rotulo(TabSheet3, "Lbl_DecretoMT",
                      "* Decreto no. 231/2015  - Legislação Tributária ICMS do Estado de Mato Grosso", 8, 12);
    // Placed under the decree note, which sits at top 12.
    construtor.Campos(TabSheet3, kPresumidoMT);

    // "Benefício Fiscal"
    Panel5 = Painel(*this, TabS_BeneficioFiscal, "Panel5", alRight, 0);
    // Set after Painel, which sets only the height; an alRight panel keeps its width.
    Panel5->SetWidth(90);
    // Each button's member, component name and hint, so that one loop makes all three.
    const std::pair<TSpeedButton * F::*, std::pair<const char*, const char*>> botoesBeneficio[] = {
        {&F::Spb_AdicionarBeneficioFiscal, {"Spb_AdicionarBeneficioFiscal", "Inclui Benefício Fiscal"}},
        {&F::Spb_AtualizaBeneficioFiscal, {"Spb_AtualizaBeneficioFiscal", "Altera Item"}},
        {&F::Spb_ExcluirBeneficioFiscal, {"Spb_ExcluirBeneficioFiscal", "Exclui Benefício Fiscal"}},
    };
    const char* rotulosBeneficio[] = {"Inclui", "Altera", "Exclui"};
    // Tops run 8, 38, 68, one button per 30 pixels.
    int topo = 8;
    for (int i = 0; i < 3; ++i, topo += 30) {
        const auto& [membro, nomeEDica] = botoesBeneficio[i];
        auto* botao = construtor.Cria<TSpeedButton>(Panel5, nomeEDica.first, 6, topo, 78, 25);
        botao->SetCaption(rotulosBeneficio[i]);
        botao->SetHint(nomeEDica.second);
        botao->SetShowHint(true);
        // Stores the button in the form member that the pointer names, which LigaEventos and
        // AtualizaBotoesListas then use.
        this->*membro = botao;
    }
    // Fills what Panel5, aligned right, leaves of the page.
    Grid_BeneficioFiscal = construtor.Cria<TcxGrid>(TabS_BeneficioFiscal, "Grid_BeneficioFiscal", 0, 0, 0, 0);
    Grid_BeneficioFiscal->SetAlign(alClient);
    // The view belongs to the form and becomes the grid's only level; CriaBeneficios gives it its
    // data source and columns.
    View_BeneficioFiscal = new TcxGridDBBandedTableView(this);
    View_BeneficioFiscal->SetName("View_BeneficioFiscal");
    Grid_BeneficioFiscal->Levels().Add()->SetGridView(View_BeneficioFiscal);

    // "Substituição Tributária Antecipada "
    construtor.Campos(TabSheet2, kSTAntecipado);
    // GNRE stores "G" and DAE stores "D".
    Opcoes(cxDBRG_TipoDocumentoIcmsstAntec, {{"GNRE", "G"}, {"DAE", "D"}}, 2);
    // Starts disabled; HabilitaCodigoDae in FormShow decides when it opens.
    DBEdit_CODIGO_DAE->SetEnabled(false);

    // "DIFAL"
    construtor.Campos(tbsDIFAL, kDifal);
    // "Geral" stores "G", which MostraFundoPobreza uses to show the rate, and "por NCM" stores
    // "P".
    Opcoes(rdgAliqFundoPobreza, {{"Geral", "G"}, {"por NCM", "P"}}, 2);
    // The calculation-form group on the right of the DIFAL page.
    auto* forma = construtor.Cria<TGroupBox>(tbsDIFAL, "Grp_FormaCalculo", 300, 8, 550, 124);
    forma->SetCaption(" Forma de Cálculo ");
    construtor.Campos(forma, kFormaDifal);
    // Three columns for three options; an item with no value gets "N" as its default.
    Opcoes(grpFormaDifalConsumidor,
           {{"Não Calcular", "N"}, {"Base Única (Por Fora)", "U"}, {"Base Dupla (Por Dentro)", "D"}}, 3);
    grpFormaDifalConsumidor->SetDefaultValue("N");
    // One option only, so "U" is both the default and the only choice.
    Opcoes(grpFormaDifalNaoContribuinte, {{"Base Única (Por Fora)", "U"}}, 3);
    grpFormaDifalNaoContribuinte->SetDefaultValue("U");

    // "Simples Nacional"
    auto* simples = construtor.Cria<TGroupBox>(tabSimplesNacional, "Grp_SimplesNacional", 6, 4, 852, 286);
    // The leading blanks leave room for the check box that is moved onto the title below.
    simples->SetCaption("       Possui exceção de regra para Clientes Simples Nacional    ");
    construtor.Campos(tabSimplesNacional, kExcecaoSimples);
    ckbPossuiExcecaoSimplesNacional->SetLeft(simples->Left() + 4);  // in the blanks before the caption
    // Same top as the group, so the box sits on the title line.
    ckbPossuiExcecaoSimplesNacional->SetTop(simples->Top());
    // Positioned by SetBounds, since alNone panels do not stack.
    pCliente = Painel(*this, simples, "pCliente", alNone, 160);
    pCliente->SetBounds(8, 20, 540, 160);
    construtor.Codigos(pCliente, TLinhasDeCodigo::kClienteSimples, liga);
    construtor.Campos(pCliente, kClienteSimplesCampos);
    // 350 characters of observation on this page, as on the final-consumer page.
    memObsSimplesNacional->SetMaxLength(350);
    // … and three note lines below, shared with the final-consumer page.
    const auto notas = [&](TWinControl* pai, const std::string& prefixo, int y) {
        construtor.Rotulo(pai, prefixo + "1",
                          "* Ao marcar essa opção, para Simples Nacional, será usada a configuração dessa aba", 8, y);
        construtor.Rotulo(pai, prefixo + "2",
                          "** Os Parâmetros de Substituição Tributária deverão ser configurados com base na", 8,
                          y + 18);
        construtor.Rotulo(pai, prefixo + "3", " Situação Tributária informada nesta aba", 8, y + 34);
    };
    // Top 190 lies below pCliente, which ends at 20 + 160 = 180.
    notas(simples, "Lbl_NotaSimples", 190);
    // To the right of pCliente, inside the Simples Nacional group.
    pSubstituicaoTributaria = Painel(*this, simples, "pSubstituicaoTributaria", alNone, 150);
    pSubstituicaoTributaria->SetBounds(556, 16, 288, 150);
    auto* stSimples = construtor.Cria<TGroupBox>(pSubstituicaoTributaria, "Grp_SubstituicaoSimples", 0, 0, 288, 150);
    stSimples->SetCaption("Parâmetros Substituição Tributária");
    construtor.Campos(stSimples, kSubstituicaoSimples);
    // Below the substitution panel, which ends at 16 + 150 = 166.
    pCredito = Painel(*this, simples, "pCredito", alNone, 76);
    pCredito->SetBounds(556, 172, 288, 76);
    auto* credito = construtor.Cria<TGroupBox>(pCredito, "Grp_CreditoSimples", 0, 0, 288, 76);
    credito->SetCaption("Crédito Presumido ");
    construtor.Campos(credito, kCreditoSimples);

    // "Consumidor Final"
    pConsumidor = Painel(*this, tabConsumidorFinal, "pConsumidor", alNone, 160);
    // Same size as pCliente, placed directly on the page.
    pConsumidor->SetBounds(8, 8, 540, 160);
    construtor.Codigos(pConsumidor, TLinhasDeCodigo::kClienteConsumidor, liga);
    construtor.Campos(pConsumidor, kClienteConsumidorCampos);
    edtObservacaoConsumidorFinal->SetMaxLength(350);
    // Top 180 lies below pConsumidor, which ends at 8 + 160 = 168.
    notas(tabConsumidorFinal, "Lbl_NotaConsumidor", 180);
    pSubstituicaoTributariaC = Painel(*this, tabConsumidorFinal, "pSubstituicaoTributariaC", alNone, 150);
    pSubstituicaoTributariaC->SetBounds(562, 8, 288, 150);
    auto* stConsumidor =
        construtor.Cria<TGroupBox>(pSubstituicaoTributariaC, "Grp_SubstituicaoConsumidor", 0, 0, 288, 150);
    stConsumidor->SetCaption("Parâmetros Substituição Tributária");
    construtor.Campos(stConsumidor, kSubstituicaoConsumidor);

    // "Fundersul"
    construtor.Campos(TBS_Fundersul, kFundersulTopo);
    construtor.Codigos(TBS_Fundersul, TLinhasDeCodigo::kFundersul, liga);
    // Every Fundersul code edit and button starts locked; the form enables them elsewhere.
    for (TControl* travado : std::initializer_list<TControl*>{
             DBE_EmpresaLocal, DBE_Especie, DBE_Fornecedor, DBE_ContaContabil, DBE_ObjetoCusto, B_EmpresaLocalFundersul,
             B_EspecieFundersul, B_FornecedorFundersul, B_ContaContabilFundersul, B_ObjetoCustoFundersul})
        travado->SetEnabled(false);

    // "Beneficio Fiscal ICMS"
    construtor.Campos(tabBeneficioFiscal, kDesoneracao);
    // The hint explains that the rate entered is the benefit's percentage of desoneration.
    dbeAliquotaDesoneracao->SetHint("Informar a Aliquota que será desonerado, o percentual de Beneficio");
    dbeAliquotaDesoneracao->SetShowHint(true);

    // "DIEF"
    auto* dief = construtor.Cria<TGroupBox>(tabDief, "Grp_Dief", 8, 8, 620, 86);
    // Holds the two DIEF combos, with and without highlighted ICMS ST.
    dief->SetCaption("Operação ICMS ST - Anexo II DIEF");
    construtor.Campos(dief, kDief);

    // Data sets of the rules, payables and benefits
    Q_ConfigTulva =
        MakeQuery(*this, "Q_ConfigTulva", "Data_Base", {"select codigo_pais_empresa from tulva.config_tulva"});
    // These queries are made here only with their connection name.
    Q_ContaContabil = MakeQuery(*this, "Q_ContaContabil", "Data_Base");
    Q_CalculaPresumido = MakeQuery(*this, "Q_CalculaPresumido", "Data_Base");
    Q_SituacaoTributaria = MakeQuery(*this, "Q_SituacaoTributaria", "Data_Base");
    Q_DiefCom = MakeQuery(*this, "Q_DiefCom", "Data_Base");
    DS_DiefCom = MakeDataSource(*this, "DS_DiefCom", Q_DiefCom);
    Q_DiefSem = MakeQuery(*this, "Q_DiefSem", "Data_Base");
    DS_DiefSem = MakeDataSource(*this, "DS_DiefSem", Q_DiefSem);
    // Each combo lists its own data set, keyed by CODIGO and showing DESCRITIVO.
    for (auto [combo, lista] :
         {std::pair{dblkcbbOPERACAO_ST_DIEF, DS_DiefCom}, {dblkcbbOPERACAO_ST_DIEF_SEM, DS_DiefSem}}) {
        combo->SetListSource(lista);
        combo->SetKeyField("CODIGO");
        combo->SetListField("DESCRITIVO");
    }
    // Needs View_BeneficioFiscal, made above, to bind the benefit data source and its columns.
    CriaBeneficios();

    // Opens on "Geral"; FormShow chooses the page again on each opening.
    PageControl1->SetActivePage(TabGeral);
    LigaEventos();
    // Runs after LigaEventos, so the OnCreate handler assigned there is called.
    DoCreate();
    LigaRegras();
    LigaPesquisas();
    LigaTitulos();
    LigaImpostosProdutos();
    LigaBeneficiosFiscais();
}

namespace {

// The columns the benefit row carries besides its key and its item.
constexpr const char* kColunasBeneficio[] = {
    "codigo_empresa",
    "beneficio_fiscal",
    "uf",
    "aliquota_credito_presumido",
    "aliquota_retencao",
    "decreto",
    "codigo_ajuste",
    "id_historico_icms",
    "observacao",
    "gerar_titulo_pagar_retencao",
    "empresa_local_retencao",
    "especie_retencao",
    "fornecedor_retencao",
    "conta_contabil_retencao",
    "objeto_custo_retencao",
    "codigo_ajuste_apuracao",
    "aliquota_custo_icms",
    "aliquota_beneficio_fiscal",
    "reducao_beneficio_fiscal",
    "possui_resolucao_sefaz_33",
};

}  // namespace

// Builds the select list, the insert columns, the insert values and the update SET clause from one
// loop over kColunasBeneficio, so the four stay in step. With the first column, insere ends ",
// codigo_empresa" and altera starts "  codigo_empresa = :codigo_empresa".
void TF_Grupo_Icms_Item::CriaBeneficios() {
    std::string colunas = "g.id_grupo_icms_beneficio_fiscal, g.sequencial_item_grupo_icms";
    std::string insere = "id_grupo_icms_beneficio_fiscal, sequencial_item_grupo_icms";
    std::string valores = ":id_grupo_icms_beneficio_fiscal, :sequencial_item_grupo_icms";
    std::string altera;
    for (const std::string coluna : kColunasBeneficio) {
        // Left out of the select list only, because the query reads it through nvl(..., 0) under
        // the same alias; it is still inserted and updated.
        if (coluna != "possui_resolucao_sefaz_33") colunas += ", g." + coluna;
        insere += ", " + coluna;
        valores += ", :" + coluna;
        // The first entry gets an indent instead of a comma, so the SET list never starts with ",
        // ".
        altera += (altera.empty() ? "  " : ", ") + coluna + " = :" + coluna;
    }
    // When the row's uf is null the grid shows the benefit rate and reduction, defaulting to 0;
    // otherwise it shows the presumed-credit and retention rates. When the package gives no
    // formula, a text asks the user to set one up.
    Qr_BeneficioFiscal = MakeQuery(
        *this, "Qr_BeneficioFiscal", "Data_Base",
        {"select " + colunas + ",",
         "       nvl(g.possui_resolucao_sefaz_33,0)possui_resolucao_sefaz_33,",
         "       emp_grupo_icms.razao_social,",
         "       b.descricao_beneficio_fiscal,",
         "       "
         "decode(g.uf,null,nvl(g.aliquota_beneficio_fiscal,0),g.aliquota_credito_presumido)aliquota_credito_beneficio,",
         "       decode(g.uf,null,nvl(g.reducao_beneficio_fiscal,0),g.aliquota_retencao)aliquota_retencao_beneficio,",
         "       nvl(tulva_ven.pkg_grupo_icms_beneficiofiscal.formula_beneficio(g.beneficio_fiscal, g.uf, 'N'),",
         "           'Fórmula para Cálculo ainda não definida! Realize a parametrização no Cadastro de Fórmulas "
         "Benefício Fiscal') formula,",
         "       h.descricao historico_icms,",
         "       emp.razao_social nome_empresa,",
         "       es.codigo_especie, es.descricao nome_especie,",
         "       f.razao_social nome_fornecedor,",
         "       cc.descricao nome_conta_contabil, cc.conta,",
         "       oc.descricao nome_obj_custo",
         "  from tulva_ven.grupo_icms_beneficio_fiscal g",
         "  join tulva_ven.v_beneficio_fiscal b on b.codigo_beneficio_fiscal = g.beneficio_fiscal",
         "  left join tulva_fis.empresa emp_grupo_icms on emp_grupo_icms.codigo_empresa = g.codigo_empresa",
         "  left join tulva_fis.historico_icms h on h.id_historico_icms = g.id_historico_icms",
         "  left join tulva_fis.empresa emp on emp.codigo_empresa = g.empresa_local_retencao",
         "  left join tulva_fin.especie_titulo es on es.sequencial_especie_titulo = g.especie_retencao",
         "  left join tulva_mat.fornecedor f on f.codigo_fornecedor = g.fornecedor_retencao",
         "  left join tulva_fis.conta_contabil cc on cc.codigo_conta_contabil = g.conta_contabil_retencao",
         "  left join tulva_ger.objeto_custo oc on oc.codigo_objeto_custo = g.objeto_custo_retencao",
         " where g.sequencial_item_grupo_icms = :sequencial_item_grupo_icms",
         " order by g.codigo_empresa, g.uf"});
    DS_BeneficioFiscal = MakeDataSource(*this, "DS_BeneficioFiscal", Qr_BeneficioFiscal);
    // Update and delete find the row by its old id; insert writes the id, the item and every
    // listed column.
    Upd_BeneficioFiscal = Atualizacao(
        *this, Qr_BeneficioFiscal, "Upd_BeneficioFiscal",
        {"insert into tulva_ven.grupo_icms_beneficio_fiscal", "  (" + insere + ")", "values", "  (" + valores + ")"},
        {"update tulva_ven.grupo_icms_beneficio_fiscal", "set", altera,
         "where id_grupo_icms_beneficio_fiscal = :old_id_grupo_icms_beneficio_fiscal"},
        {"delete from tulva_ven.grupo_icms_beneficio_fiscal",
         "where id_grupo_icms_beneficio_fiscal = :old_id_grupo_icms_beneficio_fiscal"});
    View_BeneficioFiscal->DataController().SetDataSource(DS_BeneficioFiscal);
    // Field, caption and width of each grid column; the fields are the aliases of the select
    // above.
    const std::tuple<const char*, const char*, int> colunasVista[] = {
        {"CODIGO_EMPRESA", "Empresa", 70},
        {"DESCRICAO_BENEFICIO_FISCAL", "Benefício", 150},
        {"UF", "UF", 35},
        {"ALIQUOTA_CREDITO_BENEFICIO", "Alíquota", 70},
        {"ALIQUOTA_RETENCAO_BENEFICIO", "Alíquota Retenção", 125},
        {"ALIQUOTA_CUSTO_ICMS", "Alíquota Custo ICMS", 140},
        {"CODIGO_AJUSTE", "Código Ajuste Doc. Fiscal", 175},
        {"DECRETO", "Decreto", 200},
    };
    // One update bracket for all the columns, so the view lays out once.
    View_BeneficioFiscal->BeginUpdate();
    for (const auto& [campo, titulo, largura] : colunasVista) {
        TcxGridDBColumn* coluna = View_BeneficioFiscal->CreateColumn();
        // Each column's component name is the view's name followed by the field.
        coluna->SetName(std::string("View_BeneficioFiscal") + campo);
        coluna->DataBinding().SetFieldName(campo);
        coluna->SetCaption(titulo);
        coluna->SetWidth(largura);
    }
    View_BeneficioFiscal->EndUpdate();
}

// Runs DoDestroy first, then detaches the list handlers before the lists close with their
// components.
TF_Grupo_Icms_Item::~TF_Grupo_Icms_Item() {
    DoDestroy();
    // The lists close with their components: their buttons are gone by then.
    for (TDataSource* lista : {DS_Imposto, DS_ItemProdutosPauta, DS_BeneficioFiscal}) {
        lista->OnDataChange = nullptr;
        lista->OnStateChange = nullptr;
    }
    // Cleared only if no newer item form has taken the global since.
    if (F_Grupo_Icms_Item == this) F_Grupo_Icms_Item = nullptr;
}

// ------------------------------------------------------------- the opening

namespace {

// A number that the tables may leave empty: 0 then.
int InteiroOuZero(const Variant& valor) {
    // Null, empty or blank text gives 0; otherwise the float is truncated toward zero, so 1 gives
    // 1 and 2.7 gives 2.
    return valor.IsNull() || valor.IsEmpty() || valor.AsString().empty() ? 0 : static_cast<int>(valor.AsFloat());
}

// Shorthands that read one field of a data set as text or as a float.
std::string Texto(TDataSet& dados, const char* campo) { return dados.FieldByName(campo)->AsString(); }
double Numero(TDataSet& dados, const char* campo) { return dados.FieldByName(campo)->AsFloat(); }

// The country of the current company, as its code in the country table.
std::string PaisDaEmpresa() {
    // Joins the current company to its country; an empty string comes back when the company has no
    // row.
    auto consulta = QueryOn("Data_Base", {"select p.codigo_pais", "  from tulva_fis.empresa e, tulva_fis.pais p",
                                          " where e.codigo_empresa = :codigo_empresa", "   and p.id_pais = e.id_pais"});
    consulta->ParamByName("codigo_empresa")->SetValue(EmpresaAtual());
    consulta->Open();
    return consulta->IsEmpty() ? std::string() : consulta->FieldByName("codigo_pais")->AsString();
}

// What each action of a child list is, for the refusal.
constexpr const char* kOperacaoDaLista[] = {"incluir registros", "alterar registros", "excluir registros"};

}  // namespace

// The owning detail form when it is one, otherwise the global detail form.
TF_Grupo_Icms_Detalhe& TF_Grupo_Icms_Item::Itens() const {
    if (auto* itens = dynamic_cast<TF_Grupo_Icms_Detalhe*>(Owner())) return *itens;
    return *F_Grupo_Icms_Detalhe;
}

// Used before the form exists, to bind the builder; nullptr when neither the owner nor the global
// is a detail form.
TDataSource* TF_Grupo_Icms_Item::FonteDoItem(TComponent* AOwner) {
    if (auto* itens = dynamic_cast<TF_Grupo_Icms_Detalhe*>(AOwner)) return itens->DS_Item_Grupo_Icms;
    return F_Grupo_Icms_Detalhe ? F_Grupo_Icms_Detalhe->DS_Item_Grupo_Icms : nullptr;
}

// Wires the form, page and child-list events to their member handlers; the code rows are wired by
// LigaPesquisa instead.
void TF_Grupo_Icms_Item::LigaEventos() {
    OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
    OnShow = [this](TObject* Sender) { FormShow(Sender); };
    B_Novo->OnClick = [this](TObject* Sender) { B_NovoClick(Sender); };
    PageControl1->OnChange = [this](TObject* Sender) { PageControl1Change(Sender); };

    b_adiciona->OnClick = [this](TObject* Sender) { b_adicionaClick(Sender); };
    b_modifica->OnClick = [this](TObject* Sender) { b_modificaClick(Sender); };
    b_exclui->OnClick = [this](TObject* Sender) { b_excluiClick(Sender); };
    Adiciona1->OnClick = [this](TObject* Sender) { Adiciona1Click(Sender); };
    Modifica1->OnClick = [this](TObject* Sender) { Modifica1Click(Sender); };
    Exclui1->OnClick = [this](TObject* Sender) { Exclui1Click(Sender); };
    DBGrid1->OnDblClick = [this](TObject* Sender) { DBGrid1DblClick(Sender); };
    Q_Imposto->AfterOpen = [this](TDataSet* DataSet) { Q_ImpostoAfterOpen(DataSet); };
    Q_Imposto->OnNewRecord = [this](TDataSet* DataSet) { Q_ImpostoNewRecord(DataSet); };

    b_AdicionaProduto->OnClick = [this](TObject* Sender) { b_AdicionaProdutoClick(Sender); };
    b_ExcluiProduto->OnClick = [this](TObject* Sender) { b_ExcluiProdutoClick(Sender); };
    MenuItem1->OnClick = [this](TObject* Sender) { MenuItem1Click(Sender); };
    MenuItem3->OnClick = [this](TObject* Sender) { MenuItem3Click(Sender); };
    Q_ItemProdutosPauta->OnNewRecord = [this](TDataSet* DataSet) { Q_ItemProdutosPautaNewRecord(DataSet); };
    Q_ItemProdutosPauta->BeforePost = [this](TDataSet* DataSet) { Q_ItemProdutosPautaBeforePost(DataSet); };

    Spb_AdicionarBeneficioFiscal->OnClick = [this](TObject* Sender) { Spb_AdicionarBeneficioFiscalClick(Sender); };
    Spb_AtualizaBeneficioFiscal->OnClick = [this](TObject* Sender) { Spb_AtualizaBeneficioFiscalClick(Sender); };
    Spb_ExcluirBeneficioFiscal->OnClick = [this](TObject* Sender) { Spb_ExcluirBeneficioFiscalClick(Sender); };
    View_BeneficioFiscal->OnDblClick = [this](TObject* Sender) { View_BeneficioFiscalDblClick(Sender); };

    // Any data or state change in the three lists re-enables their buttons and menu items.
    for (TDataSource* lista : {DS_Imposto, DS_ItemProdutosPauta, DS_BeneficioFiscal}) {
        lista->OnDataChange = [this](TObject*, TField*) { AtualizaBotoesListas(); };
        lista->OnStateChange = [this](TObject*) { AtualizaBotoesListas(); };
    }
}

namespace {

using TP = F::TPesquisaCodigo;

// Reads the stored code the way the row's table keys it; with kRegiao, " sp " becomes "SP". An
// unknown kind gives Null.
Variant CodigoLido(const TField& campo, TP::TLeitura leitura) {
    switch (leitura) {
        case TP::TLeitura::Texto: return Variant(campo.AsString());
        case TP::TLeitura::Numero: return Variant(campo.AsFloat());
        case TP::TLeitura::Regiao: return Variant(UpperCase(Trim(campo.AsString())));
    }
    return Variant::Null();
}

// A form method, when the row has one, builds the condition from the current item; otherwise the
// row's fixed condition is used.
std::string Condicao(F& form, const TP& uso) {
    return uso.condicaoDoForm ? (form.*uso.condicaoDoForm)() : uso.condicao;
}

// A row with busca takes its description from that form method and ignores the code; otherwise it
// reads the description column where the key column equals the code.
Variant DescricaoDe(F& form, const TP& uso, const Variant& codigo) {
    if (uso.busca) return (form.*uso.busca)();
    return BuscaValorCampo(uso.tabela, uso.descricao, uso.chaveTabela, Condicao(form, uso), codigo);
}

// Reads the key column itself; a Null result means the code is not in the table under the row's
// condition.
bool Existe(F& form, const TP& uso, const Variant& codigo) {
    return !BuscaValorCampo(uso.tabela, uso.chaveTabela, uso.chaveTabela, Condicao(form, uso), codigo).IsNull();
}

// The label shows the description found; a code not found is told and,
// unless it is blank, refused with the cursor back in its edit.
void MostraNoRotulo(TLabel* rotulo, TWinControl* edit, const Variant& descricao, const TP& uso) {
    // Blank is judged on trimmed text, so an edit holding only spaces counts as empty.
    const bool preenchido = !Trim(edit->Text()).empty();
    if (descricao.IsNull()) {
        if (uso.recusa == TP::TRecusa::DescricaoSemFoco) RecusaEFoca(uso.naoEncontrado, uso.tipoMensagem);
        if (preenchido) {
            rotulo->SetCaption("");
            RecusaNoCampo(uso.naoEncontrado, uso.tipoMensagem, edit);
        }
        MessageDlg(uso.naoEncontrado, uso.tipoMensagem, mbOK);
    }
    // A blank edit leaves the label empty, whether or not a description was found.
    rotulo->SetCaption(preenchido ? descricao.AsString() : "");
}

// Writes the description into the item row and refuses a code its table
// does not hold; false when the exit ends quietly.
bool Descreve(F& form, const TCodigo& linha, bool vazio) {
    // Works on the item row. The code field is named by linha.campo and the description field by
    // linha.descricaoCampo.
    const TP& uso = linha.uso;
    TDataSet& item = *form.MainTable;
    TField* codigo = item.FieldByName(linha.campo);
    TField* descricao = item.FieldByName(linha.descricaoCampo);
    // A blank code with LimpaDescricao clears the description and returns false, so Confere skips
    // the after hook and the rules.
    if (vazio && uso.vazio == TP::TVazio::LimpaDescricao) {
        descricao->Clear();
        return false;
    }
    // Rows with descreveEditando write only while the item is in edit or insert; the others write
    // every time.
    if (!uso.descreveEditando || item.State() == dsEdit || item.State() == dsInsert) {
        // A blank code with LimpaCodigo clears the code itself rather than looking up a
        // description.
        if (vazio && uso.vazio == TP::TVazio::LimpaCodigo) codigo->Clear();
        else descricao->SetValue(DescricaoDe(form, uso, CodigoLido(*codigo, uso.leitura)));
    }
    const bool confere = uso.recusa == TP::TRecusa::Chave || uso.recusa == TP::TRecusa::ChaveSoComFoco;
    // Passes when the edit is blank, when the row checks no key, or when the key exists.
    if (vazio || !confere || Existe(form, uso, CodigoLido(*codigo, uso.leitura))) return true;
    TDBEdit* edit = form.*linha.edit;
    // A code on a page the user cannot reach is let through quietly, returning false.
    if (uso.recusa == TP::TRecusa::ChaveSoComFoco && !edit->CanFocus()) return false;
    RecusaNoCampo(uso.naoEncontrado, uso.tipoMensagem, edit);
}

// The exit check of a code as its row states it.
void Confere(F& form, const TCodigo& linha) {
    // Runs the row's steps in order: the stop on blank, the before hook, the description, the
    // after hook, then the rules.
    const TP& uso = linha.uso;
    TDBEdit* edit = form.*linha.edit;
    const bool vazio = Vazio(edit);
    // A blank edit with Para skips everything, the before hook included.
    if (vazio && uso.vazio == TP::TVazio::Para) return;
    if (uso.antes) (form.*uso.antes)();
    // Rows whose description member is a label show it there; the others write it into an item
    // field through Descreve.
    if (const auto* rotulo = std::get_if<layout::Membro<F, TLabel>>(&linha.descricao)) {
        const TField& codigo = *form.MainTable->FieldByName(linha.campo);
        // The member pointer is applied to the form to reach the label, and the description is
        // looked up from the stored code.
        MostraNoRotulo(form.**rotulo, edit, DescricaoDe(form, uso, CodigoLido(codigo, uso.leitura)), uso);
    } else if (!Descreve(form, linha, vazio)) {
        return;
    }
    // The after hook and the rules run only once the description has been shown or written without
    // a quiet stop.
    if (uso.depois) (form.*uso.depois)();
    // A fresh rule applier on this form runs the row's rule method.
    if (uso.regras) (TAplicadorDasRegras(form).*uso.regras)();
}

}  // namespace

// Both handlers of a code row come here. The exit runs Confere; the click opens the look-up,
// stores the choice and then runs the exit.
void TF_Grupo_Icms_Item::UsaCodigo(THandler handler, TObject*) {
    const TCodigo& codigo = TLinhasDeCodigo::DoHandler(handler);
    const TPesquisaCodigo& pesquisa = codigo.uso;
    if (handler == pesquisa.saida) {
        Confere(*this, codigo);
        return;
    }
    TDBEdit* edit = this->*codigo.edit;
    TSpeedButton* botao = this->*codigo.botao;
    // Rows marked soHabilitado ignore clicks while their button is disabled.
    if (pesquisa.soHabilitado && !botao->Enabled()) return;
    if (pesquisa.foco == TPesquisaCodigo::TFoco::Sempre) edit->SetFocus();
    if (pesquisa.foco == TPesquisaCodigo::TFoco::SePuder) FocaSePuder(edit);
    // Rows with list lines use EscolheNaPesquisa; the others open PesquisaGlobal2 with a list SQL
    // built by the form or the row's fixed select, returning the row's column.
    const Variant escolha =
        pesquisa.linhas.empty()
            ? PesquisaGlobal2().Open(pesquisa.lista ? (this->*pesquisa.lista)() : std::string(pesquisa.select),
                                     pesquisa.coluna, 2, 1, pgWordSearch)
            : EscolheNaPesquisa(pesquisa.linhas, pesquisa.coluna);
    // A cancelled look-up leaves the field as it was and skips the exit check.
    if (escolha.IsNull()) return;
    // The chosen code is stored in the key field, then the exit handler runs with the button as
    // sender, so the choice is checked and described as if the user had left the edit.
    Guarda(*MainTable->FieldByName(pesquisa.chave), escolha, pesquisa.guarda);
    (this->*pesquisa.saida)(botao);
}

// The base setup runs first; then DBEdit4, the destination, is made the first field of the tab
// order.
void TF_Grupo_Icms_Item::FormCreate(TObject* Sender) {
    TF_DetailGrid2::FormCreate(Sender);
    FirstTabField = DBEdit4;
}

void TF_Grupo_Icms_Item::FormShow(TObject* Sender) {
    // Works out what is shown, enabled and locked; the stored row stays.
    abrindo_ = true;
    // The destructor clears abrindo_ however FormShow ends, exceptions included.
    struct TFimDaAbertura {
        bool& abrindo;
        ~TFimDaAbertura() { abrindo = false; }
    } fim{abrindo_};
    // The base form shows first, so the item row is in its final state before anything is read.
    TF_DetailGrid2::FormShow(Sender);
    TDataSet& item = *MainTable;
    const TF_Grupo_Icms_Detalhe& itens = Itens();
    // Only dsEdit counts as changing a stored item; an item in insert is treated as new.
    const bool alterando = item.State() == dsEdit;
    const std::string cst = Texto(item, "CODIGO_SITUACAO_TRIBUTARIA");
    // The rules are computed once and passed to every step below.
    const TRegrasDoItem regras = Regras();
    // The check runs only while editing, with the unified chart of accounts (flag 1), and when the
    // named field is above zero; it always checks the CONTA value.
    const auto verificaConta = [&](const char* campo) {
        if (alterando && itens.plano_contas_unificado == 1 && Numero(item, campo) > 0)
            verifica_conta_contabil(Numero(item, "CONTA"));
    };

    verificaConta("CONTA_CONTABIL_RETENCAO");
    // The CST's fields are set first; the ICMS-retained box then follows the same rules.
    TAplicadorDasRegras(*this).AplicaCamposDaCst(regras);
    cxCalculaICMSRetido->SetEnabled(regras.calculaIcmsRetido);
    // Runs before the FRIG check, because it hides the "Pauta" tab that the next line may show.
    MostraAbasDoPais();
    if (RamoAtividadeEmpresa(EmpresaAtual().AsFloat()) == "FRIG") TabProdutoPauta->SetTabVisible(true);
    // Both lists are read again for this item through its SEQUENCIAL_ITEM_GRUPO_ICMS.
    ReabreLista(*Q_Imposto);
    ReabreLista(*Q_ItemProdutosPauta);
    // These four are chosen once, for a new item.
    for (TDBCheckBox* soNovo : {AdrockDBCheckBox1, AdrockDBCheckBox2, AdrockDBCheckBox3, AdrockDBCheckBox4})
        soNovo->SetEnabled(!alterando);
    // The advance substitution page shows only when the rules call for it.
    TabSheet2->SetTabVisible(regras.stAntecipada);
    // Its checks run on saving, so the user must be able to reach it.
    TabSheet1->SetTabVisible(regras.creditoPresumido);
    verificaConta("CONTA");
    AvisaContaRetencaoNaoEncontrada();
    // Runs after MostraAbasDoPais, so the installation's layout has the last word on the page
    // control.
    AjustaLayoutDaInstalacao();
    // Receives whether the item is stored, which decides how an unset fund type counts.
    MostraFundoPobreza(alterando);
    usaDifal(regras);
    controleSubstituicaoTributaria(regras);
    // The Fundersul page shows only when the rules call for it; its codes are checked only then.
    TBS_Fundersul->SetTabVisible(regras.fundersul);
    if (regras.fundersul) {
        // A stored code the tables no longer hold has shown its message;
        // the item still opens.
        try {
            // Runs the exit checks; a refusal raises EAbort, which is swallowed here.
            ForcaOnExit();
        } catch (const EAbort&) {
        }
    }
    // Each of the three CSTs decides its own deferred-ICMS edit.
    HabilitaIcmsDiferido(cst, dbIcmsDiferidoGeral);
    HabilitaIcmsDiferido(Texto(item, "CST_SIMPLES_NACIONAL"), dbIcmsDiferidoSN);
    HabilitaIcmsDiferido(Texto(item, "CST_CONSUMIDOR_FINAL"), dbIcmsDiferidoCF);
    HabilitaCodigoDae();
    // A flag of 1 enables the four deduction boxes; any other value disables them.
    const bool excecaoPisCofins = Numero(item, "POSSUI_EXCECAO_BASE_PIS_COFINS") == 1;
    for (TDBCheckBox* deducao :
         {DBCB_DEDUZ_ICMS_BASE_PIS, DBCB_DEDUZ_ICMS_BASE_COFINS, DBCB_DEDUZ_FECP_BASE_PIS, DBCB_DEDUZ_FECP_BASE_COFINS})
        deducao->SetEnabled(excecaoPisCofins);
    MostraPaginaDief(regras.dief);
    // Ends on "Geral", and focuses the reduction edit only if that page is actually showing.
    PageControl1->SetActivePage(TabGeral);
    if (TabGeral->Showing() && DBEdit6->CanFocus()) DBEdit6->SetFocus();
    // The benefit list is read again for this item, after the pages are settled.
    ReabreLista(*Qr_BeneficioFiscal);
    AjustaTributacaoMonofasica(regras);
    // Locking comes last, so no earlier step can re-enable a control afterwards.
    if (SomenteLeitura()) TravaCampos();
    // The child-list buttons are refreshed last, after locking and after the lists were reopened.
    AtualizaBotoesListas();
}

// Hides the tabs of "Geral", "Impostos Agregados" and "Pauta". For country code "55" it shows the
// first two as tabs with "Geral" active; for any other country it switches to button style with
// "Impostos Agregados" active.
void TF_Grupo_Icms_Item::MostraAbasDoPais() {
    PageControl1->SetStyle(tsTabs);
    PageControl1->SetActivePage(TabGeral);
    for (TTabSheet* aba : {TabGeral, TabImpostoAgregado, TabProdutoPauta}) aba->SetTabVisible(false);
    if (PaisDaEmpresa() == "55") {
        TabGeral->SetTabVisible(true);
        TabImpostoAgregado->SetTabVisible(true);
        PageControl1->SetActivePage(TabGeral);
        return;
    }
    PageControl1->SetStyle(tsButtons);
    PageControl1->SetActivePage(TabImpostoAgregado);
}

// Reopens the configuration query on each call. For the kPaisRubro country, the CST label reads
// "Rubro", the discount panel and pages are hidden, the form shrinks by the pages' height, and the
// Inciso edit shows and is enabled.
void TF_Grupo_Icms_Item::AjustaLayoutDaInstalacao() {
    Q_ConfigTulva->Close();
    Q_ConfigTulva->Open();
    const bool rubro = Q_ConfigTulva->FieldByName("codigo_pais_empresa")->AsFloat() == kPaisRubro;
    Label7->SetCaption(rubro ? "Rubro" : "Situação Tributária");
    PnlDesconto->SetVisible(!rubro);
    PageControl1->SetVisible(!rubro);
    SetClientHeight(rubro ? kAlturaCliente - PageControl1->Height() : kAlturaCliente);
    LblInciso->SetVisible(rubro);
    DBEditInciso->SetVisible(rubro);
    DBEditInciso->SetEnabled(rubro);
}

// An unset type counts as "Geral" only for a stored item with both type and rate empty; otherwise
// the rate shows only when the type is "G".
void TF_Grupo_Icms_Item::MostraFundoPobreza(bool alterando) {
    TField* tipo = MainTable->FieldByName("TIPO_FUNDO_POBREZA_DIFAL");
    TField* aliquota = MainTable->FieldByName("ALIQUOTA_FUNDO_POBREZA_DIFAL");
    // Unset on a stored item, the type counts as "Geral" until the user
    // chooses one.
    const bool semTipo = alterando && tipo->AsString().empty() && aliquota->AsString().empty();
    // With a stored item whose type and rate are both empty, semTipo is true and the rate shows; a
    // type "P" hides it.
    MostraAliquotaFundoPobreza(semTipo || tipo->AsString() == "G");
}

// A blank CST never queries the table: its flag is Null, which InteiroOuZero turns into 0.
void TF_Grupo_Icms_Item::HabilitaIcmsDiferido(const std::string& cst, TDBEdit* edit) {
    const Variant flag = cst.empty() ? Variant::Null() : ValorDaCst("diferimento", cst);
    HabilitaDiferimento(cst, edit, InteiroOuZero(flag));
}

// True whenever either save flag is set, that is, while objects are being saved or when any have
// been saved.
bool TF_Grupo_Icms_Item::SomenteLeitura() const { return SaveObjectsNow || SavedObjectsCount > 0; }

// Check boxes and radio groups are tested first, because they are controls too; they become
// read-only, while every other control goes through HabilitaEdicao.
void TF_Grupo_Icms_Item::TravaCampos() {
    for (int i = 0; i < ComponentCount(); ++i) {
        TComponent* componente = Components(i);
        if (auto* caixa = dynamic_cast<TDBCheckBox*>(componente)) caixa->SetReadOnly(true);
        else if (auto* grupo = dynamic_cast<TDBRadioGroup*>(componente)) grupo->SetReadOnly(true);
        else if (auto* controle = dynamic_cast<TControl*>(componente)) HabilitaEdicao(controle, false);
    }
}

// The query is closed before the parameter changes, then opened with the current item's key.
void TF_Grupo_Icms_Item::ReabreLista(TQuery& lista) {
    lista.Close();
    lista.ParamByName("sequencial_item_grupo_icms")
        ->SetValue(MainTable->FieldByName("SEQUENCIAL_ITEM_GRUPO_ICMS")->Value());
    lista.Open();
}

// ----------------------------------------------------------------- tab change

void TF_Grupo_Icms_Item::PageControl1Change(TObject*) {
    // Each page gets its own refresh or focus move when it opens; the other pages need nothing.
    TTabSheet* pagina = PageControl1->ActivePage();
    if (pagina == tabSimplesNacional) HabilitaSimplesNacional(ckbPossuiExcecaoSimplesNacional->Checked());
    else if (pagina == tabConsumidorFinal) ControleConsumidorFinal();
    else if (pagina == TabS_BeneficioFiscal && Grid_BeneficioFiscal->CanFocus()) Grid_BeneficioFiscal->SetFocus();
    else if (pagina == TabProdutoPauta && Pn_Pauta->CanFocus()) Pn_Pauta->SetFocus();
}

// After the base creates the new item, focus goes to the destination when it can.
void TF_Grupo_Icms_Item::B_NovoClick(TObject* Sender) {
    TF_DetailGrid2::B_NovoClick(Sender);
    if (DBEdit4->CanFocus()) DBEdit4->SetFocus();
}

// ---------------------------------------------------------------- child lists

namespace {

// Inactive or empty lists count as having no rows.
bool TemLinhas(const TQuery& lista) { return lista.Active() && !lista.IsEmpty(); }

// Sets the same state on the buttons and, when one is given, on the menu item.
void Habilita(std::initializer_list<TControl*> botoes, TMenuItem* item, bool habilitado) {
    for (TControl* botao : botoes) botao->SetEnabled(habilitado);
    if (item) item->SetEnabled(habilitado);
}

}  // namespace

// Read-only mode refuses every action; otherwise each action follows its NO_ flag.
bool TF_Grupo_Icms_Item::Permite(TAcaoLista acao) const {
    if (SomenteLeitura()) return false;
    switch (acao) {
        case TAcaoLista::Novo: return !NO_Insert;
        case TAcaoLista::Altera: return !NO_Update;
        case TAcaoLista::Exclui: return !NO_Delete;
    }
    return false;
}

// The editor must provide the operation and the right must allow it; changing or deleting also
// needs a row to work on.
bool TF_Grupo_Icms_Item::PodeAbrir(const TEditorLinhaFilha& editor, TAcaoLista acao, const TQuery& lista) const {
    const auto& operacao = acao == TAcaoLista::Novo     ? editor.Novo
                           : acao == TAcaoLista::Altera ? editor.Altera
                                                        : editor.Exclui;
    return operacao && Permite(acao) && (acao == TAcaoLista::Novo || TemLinhas(lista));
}

// Popup items follow their buttons; the benefit list has no menu.
void TF_Grupo_Icms_Item::AtualizaBotoesListas() {
    Habilita({b_adiciona}, Adiciona1, PodeAbrir(EditorImposto, TAcaoLista::Novo, *Q_Imposto));
    Habilita({b_modifica}, Modifica1, PodeAbrir(EditorImposto, TAcaoLista::Altera, *Q_Imposto));
    Habilita({b_exclui}, Exclui1, PodeAbrir(EditorImposto, TAcaoLista::Exclui, *Q_Imposto));
    Habilita({b_AdicionaProduto}, MenuItem1, PodeAbrir(EditorProdutoPauta, TAcaoLista::Novo, *Q_ItemProdutosPauta));
    Habilita({b_ExcluiProduto}, MenuItem3, PodeAbrir(EditorProdutoPauta, TAcaoLista::Exclui, *Q_ItemProdutosPauta));
    Habilita({Spb_AdicionarBeneficioFiscal}, nullptr,
             PodeAbrir(EditorBeneficioFiscal, TAcaoLista::Novo, *Qr_BeneficioFiscal));
    Habilita({Spb_AtualizaBeneficioFiscal}, nullptr,
             PodeAbrir(EditorBeneficioFiscal, TAcaoLista::Altera, *Qr_BeneficioFiscal));
    Habilita({Spb_ExcluirBeneficioFiscal}, nullptr,
             PodeAbrir(EditorBeneficioFiscal, TAcaoLista::Exclui, *Qr_BeneficioFiscal));
}

// Refuses without rights, stops quietly when the list cannot open, stores a new item first if
// asked, then runs the editor and, whatever happens, rereads and refreshes.
void TF_Grupo_Icms_Item::AbreLinha(TQuery*& lista, const TEditorLinhaFilha& editor, TAcaoLista acao, bool gravaItemNovo,
                                   bool reabre) {
    // The action's index picks the refusal text, so TAcaoLista must keep the order Novo, Altera,
    // Exclui.
    RecusaSemDireito(!Permite(acao), kOperacaoDaLista[static_cast<int>(acao)]);
    if (!PodeAbrir(editor, acao, *lista)) return;
    // A child row needs its item stored.
    if (gravaItemNovo && MainTable->State() == dsInsert) {
        // Grava stores the new item so the child row has its key; Altera puts the item back into
        // edit.
        Grava();
        Altera();
    }
    const auto& operacao = acao == TAcaoLista::Novo     ? editor.Novo
                           : acao == TAcaoLista::Altera ? editor.Altera
                                                        : editor.Exclui;
    // Rereads the list and refreshes the buttons even when the editor throws.
    TryFinally([&] { operacao(lista); },
               [&] {
                   if (reabre) ReabreLista(*lista);
                   AtualizaBotoesListas();
               });
}

// Read again once the row's editor closes, so the list keeps no formula.
void TF_Grupo_Icms_Item::b_adicionaClick(TObject*) {
    AbreLinha(Q_Imposto, EditorImposto, TAcaoLista::Novo, true, true);
}
void TF_Grupo_Icms_Item::b_modificaClick(TObject*) {
    // The item is not stored first; only a new row needs it.
    AbreLinha(Q_Imposto, EditorImposto, TAcaoLista::Altera, false, true);
}
void TF_Grupo_Icms_Item::b_excluiClick(TObject*) {
    // A deletion does not reread the list.
    AbreLinha(Q_Imposto, EditorImposto, TAcaoLista::Exclui, false, false);
}

// Menu items and the double click go through the buttons' enabled state, so they obey the same
// rules.
void TF_Grupo_Icms_Item::Adiciona1Click(TObject*) {
    if (b_adiciona->Enabled()) b_adiciona->Click();
}
void TF_Grupo_Icms_Item::Modifica1Click(TObject*) {
    if (b_modifica->Enabled()) b_modifica->Click();
}
void TF_Grupo_Icms_Item::Exclui1Click(TObject*) {
    if (b_exclui->Enabled()) b_exclui->Click();
}
void TF_Grupo_Icms_Item::DBGrid1DblClick(TObject*) {
    if (b_modifica->Enabled()) b_modifica->Click();
}

// Shows the rate with thousands separators and two decimals.
void TF_Grupo_Icms_Item::Q_ImpostoAfterOpen(TDataSet* DataSet) {
    if (auto* aliquota = dynamic_cast<TNumericField*>(DataSet->FieldByName("aliquota")))
        aliquota->SetDisplayFormat(",0.00");
}

// The next order is the largest stored order plus one, or 1 when none is stored; orders 1, 2 and 5
// give 6. The id comes from the sequence and the rate starts at 0.
void TF_Grupo_Icms_Item::Q_ImpostoNewRecord(TDataSet* DataSet) {
    const Variant item = MainTable->FieldByName("SEQUENCIAL_ITEM_GRUPO_ICMS")->Value();
    auto ordem =
        QueryOn("Data_Base", {"select (nvl(max(i.ordem),0) + 1)  ordem from tulva_ven.item_grupo_icms_imposto i",
                              " where i.sequencial_item_grupo_icms = :sequencial_item_grupo_icms "});
    ordem->ParamByName("sequencial_item_grupo_icms")->SetValue(item);
    ordem->Open();
    DataSet->FieldByName("id_item_grupo_icms_imposto")
        ->SetAsFloat(ProximoSequencial("tulva_ven.sq_item_grupo_icms_imposto"));
    DataSet->FieldByName("sequencial_item_grupo_icms")->SetValue(item);
    DataSet->FieldByName("aliquota")->SetAsFloat(0);
    DataSet->FieldByName("ordem")->SetValue(ordem->FieldByName("ordem")->Value());
}

// Storing a new item first gives the pauta row its item key.
void TF_Grupo_Icms_Item::b_AdicionaProdutoClick(TObject*) {
    AbreLinha(Q_ItemProdutosPauta, EditorProdutoPauta, TAcaoLista::Novo, true, false);
}
void TF_Grupo_Icms_Item::b_ExcluiProdutoClick(TObject*) {
    AbreLinha(Q_ItemProdutosPauta, EditorProdutoPauta, TAcaoLista::Exclui, false, false);
}
void TF_Grupo_Icms_Item::MenuItem1Click(TObject*) {
    if (b_AdicionaProduto->Enabled()) b_AdicionaProduto->Click();
}
void TF_Grupo_Icms_Item::MenuItem3Click(TObject*) {
    if (b_ExcluiProduto->Enabled()) b_ExcluiProduto->Click();
}

// A new pauta row gets its id from the sequence and the key of the current item.
void TF_Grupo_Icms_Item::Q_ItemProdutosPautaNewRecord(TDataSet* DataSet) {
    DataSet->FieldByName("id_item_grupo_icms_prod_pauta")
        ->SetAsFloat(ProximoSequencial("tulva_ven.sq_item_grupo_icms_prod_pauta"));
    DataSet->FieldByName("sequencial_item_grupo_icms")
        ->SetValue(MainTable->FieldByName("SEQUENCIAL_ITEM_GRUPO_ICMS")->Value());
}

// Each refusal shows an error box and then calls Abort, so the post is cancelled.
void TF_Grupo_Icms_Item::Q_ItemProdutosPautaBeforePost(TDataSet* DataSet) {
    const auto recusa = [](const std::string& mensagem) {
        LibraryApplication().MessageBox(mensagem, ".:: Advertência ::.", MB_ICONERROR);
        Abort();
    };
    const std::string codigo = DataSet->FieldByName("CODIGO_PRODUTO")->AsString();
    // A blank product code is refused before any query runs.
    if (codigo.empty()) recusa("Por favor informe um produto!");
    auto produto = QueryOn("Data_Base", {"select p.sequencial_produto from tulva_ven.produto p",
                                         " where p.sequencial_grupo_icms = :sequencial_grupo_icms ",
                                         "   and p.codigo_produto = :codigo_produto "});
    produto->ParamByName("sequencial_grupo_icms")->SetValue(MainTable->FieldByName("SEQUENCIAL_GRUPO_ICMS")->Value());
    produto->ParamByName("codigo_produto")->SetAsString(codigo);
    produto->Open();
    // The product must belong to this item's ICMS group, not only exist.
    if (produto->IsEmpty()) recusa("O produto informado não pertence a este Grupo de Icms!");
    // Stores the product's key, the column the insert SQL writes.
    DataSet->FieldByName("sequencial_produto")->SetValue(produto->FieldByName("sequencial_produto")->Value());
}

// A new item is stored before a benefit row is added.
void TF_Grupo_Icms_Item::Spb_AdicionarBeneficioFiscalClick(TObject*) {
    AbreLinha(Qr_BeneficioFiscal, EditorBeneficioFiscal, TAcaoLista::Novo, true, true);
}
void TF_Grupo_Icms_Item::Spb_AtualizaBeneficioFiscalClick(TObject*) {
    // Unlike the tax list, changing a benefit also stores a new item first.
    AbreLinha(Qr_BeneficioFiscal, EditorBeneficioFiscal, TAcaoLista::Altera, true, true);
}
void TF_Grupo_Icms_Item::Spb_ExcluirBeneficioFiscalClick(TObject*) {
    // Deleting a benefit rereads the list, unlike the other two lists.
    AbreLinha(Qr_BeneficioFiscal, EditorBeneficioFiscal, TAcaoLista::Exclui, false, true);
}
// A double click opens the change only while its button is enabled.
void TF_Grupo_Icms_Item::View_BeneficioFiscalDblClick(TObject*) {
    if (Spb_AtualizaBeneficioFiscal->Enabled()) Spb_AtualizaBeneficioFiscal->Click();
}
