#pragma once

// The namespace roots of the peer web-service framework and the namespaces of
// the services that are their own address, kept as settings in this one
// place, and the namespaces that the bindings derive from them.

#include "platform/soap/TypInfo.h"

#include <string>
#include <string_view>

struct TServiceNamespaceRoots {
    std::string ServiceNamespace = "http://tempuri.org/";  // the framework's default service namespace
    std::string DataContractRoot = "http://schemas.datacontract.org";
    std::string SerializationRoot = "http://schemas.microsoft.com";
    // The services' own namespace URIs.
    std::string RavexServiceNamespace = "http://www.ravex.com.br";
    std::string PamCardServiceNamespace = "http://webservice.pamcard.jee.pamcary.com.br";
    std::string SafeTraceServiceNamespace = "http://ws.safetrace.com.br";
};

const TServiceNamespaceRoots& ServiceNamespaceRoots();

// DataContractRoot + "/2004/07/" + the CLR namespace name.
std::string DataContractURI(std::string_view clrNamespace);
// SerializationRoot + "/2003/10/Serialization/Arrays"; the name is not used.
std::string SerializationArraysURI(std::string_view name);

// The setting of that name; an unknown name raises Exception.
std::string SettingNamespaceURI(std::string_view settingName);
// The name itself.
std::string FixedNamespaceURI(std::string_view uri);

// A namespace that is one of the settings, named by its member.
#define SETTING_NAMESPACE(Id, Setting) inline constexpr TXSNamespace Id{#Setting, &SettingNamespaceURI};
// A namespace of fixed value.
#define FIXED_NAMESPACE(Id, URI) inline constexpr TXSNamespace Id{URI, &FixedNamespaceURI};

// A data-contract namespace, named by its CLR namespace with "_" for ".".
#define DATA_CONTRACT_NAMESPACE(Id, ClrName) inline constexpr TXSNamespace Id{ClrName, &DataContractURI};

// The namespace of the arrays of plain values (ArrayOfstring, ArrayOfint, ArrayOfanyType).
inline constexpr TXSNamespace SerializationArrays{"Arrays", &SerializationArraysURI};

// The framework's default service namespace, as the smaller services use it.
SETTING_NAMESPACE(DefaultServiceNamespace, ServiceNamespace)
