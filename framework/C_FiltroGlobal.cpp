// The filter dialog: its criterion and order pages, the operator buttons
// that append to the criterion, and the check of the criterion on OK.

#include "framework/C_FiltroGlobal.h"

#include "framework/TextoSql.h"
#include "library/LibraryFormat.h"
#include "library/LibraryQuery.h"
#include "platform/vcl/Dialogs.h"

#include <algorithm>

TF_FiltroGlobal* F_FiltroGlobal = nullptr;

namespace {

constexpr const char* kDesc = " desc";

struct TBotaoOperador {
    TSpeedButton* TF_FiltroGlobal::*membro;
    const char* nome;
    const char* caption;
    const char* hint;
    int left, top, width;
    void (TF_FiltroGlobal::*clique)(TObject*);
};

// Three rows inside "Operadores": comparisons, patterns, then the period,
// the connectives and the parentheses.
constexpr int kLinha1 = 20, kLinha2 = 50, kLinha3 = 80;
const TBotaoOperador kOperadores[] = {
    {&TF_FiltroGlobal::SpeedButton3, "SpeedButton3", "=", "Igual", 6, kLinha1, 42, &TF_FiltroGlobal::SpeedButton3Click},
    {&TF_FiltroGlobal::SpeedButton6, "SpeedButton6", "<>", "Diferente", 51, kLinha1, 42,
     &TF_FiltroGlobal::SpeedButton6Click},
    {&TF_FiltroGlobal::SpeedButton14, "SpeedButton14", "<", "Menor", 96, kLinha1, 42,
     &TF_FiltroGlobal::SpeedButton14Click},
    {&TF_FiltroGlobal::SpeedButton16, "SpeedButton16", ">", "Maior", 141, kLinha1, 42,
     &TF_FiltroGlobal::SpeedButton16Click},
    {&TF_FiltroGlobal::SpeedButton13, "SpeedButton13", "<=", "Menor ou Igual", 186, kLinha1, 42,
     &TF_FiltroGlobal::SpeedButton13Click},
    {&TF_FiltroGlobal::SpeedButton15, "SpeedButton15", ">=", "Maior ou Igual", 231, kLinha1, 42,
     &TF_FiltroGlobal::SpeedButton15Click},
    {&TF_FiltroGlobal::SpeedButton7, "SpeedButton7", "Iniciado por", "", 6, kLinha2, 87,
     &TF_FiltroGlobal::SpeedButton7Click},
    {&TF_FiltroGlobal::SpeedButton11, "SpeedButton11", "Contendo", "", 96, kLinha2, 87,
     &TF_FiltroGlobal::SpeedButton11Click},
    {&TF_FiltroGlobal::SpeedButton10, "SpeedButton10", "Finalizado por", "", 186, kLinha2, 87,
     &TF_FiltroGlobal::SpeedButton10Click},
    {&TF_FiltroGlobal::SpeedButton12, "SpeedButton12", "Período", "", 6, kLinha3, 87,
     &TF_FiltroGlobal::SpeedButton12Click},
    {&TF_FiltroGlobal::SpeedButton9, "SpeedButton9", "E", "", 96, kLinha3, 42, &TF_FiltroGlobal::SpeedButton9Click},
    {&TF_FiltroGlobal::SpeedButton8, "SpeedButton8", "OU", "", 141, kLinha3, 42, &TF_FiltroGlobal::SpeedButton8Click},
    {&TF_FiltroGlobal::SpeedButton4, "SpeedButton4", "(", "Abre Parênteses", 186, kLinha3, 42,
     &TF_FiltroGlobal::SpeedButton4Click},
    {&TF_FiltroGlobal::SpeedButton5, "SpeedButton5", ")", "Fecha Parênteses", 231, kLinha3, 42,
     &TF_FiltroGlobal::SpeedButton5Click},
};

TLabel* Rotulo(TF_FiltroGlobal& form, TWinControl* parent, const std::string& name, const std::string& caption,
               int left, int top) {
    auto* label = MakeControl<TLabel>(form, parent, name, left, top, 0, 0);
    label->SetCaption(caption);
    return label;
}

TSpeedButton* Botao(TF_FiltroGlobal& form, TWinControl* parent, const std::string& name, const std::string& caption,
                    const std::string& hint, int left, int top, int width) {
    auto* button = MakeControl<TSpeedButton>(form, parent, name, left, top, width, 26);
    button->SetCaption(caption);
    button->SetHint(hint);
    button->SetShowHint(!hint.empty());
    return button;
}

// Keeps the list in order as a sorted list box does.
void AcrescentaOrdenado(TStrings& lista, const std::string& item) {
    int posicao = 0;
    while (posicao < lista.Count() && CompareText(lista[posicao], item) <= 0) ++posicao;
    lista.Insert(posicao, item);
}

bool TerminaComDesc(const std::string& item) {
    const std::size_t n = std::string(kDesc).size();
    return item.size() >= n && SameText(item.substr(item.size() - n), kDesc);
}

bool NaOrdem(const TStrings& ordem, const std::string& campo) {
    for (int i = 0; i < ordem.Count(); ++i)
        if (SameText(ordem[i], campo) || SameText(ordem[i], campo + kDesc)) return true;
    return false;
}

// A pattern value as an SQL literal: its quotes doubled and, when it holds
// a wildcard, the wildcards escaped, so that the value is matched as typed.
std::string PadraoLike(const std::string& prefixo, const std::string& valor, const std::string& sufixo) {
    const bool escapa = valor.find_first_of("%_\\") != std::string::npos;
    std::string literal;
    for (const char c : valor) {
        if (escapa && (c == '%' || c == '_' || c == '\\')) literal += '\\';
        literal += c;
    }
    return QuotedStr(prefixo + literal + sufixo) + (escapa ? " escape '\\'" : "");
}

std::string Condicao(const std::string& criterio, const std::string& extra) {
    if (!criterio.empty() && !extra.empty()) return "(" + criterio + ") AND (" + extra + ")";
    if (!criterio.empty()) return "(" + criterio + ")";
    if (!extra.empty()) return "(" + extra + ")";
    return {};
}

// The database converts a typed value only where it meets a row, so the
// check counts the rows the criterion finds: it meets each value the list
// would. Without a criterion nothing is converted and "1 = 0" only parses.
std::string Verificacao(const std::string& base, const std::string& condicao, const std::string& ordem) {
    return "SELECT COUNT(*) FROM ( " + base + (condicao.empty() ? " where 1 = 0" : " where " + condicao) + ordem + " )";
}

void AvisaSemCampo() { MessageDlg("Selecione um campo disponível!", mtError, mbOK); }

}  // namespace

TF_FiltroGlobal::TF_FiltroGlobal(TComponent* AOwner) : TForm(AOwner) {
    BuildComponents();
    DoCreate();
}

TF_FiltroGlobal::~TF_FiltroGlobal() { DoDestroy(); }

void TF_FiltroGlobal::BuildComponents() {
    SetName("F_FiltroGlobal");
    SetCaption("Filtro");
    SetBorderStyle(bsDialog);
    SetBorderIcons(biSystemMenu);
    SetPosition(poScreenCenter);
    Font().SetName("MS Sans Serif");
    Font().SetSize(8);
    SetClientWidth(477);
    SetClientHeight(348);

    const TToolBarFrame frame = BuildToolBarFrame(*this);
    Panel_ToolBar = frame.Panel_ToolBar;
    Bevel_Panel = frame.Bevel_Panel;
    Panel_TopToolBar = frame.Panel_TopToolBar;
    ToolBar1 = frame.ToolBar1;
    B_OK = AddToolBarButton(*this, *ToolBar1, "B_OK", "&OK", "", 70);
    B_OK->OnClick = [this](TObject* Sender) { B_OKClick(Sender); };
    B_Cancela = AddToolBarButton(*this, *ToolBar1, "B_Cancela", "&Cancela", "", 70);
    B_Cancela->OnClick = [this](TObject* Sender) { B_CancelaClick(Sender); };

    PageControl1 = MakeControl<TPageControl>(*this, this, "PageControl1", 0, 0, 0, 0);
    PageControl1->SetAlign(alClient);
    BuildCriterionPage();
    BuildOrderPage();
    PageControl1->SetActivePage(TabSheet1);

    Query1 = MakeQuery(*this, "Query1", "Data_Base");
}

void TF_FiltroGlobal::BuildCriterionPage() {
    TabSheet1 = new TTabSheet(this);
    TabSheet1->SetName("TabSheet1");
    TabSheet1->SetCaption("Critério de Seleção");
    TabSheet1->SetPageControl(PageControl1);

    Label1 = Rotulo(*this, TabSheet1, "Label1", "Campos disponíveis", 8, 6);
    ListFieldWhere = MakeControl<TListBox>(*this, TabSheet1, "ListFieldWhere", 8, 24, 168, 248);
    ListFieldWhere->SetTabStop(true);
    ListFieldWhere->OnDblClick = [this](TObject* Sender) { ListFieldWhereDblClick(Sender); };

    GroupBox1 = MakeControl<TGroupBox>(*this, TabSheet1, "GroupBox1", 182, 2, 279, 114);
    GroupBox1->SetCaption("Operadores");
    for (const TBotaoOperador& operador : kOperadores) {
        TSpeedButton* botao = Botao(*this, GroupBox1, operador.nome, operador.caption, operador.hint, operador.left,
                                    operador.top, operador.width);
        this->*operador.membro = botao;
        botao->OnClick = [this, clique = operador.clique](TObject* Sender) { (this->*clique)(Sender); };
    }

    Label2 = Rotulo(*this, TabSheet1, "Label2", "Critério", 182, 128);
    SpeedButton1 = Botao(*this, TabSheet1, "SpeedButton1", "&Limpar", "", 311, 121, 74);
    SpeedButton1->OnClick = [this](TObject* Sender) { SpeedButton1Click(Sender); };
    SpeedButton2 = Botao(*this, TabSheet1, "SpeedButton2", "&Restaurar", "", 387, 121, 74);
    SpeedButton2->OnClick = [this](TObject* Sender) { SpeedButton2Click(Sender); };
    MemoWhere = MakeControl<TMemo>(*this, TabSheet1, "MemoWhere", 182, 150, 279, 122);
    MemoWhere->SetTabStop(true);
    MemoWhere->SetScrollBars(ssVertical);
    MemoWhere->Font().SetColor(clNavy);
}

void TF_FiltroGlobal::BuildOrderPage() {
    TabSheet2 = new TTabSheet(this);
    TabSheet2->SetName("TabSheet2");
    TabSheet2->SetCaption("Classificação");
    TabSheet2->SetPageControl(PageControl1);

    Label3 = Rotulo(*this, TabSheet2, "Label3", "Campos disponíveis", 8, 6);
    Label4 = Rotulo(*this, TabSheet2, "Label4", "Classificar por", 294, 6);
    ListFieldOrder = MakeControl<TListBox>(*this, TabSheet2, "ListFieldOrder", 8, 24, 180, 248);
    ListFieldOrder->SetTabStop(true);
    ListFieldOrder->OnDblClick = [this](TObject* Sender) { ListFieldOrderDblClick(Sender); };
    B_adiciona = Botao(*this, TabSheet2, "B_adiciona", "&Adiciona >>", "", 196, 96, 90);
    B_adiciona->OnClick = [this](TObject* Sender) { B_adicionaClick(Sender); };
    B_Remove = Botao(*this, TabSheet2, "B_Remove", "<< &Remove", "", 196, 128, 90);
    B_Remove->OnClick = [this](TObject* Sender) { B_RemoveClick(Sender); };
    ckDesc = MakeControl<TCheckBox>(*this, TabSheet2, "ckDesc", 198, 162, 90, 20);
    ckDesc->SetCaption("Decrescente");
    ckDesc->SetTabStop(true);
    ListFieldOrderSelect = MakeControl<TListBox>(*this, TabSheet2, "ListFieldOrderSelect", 294, 24, 167, 248);
    ListFieldOrderSelect->SetTabStop(true);
    ListFieldOrderSelect->OnDblClick = [this](TObject* Sender) { ListFieldOrderSelectDblClick(Sender); };
}

std::string TF_FiltroGlobal::Filtro(TQuery& MainTable, bool Oculto) {
    MTable = &MainTable;
    ParametersValues.clear();
    for (int i = 0; i < MainTable.ParamCount(); ++i) {
        const TParam& parametro = *MainTable.Params()[i];
        ParametersValues.push_back({parametro.Value(), parametro.Name(), parametro.DataType()});
    }
    ParametersCount = static_cast<int>(ParametersValues.size());

    std::vector<std::string> campos;
    for (int i = 0; i < MainTable.FieldCount(); ++i) campos.push_back(MainTable.Fields()[i]->FieldName());
    std::sort(campos.begin(), campos.end(),
              [](const std::string& a, const std::string& b) { return CompareText(a, b) < 0; });
    ListFieldWhere->Items().Clear();
    ListFieldOrder->Items().Clear();
    for (const std::string& campo : campos) {
        ListFieldWhere->Items().Add(campo);
        if (!NaOrdem(ListFieldOrderSelect->Items(), campo)) ListFieldOrder->Items().Add(campo);
    }
    StrWhere = MemoWhere->Text();

    if (Oculto) {
        B_OKClick(this);
        return ResultCommand;
    }
    return ShowModal() == mrOk ? ResultCommand : MainTable.SQL()->Text();
}

std::string TF_FiltroGlobal::CampoSelecionado() const {
    const int indice = ListFieldWhere->ItemIndex();
    return indice < 0 ? std::string() : ListFieldWhere->Items()[indice];
}

void TF_FiltroGlobal::Acrescenta(const std::string& texto) { MemoWhere->SetText(MemoWhere->Text() + texto); }

std::string TF_FiltroGlobal::Expressao(const std::string& titulo, const std::string& operador) {
    const std::string valor = InputBox(titulo, "", "");
    const std::string campo = CampoSelecionado();
    if (campo.empty()) {
        AvisaSemCampo();
        return {};
    }
    if (valor.empty()) return {};
    const std::string texto = " " + EntreAspas(campo) + " " + operador + " " + FormataValor(valor);
    Acrescenta(texto);
    return texto;
}

std::string TF_FiltroGlobal::ExpressaoLike(int opcao) {
    static const char* const kOpcoes[] = {"Iniciado por", "Contendo", "Finalizado por"};
    const std::string campo = CampoSelecionado();
    if (campo.empty()) throw Exception("Nenhum campo foi selecionado !");
    const std::string valor = Trim(InputBox(kOpcoes[opcao - 1], "", ""));
    if (valor.empty()) return {};
    const std::string padrao = PadraoLike(opcao == 1 ? "" : "%", valor, opcao == 3 ? "" : "%");
    const std::string texto = " " + EntreAspas(campo) + " like " + padrao;
    Acrescenta(texto);
    return texto;
}

std::string TF_FiltroGlobal::FormataValor(const std::string& valor) {
    const std::string classe = MTable->FieldByName(CampoSelecionado())->ClassName();
    if (classe == "TDateTimeField") {
        TDateTime data;
        if (!TryStrToDate(valor, data, LibraryFormatSettings())) {
            MessageDlg("Data Inválida!\nEstilo válido : DD/MM/AAAA", mtError, mbOK);
            Abort();
        }
        return "TO_DATE(" + QuotedStr(FormatDateTime("dd/mm/yyyy", data, LibraryFormatSettings())) + ", 'DD-MM-YYYY')";
    }
    // A text, or a number the database reads as the session writes numbers
    // (with the grid's comma): never SQL of its own.
    return QuotedStr(valor);
}

std::string TF_FiltroGlobal::AjustaOrdemDesc(const std::string& ordem) const {
    // CommaText quotes an item with a blank: "CAMPO desc" becomes "CAMPO" desc.
    const std::string fechaDesc = std::string(kDesc) + "\"";
    std::string texto = ordem;
    for (std::size_t p = LowerCase(texto).find(fechaDesc); p != std::string::npos; p = LowerCase(texto).find(fechaDesc))
        texto = texto.substr(0, p) + "\"" + texto.substr(p, fechaDesc.size() - 1) + texto.substr(p + fechaDesc.size());
    return texto;
}

void TF_FiltroGlobal::B_OKClick(TObject*) {
    const std::string condicao = Condicao(Trim(MemoWhere->Text()), Trim(CONDICAO_EXTRA));
    const std::string ordem = ListFieldOrderSelect->Items().Count() > 0
                                  ? std::string(kClausulaOrderBy) + " order by " +
                                        AjustaOrdemDesc(Trim(ListFieldOrderSelect->Items().CommaText()))
                                  : std::string();
    const std::string base = "SELECT * FROM ( " + SQL_MAINTABLE + ") X";
    ResultCommand = base + (condicao.empty() ? "" : " where " + condicao) + ordem;
    VerificaCriterio(Verificacao(base, condicao, ordem));
    SetModalResult(mrOk);
}

void TF_FiltroGlobal::VerificaCriterio(const std::string& textoVerificacao) {
    try {
        Query1->Close();
        Query1->SQL()->Clear();
        Query1->SQL()->Add(textoVerificacao);
        for (const TParametroFiltro& parametro : ParametersValues) {
            TParam* destino = Query1->ParamByName(parametro.Nome);
            destino->SetValue(parametro.Valor);
            destino->SetDataType(parametro.Tipo);
        }
        Query1->Open();
        Query1->Close();
    } catch (const Exception& e) {
        Query1->Close();
        MessageDlg("Erro no filtro!\nVerifique se o CRITÉRIO DE SELEÇÃO não possui erros.\n" + e.Message(), mtError,
                   mbOK);
        Abort();
    }
}

void TF_FiltroGlobal::B_CancelaClick(TObject*) { SetModalResult(mrCancel); }

void TF_FiltroGlobal::B_adicionaClick(TObject*) {
    const int indice = ListFieldOrder->ItemIndex();
    if (indice < 0) return;
    const std::string campo = ListFieldOrder->Items()[indice];
    ListFieldOrder->Items().Delete(indice);
    ListFieldOrderSelect->Items().Add(ckDesc->Checked() ? campo + kDesc : campo);
}

void TF_FiltroGlobal::B_RemoveClick(TObject*) {
    const int indice = ListFieldOrderSelect->ItemIndex();
    if (indice < 0) return;
    std::string campo = ListFieldOrderSelect->Items()[indice];
    if (TerminaComDesc(campo)) campo.resize(campo.size() - std::string(kDesc).size());
    ListFieldOrderSelect->Items().Delete(indice);
    AcrescentaOrdenado(ListFieldOrder->Items(), campo);
}

void TF_FiltroGlobal::SpeedButton1Click(TObject*) { MemoWhere->Clear(); }
void TF_FiltroGlobal::SpeedButton2Click(TObject*) { MemoWhere->SetText(StrWhere); }

void TF_FiltroGlobal::SpeedButton3Click(TObject*) { Expressao("Valor igual a", "="); }
void TF_FiltroGlobal::SpeedButton6Click(TObject*) { Expressao("Diferente de", "<>"); }
void TF_FiltroGlobal::SpeedButton14Click(TObject*) { Expressao("Menor que", "<"); }
void TF_FiltroGlobal::SpeedButton16Click(TObject*) { Expressao("Maior que", ">"); }
void TF_FiltroGlobal::SpeedButton13Click(TObject*) { Expressao("Menor ou igual a", "<="); }
void TF_FiltroGlobal::SpeedButton15Click(TObject*) { Expressao("Maior ou igual a", ">="); }
void TF_FiltroGlobal::SpeedButton7Click(TObject*) { ExpressaoLike(1); }
void TF_FiltroGlobal::SpeedButton11Click(TObject*) { ExpressaoLike(2); }
void TF_FiltroGlobal::SpeedButton10Click(TObject*) { ExpressaoLike(3); }

void TF_FiltroGlobal::SpeedButton12Click(TObject*) {
    const std::string campo = CampoSelecionado();
    if (campo.empty()) {
        AvisaSemCampo();
        return;
    }
    const std::string inicial = InputBox("Valor Inicial", "", "");
    const std::string ate = InputBox("Valor Final", "", "");
    const std::string v1 = FormataValor(inicial);
    const std::string v2 = FormataValor(ate);
    Acrescenta(" " + EntreAspas(campo) + " BETWEEN " + v1 + " AND " + v2);
}

void TF_FiltroGlobal::SpeedButton9Click(TObject*) { Acrescenta(" AND "); }
void TF_FiltroGlobal::SpeedButton8Click(TObject*) { Acrescenta(" OR "); }
void TF_FiltroGlobal::SpeedButton4Click(TObject*) { Acrescenta(" ( "); }
void TF_FiltroGlobal::SpeedButton5Click(TObject*) { Acrescenta(" ) "); }

void TF_FiltroGlobal::ListFieldOrderDblClick(TObject* Sender) { B_adicionaClick(Sender); }
void TF_FiltroGlobal::ListFieldOrderSelectDblClick(TObject* Sender) { B_RemoveClick(Sender); }
void TF_FiltroGlobal::ListFieldWhereDblClick(TObject*) {}
