// The report filter's lookup: its grid-suite grid, the active-flag filter,
// the marking of rows and the keys it hands back.

#include "framework/C_PesquisaGlobal5Report.h"

#include "library/LibraryApplication.h"
#include "library/U_DataModule_Library.h"
#include "platform/vcl/Dialogs.h"

TF_PesquisaGlobal5Report* F_PesquisaGlobal5Report = nullptr;

TF_PesquisaGlobal5Report& PesquisaGlobal5Report() { return MadeOnFirstUse(F_PesquisaGlobal5Report); }

namespace {

constexpr const char* kSel = "SEL";
constexpr int kColunaAtivo = 10;
constexpr int kUltimaColunaDados = 9;
const TColor kLinhaSelecionada = RGB(10, 36, 106);

TCheckBox* Situacao(TCustomForm& form, TPanel& panel, const std::string& name, const std::string& caption, int left) {
    auto* box = MakeControl<TCheckBox>(form, &panel, name);
    box->SetCaption(caption);
    box->SetTabStop(true);
    box->SetBounds(left, 5, 80, 17);
    return box;
}

TSpeedButton* BotaoSelecao(TCustomForm& form, TPanel& panel, const std::string& name, const std::string& hint, int left,
                           TGlyphPesquisa glyph) {
    TSpeedButton* button = BuildBotaoPesquisa(form, panel, name, "", 28, glyph);
    button->SetBounds(left, 3, 28, 26);
    button->SetHint(hint);
    button->SetShowHint(true);
    return button;
}

// The field list without its entries of that name.
void RemoveCampo(TStrings& campos, const std::string& nome) {
    for (int i = campos.Count() - 1; i >= 0; --i)
        if (UpperCase(campos.Strings(i)) == UpperCase(nome)) campos.Delete(i);
}

}  // namespace

TF_PesquisaGlobal5Report::TF_PesquisaGlobal5Report(TComponent* AOwner)
    : TF_PesquisaConsulta(AOwner, "F_PesquisaGlobal5Report",
                          {"Iniciado", "Finalizado", "Contendo", "=", "<", "<=", ">", ">=", "<>"}, "&Localizar") {
    ToolBar2 = &BarraDeFerramentas();
    ToolBar2->SetName("ToolBar2");
    SetPosition(poDesigned);
    SetBounds(216, 140, Width(), Height());
    SetClientWidth(526);
    SetClientHeight(380);

    ToolButton1 = AddToolBarDivider(*this, *ToolBar2, "ToolButton1");
    B_Localiza = BuildBotaoPesquisa(*this, *ToolBar2, "B_Localiza", "&Localizar", 92, TGlyphPesquisa::Localiza);
    B_Localiza->SetHint("Localiza um registro");
    B_Localiza->SetShowHint(true);
    B_Localiza->SetEnabled(false);

    Panel1->SetHeight(66);
    ComboBox1->SetBounds(8, 22, 146, 21);
    ComboBox2->SetBounds(160, 22, 92, 21);
    Word_Search->SetBounds(258, 22, 166, 21);
    RadioMaiuscula->SetBounds(432, 5, 90, 17);
    RadioMinuscula->SetBounds(432, 24, 90, 17);
    RadioIdentico->SetBounds(432, 43, 90, 17);
    Word_Search->SetPopupMenu(PopupMenu2);
    Localizar1 = AddMenuItem(*this, *PopupMenu2, "Localizar1", "Localizar", ShortCut(VK_RETURN, 0));

    pnlAtivo = MakeControl<TPanel>(*this, this, "pnlAtivo");
    // Below the search panel: aligned panels keep the order of their tops.
    pnlAtivo->SetTop(Panel1->Top() + Panel1->Height());
    pnlAtivo->SetAlign(alTop);
    pnlAtivo->SetHeight(27);
    pnlAtivo->SetBevelOuter(bvNone);
    chkAtivos = Situacao(*this, *pnlAtivo, "chkAtivos", "Ativos", 8);
    chkInativos = Situacao(*this, *pnlAtivo, "chkInativos", "Inativos", 92);
    chkAtivos->SetChecked(true);

    pnlMultiplasSelecao = MakeControl<TPanel>(*this, this, "pnlMultiplasSelecao");
    pnlMultiplasSelecao->SetAlign(alBottom);
    pnlMultiplasSelecao->SetHeight(32);
    pnlMultiplasSelecao->SetBevelOuter(bvNone);
    b_SelecionarTodos = BotaoSelecao(*this, *pnlMultiplasSelecao, "b_SelecionarTodos", "Selecionar Todos", 6,
                                     TGlyphPesquisa::MarcaTodos);
    b_DesmarcarTodos = BotaoSelecao(*this, *pnlMultiplasSelecao, "b_DesmarcarTodos", "Desmarcar Todos", 36,
                                    TGlyphPesquisa::DesmarcaTodos);
    b_InverterSelecao = BotaoSelecao(*this, *pnlMultiplasSelecao, "b_InverterSelecao", "Inverter Seleção", 66,
                                     TGlyphPesquisa::InverteSelecao);

    UPD_Query = new TUpdateSQL(this);
    UPD_Query->SetName("UPD_Query");
    Query->SetCachedUpdates(true);
    Query->SetUpdateObject(UPD_Query);

    cxGrid1 = MakeControl<TcxGrid>(*this, this, "cxGrid1");
    cxGrid1->SetAlign(alClient);
    cxGrid1->SetPopupMenu(PopupMenu1);
    cxGrid1DBTableView1 = new TcxGridDBTableView(this);
    cxGrid1DBTableView1->SetName("cxGrid1DBTableView1");
    cxGrid1DBTableView1->DataController().SetDataSource(DataSource1);
    grdColunSelecionado = cxGrid1DBTableView1->CreateColumn();
    grdColunSelecionado->SetName("grdColunSelecionado");
    grdColunSelecionado->SetCheckBoxProperties({"1", "0"});
    grdColunSelecionado->SetWidth(41);
    grdColunSelecionado->SetHeaderAlignmentHorz(taCenter);
    for (int i = 2; i <= kUltimaColunaDados + 1; ++i) {
        TcxGridDBColumn* column = cxGrid1DBTableView1->CreateColumn();
        column->SetName("cxGrid1DBTableView1Column" + std::to_string(i));
        column->SetHeaderAlignmentHorz(taCenter);
        ColunasDados.push_back(column);
    }
    ColunasDados.front()->SetMinWidth(50);
    grdAtivo = cxGrid1DBTableView1->CreateColumn();
    grdAtivo->SetName("grdAtivo");
    grdAtivo->SetVisible(false);
    cxGrid1->Levels().Add()->SetGridView(cxGrid1DBTableView1);

    OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
    OnShow = [this](TObject* Sender) { FormShow(Sender); };
    OnCloseQuery = [this](TObject* Sender, bool& CanClose) { FormCloseQuery(Sender, CanClose); };
    B_Localiza->OnClick = [this](TObject* Sender) { B_LocalizaClick(Sender); };
    Localizar1->OnClick = [this](TObject* Sender) { Localizar1Click(Sender); };
    Word_Search->OnChange = [this](TObject* Sender) { Word_SearchChange(Sender); };
    chkAtivos->OnClick = [this](TObject* Sender) { chkAtivosClick(Sender); };
    chkInativos->OnClick = [this](TObject* Sender) { chkInativosClick(Sender); };
    cxGrid1DBTableView1->OnDblClick = [this](TObject* Sender) { cxGrid1DBTableView1DblClick(Sender); };
    cxGrid1DBTableView1->OnCustomDrawCell = [this](TcxGridDBTableView* Sender, TcxCanvas* ACanvas,
                                                   TcxGridTableDataCellViewInfo* AViewInfo, bool& ADone) {
        cxGrid1DBTableView1CustomDrawCell(Sender, ACanvas, AViewInfo, ADone);
    };
    b_SelecionarTodos->OnClick = [this](TObject* Sender) { b_SelecionarTodosClick(Sender); };
    b_DesmarcarTodos->OnClick = [this](TObject* Sender) { b_DesmarcarTodosClick(Sender); };
    b_InverterSelecao->OnClick = [this](TObject* Sender) { b_InverterSelecaoClick(Sender); };
    DoCreate();
}

void TF_PesquisaGlobal5Report::LimpaParametros() { parametrosPesquisa = {"", 1, 2, 3, "", pgWordSearch, false}; }

void TF_PesquisaGlobal5Report::PreparaConsulta() {
    EnvolveSelect(*Query, "SELECT T.*  FROM (", parametrosPesquisa.Sql, ") T ");
    Query->Open();
}

// A rejected SELECT or a failure while gathering the keys reaches the
// caller, never an empty or partial list that looks like a choice.
std::unique_ptr<TStringList> TF_PesquisaGlobal5Report::Open() {
    struct Fecha {
        TQuery& query;
        ~Fecha() { query.Close(); }
    } fecha{*Query};
    try {
        return Abre();
    } catch (...) {
        LimpaParametros();
        throw;
    }
}

std::unique_ptr<TStringList> TF_PesquisaGlobal5Report::Abre() {
    TParametrosPesquisa& p = parametrosPesquisa;
    pnlMultiplasSelecao->SetVisible(p.utilizaMultiplasSelecao);
    grdColunSelecionado->SetVisible(p.utilizaMultiplasSelecao);
    if (p.nomeCampoAtivo.empty() && UpperCase(p.Sql).find("ATIVO") != std::string::npos) p.nomeCampoAtivo = "ATIVO";
    pnlAtivo->SetVisible(!p.nomeCampoAtivo.empty());
    grdAtivo->DataBinding().SetFieldName(p.nomeCampoAtivo);
    if (DataModule_Library) cxGrid1->SetLocalizer(DataModule_Library->cxLocalizer);
    PreparaConsulta();
    B_Localiza->SetVisible(true);
    Panel1->SetVisible(true);
    Pesquisar1->SetEnabled(true);
    PreparaGrade();
    ComboBox1->SetItemIndex(p.DefaultField.AsInteger() - 1);
    ComboBox2->SetItemIndex(p.DefaultOperator.AsInteger() - 1);
    if (ShowModal() != mrOk) return nullptr;
    std::unique_ptr<TStringList> escolhidos = Escolhidos();
    LimpaParametros();
    return escolhidos;
}

// The field list and the grid's columns for the query just opened.
void TF_PesquisaGlobal5Report::PreparaGrade() {
    const TParametrosPesquisa& p = parametrosPesquisa;
    const bool multipla = p.utilizaMultiplasSelecao;
    for (int i = 0; i < kColunaAtivo; ++i) cxGrid1DBTableView1->Columns(i)->DataBinding().SetFieldName("");
    ListaCampos();
    for (int i = 0; i < Query->FieldCount(); ++i) {
        const int coluna = multipla ? i : i + 1;
        if (coluna > kColunaAtivo) throw EListError("List index out of bounds (" + std::to_string(coluna) + ")");
        const std::string nome = Query->Fields()[i]->FieldName();
        TcxGridDBColumn* column = cxGrid1DBTableView1->Columns(coluna);
        column->DataBinding().SetFieldName(nome);
        column->SetCaption(nome);
    }
    TStrings& campos = ComboBox1->Items();
    if (!p.nomeCampoAtivo.empty()) RemoveCampo(campos, p.nomeCampoAtivo);
    const int n = campos.Count();
    const int primeiraOculta = multipla ? n : n + 1;
    for (int i = 1; i <= kUltimaColunaDados; ++i) cxGrid1DBTableView1->Columns(i)->SetVisible(i < primeiraOculta);
    if (multipla) grdColunSelecionado->SetCaption("");
    cxGrid1DBTableView1->OptionsView().SetColumnAutoWidth(n <= 3);
    if (n > 3) cxGrid1DBTableView1->ApplyBestFit();
    if (multipla) RemoveCampo(campos, kSel);
}

TField& TF_PesquisaGlobal5Report::CampoResultado() const {
    const int resultado = parametrosPesquisa.ResultField.AsInteger();
    return *Query->Fields()[parametrosPesquisa.utilizaMultiplasSelecao ? resultado : resultado - 1];
}

std::unique_ptr<TStringList> TF_PesquisaGlobal5Report::Escolhidos() {
    auto escolhidos = std::make_unique<TStringList>();
    if (!parametrosPesquisa.utilizaMultiplasSelecao) {
        escolhidos->Add(CampoResultado().AsString());
        return escolhidos;
    }
    Query->First();
    if (Query->RecordCount() == 1) {
        escolhidos->Add(CampoResultado().AsString());
        return escolhidos;
    }
    TField& sel = *Query->FieldByName(kSel);
    for (; !Query->Eof(); Query->Next())
        if (sel.AsInteger() == 1) escolhidos->Add(CampoResultado().AsString());
    return escolhidos;
}

void TF_PesquisaGlobal5Report::FormCreate(TObject*) { LimpaParametros(); }

// The text of the previous use stays; the first search runs at once and
// confirms the dialog when it finds one row.
void TF_PesquisaGlobal5Report::FormShow(TObject*) {
    SetActiveControl(Word_Search);
    Word_Search->SelectAll();
    pesquisaSuspensa_ = true;
    chkInativos->SetChecked(false);
    chkAtivos->SetChecked(true);
    pesquisaSuspensa_ = false;
    try {
        B_LocalizaClick(B_Localiza);
    } catch (const EAbort&) {
        // Two or more rows: the dialog shows them.
    }
}

void TF_PesquisaGlobal5Report::FormCloseQuery(TObject*, bool& CanClose) {
    if (ModalResult() != mrOk) LimpaParametros();
    CanClose = true;
}

std::string TF_PesquisaGlobal5Report::LinhaAtivo() const {
    const std::string& campo = parametrosPesquisa.nomeCampoAtivo;
    if (chkAtivos->Checked() && !chkInativos->Checked()) return " AND " + campo + " = 1 ";
    if (chkInativos->Checked() && !chkAtivos->Checked()) return " AND " + campo + " = 0 ";
    return "";
}

void TF_PesquisaGlobal5Report::B_LocalizaClick(TObject*) {
    if (pnlAtivo->Visible() && !chkAtivos->Checked() && !chkInativos->Checked()) {
        MessageDlg("Informe uma das situações, \"Ativo\" ou \"Inativo\" !", mtInformation, mbOK);
        return;
    }
    PreparaConsulta();
    {
        const TWaitCursor cursor(crSQLWait);
        FiltraPelaPesquisa();
        if (pnlAtivo->Visible()) Query->SQL()->Add(LinhaAtivo());
        Query->Close();
        Query->Open();
    }
    ConfirmaSeUnica();
}

void TF_PesquisaGlobal5Report::Word_SearchChange(TObject*) { B_Localiza->SetEnabled(!Word_Search->Text().empty()); }

void TF_PesquisaGlobal5Report::chkAtivosClick(TObject*) {
    if (!pesquisaSuspensa_) B_LocalizaClick(chkAtivos);
}

void TF_PesquisaGlobal5Report::chkInativosClick(TObject*) {
    if (!pesquisaSuspensa_) B_LocalizaClick(chkInativos);
}

void TF_PesquisaGlobal5Report::cxGrid1DBTableView1DblClick(TObject*) {
    if (Query->IsEmpty()) return;
    if (parametrosPesquisa.utilizaMultiplasSelecao) {
        Query->Edit();
        Query->FieldByName(kSel)->SetAsString("1");
        Query->Post();
    }
    B_OK->Click();
}

void TF_PesquisaGlobal5Report::cxGrid1DBTableView1CustomDrawCell(TcxGridDBTableView* Sender, TcxCanvas* ACanvas,
                                                                 TcxGridTableDataCellViewInfo* AViewInfo, bool&) {
    if (AViewInfo->Selected) {
        ACanvas->Brush().SetColor(kLinhaSelecionada);
        ACanvas->Font().SetColor(clWhite);
    } else if (pnlAtivo->Visible() && Sender->DisplayText(AViewInfo->RecordIndex, grdAtivo) != "1") {
        ACanvas->Font().SetColor(clRed);
    } else {
        ACanvas->Font().SetColor(clBlack);
    }
    ACanvas->FillRect();
}

void TF_PesquisaGlobal5Report::Marca(const std::function<bool(const TField& sel)>& marcada) {
    if (!Query->Active()) Query->Open();
    if (Query->IsEmpty()) return;
    const TBookmark atual = Query->GetBookmark();
    TField& sel = *Query->FieldByName(kSel);
    Query->DisableControls();
    try {
        for (Query->First(); !Query->Eof(); Query->Next()) {
            const bool marca = marcada(sel);
            Query->Edit();
            sel.SetAsString(marca ? "1" : "0");
            Query->Post();
        }
    } catch (...) {
        Query->EnableControls();
        throw;
    }
    Query->GotoBookmark(atual);
    Query->EnableControls();
}

void TF_PesquisaGlobal5Report::b_SelecionarTodosClick(TObject*) {
    Marca([](const TField&) { return true; });
}

void TF_PesquisaGlobal5Report::b_DesmarcarTodosClick(TObject*) {
    Marca([](const TField&) { return false; });
}

void TF_PesquisaGlobal5Report::b_InverterSelecaoClick(TObject*) {
    Marca([](const TField& sel) { return sel.AsInteger() == 0; });
}
