#pragma once

// The MDF-e service binding: the port type IMDFe and every type that the
// service exchanges, registered with the SOAP runtime while the library loads.

#include "platform/rtl/Units.h"
#include "platform/soap/TypInfo.h"

#include <span>

extern const TInterfaceInfo IMDFeTypeInfo;

// The binding's types in registration order.
std::span<const TTypeInfo* const> WSMDFeTypes();

// Registers the port type, then the types; registering again adds nothing.
void RegisterWSMDFe();

extern const UnitInfo WSMDFeUnit;
