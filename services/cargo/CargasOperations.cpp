// The operations of ICargas with their parameters and reply wrappers.

#include "services/cargo/Cargas.h"

#include "services/cargo/CargoContracts.h"

// The operations of ICargas in declaration order, each with its parameters in
// order and its reply wrapper.

namespace {

constexpr TParamInfo GerarEncaixeRetiraParams[] = {
    {"carregamentoIntegracao", TypeInfoOf<WebService_Carregamento_EncaixeRetira_Carregamento>(), xoNillable},
};
constexpr TParamInfo AtualizarPLPeObejtoPostalCorreiosParams[] = {
    {"postagensCorreios", TypeInfoOf<ArrayOfPostagemCorreios>(), xoNillable},
};
constexpr TParamInfo RecebimentoBookingParams[] = {
    {"booking", TypeInfoOf<Booking>(), xoNillable},
};
constexpr TParamInfo SolicitarPreCalculoCargaParams[] = {
    {"cargaIntegracaoPreCalculo", TypeInfoOf<CargaPreCalculoFrete>(), xoNillable},
};
constexpr TParamInfo InformarRotaCargaParams[] = {
    {"rotaFrete", TypeInfoOf<CargaRotaFrete>(), xoNillable},
};
constexpr TParamInfo IntegrarValePedagioCargaParams[] = {
    {"integracaoValePedagio", TypeInfoOf<WebService_Carga_ValePedagio>(), xoNillable},
};
constexpr TParamInfo InformarDadosTransporteCargaParams[] = {
    {"dadosTransporte", TypeInfoOf<DadosTransporte>(), xoNillable},
};
constexpr TParamInfo InformarEmbarqueContainerParams[] = {
    {"embarqueContainer", TypeInfoOf<EmbarqueContainer>(), xoNillable},
};
constexpr TParamInfo GerarCarregamentoParams[] = {
    {"carregamento", TypeInfoOf<Embarcador_Carga_Carregamento>(), xoNillable},
};
constexpr TParamInfo AjustarDatasPedidoParams[] = {
    {"ajusteDatasPedido", TypeInfoOf<AjusteDatasPedido>(), xoNillable},
};
constexpr TParamInfo CallbackIntegracaoBookingParams[] = {
    {"retornoBooking", TypeInfoOf<RetornoBooking>(), xoNillable},
};
constexpr TParamInfo SalvarDocumentoTransporteParams[] = {
    {"documentoTransporte", TypeInfoOf<DocumentoTransporte>(), xoNillable},
};
constexpr TParamInfo AdicionarCargaCompletaParams[] = {
    {"cargaIntegracaoCompleta", TypeInfoOf<CargaIntegracaoCompleta>(), xoNillable},
};
constexpr TParamInfo EnviarCancelamentoCargaParams[] = {
    {"envioCancelamentoCarga", TypeInfoOf<EnvioCancelamentoCarga>(), xoNillable},
};
constexpr TParamInfo EnviarCargaDocumentosParams[] = {
    {"cargaDocumentos", TypeInfoOf<CargaDocumentos>(), xoNillable},
};
constexpr TParamInfo ConfirmarFreteParams[] = {
    {"protocolo", TypeInfoOf<WebService_Carga_Protocolos>(), xoNillable},
};
constexpr TParamInfo InformarSeparacaoMercadoriaParams[] = {
    {"protocolo", TypeInfoOf<xs_int>()},
    {"percentualSeparacao", TypeInfoOf<xs_int>()},
    {"separacaoMercadoriaConfirmada", TypeInfoOf<xs_boolean>()},
};
constexpr TParamInfo SalvarNavioViagemDirecaoParams[] = {
    {"viagem", TypeInfoOf<Viagem>(), xoNillable},
};
constexpr TParamInfo AlterarQuantidadeContainerBookingParams[] = {
    {"novaQuantidade", TypeInfoOf<xs_int>()},
    {"numeroBooking", TypeInfoOf<xs_string>(), xoNillable},
};
constexpr TParamInfo BuscarCargasPorTransportadorV2Params[] = {
    {"naoRetornarCargasComplementares", TypeInfoOf<xs_boolean>(), xoNillable},
};
constexpr TParamInfo ConfirmarIntegracaoCargaTransportadorParams[] = {
    {"protocolo", TypeInfoOf<xs_int>()},
};
constexpr TParamInfo EncerrarCargaParams[] = {
    {"protocoloIntegracaoCarga", TypeInfoOf<xs_int>()},
    {"ObservacaoEncerramento", TypeInfoOf<xs_string>(), xoNillable},
};
constexpr TParamInfo BuscaTiposDeOperacaoParams[] = {
    {"inicio", TypeInfoOf<xs_int>()},
    {"limite", TypeInfoOf<xs_int>()},
};
constexpr TParamInfo BuscarModelosVeicularesParams[] = {
    {"inicio", TypeInfoOf<xs_int>()},
    {"limite", TypeInfoOf<xs_int>()},
};
constexpr TParamInfo BuscarTiposDeCargaEmbarcadorParams[] = {
    {"inicio", TypeInfoOf<xs_int>()},
    {"limite", TypeInfoOf<xs_int>()},
};
constexpr TParamInfo ConsultarCargaAtivaPorNumeroParams[] = {
    {"numeroCarga", TypeInfoOf<xs_string>(), xoNillable},
};
constexpr TParamInfo AtualizarPedidoParams[] = {
    {"dadosIntegracao", TypeInfoOf<CargaIntegracao>(), xoNillable},
    {"protocoloCarga", TypeInfoOf<xs_int>()},
    {"protocoloPedido", TypeInfoOf<xs_int>()},
};
constexpr TParamInfo AdicionarCargaParams[] = {
    {"cargaIntegracao", TypeInfoOf<CargaIntegracao>(), xoNillable},
};
constexpr TParamInfo AdicionarAgrupamentoDeCargasParams[] = {
    {"Agrupador", TypeInfoOf<Agrupador>(), xoNillable},
};
constexpr TParamInfo AgruparCargasParams[] = {
    {"ProtocoloCargas", TypeInfoOf<ArrayOfint>(), xoNillable},
};
constexpr TParamInfo AtualizarCargaParams[] = {
    {"cargaIntegracao", TypeInfoOf<CargaIntegracao>(), xoNillable},
    {"protocolo", TypeInfoOf<WebService_Carga_Protocolos>(), xoNillable},
};
constexpr TParamInfo AtualizarValorFreteParams[] = {
    {"protocolo", TypeInfoOf<WebService_Carga_Protocolos>(), xoNillable},
    {"valorFrete", TypeInfoOf<FreteValor>(), xoNillable},
};
constexpr TParamInfo AtualizarStatusPreCargaParams[] = {
    {"protocolo", TypeInfoOf<WebService_Carga_Protocolos>(), xoNillable},
    {"etapas", TypeInfoOf<ArrayOfAtualizacaoStatusEtapa>(), xoNillable},
};
constexpr TParamInfo AtualizarRolagemCargaParams[] = {
    {"cargaAtualizacaoRolagem", TypeInfoOf<CargaAtualizacaoRolagem>(), xoNillable},
    {"protocolo", TypeInfoOf<WebService_Carga_Protocolos>(), xoNillable},
};
constexpr TParamInfo BuscarCargaParams[] = {
    {"protocolo", TypeInfoOf<WebService_Carga_Protocolos>(), xoNillable},
};
constexpr TParamInfo ConfirmarIntegracaoCargasAgrupadasParams[] = {
    {"ListaProtocoloCarga", TypeInfoOf<ArrayOfint>(), xoNillable},
};
constexpr TParamInfo BuscarSituacaoCargaParams[] = {
    {"protocolo", TypeInfoOf<WebService_Carga_Protocolos>(), xoNillable},
};
constexpr TParamInfo BuscarDocumentacaoParams[] = {
    {"protocolo", TypeInfoOf<Embarcador_Documentos_Protocolos>(), xoNillable},
};
constexpr TParamInfo BuscarDocumentacoesPendentesIntegracaoParams[] = {
    {"inicio", TypeInfoOf<xs_int>()},
    {"limite", TypeInfoOf<xs_int>()},
};
constexpr TParamInfo BuscarCargasPendentesIntegracaoParams[] = {
    {"inicio", TypeInfoOf<xs_int>()},
    {"limite", TypeInfoOf<xs_int>()},
    {"codigoIntegracaoTipoOperacao", TypeInfoOf<xs_string>(), xoNillable},
    {"codigoIntegracaoFilial", TypeInfoOf<xs_string>(), xoNillable},
};
constexpr TParamInfo BuscarCargasRedespachoPendenteIntegracaoParams[] = {
    {"inicio", TypeInfoOf<xs_int>()},
    {"limite", TypeInfoOf<xs_int>()},
};
constexpr TParamInfo AdicionarPedidoParams[] = {
    {"protocolo", TypeInfoOf<WebService_Carga_Protocolos>(), xoNillable},
    {"cargaIntegracao", TypeInfoOf<CargaIntegracao>(), xoNillable},
};
constexpr TParamInfo TransferirPedidoEntreCargasParams[] = {
    {"protocoloOriginal", TypeInfoOf<WebService_Carga_Protocolos>(), xoNillable},
    {"protocoloFinal", TypeInfoOf<WebService_Carga_Protocolos>(), xoNillable},
};
constexpr TParamInfo RemoverPedidoParams[] = {
    {"protocolo", TypeInfoOf<WebService_Carga_Protocolos>(), xoNillable},
};
constexpr TParamInfo ConfirmarIntegracaoCargaParams[] = {
    {"protocolo", TypeInfoOf<WebService_Carga_Protocolos>(), xoNillable},
};
constexpr TParamInfo FecharCargaParams[] = {
    {"protocoloIntegracaoCarga", TypeInfoOf<xs_int>()},
};
constexpr TParamInfo AverbarCargaParams[] = {
    {"protocoloIntegracaoCarga", TypeInfoOf<xs_int>()},          {"codigoBooking", TypeInfoOf<xs_int>()},
    {"numeroBooking", TypeInfoOf<xs_string>(), xoNillable},      {"codigoOrdemServico", TypeInfoOf<xs_int>()},
    {"numeroOrgemServico", TypeInfoOf<xs_string>(), xoNillable}, {"forma", TypeInfoOf<FormaAverbacaoCTE>()},
    {"novoValorMercadoria", TypeInfoOf<xs_decimal>()},
};
constexpr TParamInfo BloquearCancelamentoCargaParams[] = {
    {"protocoloIntegracaoCarga", TypeInfoOf<xs_int>()},          {"codigoBooking", TypeInfoOf<xs_int>()},
    {"numeroBooking", TypeInfoOf<xs_string>(), xoNillable},      {"codigoOrdemServico", TypeInfoOf<xs_int>()},
    {"numeroOrgemServico", TypeInfoOf<xs_string>(), xoNillable},
};
constexpr TParamInfo InformarSinitroAvariaCargaParams[] = {
    {"protocoloIntegracaoCarga", TypeInfoOf<xs_int>()},          {"codigoBooking", TypeInfoOf<xs_int>()},
    {"numeroBooking", TypeInfoOf<xs_string>(), xoNillable},      {"codigoOrdemServico", TypeInfoOf<xs_int>()},
    {"numeroOrgemServico", TypeInfoOf<xs_string>(), xoNillable}, {"chaveCTe", TypeInfoOf<xs_string>(), xoNillable},
};
constexpr TParamInfo BuscarCargasAguardandoConfirmacaoCancelamentoParams[] = {
    {"inicio", TypeInfoOf<xs_int>()},
    {"limite", TypeInfoOf<xs_int>()},
};
constexpr TParamInfo ConfirmarRecebimentoCancelamentoCargaParams[] = {
    {"protocoloIntegracaoCarga", TypeInfoOf<xs_int>()},
};
constexpr TParamInfo SolicitarCancelamentoDaCargaParams[] = {
    {"protocoloIntegracaoCarga", TypeInfoOf<xs_int>()},
    {"motivoDoCancelamento", TypeInfoOf<xs_string>(), xoNillable},
    {"usuarioERPSolicitouCancelamento", TypeInfoOf<xs_string>(), xoNillable},
};
constexpr TParamInfo SolicitarCancelamentoDosDocumentosDaCargaParams[] = {
    {"protocoloIntegracaoCarga", TypeInfoOf<xs_int>()},
    {"motivoDoCancelamento", TypeInfoOf<xs_string>(), xoNillable},
    {"usuarioERPSolicitouCancelamento", TypeInfoOf<xs_string>(), xoNillable},
};
constexpr TParamInfo SolicitarCancelamentoDoPedidoParams[] = {
    {"protocoloIntegracaoPedido", TypeInfoOf<xs_int>()},
    {"motivoDoCancelamento", TypeInfoOf<xs_string>(), xoNillable},
};
constexpr TParamInfo ConsultarDetalhesCancelamentoDaCargaParams[] = {
    {"protocoloIntegracaoCarga", TypeInfoOf<xs_int>()},
};
constexpr TParamInfo ConsultarDetalhesCancelamentoDocumentosDaCargaParams[] = {
    {"protocoloIntegracaoCarga", TypeInfoOf<xs_int>()},
};
constexpr TParamInfo ConsultarRateioFreteProdutosParams[] = {
    {"protocolo", TypeInfoOf<WebService_Carga_Protocolos>(), xoNillable},
};
constexpr TParamInfo BuscarCargaPorCodigosIntegracaoParams[] = {
    {"codigosIntegracao", TypeInfoOf<CodigosIntegracao>(), xoNillable},
};
constexpr TParamInfo BuscarResumoCargaPorCodigosIntegracaoParams[] = {
    {"codigosIntegracao", TypeInfoOf<CodigosIntegracao>(), xoNillable},
};
constexpr TParamInfo BuscarCarregamentoEmMontagemPendenteIntegracaoParams[] = {
    {"inicio", TypeInfoOf<xs_int>()},
    {"limite", TypeInfoOf<xs_int>()},
};
constexpr TParamInfo BuscarCarregamentosPendentesIntegracaoParams[] = {
    {"inicio", TypeInfoOf<xs_int>()},
    {"limite", TypeInfoOf<xs_int>()},
};
constexpr TParamInfo BuscarPreCargaParams[] = {
    {"protocoloPreCarga", TypeInfoOf<xs_int>()},
};
constexpr TParamInfo ConfirmarIntegracaoCarregamentoParams[] = {
    {"protocolo", TypeInfoOf<xs_int>()},
};
constexpr TParamInfo ConfirmarIntegracaoCarregamentoEmMontagemParams[] = {
    {"protocolo", TypeInfoOf<xs_int>()},
};
constexpr TParamInfo VincularCargasParams[] = {
    {"protocolos", TypeInfoOf<WebService_Carga_ArrayOfProtocolos>(), xoNillable},
};
constexpr TParamInfo BloquearCargaFilaCarregamentoParams[] = {
    {"protocolo", TypeInfoOf<xs_int>()},
};
constexpr TParamInfo LiberarCargaFilaCarregamentoParams[] = {
    {"protocolo", TypeInfoOf<xs_int>()},
};
constexpr TParamInfo LiberarEmissaoSemNFeParams[] = {
    {"protocoloIntegracaoCarga", TypeInfoOf<xs_int>()},
};
constexpr TParamInfo SolicitarEnvioEmailDocumentosDaCargaParams[] = {
    {"protocoloIntegracaoCarga", TypeInfoOf<xs_int>()},
    {"emails", TypeInfoOf<xs_string>(), xoNillable},
};
constexpr TParamInfo ConfirmarImpressaoCargaParams[] = {
    {"protocolo", TypeInfoOf<xs_int>()},
};
constexpr TParamInfo ConfirmarIntegracaoCargaComCanhotosDigitalizadosParams[] = {
    {"protocolo", TypeInfoOf<xs_int>()},
};
constexpr TParamInfo AlterarNumeroCargaParams[] = {
    {"protocoloCarga", TypeInfoOf<xs_int>()},
    {"numeroCarga", TypeInfoOf<xs_string>(), xoNillable},
};
constexpr TParamInfo RemoverOutrosNumerosCargaParams[] = {
    {"protocoloCarga", TypeInfoOf<xs_int>()},
    {"numeroCarga", TypeInfoOf<xs_string>(), xoNillable},
};
constexpr TParamInfo ConsultarCargaPedidoParams[] = {
    {"protocoloPedido", TypeInfoOf<xs_int>()},
};
constexpr TParamInfo InformarInicioViagemCargaParams[] = {
    {"protocoloCarga", TypeInfoOf<xs_int>()},
    {"dataHora", TypeInfoOf<xs_string>(), xoNillable},
};
constexpr TParamInfo ConfirmarIntegracaoCancelamentoTransportadorParams[] = {
    {"protocolo", TypeInfoOf<xs_int>()},
};
constexpr TParamInfo BuscarDiarioBordoParams[] = {
    {"protocoloCarga", TypeInfoOf<xs_int>()},
};
constexpr TParamInfo AlterarPedidoParams[] = {
    {"alteracaoPedido", TypeInfoOf<AlteracaoPedido>(), xoNillable},
};
constexpr TParamInfo AtualizarModeloVeicularCargaParams[] = {
    {"modeloVeicular", TypeInfoOf<ModeloVeicular>(), xoNillable},
    {"protocolo", TypeInfoOf<WebService_Carga_Protocolos>(), xoNillable},
};
constexpr TParamInfo BuscarReciboValePedagioParams[] = {
    {"protocoloCarga", TypeInfoOf<xs_int>()},
};
constexpr TParamInfo BuscarListaReciboValePedagioParams[] = {
    {"protocoloCarga", TypeInfoOf<xs_int>()},
};
constexpr TParamInfo BuscarDocumentoCIOTParams[] = {
    {"protocoloCarga", TypeInfoOf<xs_int>()},
};
constexpr TParamInfo ConsultarAlteracoesPedidosFinalizadasParams[] = {
    {"inicio", TypeInfoOf<xs_int>()},
    {"limite", TypeInfoOf<xs_int>()},
};
constexpr TParamInfo BuscarCargasComCanhotosDigitalizadosParams[] = {
    {"inicio", TypeInfoOf<xs_int>()},
    {"limite", TypeInfoOf<xs_int>()},
};
constexpr TParamInfo CriarFaixaTemperaturaParams[] = {
    {"codigoIntegracao", TypeInfoOf<xs_string>(), xoNillable},
    {"descricao", TypeInfoOf<xs_string>(), xoNillable},
    {"faixaInicial", TypeInfoOf<xs_decimal>()},
    {"faixaFinal", TypeInfoOf<xs_decimal>()},
};
constexpr TParamInfo AtualizarFaixaTemperaturaParams[] = {
    {"codigoIntegracao", TypeInfoOf<xs_string>(), xoNillable},
    {"descricao", TypeInfoOf<xs_string>(), xoNillable},
    {"faixaInicial", TypeInfoOf<xs_decimal>(), xoNillable},
    {"faixaFinal", TypeInfoOf<xs_decimal>(), xoNillable},
};
constexpr TParamInfo BuscarEDINotfisCargasParams[] = {
    {"dataHoraInicio", TypeInfoOf<xs_string>(), xoNillable},
};
constexpr TParamInfo BuscarAgrupamentoCargaParams[] = {
    {"protocoloCarga", TypeInfoOf<xs_int>()},
};
constexpr TParamInfo ConfirmarConsultaAlteracoesPedidosFinalizadasParams[] = {
    {"protocolosIntegracaoPedido", TypeInfoOf<ArrayOfint>(), xoNillable},
};
constexpr TParamInfo BuscarDetalhesValePedagioParams[] = {
    {"protocoloCarga", TypeInfoOf<xs_int>()},
};
constexpr TParamInfo ConfirmarIntegracaoCargaPedidoDestinadoParams[] = {
    {"protocolo", TypeInfoOf<xs_int>()},
};
constexpr TParamInfo DisponibilizarCargaPedidosDestinadoParaSeparacaoParams[] = {
    {"pedidos", TypeInfoOf<WebService_Carga_ArrayOfPedido>(), xoNillable},
};
constexpr TParamInfo BuscarCargaPorTransportadorParams[] = {
    {"protocoloCarga", TypeInfoOf<xs_int>()},
};
constexpr TParamInfo SalvarProdutoParams[] = {
    {"produto", TypeInfoOf<Embarcador_Pedido_Produto>(), xoNillable},
};
constexpr TParamInfo IniciarViagemParams[] = {
    {"chaveCTe", TypeInfoOf<xs_string>(), xoNillable},
    {"dataInicioViagem", TypeInfoOf<xs_string>(), xoNillable},
    {"nomeEmpurrador", TypeInfoOf<xs_string>(), xoNillable},
};
constexpr TParamInfo FinalizarViagemParams[] = {
    {"chaveCTe", TypeInfoOf<xs_string>(), xoNillable},
    {"dataFinalViagem", TypeInfoOf<xs_string>(), xoNillable},
};
constexpr TParamInfo AtualizarPrevisaoEntregaParams[] = {
    {"chaveCTe", TypeInfoOf<xs_string>(), xoNillable},
    {"dataPrevisaoEntrega", TypeInfoOf<xs_string>(), xoNillable},
};

constexpr TMethodInfo ICargasMethods[] = {
    {"GerarEncaixeRetira", GerarEncaixeRetiraParams, TypeInfoOf<RetornoOfArrayOfProtocolosVQbIXuKl>()},
    {"AtualizarPLPeObejtoPostalCorreios", AtualizarPLPeObejtoPostalCorreiosParams, TypeInfoOf<RetornoOfboolean>()},
    {"RecebimentoBooking", RecebimentoBookingParams, TypeInfoOf<RetornoOfboolean>()},
    {"SolicitarPreCalculoCarga", SolicitarPreCalculoCargaParams, TypeInfoOf<RetornoOfboolean>()},
    {"InformarRotaCarga", InformarRotaCargaParams, TypeInfoOf<RetornoOfboolean>()},
    {"IntegrarValePedagioCarga", IntegrarValePedagioCargaParams, TypeInfoOf<RetornoOfboolean>()},
    {"InformarDadosTransporteCarga", InformarDadosTransporteCargaParams, TypeInfoOf<RetornoOfboolean>()},
    {"InformarEmbarqueContainer", InformarEmbarqueContainerParams, TypeInfoOf<RetornoOfboolean>()},
    {"GerarCarregamento", GerarCarregamentoParams, TypeInfoOf<RetornoOfint>()},
    {"AjustarDatasPedido", AjustarDatasPedidoParams, TypeInfoOf<RetornoOfboolean>()},
    {"CallbackIntegracaoBooking", CallbackIntegracaoBookingParams, TypeInfoOf<RetornoOfboolean>()},
    {"SalvarDocumentoTransporte", SalvarDocumentoTransporteParams, TypeInfoOf<RetornoOfint>()},
    {"AdicionarCargaCompleta", AdicionarCargaCompletaParams, TypeInfoOf<RetornoOfint>()},
    {"EnviarCancelamentoCarga", EnviarCancelamentoCargaParams, TypeInfoOf<RetornoOfboolean>()},
    {"EnviarCargaDocumentos", EnviarCargaDocumentosParams, TypeInfoOf<RetornoOfboolean>()},
    {"ConfirmarFrete", ConfirmarFreteParams, TypeInfoOf<RetornoOfboolean>()},
    {"InformarSeparacaoMercadoria", InformarSeparacaoMercadoriaParams, TypeInfoOf<RetornoOfboolean>()},
    {"SalvarNavioViagemDirecao", SalvarNavioViagemDirecaoParams, TypeInfoOf<RetornoOfboolean>()},
    {"AlterarQuantidadeContainerBooking", AlterarQuantidadeContainerBookingParams, TypeInfoOf<RetornoOfboolean>()},
    {"BuscarCargasPorTransportador", {}, TypeInfoOf<RetornoOfArrayOfCargaVQbIXuKl>()},
    {"BuscarCargasPorTransportadorV2", BuscarCargasPorTransportadorV2Params,
     TypeInfoOf<RetornoOfArrayOfCargaVQbIXuKl>()},
    {"ConfirmarIntegracaoCargaTransportador", ConfirmarIntegracaoCargaTransportadorParams,
     TypeInfoOf<RetornoOfstring>()},
    {"EncerrarCarga", EncerrarCargaParams, TypeInfoOf<RetornoOfboolean>()},
    {"BuscaTiposDeOperacao", BuscaTiposDeOperacaoParams,
     TypeInfoOf<RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU>()},
    {"BuscarModelosVeiculares", BuscarModelosVeicularesParams,
     TypeInfoOf<RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU>()},
    {"BuscarTiposDeCargaEmbarcador", BuscarTiposDeCargaEmbarcadorParams,
     TypeInfoOf<RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU>()},
    {"ConsultarCargaAtivaPorNumero", ConsultarCargaAtivaPorNumeroParams, TypeInfoOf<RetornoOfProtocolosVQbIXuKl>()},
    {"AtualizarPedido", AtualizarPedidoParams, TypeInfoOf<RetornoOfboolean>()},
    {"AdicionarCarga", AdicionarCargaParams, TypeInfoOf<RetornoOfProtocolosVQbIXuKl>()},
    {"AdicionarAgrupamentoDeCargas", AdicionarAgrupamentoDeCargasParams, TypeInfoOf<RetornoOfint>()},
    {"AgruparCargas", AgruparCargasParams, TypeInfoOf<RetornoOfint>()},
    {"AtualizarCarga", AtualizarCargaParams, TypeInfoOf<RetornoOfboolean>()},
    {"AtualizarValorFrete", AtualizarValorFreteParams, TypeInfoOf<RetornoOfboolean>()},
    {"AtualizarStatusPreCarga", AtualizarStatusPreCargaParams, TypeInfoOf<RetornoOfboolean>()},
    {"AtualizarRolagemCarga", AtualizarRolagemCargaParams, TypeInfoOf<RetornoOfboolean>()},
    {"BuscarCarga", BuscarCargaParams, TypeInfoOf<RetornoOfArrayOfCargaIntegracaoVQbIXuKl>()},
    {"BuscarCargasAgrupadasAguardandoIntegracao",
     {},
     TypeInfoOf<RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl>()},
    {"ConfirmarIntegracaoCargasAgrupadas", ConfirmarIntegracaoCargasAgrupadasParams, TypeInfoOf<RetornoOfboolean>()},
    {"BuscarSituacaoCarga", BuscarSituacaoCargaParams, TypeInfoOf<RetornoOfArrayOfCargaSituacaoVQbIXuKl>()},
    {"BuscarDocumentacao", BuscarDocumentacaoParams, TypeInfoOf<RetornoOfArrayOfDocumentacaooGuvdyq5>()},
    {"BuscarDocumentacoesPendentesIntegracao", BuscarDocumentacoesPendentesIntegracaoParams,
     TypeInfoOf<RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU>()},
    {"BuscarCargasPendentesIntegracao", BuscarCargasPendentesIntegracaoParams,
     TypeInfoOf<RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU>()},
    {"BuscarCargasRedespachoPendenteIntegracao", BuscarCargasRedespachoPendenteIntegracaoParams,
     TypeInfoOf<RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU>()},
    {"AdicionarPedido", AdicionarPedidoParams, TypeInfoOf<RetornoOfProtocolosVQbIXuKl>()},
    {"TransferirPedidoEntreCargas", TransferirPedidoEntreCargasParams, TypeInfoOf<RetornoOfboolean>()},
    {"RemoverPedido", RemoverPedidoParams, TypeInfoOf<RetornoOfboolean>()},
    {"ConfirmarIntegracaoCarga", ConfirmarIntegracaoCargaParams, TypeInfoOf<RetornoOfboolean>()},
    {"FecharCarga", FecharCargaParams, TypeInfoOf<RetornoOfboolean>()},
    {"AverbarCarga", AverbarCargaParams, TypeInfoOf<RetornoOfboolean>()},
    {"BloquearCancelamentoCarga", BloquearCancelamentoCargaParams, TypeInfoOf<RetornoOfboolean>()},
    {"InformarSinitroAvariaCarga", InformarSinitroAvariaCargaParams, TypeInfoOf<RetornoOfboolean>()},
    {"BuscarCargasAguardandoConfirmacaoCancelamento", BuscarCargasAguardandoConfirmacaoCancelamentoParams,
     TypeInfoOf<RetornoOfPaginacaoOfint51p1vPsU>()},
    {"ConfirmarRecebimentoCancelamentoCarga", ConfirmarRecebimentoCancelamentoCargaParams,
     TypeInfoOf<RetornoOfboolean>()},
    {"SolicitarCancelamentoDaCarga", SolicitarCancelamentoDaCargaParams,
     TypeInfoOf<RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX>()},
    {"SolicitarCancelamentoDosDocumentosDaCarga", SolicitarCancelamentoDosDocumentosDaCargaParams,
     TypeInfoOf<RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX>()},
    {"SolicitarCancelamentoDoPedido", SolicitarCancelamentoDoPedidoParams,
     TypeInfoOf<RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX>()},
    {"ConsultarDetalhesCancelamentoDaCarga", ConsultarDetalhesCancelamentoDaCargaParams,
     TypeInfoOf<RetornoOfCargaCancelamentoVQbIXuKl>()},
    {"ConsultarDetalhesCancelamentoDocumentosDaCarga", ConsultarDetalhesCancelamentoDocumentosDaCargaParams,
     TypeInfoOf<RetornoOfCargaCancelamentoVQbIXuKl>()},
    {"ConsultarRateioFreteProdutos", ConsultarRateioFreteProdutosParams,
     TypeInfoOf<RetornoOfArrayOfRateioFreteProdutoknUzgH84>()},
    {"BuscarCargaPorCodigosIntegracao", BuscarCargaPorCodigosIntegracaoParams,
     TypeInfoOf<RetornoOfArrayOfCargaIntegracaoVQbIXuKl>()},
    {"BuscarResumoCargaPorCodigosIntegracao", BuscarResumoCargaPorCodigosIntegracaoParams,
     TypeInfoOf<RetornoOfCargapqvO6z3K>()},
    {"BuscarCarregamentoEmMontagemPendenteIntegracao", BuscarCarregamentoEmMontagemPendenteIntegracaoParams,
     TypeInfoOf<RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU>()},
    {"BuscarCarregamentosPendentesIntegracao", BuscarCarregamentosPendentesIntegracaoParams,
     TypeInfoOf<RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU>()},
    {"BuscarPreCarga", BuscarPreCargaParams, TypeInfoOf<RetornoOfCarregamentoPreCargaYCIsJlsP>()},
    {"ConfirmarIntegracaoCarregamento", ConfirmarIntegracaoCarregamentoParams, TypeInfoOf<RetornoOfboolean>()},
    {"ConfirmarIntegracaoCarregamentoEmMontagem", ConfirmarIntegracaoCarregamentoEmMontagemParams,
     TypeInfoOf<RetornoOfboolean>()},
    {"VincularCargas", VincularCargasParams, TypeInfoOf<RetornoOfboolean>()},
    {"BloquearCargaFilaCarregamento", BloquearCargaFilaCarregamentoParams, TypeInfoOf<RetornoOfboolean>()},
    {"LiberarCargaFilaCarregamento", LiberarCargaFilaCarregamentoParams, TypeInfoOf<RetornoOfboolean>()},
    {"LiberarEmissaoSemNFe", LiberarEmissaoSemNFeParams, TypeInfoOf<RetornoOfboolean>()},
    {"SolicitarEnvioEmailDocumentosDaCarga", SolicitarEnvioEmailDocumentosDaCargaParams,
     TypeInfoOf<RetornoOfboolean>()},
    {"ConfirmarImpressaoCarga", ConfirmarImpressaoCargaParams, TypeInfoOf<RetornoOfboolean>()},
    {"ConfirmarIntegracaoCargaComCanhotosDigitalizados", ConfirmarIntegracaoCargaComCanhotosDigitalizadosParams,
     TypeInfoOf<RetornoOfboolean>()},
    {"AlterarNumeroCarga", AlterarNumeroCargaParams, TypeInfoOf<RetornoOfboolean>()},
    {"RemoverOutrosNumerosCarga", RemoverOutrosNumerosCargaParams, TypeInfoOf<RetornoOfboolean>()},
    {"ConsultarCargaPedido", ConsultarCargaPedidoParams, TypeInfoOf<RetornoOfboolean>()},
    {"InformarInicioViagemCarga", InformarInicioViagemCargaParams, TypeInfoOf<RetornoOfboolean>()},
    {"BuscarCargasCanceladasPorTransportador", {}, TypeInfoOf<RetornoOfArrayOfCargaCancelamentog6I2ue_Sm>()},
    {"ConfirmarIntegracaoCancelamentoTransportador", ConfirmarIntegracaoCancelamentoTransportadorParams,
     TypeInfoOf<RetornoOfstring>()},
    {"BuscarDiarioBordo", BuscarDiarioBordoParams, TypeInfoOf<RetornoOfstring>()},
    {"AlterarPedido", AlterarPedidoParams, TypeInfoOf<RetornoOfboolean>()},
    {"AtualizarModeloVeicularCarga", AtualizarModeloVeicularCargaParams, TypeInfoOf<RetornoOfboolean>()},
    {"BuscarReciboValePedagio", BuscarReciboValePedagioParams, TypeInfoOf<RetornoOfstring>()},
    {"BuscarListaReciboValePedagio", BuscarListaReciboValePedagioParams, TypeInfoOf<RetornoOfArrayOfstringuHEDJ7Dj>()},
    {"BuscarDocumentoCIOT", BuscarDocumentoCIOTParams, TypeInfoOf<RetornoOfstring>()},
    {"ConsultarAlteracoesPedidosFinalizadas", ConsultarAlteracoesPedidosFinalizadasParams,
     TypeInfoOf<RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU>()},
    {"BuscarCargasComCanhotosDigitalizados", BuscarCargasComCanhotosDigitalizadosParams,
     TypeInfoOf<RetornoOfPaginacaoOfint51p1vPsU>()},
    {"CriarFaixaTemperatura", CriarFaixaTemperaturaParams, TypeInfoOf<RetornoOfboolean>()},
    {"AtualizarFaixaTemperatura", AtualizarFaixaTemperaturaParams, TypeInfoOf<RetornoOfboolean>()},
    {"BuscarEDINotfisCargas", BuscarEDINotfisCargasParams, TypeInfoOf<RetornoOfArrayOfEDINotfisYCIsJlsP>()},
    {"BuscarAgrupamentoCarga", BuscarAgrupamentoCargaParams, TypeInfoOf<RetornoOfAgrupamentoCargaYCIsJlsP>()},
    {"ConfirmarConsultaAlteracoesPedidosFinalizadas", ConfirmarConsultaAlteracoesPedidosFinalizadasParams,
     TypeInfoOf<RetornoOfboolean>()},
    {"BuscarCargaPedidoDestinado", {}, TypeInfoOf<RetornoOfArrayOfCargaVQbIXuKl>()},
    {"BuscarDetalhesValePedagio", BuscarDetalhesValePedagioParams,
     TypeInfoOf<RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU>()},
    {"ConfirmarIntegracaoCargaPedidoDestinado", ConfirmarIntegracaoCargaPedidoDestinadoParams,
     TypeInfoOf<RetornoOfboolean>()},
    {"DisponibilizarCargaPedidosDestinadoParaSeparacao", DisponibilizarCargaPedidosDestinadoParaSeparacaoParams,
     TypeInfoOf<RetornoOfboolean>()},
    {"BuscarCargaPorTransportador", BuscarCargaPorTransportadorParams, TypeInfoOf<RetornoOfCargaVQbIXuKl>()},
    {"SalvarProduto", SalvarProdutoParams, TypeInfoOf<RetornoOfboolean>()},
    {"IniciarViagem", IniciarViagemParams, TypeInfoOf<RetornoOfboolean>()},
    {"FinalizarViagem", FinalizarViagemParams, TypeInfoOf<RetornoOfboolean>()},
    {"AtualizarPrevisaoEntrega", AtualizarPrevisaoEntregaParams, TypeInfoOf<RetornoOfboolean>()},
};

}  // namespace

constinit const TInterfaceInfo ICargasTypeInfo{.Name = "ICargas", .Methods = ICargasMethods};
