// The postal-code binding's record type, operations, port type and unit.

#include "services/other/WS_CEP.h"

#include "services/Registration.h"
#include "services/other/PortTypeRegistration.h"
#include "services/other/ProviderOperations.h"

DEFINE_TYPE_CLASS(CepStruct)

FIXED_NAMESPACE(U_SDM_ISDMCep, "urn:U_SDM-ISDMCep")

namespace {

constexpr TParamInfo ConsultaCepParams[] = {
    {"pHashAut", TypeInfoOf<xs_string>()},
    {"cep", TypeInfoOf<xs_string>()},
    {"pInfo", TypeInfoOf<xs_string>()},
};
constexpr TParamInfo ConsultaEnderecoParams[] = {
    {"pHashAut", TypeInfoOf<xs_string>()},   {"endereco", TypeInfoOf<xs_string>()}, {"bairro", TypeInfoOf<xs_string>()},
    {"nome_munic", TypeInfoOf<xs_string>()}, {"uf", TypeInfoOf<xs_string>()},       {"limit", TypeInfoOf<xs_int>()},
    {"pInfo", TypeInfoOf<xs_string>()},
};
constexpr TMethodInfo OwnOperations[] = {
    {"ConsultaCep", ConsultaCepParams, TypeInfoOf<CepStructArray>()},
    {"ConsultaEndereco", ConsultaEnderecoParams, TypeInfoOf<CepStructArray>()},
};
constexpr auto Methods = WithProviderOperations(OwnOperations);

constexpr TPortTypeRegistration PortType{&ISDMCepTypeInfo, &U_SDM_ISDMCep, "utf-8", "#%operationName%", false};

constexpr const TTypeInfo* Types[] = {TypeInfoOf<CepStruct>(), TypeInfoOf<CepStructArray>()};

}  // namespace

constinit const TInterfaceInfo ISDMCepTypeInfo{
    .Name = "ISDMCep", .Methods = Methods, .Guid = "{FBC15975-7967-BAC4-3087-4AD43087F34B}"};

std::span<const TTypeInfo* const> WS_CEPTypes() { return Types; }

void RegisterWS_CEP() {
    RegisterServicePortType(PortType);
    RegisterTypes(Types);
}

// The registrations stay until the runtime's registries go: nothing to undo.
constinit const UnitInfo WS_CEPUnit{.name = "WS_CEP", .uses = {}, .initialization = &RegisterWS_CEP};
