// The fifth generation's lookup: its listed fields without ROWID, its search
// that confirms a single row found, and its sort.

#include "framework/C_PesquisaGlobal5.h"

#include "library/LibraryApplication.h"

TF_PesquisaGlobal5* F_PesquisaGlobal5 = nullptr;

TF_PesquisaGlobal5& PesquisaGlobal5() { return MadeOnFirstUse(F_PesquisaGlobal5); }

namespace {

constexpr const char* kRowId = "ROWID";

}  // namespace

TF_PesquisaGlobal5::TF_PesquisaGlobal5(TComponent* AOwner)
    : TF_PesquisaConsulta(AOwner, "F_PesquisaGlobal5",
                          {"Iniciado", "Finalizado", "Contendo", "=", "<", "<=", ">", ">=", "<>"}, "&Localizar") {
    ToolBar1 = &BarraDeFerramentas();
    SetPosition(poDesigned);
    SetBounds(209, 128, Width(), Height());
    SetClientWidth(540);
    SetClientHeight(438);

    ToolButton1 = AddToolBarDivider(*this, *ToolBar1, "ToolButton1");
    B_Localiza = BuildBotaoPesquisa(*this, *ToolBar1, "B_Localiza", "&Localizar", 92, TGlyphPesquisa::Localiza);
    B_Localiza->SetHint("Localiza um registro");
    B_Localiza->SetShowHint(true);
    B_Localiza->SetEnabled(false);

    Panel1->SetHeight(66);
    ComboBox1->SetBounds(8, 22, 150, 21);
    ComboBox2->SetBounds(164, 22, 92, 21);
    Word_Search->SetBounds(262, 22, 170, 21);
    RadioMaiuscula->SetBounds(444, 5, 92, 17);
    RadioMinuscula->SetBounds(444, 24, 92, 17);
    RadioIdentico->SetBounds(444, 43, 92, 17);
    Word_Search->SetPopupMenu(PopupMenu2);
    Localizar1 = AddMenuItem(*this, *PopupMenu2, "Localizar1", "Localizar", ShortCut(VK_RETURN, 0));

    DBGrid1 = BuildGradePesquisa(*this, *DataSource1, *PopupMenu1);
    SetActiveControl(Word_Search);

    OnShow = [this](TObject* Sender) { FormShow(Sender); };
    B_Localiza->OnClick = [this](TObject* Sender) { B_LocalizaClick(Sender); };
    Localizar1->OnClick = [this](TObject* Sender) { Localizar1Click(Sender); };
    Word_Search->OnChange = [this](TObject* Sender) { Word_SearchChange(Sender); };
    Query->AfterOpen = [this](TDataSet* DataSet) { QueryAfterOpen(DataSet); };
    DBGrid1->OnDblClick = [this](TObject* Sender) { DBGrid1DblClick(Sender); };
    DBGrid1->OnTitleClick = [this](TColumn* Column) { DBGrid1TitleClick(Column); };
    DoCreate();
}

Variant TF_PesquisaGlobal5::Open(const std::string& SQL, int ResultField, int DefaultField, int DefaultOperator,
                                 pgStyle Style, const std::string& OrderField) {
    return AbreSelect(SQL, ResultField, DefaultField, DefaultOperator, Style, OrderField, *B_Localiza);
}

Variant TF_PesquisaGlobal5::Open(const std::string& SQL, const TValoresParametros& Params, int ResultField,
                                 int DefaultField, int DefaultOperator, pgStyle Style, const std::string& OrderField) {
    return AbreSelect(SQL, ResultField, DefaultField, DefaultOperator, Style, OrderField, *B_Localiza, Params);
}

void TF_PesquisaGlobal5::CamposListados() {
    TStrings& campos = ComboBox1->Items();
    for (int i = campos.Count() - 1; i >= 0; --i)
        if (UpperCase(campos.Strings(i)) == kRowId) {
            campos.Delete(i);
            return;
        }
}

void TF_PesquisaGlobal5::FormShow(TObject*) {
    if (PainelMostrado()) {
        SetActiveControl(Word_Search);
        Word_Search->SelectAll();
    } else {
        SetActiveControl(DBGrid1);
    }
}

void TF_PesquisaGlobal5::B_LocalizaClick(TObject*) {
    {
        const TWaitCursor cursor(crSQLWait);
        FiltraPelaPesquisa();
        Query->Open();
    }
    ConfirmaSeUnica();
}

void TF_PesquisaGlobal5::Word_SearchChange(TObject*) { B_Localiza->SetEnabled(!Word_Search->Text().empty()); }

void TF_PesquisaGlobal5::QueryAfterOpen(TDataSet*) {
    TDBGridColumns& colunas = DBGrid1->Columns();
    for (int i = 0; i < colunas.Count(); ++i)
        if (UpperCase(colunas[i]->FieldName()) == kRowId) colunas[i]->SetVisible(false);
}

void TF_PesquisaGlobal5::DBGrid1DblClick(TObject*) { B_OK->Click(); }

void TF_PesquisaGlobal5::DBGrid1TitleClick(TColumn* Column) { OrdenaSql(*Query, Column->FieldName()); }
