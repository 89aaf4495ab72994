#pragma once

// The lookup for report filters: the caller's SELECT in a grid-suite grid,
// filtered by one column and optionally by an active flag, with one or
// several rows chosen; Open returns the chosen keys as texts.

#include "framework/PesquisaConsulta.h"
#include "platform/dx/cxGrid.h"

#include <functional>
#include <memory>

// What the caller sets before Open; reset after every use.
struct TParametrosPesquisa {
    std::string Sql;
    // The column returned, counted from 1 without SEL.
    Variant ResultField;
    // The entries of the field and operator lists selected at first (from 1).
    Variant DefaultField;
    Variant DefaultOperator;
    // The column of the active flag (1 active, 0 inactive), the SELECT's
    // last; empty for none.
    std::string nomeCampoAtivo;
    pgStyle Style;
    // The SELECT's first column is then SEL, 0 or 1: the row's first tick.
    bool utilizaMultiplasSelecao;
};

class TF_PesquisaGlobal5Report : public TF_PesquisaConsulta {
public:
    explicit TF_PesquisaGlobal5Report(TComponent* AOwner);

    TToolBar* ToolBar2;
    TToolButton* ToolButton1;
    TSpeedButton* B_Localiza;
    TPanel* pnlAtivo;
    TCheckBox* chkAtivos;
    TCheckBox* chkInativos;
    TcxGrid* cxGrid1;
    TcxGridDBTableView* cxGrid1DBTableView1;
    TcxGridDBColumn* grdColunSelecionado;
    // cxGrid1DBTableView1Column2 to cxGrid1DBTableView1Column10.
    std::vector<TcxGridDBColumn*> ColunasDados;
    TcxGridDBColumn* grdAtivo;
    TPanel* pnlMultiplasSelecao;
    TSpeedButton* b_SelecionarTodos;
    TSpeedButton* b_DesmarcarTodos;
    TSpeedButton* b_InverterSelecao;
    TUpdateSQL* UPD_Query;

    TParametrosPesquisa parametrosPesquisa;

    // The chosen values as texts (Null as empty text), or nullptr when the
    // user cancels. An error resets the record and goes on to the caller.
    std::unique_ptr<TStringList> Open();
    // Wraps parametrosPesquisa.Sql into the query and opens it.
    void PreparaConsulta();
    void LimpaParametros();

    void FormCreate(TObject* Sender);
    void FormShow(TObject* Sender);
    void FormCloseQuery(TObject* Sender, bool& CanClose);
    void B_LocalizaClick(TObject* Sender);
    void Word_SearchChange(TObject* Sender);
    void chkAtivosClick(TObject* Sender);
    void chkInativosClick(TObject* Sender);
    void cxGrid1DBTableView1DblClick(TObject* Sender);
    void cxGrid1DBTableView1CustomDrawCell(TcxGridDBTableView* Sender, TcxCanvas* ACanvas,
                                           TcxGridTableDataCellViewInfo* AViewInfo, bool& ADone);
    void b_SelecionarTodosClick(TObject* Sender);
    void b_DesmarcarTodosClick(TObject* Sender);
    void b_InverterSelecaoClick(TObject* Sender);

protected:
    void Pesquisa() override { B_LocalizaClick(B_Localiza); }
    TWinControl& Grade() const override { return *cxGrid1; }

private:
    std::unique_ptr<TStringList> Abre();
    void PreparaGrade();
    std::unique_ptr<TStringList> Escolhidos();
    TField& CampoResultado() const;
    std::string LinhaAtivo() const;
    // Writes the tick of every row, from the first, into the cached rows.
    void Marca(const std::function<bool(const TField& sel)>& marcada);

    bool pesquisaSuspensa_ = false;
};

// Made on its first use by PesquisaGlobal5Report(), owned by the library's application
// object; nullptr before and once LibExit freed it.
extern TF_PesquisaGlobal5Report* F_PesquisaGlobal5Report;
TF_PesquisaGlobal5Report& PesquisaGlobal5Report();
