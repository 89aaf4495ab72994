// The invoice retrieval binding's two operations, its port type and unit.

#include "services/other/InvoiceCareServices1.h"

#include "services/Registration.h"
#include "services/other/PortTypeRegistration.h"

namespace {

constexpr TParamInfo ObterDadosNFeParams[] = {
    {"userName", TypeInfoOf<xs_string>()},
    {"Password", TypeInfoOf<xs_string>()},
    {"chaveNFe", TypeInfoOf<xs_string>()},
};
constexpr TParamInfo ObterListagemNFeParams[] = {
    {"userName", TypeInfoOf<xs_string>()},
    {"Password", TypeInfoOf<xs_string>()},
    {"tipoNfe", TypeInfoOf<xs_int>()},
    {"PeriodoMesAno", TypeInfoOf<xs_string>()},
};
constexpr TMethodInfo Methods[] = {
    {"ObterDadosNFe", ObterDadosNFeParams, TypeInfoOf<ObterDadosNFeResult>()},
    {"ObterListagemNFe", ObterListagemNFeParams, TypeInfoOf<ObterListagemNFeResult>()},
};

// The action is the namespace and the operation's name, with no port-type segment between.
constexpr TPortTypeRegistration PortType{&InvoiceCareServicesSoapTypeInfo, &DefaultServiceNamespace, "utf-8",
                                         "%operationName%", true};

constexpr const TTypeInfo* Types[] = {TypeInfoOf<ObterDadosNFeResult>(), TypeInfoOf<ObterListagemNFeResult>()};

}  // namespace

constinit const TInterfaceInfo InvoiceCareServicesSoapTypeInfo{
    .Name = "InvoiceCareServicesSoap", .Methods = Methods, .Guid = "{FD8528D2-28B5-6B58-DB7B-2B480F856475}"};

std::span<const TTypeInfo* const> InvoiceCareServices1Types() { return Types; }

void RegisterInvoiceCareServices1() {
    RegisterServicePortType(PortType);
    RegisterTypes(Types);
}

// The registrations stay until the runtime's registries go: nothing to undo.
constinit const UnitInfo InvoiceCareServices1Unit{
    .name = "InvoiceCareServices1", .uses = {}, .initialization = &RegisterInvoiceCareServices1};
