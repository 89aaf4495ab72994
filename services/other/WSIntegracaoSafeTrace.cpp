// The meat-traceability binding's one operation, port type and unit.

#include "services/other/WSIntegracaoSafeTrace.h"

#include "platform/soap/Remotable.h"
#include "services/ServiceNamespaces.h"
#include "services/other/PortTypeRegistration.h"

SETTING_NAMESPACE(SafeTraceService, SafeTraceServiceNamespace)

namespace {

// The document travels as the text content of the xml element.
constexpr TParamInfo XmlParams[] = {{"xml", &XSString}, {"codigoEmpresa", &XSString}, {"senha", &XSString}};
constexpr TMethodInfo Methods[] = {{"xml", XmlParams, &XSString}};

// The service names its encoding in capitals.
constexpr TPortTypeRegistration PortType{&LeitorCarnesWSTypeInfo, &SafeTraceService, "UTF-8", "", true};

}  // namespace

constinit const TInterfaceInfo LeitorCarnesWSTypeInfo{
    .Name = "LeitorCarnesWS", .Methods = Methods, .Guid = "{A48CE8A4-A109-2C0F-7C19-6F8A7CD753CD}"};

void RegisterWSIntegracaoSafeTrace() { RegisterServicePortType(PortType); }

// The registrations stay until the runtime's registries go: nothing to undo.
constinit const UnitInfo WSIntegracaoSafeTraceUnit{
    .name = "WSIntegracaoSafeTrace", .uses = {}, .initialization = &RegisterWSIntegracaoSafeTrace};
