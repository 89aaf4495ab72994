#pragma once

// The electronic-invoice retrieval service binding: the port type
// InvoiceCareServicesSoap and its two named text results, registered with the
// SOAP runtime while the library loads.

#include "platform/rtl/Units.h"
#include "platform/soap/DataContract.h"
#include "services/ServiceNamespaces.h"

#include <span>

DECLARE_TEXT_TYPE(ObterDadosNFeResult, "ObterDadosNFeResult", DefaultServiceNamespace)
DECLARE_TEXT_TYPE(ObterListagemNFeResult, "ObterListagemNFeResult", DefaultServiceNamespace)

extern const TInterfaceInfo InvoiceCareServicesSoapTypeInfo;

// The binding's types in registration order.
std::span<const TTypeInfo* const> InvoiceCareServices1Types();

void RegisterInvoiceCareServices1();

extern const UnitInfo InvoiceCareServices1Unit;
