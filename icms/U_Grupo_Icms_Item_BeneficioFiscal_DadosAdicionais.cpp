// The list of other benefits' observations, and taking one into the
// benefit.

#include "icms/U_Grupo_Icms_Item_BeneficioFiscal_DadosAdicionais.h"

#include "icms/U_Grupo_Icms_Item_BeneficioFiscal.h"
#include "library/LibraryQuery.h"

TF_Grupo_Icms_Item_BeneficioFiscal_DadosAdicionais* F_Grupo_Icms_Item_BeneficioFiscal_DadosAdicionais = nullptr;

TF_Grupo_Icms_Item_BeneficioFiscal_DadosAdicionais::TF_Grupo_Icms_Item_BeneficioFiscal_DadosAdicionais(
    TComponent* AOwner)
    : TF_Single_Form(AOwner, InheritedForm) {
    SetFormName(*this, "F_Grupo_Icms_Item_BeneficioFiscal_DadosAdicionais");
    SetCaption("Detalhes Benefício Fiscal Observações Anteriores");
    SetPosition(poScreenCenter);
    SetClientWidth(640);
    SetClientHeight(380);

    Qr_Formulas =
        MakeQuery(*this, "Qr_Formulas", "Data_Base",
                  {"select observacao", "  from tulva_ven.grupo_icms_beneficio_fiscal", " where observacao is not null",
                   "   and beneficio_fiscal               = :beneficio_fiscal",
                   "   and id_grupo_icms_beneficio_fiscal <> :id_grupo_icms_beneficio_fiscal", " group by observacao",
                   " order by observacao"});
    DS_Formula = MakeDataSource(*this, "DS_Formula", Qr_Formulas);

    Grid_Formula = MakeControl<TcxGrid>(*this, this, "Grid_Formula");
    Grid_Formula->SetAlign(alClient);
    Grid_Formula->SetTabStop(true);
    View_Formula = new TcxGridDBTableView(this);
    View_Formula->SetName("View_Formula");
    View_Formula->DataController().SetDataSource(DS_Formula);
    View_Formula->OptionsView().SetColumnAutoWidth(true);
    View_FormulaOBSERVACAO = View_Formula->CreateColumn();
    View_FormulaOBSERVACAO->SetName("View_FormulaOBSERVACAO");
    View_FormulaOBSERVACAO->SetCaption("Observação EFD");
    View_FormulaOBSERVACAO->DataBinding().SetFieldName("OBSERVACAO");
    View_FormulaOBSERVACAO->SetHeaderAlignmentHorz(taCenter);
    Grid_FormulaLevel1 = Grid_Formula->Levels().Add();
    Grid_FormulaLevel1->SetGridView(View_Formula);

    B_Grava = AddToolBarButton(*this, *ToolBar1, "B_Grava", "&Retornar Observação para o Valor Selecionado",
                               "Gravar e fechar a tela", 290);
    B_Grava->OnClick = [this](TObject* Sender) { B_GravaClick(Sender); };
    SetActiveControl(Grid_Formula);
    DoCreate();
}

TF_Grupo_Icms_Item_BeneficioFiscal_DadosAdicionais::~TF_Grupo_Icms_Item_BeneficioFiscal_DadosAdicionais() {
    DoDestroy();
}

void TF_Grupo_Icms_Item_BeneficioFiscal_DadosAdicionais::B_GravaClick(TObject*) {
    // The list holds only observations that are there; an empty one has no
    // row to take.
    if (Qr_Formulas->Active() && !Qr_Formulas->IsEmpty())
        F_Grupo_Icms_Item_BeneficioFiscal->DBM_Observacao->SetText(Qr_Formulas->FieldByName("OBSERVACAO")->AsString());
    SetModalResult(mrOk);
}
