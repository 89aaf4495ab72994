#pragma once

// One fiscal benefit of a tax-group item: the benefit and its company (or,
// for "ID", the rate and reduction of the state resolution), the presumed
// credit with its decree and formula, the retention payable, and the codes
// and observation of the ledger and the EFD. The item editor creates the form
// for one add, change or delete over its own benefit rows; the controls are
// bound to the editor's data source of those rows.

#include "framework/C_DetailGrid2.h"
#include "platform/db/DBTables.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/DBCtrls.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/StdCtrls.h"

#include <memory>
#include <string>

class TF_Grupo_Icms_Item_BeneficioFiscal : public TF_DetailGrid2 {
public:
    explicit TF_Grupo_Icms_Item_BeneficioFiscal(TComponent* AOwner);
    ~TF_Grupo_Icms_Item_BeneficioFiscal() override;

    TPanel* Pnl_BeneficioFiscal;
    TLabel* Label_BeneficioFiscal;
    TDBLookupComboBox* DBLookupComboBox1;

    TPanel* Pnl_Empresa;
    TLabel* Label_Empresa;
    TDBEdit* Edit_CodigoEmpresa;
    TSpeedButton* SpB_Empresa;
    TDBText* DBText2;
    TLabel* Label_UF;
    TDBText* DBText3;

    TPanel* Pnl_Aliquota;
    TLabel* Label_Aliquota;
    TDBEdit* DBEdit3;
    TLabel* Label_AliquotaPercentual;

    TPanel* Pnl_Descreto;
    TLabel* Label_Decreto;
    TDBEdit* DBEdit4;
    TLabel* Label_AliquotaCustoIcms;
    TDBEdit* DBEdit6;
    TLabel* Label_NotaCustoIcms;
    TLabel* Label_Formula;
    TDBMemo* DBMemo2;

    TPanel* Pnl_PossuiResolucao;
    TDBCheckBox* CkB_PossuiResolucao;
    TLabel* Label_Reducao;
    TDBEdit* Edit_ReducaoBeneficioFiscal;
    TLabel* Label_ReducaoPercentual;
    TLabel* Label_AliquotaBeneficio;
    TDBEdit* DBEdit8;
    TLabel* Label_AliquotaBeneficioPercentual;

    // The retention payable.
    TPanel* Pnl_GeraTitulo;
    TGroupBox* GroupBox1;
    TDBCheckBox* DBCheckBox1;
    TLabel* Label_AliquotaRetencao;
    TDBEdit* DBEdit17;
    TLabel* Label_AliquotaRetencaoPercentual;
    TLabel* Label_EmpresaLocal;
    TDBEdit* DBEdit12;
    TSpeedButton* B_EmpresaLocal;
    TDBText* DBText5;
    TLabel* Label_Especie;
    TDBEdit* DBEdit13;
    TSpeedButton* B_Especie;
    TDBText* DBText6;
    TLabel* Label_Fornecedor;
    TDBEdit* DBEdit14;
    TSpeedButton* B_Fornecedor;
    TDBText* DBText7;
    TLabel* Label_ContaContabil;
    TDBEdit* DBEdit15;
    TSpeedButton* B_ContaContabil;
    TDBText* DBText8;
    TLabel* Label_ObjetoCusto;
    TDBEdit* DBEdit16;
    TSpeedButton* B_Objeto_Custo;
    TDBText* DBText9;

    TPanel* Pnl_ApuracaoEFD;
    TGroupBox* GroupBox2;
    TLabel* Label_CodigoAjusteApuracao;
    TDBEdit* DBEdit5;
    TLabel* Label_CodigoAjuste;
    TDBEdit* DBEdit1;
    TLabel* Label_Historico;
    TDBEdit* DBEdit2;
    TSpeedButton* B_HistoricoEFD;
    TDBText* DBText1;
    TLabel* Label_Observacao;
    TDBMemo* DBM_Observacao;
    TSpeedButton* B_AdicionaVariavelDados;
    TSpeedButton* B_SubstituirVariavelDados;

    TQuery* Qr_V_BeneficioFiscal;
    TDataSource* DS_V_BeneficioFiscal;

    int V_PlanoContasUnificado = 0;
    int V_PossuiObjetoCusto = 0;

    void FormShow(TObject* Sender);
    void DBLookupComboBox1CloseUp(TObject* Sender);
    void Edit_CodigoEmpresaExit(TObject* Sender);
    void Edit_CodigoEmpresaKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void SpB_EmpresaClick(TObject* Sender);
    void CkB_PossuiResolucaoClick(TObject* Sender);
    void DBEdit2Exit(TObject* Sender);
    void DBEdit2KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void B_HistoricoEFDClick(TObject* Sender);
    void DBM_ObservacaoKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void B_AdicionaVariavelDadosClick(TObject* Sender);
    void B_SubstituirVariavelDadosClick(TObject* Sender);

    // The retention payable.
    void DBCheckBox1Click(TObject* Sender);
    void DBEdit17Exit(TObject* Sender);
    void DBEdit12Exit(TObject* Sender);
    void DBEdit12KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void B_EmpresaLocalClick(TObject* Sender);
    void DBEdit13Exit(TObject* Sender);
    void DBEdit13KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void B_EspecieClick(TObject* Sender);
    void DBEdit14Exit(TObject* Sender);
    void DBEdit14KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void B_FornecedorClick(TObject* Sender);
    void DBEdit15Exit(TObject* Sender);
    void DBEdit15KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void B_ContaContabilClick(TObject* Sender);
    void DBEdit16Exit(TObject* Sender);
    void DBEdit16KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void B_Objeto_CustoClick(TObject* Sender);

    // Refuses, before the row is posted, a retention account whose number
    // has no account in the current company or its branches, and a payable
    // where the configuration does not use presumed credit.
    void Grava() override;

private:
    void AjustaPaineis(const std::string& beneficio);
    std::string FormulaBeneficio(const std::string& beneficio, const std::string& uf);
    void HabilitaRetencao(bool habilita);
    // Reads the account of the number: the key and the cost object follow
    // it, and the cost-object field is locked or opened. While the form
    // opens only the account the row names counts, and nothing is written.
    void VerificaContaRetencao(double conta);
    bool abrindo_ = false;

    void BuildBeneficio();
    void BuildRetencao();
    void BuildApuracaoEFD();
    void BindEvents();
    void BindEventsRetencao();

    bool Editando() const;
    TField* Campo(const std::string& nome) const;
    // The accounts of the number, on the one whose key the row keeps: the
    // key it holds, unless the number was given since; then the account of
    // the benefit's own company, else of the current company.
    std::unique_ptr<TQuery> ContaEscolhida(double conta);
    // Its local company of the payable, else its company.
    Variant EmpresaDoBeneficio() const;
    // Writes the key of the account query is on, or clears it when the
    // current company and its branches have no such account; the account
    // row's cost-object data are left in query.
    bool GuardaChaveConta(TQuery& query, double conta);
    // The user typed the account number, or code set it, since the key
    // was last written: the key follows the number again.
    bool contaInformada_ = false;
    // Tells when the row's account number is written.
    TDataSource* DS_ContaInformada;
    // The payable needs a configuration that uses presumed credit.
    bool PagarRetencaoPermitido() const;
};

extern TF_Grupo_Icms_Item_BeneficioFiscal* F_Grupo_Icms_Item_BeneficioFiscal;
