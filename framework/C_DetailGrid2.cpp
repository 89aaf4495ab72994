// The older record edit form: its look, and the new, save, change, delete
// and view operations over the browse form's query.

#include "framework/C_DetailGrid2.h"

namespace {

const TEditFormLook kLook = {
    "siLang_F_DetailGrid2",
    67,
    "Grava e insere um novo registro",
    "Grava e fecha a tela",
    "Fechar a tela",
    ShortCut(VK_RETURN, ssAlt),
    false,
    false,
};

}  // namespace

TF_DetailGrid2::TF_DetailGrid2(TComponent* AOwner) : TF_DetailGrid2(AOwner, InheritedForm) { DoCreate(); }

TF_DetailGrid2::TF_DetailGrid2(TComponent* AOwner, TInheritedForm) : TForm(AOwner), TEditFormProtocol(*this, kLook) {
    SetFormName(*this, "F_DetailGrid2");
    SetCaption("F_DetailGrid2");
    B_Novo->OnClick = [this](TObject* Sender) { B_NovoClick(Sender); };
    B_Grava->OnClick = [this](TObject* Sender) { B_GravaClick(Sender); };
    OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
    OnShow = [this](TObject* Sender) { FormShow(Sender); };
    OnClose = [this](TObject* Sender, TCloseAction& Action) { FormClose(Sender, Action); };
}

TF_DetailGrid2::~TF_DetailGrid2() { DoDestroy(); }

void TF_DetailGrid2::Novo() { MainTable->Insert(); }

void TF_DetailGrid2::Grava() {
    ExecutaOnExit();
    SaveInTransaction();
}

void TF_DetailGrid2::NovoRegistro(TQuery*& MTable) {
    OpenForNew(MTable, [this] { Novo(); });
}

void TF_DetailGrid2::AlteraRegistro(TQuery*& MTable) { OpenForChange(MTable); }

void TF_DetailGrid2::ExcluiRegistro(TQuery*& MTable) {
    DeleteWhenConfirmed(MTable, MessageDlg("Deseja excluir registro?", mtConfirmation, mbYesNo));
}

void TF_DetailGrid2::ConsultaRegistro(TQuery*& MTable) { OpenForViewing(MTable, false); }

void TF_DetailGrid2::ExecutaOnExit() { RunExitCheck(false); }

void TF_DetailGrid2::B_NovoClick(TObject* Sender) {
    Grava();
    Novo();
    RunOnShow(Sender);
}

void TF_DetailGrid2::B_GravaClick(TObject*) {
    Grava();
    Close();
}

void TF_DetailGrid2::FormShow(TObject*) {
    try {
        if (FirstTabField && FirstTabField->Enabled() && FirstTabField->CanFocus()) FirstTabField->SetFocus();
    } catch (...) {
        // Where the focus starts is no reason to refuse the form.
    }
}

void TF_DetailGrid2::FormCreate(TObject*) {
    InstallDefaultHooks();
    SavedObjectsCount = 0;
}

void TF_DetailGrid2::FormClose(TObject*, TCloseAction& Action) {
    AskToSaveOnClose(Action, "Dados alterados. Deseja gravar o registro?", nullptr, [this] { Grava(); });
}
