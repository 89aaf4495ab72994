// The grid suite's editor base and text editor: style and properties, the
// value and its text, the data binding, and the exit that settles typed
// text.

#include "platform/dx/cxEdit.h"

#include "platform/rtl/TryFinally.h"
#include "platform/vcl/OneLineEdit.h"
#include "platform/vcl/QtBridge.h"

#include <QLineEdit>

using vcl::detail::Q;
using vcl::detail::S;

// ---------------------------------------------------------- style, properties

TColor TcxEditStyle::Color() const { return edit_.Color(); }
void TcxEditStyle::SetColor(TColor value) { edit_.SetColor(value); }
TFont& TcxEditStyle::Font() { return edit_.Font(); }

void TcxCustomEditProperties::SetReadOnly(bool value) {
    readOnly_ = value;
    // The flag is kept and the widget is updated at once through ApplyReadOnly, which each widget
    // kind overrides.
    edit_.ApplyReadOnly(value);
}

// Any property change redraws the text from the current value.
void TcxCustomEditProperties::Changed() { edit_.ShowValue(); }

void TcxDBEditDataBinding::LoadFromField() { edit_.LoadFromField(); }
void TcxDBEditDataBinding::SaveToField() { edit_.SaveToField(); }

// --------------------------------------------------------------------- editor

TcxCustomEdit::TcxCustomEdit(TComponent* AOwner, QWidget* widget, std::unique_ptr<TcxCustomEditProperties> properties)
    : TWinControl(AOwner, widget), style_(*this), properties_(std::move(properties)) {
    SetTabStop(true);
    SetColor(clWindow);
}

TcxCustomEdit::~TcxCustomEdit() = default;

void TcxCustomEdit::EnableDataBinding() {
    binding_ = std::unique_ptr<TcxDBEditDataBinding>(new TcxDBEditDataBinding(*this));
}

// The bound field's data set decides the formats. Without one, the settings given to
// SetFormatSettings apply, and without those, Brazilian settings that are built once.
const TFormatSettings& TcxCustomEdit::FormatSettings() const {
    static const TFormatSettings brazilian = TFormatSettings::Brazilian();
    if (binding_ && binding_->Field()) return binding_->Field()->DataSet()->FormatSettings();
    return formatSettings_ ? *formatSettings_ : brazilian;
}

// Only the pointer is kept, so the settings must stay alive while they are set; null returns to
// the default. The text is redrawn in the new formats.
void TcxCustomEdit::SetFormatSettings(const TFormatSettings* settings) {
    formatSettings_ = settings;
    ShowValue();
}

void TcxCustomEdit::SetEditValue(const Variant& value) {
    // An empty variant becomes null, so the rest of the editor only tests IsNull. A new value
    // drops any typed text that is not yet committed, and the binding is told.
    value_ = value.IsEmpty() ? Variant::Null() : value;
    editing_ = false;
    ShowValue();
    if (binding_) binding_->UserChanged();
}

void TcxCustomEdit::SetTextValue(const std::string& value) { SetEditValue(ParseText(value)); }

void TcxCustomEdit::UserEdited() {
    // Text that ShowValue writes into the widget must not count as the user's edit.
    if (showing_) return;
    editing_ = true;
    if (binding_) binding_->UserChanged();
}

void TcxCustomEdit::ShowValue() {
    showing_ = true;
    // FormatValue learns whether the editor has focus, so a focused editor can show an editing
    // form. TryFinally clears showing_ even if formatting throws.
    TryFinally([&] { SetEditText(value_.IsNull() ? std::string() : FormatValue(value_, focused_)); },
               [&] { showing_ = false; });
}

// The text is parsed only after a user edit, so merely showing and leaving does not pass the value
// through a format-and-parse round trip.
void TcxCustomEdit::CommitText() {
    if (!editing_) return;
    value_ = ParseText(EditText());
    editing_ = false;
}

// Reached through the binding, so binding_ is set. Reading the field discards any typing that is
// not committed.
void TcxCustomEdit::LoadFromField() {
    TField* field = binding_->Field();
    value_ = field ? field->Value() : Variant::Null();
    editing_ = false;
    ShowValue();
}

// Typed text is parsed first, so the field gets what is on screen.
void TcxCustomEdit::SaveToField() {
    CommitText();
    binding_->Field()->SetValue(value_);
}

void TcxCustomEdit::ApplyColor() {
    // Only the text area's background takes the color.
    QPalette palette = Widget()->palette();
    palette.setColor(QPalette::Base, vcl::detail::ToQColor(Color()));
    Widget()->setPalette(palette);
}

// Redraws in the editing form unless the user's typed text is still pending.
void TcxCustomEdit::DoEnter() {
    focused_ = true;
    if (!editing_) ShowValue();
    TWinControl::DoEnter();
}

void TcxCustomEdit::DoExit() {
    // The text is committed before the record is updated. Focus is cleared before the redraw, so
    // with the picture "0.00" and a '.' separator, a typed 3.5 shows as 3.50 afterwards.
    CommitText();
    if (binding_) binding_->UpdateRecord();
    focused_ = false;
    ShowValue();
    TWinControl::DoExit();
}

// ---------------------------------------------------------------- text editor

// The line edit of a text editor, which may refuse the text a paste makes.
class TextEditWidget : public vcl::detail::OneLineEdit {
public:
    explicit TextEditWidget(TcxCustomTextEdit& edit) : OneLineEdit(&edit), edit_(edit) {}

protected:
    // Whether a paste is accepted or trimmed is up to the owning editor's virtuals.
    bool AcceptsPastedText(const QString& text) override { return edit_.AcceptsPaste(S(text)); }
    bool TrimsPastedText() const override { return edit_.TrimsPaste(); }

private:
    TcxCustomTextEdit& edit_;
};

TcxCustomTextEdit::TcxCustomTextEdit(TComponent* AOwner, std::unique_ptr<TcxCustomEditProperties> properties)
    : TcxCustomEdit(AOwner, new TextEditWidget(*this), std::move(properties)),
      edit_(static_cast<QLineEdit*>(Widget())) {
    SetBounds(0, 0, 121, 21);
    // textEdited fires for the user's typing and not for setText.
    QObject::connect(edit_, &QLineEdit::textEdited, edit_, [this] { vcl::Guarded(this, [this] { UserEdited(); }); });
}

void TcxCustomTextEdit::SelectAll() { edit_->selectAll(); }

std::string TcxCustomTextEdit::EditText() const { return S(edit_->text()); }
void TcxCustomTextEdit::SetEditText(const std::string& text) {
    // Setting the same text again would move the cursor.
    if (edit_->text() != Q(text)) edit_->setText(Q(text));
}
void TcxCustomTextEdit::ApplyReadOnly(bool readOnly) { edit_->setReadOnly(readOnly); }
