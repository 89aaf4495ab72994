#pragma once

// The received-invoice look-up binding: the port type ISDM, RPC style in a
// "urn:" namespace, and its record and array types, registered with the SOAP
// runtime while the library loads.

#include "platform/rtl/Units.h"
#include "platform/soap/DataContract.h"
#include "services/ServiceNamespaces.h"

#include <span>

FIXED_NAMESPACE(U_SDM, "urn:U_SDM")

// One received invoice; every element is always written. Dates travel as text.
#define ELEMENTS_NFeStruct(OPT, REQ)         \
    REQ(chave, xs_string, xoNone)            \
    REQ(situacao, xs_string, xoNone)         \
    REQ(serie, xs_string, xoNone)            \
    REQ(dtautorizacao, xs_string, xoNone)    \
    REQ(dtemissao, xs_string, xoNone)        \
    REQ(dtcancelamento, xs_string, xoNone)   \
    REQ(docdestinatario, xs_string, xoNone)  \
    REQ(nomedestinatario, xs_string, xoNone) \
    REQ(cnpj, xs_string, xoNone)             \
    REQ(nnf, xs_int, xoNone)                 \
    REQ(codnf, xs_int, xoNone)               \
    REQ(xmldestinatario, xs_string, xoNone)  \
    REQ(eventos, xs_int, xoNone)             \
    REQ(email, xs_string, xoNone)
DECLARE_TYPE_CLASS(NFeStruct, "NFeStruct", U_SDM)

// A result only, held by no contract.
DECLARE_NAMED_ARRAY_OF_CONTRACTS(NFeStructArray, "NFeStructArray", U_SDM, NFeStruct, "NFeStruct")

extern const TInterfaceInfo ISDMTypeInfo;

// The binding's types in registration order.
std::span<const TTypeInfo* const> WS_MDETypes();

void RegisterWS_MDE();

extern const UnitInfo WS_MDEUnit;
