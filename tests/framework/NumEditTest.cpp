#include "framework/NumEdit.h"
#include "platform/vcl/Clipbrd.h"
#include "tests/support/WindowInput.h"
#include "tests/framework/LibraryForms.h"

#include <QFontMetrics>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <ostream>
#include <string>

namespace tulva::testing {
namespace {

// A form with the number box and a plain edit after it in tab order.
class NumEditForm : public LibraryForms {
protected:
    void SetUp() override {
        LibraryForms::SetUp();
        form_ = new TForm(application_.get());
        form_->SetBounds(0, 0, 320, 120);
        box_ = new TNumEdit(form_);
        box_->SetName("NumEdit1");
        box_->SetParent(form_);
        box_->SetBounds(8, 8, 200, 24);
        other_ = new TEdit(form_);
        other_->SetName("Edit1");
        other_->SetParent(form_);
        other_->SetBounds(8, 48, 200, 24);
        form_->Show();
        box_->SetFocus();
    }

    // Keys one by one; '\b' is Backspace.
    static void Type(const std::string& keys) {
        for (const char key : keys) {
            if (key == '\b') KeyboardKey(Qt::Key_Backspace);
            else KeyboardType(std::string(1, key));
        }
    }

    TForm* form_ = nullptr;
    TNumEdit* box_ = nullptr;
    TEdit* other_ = nullptr;
};

struct KeyCase {
    const char* name;
    int decimals;
    const char* text;
    int selStart;
    int selLength;
    const char* keys;
    const char* expectedText;
    double expectedValue;
    int expectedCaret;
    int beeps;
};

void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class NumEditKeys : public NumEditForm, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(NumEditKeys, TypingGivesTheTextValueAndCaret) {
    const KeyCase& c = GetParam();
    box_->SetDecimals(static_cast<Byte>(c.decimals));
    box_->SetText(c.text);
    box_->SetSelStart(c.selStart);
    box_->SetSelLength(c.selLength);
    Type(c.keys);
    EXPECT_EQ(box_->Text(), c.expectedText);
    EXPECT_DOUBLE_EQ(box_->Value(), c.expectedValue);
    EXPECT_EQ(box_->SelStart(), c.expectedCaret);
    EXPECT_EQ(VclScript::BeepCount(), c.beeps);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NumEditKeys,
    ::testing::Values(
        KeyCase{"DigitAtTheEndOfFullDecimalsBeeps", 2, "12,34", 5, 0, "5", "12,34", 12.34, 5, 1},
        KeyCase{"DigitAmongFullDecimalsPushesTheLastOut", 2, "12,34", 4, 0, "5", "12,35", 12.35, 5, 0},
        KeyCase{"DigitInTheIntegerPartIsInserted", 2, "12,34", 1, 0, "5", "152,34", 152.34, 2, 0},
        KeyCase{"SeparatorWithoutDecimalsBeeps", 0, "12", 2, 0, ",.", "12", 12, 2, 2},
        KeyCase{"MinusPutsTheSignInFrontAndTheCaretFollows", 2, "12,50", 1, 0, "-", "-12,50", -12.5, 2, 0},
        KeyCase{"MinusTwiceGivesThePositiveBack", 2, "12,50", 1, 0, "--", "12,50", 12.5, 1, 0},
        KeyCase{"MinusOnZeroChangesNothing", 2, "0,00", 1, 0, "-", "0,00", 0, 1, 0},
        KeyCase{"MinusOverTheWholeTextReplacesIt", 2, "12,50", 0, 5, "-", "-", 0, 1, 0},
        KeyCase{"PointIsTheSeparatorAndJumpsBehindThePresentOne", 2, "12,34", 0, 0, ".", "12,34", 12.34, 3, 0},
        KeyCase{"DigitAfterTheJumpReplacesTheDecimals", 2, "12,34", 0, 0, ".9", "12,93", 12.93, 4, 0},
        KeyCase{"NewSeparatorKeepsAtMostDecimalsDigitsAfterIt", 2, "1234", 1, 0, ".", "1,23", 1.23, 2, 0},
        KeyCase{"TypingOverTheSelectionBuildsTheNumber", 2, "0,00", 0, 4, "1234,567", "1234,56", 1234.56, 7, 1},
        KeyCase{"DigitBeforeTheSignBeeps", 2, "-12,50", 0, 0, "5", "-12,50", -12.5, 0, 1},
        KeyCase{"LettersBeep", 2, "12,50", 2, 0, "a", "12,50", 12.5, 2, 1},
        KeyCase{"BackspaceAmongFullDecimalsDeletesOneCharacter", 2, "12,34", 4, 0, "\b", "12,4", 12.4, 3, 0},
        KeyCase{"ADigitBeyondTheDigitsTheValueKeepsBeeps", 2, "1234567890123,45", 0, 0, "9", "1234567890123,45",
                1234567890123.45, 0, 1},
        KeyCase{"ADigitOverASelectionWithinTheDigitsGoesIn", 2, "1234567890123,45", 0, 1, "9", "9234567890123,45",
                9234567890123.45, 1, 0}),
    [](const ::testing::TestParamInfo<KeyCase>& param) { return std::string(param.param.name); });

// A paste is held to the keys' rule as a whole: a text that would not be a
// well-formed number with at most Decimals decimals is refused with a beep
// and changes nothing.
struct PasteCase {
    const char* name;
    int decimals;
    const char* text;
    int selStart;
    int selLength;
    const char* pasted;
    const char* expectedText;
    int beeps;
};

void PrintTo(const PasteCase& c, std::ostream* os) { *os << c.name; }

class NumEditPaste : public NumEditForm, public ::testing::WithParamInterface<PasteCase> {};

TEST_P(NumEditPaste, APasteGoesInOnlyAsANumberTheKeysCouldType) {
    const PasteCase& c = GetParam();
    box_->SetDecimals(static_cast<Byte>(c.decimals));
    box_->SetText(c.text);
    box_->SetSelStart(c.selStart);
    box_->SetSelLength(c.selLength);
    // An empty paste stands for a hundred thousand nines, more than the
    // edit's limit holds.
    Clipboard()->SetAsText(*c.pasted ? std::string(c.pasted) : std::string(100000, '9'));
    KeyboardKey(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box_->Text(), c.expectedText);
    EXPECT_EQ(VclScript::BeepCount(), c.beeps);
    KeyboardKey(Qt::Key_Tab);
    EXPECT_EQ(box_->Text(), c.expectedText) << "the number reads back as shown";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NumEditPaste,
    ::testing::Values(PasteCase{"ItsOwnTextInFrontOfItIsRefused", 2, "17,00", 0, 0, "17,00", "17,00", 1},
                      PasteCase{"ANumberOverTheWholeTextGoesIn", 2, "17,00", 0, 5, "-12,5", "-12,5", 0},
                      PasteCase{"DigitsInTheIntegerPartGoIn", 2, "17,00", 1, 0, "23", "1237,00", 0},
                      PasteCase{"ADecimalTooManyIsRefused", 2, "17,0", 4, 0, "12", "17,0", 1},
                      PasteCase{"TheLastDecimalIsNotPushedOutForAPaste", 2, "12,34", 4, 0, "5", "12,34", 1},
                      PasteCase{"ASecondSeparatorIsRefused", 2, "17,00", 0, 5, "1,2,3", "17,00", 1},
                      PasteCase{"ThousandsSeparatorsAreRefused", 2, "0,00", 0, 4, "1.234,56", "0,00", 1},
                      PasteCase{"LettersAreRefused", 2, "0,00", 0, 4, "12abc", "0,00", 1},
                      PasteCase{"ASeparatorWithoutDecimalsIsRefused", 0, "12", 2, 0, ",5", "12", 1},
                      PasteCase{"AMinusInsideIsRefused", 2, "12,00", 2, 0, "-", "12,00", 1},
                      PasteCase{"FifteenDigitsGoIn", 2, "0,00", 0, 4, "1234567890123,45", "1234567890123,45", 0},
                      PasteCase{"LeadingZerosDoNotCount", 2, "0,00", 0, 4, "000001234567890123,45",
                                "000001234567890123,45", 0},
                      PasteCase{"SixteenDigitsAreRefused", 2, "0,00", 0, 4, "12345678901234,56", "0,00", 1},
                      PasteCase{"DigitsMadeTooManyBesideTheTextAreRefused", 2, "12345678901,00", 0, 0, "1234",
                                "12345678901,00", 1},
                      PasteCase{"AHundredThousandDigitsAreRefused", 2, "17,00", 0, 5, "", "17,00", 1}),
    [](const ::testing::TestParamInfo<PasteCase>& param) { return std::string(param.param.name); });

// Characters beyond ASCII are keys like the others: refused with a beep,
// an emoji (one key whose text is two UTF-16 halves) included, also typed
// over the whole text, so the number is still there after Tab.
TEST_F(NumEditForm, CharactersBeyondAsciiBeepAsOtherLetters) {
    struct {
        const char* typed;
        int selStart;
        int selLength;
        const char* expectedText;
        double expectedValue;
        int beeps;
    } const cases[] = {{"çé", 2, 0, "17,00", 17, 2},
                       {"😀", 5, 0, "17,00", 17, 1},
                       {"😀", 0, 5, "17,00", 17, 1},
                       {"1😀2", 0, 5, "12", 12, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " at " + std::to_string(c.selStart));
        box_->SetFocus();
        box_->SetText("17,00");
        box_->SetSelStart(c.selStart);
        box_->SetSelLength(c.selLength);
        const int before = VclScript::BeepCount();
        KeyboardType(c.typed);
        EXPECT_EQ(VclScript::BeepCount() - before, c.beeps);
        EXPECT_EQ(box_->Text(), c.expectedText);
        KeyboardKey(Qt::Key_Tab);
        EXPECT_EQ(form_->ActiveControl(), other_);
        EXPECT_DOUBLE_EQ(box_->Value(), c.expectedValue);
    }
}

TEST_F(NumEditForm, TextReadsAsItsDigitsAndFirstSeparator) {
    for (const auto& [text, value] :
         {std::pair{"abc", 0.0}, {"-", 0.0}, {"1.234,5", 1234.5}, {"-7,5,1", -7.51}, {"12,", 12.0}, {"-0,00", 0.0}}) {
        box_->SetText(text);
        EXPECT_DOUBLE_EQ(box_->Value(), value) << text;
    }
}

TEST_F(NumEditForm, EnteringShowsThePlainNumberSelected) {
    box_->SetDecimals(3);
    WindowClick(other_);
    box_->SetText("1.234,5");
    KeyboardKey(Qt::Key_Tab);
    EXPECT_EQ(box_->Text(), "1234,500");
    EXPECT_EQ(box_->SelLength(), 8);
}

TEST_F(NumEditForm, LeavingOutOfRangeKeepsTheFocusAndSkipsOnExit) {
    box_->SetMinValue(1);
    box_->SetMaxValue(10);
    int exits = 0;
    box_->OnExit = [&](TObject*) { ++exits; };

    Type("11");
    KeyboardKey(Qt::Key_Tab);
    EXPECT_EQ(form_->ActiveControl(), box_);
    EXPECT_TRUE(box_->Focused());
    EXPECT_EQ(VclScript::BeepCount(), 1) << "without OnOutOfRange it beeps";
    EXPECT_EQ(box_->SelLength(), static_cast<int>(box_->Text().size())) << "the text is selected again";
    EXPECT_EQ(exits, 0);

    TObject* sender = nullptr;
    box_->OnOutOfRange = [&](TObject* s) { sender = s; };
    KeyboardKey(Qt::Key_Tab);
    EXPECT_EQ(sender, box_);
    EXPECT_EQ(VclScript::BeepCount(), 1) << "OnOutOfRange instead of the beep";
    EXPECT_EQ(form_->ActiveControl(), box_);

    Type("10");
    KeyboardKey(Qt::Key_Tab);
    EXPECT_EQ(form_->ActiveControl(), other_);
    EXPECT_EQ(exits, 1);
}

// The columns of the text the box paints: dark pixels inside the frame.
struct Ink {
    int left;
    int right;
};

Ink InkOf(const QImage& image) {
    Ink ink{image.width(), -1};
    for (int y = 3; y < image.height() - 3; ++y)
        for (int x = 3; x < image.width() - 3; ++x)
            if (qGray(image.pixel(x, y)) < 128) {
                ink.left = std::min(ink.left, x);
                ink.right = std::max(ink.right, x);
            }
    return ink;
}

struct PaintCase {
    const char* name;
    TAlignment alignment;
    bool showSeparator;
    const char* expected;
};

void PrintTo(const PaintCase& c, std::ostream* os) { *os << c.name; }

class NumEditPaint : public NumEditForm, public ::testing::WithParamInterface<PaintCase> {};

TEST_P(NumEditPaint, WithoutTheFocusTheNumberIsPaintedInItsAlignment) {
    const PaintCase& c = GetParam();
    box_->SetAlignment(c.alignment);
    box_->SetShowSeparator(c.showSeparator);
    box_->SetValue(1234567.891);
    WindowClick(other_);
    EXPECT_EQ(box_->Text(), "1234567,89");

    const QImage image = box_->Widget()->grab().toImage();
    const Ink ink = InkOf(image);
    ASSERT_GE(ink.right, ink.left) << "nothing painted";
    const int advance = QFontMetrics(box_->Widget()->font()).horizontalAdvance(QString::fromUtf8(c.expected));
    EXPECT_NEAR(ink.right - ink.left + 1, advance, 3) << "the width of " << c.expected;
    const int leftRoom = ink.left;
    const int rightRoom = image.width() - 1 - ink.right;
    switch (c.alignment) {
        case taLeftJustify: EXPECT_LT(leftRoom, 8); break;
        case taRightJustify: EXPECT_LT(rightRoom, 8); break;
        case taCenter: EXPECT_NEAR(leftRoom, rightRoom, 3); break;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, NumEditPaint,
                         ::testing::Values(PaintCase{"RightWithSeparators", taRightJustify, true, "1.234.567,89"},
                                           PaintCase{"RightPlain", taRightJustify, false, "1234567,89"},
                                           PaintCase{"LeftWithSeparators", taLeftJustify, true, "1.234.567,89"},
                                           PaintCase{"Centred", taCenter, true, "1.234.567,89"}),
                         [](const ::testing::TestParamInfo<PaintCase>& param) {
                             return std::string(param.param.name);
                         });

}  // namespace
}  // namespace tulva::testing
