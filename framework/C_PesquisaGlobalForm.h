#pragma once

// What the lookup dialogs share: their tool-bar buttons, pop-up menu, grid
// and query, and the base of the three dialogs that wrap a caller's SELECT
// and filter it from a search panel (field, operator, text, case mode).

#include "framework/C_PesquisaGlobalSql.h"
#include "framework/FormFrame.h"
#include "platform/db/DBTables.h"
#include "platform/vcl/DBGrids.h"
#include "platform/vcl/StdCtrls.h"

#include <string>
#include <vector>

// The glyphs of the dialogs' buttons.
enum class TGlyphPesquisa { Ok, Cancela, Localiza, MarcaTodos, DesmarcaTodos, InverteSelecao };

// A flat speed button with a glyph, its caption in bold navy.
TSpeedButton* BuildBotaoPesquisa(TCustomForm& form, TWinControl& parent, const std::string& name,
                                 const std::string& caption, int width, TGlyphPesquisa glyph);

struct TBotoesOkCancela {
    TSpeedButton* B_OK;
    TSpeedButton* B_Cancela;
};
TBotoesOkCancela BuildBotoesOkCancela(TCustomForm& form, TToolBar& toolBar);

TMenuItem* BuildMenuItem(TCustomForm& form, TPopupMenu& menu, const std::string& name, const std::string& caption,
                         TShortCut shortCut);

// PopupMenu1: the search item (F3), a line, "OK" (Enter) and "Cancela" (Esc).
struct TMenuPesquisa {
    TPopupMenu* PopupMenu1;
    TMenuItem* Pesquisar1;
    TMenuItem* OK1;
    TMenuItem* Cancela1;
};
TMenuPesquisa BuildMenuPesquisa(TCustomForm& form, const std::string& pesquisarCaption);

struct TConsultaPesquisa {
    TQuery* Query;
    TDataSource* DataSource1;
};
// The query on "Data_Base" and its data source.
TConsultaPesquisa BuildConsultaPesquisa(TCustomForm& form);

// DBGrid1, filling the form below the panels: read-only, titles, indicator,
// resizable columns, lines, Tab between cells.
TDBGrid* BuildGradePesquisa(TCustomForm& form, TDataSource& source, TPopupMenu& menu);

class TF_PesquisaConsulta : public TForm {
public:
    ~TF_PesquisaConsulta() override;

    TPanel* Panel_ToolBar;
    TBevel* Bevel_Panel;
    TPanel* Panel_TopToolBar;
    TSpeedButton* B_OK;
    TSpeedButton* B_Cancela;
    TPanel* Panel1;
    TComboBox* ComboBox1;
    TComboBox* ComboBox2;
    TEdit* Word_Search;
    TRadioButton* RadioMaiuscula;
    TRadioButton* RadioMinuscula;
    TRadioButton* RadioIdentico;
    TPopupMenu* PopupMenu1;
    TMenuItem* Pesquisar1;
    TMenuItem* OK1;
    TMenuItem* Cancela1;
    TPopupMenu* PopupMenu2;
    TMenuItem* Localizar1;
    TQuery* Query;
    TDataSource* DataSource1;

    static TPredicado Predicado(const std::string& operador, const std::string& valor);

    void B_OKClick(TObject* Sender);
    void B_CancelaClick(TObject* Sender);
    void OK1Click(TObject* Sender);
    void Cancela1Click(TObject* Sender);
    void Pesquisar1Click(TObject* Sender);
    void Localizar1Click(TObject* Sender);
    void Word_SearchKeyDown(TObject* Sender, Word& Key, TShiftState Shift);

protected:
    // The operator list in its order; the search item's caption.
    TF_PesquisaConsulta(TComponent* AOwner, const std::string& formName, const std::vector<std::string>& operadores,
                        const std::string& pesquisarCaption);

    // The dialog's search button.
    virtual void Pesquisa() = 0;
    virtual TWinControl& Grade() const = 0;
    // After the field list is filled and its default entry selected.
    virtual void CamposListados() {}

    TToolBar& BarraDeFerramentas() const { return *toolBar_; }
    TCaixaPesquisa Caixa() const;
    // The filter of the panel's field, operator, text and case mode.
    void FiltraPelaPesquisa();
    // Exactly one row confirms the dialog; two or more go back to the
    // first row and end the search silently.
    void ConfirmaSeUnica();
    void ListaCampos();
    bool PainelMostrado() const { return painelMostrado_; }

    // The Open of the two single-choice dialogs: the wrapped SELECT (with
    // an initial sort when orderField is given), the panel by style, the
    // modal run; the value of column resultField, or Null on cancel.
    Variant AbreSelect(const std::string& sql, int resultField, int defaultField, int defaultOperator,
                       pgStyle style, const std::string& orderField, TSpeedButton& botaoPesquisa);
    void MostraPesquisa(bool mostra, TSpeedButton& botaoPesquisa);

private:
    TToolBar* toolBar_;
    bool painelMostrado_ = false;
};
