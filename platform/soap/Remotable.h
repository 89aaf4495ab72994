#pragma once

// The remotable base class of every data contract and the runtime's value
// classes for dateTime and decimal, with the built-in XML Schema types.

#include "platform/rtl/Platform.h"
#include "platform/soap/TypInfo.h"

#include <cstdint>
#include <string>
#include <string_view>

class PLATFORM_API TRemotable {
public:
    TRemotable() = default;
    virtual ~TRemotable();
    TRemotable(const TRemotable&) = delete;
    TRemotable& operator=(const TRemotable&) = delete;

    // The description of the object's own class.
    virtual const TTypeInfo& ClassInfo() const = 0;
};

// An XML Schema dateTime: date, time of day, fraction of second and, when
// known, the offset from UTC.
class PLATFORM_API TXSDateTime : public TRemotable {
public:
    TXSDateTime() = default;
    TXSDateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);

    int Year = 1;
    int Month = 1;
    int Day = 1;
    int Hour = 0;
    int Minute = 0;
    int Second = 0;
    int Millisecond = 0;
    bool HasOffset = false;
    int OffsetMinutes = 0;  // east of UTC

    // "2024-03-05T14:30:00", with ".250" for a fraction and "Z" or "-03:00" for an offset.
    std::string NativeToXS() const;

    const TTypeInfo& ClassInfo() const override;
    static const TTypeInfo TypeInfo;
};

// An exact decimal number, held as its XML Schema text.
class PLATFORM_API TXSDecimal : public TRemotable {
public:
    TXSDecimal() = default;
    explicit TXSDecimal(std::string decimalString) : DecimalString(std::move(decimalString)) {}

    std::string DecimalString = "0";

    std::string NativeToXS() const { return DecimalString; }

    const TTypeInfo& ClassInfo() const override;
    static const TTypeInfo TypeInfo;
};

// The XML Schema namespace and the built-in simple types, which the
// remotable-type registry holds from its creation on.
PLATFORM_API extern const TXSNamespace XMLSchemaNamespace;
PLATFORM_API extern const TTypeInfo XSString;
PLATFORM_API extern const TTypeInfo XSInt;
PLATFORM_API extern const TTypeInfo XSLong;
PLATFORM_API extern const TTypeInfo XSSmallInt;
PLATFORM_API extern const TTypeInfo XSByte;
PLATFORM_API extern const TTypeInfo XSBoolean;
PLATFORM_API extern const TTypeInfo XSDouble;
PLATFORM_API extern const TTypeInfo XSAnyType;
