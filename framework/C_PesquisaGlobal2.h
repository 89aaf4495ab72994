#pragma once

// Lookup over the caller's SELECT: filter by one column with an operator
// and a case mode, sort by a column title, pick one row.

#include "framework/PesquisaConsulta.h"

class TF_PesquisaGlobal2 : public TF_PesquisaConsulta {
public:
    explicit TF_PesquisaGlobal2(TComponent* AOwner);

    TToolBar* ToolBar1;
    TSpeedButton* B_Pesquisa;
    TDBGrid* DBGrid1;

    // The value of column ResultField (from 1) of the chosen row, or Null
    // when the user cancels. DefaultField and DefaultOperator select, from
    // 1, the entries of the field and operator lists.
    Variant Open(const std::string& SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style);

    void FormShow(TObject* Sender);
    void B_PesquisaClick(TObject* Sender);
    void DBGrid1DblClick(TObject* Sender);
    void DBGrid1TitleClick(TColumn* Column);
    void DBGrid1KeyDown(TObject* Sender, Word& Key, TShiftState Shift);

protected:
    void Pesquisa() override { B_PesquisaClick(B_Pesquisa); }
    TWinControl& Grade() const override { return *DBGrid1; }
};

// Made on its first use by PesquisaGlobal2(), owned by the library's application
// object; nullptr before and once LibExit freed it.
extern TF_PesquisaGlobal2* F_PesquisaGlobal2;
TF_PesquisaGlobal2& PesquisaGlobal2();
