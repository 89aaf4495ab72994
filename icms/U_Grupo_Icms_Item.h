#pragma once

// The item editor of a tax group: one rule of how ICMS and the taxes
// aggregated to it are computed for one destination, order category,
// operation nature and tax situation. The items form creates it for one
// use and shows it over its own item query; every data control edits that
// query's current row through the items form's DS_Item_Grupo_Icms. Three
// child lists of the item (aggregated taxes, products outside the price
// guideline, fiscal benefits) are saved by row editors of their own.

#include "framework/C_DetailGrid2.h"
#include "icms/AplicadorDasRegras.h"
#include "icms/RegrasDoItem.h"
#include "icms/U_Grupo_Icms_Detalhe.h"
#include "platform/db/DBTables.h"
#include "platform/dx/cxGrid.h"
#include "platform/dx/cxGridDBBandedTableView.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/DBCtrls.h"
#include "platform/vcl/DBGrids.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/RadioGroup.h"
#include "platform/vcl/StdCtrls.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

class TF_Grupo_Icms_Detalhe;

// What the buttons of one child list open: the row editor's entry
// operations over the list's query. A list whose row editor is not set
// keeps its buttons disabled.
struct TEditorLinhaFilha {
    std::function<void(TQuery*& Lista)> Novo;
    std::function<void(TQuery*& Lista)> Altera;
    std::function<void(TQuery*& Lista)> Exclui;
};

class TF_Grupo_Icms_Item_BeneficioFiscal;

class TF_Grupo_Icms_Item : public TF_DetailGrid2 {
public:
    explicit TF_Grupo_Icms_Item(TComponent* AOwner);
    ~TF_Grupo_Icms_Item() override;

    // Header
    TPanel* Panel3;
    TLabel* Label5;
    TLabel* Label7;
    TLabel* Label8;
    TLabel* LblInciso;
    TDBEdit* DBEdit4;
    TSpeedButton* b_destino;
    TDBText* DBText2;
    TDBEdit* DBEdit2;
    TSpeedButton* B_Pesquisa;
    TDBText* DBText1;
    TDBEdit* DBEdit1;
    TSpeedButton* b_categoria;
    TDBText* DBText3;
    TDBEdit* DBEdit3;
    TSpeedButton* b_tributaria;
    TDBText* DBText4;
    TDBEdit* DBEdit5;
    TSpeedButton* SpB_TributacaoMonofasica;
    TDBEdit* DBEditInciso;

    TPanel* PnlDesconto;
    TDBEdit* DBEdit11;

    TPanel* Panel6;
    TDBMemo* DBMemo1;
    TDBCheckBox* AdrockDBCheckBox1;
    TDBCheckBox* AdrockDBCheckBox2;
    TDBCheckBox* AdrockDBCheckBox3;

    TPageControl* PageControl1;
    TTabSheet* TabGeral;
    TTabSheet* TabImpostoAgregado;
    TTabSheet* TabProdutoPauta;
    TTabSheet* TabSheet1;
    TTabSheet* TabSheet3;
    TTabSheet* TabS_BeneficioFiscal;
    TTabSheet* TabSheet2;
    TTabSheet* tbsDIFAL;
    TTabSheet* tabSimplesNacional;
    TTabSheet* tabConsumidorFinal;
    TTabSheet* TBS_Fundersul;
    TTabSheet* tabBeneficioFiscal;
    TTabSheet* tabDief;

    // "Geral"
    TLabel* Label6;
    TDBEdit* DBEdit6;
    TDBEdit* dbIcmsDiferidoGeral;
    TDBEdit* dbeFundeinfra;
    TLabel* Lbl_MotivoReducao;
    TDBRadioGroup* RdG_MotivoReducao;
    TLabel* Lbl_AliquotaDestino;
    TDBEdit* Edt_AliquotaDestino;
    TLabel* Label50;
    TLabel* Lbl_AliquotaIcmsRetido;
    TDBEdit* Edt_AliquotaIcmsRetido;
    TLabel* Label53;
    TDBEdit* Edt_AliquotaIcmsRetencao;
    TDBCheckBox* AdrockDBCheckBox4;
    TDBCheckBox* DBCheckBox3;
    TDBCheckBox* cxCalculaICMSRetido;
    TGroupBox* GroupBox6;
    TDBCheckBox* dbcheckDescontaIcmsIsento;
    TDBEdit* DBEdit22;
    TGroupBox* GroupBox1;
    TDBEdit* DBEdit7;
    TDBEdit* DBEdit8;
    TDBEdit* DBEdit9;
    TDBEdit* DBEdit10;
    TDBCheckBox* DBCB_POSSUI_EXCECAO_BASE_PIS_COFINS;
    TGroupBox* GroupBox8;
    TDBCheckBox* DBCB_DEDUZ_ICMS_BASE_PIS;
    TDBCheckBox* DBCB_DEDUZ_ICMS_BASE_COFINS;
    TDBCheckBox* DBCB_DEDUZ_FECP_BASE_PIS;
    TDBCheckBox* DBCB_DEDUZ_FECP_BASE_COFINS;

    // "Impostos Agregados"
    TDBGrid* DBGrid1;
    TButton* b_adiciona;
    TButton* b_modifica;
    TButton* b_exclui;

    // "Pauta"
    TPanel* Pn_Pauta;
    TDBCheckBox* CkB_NaoUtilizaPautaICMS;
    TDBCheckBox* CkB_NaoUtilizaPautaICMSST;
    TDBGrid* DBGrid2;
    TButton* b_AdicionaProduto;
    TButton* b_ExcluiProduto;
    TPopupMenu* PopupMenu3;
    TMenuItem* MenuItem1;
    TMenuItem* MenuItem3;

    // "Crédito Presumido (MS)"
    TDBEdit* DBEdit12;
    TSpeedButton* B_EmpresaLocal;
    TDBText* DBText5;
    TDBEdit* DBEdit13;
    TSpeedButton* B_Especie;
    TDBText* DBText6;
    TDBEdit* DBEdit14;
    TSpeedButton* B_Fornecedor;
    TDBText* DBText7;
    TDBEdit* DBEdit15;
    TSpeedButton* B_ContaContabil;
    TDBText* DBText8;
    TDBEdit* DBEdit16;
    TSpeedButton* B_Objeto_Custo;
    TDBText* DBText9;
    TDBCheckBox* DBCheckBox1;
    TDBEdit* DBEdit17;
    TDBEdit* DBEdit18;

    // "Crédito Presumido (MT)"
    TDBEdit* DBEdit23;

    // "Benefício Fiscal"
    TPanel* Panel5;
    TSpeedButton* Spb_AdicionarBeneficioFiscal;
    TSpeedButton* Spb_AtualizaBeneficioFiscal;
    TSpeedButton* Spb_ExcluirBeneficioFiscal;
    TcxGrid* Grid_BeneficioFiscal;
    TcxGridDBBandedTableView* View_BeneficioFiscal;

    // "Substituição Tributária Antecipada "
    TDBEdit* DBEdit19;
    TDBEdit* DBEdit20;
    TDBEdit* DBEdit21;
    TDBEdit* DBEdtReducaoSTAntecipado;
    TDBCheckBox* DBCheckBox2;
    TDBRadioGroup* cxDBRG_TipoDocumentoIcmsstAntec;
    TDBEdit* DBEdit_CODIGO_DAE;

    // "DIFAL"
    TDBEdit* edtAliquotaInternaDestino;
    TDBEdit* edtAliquotaInternaReducaoDestino;
    TDBRadioGroup* rdgAliqFundoPobreza;
    TDBEdit* edtAliquotaFundoPobreza;
    TLabel* lblPercAliquotaFundoPobreza;
    TDBRadioGroup* grpFormaDifalConsumidor;
    TDBRadioGroup* grpFormaDifalNaoContribuinte;

    // "Simples Nacional"
    TDBCheckBox* ckbPossuiExcecaoSimplesNacional;
    TPanel* pCliente;
    TDBEdit* edtCSTSimplesNacional;
    TSpeedButton* btnCSTSimplesNacional;
    TDBText* txtCSTSimplesNacional;
    TDBEdit* edtAliquotaSimplesNacional;
    TDBEdit* edtReducaoSimplesNacional;
    TDBMemo* memObsSimplesNacional;
    TDBEdit* dbIcmsDiferidoSN;
    TPanel* pSubstituicaoTributaria;
    TDBEdit* edtMargemSimples;
    TDBEdit* edtReducaoSimples;
    TDBEdit* edtAnulacaoSimples;
    TDBEdit* edtInternoSimples;
    TDBCheckBox* cxICMSRetidoSimples;
    TPanel* pCredito;
    TDBEdit* edtRetencaoSimplesNacional;
    TDBEdit* edtPresumidoSimplesNacional;

    // "Consumidor Final"
    TPanel* pConsumidor;
    TDBEdit* edt_CST_CONSUMIDOR_FINAL;
    TSpeedButton* btn_CST_CONSUMIDOR_FINAL;
    TDBEdit* edtCSTDescricaoCONSUMIDOR_FINAL;
    TDBEdit* edtAliquotaConsumidorFinal;
    TDBEdit* edtReducaoConsumidorFinal;
    TDBMemo* edtObservacaoConsumidorFinal;
    TDBEdit* dbIcmsDiferidoCF;
    TPanel* pSubstituicaoTributariaC;
    TDBEdit* edtMargemC;
    TDBEdit* edtReducaoC;
    TDBEdit* edtAnulacaoC;
    TDBEdit* edtICMSInternoC;
    TDBCheckBox* cxICMSRetidoC;

    // "Fundersul"
    TDBEdit* DBE_Aliquota;
    TDBCheckBox* DBCHK_GeraTituloPagar;
    TDBEdit* DBE_EmpresaLocal;
    TDBEdit* DBE_Especie;
    TDBEdit* DBE_Fornecedor;
    TDBEdit* DBE_ContaContabil;
    TDBEdit* DBE_ObjetoCusto;
    TSpeedButton* B_EmpresaLocalFundersul;
    TSpeedButton* B_EspecieFundersul;
    TSpeedButton* B_FornecedorFundersul;
    TSpeedButton* B_ContaContabilFundersul;
    TSpeedButton* B_ObjetoCustoFundersul;
    TLabel* LBL_DescEmpresa;
    TLabel* LBL_DescEspecie;
    TLabel* LBL_DescFornecedor;
    TLabel* LBL_DescContaContabil;
    TLabel* LBL_DescObjetoCusto;

    // "Beneficio Fiscal ICMS"
    TDBEdit* dbeAliquotaDesoneracao;

    // "DIEF"
    TDBLookupComboBox* dblkcbbOPERACAO_ST_DIEF;
    TDBLookupComboBox* dblkcbbOPERACAO_ST_DIEF_SEM;

    // Data sets, on "Data_Base"
    TQuery* Q_Imposto;
    TDataSource* DS_Imposto;
    TUpdateSQL* Upd_Imposto;
    TQuery* Q_ItemProdutosPauta;
    TDataSource* DS_ItemProdutosPauta;
    TUpdateSQL* UPD_ItemProdutosPauta;
    TQuery* Q_ConfigTulva;
    TQuery* Q_ContaContabil;
    TQuery* Q_CalculaPresumido;
    TQuery* Q_SituacaoTributaria;
    TQuery* Q_DiefCom;
    TDataSource* DS_DiefCom;
    TQuery* Q_DiefSem;
    TDataSource* DS_DiefSem;
    TQuery* Qr_BeneficioFiscal;
    TDataSource* DS_BeneficioFiscal;
    TUpdateSQL* Upd_BeneficioFiscal;

    // The row editors of the three child lists, set by LigaImpostosProdutos and
    // LigaBeneficiosFiscais.
    TEditorLinhaFilha EditorImposto;
    TEditorLinhaFilha EditorProdutoPauta;
    TEditorLinhaFilha EditorBeneficioFiscal;
    // The child lists' buttons: enabled when the list's row editor is set,
    // the user has the right and (to change or delete) the list has rows;
    // who sets a row editor again has them follow.
    void AtualizaBotoesListas();
    // Shown read-only: opened for a change by a user without update rights.
    bool SomenteLeitura() const;

    // What the applier, the item validation and the benefit forms call.
    void verificarRed();
    // The item row as its checks read it, with the editor's fields.
    TLinhaItem Linha() const;
    void validaReducao();
    // What the CST lets the user give in the header: the rate unless its
    // taxation type is 2, the reduction unless its reduction type is 0; a
    // monophasic CST has its own layout (the amount from its look-up, the
    // reduction for "015" only).
    struct TCamposDaCst {
        bool aliquota;
        bool reducao;
    };
    static TCamposDaCst CamposPermitidosPelaCst(const std::string& cst);
    // What the item's CST, destination, operation nature and the
    // configuration open, lock and zero now.
    TRegrasDoItem Regras() const;
    // The rules' one way to write the row: only a change, and never while
    // the opening works out what is shown, enabled and locked.
    void DefineCampo(TField* campo, const Variant& valor);
    void usaDifal();
    void controleSubstituicaoTributaria(const TRegrasDoItem& regras);
    // The header's rate or ad rem layout; last of the CST's rules.
    void AjustaTributacaoMonofasica(const TRegrasDoItem& regras);
    static bool NaturezaDief(double Codigo);
    // The DIEF page, its lists opened when it shows.
    void MostraPaginaDief(bool dief);
    void dbcheckDescontaIcmsIsentoClick(TObject* Sender);
    bool Fn_VerificaBeneficioFiscal(double P_SequencialItemGrupoIcms, double P_IdGrupoIcmsBeneficioFiscal,
                                    double P_CodigoEmpresa, std::string P_BeneficioFiscal, std::string P_UF);
    void verifica_conta_contabil(double conta);

    // A code field's look-up and exit check as its layout row states them:
    // the handlers its button and its edit run, which both go to UsaCodigo;
    // the button's ends in the exit handler, with the button as sender.
    // The look-up: the list (the lines of F_PesquisaGlobal, without its
    // search panel, or the select of F_PesquisaGlobal2 searching its second
    // column "Contendo"), the column of the choice, the key column it goes
    // to and how, where the cursor goes first. The exit: the description of
    // the code (a column of its table, found by the code read as text, as a
    // number or as a region code, or the editor's own look-up), what an
    // empty code does, the refusal of a code not found with its message,
    // and what runs before and after: the editor's own steps, then the
    // rules the applier applies.
    struct TPesquisaCodigo {
        enum class TFoco { Nenhum, Sempre, SePuder };
        enum class TGuarda { Texto, Numero, Valor };
        enum class TLeitura { Texto, Numero, Regiao };
        enum class TVazio {
            // Looked up as any other code.
            Descreve,
            // Its description is cleared and the exit ends.
            LimpaDescricao,
            // The code is cleared instead of looked up; the checks go on.
            LimpaCodigo,
            // The exit ends.
            Para,
        };
        enum class TRecusa {
            Nenhuma,
            // A code its table does not hold; the cursor goes back when it can.
            Chave,
            // The same, where the cursor can go back; elsewhere the exit ends quietly.
            ChaveSoComFoco,
            // A code without a description; a blank code is told and kept.
            Descricao,
            // The same, the cursor left where it is.
            DescricaoSemFoco,
        };
        void (TF_Grupo_Icms_Item::*clique)(TObject*) = nullptr;
        void (TF_Grupo_Icms_Item::*saida)(TObject*) = nullptr;
        std::vector<std::string> linhas{};
        const char* select = nullptr;
        std::string (TF_Grupo_Icms_Item::*lista)() = nullptr;
        int coluna = 1;
        const char* chave = nullptr;
        TGuarda guarda = TGuarda::Texto;
        TFoco foco = TFoco::Nenhum;
        // The button does nothing while it is disabled.
        bool soHabilitado = false;
        // F3 in the edit clicks the button while the button is enabled.
        bool f3 = true;
        const char* tabela = nullptr;
        const char* descricao = nullptr;
        const char* chaveTabela = nullptr;
        const char* condicao = "";
        std::string (TF_Grupo_Icms_Item::*condicaoDoForm)() = nullptr;
        Variant (TF_Grupo_Icms_Item::*busca)() = nullptr;
        TLeitura leitura = TLeitura::Texto;
        TVazio vazio = TVazio::Descreve;
        // Described only while the item is being edited.
        bool descreveEditando = false;
        TRecusa recusa = TRecusa::Nenhuma;
        const char* naoEncontrado = nullptr;
        TMsgDlgType tipoMensagem = mtError;
        void (TF_Grupo_Icms_Item::*antes)() = nullptr;
        void (TF_Grupo_Icms_Item::*depois)() = nullptr;
        void (TAplicadorDasRegras::*regras)() = nullptr;
    };

private:
    // The code fields' layout rows: they name the handlers below.
    struct TLinhasDeCodigo;

    void FormCreate(TObject* Sender);
    void FormShow(TObject* Sender);
    void PageControl1Change(TObject* Sender);
    void B_NovoClick(TObject* Sender);

    void b_adicionaClick(TObject* Sender);
    void b_modificaClick(TObject* Sender);
    void b_excluiClick(TObject* Sender);
    void Adiciona1Click(TObject* Sender);
    void Modifica1Click(TObject* Sender);
    void Exclui1Click(TObject* Sender);
    void DBGrid1DblClick(TObject* Sender);
    void Q_ImpostoAfterOpen(TDataSet* DataSet);
    void Q_ImpostoNewRecord(TDataSet* DataSet);

    void b_AdicionaProdutoClick(TObject* Sender);
    void b_ExcluiProdutoClick(TObject* Sender);
    void MenuItem1Click(TObject* Sender);
    void MenuItem3Click(TObject* Sender);
    void Q_ItemProdutosPautaNewRecord(TDataSet* DataSet);
    void Q_ItemProdutosPautaBeforePost(TDataSet* DataSet);

    void Spb_AdicionarBeneficioFiscalClick(TObject* Sender);
    void Spb_AtualizaBeneficioFiscalClick(TObject* Sender);
    void Spb_ExcluirBeneficioFiscalClick(TObject* Sender);
    void View_BeneficioFiscalDblClick(TObject* Sender);

    // The CST's row of its table (none for an empty code).
    static TFatosDaCst FatosDaCst(const std::string& cst);
    void usaDifal(const TRegrasDoItem& regras);
    void pr_HabilitaExcecaoBaseCalculoPisCofins();
    void HabilitaFundersul(const bool AStatus, const TColor ACor, const bool AClearFields);
    void ForcaOnExit();
    // The ICMS-deferral edit by the deferral flag of the CST; a CST that
    // the table does not hold, or holds without a flag, locks the edit.
    void HabilitaIcmsDiferido(const std::string& cst, TDBEdit* edit);

    // Tax rules
    // Wires the rules' events and sets their queries' statements; the
    // constructor's last step.
    void LigaRegras();
    // The poverty-fund rate shows for the type "Geral"; for any other type
    // it is hidden and cleared.
    void MostraAliquotaFundoPobreza(bool geral);
    void DBEdit6Exit(TObject* Sender);
    void rdgAliqFundoPobrezaClick(TObject* Sender);
    void ckbPossuiExcecaoSimplesNacionalClick(TObject* Sender);
    void DBCB_POSSUI_EXCECAO_BASE_PIS_COFINSClick(TObject* Sender);
    void cxDBRG_TipoDocumentoIcmsstAntecClick(TObject* Sender);
    void DBEdit20Exit(TObject* Sender);
    void DBEdit17Exit(TObject* Sender);
    void edtRetencaoSimplesNacionalExit(TObject* Sender);
    void Q_SituacaoTributariaBeforeOpen(TDataSet* DataSet);
    // Look-ups and field checks
    void LigaPesquisas();
    void B_PesquisaClick(TObject* Sender);
    void b_destinoClick(TObject* Sender);
    void b_categoriaClick(TObject* Sender);
    void b_tributariaClick(TObject* Sender);
    void btnCSTSimplesNacionalClick(TObject* Sender);
    void btn_CST_CONSUMIDOR_FINALClick(TObject* Sender);
    void SpB_TributacaoMonofasicaClick(TObject* Sender);
    void DBEdit2Exit(TObject* Sender);
    void DBEdit4Exit(TObject* Sender);
    void DBEdit1Exit(TObject* Sender);
    void DBEdit3Exit(TObject* Sender);
    void edtCSTSimplesNacionalExit(TObject* Sender);
    void edt_CST_CONSUMIDOR_FINALExit(TObject* Sender);
    // The retention account's and cost object's own checks, around their
    // codes' exit checks.
    void LeContaRetencao();
    void ConfereContaRetencao();
    void ConfereObjetoCustoRetencao();
    // F_PesquisaGlobal over the lines, without its search panel: the value
    // of column coluna (from 1) of the row chosen, Null when cancelled.
    static Variant EscolheNaPesquisa(const std::vector<std::string>& linhas, int coluna);
    using THandler = void (TF_Grupo_Icms_Item::*)(TObject*);
    // The one way of every code field's handlers (TULVA_HANDLER_DE_CODIGO):
    // the handler's layout row, the one place that pairs it with its edit
    // and button, says whether it is the button's or the exit.
    void UsaCodigo(THandler handler, TObject* Sender);
    // The retention's and the Fundersul's account lists; the retention's
    // cost objects, of its account when it has several.
    std::string ListaContasRetencao();
    std::string ListaContasFundersul();
    std::string ListaObjetosCustoRetencao();
    static constexpr const char* kObjetosCustoAtivos =
        "SELECT Descricao \"Descrição\", Codigo_Objeto_Custo \"Código\" FROM TULVA_GER.OBJETO_CUSTO WHERE Ativo = 1";

    // Retention and Fundersul payables
    void LigaTitulos();
    // After the opening has read the retention account: a stored account
    // the company no longer has is told (the item keeps it).
    void AvisaContaRetencaoNaoEncontrada();
    void B_EmpresaLocalClick(TObject* Sender);
    void B_EspecieClick(TObject* Sender);
    void B_FornecedorClick(TObject* Sender);
    void B_ContaContabilClick(TObject* Sender);
    void B_Objeto_CustoClick(TObject* Sender);
    void DBEdit12Exit(TObject* Sender);
    void DBEdit13Exit(TObject* Sender);
    void DBEdit14Exit(TObject* Sender);
    void DBEdit15Exit(TObject* Sender);
    void DBEdit16Exit(TObject* Sender);
    void DBCheckBox1Click(TObject* Sender);
    void DBCHK_GeraTituloPagarClick(TObject* Sender);
    void TBS_FundersulShow(TObject* Sender);
    void DBE_EmpresaLocalExit(TObject* Sender);
    void DBE_EspecieExit(TObject* Sender);
    void DBE_FornecedorExit(TObject* Sender);
    void DBE_ContaContabilExit(TObject* Sender);
    void DBE_ObjetoCustoExit(TObject* Sender);
    void DBE_AliquotaExit(TObject* Sender);
    void B_EmpresaLocalFundersulClick(TObject* Sender);
    void B_EspecieFundersulClick(TObject* Sender);
    void B_FornecedorFundersulClick(TObject* Sender);
    void B_ContaContabilFundersulClick(TObject* Sender);
    void B_ObjetoCustoFundersulClick(TObject* Sender);
    // The Fundersul species as its list shows it: code and description.
    Variant DescricaoEspecieFundersul();
    std::string CondicaoContaFundersul();
    // Aggregated taxes and products
    // Creates their row editors and hands them to the lists' buttons.
    void LigaImpostosProdutos();

    // Fiscal benefits of the item
    void Qr_BeneficioFiscalAfterOpen(TDataSet* DataSet);
    void Qr_BeneficioFiscalNewRecord(TDataSet* DataSet);
    void Qr_BeneficioFiscalBeforePost(TDataSet* DataSet);
    void UsaTelaBeneficio(const std::function<void(TF_Grupo_Icms_Item_BeneficioFiscal&)>& acao);
    void LigaBeneficiosFiscais();

    enum class TAcaoLista { Novo, Altera, Exclui };

    // The items form that opened the editor; its item row is the one edited.
    TF_Grupo_Icms_Detalhe& Itens() const;
    static TDataSource* FonteDoItem(TComponent* AOwner);
    void CriaBeneficios();
    void LigaEventos();

    // Steps of the opening.
    bool abrindo_ = false;
    void MostraAbasDoPais();
    void AjustaLayoutDaInstalacao();
    void MostraFundoPobreza(bool alterando);
    void TravaCampos();
    // Opens the list again on the item's key.
    void ReabreLista(TQuery& lista);

    bool Permite(TAcaoLista acao) const;
    bool PodeAbrir(const TEditorLinhaFilha& editor, TAcaoLista acao, const TQuery& lista) const;
    // Refuses an action the user has no right to; a new item is stored
    // first when the child row needs it.
    void AbreLinha(TQuery*& lista, const TEditorLinhaFilha& editor, TAcaoLista acao, bool gravaItemNovo, bool reabre);

    void HabilitaSimplesNacional(bool Habilita);
    void HabilitaCodigoDae();
    // The final-consumer substitution rule, run on entering its page.
    void ControleConsumidorFinal();
};

extern TF_Grupo_Icms_Item* F_Grupo_Icms_Item;

// A code field's handler, which names only itself: its layout row pairs it
// with its edit and button.
#define TULVA_HANDLER_DE_CODIGO(handler) \
    void TF_Grupo_Icms_Item::handler(TObject* Sender) { UsaCodigo(&TF_Grupo_Icms_Item::handler, Sender); }
