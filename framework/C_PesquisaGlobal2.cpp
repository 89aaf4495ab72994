// The lookup with a search by one column: its search, sort and pick.

#include "framework/C_PesquisaGlobal2.h"

#include "library/LibraryApplication.h"

TF_PesquisaGlobal2* F_PesquisaGlobal2 = nullptr;

TF_PesquisaGlobal2& PesquisaGlobal2() { return MadeOnFirstUse(F_PesquisaGlobal2); }

TF_PesquisaGlobal2::TF_PesquisaGlobal2(TComponent* AOwner)
    : TF_PesquisaConsulta(AOwner, "F_PesquisaGlobal2",
                          {"Contendo", "Iniciado", "Finalizado", "=", "<", "<=", ">", ">=", "<>"}, "&Pesquisar") {
    ToolBar1 = &BarraDeFerramentas();
    SetClientWidth(705);
    SetClientHeight(440);
    SetPosition(poScreenCenter);
    SetKeyPreview(true);

    Panel1->SetHeight(62);
    ComboBox1->SetBounds(8, 8, 170, 21);
    ComboBox2->SetBounds(184, 8, 100, 21);
    Word_Search->SetBounds(290, 8, 300, 21);
    B_Pesquisa = BuildBotaoPesquisa(*this, *Panel1, "B_Pesquisa", "&Pesquisar", 100, TGlyphPesquisa::Localiza);
    B_Pesquisa->SetBounds(598, 5, 100, 26);
    RadioMaiuscula->SetBounds(8, 38, 96, 17);
    RadioMinuscula->SetBounds(112, 38, 96, 17);
    RadioIdentico->SetBounds(216, 38, 96, 17);
    Panel1->SetPopupMenu(PopupMenu2);
    Localizar1 = AddMenuItem(*this, *PopupMenu2, "Localizar1", "&Localizar", ShortCut(VK_RETURN, 0));

    DBGrid1 = BuildGradePesquisa(*this, *DataSource1, *PopupMenu1);

    OnShow = [this](TObject* Sender) { FormShow(Sender); };
    B_Pesquisa->OnClick = [this](TObject* Sender) { B_PesquisaClick(Sender); };
    Localizar1->OnClick = [this](TObject* Sender) { Localizar1Click(Sender); };
    DBGrid1->OnDblClick = [this](TObject* Sender) { DBGrid1DblClick(Sender); };
    DBGrid1->OnTitleClick = [this](TColumn* Column) { DBGrid1TitleClick(Column); };
    DBGrid1->OnKeyDown = [this](TObject* Sender, Word& Key, TShiftState Shift) { DBGrid1KeyDown(Sender, Key, Shift); };
    DoCreate();
}

Variant TF_PesquisaGlobal2::Open(const std::string& SQL, int ResultField, int DefaultField, int DefaultOperator,
                                 pgStyle Style) {
    return AbreSelect(SQL, ResultField, DefaultField, DefaultOperator, Style, "", *B_Pesquisa);
}

void TF_PesquisaGlobal2::FormShow(TObject*) {
    if (Panel1->Visible()) SetActiveControl(Word_Search);
}

void TF_PesquisaGlobal2::B_PesquisaClick(TObject*) {
    const TWaitCursor cursor(crSQLWait);
    FiltraPelaPesquisa();
    Query->Open();
}

void TF_PesquisaGlobal2::DBGrid1DblClick(TObject*) { B_OK->Click(); }

void TF_PesquisaGlobal2::DBGrid1TitleClick(TColumn* Column) { OrdenaSql(*Query, Column->FieldName()); }

void TF_PesquisaGlobal2::DBGrid1KeyDown(TObject*, Word& Key, TShiftState) {
    if (Key == VK_RETURN) B_OK->Click();
}
