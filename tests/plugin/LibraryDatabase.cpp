#include "tests/plugin/LibraryDatabase.h"

#include <cstdlib>

#include <unistd.h>

namespace tulva::testing {

namespace {

// Per process: CTest runs the tests of this file in parallel processes.
std::filesystem::path TemplateFolder() {
    return std::filesystem::temp_directory_path() /
           ("tulva-plugin-template-" + std::to_string(getpid()));
}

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
    settings.users = {admin, reader};
    return settings;
}

dbengine::ConnectionParams Logon(const char* user, const char* password) {
    return {{"SERVER NAME", kAlias}, {"USER NAME", user}, {"PASSWORD", password}};
}

}  // namespace

void LibraryDatabase::SetUpTestSuite() {
    // Seeding takes a while: do it once and copy the file for each test.
    const std::filesystem::path folder = TemplateFolder();
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    erpdb::RegisterOracleDriver(SettingsFor(folder / "erp.db"));
    auto& engine = dbengine::EngineSession::Default();
    engine.CloseDatabase(engine.OpenDatabase("ORACLE", Logon(kUser, kPassword)));
}

void LibraryDatabase::TearDownTestSuite() { std::filesystem::remove_all(TemplateFolder()); }

void LibraryDatabase::SetUp() {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    folder_ = std::filesystem::temp_directory_path() /
              ("tulva-plugin-" + std::string(test->test_suite_name()) + "-" + test->name() + "-" +
               std::to_string(getpid()));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    std::filesystem::copy_file(TemplateFolder() / "erp.db", folder_ / "erp.db");
    settings_ = SettingsFor(folder_ / "erp.db");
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
    std::filesystem::remove_all(folder_);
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

Variant LibraryDatabase::HostValue(const std::string& sql) {
    auto statement = host_->Prepare(sql);
    sent_.pop_back();
    statement->Execute();
    return statement->Fetch() ? statement->Value(0) : Variant::Null();
}

std::vector<std::string> LibraryDatabase::TakeSentSql() {
    return std::exchange(sent_, {});
}

}  // namespace tulva::testing
