#pragma once

// The route-planning service binding: the port type VisiLog_Rotas_PRO_WSSoap,
// every parameter and result a text, registered with the SOAP runtime while
// the library loads.

#include "platform/rtl/Units.h"
#include "platform/soap/TypInfo.h"

extern const TInterfaceInfo VisiLog_Rotas_PRO_WSSoapTypeInfo;

void RegisterU_RoterizacaoVisilogWS();

extern const UnitInfo U_RoterizacaoVisilogWSUnit;
