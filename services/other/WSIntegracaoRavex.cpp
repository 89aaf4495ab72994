// The trip-monitoring binding's type records, port types and unit.

#include "services/other/WSIntegracaoRavex.h"

#include "services/Registration.h"
#include "services/other/PortTypeRegistration.h"
#include "services/other/WSIntegracaoRavexContracts.h"

DEFINE_CONTRACT(Retorno)
DEFINE_CONTRACT(StatusVeiculo)
DEFINE_TYPE_CLASS(sgrAdicionarProgramacaoResult)
DEFINE_TYPE_CLASS(sgrEditarProgramacaoResult)
DEFINE_TYPE_CLASS(ReturnDataset)
DEFINE_TYPE_CLASS(ReturnDataset2)
DEFINE_CONTRACT(sgrCancelaProgramacaoResult)
DEFINE_CONTRACT(sgrRetornaReservasClienteResult)
DEFINE_TYPE_CLASS(sgrRetornaReservasCliente)
DEFINE_TYPE_CLASS(Table1)
DEFINE_TYPE_CLASS(programacao)
DEFINE_TYPE_CLASS(DestinatarioProgramacao)
DEFINE_TYPE_CLASS(Ravex_Viagem)
DEFINE_TYPE_CLASS(Entrega)
DEFINE_TYPE_CLASS(Ravex_NotaFiscal)
DEFINE_TYPE_CLASS(Item)
DEFINE_TYPE_CLASS(ViagemPlanejada)
DEFINE_TYPE_CLASS(EntregaPlanejada)
DEFINE_TYPE_CLASS(RoteiroViagem)
DEFINE_TYPE_CLASS(CoordenadaRoteiro)
DEFINE_TYPE_CLASS(Anomalia)
DEFINE_TYPE_CLASS(ItemAnomalia)
DEFINE_TYPE_CLASS(RetornoDevolucao)
DEFINE_TYPE_CLASS(ItemDevolucao)
DEFINE_TYPE_CLASS(NotaEntregue)
DEFINE_TYPE_CLASS(Indicadores)
DEFINE_TYPE_CLASS(Ravex_Pessoa)
DEFINE_TYPE_CLASS(Ravex_Motorista)
DEFINE_TYPE_CLASS(Ravex_Cliente)
DEFINE_TYPE_CLASS(Transportadora)
DEFINE_TYPE_CLASS(Ravex_Produto)

namespace {

constexpr TPortTypeRegistration PortTypes[] = {
    {&SiviraFullWebServiceSoapTypeInfo, &RavexService, "utf-8", "/%operationName%", true},
    {&SiviraFullWebServiceHttpGetTypeInfo, &RavexService, "utf-8", "", false},
    {&SiviraFullWebServiceHttpPostTypeInfo, &RavexService, "utf-8", "", false},
};

// A contract's item names follow its type class at once.
constexpr const TTypeInfo* Types[] = {
    TypeInfoOf<sgrRetornaReservasClienteResult>(),
    TypeInfoOf<ReturnDataset>(),
    TypeInfoOf<ReturnDataset2>(),
    TypeInfoOf<ArrayOfEntrega>(),
    TypeInfoOf<ArrayOfTable1>(),
    TypeInfoOf<sgrRetornaReservasCliente>(),
    TypeInfoOf<sgrRetornaReservasClienteResult_Element>(),
    TypeInfoOf<ArrayOfDestinatarioProgramacao>(),
    TypeInfoOf<sgrAdicionarProgramacaoResult>(),
    TypeInfoOf<Retorno>(),
    TypeInfoOf<Retorno_Element>(),
    TypeInfoOf<Table1>(),
    TypeInfoOf<sgrCancelaProgramacaoResult>(),
    TypeInfoOf<sgrCancelaProgramacaoResult_Element>(),
    TypeInfoOf<sgrEditarProgramacaoResult>(),
    TypeInfoOf<programacao>(),
    TypeInfoOf<DestinatarioProgramacao>(),
    TypeInfoOf<Ravex_Viagem>(),
    TypeInfoOf<ArrayOfAnomalia>(),
    TypeInfoOf<ArrayOfAnomalia_Element>(),
    TypeInfoOf<ArrayOfItemAnomalia>(),
    TypeInfoOf<Anomalia>(),
    TypeInfoOf<CoordenadaRoteiro>(),
    TypeInfoOf<Indicadores>(),
    TypeInfoOf<ArrayOfCoordenadaRoteiro>(),
    TypeInfoOf<RoteiroViagem>(),
    TypeInfoOf<ArrayOfEntregaPlanejada>(),
    TypeInfoOf<ViagemPlanejada>(),
    TypeInfoOf<EntregaPlanejada>(),
    TypeInfoOf<StatusVeiculo>(),
    TypeInfoOf<StatusVeiculo_Element>(),
    TypeInfoOf<ItemAnomalia>(),
    TypeInfoOf<ArrayOfNotaEntregue>(),
    TypeInfoOf<ArrayOfNotaEntregue_Element>(),
    TypeInfoOf<NotaEntregue>(),
    TypeInfoOf<ArrayOfIndicadores>(),
    TypeInfoOf<Ravex_Pessoa>(),
    TypeInfoOf<Ravex_Motorista>(),
    TypeInfoOf<Item>(),
    TypeInfoOf<Ravex_ArrayOfNotaFiscal>(),
    TypeInfoOf<Entrega>(),
    TypeInfoOf<ArrayOfItem>(),
    TypeInfoOf<Ravex_NotaFiscal>(),
    TypeInfoOf<ArrayOfItemDevolucao>(),
    TypeInfoOf<RetornoDevolucao>(),
    TypeInfoOf<ItemDevolucao>(),
    TypeInfoOf<ArrayOfRetornoDevolucao>(),
    TypeInfoOf<ArrayOfRetornoDevolucao_Element>(),
    TypeInfoOf<Ravex_Cliente>(),
    TypeInfoOf<Transportadora>(),
    TypeInfoOf<Ravex_Produto>(),
};

}  // namespace

std::span<const TTypeInfo* const> WSIntegracaoRavexTypes() { return Types; }

void RegisterWSIntegracaoRavex() {
    for (const TPortTypeRegistration& portType : PortTypes) RegisterServicePortType(portType);
    RegisterTypes(Types);
}

// The registrations stay until the runtime's registries go: nothing to undo.
constinit const UnitInfo WSIntegracaoRavexUnit{
    .name = "WSIntegracaoRavex", .uses = {}, .initialization = &RegisterWSIntegracaoRavex};
