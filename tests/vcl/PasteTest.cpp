// A paste into a one-line edit, by the keys a user presses: the edit takes
// the clipboard's text up to its first line break, with the other control
// characters as the spaces it shows, so that the text it holds is the text
// it shows.

#include "VclTestSupport.h"

#include "platform/vcl/Clipbrd.h"
#include "platform/vcl/StdCtrls.h"
#include "tests/support/WindowInput.h"

#include <QLineEdit>

#include <ostream>
#include <string>

namespace {

using tulva::testing::WindowClick;
using tulva::testing::WindowKey;

struct PasteCase {
    const char* name;
    const char* pasted;
    int maxLength;
    const char* expected;  // pasted at the caret, between "ab" and "cd"
};

void PrintTo(const PasteCase& c, std::ostream* os) { *os << c.name; }

class OneLinePasteTest : public VclTest, public ::testing::WithParamInterface<PasteCase> {};

}  // namespace

TEST_P(OneLinePasteTest, TheEditHoldsWhatItShows) {
    const PasteCase& c = GetParam();
    TForm* form = LibraryForm();
    auto* edit = MakeControl<TEdit>(*form, form, "Descricao", 8, 8, 200, 22);
    edit->SetMaxLength(c.maxLength);
    edit->SetText("abcd");
    form->Show();
    for (const auto& [key, modifiers] :
         {std::pair{Qt::Key_V, Qt::ControlModifier}, std::pair{Qt::Key_Insert, Qt::ShiftModifier}}) {
        edit->SetText("abcd");
        WindowClick(edit);
        edit->SetSelStart(2);
        Clipboard()->SetAsText(c.pasted);
        WindowKey(form->Widget(), key, modifiers);
        EXPECT_EQ(edit->Text(), c.expected) << key;
        EXPECT_EQ(qobject_cast<QLineEdit*>(edit->Widget())->displayText().toStdString(), edit->Text()) << key;
    }
    EXPECT_TRUE(libraryErrors_.empty());
}

INSTANTIATE_TEST_SUITE_P(Texts, OneLinePasteTest,
                         ::testing::Values(PasteCase{"one line", "XY", 0, "abXYcd"},
                                           PasteCase{"Windows lines", "X\r\nY", 0, "abXcd"},
                                           PasteCase{"Unix lines", "X\nY", 0, "abXcd"},
                                           PasteCase{"a line break first", "\nXY", 0, "abcd"},
                                           PasteCase{"a tab and control characters", "X\tY\x01Z\x7f", 0, "abX Y Z cd"},
                                           PasteCase{"beyond the limit", "XYZ", 5, "abXcd"}),
                         [](const ::testing::TestParamInfo<PasteCase>& param) {
                             std::string name;
                             for (const char ch : std::string(param.param.name)) name += ch == ' ' ? '_' : ch;
                             return name;
                         });

TEST_F(VclTest, AReadOnlyEditTakesNoPaste) {
    TForm* form = LibraryForm();
    auto* edit = MakeControl<TEdit>(*form, form, "Descricao", 8, 8, 200, 22);
    edit->SetText("abcd");
    edit->SetReadOnly(true);
    form->Show();
    WindowClick(edit);
    Clipboard()->SetAsText("XY");
    WindowKey(form->Widget(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit->Text(), "abcd");
}
