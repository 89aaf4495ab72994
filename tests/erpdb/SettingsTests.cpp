#include "ErpDatabase.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <fstream>

namespace erpdb::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// What a faulty settings file's message tells the user to do.
const std::string kWhatToDo =
    " (the ERP database reads this file, or the one ERPDB_SETTINGS names; "
    "erp/db/demo.ini in the sources, which the build uses, shows every entry)";

// What a creation needs of the settings: every database here is created.
class ErpDbSettings : public ErpDatabase {
protected:
    ErpDbSettings() { copyCreatedDatabase_ = false; }

    std::string Write(const std::string& text) {
        std::string path = (folder_ / "settings.ini").string();
        std::ofstream(path) << text;
        return path;
    }
};

TEST_F(ErpDbSettings, DemoSettingsDescribeTheDemoDatabase) {
    Settings demo = LoadSettings(ERPDB_DEMO_SETTINGS, ERPDB_DEMO_DATABASE_FOLDER);
    ASSERT_EQ(demo.databases.count("TULVA_DEMO"), 1u);
    EXPECT_EQ(std::filesystem::path(demo.databases["TULVA_DEMO"]).parent_path(),
              std::filesystem::path(ERPDB_DEMO_DATABASE_FOLDER));
    EXPECT_EQ(demo.rolePassword.size(), 29u);
    EXPECT_EQ(demo.rolePassword.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"), std::string::npos);
    ASSERT_EQ(demo.users.size(), 3u);
    EXPECT_EQ(demo.users[0].roles, std::vector<std::string>{"TULVA_ADMIN"});
    EXPECT_TRUE(demo.users[2].noUpdate);
    EXPECT_EQ(demo.users[1].companies, (std::vector<int>{1, 4, 5}));
    EXPECT_EQ(demo.callLimitSeconds, 30);

    // Every demo user logs on to a database made from these settings.
    demo.databases = {{kAlias, DatabasePath()}};
    RegisterOracleDriver(demo);
    for (const UserSettings& user : demo.users)
        EXPECT_NO_THROW(session_->OpenDatabase("ORACLE", Logon(user.name, user.password))) << user.name;
}

TEST_F(ErpDbSettings, FaultyEntriesNameTheLineButNotTheValue) {
    struct Case {
        std::string text;
        std::string where;
    };
    const Case cases[] = {
        {"[server]\nrole_pasword = SEGREDO\n", "line 2: unknown key role_pasword"},
        {"role_password = SEGREDO\n", "line 1: entry outside a section"},
        {"[servidor]\nrole_password = SEGREDO\n", "line 1: unknown section"},
        {"[user X]\npassword = SEGREDO\nno_update = SEGREDO\n", "line 3: 0 or 1 is expected"},
        {"[user X]\ncompanies = 1, SEGREDO\n", "line 2: a whole number is expected"},
        {"[server]\nclock_offset_minutes = 2000000000\n",
         "line 2: clock_offset_minutes: at most 10080 minutes (7 days) ahead or behind"},
        {"[server]\nclock_offset_minutes = -10081\n", "line 2: clock_offset_minutes: at most 10080 minutes"},
        {"[server]\ncall_limit_seconds = 0\n", "line 2: call_limit_seconds: from 1 to 3600 seconds"},
        {"[server]\n\ncall_limit_seconds = 3601\n", "line 3: call_limit_seconds: from 1 to 3600 seconds"},
        {"[server]\ncall_limit_seconds = SEGREDO\n", "line 2: a whole number is expected"},
        {"[user X]\npassword = SEGREDO\n\n[user x]\npassword = SEGREDO\n",
         "line 4: user X is listed twice, first on line 1"},
        {"[server]\nSEGREDO\n", "line 2: entry outside a section or without '='"},
        {"; SEGREDO\n\n", "holds no settings"},
        // Given twice, the second would win unseen.
        {"[alias TESTE]\npath = teste.db\n\n[alias  teste]\npath = SEGREDO.db\n",
         "line 4: alias TESTE is listed twice, first on line 1"},
        {"[server]\nrole_password = SEGREDO\nROLE_PASSWORD = SEGREDO\n",
         "line 3: role_password is listed twice, first on line 2"},
        {"[server]\nrole_password = SEGREDO\n[Server]\nclock_offset_minutes = 0\n",
         "line 3: server is listed twice, first on line 1"},
        {"[user X]\npassword = SEGREDO\npassword = SEGREDO\n", "line 3: password is listed twice, first on line 2"},
        // What an entry or a section must give.
        {"[user X]\nroles = TULVA_ADMIN\n", "line 1: user X has no password"},
        {"[user X]\npassword =\n", "line 2: password is empty"},
        {"[server]\nrole_password =\n", "line 2: role_password is empty"},
        {"[alias X]\n\n[user X]\npassword = SEGREDO\n", "line 1: alias X has no path"},
        {"[alias X]\npath =\n", "line 2: path is empty"},
        {"[alias X]\npath = .\n",
         "line 2: path names the folder " + (folder_ / "").string() + "; name the database file, in it or elsewhere"},
        // Too long to open, which would blame the folder.
        {"[alias X]\npath = " + std::string(100000, 'x') + "\n",
         "line 2: path is too long: the database file's full path has "},
        {"[alias X]\npath = " + std::string(300, 'x') + ".db\n",
         "line 2: path is too long: a name in it has 303 characters, a file system takes at most 255"},
    };
    for (const Case& c : cases) {
        const std::string path = Write(c.text);
        try {
            LoadSettings(path);
            ADD_FAILURE() << c.text;
        } catch (const Exception& error) {
            EXPECT_THAT(error.Message(), HasSubstr(path));
            EXPECT_THAT(error.Message(), HasSubstr(c.where));
            EXPECT_THAT(error.Message(), HasSubstr(kWhatToDo));
            EXPECT_THAT(error.Message(), Not(HasSubstr("SEGREDO")));
        }
    }
}

TEST_F(ErpDbSettings, AMissingFileIsNamedWithTheReason) {
    const std::string missing = (folder_ / "nenhum.ini").string();
    try {
        LoadSettings(missing);
        ADD_FAILURE() << "no error";
    } catch (const Exception& error) {
        EXPECT_EQ(error.Message(), "Cannot read the settings file " + missing + ": it does not exist" + kWhatToDo);
    }
}

TEST_F(ErpDbSettings, EnvironmentNamesTheFile) {
    std::string path = Write("[alias OUTRA]\npath = outra.db\n");
    setenv("ERPDB_SETTINGS", path.c_str(), 1);
    // A file named by the environment keeps its databases beside itself.
    EXPECT_EQ(LoadSettingsFromEnvironment(ERPDB_DEMO_SETTINGS, "/elsewhere").databases["OUTRA"],
              (folder_ / "outra.db").string());
    unsetenv("ERPDB_SETTINGS");
    EXPECT_EQ(LoadSettingsFromEnvironment(ERPDB_DEMO_SETTINGS, "/elsewhere").databases["TULVA_DEMO"],
              "/elsewhere/tulva_demo.db");
}

TEST_F(ErpDbSettings, ClockOffsetIsGivenInMinutes) {
    Settings settings = LoadSettings(Write("[server]\nclock_offset_minutes = -180\n"));
    TDateTime before = ::Now();
    TDateTime server = settings.clock.Now();
    EXPECT_GE(server, before - 0.125 - 1e-6);
    EXPECT_LE(server, ::Now() - 0.125 + 1e-6);
    // A week either way is the most.
    for (const char* week : {"10080", "-10080"})
        EXPECT_NO_THROW(LoadSettings(Write(std::string("[server]\nclock_offset_minutes = ") + week + "\n"))) << week;
}

// What only a new database takes from the file is refused when one is made.
TEST_F(ErpDbSettings, WhatANewDatabaseLacksIsNamedInTheSettings) {
    const std::string alias = std::string("[alias ") + kAlias + "]\npath = erp.db\n";
    const std::string server = "[server]\nrole_password = SEGREDO\n";
    const std::string user = "[user X]\npassword = SEGREDO\n";
    struct Case {
        std::string text;
        std::string where;
    };
    const Case cases[] = {
        {alias + user,
         " ([server] role_password): a new database needs the password of the role TULVA_USER, and none is given"},
        {alias + server, " ([user]): a new database has only the users listed, and none is"},
        {alias + server + user + "roles = TULVA_ADMIN, chefe\n",
         ", line 7 ([user X] roles): the database has no role CHEFE (ORA-01919)"},
        {alias + server + user + "companies = 1, 4, 999\n",
         ", line 7 ([user X] companies): the database has no company 999 (ORA-02291)"},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(DatabasePath());
        const std::string path = Write(c.text);
        RegisterOracleDriver(LoadSettings(path));
        try {
            session_->OpenDatabase("ORACLE", Logon("X", "SEGREDO"));
            ADD_FAILURE() << c.text;
        } catch (const Exception& error) {
            EXPECT_EQ(error.Message(), "Settings file " + path + c.where + kWhatToDo);
        }
    }
}

TEST_F(ErpDbSettings, ANewDatabaseNeedsTheRolePassword) {
    Settings settings = MakeSettings();
    settings.rolePassword.clear();
    RegisterOracleDriver(settings);
    EXPECT_THROW(session_->OpenDatabase("ORACLE", Logon(kAdmin.name, kAdmin.password)), Exception);
    // Nothing was half created: with the setting the database comes up whole.
    RegisterOracleDriver(MakeSettings());
    EXPECT_NO_THROW(Connect());
}

}  // namespace
}  // namespace erpdb::testing
