// The namespace settings' values, and the namespaces derived from them.

#include "services/ServiceNamespaces.h"

#include "platform/rtl/SysUtils.h"

#include <utility>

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

std::string SettingNamespaceURI(std::string_view settingName) {
    using TRoots = TServiceNamespaceRoots;
    static constexpr std::pair<std::string_view, std::string TRoots::*> settings[] = {
        {"ServiceNamespace", &TRoots::ServiceNamespace},
        {"RavexServiceNamespace", &TRoots::RavexServiceNamespace},
        {"PamCardServiceNamespace", &TRoots::PamCardServiceNamespace},
        {"SafeTraceServiceNamespace", &TRoots::SafeTraceServiceNamespace},
    };
    for (const auto& [name, member] : settings)
        if (name == settingName) return ServiceNamespaceRoots().*member;
    throw Exception("No namespace setting " + std::string(settingName));
}

std::string FixedNamespaceURI(std::string_view uri) { return std::string(uri); }
