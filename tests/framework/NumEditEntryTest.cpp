// However the focus comes into the number box, its number is selected, so
// what the user types replaces it.

#include "framework/NumEdit.h"
#include "platform/vcl/Buttons.h"
#include "tests/framework/LibraryForms.h"
#include "tests/support/WindowInput.h"

#include <functional>
#include <ostream>
#include <string>

namespace tulva::testing {
namespace {

// The box, an edit after it in tab order, and a speed button that checks
// the box as a save does and gives it the focus back.
struct BoxForm {
    TForm* form;
    TNumEdit* box;
    TEdit* other;
    TSpeedButton* check;
};

struct EntryCase {
    const char* name;
    std::function<void(BoxForm&)> enter;  // the focus starts in the other edit
};

void PrintTo(const EntryCase& c, std::ostream* os) { *os << c.name; }

class NumEditEntry : public LibraryForms, public ::testing::WithParamInterface<EntryCase> {};

}  // namespace

TEST_P(NumEditEntry, WhatIsTypedReplacesTheNumber) {
    auto* form = new TForm(application_.get());
    form->SetBounds(0, 0, 320, 140);
    auto* box = MakeControl<TNumEdit>(*form, form, "NumEdit1", 8, 8, 200, 24);
    auto* other = MakeControl<TEdit>(*form, form, "Edit1", 8, 40, 200, 24);
    auto* check = MakeControl<TSpeedButton>(*form, form, "Check", 8, 72, 60, 24);
    check->OnClick = [box](TObject*) { box->SetFocus(); };
    box->SetValue(12.5);
    form->Show();
    WindowClick(other);
    BoxForm f{form, box, other, check};
    GetParam().enter(f);
    ASSERT_EQ(form->ActiveControl(), box);
    WindowType(form->Widget(), "7");
    EXPECT_EQ(box->Text(), "7");
    EXPECT_DOUBLE_EQ(box->Value(), 7);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, NumEditEntry,
    ::testing::Values(EntryCase{"Tab", [](BoxForm& f) { WindowKey(f.form->Widget(), Qt::Key_Tab); }},
                      EntryCase{"Shift+Tab",
                                [](BoxForm& f) { WindowKey(f.form->Widget(), Qt::Key_Backtab, Qt::ShiftModifier); }},
                      EntryCase{"SetFocus", [](BoxForm& f) { f.box->SetFocus(); }},
                      EntryCase{"a click", [](BoxForm& f) { WindowClick(f.box); }},
                      EntryCase{"a check that gives the focus back to the box being typed in",
                                [](BoxForm& f) {
                                    WindowClick(f.box);
                                    WindowType(f.form->Widget(), "3");
                                    WindowClick(f.check);
                                }},
                      EntryCase{"a value out of its range refused", [](BoxForm& f) {
                                    f.box->SetMinValue(1);
                                    f.box->SetMaxValue(10);
                                    WindowClick(f.box);
                                    WindowKey(f.form->Widget(), Qt::Key_Tab);
                                }}));

}  // namespace tulva::testing
