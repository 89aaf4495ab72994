// The list of tax groups: its buttons' handlers, which check the user's
// rights, the group form it opens over its own query, and the check of a
// new group's code before it is saved.

#include "icms/U_Grupo_Icms.h"

#include "framework/FormFrame.h"
#include "icms/Recusas.h"
#include "icms/U_Grupo_Icms_Detalhe.h"
#include "library/LibraryQuery.h"
#include "platform/vcl/Dialogs.h"

#include <utility>

TF_Grupo_Icms* F_Grupo_Icms = nullptr;

void RecusaSemDireito(bool negado, const std::string& operacao) {
    if (negado) RecusaEFoca("Usuário sem permissão para " + operacao + ".", mtWarning);
}

TF_Grupo_Icms::TF_Grupo_Icms(TComponent* AOwner) : TF_EntryGrid2(AOwner, InheritedForm) {
    SetFormName(*this, "F_Grupo_Icms");
    SetCaption("Grupo Icms");
    SetClientWidth(580);
    SetClientHeight(400);

    Upd_Grupo_Icms = new TUpdateSQL(this);
    Upd_Grupo_Icms->SetName("Upd_Grupo_Icms");
    for (const char* line : {"insert into Tulva_Ven.Grupo_Icms", "  (CODIGO_GRUPO_ICMS, DESCRICAO)", "values",
                             "  (:CODIGO_GRUPO_ICMS, :DESCRICAO)"})
        Upd_Grupo_Icms->InsertSQL()->Add(line);
    for (const char* line :
         {"update Tulva_Ven.Grupo_Icms", "set", "  CODIGO_GRUPO_ICMS = :CODIGO_GRUPO_ICMS,", "  DESCRICAO = :DESCRICAO",
          "where", "  SEQUENCIAL_GRUPO_ICMS = :OLD_SEQUENCIAL_GRUPO_ICMS"})
        Upd_Grupo_Icms->ModifySQL()->Add(line);
    for (const char* line :
         {"delete from Tulva_Ven.Grupo_Icms", "where", "  SEQUENCIAL_GRUPO_ICMS = :OLD_SEQUENCIAL_GRUPO_ICMS"})
        Upd_Grupo_Icms->DeleteSQL()->Add(line);

    Q_Grupo_Icms = MakeQuery(*this, "Q_Grupo_Icms", "Data_Base",
                             {"select * from (", "      Select * ", "        From Tulva_Ven.V_Grupo_Icms",
                              "      order by codigo_grupo_icms", "               )"});
    Q_Grupo_Icms->SetCachedUpdates(true);
    Q_Grupo_Icms->SetUpdateObject(Upd_Grupo_Icms);
    Q_Grupo_Icms->BeforePost = [this](TDataSet* DataSet) { Q_Grupo_IcmsBeforePost(DataSet); };
    Q_Grupo_Icms->OnPostError = [this](TDataSet* DataSet, EDatabaseError& E, TDataAction& Action) {
        Q_Grupo_IcmsPostError(DataSet, E, Action);
    };

    DS_Grupo_Icms = MakeDataSource(*this, "DS_Grupo_Icms", Q_Grupo_Icms);

    DBGrid1 = MakeControl<TDBGrid>(*this, this, "DBGrid1");
    DBGrid1->SetAlign(alClient);
    DBGrid1->SetTabStop(true);
    DBGrid1->SetReadOnly(true);
    DBGrid1->SetDataSource(DS_Grupo_Icms);
    DBGrid1->OnDblClick = [this](TObject* Sender) { DBGrid1DblClick(Sender); };
    DBGrid1->OnTitleClick = [this](TColumn* Column) { OnCliqueTitulo(Column); };
    AddGridColumns(*DBGrid1, {{"CODIGO_GRUPO_ICMS", "Grupo Icms", 105}, {"DESCRICAO", "Descrição", 425}}, taCenter);

    B_Novo->OnClick = [this](TObject* Sender) { B_NovoClick(Sender); };
    B_Altera->OnClick = [this](TObject* Sender) { B_AlteraClick(Sender); };
    B_Exclui->OnClick = [this](TObject* Sender) { B_ExcluiClick(Sender); };
    B_Print->OnClick = [this](TObject* Sender) { B_PrintClick(Sender); };
    B_Print->SetEnabled(true);
    Permisses1->SetVisible(false);

    OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
    OnDestroy = [this](TObject* Sender) { FormDestroy(Sender); };
    DoCreate();
}

TF_Grupo_Icms::~TF_Grupo_Icms() { DoDestroy(); }

void TF_Grupo_Icms::FormCreate(TObject* Sender) {
    TF_EntryGrid2::FormCreate(Sender);
    MainTable = Q_Grupo_Icms;
    detalhe_ = new TF_Grupo_Icms_Detalhe(this);
    F_Grupo_Icms_Detalhe = detalhe_;
}

void TF_Grupo_Icms::FormDestroy(TObject* Sender) {
    TF_EntryGrid2::FormDestroy(Sender);
    if (F_Grupo_Icms_Detalhe == detalhe_) F_Grupo_Icms_Detalhe = nullptr;
    if (F_Grupo_Icms == this) F_Grupo_Icms = nullptr;
    if (detalhe_) std::exchange(detalhe_, nullptr)->Release();
}

TF_Grupo_Icms_Detalhe& TF_Grupo_Icms::DetalheEmUso() {
    F_Grupo_Icms = this;
    F_Grupo_Icms_Detalhe = detalhe_;
    return *detalhe_;
}

void TF_Grupo_Icms::B_NovoClick(TObject*) {
    RecusaSemDireito(NO_Insert, "incluir grupos");
    DetalheEmUso().NovoRegistro(Q_Grupo_Icms);
}

void TF_Grupo_Icms::B_AlteraClick(TObject* Sender) {
    TF_EntryGrid2::B_AlteraClick(Sender);
    DetalheEmUso().AlteraRegistro(Q_Grupo_Icms);
}

void TF_Grupo_Icms::B_ExcluiClick(TObject* Sender) {
    TF_EntryGrid2::B_ExcluiClick(Sender);
    RecusaSemDireito(NO_Delete, "excluir grupos");
    DetalheEmUso().ExcluiRegistro(Q_Grupo_Icms);
}

void TF_Grupo_Icms::B_PrintClick(TObject* Sender) {
    Grid = DBGrid1;
    TF_EntryGrid2::B_PrintClick(Sender);
}

void TF_Grupo_Icms::DBGrid1DblClick(TObject*) { B_Altera->Click(); }

void TF_Grupo_Icms::Q_Grupo_IcmsBeforePost(TDataSet* DataSet) {
    if (DataSet->State() != dsInsert) return;
    const int codigo = DataSet->FieldByName("codigo_grupo_icms")->AsInteger();
    const std::unique_ptr<TQuery> existe = QueryOn("data_base", {" select 1 existe", "   from tulva_ven.grupo_icms g ",
                                                                 "  where g.codigo_grupo_icms = :codigo_grupo_icms "});
    existe->ParamByName("codigo_grupo_icms")->SetAsInteger(codigo);
    existe->Open();
    if (existe->IsEmpty()) return;
    RecusaEFoca("Atenção já existe Grupo de ICMS com o código " + std::to_string(codigo) + " ! Por favor verifique",
                mtWarning);
}

// The error goes on to the save, which rolls back and shows it; the cached
// changes stay pending, so nothing unsaved is taken for saved.
void TF_Grupo_Icms::Q_Grupo_IcmsPostError(TDataSet*, EDatabaseError&, TDataAction&) {}
