#pragma once

// The freight-payment card service binding: the port type WSTransacional with
// its one generic operation, its request and field contracts and the field
// list, registered with the SOAP runtime while the library loads. Every
// element travels without namespace.

#include "platform/rtl/Units.h"
#include "platform/soap/DataContract.h"
#include "services/ServiceNamespaces.h"

#include <span>

SETTING_NAMESPACE(PamCardService, PamCardServiceNamespace)

// A request's field list and a reply have one form: a "fields" element per pair.
DECLARE_NAMED_ARRAY_OF_CONTRACTS(responseTO, "responseTO", PamCardService, fieldTO, "fields")

#define ELEMENTS_requestTO(OPT, REQ)       \
    OPT(context, xs_string, xoUnqualified) \
    OPT(fields, responseTO, xoUnbounded | xoNillable | xoUnqualified)
DECLARE_TYPE_CLASS(requestTO, "requestTO", PamCardService)

#define ELEMENTS_fieldTO(OPT, REQ)     \
    OPT(key, xs_string, xoUnqualified) \
    OPT(value, xs_string, xoUnqualified)
DECLARE_TYPE_CLASS(fieldTO, "fieldTO", PamCardService)

extern const TInterfaceInfo WSTransacionalTypeInfo;

// The binding's types in registration order.
std::span<const TTypeInfo* const> WS_PamCardTypes();

void RegisterWS_PamCard();

extern const UnitInfo WS_PamCardUnit;
