#pragma once

// The observations written for the same kind of benefit in other rows, of
// every item and group, each text once, for the user to take one of them
// into the benefit being edited.

#include "framework/C_Form.h"
#include "platform/db/DBTables.h"
#include "platform/dx/cxGrid.h"

class TF_Grupo_Icms_Item_BeneficioFiscal_DadosAdicionais : public TF_Single_Form {
public:
    explicit TF_Grupo_Icms_Item_BeneficioFiscal_DadosAdicionais(TComponent* AOwner);
    ~TF_Grupo_Icms_Item_BeneficioFiscal_DadosAdicionais() override;

    TQuery* Qr_Formulas;
    TDataSource* DS_Formula;
    TcxGrid* Grid_Formula;
    TcxGridLevel* Grid_FormulaLevel1;
    TcxGridDBTableView* View_Formula;
    TcxGridDBColumn* View_FormulaOBSERVACAO;
    TSpeedButton* B_Grava;

    void B_GravaClick(TObject* Sender);
};

extern TF_Grupo_Icms_Item_BeneficioFiscal_DadosAdicionais* F_Grupo_Icms_Item_BeneficioFiscal_DadosAdicionais;
