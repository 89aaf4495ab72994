#pragma once

// The filter dialog of the browse forms: the user writes a selection
// criterion (an SQL condition, helped by buttons that append comparisons,
// patterns, periods, connectives and parentheses) and a sort order. OK
// checks the criterion on the database without fetching a row and builds a
// text that wraps the browse form's starting query as a derived table.
// Created for one use by the browse form, which fills the inputs, calls
// Filtro, reads the results and frees it.

#include "framework/FormFrame.h"
#include "platform/db/DBTables.h"
#include "platform/vcl/StdCtrls.h"

#include <string>
#include <vector>

// A parameter of the browse query as it was when Filtro started.
struct TParametroFiltro {
    Variant Valor;
    std::string Nome;
    TFieldType Tipo = ftUnknown;
};

class TF_FiltroGlobal : public TForm {
public:
    explicit TF_FiltroGlobal(TComponent* AOwner);
    ~TF_FiltroGlobal() override;

    TQuery* MTable = nullptr;
    // The criterion as it was when Filtro started ("&Restaurar").
    std::string StrWhere;
    std::string SQLCommand;
    std::string ResultCommand;
    std::vector<TParametroFiltro> ParametersValues;
    int ParametersCount = 0;
    std::string Valor;
    // Inputs: the base of every result, and a condition always added to the
    // user's criterion.
    std::string SQL_MAINTABLE;
    std::string CONDICAO_EXTRA;

    TPanel* Panel_ToolBar;
    TBevel* Bevel_Panel;
    TPanel* Panel_TopToolBar;
    TToolBar* ToolBar1;
    TSpeedButton* B_OK;
    TSpeedButton* B_Cancela;
    TPageControl* PageControl1;
    TTabSheet* TabSheet1;
    TLabel* Label1;
    TListBox* ListFieldWhere;
    TGroupBox* GroupBox1;
    TSpeedButton* SpeedButton3;
    TSpeedButton* SpeedButton6;
    TSpeedButton* SpeedButton14;
    TSpeedButton* SpeedButton16;
    TSpeedButton* SpeedButton13;
    TSpeedButton* SpeedButton15;
    TSpeedButton* SpeedButton7;
    TSpeedButton* SpeedButton11;
    TSpeedButton* SpeedButton10;
    TSpeedButton* SpeedButton12;
    TSpeedButton* SpeedButton9;
    TSpeedButton* SpeedButton8;
    TSpeedButton* SpeedButton4;
    TSpeedButton* SpeedButton5;
    TLabel* Label2;
    TSpeedButton* SpeedButton1;
    TSpeedButton* SpeedButton2;
    TMemo* MemoWhere;
    TTabSheet* TabSheet2;
    TLabel* Label3;
    TLabel* Label4;
    TListBox* ListFieldOrder;
    TListBox* ListFieldOrderSelect;
    TSpeedButton* B_adiciona;
    TSpeedButton* B_Remove;
    TCheckBox* ckDesc;
    TQuery* Query1;

    // The new SQL text; on cancel the query's text as it is. Oculto runs OK
    // at once without showing the dialog (a rejected criterion then shows
    // its error and aborts silently). ModalResult tells OK from cancel.
    std::string Filtro(TQuery& MainTable, bool Oculto);
    // The six comparison buttons; returns what was appended.
    std::string Expressao(const std::string& titulo, const std::string& operador);
    // 1 "Iniciado por", 2 "Contendo", 3 "Finalizado por"; returns what was
    // appended.
    std::string ExpressaoLike(int opcao);

    void B_OKClick(TObject* Sender);
    void B_CancelaClick(TObject* Sender);
    void B_adicionaClick(TObject* Sender);
    void B_RemoveClick(TObject* Sender);
    void SpeedButton1Click(TObject* Sender);
    void SpeedButton2Click(TObject* Sender);
    void SpeedButton3Click(TObject* Sender);
    void SpeedButton4Click(TObject* Sender);
    void SpeedButton5Click(TObject* Sender);
    void SpeedButton6Click(TObject* Sender);
    void SpeedButton7Click(TObject* Sender);
    void SpeedButton8Click(TObject* Sender);
    void SpeedButton9Click(TObject* Sender);
    void SpeedButton10Click(TObject* Sender);
    void SpeedButton11Click(TObject* Sender);
    void SpeedButton12Click(TObject* Sender);
    void SpeedButton13Click(TObject* Sender);
    void SpeedButton14Click(TObject* Sender);
    void SpeedButton15Click(TObject* Sender);
    void SpeedButton16Click(TObject* Sender);
    void ListFieldOrderDblClick(TObject* Sender);
    void ListFieldOrderSelectDblClick(TObject* Sender);
    void ListFieldWhereDblClick(TObject* Sender);

private:
    void BuildComponents();
    void BuildCriterionPage();
    void BuildOrderPage();
    // The field selected in ListFieldWhere, or empty.
    std::string CampoSelecionado() const;
    void Acrescenta(const std::string& texto);
    std::string FormataValor(const std::string& valor);
    std::string AjustaOrdemDesc(const std::string& ordem) const;
    void VerificaCriterio(const std::string& textoVerificacao);
};

extern TF_FiltroGlobal* F_FiltroGlobal;
