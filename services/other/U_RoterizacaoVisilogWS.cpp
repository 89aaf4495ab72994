// The route-planning binding's operations, port type and unit.

#include "services/other/U_RoterizacaoVisilogWS.h"

#include "platform/soap/Remotable.h"
#include "services/ServiceNamespaces.h"
#include "services/other/PortTypeRegistration.h"

namespace {

// Spelled and cased as the service spells them.
constexpr TParamInfo GetRotasParams[] = {
    {"SeacAut", &XSString}, {"Lote", &XSString}, {"status", &XSString}, {"codRota", &XSString}, {"date", &XSString},
};
constexpr TParamInfo DeletePedidosLoteParams[] = {
    {"SeacAut", &XSString},
    {"Lote", &XSString},
    {"Justificativa", &XSString},
};
constexpr TParamInfo GetRotasPerParams[] = {
    {"SeacAut", &XSString}, {"Lote", &XSString},  {"status", &XSString},
    {"codRota", &XSString}, {"dateI", &XSString}, {"dateF", &XSString},
};
constexpr TMethodInfo Methods[] = {
    {"getRotas", GetRotasParams, &XSString},
    {"deletePedidosLote", DeletePedidosLoteParams, &XSString},
    {"getRotasPer", GetRotasPerParams, &XSString},
};

// The action is the namespace and the operation's name, with no port-type segment between.
constexpr TPortTypeRegistration PortType{&VisiLog_Rotas_PRO_WSSoapTypeInfo, &DefaultServiceNamespace, "utf-8",
                                         "%operationName%", true};

}  // namespace

constinit const TInterfaceInfo VisiLog_Rotas_PRO_WSSoapTypeInfo{
    .Name = "VisiLog_Rotas_PRO_WSSoap", .Methods = Methods, .Guid = "{9077118E-58D1-808B-0617-66BCB229FBDB}"};

void RegisterU_RoterizacaoVisilogWS() { RegisterServicePortType(PortType); }

// The registrations stay until the runtime's registries go: nothing to undo.
constinit const UnitInfo U_RoterizacaoVisilogWSUnit{
    .name = "U_RoterizacaoVisilogWS", .uses = {}, .initialization = &RegisterU_RoterizacaoVisilogWS};
