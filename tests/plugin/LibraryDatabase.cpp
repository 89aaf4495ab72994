#include "tests/plugin/LibraryDatabase.h"

#include <cstdlib>

namespace tulva::testing {

namespace {

// Per process: CTest runs the tests of this file in parallel processes.
std::unique_ptr<testsupport::TempFolder> templateFolder;

erpdb::Settings SettingsFor(const std::filesystem::path& file) {
    erpdb::Settings settings;
    settings.databases[kAlias] = file.string();
    settings.rolePassword = kRolePassword;
    erpdb::UserSettings admin;
    admin.name = kUser;
    admin.password = kPassword;
    admin.roles = {"TULVA_ADMIN"};
    erpdb::UserSettings reader;
    reader.name = kReader;
    reader.password = kReaderPassword;
    reader.noInsert = reader.noUpdate = reader.noDelete = true;
    erpdb::UserSettings seller;
    seller.name = kSeller;
    seller.password = kSellerPassword;
    settings.users = {admin, reader, seller};
    return settings;
}

dbengine::ConnectionParams Logon(const char* user, const char* password) {
    return {{"SERVER NAME", kAlias}, {"USER NAME", user}, {"PASSWORD", password}};
}

}  // namespace

void LibraryDatabase::SetUpTestSuite() {
    // Seeding takes a while: do it once and copy the file for each test.
    templateFolder = std::make_unique<testsupport::TempFolder>("tulva-plugin-template");
    erpdb::RegisterOracleDriver(SettingsFor(templateFolder->File("erp.db")));
    auto& engine = dbengine::EngineSession::Default();
    engine.CloseDatabase(engine.OpenDatabase("ORACLE", Logon(kUser, kPassword)));
}

void LibraryDatabase::TearDownTestSuite() { templateFolder.reset(); }

void LibraryDatabase::SetUp() {
    folder_ = std::make_unique<testsupport::TempFolder>("tulva-plugin");
    std::filesystem::copy_file(templateFolder->File("erp.db"), folder_->File("erp.db"));
    settings_ = SettingsFor(folder_->File("erp.db"));
    driver_ = erpdb::RegisterOracleDriver(settings_);

    setenv("TULVA_SERVER_NAME", kAlias, 1);
    setenv("TULVA_USER_NAME", kUser, 1);
    setenv("TULVA_PASSWORD", kPassword, 1);
    setenv("TULVA_ROLE_PASSWORD", kRolePassword, 1);
    dataModule_ = std::make_unique<TDataModule_Library>(nullptr);
    DataModule_Library = dataModule_.get();
}

void LibraryDatabase::TearDown() {
    DataModule_Library = nullptr;
    dataModule_.reset();
    if (host_) dbengine::EngineSession::Default().CloseDatabase(host_);
    folder_.reset();
}

dbengine::hDBIDb LibraryDatabase::ConnectHost(const char* user, const char* password) {
    host_ = dbengine::EngineSession::Default().OpenDatabase("ORACLE", Logon(user, password));
    // Set up as the host sets up its session.
    host_->Prepare("BEGIN TULVA.SET_NLS_PARAMETERS; END;")->Execute();
    host_->SetSqlMonitor([this](const std::string& sql) { sent_.push_back(sql); });
    return host_;
}

void LibraryDatabase::AttachLibrary() {
    if (!host_) ConnectHost();
    DataModule_Library->Database1->SetHandle(host_);
    sent_.clear();
}

void LibraryDatabase::HostExec(const std::string& sql) {
    host_->Prepare(sql)->Execute();
    sent_.pop_back();
}

void LibraryDatabase::DictionaryExec(const std::string& sql) {
    dbengine::DictionaryAccess database(*host_);
    HostExec(sql);
}

Variant LibraryDatabase::HostValue(const std::string& sql) {
    auto statement = host_->Prepare(sql);
    sent_.pop_back();
    statement->Execute();
    return statement->Fetch() ? statement->Value(0) : Variant::Null();
}

std::vector<std::string> LibraryDatabase::TakeSentSql() { return std::exchange(sent_, {}); }

}  // namespace tulva::testing
