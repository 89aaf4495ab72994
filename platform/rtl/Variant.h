#pragma once

// A value of one of the simple kinds the library's code passes around:
// field values, parameters, results of look-ups. Unassigned converts to
// zero, false or empty text; Null converts only to text (empty) and fails
// otherwise with the class library's conversion error. Conversions between
// text and numbers or dates use the format settings given, by default the
// Brazilian ones.

#include "platform/rtl/Platform.h"
#include "platform/rtl/SysUtils.h"

#include <concepts>
#include <cstdint>
#include <string>

class PLATFORM_API EVariantError : public Exception {
public:
    using Exception::Exception;
};

// "Could not convert variant of type (Null) into type (Integer)".
class PLATFORM_API EVariantTypeCastError : public EVariantError {
public:
    using EVariantError::EVariantError;
};

enum TVarType { varEmpty, varNull, varBoolean, varInteger, varDouble, varString, varDate };

class PLATFORM_API Variant {
public:
    Variant() = default;  // Unassigned
    Variant(bool value);
    template <std::integral T>
        requires(!std::same_as<T, bool> && !std::same_as<T, char>)
    Variant(T value) : Variant(IntegerTag{}, static_cast<std::int64_t>(value)) {}
    Variant(char) = delete;  // a character is text: pass a string
    Variant(double value);
    Variant(const char* value);
    Variant(std::string value);

    static Variant Null();
    static Variant FromDateTime(TDateTime value);

    TVarType Type() const { return type_; }
    bool IsNull() const { return type_ == varNull; }
    bool IsEmpty() const { return type_ == varEmpty; }  // Unassigned

    // Null and Unassigned give empty text; numbers FloatToStr, dates
    // DateTimeToStr, booleans "True"/"False".
    std::string AsString() const;
    std::string AsString(const TFormatSettings& fs) const;
    // Doubles and dates round half to even; true is -1; text is parsed as an
    // integer, else as a number and rounded.
    std::int64_t AsInteger() const;
    std::int64_t AsInteger(const TFormatSettings& fs) const;
    double AsFloat() const;
    double AsFloat(const TFormatSettings& fs) const;
    // Text "True"/"False" without regard to case, or a number (not zero is true).
    bool AsBoolean() const;
    bool AsBoolean(const TFormatSettings& fs) const;
    TDateTime AsDateTime() const;
    TDateTime AsDateTime(const TFormatSettings& fs) const;

    // Null equals only Null; Unassigned equals Unassigned, zero, false and
    // empty text; numbers, dates and booleans compare as numbers; text
    // against a number is converted to a number (raising when it is none).
    bool operator==(const Variant& other) const;

private:
    struct IntegerTag {};
    Variant(IntegerTag, std::int64_t value);

    // Datasets hold one per field and row: only the member of the type is live.
    TVarType type_ = varEmpty;
    union {
        bool bool_;
        std::int64_t int_ = 0;
        double double_;  // varDouble and varDate
    };
    std::string string_;
};
