#pragma once

// The CT-e service binding: the port type ICTe and every type that the
// service exchanges, registered with the SOAP runtime while the library loads.

#include "platform/rtl/Units.h"
#include "platform/soap/TypInfo.h"

#include <span>

extern const TInterfaceInfo ICTeTypeInfo;

// The binding's types in registration order.
std::span<const TTypeInfo* const> WSCTeTypes();

// Registers the port type, then the types; registering again adds nothing.
void RegisterWSCTe();

extern const UnitInfo WSCTeUnit;
