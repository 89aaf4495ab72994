/*
 * Test fixture that runs a scripted VCL application on top of the library database fixture and
 * records exception messages. Teardown undoes setup in reverse order.
 */
#include "tests/framework/LibraryForms.h"

#include <QCoreApplication>

#include <filesystem>

namespace tulva::testing {

void LibraryForms::SetUp() {
    LibraryDatabase::SetUp();
    VclScript::Reset();
    VclScript::SetScripted(true);
    application_ = std::make_unique<TApplication>();
    // Exception messages are collected in errors_ for tests to check.
    application_->OnException = [this](TObject*, Exception& e) { errors_.push_back(e.Message()); };
}

void LibraryForms::TearDown() {
    application_.reset();
    // Handles events queued while the application was destroyed.
    ProcessEvents();
    VclScript::Reset();
    LibraryDatabase::TearDown();
}

void LibraryForms::ProcessEvents() { QCoreApplication::processEvents(); }

std::string LibraryForms::ScreenshotPath(const std::string& name) {
    // Test programs live in <build>/tests/<suite>/.
    const std::filesystem::path folder =
        std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path().parent_path() / "screenshots";
    std::filesystem::create_directories(folder);
    return (folder / (name + ".png")).string();
}

}  // namespace tulva::testing
