#include "tests/framework/BrowseForms.h"

namespace tulva::testing {

TF_Titulos::TF_Titulos(TComponent* AOwner) : TF_EntryGrid2(AOwner, InheritedForm) {
    SetName("F_Titulos");
    SetCaption("Títulos a Receber");

    Q_Titulos = new TQuery(this);
    Q_Titulos->SetName("Q_Titulos");
    Q_Titulos->SetDatabaseName("Data_Base");
    for (const char* line :
         {"SELECT /*PRG# 9001*/ T.SEQUENCIAL_TITULO_RECEBER, E.DESCRICAO, T.VALOR, T.DATA_VENCIMENTO",
          "  FROM TULVA_FIN.TITULO_RECEBER T, TULVA_FIN.ESPECIE_COBRANCA E",
          " WHERE E.ID_ESPECIE_COBRANCA = T.ID_ESPECIE_COBRANCA", "   AND T.VALOR >= :VALOR_MINIMO",
          // The demo's first receivables; the freight invoices' come from 101 on.
          "   AND T.SEQUENCIAL_TITULO_RECEBER < 100"})
        Q_Titulos->SQL()->Add(line);
    Q_Titulos->ParamByName("VALOR_MINIMO")->SetAsFloat(0);
    Upd_Titulos = new TUpdateSQL(this);
    Upd_Titulos->SetName("Upd_Titulos");
    Upd_Titulos->ModifySQL()->Add(
        "UPDATE TULVA_FIN.TITULO_RECEBER SET VALOR = :VALOR WHERE SEQUENCIAL_TITULO_RECEBER = "
        ":OLD_SEQUENCIAL_TITULO_RECEBER");
    Q_Titulos->SetCachedUpdates(true);
    Q_Titulos->SetUpdateObject(Upd_Titulos);
    DS_Titulos = new TDataSource(this);
    DS_Titulos->SetName("DS_Titulos");
    DS_Titulos->SetDataSet(Q_Titulos);

    Edit1 = new TEdit(this);
    Edit1->SetName("Edit1");
    Edit1->SetParent(this);
    Edit1->SetAlign(alBottom);
    Edit1->SetTabStop(true);
    DBGrid1 = new TDBGrid(this);
    DBGrid1->SetName("DBGrid1");
    DBGrid1->SetParent(this);
    DBGrid1->SetAlign(alClient);
    DBGrid1->SetTabStop(true);
    DBGrid1->SetReadOnly(true);
    DBGrid1->SetDataSource(DS_Titulos);
    DBGrid1->SetTabOrder(0);
    DBGrid1->OnTitleClick = [this](TColumn* Column) { OnCliqueTitulo(Column); };
    const struct {
        const char* field;
        const char* title;
        int width;
    } columns[] = {{"SEQUENCIAL_TITULO_RECEBER", "Título", 60},
                   {"DESCRICAO", "Espécie de cobrança", 240},
                   {"VALOR", "Valor", 110},
                   {"DATA_VENCIMENTO", "Vencimento", 110}};
    for (const auto& column : columns) {
        TColumn* added = DBGrid1->Columns().Add();
        added->SetFieldName(column.field);
        added->Title().SetCaption(column.title);
        added->SetWidth(column.width);
    }

    B_Novo->OnClick = [this](TObject*) { acoes.push_back("Novo"); };
    B_Altera->OnClick = [this](TObject* Sender) {
        B_AlteraClick(Sender);
        acoes.push_back("Altera");
    };
    B_Exclui->OnClick = [this](TObject* Sender) {
        B_ExcluiClick(Sender);
        acoes.push_back("Exclui");
    };
    OnCreate = [this](TObject* Sender) {
        FormCreate(Sender);
        MainTable = Q_Titulos;
        Grid = DBGrid1;
    };
    DoCreate();
}

void BrowseForms::SetUp() {
    LibraryForms::SetUp();
    AttachLibrary();
    form_ = new TF_Titulos(application_.get());
}

void BrowseForms::TearDown() {
    delete form_;
    LibraryForms::TearDown();
}

void BrowseForms::ShowBrowse() {
    form_->Show();
    form_->DBGrid1->SetFocus();
}

void BrowseForms::ReconnectAs(const char* user, const char* password) {
    delete form_;
    form_ = nullptr;
    DataModule_Library->Database1->SetHandle(nullptr);
    dbengine::EngineSession::Default().CloseDatabase(host_);
    host_ = nullptr;
    ConnectHost(user, password);
    AttachLibrary();
    form_ = new TF_Titulos(application_.get());
}

std::vector<std::string> BrowseForms::Column(const std::string& field) const {
    std::vector<std::string> values;
    TQuery& query = *form_->Q_Titulos;
    for (query.First(); !query.Eof(); query.Next()) values.push_back(query.FieldByName(field)->AsString());
    query.First();
    return values;
}

std::vector<std::string> BrowseForms::Messages() const {
    std::vector<std::string> messages;
    for (const VclScript::ShownItem& item : VclScript::Shown())
        if (item.Kind == VclScript::ShownKind::MessageDialog) messages.push_back(item.Text);
    messages.insert(messages.end(), errors_.begin(), errors_.end());
    return messages;
}

}  // namespace tulva::testing
