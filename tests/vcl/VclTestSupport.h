#pragma once

// Offscreen Qt for the whole test program, and a fixture with the two
// application objects of a process (the host's and the library's), in
// scripted mode.

#include "platform/vcl/Forms.h"
#include "platform/vcl/VclScript.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// The name of the control that holds the focus, empty for none.
std::string FocusedName();

class VclTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A form owned by the library's application object.
    TForm* LibraryForm(const std::string& name = "F_Teste");

    std::unique_ptr<TApplication> host_;
    std::unique_ptr<TApplication> library_;
    // Messages that reached each application's OnException.
    std::vector<std::string> hostErrors_;
    std::vector<std::string> libraryErrors_;
};
