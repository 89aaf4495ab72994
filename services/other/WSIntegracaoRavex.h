#pragma once

// The trip-monitoring service binding: its SOAP port type, its two HTTP port
// types and every type they exchange, registered with the SOAP runtime while
// the library loads.

#include "platform/rtl/Units.h"
#include "platform/soap/TypInfo.h"

#include <span>

extern const TInterfaceInfo SiviraFullWebServiceSoapTypeInfo;
extern const TInterfaceInfo SiviraFullWebServiceHttpGetTypeInfo;
extern const TInterfaceInfo SiviraFullWebServiceHttpPostTypeInfo;

// The binding's types in registration order.
std::span<const TTypeInfo* const> WSIntegracaoRavexTypes();

// Registers the port types, then the types; registering again adds nothing.
void RegisterWSIntegracaoRavex();

extern const UnitInfo WSIntegracaoRavexUnit;
