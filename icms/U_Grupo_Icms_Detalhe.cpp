// The group form: its fields, the item query's statements written from the
// item's columns, a new item's defaults, and the item editor it opens.

#include "icms/U_Grupo_Icms_Detalhe.h"

#include "framework/ConstrutorDeLayout.h"
#include "framework/FormFrame.h"
#include "icms/ColunasDoItem.h"
#include "icms/U_Grupo_Icms.h"
#include "icms/U_Grupo_Icms_Detalhe_Copiar.h"
#include "icms/U_Grupo_Icms_Item.h"
#include "library/LibraryQuery.h"
#include "library/U_TULVA.h"
#include "platform/vcl/Dialogs.h"

#include <memory>
#include <utility>
#include <vector>

TF_Grupo_Icms_Detalhe* F_Grupo_Icms_Detalhe = nullptr;

namespace {

constexpr const char* kTabelaItem = "Tulva_Ven.Item_Grupo_Icms";
constexpr const char* kChaveItem = "SEQUENCIAL_ITEM_GRUPO_ICMS";

std::string ValorDe(const char* nome, const char* expressao) { return expressao ? expressao : std::string(":") + nome; }

// Each column on a line of its own, the last one closing the list.
void AdicionaLista(TStrings& sql, const std::vector<std::string>& itens) {
    for (std::size_t i = 0; i < itens.size(); ++i)
        sql.Add((i == 0 ? "  (" : "   ") + itens[i] + (i + 1 < itens.size() ? "," : ")"));
}

void EscreveInsercao(TStrings& sql) {
    std::vector<std::string> nomes, valores;
    for (const TColunaItem& coluna : ColunasDoItem()) {
        nomes.emplace_back(coluna.nome);
        valores.push_back(ValorDe(coluna.nome, coluna.valorInsercao));
    }
    sql.Add(std::string("insert into ") + kTabelaItem);
    AdicionaLista(sql, nomes);
    sql.Add("values");
    AdicionaLista(sql, valores);
}

void EscreveAlteracao(TStrings& sql) {
    std::vector<std::string> atribuicoes, finais;
    for (const TColunaItem& coluna : ColunasDoItem()) {
        if (std::string(coluna.nome) == kChaveItem) continue;
        (coluna.fimDaAlteracao ? finais : atribuicoes)
            .push_back(std::string("  ") + coluna.nome + " = " + ValorDe(coluna.nome, coluna.valorAlteracao));
    }
    atribuicoes.insert(atribuicoes.end(), finais.begin(), finais.end());
    sql.Add(std::string("update ") + kTabelaItem);
    sql.Add("set");
    for (std::size_t i = 0; i < atribuicoes.size(); ++i)
        sql.Add(atribuicoes[i] + (i + 1 < atribuicoes.size() ? "," : ""));
    sql.Add("where");
    sql.Add(std::string("  ") + kChaveItem + " = :OLD_" + kChaveItem);
}

void EscreveExclusao(TStrings& sql) {
    sql.Add(std::string("delete from ") + kTabelaItem);
    sql.Add("where");
    sql.Add(std::string("  ") + kChaveItem + " = :OLD_" + kChaveItem);
}

using D = TF_Grupo_Icms_Detalhe;

// Labels above their fields.
constexpr layout::TGeometria kGeometriaGrupo{.rotuloDy = -16};

// clang-format off
const layout::TCampo<D> kGrupo[] = {
    {&D::DBEdit1, "DBEdit1", "CODIGO_GRUPO_ICMS", 8, "Grupo Icms", 8, 24, 96, nullptr, layout::kAlturaCampo, &D::Label1, "Label1"},
    {&D::DBEdit2, "DBEdit2", "DESCRICAO", 112, "Descrição", 112, 24, 320, nullptr, layout::kAlturaCampo, &D::Label2, "Label2"},
};
// clang-format on

TSpeedButton* BotaoDoPainel(TComponent* dono, TPanel* painel, const std::string& nome, const std::string& texto,
                            int top) {
    auto* botao = MakeControl<TSpeedButton>(*dono, painel, nome);
    botao->SetCaption(texto);
    botao->SetBounds(8, top, 84, 25);
    return botao;
}

}  // namespace

TF_Grupo_Icms_Detalhe::TF_Grupo_Icms_Detalhe(TComponent* AOwner) : TF_DetailGrid2(AOwner, InheritedForm) {
    BuildComponents();
    DoCreate();
    LigaValidacaoItem();
    CriaRelatorio();
}

TF_Grupo_Icms_Detalhe::~TF_Grupo_Icms_Detalhe() = default;

void TF_Grupo_Icms_Detalhe::BuildComponents() {
    SetFormName(*this, "F_Grupo_Icms_Detalhe");
    SetCaption("Grupo Icms Detalhe");
    SetClientWidth(830);
    SetClientHeight(420);
    // Enter does not move between the fields here.
    OnKeyPress = nullptr;

    SpeedButton1 = AddToolBarButton(*this, *ToolBar1, "SpeedButton1", "&Imprime", "Imprime relatório de conferência",
                                    ToolBar1->ButtonWidth());
    Imprime1 = AddMenuItem(*this, *PopupMenu1, "Imprime1", "&Imprime", ShortCut('P', ssCtrl));

    Panel1 = MakeControl<TPanel>(*this, this, "Panel1");
    Panel1->SetAlign(alTop);
    Panel1->SetHeight(56);
    Panel1->SetCaption("");
    // The group's fields are those of the list window's query.
    auto* lista = dynamic_cast<TF_Grupo_Icms*>(Owner());
    layout::TConstrutor<TF_Grupo_Icms_Detalhe>(*this, lista ? lista->DS_Grupo_Icms : nullptr, kGeometriaGrupo)
        .Campos(Panel1, kGrupo);

    Panel2 = MakeControl<TPanel>(*this, this, "Panel2");
    Panel2->SetAlign(alRight);
    Panel2->SetWidth(100);
    Panel2->SetCaption("");
    b_adiciona = BotaoDoPainel(this, Panel2, "b_adiciona", "A&diciona", 8);
    b_modifica = BotaoDoPainel(this, Panel2, "b_modifica", "M&odifica", 40);
    b_exclui = BotaoDoPainel(this, Panel2, "b_exclui", "E&xclui", 72);
    SpeedButton2 = BotaoDoPainel(this, Panel2, "SpeedButton2", "&Copiar", 104);
    b_adiciona->OnClick = [this](TObject* Sender) { b_adicionaClick(Sender); };
    b_modifica->OnClick = [this](TObject* Sender) { b_modificaClick(Sender); };
    b_exclui->OnClick = [this](TObject* Sender) { b_excluiClick(Sender); };
    SpeedButton2->OnClick = [this](TObject* Sender) { SpeedButton2Click(Sender); };

    B_Novo->OnClick = [this](TObject* Sender) {
        RecusaSemDireito(NO_Insert || InReadOnlyMode(), "incluir grupos");
        B_NovoClick(Sender);
    };
    Adiciona1->OnClick = [this](TObject* Sender) { b_adicionaClick(Sender); };
    Modifica1->OnClick = [this](TObject* Sender) { b_modificaClick(Sender); };
    Exclui1->OnClick = [this](TObject* Sender) { b_excluiClick(Sender); };
    Copiar1 = AddMenuItem(*this, *PopupMenu2, "Copiar1", "&Copiar", 0);
    Copiar1->OnClick = [this](TObject* Sender) { SpeedButton2Click(Sender); };

    Upd_Item_Grupo_Icms = new TUpdateSQL(this);
    Upd_Item_Grupo_Icms->SetName("Upd_Item_Grupo_Icms");
    EscreveInsercao(*Upd_Item_Grupo_Icms->InsertSQL());
    EscreveAlteracao(*Upd_Item_Grupo_Icms->ModifySQL());
    EscreveExclusao(*Upd_Item_Grupo_Icms->DeleteSQL());

    Q_Item_Grupo_Icms = MakeQuery(*this, "Q_Item_Grupo_Icms", "data_base",
                                  {"select * from(", "Select /*PRG# 4433*/ *", "   from Tulva_Ven.V_Item_Grupo_Icms ",
                                   "   where sequencial_grupo_icms = :sequencial_grupo_icms",
                                   "   order by destino, SEQUENCIAL_CATEGORIA_PEDIDO, CODIGO_NATUREZA_OPERACAO, "
                                   "CODIGO_SITUACAO_TRIBUTARIA, NOME",
                                   ")"});
    Q_Item_Grupo_Icms->ParamByName("sequencial_grupo_icms")->SetDataType(ftFloat);
    Q_Item_Grupo_Icms->SetCachedUpdates(true);
    Q_Item_Grupo_Icms->SetUpdateObject(Upd_Item_Grupo_Icms);
    Q_Item_Grupo_Icms->BeforeOpen = [this](TDataSet* DataSet) { Q_Item_Grupo_IcmsBeforeOpen(DataSet); };
    Q_Item_Grupo_Icms->AfterOpen = [this](TDataSet* DataSet) { Q_Item_Grupo_IcmsAfterOpen(DataSet); };
    Q_Item_Grupo_Icms->AfterInsert = [this](TDataSet* DataSet) { Q_Item_Grupo_IcmsAfterInsert(DataSet); };

    DS_Item_Grupo_Icms = MakeDataSource(*this, "DS_Item_Grupo_Icms", Q_Item_Grupo_Icms);
    DS_Item_Grupo_Icms->SetAutoEdit(false);

    DBGrid1 = MakeControl<TDBGrid>(*this, this, "DBGrid1");
    DBGrid1->SetAlign(alClient);
    DBGrid1->SetTabStop(true);
    DBGrid1->SetReadOnly(true);
    DBGrid1->SetOptions(DBGrid1->Options() | dgRowSelect | dgMultiSelect);
    DBGrid1->SetDataSource(DS_Item_Grupo_Icms);
    DBGrid1->SetPopupMenu(PopupMenu2);
    DBGrid1->OnDblClick = [this](TObject* Sender) { DBGrid1DblClick(Sender); };
    DBGrid1->OnTitleClick = [this](TColumn* Column) { DBGrid1TitleClick(Column); };
    AddGridColumns(*DBGrid1,
                   {{"DESTINO", "Destino", 50},
                    {"SEQUENCIAL_CATEGORIA_PEDIDO", "Categoria Pedido", 100},
                    {"CODIGO_NATUREZA_OPERACAO", "Nat. Operação", 86},
                    {"CODIGO_SITUACAO_TRIBUTARIA", "Situação Trib.", 86},
                    {"NOME", "Nome", 250},  // room for the vertical scroll bar
                    {"ALIQUOTA", "Alíquota", 60},
                    {"REDUCAO", "Redução", 60}},
                   taCenter);

    OnShow = [this](TObject* Sender) { FormShow(Sender); };
}

void TF_Grupo_Icms_Detalhe::FormShow(TObject* Sender) {
    FirstTabField = DBEdit1;
    TF_DetailGrid2::FormShow(Sender);
    Q_Item_Grupo_Icms->Close();
    Q_Item_Grupo_Icms->Open();
    plano_contas_unificado = static_cast<int>(BuscaConfiguracao("plano_contas_unificado").AsInteger());
    utiliza_credito_presumido = static_cast<int>(BuscaConfiguracao("utiliza_credito_presumido").AsInteger());
    utiliza_ICMS_ST_antecipado = static_cast<int>(BuscaConfiguracao("UTILIZA_ICMS_ST_ANTECIPADO").AsInteger());
    B_Novo->SetEnabled(!NO_Insert);
    Novo1->SetEnabled(!NO_Insert);
    // Read-only mode locks the buttons, menus and grids; the group's own
    // fields are this form's to lock, and to give back on the next showing.
    for (TDBEdit* campo : {DBEdit1, DBEdit2}) HabilitaEdicao(campo, !InReadOnlyMode());
}

void TF_Grupo_Icms_Detalhe::Q_Item_Grupo_IcmsBeforeOpen(TDataSet*) {
    Q_Item_Grupo_Icms->ParamByName("sequencial_grupo_icms")
        ->SetAsInteger(F_Grupo_Icms->Q_Grupo_Icms->FieldByName("Sequencial_Grupo_Icms")->AsInteger());
}

void TF_Grupo_Icms_Detalhe::Q_Item_Grupo_IcmsAfterOpen(TDataSet* DataSet) {
    for (const TColunaItem& coluna : ColunasDoItem())
        if (coluna.formato)
            if (auto* field = dynamic_cast<TFloatField*>(DataSet->FieldByName(coluna.nome)))
                field->SetDisplayFormat(coluna.formato);
    HabilitaBotoesItens();
}

void TF_Grupo_Icms_Detalhe::Q_Item_Grupo_IcmsAfterInsert(TDataSet* DataSet) {
    DataSet->FieldByName("sequencial_item_grupo_icms")->SetAsFloat(ProximoSequencial("tulva_ven.sq_item_grupo_icms"));
    DataSet->FieldByName("Sequencial_Grupo_icms")
        ->SetAsInteger(MainTable->FieldByName("Sequencial_Grupo_Icms")->AsInteger());
    for (const TColunaItem& coluna : ColunasDoItem())
        if (TemPadrao(coluna)) DataSet->FieldByName(coluna.nome)->SetValue(ValorPadrao(coluna));
}

void TF_Grupo_Icms_Detalhe::HabilitaBotoesItens() {
    // Read-only mode holds until the form closes, whatever closed inside it.
    const bool alteravel = !InReadOnlyMode();
    const bool temItens = alteravel && Q_Item_Grupo_Icms->Active() && !Q_Item_Grupo_Icms->IsEmpty();
    for (TSpeedButton* botao : {b_adiciona, SpeedButton2}) botao->SetEnabled(alteravel && !NO_Insert);
    for (TMenuItem* item : {Adiciona1, Copiar1}) item->SetEnabled(alteravel && !NO_Insert);
    b_modifica->SetEnabled(temItens);
    Modifica1->SetEnabled(temItens);
    b_exclui->SetEnabled(temItens && !NO_Delete);
    Exclui1->SetEnabled(temItens && !NO_Delete);
}

void TF_Grupo_Icms_Detalhe::GravaGrupoNovo() {
    TField* chave = MainTable->FieldByName("sequencial_grupo_icms");
    if (chave->AsInteger() != 0) return;
    const int codigo = MainTable->FieldByName("codigo_grupo_icms")->AsInteger();
    Grava();
    // The save gave the row the key the database assigned; the list is not
    // read again, so no filter of it can hide the group.
    if (chave->IsNull() || !MainTable->Locate("sequencial_grupo_icms", chave->Value(), {})) {
        MessageDlg("O grupo " + std::to_string(codigo) +
                       " foi gravado, mas não foi encontrado novamente. Abra o grupo na lista para incluir seus itens.",
                   mtError, mbOK);
        // No other group is left under the user's hand.
        Close();
        Abort();
    }
    MainTable->Edit();
}

void TF_Grupo_Icms_Detalhe::AbreEditorDeItem(bool alteraItemAtual) {
    F_Grupo_Icms_Item = new TF_Grupo_Icms_Item(this);
    // The list may have gained its first item or lost its last.
    struct TLiberaEditor {
        TF_Grupo_Icms_Detalhe& form;
        ~TLiberaEditor() {
            delete std::exchange(F_Grupo_Icms_Item, nullptr);
            form.HabilitaBotoesItens();
        }
    } libera{*this};
    if (alteraItemAtual) F_Grupo_Icms_Item->AlteraRegistro(Q_Item_Grupo_Icms);
    else F_Grupo_Icms_Item->NovoRegistro(Q_Item_Grupo_Icms);
}

bool TF_Grupo_Icms_Detalhe::ItemEscolhido(bool unico) {
    if (DBGrid1->CurrentRowHighlighted() && (!unico || DBGrid1->SelectedRows().Count() == 1)) return true;
    MessageDlg("Selecione um registro!!!", mtWarning, mbOK);
    return false;
}

void TF_Grupo_Icms_Detalhe::b_adicionaClick(TObject*) {
    RecusaSemDireito(NO_Insert || InReadOnlyMode(), "incluir itens");
    GravaGrupoNovo();
    const TDataSetState estado = Q_Item_Grupo_Icms->State();
    AbreEditorDeItem(estado == dsEdit || estado == dsInsert);
}

void TF_Grupo_Icms_Detalhe::b_modificaClick(TObject*) {
    if (Q_Item_Grupo_Icms->IsEmpty() || !ItemEscolhido(false)) return;
    GravaGrupoNovo();
    Q_Item_Grupo_Icms->ParamByName("sequencial_grupo_icms")
        ->SetAsInteger(MainTable->FieldByName("sequencial_grupo_icms")->AsInteger());
    AbreEditorDeItem(true);
}

void TF_Grupo_Icms_Detalhe::b_excluiClick(TObject*) {
    RecusaSemDireito(NO_Delete || InReadOnlyMode(), "excluir itens");
    if (Q_Item_Grupo_Icms->IsEmpty() || !ItemEscolhido(false)) return;
    if (MessageDlg("Deseja excluir registro?", mtConfirmation, mbYesNo) != mrYes) return;
    const std::unique_ptr<TQuery> exclusao = QueryOn(
        "data_base",
        {"delete from tulva_ven.item_grupo_icms where sequencial_item_grupo_icms = :sequencial_item_grupo_icms"});
    exclusao->ParamByName("sequencial_item_grupo_icms")
        ->SetAsInteger(Q_Item_Grupo_Icms->FieldByName("sequencial_item_grupo_icms")->AsInteger());
    exclusao->ExecSQL();
    Q_Item_Grupo_Icms->Close();
    Q_Item_Grupo_Icms->Open();
}

void TF_Grupo_Icms_Detalhe::DBGrid1DblClick(TObject*) { b_modifica->Click(); }

void TF_Grupo_Icms_Detalhe::DBGrid1TitleClick(TColumn* Column) { OrdenaColuna(*DBGrid1, Column); }

void TF_Grupo_Icms_Detalhe::SpeedButton2Click(TObject*) {
    RecusaSemDireito(NO_Insert || InReadOnlyMode(), "copiar itens");
    if (!ItemEscolhido(true)) return;
    F_Grupo_Icms_Detalhe_Copiar = new TF_Grupo_Icms_Detalhe_Copiar(this);
    const std::unique_ptr<TF_Grupo_Icms_Detalhe_Copiar> copia(F_Grupo_Icms_Detalhe_Copiar);
    struct TLimpaGlobal {
        ~TLimpaGlobal() { F_Grupo_Icms_Detalhe_Copiar = nullptr; }
    } limpa;
    copia->ShowModal();
}
