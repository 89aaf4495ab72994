#pragma once

// The library's data module attached to a host connection on a fresh copy
// of the seeded ERP database, with the statements the library sends.

#include "erp/db/ErpDb.h"
#include "library/U_DataModule_Library.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace tulva::testing {

inline constexpr const char* kAlias = "BIBLIOTECA";
inline constexpr const char* kRolePassword = "ROLE7ESTE9SENHA1234567890ABCD";
inline constexpr const char* kUser = "TULVA";
inline constexpr const char* kPassword = "senha-tulva";
inline constexpr const char* kReader = "CONSULTA";
inline constexpr const char* kReaderPassword = "senha-consulta";
// A user with every right but no administrator role.
inline constexpr const char* kSeller = "VENDAS";
inline constexpr const char* kSellerPassword = "senha-vendas";

class LibraryDatabase : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    // A connection of the host, as it hands it to the library.
    dbengine::hDBIDb ConnectHost(const char* user = kUser, const char* password = kPassword);
    // Attaches the data module's database to the host connection.
    void AttachLibrary();

    // Runs an Oracle-dialect statement on the host connection.
    void HostExec(const std::string& sql);
    // The same as the database's own set-up runs it (defining objects,
    // granting roles): nothing a user's session may do.
    void DictionaryExec(const std::string& sql);
    Variant HostValue(const std::string& sql);

    // The statements prepared on the host connection since the last call.
    std::vector<std::string> TakeSentSql();

    erpdb::Settings settings_;
    std::shared_ptr<erpdb::OracleDriver> driver_;
    dbengine::hDBIDb host_ = nullptr;
    std::unique_ptr<TDataModule_Library> dataModule_;
    std::vector<std::string> sent_;

private:
    std::unique_ptr<testsupport::TempFolder> folder_;
};

}  // namespace tulva::testing
