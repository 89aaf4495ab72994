#pragma once

// The base of the list windows: a query in a grid under a tool bar with new,
// change, delete, filter, print and exit. Shown, it reads the user's rights
// and switches its buttons; it filters and sorts its query by rewriting the
// SQL text it had when first shown, and prints its grid as a listing. The
// new, change and delete actions belong to the descendant.

#include "framework/FormFrame.h"
#include "platform/db/DBTables.h"
#include "platform/vcl/DBGrids.h"

#include <string>

class TcxGridDBBandedTableView;
class TcxGridDBTableView;
class TQuickRep;

class TF_EntryGrid2 : public TForm {
public:
    explicit TF_EntryGrid2(TComponent* AOwner);
    ~TF_EntryGrid2() override;

    std::string SQL_INICIAL_Filtro;
    std::string ULTIMO_CRITERIO_Filtro;
    std::string ULTIMO_ORDER_BY_Filtro;
    std::string ULTIMA_CONDICAO_EXTRA;
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
    // The dataset the filter and the title-click sort act on; MainTable
    // when the descendant leaves it empty.
    TQuery* MainTableFiltro = nullptr;
    TQuickRep* Report = nullptr;
    // What B_PrintClick prints, the first one set.
    TDBGrid* Grid = nullptr;
    TcxGridDBTableView* cxGridTV = nullptr;
    TcxGridDBBandedTableView* cxGridBandTV = nullptr;
    // Set by the descendant's FormCreate.
    TQuery* MainTable = nullptr;
    TStringList ReportFields;
    std::string Log_Tulva;

    TPanel* Panel_ToolBar;
    TBevel* Bevel_Panel;
    TPanel* Panel_TopToolBar;
    TToolBar* ToolBar1;
    TSpeedButton* B_Novo;
    TSpeedButton* B_Altera;
    TSpeedButton* B_Exclui;
    TToolButton* ToolButton5;
    TSpeedButton* B_Filtro;
    TSpeedButton* B_Print;
    TToolButton* ToolButton6;
    TSpeedButton* B_Sair;
    TPopupMenu* PopupMenu1;
    TMenuItem* Novo1;
    TMenuItem* Altera1;
    TMenuItem* Exclui1;
    TMenuItem* N1;
    TMenuItem* Filtro1;
    TMenuItem* Imprime1;
    TMenuItem* N2;
    TMenuItem* Sair1;
    TMenuItem* N3;
    TMenuItem* Permisses1;

    void FormCreate(TObject* Sender);
    void FormShow(TObject* Sender);
    void FormDestroy(TObject* Sender);
    void FormKeyPress(TObject* Sender, char& Key);

    void SetMaintableFiltro(TQuery* Query);
    std::string GetCriterioFiltro() const;
    std::string GetSQLPrincipal() const;

    void B_AlteraClick(TObject* Sender);
    void B_ExcluiClick(TObject* Sender);
    void B_FiltroClick(TObject* Sender);
    void B_PrintClick(TObject* Sender);
    void B_SairClick(TObject* Sender);
    void Novo1Click(TObject* Sender);
    void Altera1Click(TObject* Sender);
    void Exclui1Click(TObject* Sender);
    void Filtro1Click(TObject* Sender);
    void Imprime1Click(TObject* Sender);
    void Sair1Click(TObject* Sender);

    // Filters without showing the dialog, always adding Condicao.
    void AplicaFiltro(const std::string& Condicao);
    // Sorts the query under the column by it, ascending and descending in
    // turn.
    void OnCliqueTitulo(TColumn* Column);
    // Reloads the current row of MainTable from the database; pChaveUnica
    // names a key column of it.
    void AtualizaValueFields(const std::string& pChaveUnica);

protected:
    // For descendants: they build their own components and then call
    // DoCreate() themselves.
    TF_EntryGrid2(TComponent* AOwner, TInheritedForm);

private:
    void BuildComponents();
    // The new, change and delete actions as the rights allow; none before
    // the rights are read.
    void HabilitaAcoes(bool direitosLidos);
    void Filtra(const std::string& condicaoExtra, bool oculto);
};

// Sorts the query under any data grid by the clicked column, ascending.
void OrdenaColuna(TDBGrid& Grid, TColumn* Column);
