// The payment-card binding's request and field types, its one operation,
// port type and unit.

#include "services/other/WS_PamCard.h"

#include "services/Registration.h"
#include "services/other/PortTypeRegistration.h"

DEFINE_TYPE_CLASS(requestTO)
DEFINE_TYPE_CLASS(fieldTO)

namespace {

constexpr TParamInfo ExecuteParams[] = {{"arg0", TypeInfoOf<requestTO>()}};
constexpr TMethodInfo Methods[] = {{"execute", ExecuteParams, TypeInfoOf<responseTO>()}};

// The request element and the return element, whose items are named "fields".
constexpr TParamRegistration ExecuteEntries[] = {
    {"arg0", xoUnqualified},
    {"return", xoUnqualified, TypeInfoOf<responseTO>()},
};
constexpr TOperationRegistration Operations[] = {{"execute", "return", xoOptional | xoUnqualified, ExecuteEntries}};

constexpr TPortTypeRegistration PortType{&WSTransacionalTypeInfo, &PamCardService, "", "", true, Operations};

constexpr const TTypeInfo* Types[] = {TypeInfoOf<responseTO>(), TypeInfoOf<requestTO>(), TypeInfoOf<fieldTO>()};

}  // namespace

constinit const TInterfaceInfo WSTransacionalTypeInfo{
    .Name = "WSTransacional", .Methods = Methods, .Guid = "{A6A849BF-5D18-B19D-674A-39B261FB9539}"};

std::span<const TTypeInfo* const> WS_PamCardTypes() { return Types; }

void RegisterWS_PamCard() {
    RegisterServicePortType(PortType);
    RegisterTypes(Types);
}

// The registrations stay until the runtime's registries go: nothing to undo.
constinit const UnitInfo WS_PamCardUnit{.name = "WS_PamCard", .uses = {}, .initialization = &RegisterWS_PamCard};
