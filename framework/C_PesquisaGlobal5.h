#pragma once

// Lookup over the caller's SELECT, fifth generation: an optional initial
// sort, a hidden ROWID column, and a search that finds one row confirms
// the dialog by itself.

#include "framework/PesquisaConsulta.h"

class TF_PesquisaGlobal5 : public TF_PesquisaConsulta {
public:
    explicit TF_PesquisaGlobal5(TComponent* AOwner);

    TToolBar* ToolBar1;
    TToolButton* ToolButton1;
    TSpeedButton* B_Localiza;
    TDBGrid* DBGrid1;

    // As TF_PesquisaGlobal2's, with the column OrderField (or none) sorted
    // first. DefaultField counts the columns before ROWID leaves the list.
    Variant Open(const std::string& SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style,
                 const std::string& OrderField);
    // The same over a SELECT with parameters of its own, bound to Params.
    Variant Open(const std::string& SQL, const TValoresParametros& Params, int ResultField, int DefaultField,
                 int DefaultOperator, pgStyle Style, const std::string& OrderField);

    void FormShow(TObject* Sender);
    void B_LocalizaClick(TObject* Sender);
    void Word_SearchChange(TObject* Sender);
    void QueryAfterOpen(TDataSet* DataSet);
    void DBGrid1DblClick(TObject* Sender);
    void DBGrid1TitleClick(TColumn* Column);

protected:
    void Pesquisa() override { B_LocalizaClick(B_Localiza); }
    TWinControl& Grade() const override { return *DBGrid1; }
    void CamposListados() override;
};

// Made on its first use by PesquisaGlobal5(), owned by the library's application
// object; nullptr before and once LibExit freed it.
extern TF_PesquisaGlobal5* F_PesquisaGlobal5;
TF_PesquisaGlobal5& PesquisaGlobal5();
