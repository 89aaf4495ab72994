#pragma once

// The real plug-in over a database of the suite's own, as the host loads
// it and hands it its connection.

#include "erp/db/ErpDb.h"
#include "erp/host/TulvaPlugin.h"
#include "platform/vcl/VclScript.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

#include <cstdlib>
#include <memory>

namespace hosttests {

inline constexpr const char* kAlias = "HOST_TESTE";
inline constexpr const char* kUser = "TULVA";
inline constexpr const char* kPassword = "senha-host";
inline constexpr const char* kRolePassword = "ROLE7ESTE9SENHA1234567890ABCD";

class Plugin : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder_ = std::make_unique<testsupport::TempFolder>("tulva-host");
        erpdb::Settings settings;
        settings.databases[kAlias] = folder_->File("erp.db");
        settings.rolePassword = kRolePassword;
        erpdb::UserSettings user;
        user.name = kUser;
        user.password = kPassword;
        settings.users = {user};
        erpdb::RegisterOracleDriver(settings);
        setenv("TULVA_SERVER_NAME", kAlias, 1);
        setenv("TULVA_USER_NAME", kUser, 1);
        setenv("TULVA_PASSWORD", kPassword, 1);
        setenv("TULVA_ROLE_PASSWORD", kRolePassword, 1);
    }
    static void TearDownTestSuite() { folder_.reset(); }

    void SetUp() override {
        VclScript::Reset();
        VclScript::SetScripted(true);
        host_ = dbengine::EngineSession::Default().OpenDatabase(
            "ORACLE", {{"SERVER NAME", kAlias}, {"USER NAME", kUser}, {"PASSWORD", kPassword}});
        plugin_ = std::make_unique<TulvaPlugin>(TULVA_PLUGIN_PATH);
    }
    void TearDown() override {
        plugin_.reset();
        dbengine::EngineSession::Default().CloseDatabase(host_);
        VclScript::Reset();
    }

    static int WindowsOnScreen() {
        int count = 0;
        for (const QWidget* window : QApplication::topLevelWidgets()) count += window->isVisible();
        return count;
    }

    static inline std::unique_ptr<testsupport::TempFolder> folder_;
    dbengine::hDBIDb host_ = nullptr;
    std::unique_ptr<TulvaPlugin> plugin_;
};

}  // namespace hosttests
