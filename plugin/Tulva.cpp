// The library's start, the hand-over of the host's session, the tax-group
// entry with its forms' globals and the clock check, and the end and unload.

#include "plugin/Tulva.h"

#include "framework/C_PesquisaGlobal.h"
#include "framework/C_PesquisaGlobal2.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/C_PesquisaGlobal5Report.h"
#include "library/LibraryApplication.h"
#include "library/LibraryFormat.h"
#include "library/U_DataModule_Library.h"
#include "plugin/U_Erro.h"
#include "library/U_TULVA.h"
#include "platform/dx/dxUnitsLoader.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/StandardTexts.h"

#include <memory>
#include <utility>

namespace tulva {

namespace {

constexpr double kToleranciaRelogio = 0.125;  // days: three hours

// A global is cleared before its object is freed.
template <class T> void FreeGlobal(T*& global) { delete std::exchange(global, nullptr); }

// Neither LibExit ran nor the start routine failed; the error dialog reads
// its texts through the data module's database.
bool Iniciada() { return DataModule_Library != nullptr; }

void ShowGrupoIcmsModal(TF_Grupo_Icms& form) {
    if (RelogioDivergente(Now(), DataServidor()))
        MessageDlg("Data/hora do servidor é muito diferente do computador local.", mtWarning, mbOK);
    else form.ShowModal();
}

}  // namespace

// The dialogs are made on their first use: building them at the load cost
// most of its time (their text measures load Qt's font database).
void LibInit() {
    dxInitialize();
    DataModule_Library = new TDataModule_Library(&LibraryApplication());
    LibraryFormatSettings().ShortDateFormat = "dd/mm/yyyy";
}

void DBSync(dbengine::hDBIDb handle) {
    if (!Iniciada()) throw Exception("A biblioteca não foi iniciada.");
    TApplication& application = LibraryApplication();
    application.CreateHandle();
    // Asks on each error, so that an error after LibExit gets the default
    // box instead of a dialog made anew.
    application.OnException = [&application](TObject* Sender, Exception& E) {
        if (Iniciada()) DialogoErro().Translate(Sender, E);
        else application.ShowException(E);
    };
    TDatabase& database = *DataModule_Library->Database1;
    database.CloseDataSets();
    database.Close();
    database.SetHandle(handle);
    const std::string parametros = ParametrosSessaoBDE();
    database.SetHandle(nullptr);
    database.Params()->SetText(parametros);
    database.SetHandle(handle);
    DataModule_Library->siLangDispatcher_Main->SetActiveLanguage(StrToIntDef(database.Params()->Values("LANGUAGE"), 1));
    vcl::SetStandardLanguage(DataModule_Library->siLangDispatcher_Main->ActiveLanguage());
}

void executa_grupo_icms(bool modal) {
    auto* form = new TF_Grupo_Icms(&LibraryApplication());
    F_Grupo_Icms = form;
    AbreGrupoIcms(form, modal);
}

// Each modeless call makes a form of its own, and F_Grupo_Icms designates
// the newest. A list window points the tax-group globals to itself and its
// own edit form whenever it opens that form, so the form at work is always
// the one they designate; modeless forms are freed only with the application
// object, so none is ever reached after it is gone.
void AbreGrupoIcms(TF_Grupo_Icms* form, bool modal) {
    if (!modal) {
        form->Show();
        return;
    }
    // Freed however the run ends, the server's clock failing included.
    std::unique_ptr<TF_Grupo_Icms> owned(form);
    struct ClearGlobal {
        ~ClearGlobal() { F_Grupo_Icms = nullptr; }
    } clear;
    ShowGrupoIcmsModal(*form);
}

bool RelogioDivergente(TDateTime local, TDateTime servidor) {
    return local < servidor - kToleranciaRelogio || local > servidor + kToleranciaRelogio;
}

void LibExit() {
    // Only the dialogs in use were made. F_PesquisaGlobal5Report holds a
    // grid: it goes before dxFinalize.
    FreeGlobal(F_PesquisaGlobal);
    FreeGlobal(F_PesquisaGlobal2);
    FreeGlobal(F_PesquisaGlobal5);
    FreeGlobal(F_PesquisaGlobal5Report);
    FreeGlobal(F_Erro);
    FreeGlobal(DataModule_Library);
    dxFinalize();
}

void LibUnload() {
    F_Grupo_Icms = nullptr;
    if (vcl::WindowsCanBeFreed()) FreeLibraryApplication();
}

}  // namespace tulva
