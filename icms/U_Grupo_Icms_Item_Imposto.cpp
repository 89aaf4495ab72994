// The aggregated-tax form: its rows, and the tax type's look-up and exit
// check.

#include "icms/U_Grupo_Icms_Item_Imposto.h"

#include "framework/C_PesquisaGlobal.h"
#include "icms/GeometriaLinhaDoItem.h"
#include "icms/U_Grupo_Icms_Item.h"
#include "library/LibraryQuery.h"
#include "library/U_TULVA.h"

TF_Grupo_Icms_Item_Imposto* F_Grupo_Icms_Item_Imposto = nullptr;

namespace {

using I = TF_Grupo_Icms_Item_Imposto;
using layout::kAlturaCampo;

#define COMPONENTE(membro) &I::membro, #membro

// clang-format off
const layout::TCampo<I> kOrdem[] = {
    {COMPONENTE(DBEdit3), "ORDEM", 8, "Ordem", 8, 60, 50, nullptr, kAlturaCampo, COMPONENTE(Label1)},
};

const layout::TCodigo<I> kTipoImposto[] = {
    {COMPONENTE(DBEdit1), "CODIGO_TIPO_IMPOSTO", 70, "Tipo Imposto", 70, 60, 60, COMPONENTE(b_tipo_imposto), COMPONENTE(DBText4), "DESCRICAO_TIPO_IMPOSTO", 262, {}, COMPONENTE(Label2)},
};

const layout::TCampo<I> kValores[] = {
    {COMPONENTE(DBEdit2), "ALIQUOTA", 8, "Alíquota", 8, 104, 80, "%", kAlturaCampo, COMPONENTE(Label3), COMPONENTE(Label4)},
    {COMPONENTE(DBFormula), "FORMULA", 8, "Fórmula Venda", 8, 148, 414, nullptr, 76, COMPONENTE(lbFormula)},
    {COMPONENTE(DBFormulaDevolucao), "FORMULA_DEVOLUCAO", 8, "Fórmula Devolução", 8, 248, 414, nullptr, 76, COMPONENTE(Label5)},
};
// clang-format on

#undef COMPONENTE

}  // namespace

TF_Grupo_Icms_Item_Imposto::TF_Grupo_Icms_Item_Imposto(TF_Grupo_Icms_Item* AOwner)
    : TF_DetailGrid2(AOwner, InheritedForm) {
    SetFormName(*this, "F_Grupo_Icms_Item_Imposto");
    SetCaption("Detalhes Impostos Agregados");
    SetClientWidth(430);
    SetClientHeight(330);

    layout::TConstrutor<I> construtor(*this, AOwner->DS_Imposto, kGeometriaLinhaDoItem);
    construtor.Campos(this, kOrdem);
    construtor.Codigos(this, kTipoImposto);
    construtor.Campos(this, kValores);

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

void TF_Grupo_Icms_Item_Imposto::LeFormulas(TQuery& lista) {
    auto formulas = QueryOn("Data_Base", {"select formula, formula_devolucao from tulva_ven.item_grupo_icms_imposto",
                                          " where id_item_grupo_icms_imposto = :id_item_grupo_icms_imposto"});
    formulas->ParamByName("id_item_grupo_icms_imposto")
        ->SetValue(lista.FieldByName("id_item_grupo_icms_imposto")->Value());
    formulas->Open();
    lista.Edit();
    for (const char* formula : {"formula", "formula_devolucao"})
        lista.FieldByName(formula)->SetValue(formulas->FieldByName(formula)->Value());
    lista.Post();
    lista.CommitUpdates();  // what the row holds now is what is stored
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
