// The grid suite's translation file beside the host program. This program
// has a folder of its own, so that writing the file there touches no other
// test; the cases run in one test, one after the other.

#include "library/LibraryApplication.h"
#include "library/U_DataModule_Library.h"
#include "platform/vcl/VclScript.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

namespace {

TEST(TranslationFile, IsLoadedBesideTheHostProgramAndItsErrorsDoNotStopTheStart) {
    const std::filesystem::path file = std::filesystem::path(HostProgramFolder()) / "traducaodevexpress.ini";
    struct Case {
        const char* why;
        const char* content;  // nullptr: no file
        bool active;
        int languageIndex;
        const char* text;
        bool errorShown;
    };
    const Case cases[] = {
        {"no file", nullptr, false, -1, "Clear", false},
        {"second language selected",
         "[Português]\ncxSFilterBoxClearCaption=Limpar\n[Español]\ncxSFilterBoxClearCaption=Borrar\n", true, 1,
         "Borrar", false},
        {"one language only", "[Português]\ncxSFilterBoxClearCaption=Limpar\n", true, 0, "Limpar", false},
        {"malformed", "cxSFilterBoxClearCaption=Limpar\n", false, -1, "Clear", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        VclScript::Reset();
        VclScript::SetScripted(true);
        std::filesystem::remove(file);
        if (c.content) std::ofstream(file) << c.content;

        auto dataModule = std::make_unique<TDataModule_Library>(&LibraryApplication());
        const TcxLocalizer& localizer = *dataModule->cxLocalizer;
        EXPECT_EQ(localizer.Active(), c.active);
        EXPECT_EQ(localizer.LanguageIndex(), c.languageIndex);
        EXPECT_EQ(localizer.GetResourceString("cxSFilterBoxClearCaption", "Clear"), c.text);
        ASSERT_EQ(VclScript::Shown().size(), c.errorShown ? 1u : 0u);
        if (c.errorShown) {
            EXPECT_EQ(VclScript::Shown()[0].Kind, VclScript::ShownKind::MessageBox);
            EXPECT_EQ(VclScript::Shown()[0].Type, MB_ICONSTOP) << "the default error box";
        }
        EXPECT_FALSE(dataModule->Database1->Connected());
    }
    std::filesystem::remove(file);
    FreeLibraryApplication();
    VclScript::Reset();
}

}  // namespace
