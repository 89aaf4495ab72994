#pragma once

// A fresh ERP database file per test, opened through the engine as a client
// would, and small helpers to run Oracle-dialect statements on it.

#include "erp/db/ErpDb.h"
#include "platform/db/DBError.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace erpdb::testing {

inline constexpr const char* kAlias = "TESTE";
inline constexpr const char* kRolePassword = "R0LE5ENHA7ESTE9ABCDEFGHIJ1234";

struct UserCase {
    const char* name;
    const char* password;
};
// The refusal of a call that ran too long.
inline const std::string kCallLimit = "ORA-02393: exceeded call limit on CPU usage";
// A query whose rows never end.
inline const std::string kEndlessRows = "WITH R(N) AS (SELECT 1 FROM DUAL UNION ALL SELECT N + 1 FROM R)";

inline constexpr UserCase kAdmin{"TULVA", "senha-do-admin"};
inline constexpr UserCase kReader{"CONSULTA", "senha-de-consulta"};
inline constexpr UserCase kSeller{"VENDAS", "senha-de-vendas"};

using Binds = std::vector<std::pair<std::string, Variant>>;

inline std::unique_ptr<dbengine::Statement> Exec(dbengine::Connection& connection, const std::string& sql,
                                                 const Binds& binds = {}) {
    std::unique_ptr<dbengine::Statement> statement = connection.Prepare(sql);
    for (const auto& [name, value] : binds) statement->Bind(name, value);
    statement->Execute();
    return statement;
}

// First column of the first row, or Null.
inline Variant Value(dbengine::Connection& connection, const std::string& sql, const Binds& binds = {}) {
    std::unique_ptr<dbengine::Statement> statement = Exec(connection, sql, binds);
    return statement->Fetch() ? statement->Value(0) : Variant::Null();
}

// The message of the engine error the statement raises.
inline std::string ErrorOf(dbengine::Connection& connection, const std::string& sql, const Binds& binds = {}) {
    try {
        Exec(connection, sql, binds);
    } catch (const EDBEngineError& error) {
        return error.Message();
    }
    return "(no error)";
}

// The library's role test: whether the connected user holds the role.
inline bool HoldsRole(dbengine::Connection& connection, const std::string& role) {
    const std::string hasRole =
        "SELECT name USERNAME, user# USER_ID\n"
        "    FROM sys.user$\n"
        "    WHERE exists (select * from sys.sysauth$ privs, sys.user$ role\n"
        "                          where privs.grantee# = user$.user#\n"
        "                            and privs.privilege# = role.user#\n"
        "                            and role.name = :ROLE)\n"
        "      AND name = USER";
    return Exec(connection, hasRole, {{"ROLE", role}})->Fetch();
}

class ErpDatabase : public ::testing::Test {
protected:
    void SetUp() override {
        CreatedDatabase();
        driver_ = RegisterOracleDriver(MakeSettings());
        session_ = dbengine::EngineSession::Create("erpdb-test");
    }

    void TearDown() override { session_.reset(); }

    Settings MakeSettings() const {
        Settings settings;
        settings.databases[kAlias] = DatabasePath();
        settings.rolePassword = kRolePassword;
        UserSettings admin;
        admin.name = kAdmin.name;
        admin.password = kAdmin.password;
        admin.roles = {"TULVA_ADMIN"};
        UserSettings reader;
        reader.name = kReader.name;
        reader.password = kReader.password;
        reader.noInsert = reader.noUpdate = reader.noDelete = true;
        reader.companies = {1};
        UserSettings seller;
        seller.name = kSeller.name;
        seller.password = kSeller.password;
        settings.users = {admin, reader, seller};
        return settings;
    }

    std::string DatabasePath() const { return (folder_ / "erp.db").string(); }

    static dbengine::ConnectionParams Logon(const std::string& user, const std::string& password,
                                            const std::string& alias = kAlias) {
        return {{"SERVER NAME", alias}, {"USER NAME", user}, {"PASSWORD", password}};
    }

    dbengine::Connection& Connect(UserCase user = kAdmin) {
        if (copyCreatedDatabase_) CopyCreatedDatabase();
        return *session_->OpenDatabase("ORACLE", Logon(user.name, user.password));
    }

    void Close(dbengine::Connection& connection) { session_->CloseDatabase(&connection); }

    const testsupport::TempFolder home_{"erpdb"};
    const std::filesystem::path folder_ = home_.Path();
    std::shared_ptr<OracleDriver> driver_;
    std::unique_ptr<dbengine::EngineSession> session_;
    // Whether the test's first Connect starts from a copy of the database
    // the driver creates, where the test has put no file of its own.
    bool copyCreatedDatabase_ = true;

private:
    // A creation is mostly the derivation of the users' password hashes, so
    // the driver creates the database once a process, and the tests start
    // from copies of it, whose hashes the process has verified once.
    const std::string& CreatedDatabase() const {
        static const testsupport::TempFolder folder{"erpdb-created"};
        static const std::string path = [this] {
            const std::string file = (folder.Path() / "erp.db").string();
            Settings settings = MakeSettings();
            settings.databases[kAlias] = file;
            const std::shared_ptr<OracleDriver> creator = RegisterOracleDriver(settings);
            const std::unique_ptr<dbengine::EngineSession> session = dbengine::EngineSession::Create("erpdb-created");
            session->CloseDatabase(session->OpenDatabase("ORACLE", Logon(kAdmin.name, kAdmin.password)));
            return file;
        }();
        return path;
    }

    void CopyCreatedDatabase() {
        copyCreatedDatabase_ = false;
        if (std::filesystem::symlink_status(DatabasePath()).type() != std::filesystem::file_type::not_found) return;
        std::filesystem::copy_file(CreatedDatabase(), DatabasePath());
    }
};

}  // namespace erpdb::testing
