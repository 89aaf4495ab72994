#include "platform/rtl/Variant.h"

#include <cmath>
#include <limits>

namespace {

const TFormatSettings& DefaultSettings() {
    static const TFormatSettings settings = TFormatSettings::Brazilian();
    return settings;
}

const char* TypeName(TVarType type) {
    switch (type) {
    case varEmpty: return "Empty";
    case varNull: return "Null";
    case varBoolean: return "Boolean";
    case varInteger: return "Int64";
    case varDouble: return "Double";
    case varString: return "String";
    case varDate: return "Date";
    }
    return "Unknown";
}

[[noreturn]] void CastError(TVarType from, const char* to) {
    throw EVariantTypeCastError(std::string("Could not convert variant of type (") + TypeName(from) +
                                ") into type (" + to + ")");
}

// Round half to even, as the class library rounds a number to an integer.
bool RoundToInteger(double value, std::int64_t& result) {
    const double rounded = std::nearbyint(value);
    if (!(rounded >= -9.2233720368547758e18 && rounded < 9.2233720368547758e18))
        return false;
    result = static_cast<std::int64_t>(rounded);
    return true;
}

}  // namespace

Variant::Variant(bool value) : type_(varBoolean), bool_(value) {}
Variant::Variant(IntegerTag, std::int64_t value) : type_(varInteger), int_(value) {}
Variant::Variant(double value) : type_(varDouble), double_(value) {}
Variant::Variant(const char* value) : type_(varString), string_(value) {}
Variant::Variant(std::string value) : type_(varString), string_(std::move(value)) {}

Variant Variant::Null() {
    Variant value;
    value.type_ = varNull;
    return value;
}

Variant Variant::FromDateTime(TDateTime value) {
    Variant result(value);
    result.type_ = varDate;
    return result;
}

std::string Variant::AsString() const { return AsString(DefaultSettings()); }

std::string Variant::AsString(const TFormatSettings& fs) const {
    switch (type_) {
    case varEmpty:
    case varNull: return {};
    case varBoolean: return bool_ ? "True" : "False";
    case varInteger: return IntToStr(int_);
    case varDouble: return FloatToStr(double_, fs);
    case varString: return string_;
    case varDate: return DateTimeToStr(double_, fs);
    }
    return {};
}

std::int64_t Variant::AsInteger() const { return AsInteger(DefaultSettings()); }

std::int64_t Variant::AsInteger(const TFormatSettings& fs) const {
    std::int64_t result = 0;
    switch (type_) {
    case varEmpty: return 0;
    case varNull: CastError(type_, "Integer");
    case varBoolean: return bool_ ? -1 : 0;
    case varInteger: return int_;
    case varDouble:
    case varDate:
        if (!RoundToInteger(double_, result))
            CastError(type_, "Integer");
        return result;
    case varString: {
        int asInt = 0;
        if (TryStrToInt(string_, asInt))
            return asInt;
        double asFloat = 0;
        if (!TryStrToFloat(string_, asFloat, fs) || !RoundToInteger(asFloat, result))
            CastError(type_, "Integer");
        return result;
    }
    }
    return 0;
}

double Variant::AsFloat() const { return AsFloat(DefaultSettings()); }

double Variant::AsFloat(const TFormatSettings& fs) const {
    switch (type_) {
    case varEmpty: return 0;
    case varNull: CastError(type_, "Double");
    case varBoolean: return bool_ ? -1 : 0;
    case varInteger: return static_cast<double>(int_);
    case varDouble:
    case varDate: return double_;
    case varString: {
        double value = 0;
        if (!TryStrToFloat(string_, value, fs))
            CastError(type_, "Double");
        return value;
    }
    }
    return 0;
}

bool Variant::AsBoolean() const { return AsBoolean(DefaultSettings()); }

bool Variant::AsBoolean(const TFormatSettings& fs) const {
    switch (type_) {
    case varEmpty: return false;
    case varNull: CastError(type_, "Boolean");
    case varBoolean: return bool_;
    case varInteger: return int_ != 0;
    case varDouble:
    case varDate: return double_ != 0;
    case varString: {
        if (SameText(string_, "True"))
            return true;
        if (SameText(string_, "False"))
            return false;
        double value = 0;
        if (!TryStrToFloat(string_, value, fs))
            CastError(type_, "Boolean");
        return value != 0;
    }
    }
    return false;
}

TDateTime Variant::AsDateTime() const { return AsDateTime(DefaultSettings()); }

TDateTime Variant::AsDateTime(const TFormatSettings& fs) const {
    if (type_ == varNull)
        CastError(type_, "Date");
    if (type_ != varString)
        return AsFloat(fs);
    TDateTime value = 0;
    if (!TryStrToDateTime(string_, value, fs))
        CastError(type_, "Date");
    return value;
}

bool Variant::operator==(const Variant& other) const {
    if (type_ == varNull || other.type_ == varNull)
        return type_ == other.type_;
    if (type_ == varEmpty && other.type_ == varEmpty)
        return true;
    if (type_ == varString && other.type_ == varString)
        return string_ == other.string_;
    if ((type_ == varEmpty && other.type_ == varString) || (type_ == varString && other.type_ == varEmpty))
        return string_.empty() && other.string_.empty();
    if (type_ == varInteger && other.type_ == varInteger)
        return int_ == other.int_;
    return AsFloat() == other.AsFloat();
}
