#pragma once

// A value of one of the simple kinds the library's code passes around:
// field values, parameters, results of look-ups. Unassigned converts to
// zero, false or empty text; Null converts only to text (empty) and fails
// otherwise with the class library's conversion error. Conversions between
// text and numbers or dates use the format settings given, by default the
// Brazilian ones.

#include "platform/rtl/Platform.h"
#include "platform/rtl/SysUtils.h"

#include <bit>
#include <concepts>
#include <cstring>
#include <cstdint>
#include <string>
#include <string_view>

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

static_assert(std::endian::native == std::endian::little, "Variant keeps inline text before its size and type");

class PLATFORM_API Variant {
public:
    Variant() = default;  // Unassigned
    // The scalar kinds inline: a fetch makes one per field and row.
    Variant(bool value) : words_{0, Meta(varBoolean)} { SetPayload(value); }
    template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char>) Variant(T value)
        : Variant(IntegerTag{}, static_cast<std::int64_t>(value)) {}
    Variant(char) = delete;  // a character is text: pass a string
    Variant(double value) : words_{0, Meta(varDouble)} { SetPayload(value); }
    Variant(const char* value);
    Variant(const std::string& value);
    Variant(std::string_view value);

    // Inline: a dataset copies, moves and frees one per field and row.
    Variant(const Variant& other) : words_{other.words_[0], other.words_[1]} {
        if (HoldsHeapText()) SetText(other.Text());
    }
    Variant(Variant&& other) noexcept : words_{other.words_[0], other.words_[1]} { other.words_[1] = Meta(varEmpty); }
    Variant& operator=(Variant other) noexcept {
        if (HoldsHeapText()) FreeHeapText();
        words_[0] = other.words_[0];
        words_[1] = other.words_[1];
        other.words_[1] = Meta(varEmpty);
        return *this;
    }
    ~Variant() {
        if (HoldsHeapText()) FreeHeapText();
    }

    static Variant Null() {
        Variant value;
        value.words_[1] = Meta(varNull);
        return value;
    }
    // A number as a database keeps it: a double, or the integer itself
    // where no double holds it (past 2^53), so that its every digit stays.
    static Variant Number(std::int64_t value) {
        constexpr double kPastInt64 = 9223372036854775808.0;
        const auto asDouble = static_cast<double>(value);
        if (asDouble < kPastInt64 && static_cast<std::int64_t>(asDouble) == value) return Variant(asDouble);
        return Variant(value);
    }
    static Variant FromDateTime(TDateTime value) {
        Variant result(value);
        result.words_[1] = Meta(varDate);
        return result;
    }

    TVarType Type() const { return static_cast<TVarType>(words_[1] >> 56); }
    bool IsNull() const { return Type() == varNull; }
    bool IsEmpty() const { return Type() == varEmpty; }  // Unassigned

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

    // The text of a varString without copying it; empty for other types.
    std::string_view Text() const;

private:
    struct IntegerTag {};
    Variant(IntegerTag, std::int64_t value) : words_{0, Meta(varInteger)} { SetPayload(value); }

    // Datasets hold one per field and row, so a variant takes 16 bytes:
    // text of up to kInlineText bytes lives inside it, longer text in one
    // heap block (its size, then the bytes); other values are a payload in
    // the first 8 bytes.
    static constexpr std::size_t kInlineText = 14;
    static constexpr std::uint8_t kHeapText = 0xFF;

    template <class T> T Payload() const {
        T value;
        std::memcpy(&value, &words_[0], sizeof value);
        return value;
    }
    template <class T> void SetPayload(T value) { std::memcpy(&words_[0], &value, sizeof value); }
    // The second word of a value of the type without text: the type is its
    // top byte, the size of inline text the one below.
    static constexpr std::uint64_t Meta(TVarType type, std::uint64_t textSize = 0) {
        return static_cast<std::uint64_t>(type) << 56 | textSize << 48;
    }
    bool HoldsHeapText() const { return words_[1] >> 48 == Meta(varString, kHeapText) >> 48; }
    void SetText(std::string_view text);
    void FreeHeapText();

    // Two words, copied whole: a copy in smaller pieces makes the next read of
    // the copy wait (the processor forwards a store only to a read within it),
    // at one copy per field and row. Inline text fills the bytes before the
    // size and the type.
    std::uint64_t words_[2] = {0, Meta(varEmpty)};
};
