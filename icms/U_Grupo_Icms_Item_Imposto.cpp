#include "icms/U_Grupo_Icms_Item_Imposto.h"

#include "framework/C_PesquisaGlobal.h"
#include "icms/U_Grupo_Icms_Item.h"
#include "icms/U_Grupo_Icms_Item_Controles.h"
#include "library/U_TULVA.h"

TF_Grupo_Icms_Item_Imposto* F_Grupo_Icms_Item_Imposto = nullptr;

TF_Grupo_Icms_Item_Imposto::TF_Grupo_Icms_Item_Imposto(TF_Grupo_Icms_Item* AOwner)
    : TF_DetailGrid2(AOwner, InheritedForm) {
    SetFormName(*this, "F_Grupo_Icms_Item_Imposto");
    SetCaption("Detalhes Impostos Agregados");
    SetClientWidth(430);
    SetClientHeight(330);

    TDataSource* source = AOwner->DS_Imposto;
    Label1 = NovoRotulo(*this, "Label1", "Ordem", 8, 44);
    DBEdit3 = NovoCampo(*this, "DBEdit3", *source, "ORDEM", 8, 60, 50);
    Label2 = NovoRotulo(*this, "Label2", "Tipo Imposto", 70, 44);
    DBEdit1 = NovoCampo(*this, "DBEdit1", *source, "CODIGO_TIPO_IMPOSTO", 70, 60, 60);
    b_tipo_imposto = NovoBotaoPesquisa(*this, "b_tipo_imposto", 132, 59);
    DBText4 = NovoTexto(*this, "DBText4", *source, "DESCRICAO_TIPO_IMPOSTO", 160, 64, 262);
    Label3 = NovoRotulo(*this, "Label3", "Alíquota", 8, 88);
    DBEdit2 = NovoCampo(*this, "DBEdit2", *source, "ALIQUOTA", 8, 104, 80);
    Label4 = NovoRotulo(*this, "Label4", "%", 92, 108);
    lbFormula = NovoRotulo(*this, "lbFormula", "Fórmula Venda", 8, 132);
    DBFormula = NovoMemo(*this, "DBFormula", *source, "FORMULA", 8, 148, 414, 76);
    Label5 = NovoRotulo(*this, "Label5", "Fórmula Devolução", 8, 232);
    DBFormulaDevolucao = NovoMemo(*this, "DBFormulaDevolucao", *source, "FORMULA_DEVOLUCAO", 8, 248, 414, 76);

    for (TDBEdit* edit : {DBEdit3, DBEdit1}) {
        edit->OnExit = [this](TObject* Sender) { DBEdit1Exit(Sender); };
        edit->OnKeyDown = [this](TObject* Sender, Word& Key, TShiftState Shift) { DBEdit1KeyDown(Sender, Key, Shift); };
    }
    b_tipo_imposto->OnClick = [this](TObject* Sender) { b_tipo_impostoClick(Sender); };
    OnShow = [this](TObject* Sender) { FormShow(Sender); };
    SetActiveControl(DBEdit3);
    DoCreate();
}

TF_Grupo_Icms_Item_Imposto::~TF_Grupo_Icms_Item_Imposto() {
    if (F_Grupo_Icms_Item_Imposto == this) F_Grupo_Icms_Item_Imposto = nullptr;
}

void TF_Grupo_Icms_Item_Imposto::FormShow(TObject* Sender) {
    FirstTabField = DBEdit3;
    TF_DetailGrid2::FormShow(Sender);
    // The formulas are evaluated by the invoicing: only administrators
    // write them.
    const bool administrador = UsuarioPossuiRole("TULVA_ADMIN");
    for (TDBMemo* formula : {DBFormula, DBFormulaDevolucao}) {
        formula->SetReadOnly(!administrador);
        formula->SetColor(administrador ? clWindow : clMenu);
    }
}

void TF_Grupo_Icms_Item_Imposto::DBEdit1Exit(TObject*) {
    const double codigo = MainTable->FieldByName("codigo_tipo_imposto")->AsFloat();
    MainTable->FieldByName("DESCRICAO_TIPO_IMPOSTO")
        ->SetValue(BuscaValorCampo("tulva_fis.tipo_imposto", "descricao", "codigo_tipo_imposto", "", Variant(codigo)));
}

void TF_Grupo_Icms_Item_Imposto::DBEdit1KeyDown(TObject*, Word& Key, TShiftState) {
    if (Key == VK_F3) b_tipo_imposto->Click();
}

void TF_Grupo_Icms_Item_Imposto::b_tipo_impostoClick(TObject*) {
    DBEdit1->SetFocus();
    TF_PesquisaGlobal& dialogo = PesquisaGlobal();
    TStrings& sql = *dialogo.Query->SQL();
    sql.Clear();
    sql.Add("SELECT t.descricao \"Nome\", t.codigo_tipo_imposto \"Código\" ");
    sql.Add("  FROM tulva_fis.tipo_imposto t, tulva_fis.pais_tipo_imposto pi, tulva_fis.empresa e");
    sql.Add(" WHERE pi.id_pais = e.id_pais ");
    sql.Add("   AND t.codigo_tipo_imposto = pi.codigo_tipo_imposto ");
    sql.Add("   AND t.saida               = 1 ");
    sql.Add("   AND e.codigo_empresa      = :codigo_empresa ");
    dialogo.ResultField = 2;
    dialogo.WordSearch = false;
    dialogo.Query->ParamByName("codigo_empresa")->SetValue(EmpresaAtual());
    const Variant escolhido = dialogo.Open();
    if (escolhido.IsNull()) return;
    MainTable->FieldByName("codigo_tipo_imposto")->SetAsFloat(escolhido.AsFloat());
    DBEdit1Exit(DBEdit1);
}
