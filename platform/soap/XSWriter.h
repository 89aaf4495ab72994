#pragma once

// A minimal writer of a data contract as XML, following the rules the
// declarations give a serializer: elements in wire order, optional ones only
// when specified, absent objects of nillable elements as nil, array items
// named by the registered item names. It exists to check the wire contract;
// the library itself sends nothing.

#include "platform/rtl/Platform.h"
#include "platform/soap/Remotable.h"

#include <string>
#include <string_view>

// The contract as one element of the given name and namespace, without
// indentation or XML declaration.
PLATFORM_API std::string ContractToXML(const TRemotable& contract, std::string_view elementName,
                                       std::string_view elementURI);
