#pragma once

// The postal-code look-up binding: the port type ISDMCep, RPC style in a
// "urn:" namespace, and its record and array types, registered with the SOAP
// runtime while the library loads.

#include "platform/rtl/Units.h"
#include "platform/soap/DataContract.h"
#include "services/ServiceNamespaces.h"

#include <span>

FIXED_NAMESPACE(ActionWebService, "urn:ActionWebService")

// One address; every element is always written.
#define ELEMENTS_CepStruct(OPT, REQ)   \
    REQ(cod_munic, xs_string, xoNone)  \
    REQ(cep, xs_string, xoNone)        \
    REQ(endereco, xs_string, xoNone)   \
    REQ(uf, xs_string, xoNone)         \
    REQ(nome_munic, xs_string, xoNone) \
    REQ(bairro, xs_string, xoNone)
DECLARE_TYPE_CLASS(CepStruct, "CepStruct", ActionWebService)

// A result only, held by no contract.
DECLARE_NAMED_ARRAY_OF_CONTRACTS(CepStructArray, "CepStructArray", ActionWebService, CepStruct, "CepStruct")

extern const TInterfaceInfo ISDMCepTypeInfo;

// The binding's types in registration order.
std::span<const TTypeInfo* const> WS_CEPTypes();

void RegisterWS_CEP();

extern const UnitInfo WS_CEPUnit;
