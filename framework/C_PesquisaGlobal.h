#pragma once

// The simplest lookup: a grid over a query the caller prepares, an optional
// search on the parameter WordSearch, and the sort of a grid by a clicked
// column title.

#include "framework/PesquisaConsulta.h"
#include "platform/vcl/ExtCtrls.h"

#include <vector>

class TF_PesquisaGlobal : public TForm {
public:
    explicit TF_PesquisaGlobal(TComponent* AOwner);
    ~TF_PesquisaGlobal() override;

    TPanel* Panel_ToolBar;
    TBevel* Bevel_Panel;
    TPanel* Panel_TopToolBar;
    TToolBar* ToolBar1;
    TSpeedButton* B_OK;
    TSpeedButton* B_Cancela;
    TPanel* Panel1;
    TLabel* Label1;
    TRadioButton* RadioButton1;
    TRadioButton* RadioButton2;
    TRadioButton* RadioButton3;
    TEdit* Word_Search;
    TSpeedButton* B_Pesquisa;
    TDBGrid* DBGrid1;
    TPopupMenu* PopupMenu1;
    TMenuItem* Pesquisar1;
    TMenuItem* OK1;
    TMenuItem* Cancela1;
    TPopupMenu* PopupMenu2;
    TMenuItem* Pesquisar2;
    TQuery* Query;
    TDataSource* DataSource1;

    // Set by the caller before Open: the column returned (from 1) and
    // whether the search panel shows (the query then has the text
    // parameter WordSearch).
    int ResultField = 1;
    bool WordSearch = false;
    // Every column of the row chosen at the last confirmed Open.
    std::vector<Variant> Results;

    // The value of column ResultField of the chosen row, or Null when the
    // user cancels.
    Variant Open();
    // Column index (from 1) of the row chosen at the last confirmed Open.
    Variant GetResults(int index) const;

    void FormShow(TObject* Sender);
    void B_PesquisaClick(TObject* Sender);
    void B_OKClick(TObject* Sender);
    void B_CancelaClick(TObject* Sender);
    void DBGrid1DblClick(TObject* Sender);
    void DBGrid1TitleClick(TColumn* Column);
    void Pesquisar1Click(TObject* Sender);
    void OK1Click(TObject* Sender);
    void Cancela1Click(TObject* Sender);
    void Pesquisar2Click(TObject* Sender);

private:
    TPosicaoTexto ModoPesquisa() const;
    void LigaPadrao(const std::string& texto);
};

// Made on its first use by PesquisaGlobal(), owned by the library's application
// object; nullptr before and once LibExit freed it.
extern TF_PesquisaGlobal* F_PesquisaGlobal;
TF_PesquisaGlobal& PesquisaGlobal();

// Sorts the query behind the grid by the column, ascending, or descending
// when it is sorted ascending by it already. A sort the database rejects
// shows "Erro no filtro!", puts the old SQL back and ends silently.
void OrdenarGridPorColuna(TDBGrid& Grid, TColumn* Column);
