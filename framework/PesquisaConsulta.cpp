// What the lookup dialogs share: glyphs, search panel, grid, and the
// base dialog's handlers for search, pick and cancel.

#include "framework/PesquisaConsulta.h"

#include "framework/TextoSql.h"

namespace {

const TColor kAzul = RGB(0x1F, 0x5F, 0xB0);
const TColor kVerde = RGB(0x2E, 0x8B, 0x3A);
const TColor kVermelho = RGB(0xC0, 0x39, 0x2B);
const TColor kCinza = RGB(0x5A, 0x6A, 0x7E);

void DesenhaCaixa(TCanvas& canvas, double x, double y, bool marcada) {
    canvas.Brush().SetColor(kCinza);
    canvas.FillPath(TPath()
                        .AddRoundRect(x, y, x + 9, y + 9, 1)
                        .Minus(TPath().AddRoundRect(x + 1.2, y + 1.2, x + 7.8, y + 7.8, 0.5)));
    if (!marcada) return;
    canvas.Brush().SetColor(kVerde);
    canvas.Polygon({{x + 1.8, y + 4.2},
                    {x + 3.6, y + 6},
                    {x + 7.4, y + 1.6},
                    {x + 8.4, y + 2.6},
                    {x + 3.6, y + 7.8},
                    {x + 0.8, y + 5.2}});
}

void DesenhaGlyph(TBitmap& glyph, TGlyphPesquisa desenho) {
    glyph.SetSize(16, 16);
    TCanvas canvas(glyph);
    switch (desenho) {
        case TGlyphPesquisa::Ok:
            canvas.Brush().SetColor(kVerde);
            canvas.Polygon({{1.5, 8.5}, {6, 13}, {14.5, 3.5}, {12.5, 1.8}, {6, 9.3}, {3.4, 6.6}});
            break;
        case TGlyphPesquisa::Cancela:
            canvas.Brush().SetColor(kVermelho);
            canvas.Polygon({{2.5, 4.3},
                            {4.3, 2.5},
                            {8, 6.2},
                            {11.7, 2.5},
                            {13.5, 4.3},
                            {9.8, 8},
                            {13.5, 11.7},
                            {11.7, 13.5},
                            {8, 9.8},
                            {4.3, 13.5},
                            {2.5, 11.7},
                            {6.2, 8}});
            break;
        case TGlyphPesquisa::Localiza:
            canvas.Brush().SetColor(kAzul);
            canvas.FillPath(TPath().AddEllipse(6.5, 6.5, 5, 5).Minus(TPath().AddEllipse(6.5, 6.5, 3.4, 3.4)));
            canvas.Polygon({{9.6, 10.8}, {10.8, 9.6}, {15, 13.8}, {13.8, 15}});
            break;
        case TGlyphPesquisa::MarcaTodos:
            DesenhaCaixa(canvas, 1, 1, true);
            DesenhaCaixa(canvas, 6, 6, true);
            break;
        case TGlyphPesquisa::DesmarcaTodos:
            DesenhaCaixa(canvas, 1, 1, false);
            DesenhaCaixa(canvas, 6, 6, false);
            break;
        case TGlyphPesquisa::InverteSelecao:
            DesenhaCaixa(canvas, 1, 1, true);
            DesenhaCaixa(canvas, 6, 6, false);
            break;
    }
}

TComboBox* Lista(TCustomForm& form, TWinControl& parent, const std::string& name) {
    auto* combo = MakeControl<TComboBox>(form, &parent, name, csDropDownList);
    combo->SetTabStop(true);
    return combo;
}

TRadioButton* ModoCaixa(TCustomForm& form, TWinControl& parent, const std::string& name, const std::string& caption) {
    auto* radio = MakeControl<TRadioButton>(form, &parent, name);
    radio->SetCaption(caption);
    radio->SetTabStop(true);
    return radio;
}

}  // namespace

TSpeedButton* BuildBotaoPesquisa(TCustomForm& form, TWinControl& parent, const std::string& name,
                                 const std::string& caption, int width, TGlyphPesquisa glyph) {
    auto* button = MakeControl<TSpeedButton>(form, &parent, name, 0, 0, width, 26);
    button->SetCaption(caption);
    button->SetFlat(true);
    button->Font().SetStyle(fsBold);
    button->Font().SetColor(clNavy);
    DesenhaGlyph(button->Glyph(), glyph);
    button->GlyphChanged();
    return button;
}

TDBGrid* BuildGradePesquisa(TCustomForm& form, TDataSource& source, TPopupMenu& menu) {
    auto* grid = MakeControl<TDBGrid>(form, &form, "DBGrid1");
    grid->SetAlign(alClient);
    grid->SetOptions(dgTitles | dgIndicator | dgColumnResize | dgColLines | dgRowLines | dgTabs);
    grid->SetReadOnly(true);
    grid->SetPopupMenu(&menu);
    grid->SetDataSource(&source);
    return grid;
}

// ------------------------------------------------------- TF_PesquisaConsulta

TF_PesquisaConsulta::TF_PesquisaConsulta(TComponent* AOwner, const std::string& formName,
                                         const std::vector<std::string>& operadores,
                                         const std::string& pesquisarCaption)
    : TForm(AOwner) {
    SetFormName(*this, formName);
    SetCaption("Pesquisa ");
    Font().SetName("MS Sans Serif");
    Font().SetSize(8);

    BuildTopoPesquisa(*this, toolBar_);
    ComboBox1 = Lista(*this, *Panel1, "ComboBox1");
    ComboBox2 = Lista(*this, *Panel1, "ComboBox2");
    for (const std::string& operador : operadores) ComboBox2->Items().Add(operador);
    Word_Search = MakeControl<TEdit>(*this, Panel1, "Word_Search");
    Word_Search->SetTabStop(true);
    RadioMaiuscula = ModoCaixa(*this, *Panel1, "RadioMaiuscula", "&Maiúsculas");
    RadioMinuscula = ModoCaixa(*this, *Panel1, "RadioMinuscula", "Mi&núsculas");
    RadioIdentico = ModoCaixa(*this, *Panel1, "RadioIdentico", "&Idêntico");
    RadioMaiuscula->SetChecked(true);

    BuildMenusPesquisa(*this, pesquisarCaption);
    BuildConsultaPesquisa(*this);

    B_OK->OnClick = [this](TObject* Sender) { B_OKClick(Sender); };
    B_Cancela->OnClick = [this](TObject* Sender) { B_CancelaClick(Sender); };
    OK1->OnClick = [this](TObject* Sender) { OK1Click(Sender); };
    Cancela1->OnClick = [this](TObject* Sender) { Cancela1Click(Sender); };
    Pesquisar1->OnClick = [this](TObject* Sender) { Pesquisar1Click(Sender); };
    Word_Search->OnKeyDown = [this](TObject* Sender, Word& Key, TShiftState Shift) {
        Word_SearchKeyDown(Sender, Key, Shift);
    };
}

TF_PesquisaConsulta::~TF_PesquisaConsulta() { DoDestroy(); }

TPredicado TF_PesquisaConsulta::Predicado(const std::string& operador, const std::string& valor) {
    return ::Predicado(operador, valor);
}

void TF_PesquisaConsulta::B_OKClick(TObject*) { SetModalResult(mrOk); }

void TF_PesquisaConsulta::B_CancelaClick(TObject*) { SetModalResult(mrCancel); }

void TF_PesquisaConsulta::OK1Click(TObject*) { B_OK->Click(); }

void TF_PesquisaConsulta::Cancela1Click(TObject*) { B_Cancela->Click(); }

void TF_PesquisaConsulta::Pesquisar1Click(TObject*) { Pesquisa(); }

void TF_PesquisaConsulta::Localizar1Click(TObject*) {
    Pesquisa();
    Grade().SetFocus();
}

void TF_PesquisaConsulta::Word_SearchKeyDown(TObject*, Word& Key, TShiftState) {
    if (Key == VK_RETURN) Pesquisa();
}

TCaixaPesquisa TF_PesquisaConsulta::Caixa() const {
    if (RadioMaiuscula->Checked()) return TCaixaPesquisa::Maiusculas;
    if (RadioMinuscula->Checked()) return TCaixaPesquisa::Minusculas;
    return TCaixaPesquisa::Identico;
}

void TF_PesquisaConsulta::FiltraPelaPesquisa() {
    FiltraSql(*Query, ComboBox1->Text(), ComboBox2->Text(), Word_Search->Text(), Caixa());
}

void TF_PesquisaConsulta::ConfirmaSeUnica() {
    if (Query->IsEmpty()) return;
    Query->First();
    int linhas = 0;
    for (; !Query->Eof(); Query->Next())
        if (++linhas == 2) {
            Query->First();
            Abort();
        }
    B_OK->Click();
}

void TF_PesquisaConsulta::ListaCampos() {
    TStrings& campos = ComboBox1->Items();
    campos.BeginUpdate();
    campos.Clear();
    for (int i = 0; i < Query->FieldCount(); ++i) campos.Add(Query->Fields()[i]->FieldName());
    campos.EndUpdate();
}

void TF_PesquisaConsulta::MostraPesquisa(bool mostra, TSpeedButton& botaoPesquisa) {
    botaoPesquisa.SetVisible(mostra);
    Panel1->SetVisible(mostra);
    Pesquisar1->SetEnabled(mostra);
}

Variant TF_PesquisaConsulta::AbreSelect(const std::string& sql, int resultField, int defaultField, int defaultOperator,
                                        pgStyle style, const std::string& orderField, TSpeedButton& botaoPesquisa,
                                        const TValoresParametros& parametros) {
    struct Fecha {
        TQuery& query;
        ~Fecha() { query.Close(); }
    } fecha{*Query};
    EnvolveSelect(*Query, "SELECT * FROM (", sql, ")");
    if (!Trim(orderField).empty()) Query->SQL()->Add("ORDER BY " + EntreAspas(Trim(orderField)));
    for (const auto& [nome, valor] : parametros) Query->ParamByName(nome)->SetValue(valor);
    Query->Open();
    painelMostrado_ = style == pgWordSearch;
    MostraPesquisa(painelMostrado_, botaoPesquisa);
    if (painelMostrado_) {
        ListaCampos();
        ComboBox1->SetItemIndex(defaultField - 1);
        CamposListados();
        ComboBox2->SetItemIndex(defaultOperator - 1);
    }
    if (ShowModal() != mrOk) return Variant::Null();
    return Query->Fields()[resultField - 1]->Value();
}
