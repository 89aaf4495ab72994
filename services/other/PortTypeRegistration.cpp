// Registering a smaller service's port type from its one row.

#include "services/other/PortTypeRegistration.h"

#include "platform/soap/InvokeRegistry.h"
#include "services/Registration.h"

#include <string>

void RegisterServicePortType(const TPortTypeRegistration& portType) {
    TInvokableClassRegistry& registry = InvRegistry();
    const TInterfaceInfo& info = *portType.Info;
    const std::string uri = portType.Namespace->URI();
    registry.RegisterInterface(info, uri, portType.WSDLEncoding, "", "");
    registry.RegisterDefaultSOAPAction(
        info, portType.ActionAfterNamespace.empty() ? "" : uri + std::string(portType.ActionAfterNamespace));
    if (portType.Document) registry.RegisterInvokeOptions(info, ioDocument);
    for (const TOperationRegistration& operation : portType.Operations) {
        registry.RegisterMethodInfo(info, operation.Name, "",
                                    "[ReturnName=\"" + std::string(operation.ReturnName) + "\"]", operation.Flags);
        for (const TParamRegistration& param : operation.Params)
            registry.RegisterParamInfo(info, operation.Name, param.Name, "",
                                       param.ItemsOf ? ArrayItemNameOption(*param.ItemsOf) : "", param.Flags);
    }
}
