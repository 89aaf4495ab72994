#pragma once

// Data-aware controls: each follows one field of the current record of its
// data source. A user's change puts the dataset into edit state through the
// data source (when AutoEdit allows; otherwise the change is undone) and is
// written into the field when the control is left or the dataset updates
// its record (before a post). A value that the field refuses keeps the
// focus in the control.

#include "platform/db/DB.h"
#include "platform/rtl/Platform.h"
#include "platform/rtl/Variant.h"
#include "platform/vcl/StdCtrls.h"

#include <memory>
#include <string>
#include <vector>

namespace vcl::detail {
class FieldLink;
class ListLink;
}  // namespace vcl::detail

// What the data-aware controls share: the link to their field.
class PLATFORM_API TDBFieldControl {
public:
    virtual ~TDBFieldControl();

    TDataSource* DataSource() const;
    void SetDataSource(TDataSource* source);
    const std::string& DataField() const;
    void SetDataField(const std::string& fieldName);
    // The field while the dataset is open, else nullptr.
    TField* Field() const;

protected:
    TDBFieldControl();
    vcl::detail::FieldLink& Link() const { return *link_; }
    // Shows the field's value.
    virtual void LoadFromField() = 0;
    // Writes the control's value into the field.
    virtual void SaveToField() = 0;
    // The control's value changed (typed or set by code): the dataset goes
    // into edit state and the change waits to be written, or, when the
    // dataset cannot be edited, the change is undone (false).
    bool UserChanged();
    // Writes a pending change; called on exit.
    void UpdateRecord();

private:
    friend class vcl::detail::FieldLink;
    std::unique_ptr<vcl::detail::FieldLink> link_;
};

// A number field's edit holds its keys and pastes to the one rule of number
// edits (NumberEntry.h), a key refused with a beep; text that still does not
// convert (a lone minus) is refused naming the field by its DisplayLabel, in
// the standard language.
class PLATFORM_API TDBEdit : public TCustomEdit, public TDBFieldControl {
public:
    explicit TDBEdit(TComponent* AOwner);
    void DoEnter() override;
    void DoExit() override;
    void KeyPress(char& key) override;

protected:
    bool AcceptsPaste(const std::string& text) const override;
    bool TrimsPaste() const override;
    void Change() override;
    void LoadFromField() override;
    void SaveToField() override;

private:
    bool focused_ = false;
};

class PLATFORM_API TDBMemo : public TCustomMemo, public TDBFieldControl {
public:
    explicit TDBMemo(TComponent* AOwner);
    void DoExit() override;

protected:
    void Change() override;
    void LoadFromField() override;
    void SaveToField() override;
};

class PLATFORM_API TDBComboBox : public TCustomComboBox, public TDBFieldControl {
public:
    explicit TDBComboBox(TComponent* AOwner);
    void DoExit() override;

protected:
    void Change() override;
    void LoadFromField() override;
    void SaveToField() override;
};

// Checked when the field's text equals ValueChecked ("True" unless set),
// unchecked otherwise.
class PLATFORM_API TDBCheckBox : public TCustomCheckBox, public TDBFieldControl {
public:
    explicit TDBCheckBox(TComponent* AOwner);
    void DoExit() override;

    const std::string& ValueChecked() const { return valueChecked_; }
    void SetValueChecked(const std::string& value);
    const std::string& ValueUnchecked() const { return valueUnchecked_; }
    void SetValueUnchecked(const std::string& value);
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool value) { readOnly_ = value; }

protected:
    void Toggled() override;
    void LoadFromField() override;
    void SaveToField() override;

private:
    std::string valueChecked_ = "True";
    std::string valueUnchecked_ = "False";
    bool readOnly_ = false;
    bool loading_ = false;
};

// Shows ListField of the rows of ListSource and keeps in DataField the
// KeyField of the row picked; without a data field it only holds KeyValue.
class PLATFORM_API TDBLookupComboBox : public TCustomComboBox, public TDBFieldControl {
public:
    explicit TDBLookupComboBox(TComponent* AOwner);
    ~TDBLookupComboBox() override;

    TDataSource* ListSource() const;
    void SetListSource(TDataSource* source);
    const std::string& KeyField() const { return keyField_; }
    void SetKeyField(const std::string& value);
    const std::string& ListField() const { return listField_; }
    void SetListField(const std::string& value);
    const Variant& KeyValue() const { return keyValue_; }
    void SetKeyValue(const Variant& value);
    void DoExit() override;

    // Reads the list again from ListSource.
    void RefreshList();

    // The user picked a row of the list; the key is in the field already.
    TNotifyEvent OnCloseUp;

protected:
    void Change() override;
    void LoadFromField() override;
    void SaveToField() override;

private:
    friend class vcl::detail::ListLink;
    void ShowKeyValue();

    std::unique_ptr<vcl::detail::ListLink> listLink_;
    std::string keyField_;
    std::string listField_;
    std::vector<Variant> keys_;
    Variant keyValue_ = Variant::Null();
};

// A label showing the field's display text.
class PLATFORM_API TDBText : public TLabel, public TDBFieldControl {
public:
    explicit TDBText(TComponent* AOwner);

protected:
    void LoadFromField() override;
    void SaveToField() override {}
};
