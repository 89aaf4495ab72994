// The variant's kinds, its text kept inline or on the heap, and its
// conversions.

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
Variant::Variant(std::string_view value) { SetText(value); }

void Variant::SetText(std::string_view text) {
    if (text.size() <= kInlineText) {
        std::uint64_t words[2] = {0, Meta(varString, text.size())};
        std::memcpy(words, text.data(), text.size());
        words_[0] = words[0];
        words_[1] = words[1];
        return;
    }
    char* block = static_cast<char*>(::operator new(sizeof(std::size_t) + text.size()));
    const std::size_t size = text.size();
    std::memcpy(block, &size, sizeof size);
    std::memcpy(block + sizeof size, text.data(), size);
    SetPayload(block);
    words_[1] = Meta(varString, kHeapText);
}

void Variant::FreeHeapText() { ::operator delete(Payload<char*>()); }

std::string_view Variant::Text() const {
    if (Type() != varString) return {};
    if (!HoldsHeapText()) return {reinterpret_cast<const char*>(words_), (words_[1] >> 48) & 0xFF};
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
    if (Type() == varNull) CastError(Type(), "Date");
    if (Type() != varString) return AsFloat(fs);
    TDateTime value = 0;
    if (!TryStrToDateTime(std::string(Text()), value, fs)) CastError(Type(), "Date");
    return value;
}

bool Variant::operator==(const Variant& other) const {
    if (Type() == varNull || other.Type() == varNull) return Type() == other.Type();
    if (Type() == varEmpty && other.Type() == varEmpty) return true;
    if (Type() == varString && other.Type() == varString) return Text() == other.Text();
    if ((Type() == varEmpty && other.Type() == varString) || (Type() == varString && other.Type() == varEmpty))
        return Text().empty() && other.Text().empty();
    if (Type() == varInteger && other.Type() == varInteger)
        return Payload<std::int64_t>() == other.Payload<std::int64_t>();
    return AsFloat() == other.AsFloat();
}
