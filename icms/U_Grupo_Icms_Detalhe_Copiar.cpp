// The item copy: its fields and look-ups, the checks of the row it would
// write, and the insert of the copy.

#include "icms/U_Grupo_Icms_Detalhe_Copiar.h"

#include "framework/C_PesquisaGlobal.h"
#include "icms/U_Grupo_Icms.h"
#include "icms/U_Grupo_Icms_Detalhe.h"
#include "library/LibraryFormat.h"
#include "library/LibraryQuery.h"
#include "library/U_TULVA.h"
#include "platform/vcl/Dialogs.h"

#include <memory>
#include <vector>

TF_Grupo_Icms_Detalhe_Copiar* F_Grupo_Icms_Detalhe_Copiar = nullptr;

namespace {

constexpr int kColunaRotulo = 12;
constexpr int kColunaCodigo = 130;
constexpr int kLarguraCodigo = 64;
constexpr int kColunaBotao = kColunaCodigo + kLarguraCodigo + 4;
constexpr int kColunaDescricao = kColunaBotao + 28;
constexpr int kLarguraDescricao = 330;
constexpr int kAlturaLinha = 24;

int Linha(int indice) { return 22 + indice * kAlturaLinha; }

TLabel* Rotulo(TComponent* dono, TWinControl* pai, const std::string& nome, const std::string& texto, int left, int top,
               int width) {
    auto* label = MakeControl<TLabel>(*dono, pai, nome);
    label->SetAutoSize(false);
    label->SetBounds(left, top, width, 16);
    label->SetCaption(texto);
    return label;
}

TDBText* TextoDoItem(TComponent* dono, TWinControl* pai, const std::string& nome, const char* campo, int left, int top,
                     int width) {
    auto* texto = MakeControl<TDBText>(*dono, pai, nome, left, top, width, 16);
    texto->SetDataSource(F_Grupo_Icms_Detalhe ? F_Grupo_Icms_Detalhe->DS_Item_Grupo_Icms : nullptr);
    if (campo) texto->SetDataField(campo);
    return texto;
}

TSpeedButton* BotaoPesquisa(TComponent* dono, TWinControl* pai, const std::string& nome, int top) {
    auto* botao = MakeControl<TSpeedButton>(*dono, pai, nome);
    botao->SetCaption("...");
    botao->SetHint("Pesquisa (F3)");
    botao->SetBounds(kColunaBotao, top - 2, 24, 21);
    return botao;
}

template <class Edit> Edit* Campo(TComponent* dono, TWinControl* pai, const std::string& nome, int top) {
    auto* edit = MakeControl<Edit>(*dono, pai, nome, kColunaCodigo, top - 3, kLarguraCodigo, 21);
    edit->SetTabStop(true);
    return edit;
}

// The lookup dialog over one statement; the second column is the result,
// Null when the user cancels.
Variant Pesquisa(const std::string& sql) {
    TF_PesquisaGlobal& dialogo = PesquisaGlobal();
    dialogo.Query->Close();
    dialogo.Query->SQL()->SetText(sql);
    dialogo.ResultField = 2;
    dialogo.WordSearch = false;
    return dialogo.Open();
}

void PesquisaComF3(Word Key, TSpeedButton* botao) {
    if (Key == VK_F3) botao->Click();
}

struct TBuscaDescricao {
    const char* tabela;
    const char* campo;
    const char* campoChave;
    const char* condicao;
};

constexpr TBuscaDescricao kRegiao = {"tulva_fis.regiao_uf", "descricao", "codigo_regiao_uf", ""};
constexpr TBuscaDescricao kCategoria = {"tulva_ven.categoria_pedido", "descricao", "sequencial_categoria_pedido",
                                        " ativa = 1 "};
constexpr TBuscaDescricao kNatureza = {"tulva_mat.natureza_operacao", "nome", "codigo_natureza_operacao", ""};
constexpr TBuscaDescricao kSituacao = {"tulva_fis.situacao_tributaria", "descricao", "codigo_situacao_tributaria", ""};

Variant Busca(const TBuscaDescricao& busca, const Variant& chave) {
    if (chave.IsNull()) return Variant::Null();
    return BuscaValorCampo(busca.tabela, busca.campo, busca.campoChave, busca.condicao, chave);
}

// The columns the copy takes from the source item. The ad rem rate retained
// before is the rate of a CST 061 item, which the item's checks demand.
const char* const kColunasDaOrigem[] = {"REDUCAO",
                                        "OBSERVACAO",
                                        "GERA_COMISSAO",
                                        "GERA_CONTAS_RECEBER",
                                        "GERA_SAIDA_ESTOQUE",
                                        "MARGEM_LUCRO",
                                        "REDUCAO_SUBSTITUICAO",
                                        "ICMS_INTERNO",
                                        "ANULACAO_PROPORCIONAL",
                                        "REGIME_RICMS_DECRETO_49113",
                                        "IVA_INCISO",
                                        "ALIQUOTA_CONSUMIDOR_FINAL",
                                        "REDUCAO_CONSUMIDOR_FINAL",
                                        "OBSERVACAO_CONSUMIDOR_FINAL",
                                        "ADREMICMSRET"};

bool DaOrigem(const char* coluna) {
    for (const char* daOrigem : kColunasDaOrigem)
        if (SameText(daOrigem, coluna)) return true;
    return false;
}

// The parameter takes the value of the source item's column, an empty value
// keeping the column's type.
void ValorDaOrigem(TQuery& insercao, const TDataSet& origem, const char* coluna) {
    const TField* campo = origem.FieldByName(coluna);
    TParam* parametro = insercao.ParamByName(coluna);
    parametro->SetDataType(campo->DataType());
    parametro->SetValue(campo->Value());
}

}  // namespace

TF_Grupo_Icms_Detalhe_Copiar::TF_Grupo_Icms_Detalhe_Copiar(TComponent* AOwner) : TF_Single_Form(AOwner, InheritedForm) {
    BuildComponents();
    DoCreate();
}

TF_Grupo_Icms_Detalhe_Copiar::~TF_Grupo_Icms_Detalhe_Copiar() = default;

void TF_Grupo_Icms_Detalhe_Copiar::BuildComponents() {
    SetFormName(*this, "F_Grupo_Icms_Detalhe_Copiar");
    SetCaption("Copiar Item Grupo ICMS");
    SetClientWidth(584);
    SetClientHeight(366);

    SpeedButton5 = AddToolBarButton(*this, *ToolBar1, "SpeedButton5", "&Copiar", "Copia o item para o destino",
                                    ToolBar1->ButtonWidth());
    SpeedButton5->OnClick = [this](TObject* Sender) { SpeedButton5Click(Sender); };

    GroupBox1 = MakeControl<TGroupBox>(*this, this, "GroupBox1");
    GroupBox1->SetCaption("Origem");
    GroupBox1->SetBounds(8, 44, 568, 162);
    const char* titulos[] = {"Grupo ICMS",          "Destino", "Categoria Pedido", "Natureza Operação",
                             "Situação Tributária", "Alíquota"};
    TLabel** rotulosOrigem[] = {&Label1, &Label2, &Label3, &Label4, &Label5, &Label6};
    for (int i = 0; i < 6; ++i)
        *rotulosOrigem[i] =
            Rotulo(this, GroupBox1, "Label" + std::to_string(i + 1), titulos[i], kColunaRotulo, Linha(i), 116);
    const struct {
        TDBText** texto;
        const char* campo;
        int indice;
        bool descricao;
    } textos[] = {{&DBText1, "SEQUENCIAL_ITEM_GRUPO_ICMS", 0, false},
                  {&DBText2, "DESTINO", 1, false},
                  {&DBText3, "SEQUENCIAL_CATEGORIA_PEDIDO", 2, false},
                  {&DBText4, "CODIGO_NATUREZA_OPERACAO", 3, false},
                  {&DBText5, "CODIGO_SITUACAO_TRIBUTARIA", 4, false},
                  {&DBText6, "ALIQUOTA", 5, false},
                  {&DBText7, nullptr, 0, true},
                  {&DBText8, "DESCRICAO_DESTINO", 1, true},
                  {&DBText9, "DESCRICAO_CATEGORIA", 2, true},
                  {&DBText10, "NOME", 3, true},
                  {&DBText11, "DESCRICAO_SITUACAO_TRIBUTARIA", 4, true}};
    for (int i = 0; i < 11; ++i) {
        const auto& t = textos[i];
        *t.texto = TextoDoItem(this, GroupBox1, "DBText" + std::to_string(i + 1), t.campo,
                               t.descricao ? kColunaDescricao : kColunaCodigo, Linha(t.indice),
                               t.descricao ? kLarguraDescricao : kLarguraCodigo);
    }
    Label7 = Rotulo(this, GroupBox1, "Label7", "%", kColunaBotao, Linha(5), 16);

    GroupBox2 = MakeControl<TGroupBox>(*this, this, "GroupBox2");
    GroupBox2->SetCaption("Destino");
    GroupBox2->SetBounds(8, 212, 568, 146);
    TLabel** rotulosDestino[] = {&Label8, &Label9, &Label10, &Label11, &Label12};
    for (int i = 0; i < 5; ++i)
        *rotulosDestino[i] =
            Rotulo(this, GroupBox2, "Label" + std::to_string(i + 8), titulos[i + 1], kColunaRotulo, Linha(i), 116);

    Edit1 = Campo<TEdit>(this, GroupBox2, "Edit1", Linha(0));
    Edit1->SetCharCase(ecUpperCase);
    nEdit2 = Campo<TNumEdit>(this, GroupBox2, "nEdit2", Linha(1));
    nEdit2->SetDecimals(0);
    nEdit3 = Campo<TEdit>(this, GroupBox2, "nEdit3", Linha(2));
    nEdit3->SetCharCase(ecUpperCase);
    Edit2 = Campo<TEdit>(this, GroupBox2, "Edit2", Linha(3));
    nEdit5 = Campo<TNumEdit>(this, GroupBox2, "nEdit5", Linha(4));
    nEdit5->SetDecimals(2);
    Label13 = Rotulo(this, GroupBox2, "Label13", "%", kColunaBotao, Linha(4), 16);

    B_Destino = BotaoPesquisa(this, GroupBox2, "B_Destino", Linha(0));
    B_Categoria = BotaoPesquisa(this, GroupBox2, "B_Categoria", Linha(1));
    B_Natureza = BotaoPesquisa(this, GroupBox2, "B_Natureza", Linha(2));
    B_Situacao = BotaoPesquisa(this, GroupBox2, "B_Situacao", Linha(3));
    Label14 = Rotulo(this, GroupBox2, "Label14", "", kColunaDescricao, Linha(0), kLarguraDescricao);
    Label15 = Rotulo(this, GroupBox2, "Label15", "", kColunaDescricao, Linha(1), kLarguraDescricao);
    Label16 = Rotulo(this, GroupBox2, "Label16", "", kColunaDescricao, Linha(2), kLarguraDescricao);
    Label17 = Rotulo(this, GroupBox2, "Label17", "", kColunaDescricao, Linha(3), kLarguraDescricao);

    int ordem = 0;
    for (TWinControl* campo : std::initializer_list<TWinControl*>{Edit1, nEdit2, nEdit3, Edit2, nEdit5})
        campo->SetTabOrder(ordem++);

    B_Destino->OnClick = [this](TObject* Sender) { B_DestinoClick(Sender); };
    B_Categoria->OnClick = [this](TObject* Sender) { B_CategoriaClick(Sender); };
    B_Natureza->OnClick = [this](TObject* Sender) { B_NaturezaClick(Sender); };
    B_Situacao->OnClick = [this](TObject* Sender) { B_SituacaoClick(Sender); };
    Edit1->OnExit = [this](TObject* Sender) { Edit1Exit(Sender); };
    nEdit2->OnExit = [this](TObject* Sender) { nEdit2Exit(Sender); };
    nEdit3->OnExit = [this](TObject* Sender) { nEdit3Exit(Sender); };
    Edit2->OnExit = [this](TObject* Sender) { Edit2Exit(Sender); };
    Edit1->OnKeyDown = [this](TObject* Sender, Word& Key, TShiftState Shift) { Edit1KeyDown(Sender, Key, Shift); };
    nEdit2->OnKeyDown = [this](TObject* Sender, Word& Key, TShiftState Shift) { nEdit2KeyDown(Sender, Key, Shift); };
    nEdit3->OnKeyDown = [this](TObject* Sender, Word& Key, TShiftState Shift) { nEdit3KeyDown(Sender, Key, Shift); };
    Edit2->OnKeyDown = [this](TObject* Sender, Word& Key, TShiftState Shift) { Edit2KeyDown(Sender, Key, Shift); };
    nEdit3->OnKeyPress = [this](TObject* Sender, char& Key) { nEdit3KeyPress(Sender, Key); };

    OnShow = [this](TObject* Sender) { FormShow(Sender); };
    SetActiveControl(Edit1);
}

void TF_Grupo_Icms_Detalhe_Copiar::FormShow(TObject* Sender) {
    TF_Single_Form::FormShow(Sender);
    const TQuery& item = *F_Grupo_Icms_Detalhe->Q_Item_Grupo_Icms;
    Edit1->SetText(item.FieldByName("DESTINO")->AsString());
    Label14->SetCaption(item.FieldByName("DESCRICAO_DESTINO")->AsString());
    nEdit2->SetValue(item.FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->AsFloat());
    Label15->SetCaption(item.FieldByName("DESCRICAO_CATEGORIA")->AsString());
    nEdit3->SetText(item.FieldByName("CODIGO_NATUREZA_OPERACAO")->AsString());
    Label16->SetCaption(item.FieldByName("NOME")->AsString());
    Edit2->SetText(item.FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->AsString());
    Label17->SetCaption(item.FieldByName("DESCRICAO_SITUACAO_TRIBUTARIA")->AsString());
    nEdit5->SetValue(item.FieldByName("ALIQUOTA")->AsFloat());
    aliquotaMostrada_ = nEdit5->Value();
}

std::string TF_Grupo_Icms_Detalhe_Copiar::Destino() const { return UpperCase(Trim(Edit1->Text())); }

Variant TF_Grupo_Icms_Detalhe_Copiar::NaturezaOperacao() const {
    double codigo = 0;
    if (!TryStrToFloat(Trim(nEdit3->Text()), codigo, LibraryFormatSettings())) return Variant::Null();
    return Variant(codigo);
}

// The field shows fewer decimals than a rate may have: while it shows the
// source's rate as it was shown, the source's own digits are copied.
double TF_Grupo_Icms_Detalhe_Copiar::Aliquota() const {
    if (nEdit5->Value() != aliquotaMostrada_) return nEdit5->Value();
    return F_Grupo_Icms_Detalhe->Q_Item_Grupo_Icms->FieldByName("ALIQUOTA")->AsFloat();
}

// ----------------------------------------------------------------- look-ups

void TF_Grupo_Icms_Detalhe_Copiar::B_DestinoClick(TObject* Sender) {
    const Variant escolha =
        Pesquisa("Select descricao \"Descrição\", codigo_regiao_uf \"Região UF\" from tulva_fis.regiao_uf");
    if (escolha.IsNull()) return;
    Edit1->SetText(escolha.AsString());
    Edit1Exit(Sender);
}

void TF_Grupo_Icms_Detalhe_Copiar::B_CategoriaClick(TObject* Sender) {
    nEdit2->SetFocus();
    const Variant escolha = Pesquisa(
        "Select descricao \"Descrição\", sequencial_categoria_pedido \"Categoria Pedido\" from "
        "tulva_ven.categoria_pedido where ativa = 1");
    if (escolha.IsNull()) return;
    nEdit2->SetValue(escolha.AsFloat());
    nEdit2Exit(Sender);
}

void TF_Grupo_Icms_Detalhe_Copiar::B_NaturezaClick(TObject* Sender) {
    const Variant escolha = Pesquisa(
        "Select nome \"Descrição\", codigo_natureza_operacao \"Natureza Operação\" from tulva_mat.natureza_operacao");
    if (escolha.IsNull()) return;
    nEdit3->SetText(escolha.AsString(LibraryFormatSettings()));
    nEdit3Exit(Sender);
}

void TF_Grupo_Icms_Detalhe_Copiar::B_SituacaoClick(TObject* Sender) {
    const Variant escolha = Pesquisa(
        "Select descricao \"Descrição\", codigo_situacao_tributaria \"Situação Tributária\" from "
        "tulva_fis.situacao_tributaria");
    if (escolha.IsNull()) return;
    Edit2->SetText(escolha.AsString());
    Edit2Exit(Sender);
}

void TF_Grupo_Icms_Detalhe_Copiar::Edit1Exit(TObject*) {
    Label14->SetCaption(Busca(kRegiao, Variant(Edit1->Text())).AsString());
}

void TF_Grupo_Icms_Detalhe_Copiar::nEdit2Exit(TObject*) {
    if (nEdit2->Value() != 0) Label15->SetCaption(Busca(kCategoria, Variant(nEdit2->Value())).AsString());
}

void TF_Grupo_Icms_Detalhe_Copiar::nEdit3Exit(TObject*) {
    const std::string texto = nEdit3->Text();
    if (!texto.empty() && texto != "0") Label16->SetCaption(Busca(kNatureza, NaturezaOperacao()).AsString());
}

void TF_Grupo_Icms_Detalhe_Copiar::Edit2Exit(TObject*) {
    Label17->SetCaption(Busca(kSituacao, Variant(Edit2->Text())).AsString());
}

void TF_Grupo_Icms_Detalhe_Copiar::Edit1KeyDown(TObject*, Word& Key, TShiftState) { PesquisaComF3(Key, B_Destino); }
void TF_Grupo_Icms_Detalhe_Copiar::nEdit2KeyDown(TObject*, Word& Key, TShiftState) { PesquisaComF3(Key, B_Categoria); }
void TF_Grupo_Icms_Detalhe_Copiar::nEdit3KeyDown(TObject*, Word& Key, TShiftState) { PesquisaComF3(Key, B_Natureza); }
void TF_Grupo_Icms_Detalhe_Copiar::Edit2KeyDown(TObject*, Word& Key, TShiftState) { PesquisaComF3(Key, B_Situacao); }

void TF_Grupo_Icms_Detalhe_Copiar::nEdit3KeyPress(TObject*, char& Key) {
    if (Key == '.') Key = ',';
}

// --------------------------------------------------------------------- copy

void TF_Grupo_Icms_Detalhe_Copiar::SpeedButton5Click(TObject*) {
    RecusaSemDireito(F_Grupo_Icms_Detalhe->NO_Insert, "copiar itens");
    // The row about to be written passes the item's own checks of its codes,
    // or the editor would refuse it afterwards.
    const TLinhaItem linha = LinhaDaCopia();
    VerificaCodigosItem(linha);
    VerificaSubstituicaoItem(linha);
    if (ItemJaExiste()) {
        MessageDlg("Item Grupo ICMS já existe! Por favor, verifique!", mtWarning, mbOK);
        return;
    }
    InsereCopia();
}

TLinhaItem TF_Grupo_Icms_Detalhe_Copiar::LinhaDaCopia() const {
    struct TDaCopia {
        const char* coluna;
        TWinControl* campo;
        Variant valor;
    };
    const auto daCopia = std::make_shared<const std::vector<TDaCopia>>(
        std::vector<TDaCopia>{{"DESTINO", Edit1, Variant(Destino())},
                              {"CODIGO_NATUREZA_OPERACAO", nEdit3, NaturezaOperacao()},
                              {"SEQUENCIAL_CATEGORIA_PEDIDO", nEdit2, Variant(nEdit2->Value())},
                              {"CODIGO_SITUACAO_TRIBUTARIA", Edit2, Variant(Edit2->Text())},
                              {"DESCRICAO_SITUACAO_TRIBUTARIA", Edit2, Busca(kSituacao, Variant(Edit2->Text()))},
                              {"ALIQUOTA", nEdit5, Variant(Aliquota())}});
    const auto achado = [daCopia](const char* coluna) -> const TDaCopia* {
        for (const TDaCopia& c : *daCopia)
            if (SameText(c.coluna, coluna)) return &c;
        return nullptr;
    };
    // The columns the copy leaves to the database's defaults read as empty:
    // the checks read none of them.
    const TQuery* origem = F_Grupo_Icms_Detalhe->Q_Item_Grupo_Icms;
    return {[achado, origem](const char* coluna) {
                if (const TDaCopia* c = achado(coluna)) return c->valor;
                return DaOrigem(coluna) ? origem->FieldByName(coluna)->Value() : Variant::Null();
            },
            [achado](const char* coluna) { return achado(coluna) ? achado(coluna)->campo : nullptr; }, true};
}

bool TF_Grupo_Icms_Detalhe_Copiar::ItemJaExiste() {
    const std::unique_ptr<TQuery> existe =
        QueryOn("data_base",
                {"SELECT /*PRG# 7629*/ 1 FROM TULVA_VEN.ITEM_GRUPO_ICMS",
                 " WHERE SEQUENCIAL_GRUPO_ICMS = :SEQUENCIAL_GRUPO_ICMS",
                 "   AND SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO", "   AND DESTINO = :DESTINO"});
    const TQuery& origem = *F_Grupo_Icms_Detalhe->Q_Item_Grupo_Icms;
    existe->ParamByName("SEQUENCIAL_GRUPO_ICMS")->SetAsFloat(origem.FieldByName("SEQUENCIAL_GRUPO_ICMS")->AsFloat());
    existe->ParamByName("SEQUENCIAL_CATEGORIA_PEDIDO")->SetAsFloat(nEdit2->Value());
    existe->ParamByName("DESTINO")->SetAsString(Destino());
    existe->Open();
    return !existe->IsEmpty();
}

void TF_Grupo_Icms_Detalhe_Copiar::InsereCopia() {
    TQuery& origem = *F_Grupo_Icms_Detalhe->Q_Item_Grupo_Icms;
    const std::unique_ptr<TQuery> insercao =
        QueryOn("data_base", {"insert /*PRG# 7629*/ into Tulva_Ven.Item_Grupo_Icms",
                              "  (SEQUENCIAL_ITEM_GRUPO_ICMS,",
                              "   DESTINO,",
                              "   SEQUENCIAL_GRUPO_ICMS,",
                              "   CODIGO_NATUREZA_OPERACAO,",
                              "   SEQUENCIAL_CATEGORIA_PEDIDO,",
                              "   CODIGO_SITUACAO_TRIBUTARIA,",
                              "   ALIQUOTA,",
                              "   REDUCAO,",
                              "   OBSERVACAO,",
                              "   GERA_COMISSAO,",
                              "   GERA_CONTAS_RECEBER,",
                              "   GERA_SAIDA_ESTOQUE,",
                              "   MARGEM_LUCRO,",
                              "   REDUCAO_SUBSTITUICAO,",
                              "   ICMS_INTERNO,",
                              "   ANULACAO_PROPORCIONAL,",
                              "   IVA_INCISO,",
                              "   REGIME_RICMS_DECRETO_49113, ",
                              "   ALIQUOTA_CONSUMIDOR_FINAL, ",
                              "   REDUCAO_CONSUMIDOR_FINAL, ",
                              "   OBSERVACAO_CONSUMIDOR_FINAL, ",
                              "   ADREMICMSRET)",
                              "values",
                              "  (TULVA_VEN.SQ_ITEM_GRUPO_ICMS.NEXTVAL,",
                              "   :DESTINO,",
                              "   :SEQUENCIAL_GRUPO_ICMS,",
                              "   :CODIGO_NATUREZA_OPERACAO,",
                              "   :SEQUENCIAL_CATEGORIA_PEDIDO,",
                              "   :CODIGO_SITUACAO_TRIBUTARIA,",
                              "   :ALIQUOTA,",
                              "   :REDUCAO,",
                              "   :OBSERVACAO,",
                              "   :GERA_COMISSAO,",
                              "   :GERA_CONTAS_RECEBER,",
                              "   :GERA_SAIDA_ESTOQUE,",
                              "   NVL(:MARGEM_LUCRO,0),",
                              "   NVL(:REDUCAO_SUBSTITUICAO,0),",
                              "   NVL(:ICMS_INTERNO,0),",
                              "   NVL(:ANULACAO_PROPORCIONAL,0),",
                              "   :IVA_INCISO,",
                              "   :REGIME_RICMS_DECRETO_49113, ",
                              "   :ALIQUOTA_CONSUMIDOR_FINAL, ",
                              "   :REDUCAO_CONSUMIDOR_FINAL, ",
                              "   :OBSERVACAO_CONSUMIDOR_FINAL, ",
                              "   NVL(:ADREMICMSRET,0))"});
    insercao->ParamByName("DESTINO")->SetAsString(Destino());
    ValorDaOrigem(*insercao, origem, "SEQUENCIAL_GRUPO_ICMS");
    insercao->ParamByName("CODIGO_NATUREZA_OPERACAO")->SetDataType(ftFloat);
    insercao->ParamByName("CODIGO_NATUREZA_OPERACAO")->SetValue(NaturezaOperacao());
    insercao->ParamByName("SEQUENCIAL_CATEGORIA_PEDIDO")->SetAsFloat(nEdit2->Value());
    insercao->ParamByName("CODIGO_SITUACAO_TRIBUTARIA")->SetAsString(Edit2->Text());
    insercao->ParamByName("ALIQUOTA")->SetAsFloat(Aliquota());
    for (const char* coluna : kColunasDaOrigem) ValorDaOrigem(*insercao, origem, coluna);
    // The source stays current: a failed copy may be tried again from it.
    const Variant chaveOrigem = origem.FieldByName("SEQUENCIAL_ITEM_GRUPO_ICMS")->Value();
    auto reabreLista = [&origem, &chaveOrigem] {
        origem.Close();
        origem.Open();
        origem.Locate("SEQUENCIAL_ITEM_GRUPO_ICMS", chaveOrigem, {});
    };
    try {
        insercao->ExecSQL();
    } catch (...) {
        reabreLista();
        throw;
    }
    Close();
    reabreLista();
}
