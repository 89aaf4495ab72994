// Registering a port type's operations and parameters, and each type with
// its external name, namespace and item names.

#include "services/Registration.h"

#include "platform/soap/InvokeRegistry.h"
#include "platform/soap/Remotable.h"
#include "services/ServiceNamespaces.h"

namespace {

std::string ParamOption(const TTypeInfo& type) {
    if (type.Kind == TTypeKind::Scalar) return {};
    std::string option = "[Namespace=\"" + type.Namespace->URI() + "\"";
    if (!type.ItemXmlName.empty()) option += ", ArrayItemName=\"" + std::string(type.ItemXmlName) + "\"";
    return option + "]";
}

bool HasParamEntry(const TParamInfo& param) {
    return param.Type->Kind != TTypeKind::Scalar || param.Type == &XSString || (param.Flags & xoNillable);
}

void RegisterOperation(const TInterfaceInfo& info, const TMethodInfo& method) {
    TInvokableClassRegistry& registry = InvRegistry();
    const std::string result = std::string(method.Name) + "Result";
    registry.RegisterMethodInfo(info, method.Name, "", "[ReturnName=\"" + result + "\"]", xoOptional | xoNillable);
    for (const TParamInfo& param : method.Params)
        if (HasParamEntry(param))
            registry.RegisterParamInfo(info, method.Name, param.Name, "", ParamOption(*param.Type), param.Flags);
    registry.RegisterParamInfo(info, method.Name, result, "", "[Namespace=\"" + method.Result->Namespace->URI() + "\"]",
                               xoNillable);
}

std::string_view ExtName(const TTypeInfo& type) { return type.XmlName == type.Name ? "" : type.XmlName; }

void RegisterItemNames(const TTypeInfo& contract) {
    for (const TElementInfo& element : contract.Elements)
        if (element.Type->Kind == TTypeKind::Array && element.Type->RegistersItemName)
            RemClassRegistry().RegisterExternalPropName(contract, element.Name, ArrayItemNameOption(*element.Type));
}

void RegisterType(const TTypeInfo& type) {
    TRemotableClassRegistry& registry = RemClassRegistry();
    const std::string uri = type.Namespace->URI();
    switch (type.Kind) {
        case TTypeKind::Contract:
        case TTypeKind::ElementClass:
            registry.RegisterXSClass(type, uri, type.Name, ExtName(type), false, ocDefault);
            if (type.Kind == TTypeKind::Contract) RegisterItemNames(type);
            break;
        case TTypeKind::Array:
        case TTypeKind::Enumeration:
        case TTypeKind::Scalar: registry.RegisterXSInfo(type, uri, type.Name, ExtName(type)); break;
    }
}

}  // namespace

std::string ArrayItemNameOption(const TTypeInfo& array) {
    return "[ArrayItemName=\"" + std::string(array.ItemXmlName) + "\"]";
}

void RegisterPortType(const TInterfaceInfo& info, std::string_view wsdlEncoding) {
    TInvokableClassRegistry& registry = InvRegistry();
    const std::string& serviceNamespace = ServiceNamespaceRoots().ServiceNamespace;
    registry.RegisterInterface(info, serviceNamespace, wsdlEncoding, "", "");
    registry.RegisterDefaultSOAPAction(info, serviceNamespace + std::string(info.Name) + "/%operationName%");
    registry.RegisterInvokeOptions(info, ioDocument);
    for (const TMethodInfo& method : info.Methods) RegisterOperation(info, method);
}

void RegisterTypes(std::span<const TTypeInfo* const> types) {
    for (const TTypeInfo* type : types) RegisterType(*type);
}
