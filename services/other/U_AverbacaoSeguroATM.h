#pragma once

// The cargo-insurance endorsement service binding: the port type
// ATMWebSvrPortType, every parameter and result a text, registered with the
// SOAP runtime while the library loads. The service keeps the runtime's
// default RPC style.

#include "platform/rtl/Units.h"
#include "platform/soap/TypInfo.h"

extern const TInterfaceInfo ATMWebSvrPortTypeTypeInfo;

void RegisterU_AverbacaoSeguroATM();

extern const UnitInfo U_AverbacaoSeguroATMUnit;
