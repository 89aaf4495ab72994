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
    throw EVariantTypeCastError(std::string("Could not convert variant of type (") + TypeName(from) + ") into type (" +
                                to + ")");
}

// Round half to even, as the class library rounds a number to an integer.
bool RoundToInteger(double value, std::int64_t& result) {
    const double rounded = std::nearbyint(value);
    if (!(rounded >= -9.2233720368547758e18 && rounded < 9.2233720368547758e18)) return false;
    result = static_cast<std::int64_t>(rounded);
    return true;
}

}  // namespace

Variant::Variant(const char* value) : Variant(std::string_view(value)) {}
Variant::Variant(const std::string& value) : Variant(std::string_view(value)) {}
Variant::Variant(std::string_view value) : type_(varString) { SetText(value); }

void Variant::SetText(std::string_view text) {
    if (text.size() <= kInlineText) {
        std::memcpy(bytes_, text.data(), text.size());
        textSize_ = static_cast<std::uint8_t>(text.size());
        return;
    }
    char* block = static_cast<char*>(::operator new(sizeof(std::size_t) + text.size()));
    const std::size_t size = text.size();
    std::memcpy(block, &size, sizeof size);
    std::memcpy(block + sizeof size, text.data(), size);
    SetPayload(block);
    textSize_ = kHeapText;
}

void Variant::FreeHeapText() { ::operator delete(Payload<char*>()); }

std::string_view Variant::Text() const {
    if (type_ != varString) return {};
    if (textSize_ != kHeapText) return {bytes_, textSize_};
    const char* block = Payload<const char*>();
    std::size_t size;
    std::memcpy(&size, block, sizeof size);
    return {block + sizeof size, size};
}

std::string Variant::AsString() const { return AsString(DefaultSettings()); }

std::string Variant::AsString(const TFormatSettings& fs) const {
    switch (Type()) {
        case varEmpty:
        case varNull: return {};
        case varBoolean: return Payload<bool>() ? "True" : "False";
        case varInteger: return IntToStr(Payload<std::int64_t>());
        case varDouble: return FloatToStr(Payload<double>(), fs);
        case varString: return std::string(Text());
        case varDate: return DateTimeToStr(Payload<double>(), fs);
    }
    return {};
}

std::int64_t Variant::AsInteger() const { return AsInteger(DefaultSettings()); }

std::int64_t Variant::AsInteger(const TFormatSettings& fs) const {
    std::int64_t result = 0;
    switch (Type()) {
        case varEmpty: return 0;
        case varNull: CastError(Type(), "Integer");
        case varBoolean: return Payload<bool>() ? -1 : 0;
        case varInteger: return Payload<std::int64_t>();
        case varDouble:
        case varDate:
            if (!RoundToInteger(Payload<double>(), result)) CastError(Type(), "Integer");
            return result;
        case varString: {
            int asInt = 0;
            if (TryStrToInt(std::string(Text()), asInt)) return asInt;
            double asFloat = 0;
            if (!TryStrToFloat(std::string(Text()), asFloat, fs) || !RoundToInteger(asFloat, result))
                CastError(Type(), "Integer");
            return result;
        }
    }
    return 0;
}

double Variant::AsFloat() const { return AsFloat(DefaultSettings()); }

double Variant::AsFloat(const TFormatSettings& fs) const {
    switch (Type()) {
        case varEmpty: return 0;
        case varNull: CastError(Type(), "Double");
        case varBoolean: return Payload<bool>() ? -1 : 0;
        case varInteger: return static_cast<double>(Payload<std::int64_t>());
        case varDouble:
        case varDate: return Payload<double>();
        case varString: {
            double value = 0;
            if (!TryStrToFloat(std::string(Text()), value, fs)) CastError(Type(), "Double");
            return value;
        }
    }
    return 0;
}

bool Variant::AsBoolean() const { return AsBoolean(DefaultSettings()); }

bool Variant::AsBoolean(const TFormatSettings& fs) const {
    switch (Type()) {
        case varEmpty: return false;
        case varNull: CastError(Type(), "Boolean");
        case varBoolean: return Payload<bool>();
        case varInteger: return Payload<std::int64_t>() != 0;
        case varDouble:
        case varDate: return Payload<double>() != 0;
        case varString: {
            if (SameText(std::string(Text()), "True")) return true;
            if (SameText(std::string(Text()), "False")) return false;
            double value = 0;
            if (!TryStrToFloat(std::string(Text()), value, fs)) CastError(Type(), "Boolean");
            return value != 0;
        }
    }
    return false;
}

TDateTime Variant::AsDateTime() const { return AsDateTime(DefaultSettings()); }

TDateTime Variant::AsDateTime(const TFormatSettings& fs) const {
    if (type_ == varNull) CastError(Type(), "Date");
    if (type_ != varString) return AsFloat(fs);
    TDateTime value = 0;
    if (!TryStrToDateTime(std::string(Text()), value, fs)) CastError(Type(), "Date");
    return value;
}

bool Variant::operator==(const Variant& other) const {
    if (type_ == varNull || other.type_ == varNull) return type_ == other.type_;
    if (type_ == varEmpty && other.type_ == varEmpty) return true;
    if (type_ == varString && other.type_ == varString) return Text() == other.Text();
    if ((type_ == varEmpty && other.type_ == varString) || (type_ == varString && other.type_ == varEmpty))
        return Text().empty() && other.Text().empty();
    if (type_ == varInteger && other.type_ == varInteger)
        return Payload<std::int64_t>() == other.Payload<std::int64_t>();
    return AsFloat() == other.AsFloat();
}
