#pragma once

// Contracts of the cargo service: loads, grouping, summaries and cancellation.

#include "services/cargo/CargoArrays.h"

class Embarcador_Filial_Filial;
class Embarcador_Pessoas_Empresa;
class JustificativaCancelamento;
class Pessoa;

#define ELEMENTS_TipoCargaEmbarcador(OPT, REQ)                   \
    OPT(CNPJsDoTipoCargaNoEmbarcador, ArrayOfstring, xoNillable) \
    OPT(ClasseONU, xs_string, xoNillable)                        \
    OPT(CodigoIntegracao, xs_string, xoNillable)                 \
    OPT(CodigoPSNONU, xs_string, xoNillable)                     \
    OPT(Descricao, xs_string, xoNillable)                        \
    OPT(ObservacaoONU, xs_string, xoNillable)                    \
    OPT(SequenciaONU, xs_string, xoNillable)
DECLARE_CONTRACT(TipoCargaEmbarcador, "TipoCargaEmbarcador", Dominio_ObjetosDeValor_Embarcador_Carga)

#define ELEMENTS_Justificativa(OPT, REQ)         \
    OPT(Codigo, xs_int, xoNone)                  \
    OPT(CodigoIntegradao, xs_string, xoNillable) \
    OPT(Descricao, xs_string, xoNillable)
DECLARE_CONTRACT(Justificativa, "Justificativa", Dominio_ObjetosDeValor_Embarcador_Financeiro)

#define ELEMENTS_AjusteDatasPedido(OPT, REQ)        \
    OPT(DataPrevisaoEntrega, xs_string, xoNillable) \
    OPT(DataValidade, xs_string, xoNillable)        \
    OPT(ProtocoloPedido, xs_int, xoNone)
DECLARE_CONTRACT(AjusteDatasPedido, "AjusteDatasPedido", Dominio_ObjetosDeValor_WebService_Carga)

#define ELEMENTS_WebService_Carga_Carga(OPT, REQ)                  \
    OPT(CargaDePreCarga, xs_boolean, xoNone)                       \
    OPT(DataCriacaoCarga, xs_string, xoNillable)                   \
    OPT(DataPrevisaoEntrega, xs_string, xoNillable)                \
    OPT(Destino, xs_string, xoNillable)                            \
    OPT(FilialOrigem, xs_string, xoNillable)                       \
    OPT(Motoristas, Embarcador_Carga_ArrayOfMotorista, xoNillable) \
    OPT(NumeroCarga, xs_string, xoNillable)                        \
    OPT(Origem, xs_string, xoNillable)                             \
    OPT(Pedidos, WebService_Carga_ArrayOfPedido, xoNillable)       \
    OPT(Protocolo, xs_int, xoNone)                                 \
    OPT(TipoCarga, TipoCargaEmbarcador, xoNillable)                \
    OPT(Transportador, Embarcador_Pessoas_Empresa, xoNillable)     \
    OPT(Veiculo, Embarcador_Frota_Veiculo, xoNillable)
DECLARE_CONTRACT(WebService_Carga_Carga, "Carga", Dominio_ObjetosDeValor_WebService_Carga)

#define ELEMENTS_CargaAgrupadaAguardandoIntegracao(OPT, REQ)             \
    OPT(CargasFilhas, ArrayOfCargaFilhaAguardandoIntegracao, xoNillable) \
    OPT(ProtocoloCarga, xs_int, xoNone)
DECLARE_CONTRACT(CargaAgrupadaAguardandoIntegracao, "CargaAgrupadaAguardandoIntegracao",
                 Dominio_ObjetosDeValor_WebService_Carga)

#define ELEMENTS_WebService_Carga_CargaCancelamento(OPT, REQ)         \
    OPT(DataCancelamento, xs_string, xoNillable)                      \
    OPT(MotivoCancelamento, xs_string, xoNillable)                    \
    OPT(MotivoRejeicaoCancelamento, xs_string, xoNillable)            \
    OPT(SituacaoCancelamento, RetornoSolicitacaoCancelamento, xoNone) \
    OPT(UsuarioERP, xs_string, xoNillable)                            \
    OPT(UsuarioDadazedovavev, xs_string, xoNillable)
DECLARE_CONTRACT(WebService_Carga_CargaCancelamento, "CargaCancelamento", Dominio_ObjetosDeValor_WebService_Carga)

#define ELEMENTS_CargaFilhaAguardandoIntegracao(OPT, REQ) OPT(ProtocoloCarga, xs_int, xoNone)
DECLARE_CONTRACT(CargaFilhaAguardandoIntegracao, "CargaFilhaAguardandoIntegracao",
                 Dominio_ObjetosDeValor_WebService_Carga)

#define ELEMENTS_CargaIntegracaoCompleta(OPT, REQ)          \
    OPT(DataCriacaoCarga, xs_string, xoNillable)            \
    OPT(FecharCargaAutomaticamente, xs_boolean, xoNillable) \
    OPT(Filial, Embarcador_Filial_Filial, xoNillable)       \
    OPT(NumeroCarga, xs_string, xoNillable)                 \
    OPT(NumeroPreCarga, xs_string, xoNillable)              \
    OPT(Pedidos, WebService_Carga_ArrayOfPedido, xoNillable)
DECLARE_CONTRACT(CargaIntegracaoCompleta, "CargaIntegracaoCompleta", Dominio_ObjetosDeValor_WebService_Carga)

#define ELEMENTS_CargaPreCalculoFrete(OPT, REQ)                           \
    OPT(DadosPedidos, ArrayOfCargaPreCalculoFreteDadosPedido, xoNillable) \
    OPT(ProtocoloCarga, xs_int, xoNone)                                   \
    OPT(ProtocoloTipoOperacao, xs_string, xoNillable)
DECLARE_CONTRACT(CargaPreCalculoFrete, "CargaPreCalculoFrete", Dominio_ObjetosDeValor_WebService_Carga)

#define ELEMENTS_CargaPreCalculoFreteDadosPedido(OPT, REQ) \
    OPT(PesoCargaPedido, xs_decimal, xoNone)               \
    OPT(ProtocoloPedido, xs_int, xoNone)
DECLARE_CONTRACT(CargaPreCalculoFreteDadosPedido, "CargaPreCalculoFreteDadosPedido",
                 Dominio_ObjetosDeValor_WebService_Carga)

#define ELEMENTS_CargaRotaFrete(OPT, REQ)   \
    OPT(Polilinha, xs_string, xoNillable)   \
    OPT(ProtocoloCarga, xs_int, xoNone)     \
    OPT(TempoViagemMinutos, xs_int, xoNone) \
    OPT(TipoUltimoPontoRoteirizacao, TipoUltimoPontoRoteirizacao, xoNillable)
DECLARE_CONTRACT(CargaRotaFrete, "CargaRotaFrete", Dominio_ObjetosDeValor_WebService_Carga)

#define ELEMENTS_CargaSituacao(OPT, REQ)    \
    OPT(Mensagem, xs_string, xoNillable)    \
    OPT(NumeroCarga, xs_string, xoNillable) \
    OPT(ProtocoloCarga, xs_int, xoNone)     \
    OPT(SituacaoCarga, SituacaoCarga, xoNone)
DECLARE_CONTRACT(CargaSituacao, "CargaSituacao", Dominio_ObjetosDeValor_WebService_Carga)

#define ELEMENTS_CodigosIntegracao(OPT, REQ)           \
    OPT(CodigoIntegracaoFilial, xs_string, xoNillable) \
    OPT(NumeroCarga, xs_string, xoNillable)            \
    OPT(NumeroPedidoEmbarcador, xs_string, xoNillable)
DECLARE_CONTRACT(CodigosIntegracao, "CodigosIntegracao", Dominio_ObjetosDeValor_WebService_Carga)

#define ELEMENTS_DadosTransporte(OPT, REQ)                         \
    OPT(Motoristas, Embarcador_Carga_ArrayOfMotorista, xoNillable) \
    OPT(NumeroCarga, xs_string, xoNillable)                        \
    OPT(ProtocoloCarga, xs_int, xoNone)                            \
    OPT(Reboque1, Embarcador_Frota_Veiculo, xoNillable)            \
    OPT(Reboque2, Embarcador_Frota_Veiculo, xoNillable)            \
    OPT(Transportador, Embarcador_Pessoas_Empresa, xoNillable)     \
    OPT(Veiculo, Embarcador_Frota_Veiculo, xoNillable)
DECLARE_CONTRACT(DadosTransporte, "DadosTransporte", Dominio_ObjetosDeValor_WebService_Carga)

#define ELEMENTS_WebService_Carga_NotaFiscal(OPT, REQ)          \
    OPT(Chave, xs_string, xoNillable)                           \
    OPT(DataEmissao, xs_dateTime, xoNone)                       \
    OPT(Destinatario, Pessoa, xoNillable)                       \
    OPT(Emitente, Pessoa, xoNillable)                           \
    OPT(Numero, xs_int, xoNone)                                 \
    OPT(Peso, xs_decimal, xoNone)                               \
    OPT(PossuiCTe, xs_boolean, xoNone)                          \
    OPT(PossuiNFS, xs_boolean, xoNone)                          \
    OPT(PossuiNFSManual, xs_boolean, xoNone)                    \
    OPT(Produtos, Embarcador_Pedido_ArrayOfProduto, xoNillable) \
    OPT(Serie, xs_string, xoNillable)                           \
    OPT(TipoOperacaoNotaFiscal, TipoOperacaoNotaFiscal, xoNone) \
    OPT(Valor, xs_decimal, xoNone)                              \
    OPT(ValorFrete, xs_decimal, xoNone)                         \
    OPT(Volumes, xs_int, xoNone)
DECLARE_CONTRACT(WebService_Carga_NotaFiscal, "NotaFiscal", Dominio_ObjetosDeValor_WebService_Carga)

#define ELEMENTS_PracaValePedagio(OPT, REQ)        \
    OPT(CodigoPraca, xs_int, xoNone)               \
    OPT(ConcessionariaCodigo, xs_int, xoNone)      \
    OPT(ConcessionariaNome, xs_string, xoNillable) \
    OPT(NomePraca, xs_string, xoNillable)          \
    OPT(NomeRodovia, xs_string, xoNillable)        \
    OPT(Valor, xs_decimal, xoNone)
DECLARE_CONTRACT(PracaValePedagio, "PracaValePedagio", Dominio_ObjetosDeValor_WebService_Carga)

#define ELEMENTS_WebService_Carga_ValePedagio(OPT, REQ)         \
    OPT(CompraComEixosSuspensos, xs_boolean, xoNone)            \
    OPT(NumeroValePedagio, xs_string, xoNillable)               \
    OPT(Observacao, xs_string, xoNillable)                      \
    OPT(PracasValePedagio, ArrayOfPracaValePedagio, xoNillable) \
    OPT(ProtocoloCarga, xs_int, xoNone)                         \
    OPT(QuantidadeEixos, xs_int, xoNone)                        \
    OPT(TipoIntegradora, TipoIntegracao, xoNone)                \
    OPT(ValorTotalValePedagio, xs_decimal, xoNone)
DECLARE_CONTRACT(WebService_Carga_ValePedagio, "ValePedagio", Dominio_ObjetosDeValor_WebService_Carga)

#define ELEMENTS_Agrupador(OPT, REQ)                            \
    OPT(CodigoAgrupador, xs_string, xoNillable)                 \
    OPT(DataPrevisaoInicioViagem, xs_string, xoNillable)        \
    OPT(Pedidos, ArrayOfPedidoAgrupamento, xoNillable)          \
    OPT(Roteirizacao, ArrayOfRoteirizacao, xoNillable)          \
    OPT(TipoViagem, xs_string, xoNillable)                      \
    OPT(Transportadora, Embarcador_Pessoas_Empresa, xoNillable) \
    OPT(Veiculo, Embarcador_Frota_Veiculo, xoNillable)
DECLARE_CONTRACT(Agrupador, "Agrupador", Dominio_ObjetosDeValor_WebService_Carga_Agrupamento)

#define ELEMENTS_PedidoAgrupamento(OPT, REQ)                       \
    OPT(DataCarregamento, xs_string, xoNillable)                   \
    OPT(DataPrevisaoEntrega, xs_string, xoNillable)                \
    OPT(Expedidor, Pessoa, xoNillable)                             \
    OPT(IDIntegracao, xs_int, xoNone)                              \
    OPT(NotasFiscal, Embarcador_NFe_ArrayOfNotaFiscal, xoNillable) \
    OPT(NumeroCarga, xs_string, xoNillable)                        \
    OPT(NumeroPedido, xs_string, xoNillable)                       \
    OPT(PedidoDeEncaixe, xs_boolean, xoNone)                       \
    OPT(Recebedor, Pessoa, xoNillable)                             \
    OPT(Reentrega, xs_boolean, xoNone)
DECLARE_CONTRACT(PedidoAgrupamento, "PedidoAgrupamento", Dominio_ObjetosDeValor_WebService_Carga_Agrupamento)

#define ELEMENTS_Roteirizacao(OPT, REQ)                   \
    OPT(DataInicioDescarregamento, xs_string, xoNillable) \
    OPT(DataPrevisaoChegada, xs_string, xoNillable)       \
    OPT(Destinatario, Pessoa, xoNillable)                 \
    OPT(IdEntrega, xs_string, xoNillable)                 \
    OPT(JanelaDeRecebimento, xs_string, xoNillable)       \
    OPT(Sequencia, xs_int, xoNone)                        \
    OPT(TempoDescarregamentoMinutos, xs_int, xoNone)
DECLARE_CONTRACT(Roteirizacao, "Roteirizacao", Dominio_ObjetosDeValor_WebService_Carga_Agrupamento)

#define ELEMENTS_WebService_Carga_Resumo_Carga(OPT, REQ)            \
    OPT(NumeroCarga, xs_string, xoNillable)                         \
    OPT(Pedidos, WebService_Carga_Resumo_ArrayOfPedido, xoNillable) \
    OPT(Protocolo, xs_int, xoNone)                                  \
    OPT(Situacao, xs_string, xoNillable)
DECLARE_CONTRACT(WebService_Carga_Resumo_Carga, "Carga", Dominio_ObjetosDeValor_WebService_Carga_Resumo)

#define ELEMENTS_Documento(OPT, REQ)           \
    OPT(ChaveCTe, xs_string, xoNillable)       \
    OPT(CodigoMensagem, xs_string, xoNillable) \
    OPT(Mensagem, xs_string, xoNillable)       \
    OPT(Status, xs_string, xoNillable)
DECLARE_CONTRACT(Documento, "Documento", Dominio_ObjetosDeValor_WebService_Carga_Resumo)

#define ELEMENTS_WebService_Carga_Resumo_Pedido(OPT, REQ) \
    OPT(CTe, ArrayOfDocumento, xoNillable)                \
    OPT(NFSe, ArrayOfDocumento, xoNillable)               \
    OPT(NumeroPedidoEmbarcador, xs_string, xoNillable)    \
    OPT(Protocolo, xs_int, xoNone)
DECLARE_CONTRACT(WebService_Carga_Resumo_Pedido, "Pedido", Dominio_ObjetosDeValor_WebService_Carga_Resumo)

#define ELEMENTS_WebService_CargaCancelamento_CargaCancelamento(OPT, REQ) \
    OPT(DataCancelamento, xs_dateTime, xoNillable)                        \
    OPT(MotivoCancelamento, xs_string, xoNillable)                        \
    OPT(PossuiDocumentoCancelado, xs_boolean, xoNone)                     \
    OPT(ProtocoloCancelamento, xs_int, xoNone)                            \
    OPT(ProtocoloCarga, xs_int, xoNone)
DECLARE_CONTRACT(WebService_CargaCancelamento_CargaCancelamento, "CargaCancelamento",
                 Dominio_ObjetosDeValor_WebService_CargaCancelamento)

#define ELEMENTS_EnvioCancelamentoAverbacaoCTe(OPT, REQ) \
    OPT(ChaveCTe, xs_string, xoNillable)                 \
    OPT(CodigoIntegracao, xs_int, xoNone)                \
    OPT(CodigoRetorno, xs_string, xoNillable)            \
    OPT(DataRetorno, xs_dateTime, xoNillable)            \
    OPT(MensagemRetorno, xs_string, xoNillable)          \
    OPT(Protocolo, xs_string, xoNillable)                \
    OPT(Status, StatusAverbacaoCTe, xoNone)              \
    OPT(Tipo, TipoAverbacaoCTe, xoNone)
DECLARE_CONTRACT(EnvioCancelamentoAverbacaoCTe, "EnvioCancelamentoAverbacaoCTe",
                 Dominio_ObjetosDeValor_WebService_CargaCancelamento)

#define ELEMENTS_EnvioCancelamentoCarga(OPT, REQ)                         \
    OPT(AverbacaoCTes, ArrayOfEnvioCancelamentoAverbacaoCTe, xoNillable)  \
    OPT(CTes, ArrayOfEnvioCancelamentoCTe, xoNillable)                    \
    OPT(CancelarDocumentosEmitidosNoEmbarcador, xs_boolean, xoNone)       \
    OPT(DataCancelamento, xs_dateTime, xoNillable)                        \
    OPT(DuplicarCarga, xs_boolean, xoNone)                                \
    OPT(EnviouAverbacoesCTesParaCancelamento, xs_boolean, xoNone)         \
    OPT(Justificativa, Justificativa, xoNillable)                         \
    OPT(JustificativaCancelamento, JustificativaCancelamento, xoNillable) \
    OPT(LiberarPedidosParaMontagemCarga, xs_boolean, xoNone)              \
    OPT(MotivoCancelamento, xs_string, xoNillable)                        \
    OPT(OperadorResponsavel, xs_string, xoNillable)                       \
    OPT(ProtocoloCarga, xs_int, xoNone)                                   \
    OPT(Situacao, SituacaoCancelamentoCarga, xoNone)                      \
    OPT(SituacaoCargaNoCancelamento, SituacaoCarga, xoNone)               \
    OPT(Tipo, TipoCancelamentoCarga, xoNone)                              \
    OPT(Usuario, xs_string, xoNillable)
DECLARE_CONTRACT(EnvioCancelamentoCarga, "EnvioCancelamentoCarga", Dominio_ObjetosDeValor_WebService_CargaCancelamento)

#define ELEMENTS_EnvioCancelamentoCTe(OPT, REQ)                   \
    OPT(Cancelado, xs_string, xoNillable)                         \
    OPT(ChaveCTe, xs_string, xoNillable)                          \
    OPT(DataAnulacao, xs_dateTime, xoNillable)                    \
    OPT(DataCancelamento, xs_dateTime, xoNillable)                \
    OPT(DataRetornoSefaz, xs_dateTime, xoNillable)                \
    OPT(MensagemRetornoSefaz, xs_string, xoNillable)              \
    OPT(ObservacaoCancelamento, xs_string, xoNillable)            \
    OPT(ProtocoloCancelamentoInutilizacao, xs_string, xoNillable) \
    OPT(Status, xs_string, xoNillable)
DECLARE_CONTRACT(EnvioCancelamentoCTe, "EnvioCancelamentoCTe", Dominio_ObjetosDeValor_WebService_CargaCancelamento)

#define ELEMENTS_JustificativaCancelamento(OPT, REQ) \
    OPT(Codigo, xs_int, xoNone)                      \
    OPT(CodigoIntegradao, xs_string, xoNillable)     \
    OPT(Descricao, xs_string, xoNillable)
DECLARE_CONTRACT(JustificativaCancelamento, "JustificativaCancelamento",
                 Dominio_ObjetosDeValor_WebService_CargaCancelamento)

#define ELEMENTS_AtualizacaoStatusEtapa(OPT, REQ) \
    OPT(Data, xs_string, xoNillable)              \
    OPT(Hora, xs_string, xoNillable)              \
    OPT(Status, xs_string, xoNillable)
DECLARE_CONTRACT(AtualizacaoStatusEtapa, "AtualizacaoStatusEtapa", Dominio_ObjetosDeValor_WebService_GestaoPatio)
