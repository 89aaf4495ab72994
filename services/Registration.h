#pragma once

// Registration of a binding with the SOAP runtime, driven by its data: the
// port type with its operations, then its types in the binding's order.

#include "platform/soap/TypInfo.h"

#include <span>
#include <string>
#include <string_view>

// "[ArrayItemName="<item XML name>"]" of an array type.
std::string ArrayItemNameOption(const TTypeInfo& array);

// The port type in the service namespace with its default SOAP action and
// document style, then per operation its method entry (return element
// optional and nillable), the entries of its parameters in order and its
// result entry (nillable, in the result type's namespace). A parameter of
// text, contract, array or enumeration type has an entry, a parameter of
// another type only when it may be nil; the entry's option names the
// namespace of a non-scalar type and the item name of an array that has
// item elements (a byte stream has none).
void RegisterPortType(const TInterfaceInfo& info, std::string_view wsdlEncoding);

// Each type in order: a contract with the item names of its array elements
// at once, an element class, an array or an enumeration.
void RegisterTypes(std::span<const TTypeInfo* const> types);
