#pragma once

// The namespace roots of the peer web-service framework, kept as settings in
// this one place, and the namespaces that the bindings derive from them.

#include "platform/soap/TypInfo.h"

#include <string>
#include <string_view>

struct TServiceNamespaceRoots {
    std::string ServiceNamespace = "http://tempuri.org/";  // the framework's default service namespace
    std::string DataContractRoot = "http://schemas.datacontract.org";
    std::string SerializationRoot = "http://schemas.microsoft.com";
};

const TServiceNamespaceRoots& ServiceNamespaceRoots();

// DataContractRoot + "/2004/07/" + the CLR namespace name.
std::string DataContractURI(std::string_view clrNamespace);
// SerializationRoot + "/2003/10/Serialization/Arrays"; the name is not used.
std::string SerializationArraysURI(std::string_view name);

// A data-contract namespace, named by its CLR namespace with "_" for ".".
#define DATA_CONTRACT_NAMESPACE(Id, ClrName) inline constexpr TXSNamespace Id{ClrName, &DataContractURI};

// The namespace of the arrays of plain values (ArrayOfstring, ArrayOfint, ArrayOfanyType).
inline constexpr TXSNamespace SerializationArrays{"Arrays", &SerializationArraysURI};
