// The remotable base, and the type records of the built-in XML Schema types
// and of the runtime's dateTime and decimal classes.

#include "platform/soap/Remotable.h"

#include <cstdio>
#include <cstdlib>

namespace {

std::string Verbatim(std::string_view name) { return std::string(name); }

constexpr TTypeInfo Scalar(std::string_view name, std::string_view xmlName) {
    return {.Kind = TTypeKind::Scalar, .Name = name, .XmlName = xmlName, .Namespace = &XMLSchemaNamespace};
}

}  // namespace

constinit const TXSNamespace XMLSchemaNamespace{"http://www.w3.org/2001/XMLSchema", &Verbatim};
constinit const TTypeInfo XSString = Scalar("string", "string");
constinit const TTypeInfo XSInt = Scalar("int", "int");
constinit const TTypeInfo XSLong = Scalar("long", "long");
constinit const TTypeInfo XSSmallInt = Scalar("SmallInt", "short");
constinit const TTypeInfo XSByte = Scalar("Byte", "unsignedByte");
constinit const TTypeInfo XSBoolean = Scalar("boolean", "boolean");
constinit const TTypeInfo XSDouble = Scalar("double", "double");
constinit const TTypeInfo XSAnyType = Scalar("Variant", "anyType");
constinit const TTypeInfo TXSDateTime::TypeInfo = Scalar("TXSDateTime", "dateTime");
constinit const TTypeInfo TXSDecimal::TypeInfo = Scalar("TXSDecimal", "decimal");

TRemotable::~TRemotable() = default;

TXSDateTime::TXSDateTime(int year, int month, int day, int hour, int minute, int second, int millisecond)
    : Year(year), Month(month), Day(day), Hour(hour), Minute(minute), Second(second), Millisecond(millisecond) {}

std::string TXSDateTime::NativeToXS() const {
    char text[48];
    int length =
        std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", Year, Month, Day, Hour, Minute, Second);
    if (Millisecond != 0) length += std::snprintf(text + length, sizeof text - length, ".%03d", Millisecond);
    if (HasOffset && OffsetMinutes == 0) {
        std::snprintf(text + length, sizeof text - length, "Z");
    } else if (HasOffset) {
        const int offset = std::abs(OffsetMinutes);
        std::snprintf(text + length, sizeof text - length, "%c%02d:%02d", OffsetMinutes < 0 ? '-' : '+', offset / 60,
                      offset % 60);
    }
    return text;
}

const TTypeInfo& TXSDateTime::ClassInfo() const { return TypeInfo; }
const TTypeInfo& TXSDecimal::ClassInfo() const { return TypeInfo; }
