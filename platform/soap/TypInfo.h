#pragma once

// What the SOAP runtime knows of a type at run time: its kind, names and
// namespace, and for a data contract its elements in wire order with their
// types, marks and access. The descriptions are constant data of the module
// that declares the types (see DataContract.h).

#include "platform/rtl/Platform.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class TRemotable;
struct TTypeInfo;

// Marks of an element (and of an operation's parameter or return element),
// summed into one number.
enum TXMLMark : std::uint8_t {
    xoNone = 0,
    xoOptional = 1,     // may be left out; written only when its stored test is true
    xoUnbounded = 2,    // array items stand directly in the parent, no wrapping element
    xoNillable = 4,     // an absent object travels as nil="true"
    xoUnqualified = 8,  // name written without namespace
    xoReference = 128,  // reference to a global element declared elsewhere
};

enum class TTypeKind : std::uint8_t { Scalar, Enumeration, Array, Contract, ElementClass };

// A namespace as the declarations name it; the declaring module turns the
// name into the URI, so that the roots of its URIs stay settings.
struct TXSNamespace {
    std::string_view Name;
    std::string (*Resolve)(std::string_view name);

    std::string URI() const { return Resolve(Name); }
};

// One element's value as a writer sees it.
struct TXSValue {
    enum TShape : std::uint8_t { Text, Object, Array, Absent, Markup };

    TShape Shape = Absent;
    std::string Content{};               // Text: the value's XML Schema text; Markup: an XML document
    const TRemotable* Nested = nullptr;  // Object: the nested contract
    std::vector<TXSValue> Items{};       // Array: the items in index order
};

struct TElementInfo {
    std::string_view Name;
    const TTypeInfo* Type;
    std::uint8_t Marks;
    bool (*Stored)(const TRemotable& contract);
    TXSValue (*Read)(const TRemotable& contract);
};

struct TTypeInfo {
    TTypeKind Kind = TTypeKind::Scalar;
    std::string_view Name = {};     // the type's own name
    std::string_view XmlName = {};  // its XML type name
    const TXSNamespace* Namespace = nullptr;
    std::span<const TElementInfo> Elements = {};    // contract and element class, in wire order
    const TTypeInfo* Parent = nullptr;              // element class: its contract
    std::span<const std::string_view> Values = {};  // enumeration, in ordinal order
    const TTypeInfo* ItemType = nullptr;            // array of plain values: the item type
    std::string_view ItemContractName = {};         // array of contracts: the item contract's own name
    std::string_view ItemXmlName = {};              // array: the name of its item elements
    bool RegistersItemName = true;                  // array: holders register ItemXmlName as their item name

    // Array: the item type's own name, under which it is registered. An
    // array of contracts is declared before its item's description exists,
    // so it names its item.
    std::string_view ItemTypeName() const { return ItemType ? ItemType->Name : ItemContractName; }
};

// A port type's type information: its operations in declaration order, each
// with its parameters in order and its result type (none for a procedure).
// A parameter's flags say whether it may be nil (xoNillable); its mode how it
// is passed.
enum class TParamMode : std::uint8_t {
    In,           // sent
    InReference,  // sent, passed by reference
    InOut,        // sent and replaced by the reply's value
    Out,          // only received
};

struct TParamInfo {
    std::string_view Name;
    const TTypeInfo* Type;
    std::uint8_t Flags = xoNone;
    TParamMode Mode = TParamMode::In;
};

struct TMethodInfo {
    std::string_view Name;
    std::span<const TParamInfo> Params;
    const TTypeInfo* Result;
};

struct TInterfaceInfo {
    std::string_view Name;
    std::span<const TMethodInfo> Methods = {};
    std::string_view Guid = {};  // the interface identifier, "{...}"
};
