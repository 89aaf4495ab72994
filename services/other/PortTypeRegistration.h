#pragma once

// The registration of a smaller service's port type, stated as one constant
// row: its namespace, encoding, default SOAP action and style, and the
// entries of the few operations that have one of their own.

#include "platform/soap/TypInfo.h"

#include <cstdint>
#include <span>
#include <string_view>

struct TParamRegistration {
    std::string_view Name;
    std::uint8_t Flags = xoNone;
    const TTypeInfo* ItemsOf = nullptr;  // an array whose item name the entry gives
};

struct TOperationRegistration {
    std::string_view Name;
    std::string_view ReturnName;
    std::uint8_t Flags;
    std::span<const TParamRegistration> Params;
};

struct TPortTypeRegistration {
    const TInterfaceInfo* Info;
    const TXSNamespace* Namespace;
    std::string_view WSDLEncoding;
    // The default SOAP action is the namespace followed by this; empty gives an empty action.
    std::string_view ActionAfterNamespace;
    bool Document;  // document style; otherwise the runtime's default RPC style stays
    std::span<const TOperationRegistration> Operations = {};
};

// The interface, its default SOAP action, its invoke option when it has one,
// then per operation of its own its method entry and parameter entries.
void RegisterServicePortType(const TPortTypeRegistration& portType);
