// The received-invoice binding's record type, operations, port type and
// unit.

#include "services/other/WS_MDE.h"

#include "services/Registration.h"
#include "services/other/PortTypeRegistration.h"
#include "services/other/ProviderOperations.h"

DEFINE_TYPE_CLASS(NFeStruct)

FIXED_NAMESPACE(U_SDM_ISDM, "urn:U_SDM-ISDM")

namespace {

constexpr TParamInfo XmlArmazenadoParams[] = {
    {"grupo", TypeInfoOf<xs_string>()},
    {"chave", TypeInfoOf<xs_string>()},
};
constexpr TParamInfo ConsultaNotasDestinadasParams[] = {
    {"grupo", TypeInfoOf<xs_string>()},     {"cnpj", TypeInfoOf<xs_string>()}, {"datainicial", TypeInfoOf<xs_string>()},
    {"datafinal", TypeInfoOf<xs_string>()}, {"limit", TypeInfoOf<xs_int>()},   {"customwhere", TypeInfoOf<xs_string>()},
};
constexpr TMethodInfo OwnOperations[] = {
    {"XmlArmazenado", XmlArmazenadoParams, TypeInfoOf<xs_Byte>()},
    {"ConsultaNotasDestinadas", ConsultaNotasDestinadasParams, TypeInfoOf<NFeStructArray>()},
};
constexpr auto Methods = WithProviderOperations(OwnOperations);

constexpr TPortTypeRegistration PortType{&ISDMTypeInfo, &U_SDM_ISDM, "utf-8", "#%operationName%", false};

constexpr const TTypeInfo* Types[] = {TypeInfoOf<NFeStruct>(), TypeInfoOf<NFeStructArray>()};

}  // namespace

constinit const TInterfaceInfo ISDMTypeInfo{
    .Name = "ISDM", .Methods = Methods, .Guid = "{6607CE3B-B9F4-6F4A-23F9-A2B5F01AC181}"};

std::span<const TTypeInfo* const> WS_MDETypes() { return Types; }

void RegisterWS_MDE() {
    RegisterServicePortType(PortType);
    RegisterTypes(Types);
}

// The registrations stay until the runtime's registries go: nothing to undo.
constinit const UnitInfo WS_MDEUnit{.name = "WS_MDE", .uses = {}, .initialization = &RegisterWS_MDE};
