#pragma once

// The cargo service binding: the port type ICargas and every type of the
// service, registered with the SOAP runtime while the library loads.

#include "platform/rtl/Units.h"
#include "platform/soap/TypInfo.h"

#include <span>

extern const TInterfaceInfo ICargasTypeInfo;

// The binding's types in registration order, as the seven consecutive pieces
// in which the binding registers them.
std::span<const std::span<const TTypeInfo* const>> CargasRegistrationProcedures();

// Registers the port type, then the types; registering again adds nothing.
void RegisterCargas();

extern const UnitInfo CargasUnit;
