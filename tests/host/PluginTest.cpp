// The real plug-in, loaded as the host loads it: only its exports are seen,
// and their errors arrive as the platform's exceptions.

#include "platform/db/DBError.h"
#include "tests/host/PluginFixture.h"

#include <gtest/gtest.h>

#include <memory>

#include <dlfcn.h>

namespace {

using hosttests::Plugin;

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
