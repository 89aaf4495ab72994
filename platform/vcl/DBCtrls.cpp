// The data-aware controls over their field links: edit, memo, combo box,
// check box, look-up combo box and text.

#include "platform/vcl/DBCtrls.h"

#include "platform/rtl/TryFinally.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/NumberEntry.h"
#include "platform/vcl/QtBridge.h"
#include "platform/vcl/StandardTexts.h"

#include <QComboBox>
#include <QLineEdit>

#include <optional>

namespace vcl::detail {

// The link of a data-aware control to its field.
class FieldLink : public TDataLink {
public:
    explicit FieldLink(TDBFieldControl& control) : control_(control) {}

    std::string fieldName;
    TField* field = nullptr;
    // The control holds a value not yet written into the field.
    bool modified = false;
    // Set only while LoadFromField runs, so that UserChanged can tell the change events raised by
    // loading from a user's change and returns true without touching the dataset.
    bool loading = false;
    bool entering = false;  // going into edit state: keep what the user typed

    // Called when the link opens or closes, when the dataset changes, and when the source or field
    // name is set. When no field is found, LoadFromField runs with a null Field(), so the control
    // shows empty text.
    void Resolve() {
        TDataSet* dataSet = DataSet();
        field = Active() && dataSet && !fieldName.empty() ? dataSet->FindField(fieldName) : nullptr;
        Load();
    }

    // Clears modified first, so any pending change is dropped. TryFinally resets loading even when
    // LoadFromField throws.
    void Load() {
        modified = false;
        loading = true;
        TryFinally([&] { control_.LoadFromField(); }, [&] { loading = false; });
    }

    // modified is cleared only after SaveToField returns. A value the field refuses therefore
    // stays pending and is written again on the next exit or record update.
    void Save() {
        if (!modified || !field) return;
        control_.SaveToField();
        modified = false;
    }

protected:
    void ActiveChanged() override { Resolve(); }
    void DataSetChanged() override { Resolve(); }
    // A null field means the whole record changed. Other fields' changes leave the control alone,
    // and while Edit runs nothing is reloaded.
    void RecordChanged(TField* changed) override {
        if (!entering && (!changed || changed == field)) Load();
    }
    // The dataset asks for pending values before it posts, so a change still in the control
    // reaches the field first.
    void UpdateData() override { Save(); }

private:
    TDBFieldControl& control_;
};

// The link of a lookup box to the rows it lists.
class ListLink : public TDataLink {
public:
    explicit ListLink(TDBLookupComboBox& box) : box_(box) {}
    // Set while RefreshList rebuilds the list, so that a link event raised during the walk over
    // the rows does not start a second rebuild inside the first.
    bool refreshing = false;

protected:
    void ActiveChanged() override { box_.RefreshList(); }
    void DataSetChanged() override { box_.RefreshList(); }
    // The list shows every row wherever the cursor is: rebuilding it on a
    // scroll would move the cursor back under whoever walks the rows.
    void DataSetScrolled() override {}

private:
    TDBLookupComboBox& box_;
};

}  // namespace vcl::detail

// ------------------------------------------------------------ TDBFieldControl

TDBFieldControl::TDBFieldControl() : link_(std::make_unique<vcl::detail::FieldLink>(*this)) {}
// Defined here, where FieldLink is a complete type, because the unique_ptr member needs it to
// delete the link.
TDBFieldControl::~TDBFieldControl() = default;

TDataSource* TDBFieldControl::DataSource() const { return link_->DataSource(); }

void TDBFieldControl::SetDataSource(TDataSource* source) {
    link_->SetDataSource(source);
    // A new source means a different dataset to search, so the field is looked up again and the
    // value reloaded.
    link_->Resolve();
}

const std::string& TDBFieldControl::DataField() const { return link_->fieldName; }

void TDBFieldControl::SetDataField(const std::string& fieldName) {
    link_->fieldName = fieldName;
    link_->Resolve();
}

TField* TDBFieldControl::Field() const { return link_->field; }

// Returns true without side effects while loading or without a field. A read-only field reloads,
// undoing the typed value, and returns false. If the dataset is not in edit state it tries Edit
// and reloads on refusal or on an exception. Only after that does the change count as pending.
bool TDBFieldControl::UserChanged() {
    vcl::detail::FieldLink& link = *link_;
    if (link.loading || !link.field) return true;
    if (link.field->ReadOnly()) {
        link.Load();
        return false;
    }
    if (!link.Editing()) {
        // Edit can announce a record change, and reloading then would replace what the user just
        // typed.
        link.entering = true;
        bool editing = false;
        try {
            editing = link.Edit();
        } catch (...) {
            // Cleared before the reload and rethrow; otherwise every later record change would be
            // ignored.
            link.entering = false;
            link.Load();
            throw;
        }
        link.entering = false;
        if (!editing) {
            link.Load();
            return false;
        }
    }
    link.modified = true;
    return true;
}

void TDBFieldControl::UpdateRecord() { link_->Save(); }

namespace {

// The most a text field holds, for its edit's MaxLength; 0: no bound.
int TextSizeOf(const TField* field) {
    // A null field or a field that is not a string field yields 0. For example, a string field of
    // size 30 gives MaxLength 30.
    const auto* text = dynamic_cast<const TStringField*>(field);
    return text ? text->Size() : 0;
}

}  // namespace

// -------------------------------------------------------------------- TDBEdit

TDBEdit::TDBEdit(TComponent* AOwner) : TCustomEdit(AOwner) {}

void TDBEdit::Change() {
    // The result is ignored because, when it is false, the field's text has already been reloaded
    // into the edit.
    UserChanged();
    TCustomEdit::Change();
}

void TDBEdit::LoadFromField() {
    TField* field = Field();
    // Only a positive size sets MaxLength; any other field leaves the previous bound in place.
    if (const int size = TextSizeOf(field); size > 0) SetMaxLength(size);
    // While focused, the field's editing text is shown; otherwise its display text is shown, so a
    // display format applies only outside editing.
    SetText(!field ? std::string() : focused_ ? field->Text() : field->DisplayText());
}

namespace {

// A number field's edit follows the one rule of number edits, with no more
// decimals than the field shows once left.
std::optional<vcl::NumberEntry> NumberEntryOf(const TField* field) {
    // A null or non-number field gives no rule. The decimal separator comes from the dataset's
    // format settings, or ',' when the field has no dataset.
    const auto* number = dynamic_cast<const TNumericField*>(field);
    if (!number) return std::nullopt;
    return vcl::NumberEntry{field->DataSet() ? field->DataSet()->FormatSettings().DecimalSeparator : ',',
                            FormatFloatDecimals(number->DisplayFormat())};
}

// The first "%s" receives the typed text and the next one the field's DisplayLabel, in that order.
std::string NotAValueFor(const std::string& text, const TField& field) {
    std::string message = vcl::StandardText("'%s' is not a valid value for the field %s.");
    message.replace(message.find("%s"), 2, text);
    message.replace(message.find("%s"), 2, field.DisplayLabel());
    return message;
}

}  // namespace

void TDBEdit::KeyPress(char& key) {
    // The base handler runs first, so its handlers can cancel the key (set it to 0) before the
    // number rule sees it.
    TCustomEdit::KeyPress(key);
    const std::optional<vcl::NumberEntry> entry = NumberEntryOf(Field());
    if (key == 0 || !entry) return;
    // Key judges the character against the current text and selection and returns 0 to refuse it.
    key = entry->Key(Text(), SelStart(), SelLength(), key);
    if (key == 0) Beep();
}

bool TDBEdit::AcceptsPaste(const std::string& text) const {
    const std::optional<vcl::NumberEntry> entry = NumberEntryOf(Field());
    // Text pasted into an edit over a non-number field is always accepted.
    return !entry || entry->Holds(text);
}

bool TDBEdit::TrimsPaste() const { return NumberEntryOf(Field()).has_value(); }

void TDBEdit::SaveToField() {
    // Save calls this only when Field() is non-null.
    TField& field = *Field();
    try {
        field.SetText(Text());
    } catch (const EConvertError&) {
        // Only number fields turn a conversion error into a database error naming the field; any
        // other field's error passes on unchanged.
        if (!dynamic_cast<const TNumericField*>(&field)) throw;
        throw EDatabaseError(NotAValueFor(Text(), field));
    }
}

void TDBEdit::DoEnter() {
    focused_ = true;
    // focused_ is set first so Load shows the editing text. A pending change is not reloaded,
    // because Load would discard it.
    if (!Link().modified && Field()) Link().Load();
    TCustomEdit::DoEnter();
}

void TDBEdit::DoExit() {
    try {
        UpdateRecord();
    } catch (...) {
        // On a refused value, the text is selected and the exception rethrown before focused_ is
        // cleared and before the base DoExit runs, so the edit keeps its editing text.
        SelectAll();
        throw;
    }
    focused_ = false;
    // After a successful save, the reload switches back to the display text.
    if (Field()) Link().Load();
    TCustomEdit::DoExit();
}

// -------------------------------------------------------------------- TDBMemo

TDBMemo::TDBMemo(TComponent* AOwner) : TCustomMemo(AOwner) {}

void TDBMemo::Change() {
    UserChanged();
    TCustomMemo::Change();
}

// The memo reads and writes AsString, so it has no separate display and editing forms.
void TDBMemo::LoadFromField() {
    TField* field = Field();
    if (const int size = TextSizeOf(field); size > 0) SetMaxLength(size);
    SetText(field ? field->AsString() : std::string());
}
void TDBMemo::SaveToField() { Field()->SetAsString(Text()); }

// A refused value propagates from UpdateRecord before the base DoExit runs, without selecting the
// text.
void TDBMemo::DoExit() {
    UpdateRecord();
    TCustomMemo::DoExit();
}

// ---------------------------------------------------------------- TDBComboBox

TDBComboBox::TDBComboBox(TComponent* AOwner) : TCustomComboBox(AOwner, csDropDown) {}

void TDBComboBox::Change() {
    UserChanged();
    TCustomComboBox::Change();
}

void TDBComboBox::LoadFromField() { SetText(Field() ? Field()->Text() : std::string()); }
void TDBComboBox::SaveToField() { Field()->SetText(Text()); }

void TDBComboBox::DoExit() {
    UpdateRecord();
    TCustomComboBox::DoExit();
}

// ---------------------------------------------------------------- TDBCheckBox

TDBCheckBox::TDBCheckBox(TComponent* AOwner) : TCustomCheckBox(AOwner) {}

void TDBCheckBox::SetValueChecked(const std::string& value) {
    valueChecked_ = value;
    // Reloads so that the box's state follows the new rule at once.
    Link().Load();
}

void TDBCheckBox::SetValueUnchecked(const std::string& value) {
    valueUnchecked_ = value;
    Link().Load();
}

void TDBCheckBox::Toggled() {
    // Setting the state from LoadFromField passes straight to the base handler without starting an
    // edit.
    if (!loading_) {
        if (readOnly_) {
            // The reload puts back the state the field holds, undoing the user's toggle.
            Link().Load();
            return;
        }
        // A refused edit has already reloaded the state, so handlers do not hear of the undone
        // toggle.
        if (!UserChanged()) return;
    }
    TCustomCheckBox::Toggled();
}

void TDBCheckBox::LoadFromField() {
    TField* field = Field();
    TCheckBoxState state = cbUnchecked;
    // A null field shows grayed only when AllowGrayed is set. The text comparison ignores case, so
    // "true" matches the default "True"; any other text, such as "False" or "X", shows unchecked.
    if (field && field->IsNull() && AllowGrayed()) state = cbGrayed;
    else if (field && SameText(field->Text(), valueChecked_)) state = cbChecked;
    loading_ = true;
    SetState(state);
    loading_ = false;
}

void TDBCheckBox::SaveToField() { Field()->SetText(Checked() ? valueChecked_ : valueUnchecked_); }

void TDBCheckBox::DoExit() {
    UpdateRecord();
    TCustomCheckBox::DoExit();
}

// ---------------------------------------------------------- TDBLookupComboBox

TDBLookupComboBox::TDBLookupComboBox(TComponent* AOwner)
    : TCustomComboBox(AOwner, csDropDownList), listLink_(std::make_unique<vcl::detail::ListLink>(*this)) {}

// Defined here, where ListLink is complete, for the unique_ptr member.
TDBLookupComboBox::~TDBLookupComboBox() = default;

TDataSource* TDBLookupComboBox::ListSource() const { return listLink_->DataSource(); }

void TDBLookupComboBox::SetListSource(TDataSource* source) {
    listLink_->SetDataSource(source);
    RefreshList();
}

void TDBLookupComboBox::SetKeyField(const std::string& value) {
    keyField_ = value;
    RefreshList();
}

void TDBLookupComboBox::SetListField(const std::string& value) {
    listField_ = value;
    RefreshList();
}

// Only changes what the box shows; nothing is written into the field.
void TDBLookupComboBox::SetKeyValue(const Variant& value) {
    keyValue_ = value;
    ShowKeyValue();
}

void TDBLookupComboBox::RefreshList() {
    if (listLink_->refreshing) return;
    listLink_->refreshing = true;
    keys_.clear();
    Items().Clear();
    TDataSet* dataSet = listLink_->DataSet();
    // Without an open dataset or a key field found by KeyField, the list stays empty.
    TField* key = dataSet && dataSet->Active() ? dataSet->FindField(keyField_) : nullptr;
    if (key) {
        // Only the name before the first ';' is shown; for example, "Name;City" shows Name. When
        // no field has that name, the key's display text is shown instead.
        const std::string shownName = listField_.substr(0, listField_.find(';'));
        TField* shown = dataSet->FindField(shownName);
        // The cursor position is saved so that walking the rows does not leave the dataset on its
        // last row. A zero bookmark is not restored.
        const TBookmark position = dataSet->GetBookmark();
        dataSet->DisableControls();
        try {
            for (dataSet->First(); !dataSet->Eof(); dataSet->Next()) {
                keys_.push_back(key->Value());
                Items().Add(shown ? shown->DisplayText() : key->DisplayText());
            }
            if (position && dataSet->BookmarkValid(position)) dataSet->GotoBookmark(position);
        } catch (...) {
            // Controls are re-enabled and the guard cleared before rethrowing, or later refreshes
            // would be skipped.
            dataSet->EnableControls();
            listLink_->refreshing = false;
            throw;
        }
        dataSet->EnableControls();
    }
    listLink_->refreshing = false;
    ShowKeyValue();
}

// Picks the first matching key; no match gives index -1, which clears the selection. Null keys and
// a null or empty KeyValue match nothing. If either side is a string, the two are compared as
// strings; otherwise they are compared as numbers, so an integer 3 matches a float 3.0.
void TDBLookupComboBox::ShowKeyValue() {
    int index = -1;
    for (size_t i = 0; i < keys_.size() && index < 0; ++i) {
        const Variant& key = keys_[i];
        if (key.IsNull() || keyValue_.IsNull() || keyValue_.IsEmpty()) continue;
        const bool same = key.Type() == varString || keyValue_.Type() == varString
                              ? key.AsString() == keyValue_.AsString()
                              : key.AsFloat() == keyValue_.AsFloat();
        if (same) index = static_cast<int>(i);
    }
    SetItemIndex(index);
}

void TDBLookupComboBox::LoadFromField() {
    // With a field, its value is taken. With a DataField name but no field (dataset closed), Null
    // is taken. With no DataField, KeyValue keeps what code set.
    if (Field()) keyValue_ = Field()->Value();
    else if (!DataField().empty()) keyValue_ = Variant::Null();
    ShowKeyValue();
}

void TDBLookupComboBox::SaveToField() { Field()->SetValue(keyValue_); }

void TDBLookupComboBox::Change() {
    const int index = ItemIndex();
    // An index of -1 or one past the keys is ignored.
    if (index < 0 || index >= static_cast<int>(keys_.size())) return;
    keyValue_ = keys_[static_cast<size_t>(index)];
    if (Field()) {
        // On refusal, UserChanged has reloaded keyValue_ and the selection from the field.
        if (!UserChanged()) return;
        // Written at once rather than on exit, so the field already holds the key when Click and
        // OnCloseUp run.
        UpdateRecord();
    }
    Click();
    if (OnCloseUp) OnCloseUp(this);
}

void TDBLookupComboBox::DoExit() {
    UpdateRecord();
    TCustomComboBox::DoExit();
}

// -------------------------------------------------------------------- TDBText

TDBText::TDBText(TComponent* AOwner) : TLabel(AOwner) { SetAutoSize(false); }

// The label cannot be changed by the user, so SaveToField does nothing.
void TDBText::LoadFromField() { SetCaption(Field() ? Field()->DisplayText() : std::string()); }
