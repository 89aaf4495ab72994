// The grid suite's data-aware date, calc and memo editors.

#include "platform/dx/cxDBEdit.h"

#include "platform/vcl/Dialogs.h"
#include "platform/vcl/MemoEdit.h"
#include "platform/vcl/QtBridge.h"

#include <QLineEdit>

using vcl::detail::Q;
using vcl::detail::S;

// Gives the date editor a data binding, and builds the calc and memo editors on the same base.
// Each editor turns its variant value into the text shown through FormatValue and reads it back
// through ParseText, where empty text means null. The calc editor checks keys and pastes with a
// NumberEntry built from the decimal separator and the display format's decimals. The memo's
// widget holds "\n" line breaks, while its text outside the widget uses "\r\n".
TcxDBDateEdit::TcxDBDateEdit(TComponent* AOwner) : TcxCustomDateEdit(AOwner) { EnableDataBinding(); }

// ------------------------------------------------------------------ calc edit

void TcxCalcEditProperties::SetDisplayFormat(const std::string& value) {
    displayFormat_ = value;
    // Changed reshows the value, so a new picture takes effect at once.
    Changed();
}

TcxDBCalcEdit::TcxDBCalcEdit(TComponent* AOwner)
    : TcxCustomTextEdit(AOwner, std::make_unique<TcxCalcEditProperties>(*this)) {
    EnableDataBinding();
}

double TcxDBCalcEdit::Value() const { return EditValue().IsNull() ? 0.0 : EditValue().AsFloat(); }

std::string TcxDBCalcEdit::FormatValue(const Variant& value, bool editing) const {
    // While editing, the empty picture shows the plain number for typing; otherwise the display
    // format applies.
    return FormatFloat(editing ? std::string() : Properties().DisplayFormat(), value.AsFloat(), FormatSettings());
}

Variant TcxDBCalcEdit::ParseText(const std::string& text) const {
    const std::string number = Trim(text);
    return number.empty() ? Variant::Null() : Variant(vcl::TypedNumber(number, FormatSettings()));
}

vcl::NumberEntry TcxDBCalcEdit::Entry() const {
    return vcl::NumberEntry{FormatSettings().DecimalSeparator, FormatFloatDecimals(Properties().DisplayFormat())};
}

void TcxDBCalcEdit::KeyPress(char& key) {
    TcxCustomTextEdit::KeyPress(key);
    // A key the base has cancelled, or any key in a read-only editor, is left as it is.
    if (key == 0 || LineEdit()->isReadOnly()) return;
    // Key gets the text, where the key lands (the selection start, or the cursor when nothing is
    // selected) and how many selected characters it replaces; a result of 0 means the key is
    // refused.
    key = Entry().Key(EditText(),
                      LineEdit()->selectionStart() < 0 ? LineEdit()->cursorPosition() : LineEdit()->selectionStart(),
                      static_cast<int>(LineEdit()->selectedText().size()), key);
    if (key == 0) Beep();
}

bool TcxDBCalcEdit::AcceptsPaste(const std::string& text) const { return Entry().Holds(text); }

// ----------------------------------------------------------------------- memo

TcxDBMemo::TcxDBMemo(TComponent* AOwner)
    : TcxCustomEdit(AOwner, new vcl::detail::MemoEdit, std::make_unique<TcxMemoProperties>(*this)),
      edit_(static_cast<vcl::detail::MemoEdit*>(Widget())) {
    SetBounds(0, 0, 185, 89);
    EnableDataBinding();
    // Every text change reports an edit, including those SetEditText makes; UserEdited ignores the
    // ones made while the value is being shown.
    QObject::connect(edit_, &QPlainTextEdit::textChanged, edit_,
                     [this] { vcl::Guarded(this, [this] { UserEdited(); }); });
}

std::string TcxDBMemo::FormatValue(const Variant& value, bool) const { return value.AsString(); }

// Empty text stores null, so clearing the memo empties the field.
Variant TcxDBMemo::ParseText(const std::string& text) const { return text.empty() ? Variant::Null() : Variant(text); }

// Two lines "a" and "b" in the widget read back as "a\r\nb".
std::string TcxDBMemo::EditText() const { return S(edit_->Text().replace(QLatin1Char('\n'), QStringLiteral("\r\n"))); }

void TcxDBMemo::SetEditText(const std::string& text) {
    const QString plain = Q(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Setting the same text again would move the cursor.
    if (edit_->Text() != plain) edit_->SetText(plain);
}

void TcxDBMemo::ApplyReadOnly(bool readOnly) { edit_->setReadOnly(readOnly); }
