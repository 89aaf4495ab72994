#pragma once

// The NF-e service binding: the port type INFe and every type that the
// service exchanges, registered with the SOAP runtime while the library loads.

#include "platform/rtl/Units.h"
#include "platform/soap/TypInfo.h"

#include <span>

extern const TInterfaceInfo INFeTypeInfo;

// The binding's types in registration order, as the three consecutive
// procedures in which the binding registers them.
std::span<const std::span<const TTypeInfo* const>> WSNFeRegistrationProcedures();

// Registers the port type, then the types; registering again adds nothing.
void RegisterWSNFe();

extern const UnitInfo WSNFeUnit;
