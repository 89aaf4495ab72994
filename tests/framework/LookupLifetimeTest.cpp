#include "framework/C_PesquisaGlobal.h"
#include "framework/C_PesquisaGlobal2.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/C_PesquisaGlobal5Report.h"
#include "library/LibraryApplication.h"
#include "plugin/Tulva.h"
#include "platform/vcl/VclScript.h"
#include "tests/plugin/LibraryDatabase.h"

namespace tulva::testing {
namespace {

// The lookup dialogs as the start routine leaves them.
class LookupLifetime : public LibraryDatabase {
protected:
    void SetUp() override {
        LibraryDatabase::SetUp();
        DataModule_Library = nullptr;
        dataModule_.reset();
        VclScript::Reset();
        VclScript::SetScripted(true);
        LibInit();
    }
    void TearDown() override {
        LibExit();
        LibUnload();
        VclScript::Reset();
        LibraryDatabase::TearDown();
    }
};

TEST_F(LookupLifetime, LibInitMakesTheFourDialogsHiddenAndOwnedAndLibExitClearsThemFirst) {
    TApplication& application = LibraryApplication();
    const TForm* dialogs[] = {F_PesquisaGlobal, F_PesquisaGlobal2, F_PesquisaGlobal5, F_PesquisaGlobal5Report};
    int position = 0;
    for (const TForm* dialog : dialogs) {
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->Owner(), &application);
        EXPECT_FALSE(dialog->Visible());
        EXPECT_EQ(application.Components(position++), dialog) << "created in this order, before F_Erro";
    }
    EXPECT_EQ(F_PesquisaGlobal5Report->parametrosPesquisa.DefaultOperator.AsInteger(), 3) << "FormCreate reset it";

    // Each global is cleared before its object goes, so a dialog being
    // freed never finds itself through its global.
    bool clearedFirst = false;
    F_PesquisaGlobal5Report->OnDestroy = [&](TObject*) { clearedFirst = F_PesquisaGlobal5Report == nullptr; };
    LibExit();
    EXPECT_TRUE(clearedFirst);
    EXPECT_EQ(F_PesquisaGlobal, nullptr);
    EXPECT_EQ(F_PesquisaGlobal2, nullptr);
    EXPECT_EQ(F_PesquisaGlobal5, nullptr);
    EXPECT_EQ(F_PesquisaGlobal5Report, nullptr);
    EXPECT_EQ(application.ComponentCount(), 0);
    LibInit();  // for the tear-down's LibExit
}

}  // namespace
}  // namespace tulva::testing
