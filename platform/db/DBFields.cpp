// Fields and their conversions, the field list, and parameters and their
// list.

#include "platform/db/DB.h"

#include "platform/db/EngineFormat.h"
#include "platform/db/SqlScanner.h"

#include <cmath>
#include <istream>
#include <iterator>
#include <ostream>

void DatabaseError(const std::string& message, const TComponent* component) {
    if (component && !component->Name().empty()) throw EDatabaseError(component->Name() + ": " + message);
    throw EDatabaseError(message);
}

TLocateOptions::TLocateOptions(std::initializer_list<TLocateOption> options) {
    for (TLocateOption option : options) bits_ |= 1u << option;
}

// ------------------------------------------------------------------- TField

namespace {

bool IsNothing(const Variant& value) { return value.IsNull() || value.IsEmpty(); }

bool IsEmptyText(const Variant& value) { return value.Type() == varString && value.Text().empty(); }

}  // namespace

TField::TField(TDataSet* dataSet, std::string fieldName, TFieldType dataType, int size)
    : TComponent(nullptr), dataSet_(dataSet), fieldName_(std::move(fieldName)), dataType_(dataType), size_(size) {}

TField::~TField() = default;

std::string TField::DisplayLabel() const { return displayLabel_.empty() ? fieldName_ : displayLabel_; }

const TFormatSettings& TField::Settings() const { return dataSet_->FormatSettings(); }

Variant TField::Value() const { return dataSet_->FieldValue(index_); }

void TField::SetValue(const Variant& value) {
    if (readOnly_) DatabaseError("Field '" + DisplayName() + "' cannot be modified");
    dataSet_->StoreFieldValue(*this, Coerce(value));
}

bool TField::IsNull() const { return IsNothing(dataSet_->FieldValue(index_)); }

std::string TField::AsString() const {
    const Variant& value = dataSet_->FieldValue(index_);
    return IsNothing(value) ? std::string() : value.AsString(Settings());
}

void TField::SetAsString(const std::string& value) { SetValue(Variant(value)); }

int TField::AsInteger() const {
    const Variant& value = dataSet_->FieldValue(index_);
    return IsNothing(value) ? 0 : static_cast<int>(value.AsInteger(Settings()));
}

double TField::AsFloat() const {
    const Variant& value = dataSet_->FieldValue(index_);
    return IsNothing(value) ? 0.0 : value.AsFloat(Settings());
}

TDateTime TField::AsDateTime() const {
    const Variant& value = dataSet_->FieldValue(index_);
    return IsNothing(value) ? 0.0 : value.AsDateTime(Settings());
}

bool TField::AsBoolean() const {
    const Variant& value = dataSet_->FieldValue(index_);
    return IsNothing(value) ? false : value.AsBoolean(Settings());
}

Variant TField::OldValue() const { return dataSet_->OldFieldValue(index_); }

std::string TField::GetText(bool displayText) const {
    std::string text;
    if (OnGetText) OnGetText(const_cast<TField*>(this), text, displayText);
    else text = FormatText(dataSet_->FieldValue(index_), displayText);
    return text;
}

Variant TField::Convert(const Variant& value) const {
    if (IsNothing(value) || IsEmptyText(value)) return Variant::Null();
    return Variant(value.AsString(Settings()));
}

std::string TField::FormatText(const Variant& value, bool) const {
    return IsNothing(value) ? std::string() : value.AsString(Settings());
}

TStringField::TStringField(TDataSet* dataSet, std::string fieldName, int size)
    : TField(dataSet, std::move(fieldName), ftString, size) {}

TFloatField::TFloatField(TDataSet* dataSet, std::string fieldName)
    : TNumericField(dataSet, std::move(fieldName), ftFloat, 0) {}

Variant TFloatField::Convert(const Variant& value) const {
    if (IsNothing(value) || IsEmptyText(value)) return Variant::Null();
    if (value.Type() == varString) return Variant(StrToFloat(value.AsString(), Settings()));
    if (value.Type() == varInteger) return Variant::Number(value.AsInteger());
    return Variant(value.AsFloat());
}

// Without a format a number shows as the session writes it, every digit, so
// that what a grid shows is what a filter on it compares. Edited without an
// edit format, it shows what it shows once left but for the thousand
// separators, so that every key works on what it shows.
std::string TFloatField::FormatText(const Variant& value, bool displayText) const {
    if (IsNothing(value)) return {};
    const double number = value.AsFloat();
    if (!displayText && !EditFormat().empty()) return FormatFloat(EditFormat(), number, Settings());
    if (DisplayFormat().empty())
        return value.Type() == varInteger ? std::to_string(value.AsInteger())
                                          : dbengine::NumberText(number, Settings().DecimalSeparator);
    std::string text = FormatFloat(DisplayFormat(), number, Settings());
    if (!displayText) std::erase(text, Settings().ThousandSeparator);
    return text;
}

TDateTimeField::TDateTimeField(TDataSet* dataSet, std::string fieldName)
    : TField(dataSet, std::move(fieldName), ftDateTime, 0) {}

Variant TDateTimeField::Convert(const Variant& value) const {
    if (IsNothing(value) || IsEmptyText(value)) return Variant::Null();
    if (value.Type() == varString) return Variant::FromDateTime(StrToDateTime(value.AsString(), Settings()));
    return Variant::FromDateTime(value.AsFloat());
}

std::string TDateTimeField::FormatText(const Variant& value, bool displayText) const {
    if (IsNothing(value)) return {};
    if (displayText && !displayFormat_.empty()) return FormatDateTime(displayFormat_, value.AsDateTime(), Settings());
    return DateTimeToStr(value.AsDateTime(), Settings());
}

TBlobField::TBlobField(TDataSet* dataSet, std::string fieldName) : TBlobField(dataSet, std::move(fieldName), ftBlob) {}

TBlobField::TBlobField(TDataSet* dataSet, std::string fieldName, TFieldType dataType)
    : TField(dataSet, std::move(fieldName), dataType, 0) {}

std::string TBlobField::FormatText(const Variant& value, bool) const {
    std::string tag = DisplayTag();
    if (IsNothing(value)) tag = tag.substr(0, 1) + LowerCase(tag.substr(1));
    return "(" + tag + ")";
}

void TBlobField::LoadFromStream(std::istream& stream) {
    SetAsString(std::string(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()));
}

void TBlobField::SaveToStream(std::ostream& stream) const { stream << AsString(); }

TMemoField::TMemoField(TDataSet* dataSet, std::string fieldName) : TBlobField(dataSet, std::move(fieldName), ftMemo) {}

// ------------------------------------------------------------------ TFields

void TFields::OutOfBounds(int index) {
    throw EDatabaseError("List index out of bounds (" + std::to_string(index) + ")");
}

TField* TFields::FindField(const std::string& fieldName) const {
    for (const auto& field : fields_)
        if (SameText(field->FieldName(), fieldName)) return field.get();
    return nullptr;
}

void TFields::Add(std::unique_ptr<TField> field) {
    field->index_ = Count();
    fields_.push_back(std::move(field));
}

// ------------------------------------------------------------------- TParam

namespace {

TFieldType DataTypeOf(const Variant& value) {
    switch (value.Type()) {
        case varString: return ftString;
        case varInteger: return ftInteger;
        case varDouble: return ftFloat;
        case varDate: return ftDateTime;
        case varBoolean: return ftBoolean;
        default: return ftUnknown;
    }
}

}  // namespace

void TParam::SetValue(const Variant& value) {
    value_ = value;
    if (dataType_ == ftUnknown) dataType_ = DataTypeOf(value);
}

void TParam::Set(TFieldType dataType, const Variant& value) {
    dataType_ = dataType;
    value_ = value;
}

void TParam::AssignValue(const TParam& source) {
    dataType_ = source.dataType_;
    value_ = source.value_;
}

Variant TParam::BindValue() const {
    if (dataType_ == ftUnknown) {
        if (value_.IsEmpty()) DatabaseError("No value for parameter '" + name_ + "'");
        return value_;
    }
    if (IsNull()) return Variant::Null();
    switch (dataType_) {
        case ftSmallint:
        case ftInteger:
        case ftWord:
        case ftAutoInc: return Variant(value_.AsInteger());
        case ftFloat:
        case ftCurrency:
        case ftBCD: return Variant(value_.AsFloat());
        case ftDate: return Variant::FromDateTime(std::floor(value_.AsDateTime()));
        case ftTime:
        case ftDateTime: return Variant::FromDateTime(value_.AsDateTime());
        case ftBoolean: return Variant(value_.AsBoolean());
        default: return Variant(value_.AsString());
    }
}

// ------------------------------------------------------------------ TParams

TParam* TParams::Items(int index) const {
    if (index < 0 || index >= Count()) throw EDatabaseError("List index out of bounds (" + std::to_string(index) + ")");
    return items_[static_cast<std::size_t>(index)].get();
}

TParam* TParams::FindParam(const std::string& name) const {
    for (const auto& param : items_)
        if (SameText(param->Name(), name)) return param.get();
    return nullptr;
}

TParam* TParams::ParamByName(const std::string& name) const {
    TParam* param = FindParam(name);
    if (!param) DatabaseError("Parameter '" + name + "' not found");
    return param;
}

std::vector<std::string> TParams::ParseSQL(const std::string& sql) {
    using Kind = dbengine::SqlToken::Kind;
    std::vector<std::string> names;
    dbengine::SqlScanner scanner(sql);
    for (dbengine::SqlToken t = scanner.Next(); t.kind != Kind::End; t = scanner.Next()) {
        if (t.kind != Kind::Bind) continue;
        std::string name(scanner.Spelling(t).substr(1));
        bool known = false;
        for (const auto& existing : names) known = known || SameText(existing, name);
        if (!known) names.push_back(std::move(name));
    }
    return names;
}

void TParams::Rebuild(const std::vector<std::string>& names) {
    std::vector<std::unique_ptr<TParam>> rebuilt;
    for (const auto& name : names) {
        auto param = std::make_unique<TParam>(name);
        if (const TParam* previous = FindParam(name)) param->AssignValue(*previous);
        rebuilt.push_back(std::move(param));
    }
    items_ = std::move(rebuilt);
}
