#pragma once

// The meat-traceability service binding: the port type LeitorCarnesWS, whose
// one operation hands the service an XML document as text, registered with
// the SOAP runtime while the library loads.

#include "platform/rtl/Units.h"
#include "platform/soap/TypInfo.h"

extern const TInterfaceInfo LeitorCarnesWSTypeInfo;

void RegisterWSIntegracaoSafeTrace();

extern const UnitInfo WSIntegracaoSafeTraceUnit;
