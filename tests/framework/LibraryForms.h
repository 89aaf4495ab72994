#pragma once

// The library's forms on the seeded ERP database: an application object of
// the library that owns the forms, scripted dialogs and modal forms. The test
// program sets up the offscreen Qt application.

#include "platform/vcl/Forms.h"
#include "platform/vcl/VclScript.h"
#include "tests/plugin/LibraryDatabase.h"

#include <memory>
#include <string>
#include <vector>

namespace tulva::testing {

class LibraryForms : public LibraryDatabase {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs the events waiting, such as the destruction of released forms.
    static void ProcessEvents();
    // Where the pictures of the forms go: <build>/screenshots/<name>.png.
    static std::string ScreenshotPath(const std::string& name);

    std::unique_ptr<TApplication> application_;
    // Messages that reached the application's OnException.
    std::vector<std::string> errors_;
};

}  // namespace tulva::testing
