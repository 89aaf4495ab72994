#pragma once

// The grid suite's editors. An editor holds a value (EditValue, Null when
// empty) and shows it as text: while it has the focus in the form for
// editing, otherwise in the form for showing. Typed text becomes the value
// when the editor is left; text that is no valid value raises there and
// keeps the focus in the editor. Setting the value by code counts as a
// change like typing.
//
// Read-only and the other switches of an editor live in its Properties, its
// colour and font in its Style (one colour with the control's Color).
//
// A data-aware editor follows a field through its DataBinding as the
// class library's data-aware controls do (the dataset goes into edit state
// on a change, the value is written on exit or before a post) and converts
// with the dataset's format settings.

#include "platform/db/DB.h"
#include "platform/rtl/Platform.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Variant.h"
#include "platform/vcl/Controls.h"
#include "platform/vcl/DBCtrls.h"

#include <memory>
#include <string>

class QLineEdit;
class TcxCustomEdit;

class PLATFORM_API TcxEditStyle {
public:
    TColor Color() const;
    void SetColor(TColor value);
    TFont& Font();

private:
    friend class TcxCustomEdit;
    explicit TcxEditStyle(TcxCustomEdit& edit) : edit_(edit) {}
    TcxCustomEdit& edit_;
};

// What an editor creates for itself.
class PLATFORM_API TcxCustomEditProperties {
public:
    explicit TcxCustomEditProperties(TcxCustomEdit& edit) : edit_(edit) {}
    // The editor frees its properties, of whatever kind, as the base.
    virtual ~TcxCustomEditProperties() = default;

    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool value);

protected:
    // Shows the editor again with the properties now set.
    void Changed();

private:
    TcxCustomEdit& edit_;
    bool readOnly_ = false;
};

using TcxDateEditProperties = TcxCustomEditProperties;
using TcxMemoProperties = TcxCustomEditProperties;

// The link of a data-aware editor to its field.
class PLATFORM_API TcxDBEditDataBinding : public TDBFieldControl {
private:
    friend class TcxCustomEdit;
    explicit TcxDBEditDataBinding(TcxCustomEdit& edit) : edit_(edit) {}
    void LoadFromField() override;
    void SaveToField() override;
    TcxCustomEdit& edit_;
};

class PLATFORM_API TcxCustomEdit : public TWinControl {
public:
    ~TcxCustomEdit() override;

    TcxEditStyle& Style() { return style_; }
    const Variant& EditValue() const { return value_; }
    void SetEditValue(const Variant& value);

    // The settings conversions use: the bound field's dataset's, else those
    // set here, else the Brazilian ones.
    const TFormatSettings& FormatSettings() const;
    void SetFormatSettings(const TFormatSettings* settings);

    void DoEnter() override;
    void DoExit() override;

protected:
    TcxCustomEdit(TComponent* AOwner, QWidget* widget, std::unique_ptr<TcxCustomEditProperties> properties);

    TcxCustomEditProperties& BaseProperties() const { return *properties_; }
    // Makes the editor data-aware.
    void EnableDataBinding();
    TcxDBEditDataBinding& Binding() const { return *binding_; }

    // The text of a (non-null) value, for editing or for showing.
    virtual std::string FormatValue(const Variant& value, bool editing) const = 0;
    // The value text stands for; blank text is Null. Raises when the text
    // is no valid value.
    virtual Variant ParseText(const std::string& text) const = 0;
    // What the widget holds and shows.
    virtual std::string EditText() const = 0;
    virtual void SetEditText(const std::string& text) = 0;
    virtual void ApplyReadOnly(bool readOnly) = 0;

    // The widget's text was changed by the user.
    void UserEdited();
    // Shows the value again.
    void ShowValue();

    // The text area takes the colour.
    void ApplyColor() override;
    // Text is the text shown; setting it sets the value it stands for.
    std::string GetText() const override { return EditText(); }
    void SetTextValue(const std::string& value) override;

private:
    friend class TcxCustomEditProperties;
    friend class TcxDBEditDataBinding;
    void LoadFromField();
    void SaveToField();
    // Takes typed text as the value.
    void CommitText();

    TcxEditStyle style_;
    std::unique_ptr<TcxCustomEditProperties> properties_;
    std::unique_ptr<TcxDBEditDataBinding> binding_;
    const TFormatSettings* formatSettings_ = nullptr;
    Variant value_ = Variant::Null();
    bool editing_ = false;  // the text shown was typed and is not the value yet
    bool focused_ = false;
    bool showing_ = false;
};

// A single-line editor; a paste follows the one-line edits' rule (up to
// the first line break, other control characters as spaces).
class PLATFORM_API TcxCustomTextEdit : public TcxCustomEdit {
public:
    void SelectAll();

protected:
    TcxCustomTextEdit(TComponent* AOwner, std::unique_ptr<TcxCustomEditProperties> properties);
    QLineEdit* LineEdit() const { return edit_; }
    // Whether a paste that would leave this text in the editor may go in;
    // one refused beeps and changes nothing.
    virtual bool AcceptsPaste(const std::string&) const { return true; }
    // Whether a paste drops the blanks around its text (a number's edit).
    virtual bool TrimsPaste() const { return false; }
    std::string EditText() const override;
    void SetEditText(const std::string& text) override;
    void ApplyReadOnly(bool readOnly) override;

private:
    friend class TextEditWidget;
    QLineEdit* edit_;
};
