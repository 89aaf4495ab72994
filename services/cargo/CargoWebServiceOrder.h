#pragma once

// Contracts of the cargo service: the web-service order and its products.

#include "services/cargo/CargoArrays.h"

class CentroCusto;
class Embarcador_Pessoas_Empresa;
class Endereco;
class FreteValor;
class ObjetosDeValor_Empresa;
class Pessoa;
class Porto;
class PropostaComercial;
class TerminalPorto;
class TipoContainer;
class Viagem;

#define ELEMENTS_WebService_Carga_Pedido(OPT, REQ)                            \
    OPT(CNPJsDestinatariosNaoAutorizados, ArrayOfstring, xoNillable)          \
    OPT(CargaRefrigeradaPrecisaEnergia, xs_boolean, xoNone)                   \
    OPT(CentroCusto, CentroCusto, xoNillable)                                 \
    OPT(CodigoBooking, xs_int, xoNone)                                        \
    OPT(CodigoOrdemServico, xs_int, xoNone)                                   \
    OPT(Container, Container, xoNillable)                                     \
    OPT(ContainerADefinir, xs_boolean, xoNone)                                \
    OPT(ContemCargaPerigosa, xs_boolean, xoNone)                              \
    OPT(ContemCargaRefrigerada, xs_boolean, xoNone)                           \
    OPT(CubagemTotal, xs_decimal, xoNone)                                     \
    OPT(DataFinalCarregamento, xs_string, xoNillable)                         \
    OPT(DataInicioCarregamento, xs_string, xoNillable)                        \
    OPT(DataPrevisaoEntrega, xs_string, xoNillable)                           \
    OPT(DescricaoCarrierNavioViagem, xs_string, xoNillable)                   \
    OPT(DescricaoTipoPropostaFeeder, xs_string, xoNillable)                   \
    OPT(Destinatario, Pessoa, xoNillable)                                     \
    OPT(Destino, Endereco, xoNillable)                                        \
    OPT(Embarcador, Pessoa, xoNillable)                                       \
    OPT(EmpresaResponsavel, ObjetosDeValor_Empresa, xoNillable)               \
    OPT(ExecaoCap, xs_boolean, xoNillable)                                    \
    OPT(Expedidor, Pessoa, xoNillable)                                        \
    OPT(FormaAverbacaoCTE, FormaAverbacaoCTE, xoNone)                         \
    OPT(NecessitaAverbacao, xs_boolean, xoNone)                               \
    OPT(NotasFiscais, WebService_Carga_ArrayOfNotaFiscal, xoNillable)         \
    OPT(NumeroBL, xs_string, xoNillable)                                      \
    OPT(NumeroBooking, xs_string, xoNillable)                                 \
    OPT(NumeroLacre1, xs_string, xoNillable)                                  \
    OPT(NumeroLacre2, xs_string, xoNillable)                                  \
    OPT(NumeroLacre3, xs_string, xoNillable)                                  \
    OPT(NumeroOrdemServico, xs_string, xoNillable)                            \
    OPT(NumeroPedido, xs_string, xoNillable)                                  \
    OPT(NumeroPedidoEmbarcador, xs_string, xoNillable)                        \
    OPT(Observacao, xs_string, xoNillable)                                    \
    OPT(ObservacaoLocalEntrega, xs_string, xoNillable)                        \
    OPT(ObservacaoProposta, xs_string, xoNillable)                            \
    OPT(Ordem, xs_string, xoNillable)                                         \
    OPT(Origem, Endereco, xoNillable)                                         \
    OPT(PalletAgrupamento, xs_string, xoNillable)                             \
    OPT(PedidoCancelado, xs_boolean, xoNone)                                  \
    OPT(PercentualADValorem, xs_decimal, xoNone)                              \
    OPT(PesoBruto, xs_decimal, xoNone)                                        \
    OPT(PortoDestino, Porto, xoNillable)                                      \
    OPT(PortoOrigem, Porto, xoNillable)                                       \
    OPT(PossuiCTe, xs_boolean, xoNone)                                        \
    OPT(PossuiNFS, xs_boolean, xoNone)                                        \
    OPT(PossuiNFSManual, xs_boolean, xoNone)                                  \
    OPT(Produtos, ArrayOfCargaPedidoProduto, xoNillable)                      \
    OPT(ProdutosPedido, Embarcador_Pedido_ArrayOfProduto, xoNillable)         \
    OPT(PropostaComercial, PropostaComercial, xoNillable)                     \
    OPT(Protocolo, xs_int, xoNone)                                            \
    OPT(ProvedorOS, Pessoa, xoNillable)                                       \
    OPT(QuantidadeConhecimentosTaxaDocumentacao, xs_int, xoNone)              \
    OPT(QuantidadeContainerBooking, xs_int, xoNone)                           \
    OPT(QuantidadeTipoContainerReserva, xs_int, xoNone)                       \
    OPT(QuantidadeVolumes, xs_int, xoNone)                                    \
    OPT(RealizarCobrancaTaxaDocumentacao, xs_boolean, xoNone)                 \
    OPT(Recebedor, Pessoa, xoNillable)                                        \
    OPT(Remetente, Pessoa, xoNillable)                                        \
    OPT(TaraContainer, xs_int, xoNone)                                        \
    OPT(Temperatura, xs_string, xoNillable)                                   \
    OPT(TemperaturaObservacao, xs_string, xoNillable)                         \
    OPT(TerminalPortoDestino, TerminalPorto, xoNillable)                      \
    OPT(TerminalPortoOrigem, TerminalPorto, xoNillable)                       \
    OPT(TipoCargaEmbarcador, TipoCargaEmbarcador, xoNillable)                 \
    OPT(TipoContainerReserva, TipoContainer, xoNillable)                      \
    OPT(TipoDocumentoAverbacao, TipoDocumentoAverbacao, xoNone)               \
    OPT(TipoOperacao, TipoOperacao, xoNillable)                               \
    OPT(TipoPagamento, TipoPagamento, xoNone)                                 \
    OPT(TipoPropostaFeeder, TipoPropostaFeeder, xoNone)                       \
    OPT(TipoRateio, TipoEmissaoCTeDocumentos, xoNone)                         \
    OPT(TipoServicoCarga, TipoServicoCarga, xoNillable)                       \
    OPT(TipoTomador, TipoTomador, xoNone)                                     \
    OPT(Tomador, Pessoa, xoNillable)                                          \
    OPT(Transbordo, ArrayOfTransbordo, xoNillable)                            \
    OPT(TransportadoraEmitente, ObjetosDeValor_Empresa, xoNillable)           \
    OPT(TransportadoraEmitentePedido, Embarcador_Pessoas_Empresa, xoNillable) \
    OPT(UsarOutroEnderecoDestino, xs_boolean, xoNone)                         \
    OPT(UsarOutroEnderecoOrigem, xs_boolean, xoNone)                          \
    OPT(ValidarNumeroContainer, xs_boolean, xoNone)                           \
    OPT(ValorDescarga, xs_decimal, xoNone)                                    \
    OPT(ValorFrete, FreteValor, xoNillable)                                   \
    OPT(ValorFreteCalculado, xs_boolean, xoNone)                              \
    OPT(ValorPedagio, xs_decimal, xoNone)                                     \
    OPT(ValorTaxaDocumento, xs_decimal, xoNone)                               \
    OPT(ValorTotalPaletes, xs_decimal, xoNone)                                \
    OPT(Viagem, Viagem, xoNillable)                                           \
    OPT(ViagemJaFoiFinalizada, xs_boolean, xoNone)                            \
    OPT(ViagemLongoCurso, Viagem, xoNillable)
DECLARE_CONTRACT(WebService_Carga_Pedido, "Pedido", Dominio_ObjetosDeValor_WebService_Carga)

#define ELEMENTS_CargaPedidoProduto(OPT, REQ)               \
    OPT(NumeroLotePedidoProdutoLote, xs_string, xoNillable) \
    OPT(PesoTotalEmbalagem, xs_decimal, xoNone)             \
    OPT(PesoUnitario, xs_decimal, xoNone)                   \
    OPT(Produto, xs_string, xoNillable)                     \
    OPT(Quantidade, xs_decimal, xoNone)                     \
    OPT(QuantidadePlanejada, xs_decimal, xoNone)            \
    OPT(Valor, xs_decimal, xoNone)                          \
    OPT(ValorUnitario, xs_decimal, xoNone)
DECLARE_CONTRACT(CargaPedidoProduto, "CargaPedidoProduto", Dominio_ObjetosDeValor_Embarcador_Carga)

#define ELEMENTS_CentroCusto(OPT, REQ)           \
    OPT(CodigoIntegracao, xs_string, xoNillable) \
    OPT(Descricao, xs_string, xoNillable)
DECLARE_CONTRACT(CentroCusto, "CentroCusto", Dominio_ObjetosDeValor_Embarcador_Carga)

#define ELEMENTS_PropostaComercial(OPT, REQ) \
    OPT(CodigoIntegracao, xs_int, xoNone)    \
    OPT(Descricao, xs_string, xoNillable)
DECLARE_CONTRACT(PropostaComercial, "PropostaComercial", Dominio_ObjetosDeValor_Embarcador_Carga)
