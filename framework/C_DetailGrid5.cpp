// The newer record edit form: its look, its operations over the browse
// form's query and the title-click sort of its grids.

#include "framework/C_DetailGrid5.h"

#include "framework/TextoSql.h"
#include "platform/rtl/SysUtils.h"

namespace {

const TEditFormLook kLook = {
    "siLang_F_DetailGrid5",
    70,
    "Gravar e inserir um registro",
    "Gravar e fechar a tela",
    "Fechar a janela",
    ShortCut(VK_RETURN, 0),
    true,
    true,
};

// The last line holding the ORDER BY marker; one on line 0 does not count.
int OrderByLine(const TStrings& sql) {
    const int found = UltimaLinhaCom(sql, kClausulaOrderBy);
    return found > 0 ? found : -1;
}

}  // namespace

TF_DetailGrid5::TF_DetailGrid5(TComponent* AOwner) : TF_DetailGrid5(AOwner, InheritedForm) { DoCreate(); }

TF_DetailGrid5::TF_DetailGrid5(TComponent* AOwner, TInheritedForm) : TForm(AOwner), TEditFormProtocol(*this, kLook) {
    SetFormName(*this, "F_DetailGrid5");
    SetCaption("F_DetailGrid5");
    SetBorderStyle(bsSingle);
    B_Novo->OnClick = [this](TObject* Sender) { B_NovoClick(Sender); };
    B_Grava->OnClick = [this](TObject* Sender) { B_GravaClick(Sender); };
    OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
    OnShow = [this](TObject* Sender) { FormShow(Sender); };
    OnClose = [this](TObject* Sender, TCloseAction& Action) { FormClose(Sender, Action); };
}

TF_DetailGrid5::~TF_DetailGrid5() { DoDestroy(); }

void TF_DetailGrid5::Novo() { MainTable->Insert(); }

void TF_DetailGrid5::Grava() { SaveInTransaction(); }

void TF_DetailGrid5::NovoRegistro(TQuery*& MTable) {
    OpenForNew(MTable, [this] { Novo(); });
}

void TF_DetailGrid5::AlteraRegistro(TQuery*& MTable) { OpenForChange(MTable); }

void TF_DetailGrid5::ExcluiRegistro(TQuery*& MTable, bool Pergunta, int Retorno) {
    const int answer = Pergunta ? MessageDlg(siLang->GetText("IDS_0"), mtConfirmation, mbYesNo) : Retorno;
    DeleteWhenConfirmed(MTable, answer);
}

void TF_DetailGrid5::ConsultaRegistro(TQuery*& MTable) { OpenForViewing(MTable, true); }

void TF_DetailGrid5::ExecutaOnExit() { RunExitCheck(true); }

void TF_DetailGrid5::CliqueTitulo(TColumn* Column) {
    TDataSource* source = Column->Grid()->DataSource();
    auto* query = source ? dynamic_cast<TQuery*>(source->DataSet()) : nullptr;
    if (!query) return;
    const TWaitCursor wait(crHourGlass);
    TStrings& sql = *query->SQL();
    const int orderBy = OrderByLine(sql);
    if (orderBy < 0) sql.Add(kClausulaWhere);
    else
        while (sql.Count() > orderBy) sql.Delete(orderBy);
    sql.Add(kClausulaOrderBy);
    sql.Add("ORDER BY " + EntreAspas(Column->FieldName()));
    query->Close();
    query->Open();
}

void TF_DetailGrid5::B_NovoClick(TObject* Sender) {
    ExecutaOnExit();
    Grava();
    Novo();
    RunOnShow(Sender);
}

void TF_DetailGrid5::B_GravaClick(TObject*) {
    ExecutaOnExit();
    Grava();
    Close();
}

void TF_DetailGrid5::FormShow(TObject*) {
    if (FirstTabField && FirstTabField->CanFocus()) FirstTabField->SetFocus();
}

void TF_DetailGrid5::FormCreate(TObject*) {
    InstallDefaultHooks();
    FirstTabField = ActiveControl();
}

void TF_DetailGrid5::FormClose(TObject*, TCloseAction& Action) {
    AskToSaveOnClose(
        Action, siLang->GetText("IDS_1"), [this] { ExecutaOnExit(); }, [this] { Grava(); });
}
