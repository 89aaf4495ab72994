#include "framework/C_PesquisaGlobal.h"
#include "framework/C_PesquisaGlobal2.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/C_PesquisaGlobal5Report.h"
#include "library/LibraryApplication.h"
#include "plugin/Tulva.h"
#include "platform/vcl/VclScript.h"
#include "tests/plugin/LibraryDatabase.h"

#include <functional>

namespace tulva::testing {
namespace {

// The lookup dialogs from the start routine on.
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

TEST_F(LookupLifetime, EachDialogIsMadeOnFirstUseHiddenAndOwnedAndLibExitClearsThemFirst) {
    TApplication& application = LibraryApplication();
    const int started = application.ComponentCount();
    struct Case {
        const char* name;
        std::function<TForm&()> use;
        std::function<TForm*()> global;
    };
    const Case cases[] = {
        {"F_PesquisaGlobal", []() -> TForm& { return ::PesquisaGlobal(); }, [] { return F_PesquisaGlobal; }},
        {"F_PesquisaGlobal2", []() -> TForm& { return PesquisaGlobal2(); }, [] { return F_PesquisaGlobal2; }},
        {"F_PesquisaGlobal5", []() -> TForm& { return PesquisaGlobal5(); }, [] { return F_PesquisaGlobal5; }},
        {"F_PesquisaGlobal5Report", []() -> TForm& { return PesquisaGlobal5Report(); },
         [] { return F_PesquisaGlobal5Report; }},
    };
    for (const Case& c : cases) EXPECT_EQ(c.global(), nullptr) << c.name << " made by the start routine";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TForm& dialog = c.use();
        EXPECT_EQ(c.global(), &dialog);
        EXPECT_EQ(&c.use(), &dialog) << "every caller gets the same dialog";
        EXPECT_EQ(dialog.Name(), c.name);
        EXPECT_EQ(dialog.Owner(), &application);
        EXPECT_FALSE(dialog.Visible());
    }
    EXPECT_EQ(application.ComponentCount(), started + 4);
    EXPECT_EQ(F_PesquisaGlobal5Report->parametrosPesquisa.DefaultOperator.AsInteger(), 3) << "FormCreate reset it";

    // Each global is cleared before its object goes, so a dialog being
    // freed never finds itself through its global.
    bool clearedFirst = false;
    F_PesquisaGlobal5Report->OnDestroy = [&](TObject*) { clearedFirst = F_PesquisaGlobal5Report == nullptr; };
    LibExit();
    EXPECT_TRUE(clearedFirst);
    for (const Case& c : cases) EXPECT_EQ(c.global(), nullptr) << c.name;
    EXPECT_EQ(application.ComponentCount(), 0);
    LibInit();  // for the tear-down's LibExit
}

}  // namespace
}  // namespace tulva::testing
