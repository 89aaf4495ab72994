// The real plug-in, loaded as the host loads it: only its exports are seen,
// and their errors arrive as the platform's exceptions.

#include "erp/db/ErpDb.h"
#include "erp/host/TulvaPlugin.h"
#include "platform/db/DBError.h"
#include "platform/vcl/VclScript.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include <dlfcn.h>

namespace {

constexpr const char* kAlias = "HOST_TESTE";
constexpr const char* kUser = "TULVA";
constexpr const char* kPassword = "senha-host";
constexpr const char* kRolePassword = "ROLE7ESTE9SENHA1234567890ABCD";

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

TEST_F(Plugin, ExportsOnlyTheHostContract) {
    void* library = dlopen(TULVA_PLUGIN_PATH, RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(library, nullptr);
    for (const char* name : {"DBSync", "executa_grupo_icms", "LibExit"})
        EXPECT_NE(dlsym(library, name), nullptr) << name;
    for (const char* name : {"F_Erro", "F_Grupo_Icms", "DataModule_Library", "_ZN5tulva7LibInitEv",
                             "_Z18LibraryApplicationv", "_Z12DataServidorv"})
        EXPECT_EQ(dlsym(library, name), nullptr) << name;
    dlclose(library);
}

TEST_F(Plugin, ASessionRunsThroughTheExportsAndItsWindowsGoWithTheLibrary) {
    plugin_->DBSync(host_);
    plugin_->GruposIcms(false);
    plugin_->GruposIcms(false);
    plugin_->GruposIcms(true);
    EXPECT_EQ(WindowsOnScreen(), 2) << "the modal one was freed";
    plugin_->LibExit();
    EXPECT_EQ(WindowsOnScreen(), 2) << "modeless forms outlive LibExit";
    plugin_->Unload();
    EXPECT_EQ(WindowsOnScreen(), 0);
}

TEST_F(Plugin, AnExportsErrorReachesTheHostAsTheExceptionItRaised) {
    auto* invalid = reinterpret_cast<dbengine::hDBIDb>(&host_);
    try {
        plugin_->DBSync(invalid);
        FAIL() << "no error";
    } catch (const Exception& error) {
        EXPECT_NE(dynamic_cast<const EDBEngineError*>(&error), nullptr);
        EXPECT_EQ(error.Message(), "Invalid handle to the function.");
    }
    plugin_->LibExit();
}

TEST_F(Plugin, LoadsAgainAfterAnUnload) {
    plugin_->DBSync(host_);
    plugin_->LibExit();
    plugin_->Unload();
    plugin_ = std::make_unique<TulvaPlugin>(TULVA_PLUGIN_PATH);
    EXPECT_NO_THROW(plugin_->DBSync(host_));
    plugin_->LibExit();
}

}  // namespace
