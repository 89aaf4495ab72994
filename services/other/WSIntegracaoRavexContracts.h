#pragma once

// The data contracts and arrays of the trip-monitoring service, all in the
// service's own namespace. Four contracts have an element class besides
// their type class; the contracts named Ravex_ carry XML names that the
// freight platform uses for contracts of its own.

#include "platform/soap/DataContract.h"
#include "services/ServiceNamespaces.h"

SETTING_NAMESPACE(RavexService, RavexServiceNamespace)

class ReturnDataset;
class ReturnDataset2;
class sgrRetornaReservasCliente;

DECLARE_ARRAY_OF_CONTRACTS(ArrayOfTable1, RavexService, Table1, "Table1")
DECLARE_ARRAY_OF_CONTRACTS(ArrayOfDestinatarioProgramacao, RavexService, DestinatarioProgramacao,
                           "DestinatarioProgramacao")
DECLARE_ARRAY_OF_CONTRACTS_WITHOUT_ITEM_NAME(ArrayOfEntrega, RavexService, Entrega, "Entrega")
DECLARE_ARRAY_OF_CONTRACTS_WITHOUT_ITEM_NAME(Ravex_ArrayOfNotaFiscal, RavexService, Ravex_NotaFiscal, "NotaFiscal")
DECLARE_ARRAY_OF_CONTRACTS_WITHOUT_ITEM_NAME(ArrayOfItem, RavexService, Item, "Item")
DECLARE_ARRAY_OF_CONTRACTS(ArrayOfEntregaPlanejada, RavexService, EntregaPlanejada, "EntregaPlanejada")
DECLARE_ARRAY_OF_CONTRACTS(ArrayOfCoordenadaRoteiro, RavexService, CoordenadaRoteiro, "CoordenadaRoteiro")
DECLARE_ARRAY_OF_CONTRACTS(ArrayOfAnomalia, RavexService, Anomalia, "Anomalia")
DECLARE_ARRAY_OF_CONTRACTS(ArrayOfItemAnomalia, RavexService, ItemAnomalia, "ItemAnomalia")
DECLARE_ARRAY_OF_CONTRACTS(ArrayOfRetornoDevolucao, RavexService, RetornoDevolucao, "RetornoDevolucao")
DECLARE_ARRAY_OF_CONTRACTS(ArrayOfItemDevolucao, RavexService, ItemDevolucao, "ItemDevolucao")
DECLARE_ARRAY_OF_CONTRACTS(ArrayOfNotaEntregue, RavexService, NotaEntregue, "NotaEntregue")
DECLARE_ARRAY_OF_CONTRACTS(ArrayOfIndicadores, RavexService, Indicadores, "Indicadores")
// The element declarations of the three arrays that the HTTP port types return.
DECLARE_ARRAY_OF_CONTRACTS(ArrayOfAnomalia_Element, RavexService, Anomalia, "Anomalia")
DECLARE_ARRAY_OF_CONTRACTS(ArrayOfRetornoDevolucao_Element, RavexService, RetornoDevolucao, "RetornoDevolucao")
DECLARE_ARRAY_OF_CONTRACTS(ArrayOfNotaEntregue_Element, RavexService, NotaEntregue, "NotaEntregue")

// ------------------------------------------------------------ replies

#define ELEMENTS_Retorno(OPT, REQ)   \
    REQ(Id, xs_int, xoNone)          \
    OPT(Mensagem, xs_string, xoNone) \
    OPT(Identificador, xs_string, xoNone)
DECLARE_CONTRACT(Retorno, "Retorno", RavexService)

#define ELEMENTS_StatusVeiculo(OPT, REQ) \
    OPT(Placa, xs_string, xoNone)        \
    OPT(Status, xs_string, xoNone)       \
    REQ(CodigoStatus, xs_int, xoNone)
DECLARE_CONTRACT(StatusVeiculo, "StatusVeiculo", RavexService)

#define ELEMENTS_sgrAdicionarProgramacaoResult(OPT, REQ) \
    REQ(ReturnID, xs_int, xoNone)                        \
    OPT(ReturnDescription, xs_string, xoNone)            \
    OPT(ReturnDataset, ReturnDataset, xoNone)
DECLARE_TYPE_CLASS(sgrAdicionarProgramacaoResult, "sgrAdicionarProgramacaoResult", RavexService)

#define ELEMENTS_sgrEditarProgramacaoResult(OPT, REQ) \
    REQ(ReturnID, xs_int, xoNone)                     \
    OPT(ReturnDescription, xs_string, xoNone)         \
    OPT(ReturnDataset, ReturnDataset2, xoNone)
DECLARE_TYPE_CLASS(sgrEditarProgramacaoResult, "sgrEditarProgramacaoResult", RavexService)

#define ELEMENTS_ReturnDataset(OPT, REQ) REQ(schema, xs_XMLDocument, xoReference)
DECLARE_TYPE_CLASS(ReturnDataset, "ReturnDataset", RavexService)
// The same element, for the second result that carries it.
#define ELEMENTS_ReturnDataset2(OPT, REQ) ELEMENTS_ReturnDataset(OPT, REQ)
DECLARE_TYPE_CLASS(ReturnDataset2, "ReturnDataset", RavexService)

#define ELEMENTS_sgrCancelaProgramacaoResult(OPT, REQ) \
    REQ(Codigo, xs_int, xoNone)                        \
    OPT(Mensagem, xs_string, xoNone)
DECLARE_CONTRACT(sgrCancelaProgramacaoResult, "sgrCancelaProgramacaoResult", RavexService)

#define ELEMENTS_sgrRetornaReservasClienteResult(OPT, REQ) \
    OPT(sgrRetornaReservasCliente, sgrRetornaReservasCliente, xoNone)
DECLARE_CONTRACT(sgrRetornaReservasClienteResult, "sgrRetornaReservasClienteResult", RavexService)

#define ELEMENTS_sgrRetornaReservasCliente(OPT, REQ) OPT(Table, ArrayOfTable1, xoNone)
DECLARE_TYPE_CLASS(sgrRetornaReservasCliente, "sgrRetornaReservasCliente", RavexService)

#define ELEMENTS_Table1(OPT, REQ)                  \
    OPT(CDMONIT, xs_string, xoNone)                \
    OPT(CDPROGRAMACAO, xs_string, xoNone)          \
    OPT(NRPLACA, xs_string, xoNone)                \
    OPT(CARRETA1, xs_string, xoNone)               \
    OPT(NRCPFMOT, xs_string, xoNone)               \
    OPT(DSMOT, xs_string, xoNone)                  \
    OPT(FLSITUACAO, xs_string, xoNone)             \
    OPT(DSFLSITUACAO, xs_string, xoNone)           \
    OPT(CDCIDORIG, xs_string, xoNone)              \
    OPT(DSNOMECIDORIG, xs_string, xoNone)          \
    OPT(CDCIDDEST, xs_string, xoNone)              \
    OPT(DSNOMECIDDEST, xs_string, xoNone)          \
    OPT(NRCONTROLEPROGRAMACAO1, xs_string, xoNone) \
    OPT(NRCONTROLEPROGRAMACAO2, xs_string, xoNone) \
    OPT(NRCONTROLEPROGRAMACAO3, xs_string, xoNone) \
    OPT(NRCONTROLEPROGRAMACAO4, xs_string, xoNone) \
    OPT(NRCONTROLEPROGRAMACAO6, xs_string, xoNone) \
    REQ(DTINCL, xs_dateTime, xoNone)               \
    OPT(CARACTERISTICAVEICULO, xs_string, xoNone)  \
    OPT(DSNOMEDESTINATARIO, xs_string, xoNone)     \
    REQ(DTPREVORIG, xs_dateTime, xoNone)           \
    REQ(DTPREVCHEGADA, xs_dateTime, xoNone)        \
    REQ(DTULTPOS, xs_dateTime, xoNone)             \
    OPT(PROGRAMADORINCLUSAO, xs_string, xoNone)
DECLARE_TYPE_CLASS(Table1, "Table1", RavexService)

// ------------------------------------------------------------ loading schedules

#define ELEMENTS_programacao(OPT, REQ)                \
    OPT(nrProgramacao, xs_string, xoNone)             \
    OPT(cdProduto, xs_string, xoNone)                 \
    REQ(vlPeso, xs_decimal, xoNillable)               \
    OPT(cdTipoCarga, xs_string, xoNone)               \
    OPT(nrCGCCPFLocalCarregamento, xs_string, xoNone) \
    REQ(dtPrevIniCarreg, xs_dateTime, xoNone)         \
    REQ(dtPrevFimCarreg, xs_dateTime, xoNone)         \
    REQ(dtConfirmacao, xs_dateTime, xoNone)           \
    OPT(destinatarios, ArrayOfDestinatarioProgramacao, xoNone)
DECLARE_TYPE_CLASS(programacao, "programacao", RavexService)

#define ELEMENTS_DestinatarioProgramacao(OPT, REQ)     \
    OPT(nrCGCCPFLocalDescarga, xs_string, xoNone)      \
    OPT(dsCliDestino, xs_string, xoNone)               \
    OPT(cdCidDestino, xs_string, xoNone)               \
    REQ(dtPrevChegada, xs_dateTime, xoNone)            \
    OPT(cdProdutoDestinatario, xs_string, xoNone)      \
    REQ(vlProdutoDestinatario, xs_decimal, xoNillable) \
    OPT(nrControleProgramacao1, xs_string, xoNone)     \
    OPT(Observacao, xs_string, xoNone)                 \
    OPT(flTrocaNota, xs_string, xoNone)
DECLARE_TYPE_CLASS(DestinatarioProgramacao, "DestinatarioProgramacao", RavexService)

// ------------------------------------------------------------ trips

#define ELEMENTS_Ravex_Viagem(OPT, REQ)              \
    OPT(Identificador, xs_string, xoNone)            \
    REQ(EstimativaInicio, xs_dateTime, xoNone)       \
    REQ(EstimativaFim, xs_dateTime, xoNone)          \
    REQ(IdCliente, xs_int, xoNillable)               \
    REQ(IdEmbarcador, xs_int, xoNillable)            \
    REQ(IdUnidade, xs_int, xoNillable)               \
    OPT(CNPJUnidade, xs_string, xoNone)              \
    REQ(IdCooperativa, xs_int, xoNillable)           \
    REQ(IdTransportadora, xs_int, xoNillable)        \
    OPT(CodigoOrigem, xs_string, xoNone)             \
    OPT(Origem, xs_string, xoNone)                   \
    OPT(CodigoDestino, xs_string, xoNone)            \
    OPT(Destino, xs_string, xoNone)                  \
    REQ(TemperaturaMinima, xs_int, xoNillable)       \
    REQ(TemperaturaMaxima, xs_int, xoNillable)       \
    OPT(Produto, xs_string, xoNone)                  \
    OPT(Observacoes, xs_string, xoNone)              \
    OPT(Motorista, xs_string, xoNone)                \
    OPT(Placa, xs_string, xoNone)                    \
    OPT(FoneMotorista, xs_string, xoNone)            \
    OPT(Tipo, xs_string, xoNone)                     \
    REQ(Peso, xs_decimal, xoNillable)                \
    REQ(Valor, xs_decimal, xoNillable)               \
    REQ(Cubagem, xs_decimal, xoNillable)             \
    REQ(ViagemPrioritaria, xs_int, xoNone)           \
    OPT(Entregas, ArrayOfEntrega, xoNone)            \
    OPT(NumeroOrdemCarregamento, xs_string, xoNone)  \
    REQ(QtdCaixas, xs_int, xoNone)                   \
    REQ(PossuiOrdemEspecial, xs_boolean, xoNone)     \
    REQ(InicioCarregamento, xs_dateTime, xoNillable) \
    REQ(FimCarregamento, xs_dateTime, xoNillable)    \
    REQ(InicioPreFrio, xs_dateTime, xoNillable)
DECLARE_TYPE_CLASS(Ravex_Viagem, "Viagem", RavexService)

#define ELEMENTS_Entrega(OPT, REQ)                     \
    REQ(Sequencia, xs_SmallInt, xoNone)                \
    OPT(Codigo, xs_string, xoNone)                     \
    OPT(Referencia, xs_string, xoNone)                 \
    REQ(Latitude, xs_decimal, xoNillable)              \
    REQ(Longitude, xs_decimal, xoNillable)             \
    REQ(EstimativaInicio, xs_dateTime, xoNone)         \
    REQ(EstimativaFim, xs_dateTime, xoNone)            \
    REQ(Peso, xs_decimal, xoNillable)                  \
    REQ(Cubagem, xs_decimal, xoNillable)               \
    REQ(Valor, xs_decimal, xoNillable)                 \
    OPT(Endereco, xs_string, xoNone)                   \
    OPT(Bairro, xs_string, xoNone)                     \
    OPT(Cidade, xs_string, xoNone)                     \
    OPT(TipoCliente, xs_string, xoNone)                \
    OPT(NotasFiscais, Ravex_ArrayOfNotaFiscal, xoNone) \
    REQ(QtdCaixas, xs_int, xoNone)                     \
    REQ(TempoEntrega, xs_int, xoNillable)              \
    OPT(IniRecebManha, xs_string, xoNone)              \
    OPT(FimRecebManha, xs_string, xoNone)              \
    OPT(IniRecebTarde, xs_string, xoNone)              \
    OPT(FimRecebTarde, xs_string, xoNone)
DECLARE_TYPE_CLASS(Entrega, "Entrega", RavexService)

#define ELEMENTS_Ravex_NotaFiscal(OPT, REQ)     \
    REQ(Sequencia, xs_SmallInt, xoNone)         \
    OPT(Numero, xs_string, xoNone)              \
    REQ(Serie, xs_int, xoNillable)              \
    OPT(TipoOperacao, xs_string, xoNone)        \
    OPT(Referencia, xs_string, xoNone)          \
    REQ(EstimativaInicio, xs_dateTime, xoNone)  \
    REQ(EstimativaFim, xs_dateTime, xoNone)     \
    REQ(Peso, xs_decimal, xoNillable)           \
    REQ(PesoLiquido, xs_decimal, xoNillable)    \
    REQ(Cubagem, xs_decimal, xoNillable)        \
    REQ(Valor, xs_decimal, xoNillable)          \
    OPT(Observacoes, xs_string, xoNone)         \
    OPT(CodigoVendedor, xs_string, xoNone)      \
    OPT(CodigoPromotor, xs_string, xoNone)      \
    OPT(CodigoSupervisor, xs_string, xoNone)    \
    OPT(CodigoGerente, xs_string, xoNone)       \
    OPT(IdVendedor, xs_string, xoNone)          \
    OPT(NomeVendedor, xs_string, xoNone)        \
    OPT(FoneVendedor, xs_string, xoNone)        \
    OPT(EmailVendedor, xs_string, xoNone)       \
    OPT(NomeSupervisor, xs_string, xoNone)      \
    OPT(FoneSupervisor, xs_string, xoNone)      \
    OPT(EmailSupervisor, xs_string, xoNone)     \
    OPT(IdPromotor, xs_string, xoNone)          \
    OPT(NomePromotor, xs_string, xoNone)        \
    OPT(FonePromotor, xs_string, xoNone)        \
    OPT(EmailPromotor, xs_string, xoNone)       \
    OPT(IdGerente, xs_string, xoNone)           \
    OPT(NomeGerente, xs_string, xoNone)         \
    OPT(FoneGerente, xs_string, xoNone)         \
    OPT(EmailGerente, xs_string, xoNone)        \
    OPT(Itens, ArrayOfItem, xoNone)             \
    REQ(DivisaoEmpresarial, xs_int, xoNillable) \
    OPT(NumeroOrdem, xs_string, xoNone)         \
    REQ(QtdCaixas, xs_int, xoNone)              \
    REQ(OrdemEspecial, xs_boolean, xoNone)      \
    REQ(NumeroPedido, xs_int, xoNillable)
DECLARE_TYPE_CLASS(Ravex_NotaFiscal, "NotaFiscal", RavexService)

#define ELEMENTS_Item(OPT, REQ)                  \
    REQ(Sequencia, xs_Byte, xoNone)              \
    OPT(Codigo, xs_string, xoNone)               \
    OPT(Descricao, xs_string, xoNone)            \
    OPT(Unidade, xs_string, xoNone)              \
    REQ(Quantidade, xs_decimal, xoNone)          \
    REQ(ValorUnitario, xs_decimal, xoNone)       \
    REQ(PesoUnitario, xs_decimal, xoNone)        \
    REQ(PesoTotalBruto, xs_decimal, xoNone)      \
    REQ(PesoTotalLiquido, xs_decimal, xoNone)    \
    REQ(PesoLiquidoUnitario, xs_decimal, xoNone) \
    REQ(CubagemUnitaria, xs_decimal, xoNone)     \
    OPT(Lote, xs_string, xoNone)                 \
    REQ(ValidoAte, xs_dateTime, xoNillable)      \
    REQ(FabricadoEm, xs_dateTime, xoNillable)    \
    REQ(DiasValidade, xs_int, xoNone)
DECLARE_TYPE_CLASS(Item, "Item", RavexService)

#define ELEMENTS_ViagemPlanejada(OPT, REQ)        \
    REQ(Id, xs_int, xoNone)                       \
    OPT(Identificador, xs_string, xoNone)         \
    REQ(DataCriacao, xs_dateTime, xoNone)         \
    REQ(DataEstimada, xs_dateTime, xoNone)        \
    OPT(CodigoRota, xs_string, xoNone)            \
    REQ(IdVeiculo, xs_int, xoNone)                \
    REQ(PesoTotal, xs_decimal, xoNone)            \
    REQ(PesoLiquidoTotal, xs_decimal, xoNone)     \
    REQ(CubagemTotal, xs_decimal, xoNone)         \
    REQ(ValorTotal, xs_decimal, xoNone)           \
    REQ(QtdCaixas, xs_int, xoNone)                \
    REQ(QtdEntregas, xs_int, xoNone)              \
    REQ(DataConfirmacao, xs_dateTime, xoNillable) \
    OPT(Observacoes, xs_string, xoNone)           \
    REQ(IdEmbarcador, xs_int, xoNillable)         \
    REQ(IdUnidade, xs_int, xoNillable)            \
    REQ(IdCooperativa, xs_int, xoNillable)        \
    REQ(IdTransportadora, xs_int, xoNillable)     \
    REQ(Status, xs_int, xoNone)                   \
    OPT(Placa, xs_string, xoNone)                 \
    OPT(CNPJUnidade, xs_string, xoNone)           \
    OPT(OrdemEmbarque, xs_string, xoNone)         \
    OPT(Doca, xs_string, xoNone)                  \
    OPT(Entregas, ArrayOfEntregaPlanejada, xoNone)
DECLARE_TYPE_CLASS(ViagemPlanejada, "ViagemPlanejada", RavexService)

#define ELEMENTS_EntregaPlanejada(OPT, REQ)    \
    REQ(Id, xs_int, xoNone)                    \
    REQ(DataCriacao, xs_dateTime, xoNone)      \
    OPT(CodigoCliente, xs_string, xoNone)      \
    REQ(IdReferencia, xs_int, xoNone)          \
    REQ(PesoTotal, xs_decimal, xoNone)         \
    REQ(PesoLiquidoTotal, xs_decimal, xoNone)  \
    REQ(CubagemTotal, xs_decimal, xoNone)      \
    REQ(ValorTotal, xs_decimal, xoNone)        \
    REQ(QtdCaixas, xs_int, xoNone)             \
    REQ(Sequencia, xs_int, xoNone)             \
    OPT(Observacoes, xs_string, xoNone)        \
    REQ(Status, xs_int, xoNone)                \
    REQ(EstimativaInicio, xs_dateTime, xoNone) \
    REQ(EstimativaFim, xs_dateTime, xoNone)
DECLARE_TYPE_CLASS(EntregaPlanejada, "EntregaPlanejada", RavexService)

#define ELEMENTS_RoteiroViagem(OPT, REQ)               \
    OPT(Identificador, xs_string, xoNone)              \
    OPT(Placa, xs_string, xoNone)                      \
    OPT(Coordenadas, ArrayOfCoordenadaRoteiro, xoNone) \
    OPT(Observacoes, xs_string, xoNone)
DECLARE_TYPE_CLASS(RoteiroViagem, "RoteiroViagem", RavexService)

#define ELEMENTS_CoordenadaRoteiro(OPT, REQ) \
    REQ(Latitude, xs_decimal, xoNone)        \
    REQ(Longitude, xs_decimal, xoNone)       \
    REQ(Orderm, xs_int, xoNone)
DECLARE_TYPE_CLASS(CoordenadaRoteiro, "CoordenadaRoteiro", RavexService)

// ------------------------------------------------------------ occurrences, returns and indicators

#define ELEMENTS_Anomalia(OPT, REQ)            \
    REQ(TipoRetorno, xs_int, xoNone)           \
    OPT(SenhaControle, xs_string, xoNone)      \
    OPT(CodigoMotivo, xs_string, xoNone)       \
    OPT(Motivo, xs_string, xoNone)             \
    REQ(IdSetor, xs_int, xoNone)               \
    OPT(Setor, xs_string, xoNone)              \
    REQ(IdArea, xs_int, xoNone)                \
    OPT(Area, xs_string, xoNone)               \
    OPT(Observacao, xs_string, xoNone)         \
    REQ(IdUsuario, xs_int, xoNone)             \
    REQ(IdOperador, xs_int, xoNone)            \
    OPT(LoginUsuario, xs_string, xoNone)       \
    OPT(Operador, xs_string, xoNone)           \
    OPT(NumeroViagem, xs_string, xoNone)       \
    OPT(CNPJUnidade, xs_string, xoNone)        \
    OPT(NumeroNF, xs_string, xoNone)           \
    OPT(SerieNF, xs_string, xoNone)            \
    OPT(Placa, xs_string, xoNone)              \
    REQ(IdViagem, xs_int, xoNone)              \
    REQ(DevolucaoContabil, xs_boolean, xoNone) \
    OPT(ItensDevolvidos, ArrayOfItemAnomalia, xoNone)
DECLARE_TYPE_CLASS(Anomalia, "Anomalia", RavexService)

#define ELEMENTS_ItemAnomalia(OPT, REQ)               \
    OPT(Codigo, xs_string, xoNone)                    \
    REQ(QtdeDevolvida, xs_decimal, xoNillable)        \
    REQ(PesoBrutoDevolvido, xs_decimal, xoNillable)   \
    REQ(PesoLiquidoDevolvido, xs_decimal, xoNillable) \
    OPT(NFDevolucao, xs_string, xoNone)               \
    OPT(SerieNFDevolucao, xs_string, xoNone)          \
    OPT(CodigoMotivo, xs_string, xoNone)              \
    OPT(Motivo, xs_string, xoNone)                    \
    REQ(IdSetor, xs_int, xoNone)                      \
    OPT(Setor, xs_string, xoNone)                     \
    REQ(IdArea, xs_int, xoNone)                       \
    OPT(Area, xs_string, xoNone)
DECLARE_TYPE_CLASS(ItemAnomalia, "ItemAnomalia", RavexService)

#define ELEMENTS_RetornoDevolucao(OPT, REQ) \
    REQ(TipoRetorno, xs_int, xoNone)        \
    OPT(SenhaControle, xs_string, xoNone)   \
    OPT(CodigoMotivo, xs_string, xoNone)    \
    OPT(Motivo, xs_string, xoNone)          \
    OPT(NumeroViagem, xs_string, xoNone)    \
    OPT(CNPJUnidade, xs_string, xoNone)     \
    OPT(NumeroNF, xs_string, xoNone)        \
    OPT(Placa, xs_string, xoNone)           \
    REQ(IdViagem, xs_int, xoNone)           \
    OPT(ItensDevolvidos, ArrayOfItemDevolucao, xoNone)
DECLARE_TYPE_CLASS(RetornoDevolucao, "RetornoDevolucao", RavexService)

#define ELEMENTS_ItemDevolucao(OPT, REQ)              \
    OPT(Codigo, xs_string, xoNone)                    \
    REQ(QtdeDevolvida, xs_decimal, xoNillable)        \
    REQ(ValorDevolvido, xs_decimal, xoNillable)       \
    REQ(PesoBrutoDevolvido, xs_decimal, xoNillable)   \
    REQ(PesoLiquidoDevolvido, xs_decimal, xoNillable) \
    REQ(CubagemDevolida, xs_decimal, xoNillable)      \
    OPT(NFDevolucao, xs_string, xoNone)               \
    OPT(SerieNFDevolucao, xs_string, xoNone)
DECLARE_TYPE_CLASS(ItemDevolucao, "ItemDevolucao", RavexService)

#define ELEMENTS_NotaEntregue(OPT, REQ)        \
    OPT(Identificador, xs_string, xoNone)      \
    REQ(IdViagem, xs_int, xoNone)              \
    OPT(Placa, xs_string, xoNone)              \
    OPT(NotaFiscal, xs_string, xoNone)         \
    REQ(Serie, xs_int, xoNone)                 \
    REQ(InicioEntrega, xs_dateTime, xoNone)    \
    REQ(ConclusaoEntrega, xs_dateTime, xoNone) \
    REQ(EntregaManual, xs_boolean, xoNone)     \
    REQ(IdOperador, xs_int, xoNone)            \
    OPT(Operador, xs_string, xoNone)
DECLARE_TYPE_CLASS(NotaEntregue, "NotaEntregue", RavexService)

#define ELEMENTS_Indicadores(OPT, REQ)            \
    REQ(TripId, xs_int, xoNone)                   \
    REQ(EfetividadeNF, xs_decimal, xoNone)        \
    REQ(Devolucao, xs_decimal, xoNone)            \
    REQ(Reentrega, xs_decimal, xoNone)            \
    REQ(ViagensAprovadasFrio, xs_decimal, xoNone) \
    REQ(Homologacao, xs_decimal, xoNone)          \
    REQ(Largada, xs_decimal, xoNone)              \
    OPT(Motivo, xs_string, xoNone)
DECLARE_TYPE_CLASS(Indicadores, "Indicadores", RavexService)

// ------------------------------------------------------------ master data

#define ELEMENTS_Ravex_Pessoa(OPT, REQ) \
    OPT(Cargo, xs_string, xoNone)       \
    OPT(Celular, xs_string, xoNone)     \
    OPT(Codigo, xs_string, xoNone)      \
    OPT(Email, xs_string, xoNone)       \
    OPT(Fone, xs_string, xoNone)        \
    OPT(Nome, xs_string, xoNone)
DECLARE_TYPE_CLASS(Ravex_Pessoa, "Pessoa", RavexService)

#define ELEMENTS_Ravex_Motorista(OPT, REQ)                   \
    OPT(Apelido, xs_string, xoNone)                          \
    OPT(Nome, xs_string, xoNone)                             \
    OPT(Endereco, xs_string, xoNone)                         \
    OPT(Complemento, xs_string, xoNone)                      \
    OPT(Cep, xs_string, xoNone)                              \
    OPT(Cidade, xs_string, xoNone)                           \
    OPT(Estado, xs_string, xoNone)                           \
    OPT(RG, xs_string, xoNone)                               \
    OPT(CPF, xs_string, xoNone)                              \
    OPT(CNH, xs_string, xoNone)                              \
    OPT(Categoria, xs_string, xoNone)                        \
    OPT(TelefoneCasa, xs_string, xoNone)                     \
    OPT(Celular, xs_string, xoNone)                          \
    OPT(Email, xs_string, xoNone)                            \
    REQ(DataAdmissao, xs_dateTime, xoNillable)               \
    REQ(DataDemissao, xs_dateTime, xoNillable)               \
    REQ(Ativo, xs_boolean, xoNone)                           \
    REQ(LicencaMotoristaVencimento, xs_dateTime, xoNillable) \
    REQ(DataLicenca, xs_dateTime, xoNillable)                \
    OPT(NomePai, xs_string, xoNone)                          \
    OPT(NomeMae, xs_string, xoNone)                          \
    REQ(TempoServico, xs_int, xoNone)                        \
    REQ(DataValidadeCNH, xs_dateTime, xoNillable)            \
    OPT(TelefoneTrabalho, xs_string, xoNone)
DECLARE_TYPE_CLASS(Ravex_Motorista, "Motorista", RavexService)

#define ELEMENTS_Ravex_Cliente(OPT, REQ) \
    REQ(Latitude, xs_decimal, xoNone)    \
    REQ(Longitude, xs_decimal, xoNone)   \
    OPT(Nome, xs_string, xoNone)         \
    OPT(Cidade, xs_string, xoNone)       \
    OPT(Codigo, xs_string, xoNone)       \
    OPT(Endereco, xs_string, xoNone)     \
    OPT(Email, xs_string, xoNone)        \
    OPT(Telefone, xs_string, xoNone)     \
    OPT(Cep, xs_string, xoNone)          \
    OPT(Bairro, xs_string, xoNone)
DECLARE_TYPE_CLASS(Ravex_Cliente, "Cliente", RavexService)

#define ELEMENTS_Transportadora(OPT, REQ) \
    OPT(Nome, xs_string, xoNone)          \
    OPT(NomeFantasia, xs_string, xoNone)  \
    OPT(CNPJ, xs_string, xoNone)          \
    OPT(Endereco, xs_string, xoNone)      \
    OPT(Complemento, xs_string, xoNone)   \
    OPT(CEP, xs_string, xoNone)           \
    OPT(Cidade, xs_string, xoNone)        \
    OPT(Estado, xs_string, xoNone)        \
    OPT(Fone, xs_string, xoNone)          \
    OPT(Fax, xs_string, xoNone)           \
    OPT(Celular, xs_string, xoNone)       \
    OPT(Fone2, xs_string, xoNone)         \
    OPT(Email, xs_string, xoNone)         \
    OPT(Skype, xs_string, xoNone)         \
    OPT(Email2, xs_string, xoNone)        \
    OPT(EmailsPanico, xs_string, xoNone)  \
    OPT(Observacoes, xs_string, xoNone)   \
    OPT(Website, xs_string, xoNone)       \
    REQ(Unidade, xs_boolean, xoNone)      \
    REQ(Cooperativa, xs_boolean, xoNone)
DECLARE_TYPE_CLASS(Transportadora, "Transportadora", RavexService)

#define ELEMENTS_Ravex_Produto(OPT, REQ) \
    OPT(Codigo, xs_string, xoNone)       \
    OPT(Descricao, xs_string, xoNone)    \
    REQ(Peso, xs_decimal, xoNillable)    \
    REQ(Cubagem, xs_decimal, xoNillable) \
    REQ(Valor, xs_decimal, xoNillable)   \
    OPT(Unidade, xs_string, xoNone)      \
    REQ(Status, xs_int, xoNone)
DECLARE_TYPE_CLASS(Ravex_Produto, "Produto", RavexService)
