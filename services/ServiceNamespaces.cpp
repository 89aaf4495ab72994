#include "services/ServiceNamespaces.h"

const TServiceNamespaceRoots& ServiceNamespaceRoots() {
    static const TServiceNamespaceRoots roots;
    return roots;
}

std::string DataContractURI(std::string_view clrNamespace) {
    return ServiceNamespaceRoots().DataContractRoot + "/2004/07/" + std::string(clrNamespace);
}

std::string SerializationArraysURI(std::string_view) {
    return ServiceNamespaceRoots().SerializationRoot + "/2003/10/Serialization/Arrays";
}
