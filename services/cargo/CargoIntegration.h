#pragma once

// The cargo integration record: one load or order with everything the freight
// platform keeps about it.

#include "services/cargo/CargoArrays.h"

class Averbacao;
class CanalEntrega;
class CanalVenda;
class CentroCusto;
class DadosTransporteMaritimo;
class Deposito;
class Despachante;
class Doca;
class Embarcador_Filial_Filial;
class Embarcador_Pessoas_Empresa;
class EmpresaResponsavel;
class Endereco;
class Especie;
class FaixaTemperatura;
class FreteNegociado;
class FreteRota;
class FreteValor;
class Fronteira;
class Funcionario;
class InLand;
class NavioViagem;
class Pessoa;
class Porto;
class PortoViagem;
class PropostaComercial;
class Regiao;
class TerminalPorto;
class TipoContainer;
class TipoDetalhe;
class ViaTransporte;
class Viagem;

#define ELEMENTS_CargaIntegracao(OPT, REQ)                                         \
    OPT(AcondicionamentoCarga, AcondicionamentoCarga, xoNillable)                  \
    OPT(Adicional1, xs_string, xoNillable)                                         \
    OPT(Adicional2, xs_string, xoNillable)                                         \
    OPT(Adicional3, xs_string, xoNillable)                                         \
    OPT(Adicional4, xs_string, xoNillable)                                         \
    OPT(Adicional5, xs_string, xoNillable)                                         \
    OPT(Adicional6, xs_string, xoNillable)                                         \
    OPT(Adicional7, xs_string, xoNillable)                                         \
    OPT(AntecipacaoICMS, xs_boolean, xoNone)                                       \
    OPT(Averbacao, Averbacao, xoNillable)                                          \
    OPT(BlocosCarregamento, Embarcador_Carga_ArrayOfBlocoCarregamento, xoNillable) \
    OPT(CFOP, xs_int, xoNone)                                                      \
    OPT(CNPJsDestinatariosNaoAutorizados, ArrayOfstring, xoNillable)               \
    OPT(CTes, Embarcador_CTe_ArrayOfCTe, xoNillable)                               \
    OPT(CanalEntrega, CanalEntrega, xoNillable)                                    \
    OPT(CanalVenda, CanalVenda, xoNillable)                                        \
    OPT(CargaDePreCarga, xs_boolean, xoNone)                                       \
    OPT(CargaPaletizada, xs_boolean, xoNone)                                       \
    OPT(CargaRefrigeradaPrecisaEnergia, xs_boolean, xoNone)                        \
    OPT(CentroCusto, CentroCusto, xoNillable)                                      \
    OPT(ChavesCTes, ArrayOfstring, xoNillable)                                     \
    OPT(ClienteAdicional, Pessoa, xoNillable)                                      \
    OPT(ClienteDonoContainer, Pessoa, xoNillable)                                  \
    OPT(ClientePropostaComercial, Pessoa, xoNillable)                              \
    OPT(ClusterRota, xs_string, xoNillable)                                        \
    OPT(CodigoAgrupamento, xs_string, xoNillable)                                  \
    OPT(CodigoAgrupamentoCarregamento, xs_string, xoNillable)                      \
    OPT(CodigoBooking, xs_int, xoNone)                                             \
    OPT(CodigoIntegracaoRota, xs_string, xoNillable)                               \
    OPT(CodigoOrdemServico, xs_int, xoNone)                                        \
    OPT(CodigoPedidoCliente, xs_string, xoNillable)                                \
    OPT(Companhia, xs_string, xoNillable)                                          \
    OPT(CondicaoExpedicao, xs_string, xoNillable)                                  \
    OPT(Container, Container, xoNillable)                                          \
    OPT(ContainerADefinir, xs_boolean, xoNone)                                     \
    OPT(ContemCargaPerigosa, xs_boolean, xoNone)                                   \
    OPT(ContemCargaRefrigerada, xs_boolean, xoNone)                                \
    OPT(CubagemTotal, xs_decimal, xoNone)                                          \
    OPT(DadosTransporteMaritimo, DadosTransporteMaritimo, xoNillable)              \
    OPT(DataAgendamento, xs_string, xoNillable)                                    \
    OPT(DataAnulacaoCarga, xs_string, xoNillable)                                  \
    OPT(DataCancelamentoCarga, xs_string, xoNillable)                              \
    OPT(DataColeta, xs_string, xoNillable)                                         \
    OPT(DataCriacaoCarga, xs_string, xoNillable)                                   \
    OPT(DataCriacaoRemessa, xs_string, xoNillable)                                 \
    OPT(DataCriacaoVenda, xs_string, xoNillable)                                   \
    OPT(DataEstufagem, xs_string, xoNillable)                                      \
    OPT(DataFinalAcerto, xs_string, xoNillable)                                    \
    OPT(DataFinalCarregamento, xs_string, xoNillable)                              \
    OPT(DataInclusaoBooking, xs_string, xoNillable)                                \
    OPT(DataInclusaoPCP, xs_string, xoNillable)                                    \
    OPT(DataInicialAcerto, xs_string, xoNillable)                                  \
    OPT(DataInicioCarregamento, xs_string, xoNillable)                             \
    OPT(DataInicioViagem, xs_string, xoNillable)                                   \
    OPT(DataPrevisaoChegadaDestinatario, xs_string, xoNillable)                    \
    OPT(DataPrevisaoEntrega, xs_string, xoNillable)                                \
    OPT(DataPrevisaoInicioViagem, xs_string, xoNillable)                           \
    OPT(DataSeparacaoMercadoria, xs_string, xoNillable)                            \
    OPT(DataTerminoCarregamento, xs_string, xoNillable)                            \
    OPT(DataUltimaLiberacao, xs_string, xoNillable)                                \
    OPT(DataValidade, xs_string, xoNillable)                                       \
    OPT(DeliveryTerm, xs_string, xoNillable)                                       \
    OPT(Deposito, Deposito, xoNillable)                                            \
    OPT(DescricaoCarrierNavioViagem, xs_string, xoNillable)                        \
    OPT(DescricaoRota, xs_string, xoNillable)                                      \
    OPT(DescricaoTipoPropostaFeeder, xs_string, xoNillable)                        \
    OPT(Despachante, Despachante, xoNillable)                                      \
    OPT(Destinatario, Pessoa, xoNillable)                                          \
    OPT(Destino, Endereco, xoNillable)                                             \
    OPT(DetalheEntrega, TipoDetalhe, xoNillable)                                   \
    OPT(DiasItinerario, xs_int, xoNone)                                            \
    OPT(DiasRestricaoEntrega, ArrayOfDiaSemana, xoNillable)                        \
    OPT(DiasUteisPrazoTransportador, xs_int, xoNone)                               \
    OPT(Distancia, xs_decimal, xoNone)                                             \
    OPT(Distribuicoes, ArrayOfDistribuicao, xoNillable)                            \
    OPT(Doca, Doca, xoNillable)                                                    \
    OPT(ETA, xs_string, xoNillable)                                                \
    OPT(ETS, xs_string, xoNillable)                                                \
    OPT(Embarcador, Pessoa, xoNillable)                                            \
    OPT(Embarque, xs_string, xoNillable)                                           \
    OPT(EmpresaResponsavel, EmpresaResponsavel, xoNillable)                        \
    OPT(EntregaAgendada, xs_boolean, xoNone)                                       \
    OPT(Especie, Especie, xoNillable)                                              \
    OPT(ExecaoCab, xs_boolean, xoNillable)                                         \
    OPT(Expedidor, Pessoa, xoNillable)                                             \
    OPT(FaixaTemperatura, FaixaTemperatura, xoNillable)                            \
    OPT(FecharCargaAutomaticamente, xs_boolean, xoNone)                            \
    OPT(Filial, Embarcador_Filial_Filial, xoNillable)                              \
    OPT(FilialVenda, Embarcador_Filial_Filial, xoNillable)                         \
    OPT(FormaAverbacaoCTE, FormaAverbacaoCTE, xoNillable)                          \
    OPT(FreeDeten, xs_int, xoNone)                                                 \
    OPT(FreteNegociado, FreteNegociado, xoNillable)                                \
    OPT(FreteRota, FreteRota, xoNillable)                                          \
    OPT(Fronteira, Fronteira, xoNillable)                                          \
    OPT(FuncionarioGerente, Funcionario, xoNillable)                               \
    OPT(FuncionarioSupervisor, Funcionario, xoNillable)                            \
    OPT(FuncionarioVendedor, Funcionario, xoNillable)                              \
    OPT(GrupoFreteMaterial, xs_string, xoNillable)                                 \
    OPT(HoraPrevisaoEntrega, xs_string, xoNillable)                                \
    OPT(HorarioEntrega, TipoDetalhe, xoNillable)                                   \
    OPT(IDLoteTrizy, xs_int, xoNone)                                               \
    OPT(IDPropostaTrizy, xs_int, xoNone)                                           \
    OPT(IMOClasse, xs_string, xoNillable)                                          \
    OPT(IMOSequencia, xs_string, xoNillable)                                       \
    OPT(IMOUnidade, xs_string, xoNillable)                                         \
    OPT(IdAutorizacao, xs_string, xoNillable)                                      \
    OPT(IdentificacaoAdicional, xs_string, xoNillable)                             \
    OPT(ImpressoraNumero, xs_string, xoNillable)                                   \
    OPT(InLand, InLand, xoNillable)                                                \
    OPT(IndicadorPOF, xs_string, xoNillable)                                       \
    OPT(IndicativoColetaEntrega, IndicativoColetaEntrega, xoNone)                  \
    OPT(KMAsfaltoAteDestino, xs_decimal, xoNone)                                   \
    OPT(KMChaoAteDestino, xs_decimal, xoNone)                                      \
    OPT(Lacres, ArrayOfstring, xoNillable)                                         \
    OPT(MasterBL, xs_string, xoNillable)                                           \
    OPT(ModeloVeicular, ModeloVeicular, xoNillable)                                \
    OPT(Motoristas, Embarcador_Carga_ArrayOfMotorista, xoNillable)                 \
    OPT(NaoAtualizarDadosDoPedido, xs_boolean, xoNone)                             \
    OPT(NaoGlobalizarPedido, xs_boolean, xoNone)                                   \
    OPT(Navio, xs_string, xoNillable)                                              \
    OPT(NavioViagem, NavioViagem, xoNillable)                                      \
    OPT(NecessarioAjudante, xs_boolean, xoNone)                                    \
    OPT(NecessitaAverbacao, xs_boolean, xoNone)                                    \
    OPT(NotasFiscais, Embarcador_NFe_ArrayOfNotaFiscal, xoNillable)                \
    OPT(NumeroAcerto, xs_int, xoNone)                                              \
    OPT(NumeroAutorizacaoColetaEntrega, xs_string, xoNillable)                     \
    OPT(NumeroBL, xs_string, xoNillable)                                           \
    OPT(NumeroBooking, xs_string, xoNillable)                                      \
    OPT(NumeroCE, xs_string, xoNillable)                                           \
    OPT(NumeroCIOT, xs_string, xoNillable)                                         \
    OPT(NumeroCarga, xs_string, xoNillable)                                        \
    OPT(NumeroCombis, xs_decimal, xoNone)                                          \
    OPT(NumeroCombisPagas, xs_decimal, xoNone)                                     \
    OPT(NumeroControlePedido, xs_string, xoNillable)                               \
    OPT(NumeroDIEmbarque, xs_string, xoNillable)                                   \
    OPT(NumeroEXP, xs_string, xoNillable)                                          \
    OPT(NumeroEntregasFinais, xs_int, xoNone)                                      \
    OPT(NumeroLacre1, xs_string, xoNillable)                                       \
    OPT(NumeroLacre2, xs_string, xoNillable)                                       \
    OPT(NumeroLacre3, xs_string, xoNillable)                                       \
    OPT(NumeroOSMae, xs_string, xoNillable)                                        \
    OPT(NumeroOrdem, xs_string, xoNillable)                                        \
    OPT(NumeroOrdemServico, xs_string, xoNillable)                                 \
    OPT(NumeroPager, xs_string, xoNillable)                                        \
    OPT(NumeroPaletes, xs_int, xoNone)                                             \
    OPT(NumeroPaletesFracionado, xs_decimal, xoNone)                               \
    OPT(NumeroPaletesPagos, xs_decimal, xoNone)                                    \
    OPT(NumeroPedidoCliente, xs_string, xoNillable)                                \
    OPT(NumeroPedidoDevolucao, xs_string, xoNillable)                              \
    OPT(NumeroPedidoEmbarcador, xs_string, xoNillable)                             \
    OPT(NumeroPedidoICT, xs_string, xoNillable)                                    \
    OPT(NumeroPedidoProvisorio, xs_string, xoNillable)                             \
    OPT(NumeroPedidoTrocaNota, xs_string, xoNillable)                              \
    OPT(NumeroPreCarga, xs_string, xoNillable)                                     \
    OPT(NumeroRastreioCorreios, xs_string, xoNillable)                             \
    OPT(NumeroSemiPaletes, xs_decimal, xoNone)                                     \
    OPT(NumeroSemiPaletesPagos, xs_decimal, xoNone)                                \
    OPT(Observacao, xs_string, xoNillable)                                         \
    OPT(ObservacaoCTe, xs_string, xoNillable)                                      \
    OPT(ObservacaoInterna, xs_string, xoNillable)                                  \
    OPT(ObservacaoLocalEntrega, xs_string, xoNillable)                             \
    OPT(ObservacaoProposta, xs_string, xoNillable)                                 \
    OPT(ObservacaoTransportador, xs_string, xoNillable)                            \
    OPT(Onda, xs_string, xoNillable)                                               \
    OPT(OperadorCargaCPF, xs_string, xoNillable)                                   \
    OPT(OperadorCargaEmail, xs_string, xoNillable)                                 \
    OPT(OperadorCargaNome, xs_string, xoNillable)                                  \
    OPT(Ordem, xs_string, xoNillable)                                              \
    OPT(OrdemColeta, xs_int, xoNone)                                               \
    OPT(OrdemColetaProgramada, xs_int, xoNone)                                     \
    OPT(OrdemEntrega, xs_int, xoNone)                                              \
    OPT(Origem, Endereco, xoNillable)                                              \
    OPT(PagamentoMaritimo, PagamentoMaritimo, xoNillable)                          \
    OPT(ParametroIdentificacaoCliente, xs_string, xoNillable)                      \
    OPT(PedidoDeDevolucao, xs_boolean, xoNone)                                     \
    OPT(PedidoDeSVMTerceiro, xs_boolean, xoNone)                                   \
    OPT(PedidoPallet, xs_boolean, xoNone)                                          \
    OPT(PedidoTrocaNota, xs_boolean, xoNone)                                       \
    OPT(PercentualADValorem, xs_decimal, xoNone)                                   \
    OPT(PeriodoEntrega, TipoDetalhe, xoNillable)                                   \
    OPT(PermiteQuebraPedidoMultiplosCarregamentos, xs_boolean, xoNone)             \
    OPT(PesoBruto, xs_decimal, xoNone)                                             \
    OPT(PesoLiquido, xs_decimal, xoNone)                                           \
    OPT(PesoTotalPaletes, xs_decimal, xoNone)                                      \
    OPT(PontoPartida, Pessoa, xoNillable)                                          \
    OPT(PortoChegada, xs_string, xoNillable)                                       \
    OPT(PortoDestino, Porto, xoNillable)                                           \
    OPT(PortoOrigem, Porto, xoNillable)                                            \
    OPT(PortoSaida, xs_string, xoNillable)                                         \
    OPT(PortoViagemDestino, PortoViagem, xoNillable)                               \
    OPT(PortoViagemOrigem, PortoViagem, xoNillable)                                \
    OPT(PossuiGenset, xs_boolean, xoNone)                                          \
    OPT(PossuiPendenciaRoteirizacao, xs_boolean, xoNone)                           \
    OPT(PrevisaoEntregaTransportador, xs_string, xoNillable)                       \
    OPT(ProcessamentoEspecial, TipoDetalhe, xoNillable)                            \
    OPT(ProdutoPredominante, Embarcador_Pedido_Produto, xoNillable)                \
    OPT(ProdutoVolumoso, xs_boolean, xoNone)                                       \
    OPT(Produtos, Embarcador_Pedido_ArrayOfProduto, xoNillable)                    \
    OPT(PropostaComercial, PropostaComercial, xoNillable)                          \
    OPT(ProtocoloCarga, xs_int, xoNone)                                            \
    OPT(ProtocoloCotacao, xs_long, xoNone)                                         \
    OPT(ProtocoloPedido, xs_int, xoNone)                                           \
    OPT(ProvedorOS, Pessoa, xoNillable)                                            \
    OPT(QuantidadeConhecimentosTaxaDocumentacao, xs_int, xoNone)                   \
    OPT(QuantidadeContainerBooking, xs_int, xoNone)                                \
    OPT(QuantidadeTipoContainerReserva, xs_int, xoNone)                            \
    OPT(QuantidadeVolumes, xs_int, xoNone)                                         \
    OPT(RealizarCobrancaTaxaDocumentacao, xs_boolean, xoNone)                      \
    OPT(Recebedor, Pessoa, xoNillable)                                             \
    OPT(RefEXPTransferencia, xs_string, xoNillable)                                \
    OPT(RegiaoDestino, Regiao, xoNillable)                                         \
    OPT(Remetente, Pessoa, xoNillable)                                             \
    OPT(Reserva, xs_string, xoNillable)                                            \
    OPT(RestricaoEntrega, xs_string, xoNillable)                                   \
    OPT(Resumo, xs_string, xoNillable)                                             \
    OPT(RotaEmbarcador, xs_string, xoNillable)                                     \
    OPT(SenhaAgendamentoEntrega, xs_string, xoNillable)                            \
    OPT(SituacaoCarga, SituacaoCarga, xoNone)                                      \
    OPT(StatusEXP, StatusEXP, xoNillable)                                          \
    OPT(StatusPedidoEmbarcador, StatusPedidoEmbarcador, xoNillable)                \
    OPT(TaraContainer, xs_int, xoNone)                                             \
    OPT(Temperatura, xs_string, xoNillable)                                        \
    OPT(TemperaturaObservacao, xs_string, xoNillable)                              \
    OPT(TerminalPortoDestino, TerminalPorto, xoNillable)                           \
    OPT(TerminalPortoOrigem, TerminalPorto, xoNillable)                            \
    OPT(TipoCalculoCargaFracionada, TipoCalculoCargaFracionada, xoNillable)        \
    OPT(TipoCargaEmbarcador, TipoCargaEmbarcador, xoNillable)                      \
    OPT(TipoContainerReserva, TipoContainer, xoNillable)                           \
    OPT(TipoDocumentoAverbacao, TipoDocumentoAverbacao, xoNillable)                \
    OPT(TipoEmbarque, xs_string, xoNillable)                                       \
    OPT(TipoOperacao, TipoOperacao, xoNillable)                                    \
    OPT(TipoPagamento, TipoPagamento, xoNone)                                      \
    OPT(TipoPedido, TipoPedido, xoNillable)                                        \
    OPT(TipoProbe, TipoProbe, xoNillable)                                          \
    OPT(TipoPropostaFeeder, TipoPropostaFeeder, xoNillable)                        \
    OPT(TipoRateioProdutos, TipoRateioProdutos, xoNone)                            \
    OPT(TipoSeguro, xs_string, xoNillable)                                         \
    OPT(TipoServico, xs_string, xoNillable)                                        \
    OPT(TipoServicoCarga, TipoServicoCarga, xoNillable)                            \
    OPT(TipoTomador, TipoTomador, xoNone)                                          \
    OPT(Tomador, Pessoa, xoNillable)                                               \
    OPT(Transbordo, ArrayOfTransbordo, xoNillable)                                 \
    OPT(TransportadoraEmitente, Embarcador_Pessoas_Empresa, xoNillable)            \
    OPT(UsarOutroEnderecoDestino, xs_boolean, xoNone)                              \
    OPT(UsarOutroEnderecoOrigem, xs_boolean, xoNone)                               \
    OPT(UsuarioCriacaoRemessa, xs_string, xoNillable)                              \
    OPT(UtilizarTipoTomadorInformado, xs_boolean, xoNone)                          \
    OPT(ValidarNumeroContainer, xs_boolean, xoNone)                                \
    OPT(ValorCusteioSVM, xs_decimal, xoNone)                                       \
    OPT(ValorCustoFrete, xs_decimal, xoNone)                                       \
    OPT(ValorDescarga, xs_decimal, xoNone)                                         \
    OPT(ValorFrete, FreteValor, xoNillable)                                        \
    OPT(ValorFreteCalculado, xs_boolean, xoNone)                                   \
    OPT(ValorFreteCobradoCliente, xs_decimal, xoNone)                              \
    OPT(ValorFreteFilialEmissora, FreteValor, xoNillable)                          \
    OPT(ValorFreteInformativo, xs_decimal, xoNone)                                 \
    OPT(ValorPedagio, xs_decimal, xoNone)                                          \
    OPT(ValorTaxaDocumento, xs_decimal, xoNone)                                    \
    OPT(ValorTaxaFeeder, xs_decimal, xoNone)                                       \
    OPT(ValorTotalPaletes, xs_decimal, xoNone)                                     \
    OPT(ValorTotalPedido, xs_decimal, xoNone)                                      \
    OPT(Veiculo, Embarcador_Frota_Veiculo, xoNillable)                             \
    OPT(VeiculoDaNota, Embarcador_Frota_Veiculo, xoNillable)                       \
    OPT(Vendedor, xs_string, xoNillable)                                           \
    OPT(ViaTransporte, ViaTransporte, xoNillable)                                  \
    OPT(Viagem, Viagem, xoNillable)                                                \
    OPT(ViagemJaFoiFinalizada, xs_boolean, xoNone)                                 \
    OPT(ViagemLongoCurso, Viagem, xoNillable)                                      \
    OPT(ZonaTransporte, TipoDetalhe, xoNillable)
DECLARE_CONTRACT(CargaIntegracao, "CargaIntegracao", Dominio_ObjetosDeValor_WebService_Carga)
