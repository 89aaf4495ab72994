#pragma once

// One aggregated tax of an item: its order, tax type, rate and the sale
// and return formulas. The item editor owns the form and shows it over its
// list of aggregated taxes; the controls edit that list's current row.

#include "framework/C_DetailGrid2.h"
#include "platform/vcl/DBCtrls.h"
#include "platform/vcl/StdCtrls.h"

class TF_Grupo_Icms_Item;

class TF_Grupo_Icms_Item_Imposto : public TF_DetailGrid2 {
public:
    explicit TF_Grupo_Icms_Item_Imposto(TF_Grupo_Icms_Item* AOwner);
    ~TF_Grupo_Icms_Item_Imposto() override;

    TLabel* Label1;
    TDBEdit* DBEdit3;
    TLabel* Label2;
    TDBEdit* DBEdit1;
    TSpeedButton* b_tipo_imposto;
    TDBText* DBText4;
    TLabel* Label3;
    TDBEdit* DBEdit2;
    TLabel* Label4;
    TLabel* lbFormula;
    TDBMemo* DBFormula;
    TLabel* Label5;
    TDBMemo* DBFormulaDevolucao;

    // The current row's formulas into the list, as the database has them:
    // the list is read without them.
    void LeFormulas(TQuery& lista);

    void FormShow(TObject* Sender);
    void DBEdit1Exit(TObject* Sender);
    void DBEdit1KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void b_tipo_impostoClick(TObject* Sender);
};

extern TF_Grupo_Icms_Item_Imposto* F_Grupo_Icms_Item_Imposto;
