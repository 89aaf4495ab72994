#pragma once

// What the lookup dialogs share: their tool-bar buttons, pop-up menu, grid
// and query, and the base of the three dialogs that wrap a caller's SELECT
// and filter it from a search panel (field, operator, text, case mode).

#include "framework/FormFrame.h"
#include "framework/SqlDaPesquisa.h"
#include "library/LibraryQuery.h"
#include "platform/db/DBTables.h"
#include "platform/vcl/DBGrids.h"
#include "platform/vcl/StdCtrls.h"

#include <string>
#include <utility>
#include <vector>

// Values of a caller's SELECT's own parameters, by name.
using TValoresParametros = std::vector<std::pair<std::string, Variant>>;

// The glyphs of the dialogs' buttons.
enum class TGlyphPesquisa { Ok, Cancela, Localiza, MarcaTodos, DesmarcaTodos, InverteSelecao };

// A flat speed button with a glyph, its caption in bold navy.
TSpeedButton* BuildBotaoPesquisa(TCustomForm& form, TWinControl& parent, const std::string& name,
                                 const std::string& caption, int width, TGlyphPesquisa glyph);

// The tool-bar strip with B_OK and B_Cancela on it, then the search panel
// Panel1 across the top; the strip's tool bar goes to toolBar.
template <class Form> void BuildTopoPesquisa(Form& form, TToolBar*& toolBar) {
    const TToolBarFrame frame = BuildToolBarFrame(form);
    form.Panel_ToolBar = frame.Panel_ToolBar;
    form.Bevel_Panel = frame.Bevel_Panel;
    form.Panel_TopToolBar = frame.Panel_TopToolBar;
    toolBar = frame.ToolBar1;
    form.B_OK = BuildBotaoPesquisa(form, *toolBar, "B_OK", "&OK", 70, TGlyphPesquisa::Ok);
    form.B_Cancela = BuildBotaoPesquisa(form, *toolBar, "B_Cancela", "&Cancela", 88, TGlyphPesquisa::Cancela);
    form.Panel1 = MakeControl<TPanel>(form, &form, "Panel1");
    form.Panel1->SetAlign(alTop);
    form.Panel1->SetBevelOuter(bvNone);
}

// The form's pop-up menu PopupMenu1: the search item (F3), a line, "OK"
// (Enter) and "Cancela" (Esc); then PopupMenu2, still empty, for the panel.
template <class Form> void BuildMenusPesquisa(Form& form, const std::string& pesquisarCaption) {
    form.PopupMenu1 = new TPopupMenu(&form);
    form.PopupMenu1->SetName("PopupMenu1");
    form.Pesquisar1 = AddMenuItem(form, *form.PopupMenu1, "Pesquisar1", pesquisarCaption, ShortCut(VK_F3, 0));
    AddMenuItem(form, *form.PopupMenu1, "N1", "-", 0);
    form.OK1 = AddMenuItem(form, *form.PopupMenu1, "OK1", "OK", ShortCut(VK_RETURN, 0));
    form.Cancela1 = AddMenuItem(form, *form.PopupMenu1, "Cancela1", "Cancela", ShortCut(VK_ESCAPE, 0));
    form.SetPopupMenu(form.PopupMenu1);
    form.PopupMenu2 = new TPopupMenu(&form);
    form.PopupMenu2->SetName("PopupMenu2");
}

// Query on "Data_Base" and its data source DataSource1.
template <class Form> void BuildConsultaPesquisa(Form& form) {
    form.Query = MakeQuery(form, "Query", "Data_Base");
    form.DataSource1 = MakeDataSource(form, "DataSource1", form.Query);
}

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
    // The SELECT's own parameters take the values given, by name.
    Variant AbreSelect(const std::string& sql, int resultField, int defaultField, int defaultOperator, pgStyle style,
                       const std::string& orderField, TSpeedButton& botaoPesquisa,
                       const TValoresParametros& parametros = {});
    void MostraPesquisa(bool mostra, TSpeedButton& botaoPesquisa);

private:
    TToolBar* toolBar_;
    bool painelMostrado_ = false;
};
