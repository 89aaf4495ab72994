#pragma once

// Contracts of the cargo service: the shipper's invoice.

#include "services/cargo/CargoArrays.h"

class Canhoto;
class Embarcador_Pessoas_Empresa;
class NotaFiscalContabilizacao;
class Pessoa;

#define ELEMENTS_Embarcador_NFe_NotaFiscal(OPT, REQ)            \
    OPT(AliquotaICMS, xs_decimal, xoNone)                       \
    OPT(BaseCalculoICMS, xs_decimal, xoNone)                    \
    OPT(BaseCalculoST, xs_decimal, xoNone)                      \
    OPT(CFOPPredominante, xs_string, xoNillable)                \
    OPT(Canhoto, Canhoto, xoNillable)                           \
    OPT(Chave, xs_string, xoNillable)                           \
    OPT(ChaveCTe, xs_string, xoNillable)                        \
    OPT(ClassificacaoNFe, ClassificacaoNFe, xoNillable)         \
    OPT(CodigoIntegracaoCliente, xs_string, xoNillable)         \
    OPT(CodigoProduto, xs_string, xoNillable)                   \
    OPT(Contabilizacao, NotaFiscalContabilizacao, xoNillable)   \
    OPT(Containeres, ArrayOfContainer, xoNillable)              \
    OPT(Cubagem, xs_decimal, xoNone)                            \
    OPT(DataEmissao, xs_string, xoNillable)                     \
    OPT(DataEmissaoDT, xs_string, xoNillable)                   \
    OPT(DataHoraCriacaoEmbrcador, xs_string, xoNillable)        \
    OPT(DataPrevisao, xs_string, xoNillable)                    \
    OPT(DescricaoMercadoria, xs_string, xoNillable)             \
    OPT(Destinatario, Pessoa, xoNillable)                       \
    OPT(DocumentoRecebidoViaNOTFIS, xs_boolean, xoNone)         \
    OPT(Emitente, Pessoa, xoNillable)                           \
    OPT(Expedidor, Pessoa, xoNillable)                          \
    OPT(GrauRisco, xs_string, xoNillable)                       \
    OPT(IBGEInicioPrestacao, xs_string, xoNillable)             \
    OPT(InformacoesComplementares, xs_string, xoNillable)       \
    OPT(KMRota, xs_decimal, xoNone)                             \
    OPT(MasterBL, xs_string, xoNillable)                        \
    OPT(MetroCubico, xs_decimal, xoNone)                        \
    OPT(ModalidadeFrete, ModalidadePagamentoFrete, xoNone)      \
    OPT(Modelo, xs_string, xoNillable)                          \
    OPT(ModeloVeicular, xs_string, xoNillable)                  \
    OPT(NCMPredominante, xs_string, xoNillable)                 \
    OPT(NaturezaOP, xs_string, xoNillable)                      \
    OPT(Numero, xs_int, xoNone)                                 \
    OPT(NumeroCanhoto, xs_string, xoNillable)                   \
    OPT(NumeroCarregamento, xs_string, xoNillable)              \
    OPT(NumeroControleCliente, xs_string, xoNillable)           \
    OPT(NumeroDT, xs_string, xoNillable)                        \
    OPT(NumeroDocumentoEmbarcador, xs_string, xoNillable)       \
    OPT(NumeroOutroDocumento, xs_string, xoNillable)            \
    OPT(NumeroPedido, xs_string, xoNillable)                    \
    OPT(NumeroReferenciaEDI, xs_string, xoNillable)             \
    OPT(NumeroRomaneio, xs_string, xoNillable)                  \
    OPT(NumeroSolicitacao, xs_string, xoNillable)               \
    OPT(NumeroTransporte, xs_string, xoNillable)                \
    OPT(ObsPlaca, xs_string, xoNillable)                        \
    OPT(ObsTransporte, xs_string, xoNillable)                   \
    OPT(Observacao, xs_string, xoNillable)                      \
    OPT(PINSuframa, xs_string, xoNillable)                      \
    OPT(PesoAferido, xs_decimal, xoNone)                        \
    OPT(PesoBruto, xs_decimal, xoNone)                          \
    OPT(PesoLiquido, xs_decimal, xoNone)                        \
    OPT(PesoMiligrama, xs_string, xoNillable)                   \
    OPT(Produtos, Embarcador_Pedido_ArrayOfProduto, xoNillable) \
    OPT(Protocolo, xs_int, xoNone)                              \
    OPT(QuantidadePallets, xs_decimal, xoNone)                  \
    OPT(Recebedor, Pessoa, xoNillable)                          \
    OPT(Rota, xs_string, xoNillable)                            \
    OPT(Serie, xs_string, xoNillable)                           \
    OPT(SituacaoNFeSefaz, SituacaoNFeSefaz, xoNone)             \
    OPT(SubRota, xs_string, xoNillable)                         \
    OPT(TipoCarga, TipoCargaEmbarcador, xoNillable)             \
    OPT(TipoDeCarga, xs_string, xoNillable)                     \
    OPT(TipoDocumento, xs_string, xoNillable)                   \
    OPT(TipoOperacao, xs_string, xoNillable)                    \
    OPT(TipoOperacaoNotaFiscal, TipoOperacaoNotaFiscal, xoNone) \
    OPT(Tomador, Pessoa, xoNillable)                            \
    OPT(Transportador, Embarcador_Pessoas_Empresa, xoNillable)  \
    OPT(Ultimos7DigitosNumeroPedido, xs_string, xoNillable)     \
    OPT(Valor, xs_decimal, xoNone)                              \
    OPT(ValorCOFINS, xs_decimal, xoNone)                        \
    OPT(ValorComponenteAdValorem, xs_decimal, xoNone)           \
    OPT(ValorComponenteAdicionalEntrega, xs_decimal, xoNone)    \
    OPT(ValorComponenteDescarga, xs_decimal, xoNone)            \
    OPT(ValorComponenteFreteCrossDocking, xs_decimal, xoNone)   \
    OPT(ValorComponentePedagio, xs_decimal, xoNone)             \
    OPT(ValorDesconto, xs_decimal, xoNone)                      \
    OPT(ValorFrete, xs_decimal, xoNone)                         \
    OPT(ValorFreteLiquido, xs_decimal, xoNone)                  \
    OPT(ValorICMS, xs_decimal, xoNone)                          \
    OPT(ValorIPI, xs_decimal, xoNone)                           \
    OPT(ValorImpostoImportacao, xs_decimal, xoNone)             \
    OPT(ValorOutros, xs_decimal, xoNone)                        \
    OPT(ValorPIS, xs_decimal, xoNone)                           \
    OPT(ValorST, xs_decimal, xoNone)                            \
    OPT(ValorSeguro, xs_decimal, xoNone)                        \
    OPT(ValorTotalProdutos, xs_decimal, xoNone)                 \
    OPT(Veiculo, Embarcador_Frota_Veiculo, xoNillable)          \
    OPT(Volumes, ArrayOfVolume, xoNillable)                     \
    OPT(VolumesTotal, xs_decimal, xoNone)
DECLARE_CONTRACT(Embarcador_NFe_NotaFiscal, "NotaFiscal", Dominio_ObjetosDeValor_Embarcador_NFe)
