// The library's data module: its connection from the library's settings,
// with the role, NLS set-up and company set on connecting, its translation
// dispatcher, localizer and grid styles.

#include "library/U_DataModule_Library.h"

#include "library/LibraryFormat.h"
#include "library/LibraryQuery.h"
#include "library/LibrarySettings.h"

#include <filesystem>
#include <memory>
#include <string>

TDataModule_Library* DataModule_Library = nullptr;

namespace {

const char* const kSetEmpresa = "BEGIN TULVA.PKG_TULVA.SET_EMPRESA(:empresa); END;";

void RunSetEmpresa(TQuery& query, double empresa) {
    query.SQL()->SetText(kSetEmpresa);
    query.ParamByName("empresa")->SetAsFloat(empresa);
    query.ExecSQL();
}

}  // namespace

void StoreConnectionParams(TStrings& params) {
    const LibrarySettings settings = LibrarySettings::FromEnvironment();
    params.Clear();
    params.Add("SERVER NAME=" + settings.ServerName);
    params.Add("NET PROTOCOL=TNS");
    params.Add("OPEN MODE=READ/WRITE");
    params.Add("SCHEMA CACHE SIZE=8");
    params.Add("LANGDRIVER=BLLT1PT0");
    params.Add("SQLQRYMODE=SERVER");
    params.Add("SQLPASSTHRU MODE=SHARED AUTOCOMMIT");
    params.Add("SCHEMA CACHE TIME=-1");
    params.Add("MAX ROWS=-1");
    params.Add("BATCH COUNT=200");
    params.Add("ENABLE SCHEMA CACHE=FALSE");
    params.Add("SCHEMA CACHE DIR=");
    params.Add("ENABLE BCD=FALSE");
    params.Add("ENABLE INTEGERS=FALSE");
    params.Add("LIST SYNONYMS=NONE");
    params.Add("ROWSET SIZE=20");
    params.Add("BLOBS TO CACHE=6144");
    params.Add("BLOB SIZE=8192");
    params.Add("USER NAME=" + settings.UserName);
    params.Add("PASSWORD=" + settings.Password);
    params.Add("DEFAULT COMPANY=1");
}

std::string HostProgramFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path().string(); }

TDataModule_Library::TDataModule_Library(TComponent* AOwner) : TDataModule(AOwner) {
    siLangDispatcher_Main = new TsiLangDispatcher(this);
    siLangDispatcher_Main->SetName("siLangDispatcher_Main");
    Database1 = new TDatabase(this);
    Database1->SetName("Database1");
    Database1->SetDatabaseName("Data_Base");
    Database1->SetDriverName("ORACLE");
    Database1->SetSessionName("Default");
    Database1->SetLoginPrompt(false);
    Database1->SetFormatSettings(&LibraryFormatSettings());
    StoreConnectionParams(*Database1->Params());
    Database1->AfterConnect = [this](TObject* Sender) { Database1AfterConnect(Sender); };
    cxLocalizer = new TcxLocalizer(this);
    cxLocalizer->SetName("cxLocalizer");
    Main_StyleRepository = new TcxStyleRepository(this);
    Main_StyleRepository->SetName("Main_StyleRepository");
    CreateStyles();
    OnCreate = [this](TObject* Sender) { DataModuleCreate(Sender); };
    DoCreate();
}

void TDataModule_Library::CreateStyles() {
    for (int i = 1; i <= 23; ++i) Main_StyleRepository->CreateStyle("cxStyle" + std::to_string(i));
    Main_StyleRepository->CreateStyleSheet("Default", "Windows Standard");
    Main_StyleRepository->CreateStyleSheet("Default2", "Windows Standard");
}

void TDataModule_Library::DataModuleCreate(TObject*) {
    const std::filesystem::path file = std::filesystem::path(HostProgramFolder()) / "traducaodevexpress.ini";
    if (!std::filesystem::exists(file)) return;
    cxLocalizer->LoadFromFile(file.string());
    cxLocalizer->SetLanguageIndex(1);
    cxLocalizer->SetActive(true);
}

TDataModule_Library::~TDataModule_Library() {
    DoDestroy();
    DestroyComponents();
}

void TDataModule_Library::Database1AfterConnect(TObject* Sender) {
    auto* database = static_cast<TDatabase*>(Sender);
    auto query = QueryOn("Data_Base", {});
    // The password is bound, so it never becomes part of the statement.
    query->SQL()->SetText("SET ROLE TULVA_USER IDENTIFIED BY :senha");
    query->ParamByName("senha")->SetAsString(LibrarySettings::FromEnvironment().RolePassword);
    query->ExecSQL();
    query->SQL()->SetText("BEGIN TULVA.SET_NLS_PARAMETERS; END;");
    query->ExecSQL();
    RunSetEmpresa(*query, StrToFloatDef(database->Params()->Values("DEFAULT COMPANY"), 1, LibraryFormatSettings()));
}

void TDataModule_Library::SetEmpresa(double codigo_empresa) {
    RunSetEmpresa(*QueryOn("Data_Base", {}), codigo_empresa);
}
