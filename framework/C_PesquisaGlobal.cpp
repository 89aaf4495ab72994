// The simplest lookup: its grid over the caller's query, the search on
// WordSearch and the sort by a clicked title, keeping the query's
// parameters.

#include "framework/C_PesquisaGlobal.h"

#include "framework/TextoSql.h"
#include "library/LibraryApplication.h"
#include "platform/vcl/Dialogs.h"

#include <memory>

TF_PesquisaGlobal* F_PesquisaGlobal = nullptr;

TF_PesquisaGlobal& PesquisaGlobal() { return MadeOnFirstUse(F_PesquisaGlobal); }

namespace {

constexpr const char* kParametroWordSearch = "WordSearch";

TRadioButton* Modo(TF_PesquisaGlobal& form, const std::string& name, const std::string& caption,
                   const std::string& hint, int left, int width) {
    auto* radio = MakeControl<TRadioButton>(form, form.Panel1, name);
    radio->SetCaption(caption);
    radio->SetHint(hint);
    radio->SetShowHint(true);
    radio->SetTabStop(true);
    radio->SetBounds(left, 9, width, 17);
    return radio;
}

// The text of S split at its first "where" and "order by" (found without
// regard to A-Z case): what comes before, the condition and the sort.
struct TPartesSql {
    std::string Base;
    std::string Condicao;
    std::string Ordem;
};

TPartesSql SeparaSql(const std::string& sql) {
    const std::string minusculas = LowerCase(sql);
    const size_t where = minusculas.find("where");
    const size_t order = minusculas.find("order by");
    // Without the line break that ends the text.
    const size_t fim = sql.size() >= 2 ? sql.size() - 2 : 0;
    auto trecho = [&sql](size_t de, size_t ate) { return de < ate ? sql.substr(de, ate - de) : std::string(); };
    const size_t condicao = where + 6;  // after "where "
    const size_t ordem = order + 9;     // after "order by "
    if (where != std::string::npos && order == std::string::npos)
        return {sql.substr(0, where), trecho(condicao, fim), {}};
    if (where == std::string::npos && order != std::string::npos) return {sql.substr(0, order), {}, trecho(ordem, fim)};
    if (where != std::string::npos) return {sql.substr(0, where), trecho(condicao, order), trecho(ordem, fim)};
    return {sql, {}, {}};
}

std::string SqlOrdenado(const std::string& sql, const std::string& campo) {
    const TPartesSql partes = SeparaSql(sql);
    std::string novo = partes.Base;
    if (!partes.Condicao.empty()) novo += " where " + Trim(partes.Condicao);
    const std::string coluna = EntreAspas(campo);
    const bool ascendente = sql.find(" order by " + coluna + kOrdemAsc) != std::string::npos;
    if (partes.Ordem != coluna) novo += " order by " + coluna + (ascendente ? kOrdemDesc : kOrdemAsc);
    return novo;
}

// The query's parameters as they are now.
std::vector<std::unique_ptr<TParam>> Copia(const TParams& params) {
    std::vector<std::unique_ptr<TParam>> copia;
    for (int i = 0; i < params.Count(); ++i) {
        copia.push_back(std::make_unique<TParam>(params[i]->Name()));
        copia.back()->AssignValue(*params[i]);
    }
    return copia;
}

void Restaura(const std::vector<std::unique_ptr<TParam>>& copia, TQuery& query) {
    for (const auto& param : copia)
        if (TParam* destino = query.Params().FindParam(param->Name())) destino->AssignValue(*param);
}

void Reabre(TQuery& query) {
    query.Close();
    query.Open();
}

}  // namespace

TF_PesquisaGlobal::TF_PesquisaGlobal(TComponent* AOwner) : TForm(AOwner) {
    SetFormName(*this, "F_PesquisaGlobal");
    SetCaption("Pesquisa ");
    Font().SetName("MS Sans Serif");
    Font().SetSize(8);
    SetClientWidth(426);
    SetClientHeight(336);
    SetPosition(poScreenCenter);

    BuildTopoPesquisa(*this, ToolBar1);
    Panel1->SetHeight(62);
    Label1 = MakeControl<TLabel>(*this, Panel1, "Label1");
    Label1->SetCaption("Modo de Pesquisa:");
    Label1->SetBounds(8, 10, 95, 13);
    RadioButton1 =
        Modo(*this, "RadioButton1", "Conteúdo", "Considera o conteúdo do campo para executar a pesquisa", 108, 80);
    RadioButton2 =
        Modo(*this, "RadioButton2", "Iniciado por", "Considera o início do campo para executar a pesquisa", 192, 90);
    RadioButton3 =
        Modo(*this, "RadioButton3", "Finalizado por", "Considera o final do campo para executar a pesquisa", 286, 110);
    RadioButton1->SetChecked(true);
    Word_Search = MakeControl<TEdit>(*this, Panel1, "Word_Search");
    Word_Search->SetTabStop(true);
    Word_Search->SetBounds(8, 33, 300, 21);
    B_Pesquisa = BuildBotaoPesquisa(*this, *Panel1, "B_Pesquisa", "&Pesquisar", 100, TGlyphPesquisa::Localiza);
    B_Pesquisa->SetBounds(316, 30, 100, 26);

    // F3 and Esc also from the search panel.
    BuildMenusPesquisa(*this, "&Pesquisar");
    Pesquisar2 = AddMenuItem(*this, *PopupMenu2, "Pesquisar2", "&Localizar", ShortCut(VK_RETURN, 0));
    Panel1->SetPopupMenu(PopupMenu2);

    BuildConsultaPesquisa(*this);
    DBGrid1 = BuildGradePesquisa(*this, *DataSource1, *PopupMenu1);

    OnShow = [this](TObject* Sender) { FormShow(Sender); };
    B_OK->OnClick = [this](TObject* Sender) { B_OKClick(Sender); };
    B_Cancela->OnClick = [this](TObject* Sender) { B_CancelaClick(Sender); };
    B_Pesquisa->OnClick = [this](TObject* Sender) { B_PesquisaClick(Sender); };
    DBGrid1->OnDblClick = [this](TObject* Sender) { DBGrid1DblClick(Sender); };
    DBGrid1->OnTitleClick = [this](TColumn* Column) { DBGrid1TitleClick(Column); };
    Pesquisar1->OnClick = [this](TObject* Sender) { Pesquisar1Click(Sender); };
    OK1->OnClick = [this](TObject* Sender) { OK1Click(Sender); };
    Cancela1->OnClick = [this](TObject* Sender) { Cancela1Click(Sender); };
    Pesquisar2->OnClick = [this](TObject* Sender) { Pesquisar2Click(Sender); };
    DoCreate();
}

TF_PesquisaGlobal::~TF_PesquisaGlobal() { DoDestroy(); }

Variant TF_PesquisaGlobal::Open() {
    struct Fecha {
        TQuery& query;
        ~Fecha() { query.Close(); }
    } fecha{*Query};
    if (ShowModal() != mrOk) return Variant::Null();
    Variant result = Query->Fields()[ResultField - 1]->Value();
    Results.resize(static_cast<size_t>(Query->FieldCount()));
    for (int i = 0; i < Query->FieldCount(); ++i) Results[static_cast<size_t>(i)] = Query->Fields()[i]->Value();
    return result;
}

Variant TF_PesquisaGlobal::GetResults(int index) const {
    if (index < 1 || index > static_cast<int>(Results.size()))
        throw EListError("List index out of bounds (" + std::to_string(index - 1) + ")");
    return Results[static_cast<size_t>(index - 1)];
}

// An error of the caller's query goes to the error dialog and leaves the
// dialog open with an empty grid.
void TF_PesquisaGlobal::FormShow(TObject*) {
    Pesquisar1->SetEnabled(WordSearch);
    Word_Search->SetText("");
    Panel1->SetVisible(WordSearch);
    vcl::Guarded(this, [this] {
        if (WordSearch) {
            SetActiveControl(Word_Search);
            LigaPadrao("");
        }
        Reabre(*Query);
    });
}

TPosicaoTexto TF_PesquisaGlobal::ModoPesquisa() const {
    if (RadioButton2->Checked()) return TPosicaoTexto::Inicio;
    if (RadioButton3->Checked()) return TPosicaoTexto::Fim;
    return TPosicaoTexto::Conteudo;
}

void TF_PesquisaGlobal::LigaPadrao(const std::string& texto) {
    Query->ParamByName(kParametroWordSearch)->SetAsString(PadraoLike(ModoPesquisa(), texto));
}

void TF_PesquisaGlobal::B_PesquisaClick(TObject*) {
    LigaPadrao(Trim(UpperCase(Word_Search->Text())));
    Reabre(*Query);
}

void TF_PesquisaGlobal::B_OKClick(TObject*) { SetModalResult(mrOk); }

void TF_PesquisaGlobal::B_CancelaClick(TObject*) { SetModalResult(mrCancel); }

void TF_PesquisaGlobal::DBGrid1DblClick(TObject*) { B_OK->Click(); }

void TF_PesquisaGlobal::DBGrid1TitleClick(TColumn* Column) { OrdenarGridPorColuna(*DBGrid1, Column); }

void TF_PesquisaGlobal::Pesquisar1Click(TObject*) { B_Pesquisa->Click(); }

void TF_PesquisaGlobal::OK1Click(TObject*) { B_OK->Click(); }

void TF_PesquisaGlobal::Cancela1Click(TObject*) { B_Cancela->Click(); }

void TF_PesquisaGlobal::Pesquisar2Click(TObject*) {
    B_Pesquisa->Click();
    DBGrid1->SetFocus();
}

void OrdenarGridPorColuna(TDBGrid& Grid, TColumn* Column) {
    const TWaitCursor cursor(crSQLWait);
    TDataSource* source = Grid.DataSource();
    auto* query = dynamic_cast<TQuery*>(source ? source->DataSet() : nullptr);
    if (!query || !Column) return;
    // The grid's default columns go when the query closes.
    const std::string campo = Column->FieldName();
    const std::string antigo = query->SQL()->Text();
    TStringList linhas;
    linhas.Assign(*query->SQL());
    const auto parametros = Copia(query->Params());
    try {
        query->SQL()->BeginUpdate();
        query->SQL()->Clear();
        query->SQL()->Add(SqlOrdenado(antigo, campo));
        query->SQL()->EndUpdate();
        Restaura(parametros, *query);
        Reabre(*query);
    } catch (const EAbort&) {
        throw;
    } catch (const Exception&) {
        MessageDlg("Erro no filtro!", mtError, mbOK);
        query->SQL()->Assign(linhas);
        Restaura(parametros, *query);
        Reabre(*query);
        Abort();
    }
}
