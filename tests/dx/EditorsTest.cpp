/*
 * Tests the data-aware and plain editor controls over the DxDataTest fixture by driving the shown
 * form with real clicks and keys from tulva::testing. The checks cover: run-time class names,
 * field display as the dataset moves, typing written on exit or Post, read-only switches, rejected
 * text with its translated error message, the calc edit's key and paste rules counted in beeps,
 * values set by code, AutoEdit off, date formats, the calendar pop-up and colours. The
 * parameterized suites share factories that create and bind one editor each, so one test body runs
 * for every editor kind. Expected texts use day/month/year dates, a comma for decimals and a dot
 * for thousands.
 */
#include "DxTestSupport.h"

#include "tests/support/WindowInput.h"
#include "platform/dx/cxCalendar.h"
#include "platform/dx/cxDBEdit.h"
#include "platform/dx/cxGrid.h"
#include "platform/vcl/Clipbrd.h"
#include "platform/vcl/RxDBCtrl.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/vcl/VclScript.h"

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPoint>
#include <QTableView>
#include <QToolButton>

#include <functional>
#include <string>
#include <vector>

namespace {

// The editor's text area colour.
TColor BaseColorOf(const TControl& control) {
    // Packs the palette colour with red in the low byte, as TColor keeps it. For example, red
    // 0x12, green 0x34 and blue 0x56 give 0x563412.
    const QColor c = control.Widget()->palette().color(QPalette::Base);
    return static_cast<TColor>(c.red() | (c.green() << 8) | (c.blue() << 16));
}

// The pop-up calendar that shows, if any.
QCalendarWidget* ShownCalendar() {
    // The pop-up is a top-level widget, so it is looked for among those, and the first visible one
    // is returned.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* calendar = qobject_cast<QCalendarWidget*>(widget); calendar && calendar->isVisible()) return calendar;
    return nullptr;
}

// A click on the edit's drop-down button, which no other control may cover.
QCalendarWidget* OpenCalendar(QAction* button) {
    // Every tool button under the action's parent that shows this action is checked and clicked.
    // When none is found, no click happens and the result is whatever calendar is already shown,
    // possibly null.
    for (QToolButton* shown : button->parent()->findChildren<QToolButton*>()) {
        if (shown->defaultAction() != button) continue;
        const QPoint centre = shown->rect().center();
        // childAt at the button's centre must return the button itself. Otherwise the click would
        // reach another widget.
        EXPECT_EQ(shown->window()->childAt(shown->mapTo(shown->window(), centre)), shown) << "the button is covered";
        tulva::testing::WindowClick(shown, centre);
    }
    return ShownCalendar();
}

// A click on the day of the month shown: its first cell, as the days of
// the month before come first and none of them is under 22. The week
// numbers, when shown, are the first column.
void ClickDay(QCalendarWidget* calendar, int day) {
    auto* days = calendar->findChild<QTableView*>();
    ASSERT_NE(days, nullptr);
    const int firstDay = calendar->verticalHeaderFormat() == QCalendarWidget::NoVerticalHeader ? 0 : 1;
    // The search starts at row 1, skipping row 0 as the header row of day names, and takes the
    // first matching cell.
    for (int row = 1; row < days->model()->rowCount(); ++row)
        for (int column = firstDay; column < days->model()->columnCount(); ++column)
            if (days->model()->index(row, column).data().toInt() == day) {
                tulva::testing::WindowClickCell(days, row, column);
                return;
            }
    ADD_FAILURE() << "no day " << day << " in the calendar";
}

}  // namespace

TEST(EditorClasses, ClassNamesAreExactlyTheOnesCodeTestsFor) {
    TcxDateEdit date(nullptr);
    TcxDBDateEdit dbDate(nullptr);
    TcxDBCalcEdit calc(nullptr);
    TcxDBMemo memo(nullptr);
    TDBDateEdit rxDate(nullptr);
    TcxGrid grid(nullptr);
    TcxGridDBTableView view(nullptr);
    const std::pair<const TObject*, const char*> cases[] = {
        {&date, "TcxDateEdit"},   {&dbDate, "TcxDBDateEdit"}, {&calc, "TcxDBCalcEdit"},      {&memo, "TcxDBMemo"},
        {&rxDate, "TDBDateEdit"}, {&grid, "TcxGrid"},         {&view, "TcxGridDBTableView"},
    };
    for (const auto& [object, name] : cases) EXPECT_EQ(object->ClassName(), name);
    // Each object is cast to TObject first so that dynamic_cast checks the run-time type. It
    // cannot just follow the static type.
    EXPECT_EQ(dynamic_cast<const TCustomEdit*>(static_cast<const TObject*>(&date)), nullptr)
        << "the suite's editors are no edits of the class library";
    EXPECT_NE(dynamic_cast<const TCustomEdit*>(static_cast<const TObject*>(&rxDate)), nullptr);
}

class EditorsTest : public DxDataTest {
protected:
    // A second control to move the focus to.
    void SetUp() override {
        DxDataTest::SetUp();
        other_ = Control<TEdit>("Edit1");
        // Top 200 keeps the second edit clear of the editors placed at the top, so clicks on it
        // reach it.
        other_->SetTop(200);
    }

    TEdit* other_ = nullptr;
};

TEST_F(EditorsTest, DataAwareEditorsShowTheirFieldAndFollowTheRecord) {
    auto* date = Control<TcxDBDateEdit>("cxDBDateEdit1");
    date->DataBinding().SetDataSource(source_);
    date->DataBinding().SetDataField("DATA");
    auto* calc = Control<TcxDBCalcEdit>("cxDBCalcEdit1");
    calc->DataBinding().SetDataSource(source_);
    calc->DataBinding().SetDataField("VALOR");
    // ",0.00" gives a thousands separator and two decimals, so 1234.5 shows as "1.234,50" while
    // the editor is not focused.
    calc->Properties().SetDisplayFormat(",0.00");
    auto* memo = Control<TcxDBMemo>("cxDBMemo1");
    memo->DataBinding().SetDataSource(source_);
    memo->DataBinding().SetDataField("OBS");
    auto* rxDate = Control<TDBDateEdit>("DBDateEdit1");
    rxDate->SetDataSource(source_);
    rxDate->SetDataField("DATA");
    query_->Open();

    EXPECT_EQ(date->Text(), "01/03/2024");
    EXPECT_EQ(date->Date(), 45352);
    EXPECT_EQ(calc->Text(), "1.234,50");
    EXPECT_EQ(calc->Value(), 1234.5);
    EXPECT_EQ(memo->Text(), "primeira\r\nsegunda");
    EXPECT_EQ(rxDate->Text(), "01/03/2024");

    form_->Show();
    calc->SetFocus();
    // With focus the format is dropped. Clicking other_ below applies it again.
    EXPECT_EQ(calc->Text(), "1234,5") << "typed as a plain number";
    tulva::testing::WindowClick(other_);
    EXPECT_EQ(calc->Text(), "1.234,50");

    // Row 2 has a null DATA, VALOR and OBS, so every editor shows empty or null there.
    query_->Next();
    EXPECT_EQ(date->Text(), "");
    EXPECT_EQ(date->Date(), NullDate);
    EXPECT_EQ(calc->Text(), "");
    EXPECT_TRUE(memo->EditValue().IsNull());
    EXPECT_EQ(rxDate->Text(), "");
    query_->Close();
    // After Close, the editors are cleared and the dataset is inactive.
    EXPECT_EQ(date->Text(), "");
    EXPECT_EQ(query_->State(), dsInactive);
}

// Editors bound (or not) to a field of the data source, and their
// read-only switches.
using EditorFactory = TWinControl* (*)(TForm* form, TDataSource* source, const char* field);
using ReadOnlySwitch = void (*)(TWinControl* editor);

// The editor is created on the form and parented to it, so the form frees it. The binding is set
// through DataBinding, as the cx editors have it.
template <class T> TWinControl* BoundCx(TForm* form, TDataSource* source, const char* field) {
    auto* editor = new T(form);
    editor->SetParent(form);
    editor->DataBinding().SetDataSource(source);
    editor->DataBinding().SetDataField(field);
    return editor;
}

// The Rx date edit binds through its own DataSource and DataField setters, with no DataBinding.
TWinControl* BoundRx(TForm* form, TDataSource* source, const char* field) {
    auto* editor = new TDBDateEdit(form);
    editor->SetParent(form);
    editor->SetDataSource(source);
    editor->SetDataField(field);
    return editor;
}

// Makes a plain date edit. The source and field are ignored.
TWinControl* Unbound(TForm* form, TDataSource*, const char*) {
    auto* editor = new TcxDateEdit(form);
    editor->SetParent(form);
    return editor;
}

// The cast relies on editor having been made by the matching BoundCx<T>.
template <class T> void CxReadOnly(TWinControl* editor) { static_cast<T*>(editor)->Properties().SetReadOnly(true); }

void RxReadOnly(TWinControl* editor) { static_cast<TDBDateEdit*>(editor)->SetReadOnly(true); }

// A data-aware editor on the second row (all of whose edited fields are
// null), and the text to type into it.
struct TypingCase {
    const char* name;
    EditorFactory create;
    ReadOnlySwitch makeReadOnly;
    const char* field;
    const char* typed;
    const char* stored;  // the field's text afterwards
};

class TypingTest : public EditorsTest, public ::testing::WithParamInterface<TypingCase> {
protected:
    // Binding comes before Open, and the move to row 2 makes the field null at the start. The form
    // must be shown before SetFocus can take effect. TabOrder 0 puts other_ next, so Tab lands
    // there.
    TWinControl* Editor() {
        const TypingCase& c = GetParam();
        TWinControl* editor = c.create(form_, source_, c.field);
        editor->SetTabOrder(0);
        query_->Open();
        query_->Next();
        form_->Show();
        editor->SetFocus();
        return editor;
    }
};

TEST_P(TypingTest, TypedTextIsWrittenIntoTheFieldOnExit) {
    const TypingCase& c = GetParam();
    Editor();
    tulva::testing::KeyboardType(c.typed);
    // The first typed key puts the dataset into edit, but the field is written only when focus
    // leaves.
    EXPECT_EQ(query_->State(), dsEdit);
    EXPECT_TRUE(query_->FieldByName(c.field)->IsNull()) << "not written before the exit";
    tulva::testing::KeyboardKey(Qt::Key_Tab);
    EXPECT_EQ(form_->ActiveControl(), other_);
    EXPECT_EQ(query_->FieldByName(c.field)->AsString(), c.stored);
    EXPECT_TRUE(errors_.empty());
}

// Post with focus still in the editor must write the text typed so far, even though focus never
// left.
TEST_P(TypingTest, PostTakesTheTextOfTheFocusedEditor) {
    const TypingCase& c = GetParam();
    Editor();
    tulva::testing::KeyboardType(c.typed);
    query_->Post();
    EXPECT_EQ(query_->FieldByName(c.field)->AsString(), c.stored);
}

TEST_P(TypingTest, ReadOnlyEditorTakesNoTyping) {
    const TypingCase& c = GetParam();
    TWinControl* editor = Editor();
    c.makeReadOnly(editor);
    // No key reaches the field, so the dataset stays in browse and the row's null survives Tab.
    tulva::testing::KeyboardType(c.typed);
    EXPECT_EQ(editor->Text(), "");
    EXPECT_EQ(query_->State(), dsBrowse);
    tulva::testing::KeyboardKey(Qt::Key_Tab);
    EXPECT_TRUE(query_->FieldByName(c.field)->IsNull());
}

INSTANTIATE_TEST_SUITE_P(
    Editors, TypingTest,
    ::testing::Values(TypingCase{"cxDBDateEdit", BoundCx<TcxDBDateEdit>, CxReadOnly<TcxDBDateEdit>, "DATA", "15/4/2024",
                                 "15/04/2024"},
                      TypingCase{"cxDBCalcEdit", BoundCx<TcxDBCalcEdit>, CxReadOnly<TcxDBCalcEdit>, "VALOR", "12,5",
                                 "12,5"},
                      TypingCase{"cxDBMemo", BoundCx<TcxDBMemo>, CxReadOnly<TcxDBMemo>, "OBS", "nova", "nova"},
                      TypingCase{"RxDBDateEdit", BoundRx, RxReadOnly, "DATA", "15/04/2024", "15/04/2024"}),
    CaseName());

// Text that is no value of the editor keeps the focus there, and the error
// reaches the application object in the user's language.
struct InvalidCase {
    const char* name;
    EditorFactory create;
    const char* field;
    const char* typed;
    const char* message;
};

class InvalidTextTest : public EditorsTest, public ::testing::WithParamInterface<InvalidCase> {};

TEST_P(InvalidTextTest, KeepsTheFocusInTheEditor) {
    const InvalidCase& c = GetParam();
    TWinControl* editor = c.create(form_, source_, c.field);
    editor->SetTabOrder(0);
    query_->Open();
    form_->Show();
    editor->SetFocus();
    // Every InvalidCase editor has a QLineEdit as its widget. Selecting all makes the typed text
    // replace row 1's value.
    static_cast<QLineEdit*>(editor->Widget())->selectAll();
    tulva::testing::KeyboardType(c.typed);
    tulva::testing::KeyboardKey(Qt::Key_Tab);
    EXPECT_EQ(form_->ActiveControl(), editor);
    // Exactly one message is expected, so the failed exit must report once and no more.
    EXPECT_EQ(errors_, std::vector<std::string>{c.message});
    EXPECT_EQ(editor->Text(), c.typed) << "the text typed stays for correcting";
}

INSTANTIATE_TEST_SUITE_P(
    Editors, InvalidTextTest,
    ::testing::Values(
        InvalidCase{"cxDateEdit", Unbound, "", "31/02/2024", "'31/02/2024' não é uma data válida."},
        InvalidCase{"cxDBDateEdit", BoundCx<TcxDBDateEdit>, "DATA", "amanhã", "'amanhã' não é uma data válida."},
        InvalidCase{"cxDBCalcEdit", BoundCx<TcxDBCalcEdit>, "VALOR", "-", "'-' não é um número válido."},
        InvalidCase{"RxDBDateEdit", BoundRx, "DATA", "32/01/2024", "'32/01/2024' não é uma data válida."}),
    CaseName());

// The calc edit holds its keys and pastes to the rule of every number edit:
// no 16th significant digit, no second separator, what is posted is what
// it showed, and no more decimals than its display format shows once left.
// It starts over row 1's 1234,5, selected.
struct CalcCase {
    const char* name;
    std::function<void()> edit;
    const char* shown;
    double posted;
    int beeps;
    const char* format = "";
    const char* left = nullptr;  // the text once left, when it shows a format
};

// The text goes onto the clipboard, and then the key combination is sent to the focused editor.
void CalcPaste(const std::string& text, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    Clipboard()->SetAsText(text);
    tulva::testing::KeyboardKey(key, modifiers);
}

class CalcEditTest : public EditorsTest, public ::testing::WithParamInterface<CalcCase> {};

TEST_P(CalcEditTest, WhatIsPostedIsWhatItShowed) {
    const CalcCase& c = GetParam();
    auto* calc = static_cast<TcxDBCalcEdit*>(BoundCx<TcxDBCalcEdit>(form_, source_, "VALOR"));
    calc->Properties().SetDisplayFormat(c.format);
    calc->SetTabOrder(0);
    query_->Open();
    form_->Show();
    calc->SetFocus();
    // With everything selected, the first typed or pasted text replaces the current value.
    calc->SelectAll();
    // Only beeps raised during c.edit() are counted, whatever the counter held before.
    const int beeps = VclScript::BeepCount();
    c.edit();
    EXPECT_EQ(calc->Text(), c.shown);
    EXPECT_EQ(VclScript::BeepCount() - beeps, c.beeps);
    tulva::testing::KeyboardKey(Qt::Key_Tab);
    EXPECT_EQ(form_->ActiveControl(), other_);
    if (c.left) {
        EXPECT_EQ(calc->Text(), c.left) << "once left";
    }
    if (query_->State() == dsEdit) query_->Post();  // a refused paste changed nothing
    EXPECT_DOUBLE_EQ(query_->FieldByName("VALOR")->AsFloat(), c.posted);
    EXPECT_TRUE(errors_.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Ways, CalcEditTest,
    ::testing::Values(
        CalcCase{"Typed", [] { tulva::testing::KeyboardType("7.25"); }, "7,25", 7.25, 0},
        CalcCase{"NoSixteenthDigitTyped", [] { tulva::testing::KeyboardType("12345678901234567"); }, "123456789012345",
                 123456789012345, 2},
        CalcCase{"NoSecondSeparatorNorLetterTyped", [] { tulva::testing::KeyboardType("1,2,5E3"); }, "1,253", 1.253, 2},
        CalcCase{"DeleteOnTheSelection",
                 [] {
                     tulva::testing::KeyboardKey(Qt::Key_Delete);
                     tulva::testing::KeyboardType("8");
                 },
                 "8", 8, 0},
        CalcCase{"DeleteAtTheCaret",
                 [] {
                     // Home puts the caret before the "1" of "1234,5", so Delete removes just that
                     // digit.
                     tulva::testing::KeyboardKey(Qt::Key_Home);
                     tulva::testing::KeyboardKey(Qt::Key_Delete);
                 },
                 "234,5", 234.5, 0},
        CalcCase{"CtrlVOfTwentyDigitsRefused",
                 [] { CalcPaste("12345678901234567890", Qt::Key_V, Qt::ControlModifier); }, "1234,5", 1234.5, 1},
        CalcCase{"ShiftInsertOfThousandsRefused", [] { CalcPaste("1.234,56", Qt::Key_Insert, Qt::ShiftModifier); },
                 "1234,5", 1234.5, 1},
        CalcCase{"CtrlVOfANumber", [] { CalcPaste("-0,5", Qt::Key_V, Qt::ControlModifier); }, "-0,5", -0.5, 0},
        CalcCase{"CtrlVOfANumberInBlanks", [] { CalcPaste(" 12,5 ", Qt::Key_V, Qt::ControlModifier); }, "12,5", 12.5,
                 0},
        CalcCase{"NoThirdDecimalWithItsFormat", [] { tulva::testing::KeyboardType("1,235"); }, "1,23", 1.23, 1, ",0.00",
                 "1,23"},
        CalcCase{"NoDecimalWithAWholeFormat", [] { tulva::testing::KeyboardType("7,5"); }, "75", 75, 1, "0", "75"},
        CalcCase{"CtrlVOfMoreDecimalsRefused", [] { CalcPaste("0,125", Qt::Key_V, Qt::ControlModifier); }, "1234,5",
                 1234.5, 1, "0.00", "1234,50"}),
    CaseName());

TEST_F(EditorsTest, ValueSetByCodePutsTheDatasetInEditAndIsPosted) {
    auto* calc = Control<TcxDBCalcEdit>("cxDBCalcEdit1");
    calc->DataBinding().SetDataSource(source_);
    calc->DataBinding().SetDataField("VALOR");
    auto* date = Control<TcxDBDateEdit>("cxDBDateEdit1");
    date->DataBinding().SetDataSource(source_);
    date->DataBinding().SetDataField("DATA");
    query_->Open();
    // A value set by code puts the dataset into edit even with no focus. Setting NullDate then
    // stores null in DATA on Post.
    calc->SetValue(7);
    EXPECT_EQ(query_->State(), dsEdit);
    date->SetDate(NullDate);
    query_->Post();
    EXPECT_EQ(query_->FieldByName("VALOR")->AsFloat(), 7);
    EXPECT_TRUE(query_->FieldByName("DATA")->IsNull());
}

TEST_F(EditorsTest, WithoutAutoEditTypingIsUndone) {
    // With AutoEdit off, the typed "9" is undone, and the dataset stays in browse.
    source_->SetAutoEdit(false);
    auto* calc = Control<TcxDBCalcEdit>("cxDBCalcEdit1");
    calc->DataBinding().SetDataSource(source_);
    calc->DataBinding().SetDataField("VALOR");
    calc->SetTabOrder(0);
    query_->Open();
    form_->Show();
    calc->SetFocus();
    tulva::testing::KeyboardType("9");
    EXPECT_EQ(calc->Text(), "1234,5");
    EXPECT_EQ(query_->State(), dsBrowse);
}

TEST_F(EditorsTest, DateEditHoldsADateInTheSettingsGiven) {
    auto* date = Control<TcxDateEdit>("cxDateEdit1");
    date->SetTabOrder(0);
    EXPECT_EQ(date->Date(), NullDate);
    EXPECT_TRUE(date->EditValue().IsNull());
    date->SetDate(45352);
    EXPECT_EQ(date->Text(), "01/03/2024");
    // Only the short date format and the separator are set on iso. The text switches at once from
    // "01/03/2024" to "2024-03-01".
    TFormatSettings iso;
    iso.ShortDateFormat = "yyyy-mm-dd";
    iso.DateSeparator = '-';
    date->SetFormatSettings(&iso);
    EXPECT_EQ(date->Text(), "2024-03-01");

    form_->Show();
    date->SetFocus();
    date->SelectAll();
    tulva::testing::KeyboardType("2024-12-25");
    // The typed text becomes the date only when focus leaves for other_.
    EXPECT_EQ(date->Date(), 45352) << "taken on exit";
    tulva::testing::WindowClick(other_);
    EXPECT_EQ(date->Date(), EncodeDate(2024, 12, 25));
    date->SetFocus();
    date->SelectAll();
    // Deleting the whole text and leaving stores NullDate.
    tulva::testing::KeyboardKey(Qt::Key_Delete);
    tulva::testing::WindowClick(other_);
    EXPECT_EQ(date->Date(), NullDate);
}

TEST_F(EditorsTest, CalendarPicksTheDateUnlessReadOnly) {
    auto* date = Control<TcxDateEdit>("cxDateEdit1");
    auto* rxDate = Control<TDBDateEdit>("DBDateEdit1");
    rxDate->SetTop(100);  // not over the other's button
    rxDate->SetDataSource(source_);
    rxDate->SetDataField("DATA");
    query_->Open();
    form_->Show();
    date->SetDate(45352);
    QCalendarWidget* calendar = OpenCalendar(date->CalendarButton());
    ASSERT_NE(calendar, nullptr);
    EXPECT_EQ(calendar->selectedDate(), QDate(2024, 3, 1));
    ClickDay(calendar, 10);
    EXPECT_EQ(ShownCalendar(), nullptr);
    EXPECT_EQ(date->Date(), EncodeDate(2024, 3, 10));

    calendar = OpenCalendar(rxDate->CalendarButton());
    ASSERT_NE(calendar, nullptr);
    // The eleventh is built from the month and year the pop-up shows, so the check holds for
    // whatever month it opens on.
    const TDateTime eleventh = EncodeDate(calendar->yearShown(), calendar->monthShown(), 11);
    ClickDay(calendar, 11);
    EXPECT_EQ(ShownCalendar(), nullptr);
    // A pick from the calendar puts the dataset into edit, and the click on other_ then writes the
    // field.
    EXPECT_EQ(query_->State(), dsEdit);
    tulva::testing::WindowClick(other_);
    EXPECT_EQ(query_->FieldByName("DATA")->AsDateTime(), eleventh);

    // Pending events from the last pick are run before the read-only switch is tested.
    QApplication::processEvents();
    date->Properties().SetReadOnly(true);
    // A read-only date edit must not open its calendar, so none is shown after the click.
    EXPECT_EQ(OpenCalendar(date->CalendarButton()), nullptr);
}

TEST_F(EditorsTest, EditableAndReadOnlyLooksAsTheSwitchSetsThem) {
    auto* date = Control<TcxDateEdit>("cxDateEdit1");
    auto* memo = Control<TcxDBMemo>("cxDBMemo1");
    EXPECT_EQ(date->Style().Color(), clWindow);
    EXPECT_TRUE(date->TabStop());
    for (TcxCustomEdit* editor : {static_cast<TcxCustomEdit*>(date), static_cast<TcxCustomEdit*>(memo)}) {
        editor->Style().SetColor(clMenu);
        EXPECT_EQ(editor->Color(), clMenu);
        // clMenu is a system colour, so ColorToRGB converts it before comparing it with the
        // palette. clWhite, on the next check, is compared as it stands.
        EXPECT_EQ(BaseColorOf(*editor), static_cast<TColor>(ColorToRGB(clMenu)));
        editor->Style().SetColor(clWhite);
        EXPECT_EQ(BaseColorOf(*editor), clWhite);
    }
    date->Properties().SetReadOnly(true);
    memo->Properties().SetReadOnly(true);
    EXPECT_TRUE(static_cast<QLineEdit*>(date->Widget())->isReadOnly());
    EXPECT_TRUE(static_cast<QPlainTextEdit*>(memo->Widget())->isReadOnly());
}
