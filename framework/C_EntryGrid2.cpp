// The base list window: its tool bar and grid, the user's rights read when
// shown, the filter and sort that rewrite its SQL text, and its listing.

#include "framework/C_EntryGrid2.h"

#include "framework/C_FiltroGlobal.h"
#include "framework/DireitosDoUsuario.h"
#include "framework/TextoSql.h"
#include "framework/U_Listagem.h"
#include "framework/U_Listagem5.h"
#include "library/LibraryApplication.h"
#include "library/LibraryQuery.h"
#include "library/U_TULVA.h"

#include <memory>
#include <utility>

namespace {

// The filter dialog for one use; the global is cleared before it is freed.
class TUsoDoFiltro {
public:
    explicit TUsoDoFiltro(TComponent* owner) { F_FiltroGlobal = new TF_FiltroGlobal(owner); }
    ~TUsoDoFiltro() { delete std::exchange(F_FiltroGlobal, nullptr); }
    TUsoDoFiltro(const TUsoDoFiltro&) = delete;
    TUsoDoFiltro& operator=(const TUsoDoFiltro&) = delete;
    TF_FiltroGlobal& operator*() const { return *F_FiltroGlobal; }
};

TComponent* DonoDosDialogos(const TComponent& form) {
    TApplication* application = vcl::ApplicationOf(&form);
    return application ? application : &LibraryApplication();
}

TQuery* QueryDaColuna(const TColumn* column) {
    TField* field = column ? column->Field() : nullptr;
    return field ? dynamic_cast<TQuery*>(field->DataSet()) : nullptr;
}

// The query's text ends in one ORDER BY line on the column: a text already
// sorted loses its old order, any other is wrapped once as a derived table.
void OrdenaPor(TQuery& query, const std::string& campo, const std::string& direcao) {
    const std::string texto = query.SQL()->Text();
    const std::size_t marca = texto.find(kClausulaOrderBy);
    query.SQL()->SetText(marca != std::string::npos ? texto.substr(0, marca) : "SELECT * FROM (" + texto + ") X");
    query.SQL()->Add(kClausulaOrderBy);
    query.SQL()->Add("ORDER BY " + campo + direcao);
    query.Open();
    // The next filter dialog offers the browse query's order.
    auto* form = dynamic_cast<TF_EntryGrid2*>(query.Owner());
    if (form && form->MainTableFiltro == &query) form->ULTIMO_ORDER_BY_Filtro = campo;
}

using TCliqueDoMenu = void (TF_EntryGrid2::*)(TObject*);

// Builds the listing from the grid or view, titles it and previews it; the
// global is cleared before the listing is freed, whatever happens.
template <class Listagem, class Origem>
void ImprimeListagem(Listagem*& global, TComponent* dono, Origem* origem, const std::string& titulo) {
    global = new Listagem(dono);
    const std::unique_ptr<Listagem> listagem(global);
    struct TLimpaGlobal {
        Listagem*& global;
        ~TLimpaGlobal() { global = nullptr; }
    } limpa{global};
    listagem->CriaRelatorio(origem);
    listagem->QRLabel1->SetCaption(titulo);
    // The printed file and job are named after the listing too.
    listagem->SetReportTitle(titulo);
    listagem->PreviewModal();
}

TMenuItem* ItemDoMenu(TF_EntryGrid2& form, TPopupMenu& menu, const std::string& name, const std::string& caption,
                      TShortCut shortCut = 0, TCliqueDoMenu clique = nullptr) {
    auto* item = new TMenuItem(&form);
    item->SetName(name);
    item->SetCaption(caption);
    item->SetShortCut(shortCut);
    if (clique) item->OnClick = [&form, clique](TObject* Sender) { (form.*clique)(Sender); };
    menu.Add(item);
    return item;
}

// Puts a statement list back as it was when the scope ends.
class TRestauraTexto {
public:
    explicit TRestauraTexto(TStrings& lista) : lista_(lista), texto_(lista.Text()) {}
    ~TRestauraTexto() { lista_.SetText(texto_); }
    TRestauraTexto(const TRestauraTexto&) = delete;
    TRestauraTexto& operator=(const TRestauraTexto&) = delete;

private:
    TStrings& lista_;
    std::string texto_;
};

}  // namespace

TF_EntryGrid2::TF_EntryGrid2(TComponent* AOwner) : TF_EntryGrid2(AOwner, InheritedForm) { DoCreate(); }

TF_EntryGrid2::TF_EntryGrid2(TComponent* AOwner, TInheritedForm) : TForm(AOwner) { BuildComponents(); }

TF_EntryGrid2::~TF_EntryGrid2() { DoDestroy(); }

void TF_EntryGrid2::BuildComponents() {
    SetFormName(*this, "F_EntryGrid2");
    SetCaption("F_EntryGrid2");
    SetPosition(poScreenCenter);
    SetKeyPreview(true);
    Font().SetName("MS Sans Serif");
    Font().SetSize(8);
    SetClientWidth(630);
    SetClientHeight(341);

    const TToolBarFrame frame = BuildToolBarFrame(*this);
    Panel_ToolBar = frame.Panel_ToolBar;
    Bevel_Panel = frame.Bevel_Panel;
    Panel_TopToolBar = frame.Panel_TopToolBar;
    ToolBar1 = frame.ToolBar1;
    ToolBar1->SetButtonWidth(67);
    ToolBar1->SetShowHint(true);

    B_Novo = AddToolBarButton(*this, *ToolBar1, "B_Novo", "&Novo", "Cria um novo registro", 67);
    B_Altera = AddToolBarButton(*this, *ToolBar1, "B_Altera", "&Altera", "Altera o registro corrente", 67);
    B_Altera->OnClick = [this](TObject* Sender) { B_AlteraClick(Sender); };
    B_Exclui = AddToolBarButton(*this, *ToolBar1, "B_Exclui", "&Exclui", "Exclui o registro corrente", 67);
    B_Exclui->OnClick = [this](TObject* Sender) { B_ExcluiClick(Sender); };
    ToolButton5 = AddToolBarDivider(*this, *ToolBar1, "ToolButton5");
    B_Filtro = AddToolBarButton(*this, *ToolBar1, "B_Filtro", "&Filtro", "Filtra os dados", 67);
    B_Filtro->OnClick = [this](TObject* Sender) { B_FiltroClick(Sender); };
    B_Print = AddToolBarButton(*this, *ToolBar1, "B_Print", "&Imprime", "Imprime relatório de conferência", 67);
    B_Print->OnClick = [this](TObject* Sender) { B_PrintClick(Sender); };
    B_Print->SetEnabled(false);
    ToolButton6 = AddToolBarDivider(*this, *ToolBar1, "ToolButton6");
    B_Sair = AddToolBarButton(*this, *ToolBar1, "B_Sair", "&Sair", "Fechar a tela", 67);
    B_Sair->OnClick = [this](TObject* Sender) { B_SairClick(Sender); };

    PopupMenu1 = new TPopupMenu(this);
    PopupMenu1->SetName("PopupMenu1");
    TPopupMenu& menu = *PopupMenu1;
    Novo1 = ItemDoMenu(*this, menu, "Novo1", "&Novo", ShortCut(VK_INSERT, 0), &TF_EntryGrid2::Novo1Click);
    Altera1 = ItemDoMenu(*this, menu, "Altera1", "&Altera", ShortCut(VK_RETURN, ssAlt), &TF_EntryGrid2::Altera1Click);
    Exclui1 = ItemDoMenu(*this, menu, "Exclui1", "&Exclui", ShortCut(VK_DELETE, ssCtrl), &TF_EntryGrid2::Exclui1Click);
    N1 = ItemDoMenu(*this, menu, "N1", "-");
    Filtro1 = ItemDoMenu(*this, menu, "Filtro1", "&Filtro", ShortCut('F', ssCtrl), &TF_EntryGrid2::Filtro1Click);
    Imprime1 = ItemDoMenu(*this, menu, "Imprime1", "&Imprime", ShortCut('P', ssCtrl), &TF_EntryGrid2::Imprime1Click);
    N2 = ItemDoMenu(*this, menu, "N2", "-");
    Sair1 = ItemDoMenu(*this, menu, "Sair1", "&Sair", ShortCut(VK_F4, ssAlt), &TF_EntryGrid2::Sair1Click);
    N3 = ItemDoMenu(*this, menu, "N3", "-");
    Permisses1 = ItemDoMenu(*this, menu, "Permisses1", "Permissões");
    SetPopupMenu(PopupMenu1);

    OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
    OnDestroy = [this](TObject* Sender) { FormDestroy(Sender); };
    OnKeyPress = [this](TObject* Sender, char& Key) { FormKeyPress(Sender, Key); };
    OnShow = [this](TObject* Sender) { FormShow(Sender); };
}

void TF_EntryGrid2::FormCreate(TObject*) {
    EntryGridCriado = true;
    FormCriado = true;
}

void TF_EntryGrid2::FormShow(TObject*) {
    if (!MainTableFiltro) MainTableFiltro = MainTable;
    SQL_INICIAL_Filtro = MainTableFiltro->SQL()->Text();
    NomeFormAtivo = Name();
    LetPendingMessagesRun(*this);
    // Until the rights are read none is offered, so a failed read leaves
    // nothing to change with.
    HabilitaAcoes(false);
    const TDireitosDoUsuario direitos = LeDireitosDoUsuario(this);
    NO_Insert = direitos.NO_Insert;
    NO_Update = direitos.NO_Update;
    NO_Delete = direitos.NO_Delete;
    HabilitaAcoes(true);
    MainTable->Open();
}

void TF_EntryGrid2::HabilitaAcoes(bool direitosLidos) {
    B_Novo->SetEnabled(direitosLidos && !NO_Insert);
    B_Exclui->SetEnabled(direitosLidos && !NO_Delete);
    B_Altera->SetEnabled(direitosLidos);
    B_Altera->SetCaption(NO_Update ? "&Visualiza" : "&Altera");
    Novo1->SetEnabled(B_Novo->Enabled());
    Altera1->SetEnabled(B_Altera->Enabled());
    Exclui1->SetEnabled(B_Exclui->Enabled());
}

void TF_EntryGrid2::FormDestroy(TObject*) {
    if (MainTable) MainTable->Close();
    NomeFormAtivo.clear();
}

void TF_EntryGrid2::FormKeyPress(TObject*, char& Key) {
    if (Key != '\r') return;
    Key = 0;
    SelectNext(ActiveControl(), true, true);
}

void TF_EntryGrid2::SetMaintableFiltro(TQuery* Query) { MainTableFiltro = Query; }
std::string TF_EntryGrid2::GetCriterioFiltro() const { return ULTIMO_CRITERIO_Filtro; }
std::string TF_EntryGrid2::GetSQLPrincipal() const { return SQL_INICIAL_Filtro; }

void TF_EntryGrid2::B_AlteraClick(TObject*) {}
void TF_EntryGrid2::B_ExcluiClick(TObject*) {}

void TF_EntryGrid2::B_FiltroClick(TObject*) { Filtra(ULTIMA_CONDICAO_EXTRA, false); }

void TF_EntryGrid2::AplicaFiltro(const std::string& Condicao) { Filtra(Condicao, true); }

// A filter the user confirmed replaces the query's text, however little it
// differs from the old one; a cancelled one changes nothing.
void TF_EntryGrid2::Filtra(const std::string& condicaoExtra, bool oculto) {
    std::string novoSQL;
    std::vector<TParametroFiltro> parametros;
    {
        const TUsoDoFiltro uso(DonoDosDialogos(*this));
        TF_FiltroGlobal& filtro = *uso;
        filtro.SQL_MAINTABLE = SQL_INICIAL_Filtro;
        filtro.MemoWhere->SetText(ULTIMO_CRITERIO_Filtro);
        filtro.CONDICAO_EXTRA = condicaoExtra;
        filtro.ListFieldOrderSelect->Items().SetCommaText(ULTIMO_ORDER_BY_Filtro);
        novoSQL = filtro.Filtro(*MainTableFiltro, oculto);
        if (filtro.ModalResult() != mrOk) return;
        parametros = filtro.ParametersValues;
        ULTIMO_CRITERIO_Filtro = filtro.MemoWhere->Text();
        ULTIMO_ORDER_BY_Filtro = filtro.ListFieldOrderSelect->Items().CommaText();
        if (oculto) ULTIMA_CONDICAO_EXTRA = filtro.CONDICAO_EXTRA;
    }
    const TWaitCursor espera(crHourGlass);
    MainTableFiltro->SQL()->Clear();
    MainTableFiltro->SQL()->Add(novoSQL);
    for (const TParametroFiltro& parametro : parametros) {
        TParam* destino = MainTableFiltro->ParamByName(parametro.Nome);
        destino->SetDataType(parametro.Tipo);
        destino->SetValue(parametro.Valor);
    }
    MainTableFiltro->Open();
}

void TF_EntryGrid2::OnCliqueTitulo(TColumn* Column) {
    const TWaitCursor espera(crHourGlass);
    TQuery* query = QueryDaColuna(Column);
    if (!query) return;
    const std::string campo = EntreAspas(Column->FieldName());
    const bool ascendente = query->SQL()->Text().find("ORDER BY " + campo + kOrdemAsc) != std::string::npos;
    OrdenaPor(*query, campo, ascendente ? kOrdemDesc : kOrdemAsc);
}

void OrdenaColuna(TDBGrid&, TColumn* Column) {
    const TWaitCursor espera(crHourGlass);
    if (TQuery* query = QueryDaColuna(Column)) OrdenaPor(*query, EntreAspas(Column->FieldName()), "");
}

void TF_EntryGrid2::B_PrintClick(TObject*) {
    const std::string titulo = "Listagem " + Caption();
    if (Grid) ImprimeListagem(F_Listagem, DonoDosDialogos(*this), Grid, titulo);
    else if (cxGridTV) ImprimeListagem(F_Listagem5, DonoDosDialogos(*this), cxGridTV, titulo);
    else if (cxGridBandTV) ImprimeListagem(F_Listagem5, DonoDosDialogos(*this), cxGridBandTV, titulo);
}

void TF_EntryGrid2::AtualizaValueFields(const std::string& pChaveUnica) {
    // The dummy update below would mark pending changes as written.
    if (!MainTable->UpdateObject() || MainTable->UpdatesPending() || MainTable->State() != dsBrowse)
        throw Exception("O registro não pode ser recarregado: " + MainTable->Name() +
                        " tem alterações ainda não gravadas.");
    TStrings& modifica = *MainTable->UpdateObject()->ModifySQL();
    const TRestauraTexto restaura(modifica);
    const std::unique_ptr<TQuery> registro =
        QueryOn("Data_Base",
                {"SELECT * FROM ( " + SQL_INICIAL_Filtro + " )", " WHERE " + SqlName(pChaveUnica) + " = :pChaveUnica"});
    for (int i = 0; i < registro->ParamCount(); ++i) {
        TParam& parametro = *registro->Params()[i];
        if (SameText(parametro.Name(), "pChaveUnica")) {
            const TField& chave = *MainTable->FieldByName(pChaveUnica);
            parametro.SetDataType(chave.DataType());
            parametro.SetValue(chave.Value());
        } else {
            parametro.AssignValue(*MainTable->Params()[i]);
        }
    }
    registro->Open();
    if (registro->IsEmpty()) return;
    modifica.SetText("UPDATE DUAL SET DUMMY = DUMMY");
    MainTable->Edit();
    for (int i = 0; i < registro->FieldCount(); ++i) MainTable->Fields()[i]->SetValue(registro->Fields()[i]->Value());
    MainTable->ApplyUpdates();
    MainTable->CommitUpdates();
}

void TF_EntryGrid2::B_SairClick(TObject*) { Close(); }
void TF_EntryGrid2::Novo1Click(TObject*) { B_Novo->Click(); }
void TF_EntryGrid2::Altera1Click(TObject*) { B_Altera->Click(); }
void TF_EntryGrid2::Exclui1Click(TObject*) { B_Exclui->Click(); }
void TF_EntryGrid2::Filtro1Click(TObject*) { B_Filtro->Click(); }
void TF_EntryGrid2::Imprime1Click(TObject*) { B_Print->Click(); }
void TF_EntryGrid2::Sair1Click(TObject*) { B_Sair->Click(); }
