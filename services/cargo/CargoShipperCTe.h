#pragma once

// Contracts of the cargo service: the shipper's CT-e and its documents.

#include "services/cargo/CargoArrays.h"

class CTeAnulacao;
class CTeSubstituicao;
class Duplicata;
class Embarcador_CTe_CTeComplementar;
class Embarcador_CTe_UnidadeMedida;
class Embarcador_Pessoas_Empresa;
class FreteValor;
class InformacaoCarga;
class InformacaoModal;
class Localidade;
class ModalAereo;
class ModalAquaviario;
class ModalDutoviario;
class ModalFerroviario;
class ModalMultimodal;
class ModalRodoviario;
class Pessoa;

#define ELEMENTS_Embarcador_CTe_CTe(OPT, REQ)                                   \
    OPT(CFOP, xs_int, xoNone)                                                   \
    OPT(CTeAnulacao, CTeAnulacao, xoNillable)                                   \
    OPT(CTeComplementar, Embarcador_CTe_CTeComplementar, xoNillable)            \
    OPT(CTeSubstituicao, CTeSubstituicao, xoNillable)                           \
    OPT(Chave, xs_string, xoNillable)                                           \
    OPT(ChaveCTEReferenciado, xs_string, xoNillable)                            \
    OPT(ChaveCTeComplementado, xs_string, xoNillable)                           \
    OPT(Codigo, xs_int, xoNone)                                                 \
    OPT(CodigoDuplicado, xs_int, xoNone)                                        \
    OPT(Containers, ArrayOfModalAquaviarioContainer, xoNillable)                \
    OPT(DataCancelamento, xs_dateTime, xoNillable)                              \
    OPT(DataEmissao, xs_dateTime, xoNone)                                       \
    OPT(Destinatario, Pessoa, xoNillable)                                       \
    OPT(DetalhesRetira, xs_string, xoNillable)                                  \
    OPT(DocumentosAnteriores, ArrayOfDocumentoAnterior, xoNillable)             \
    OPT(DocumentosAnterioresDePapel, ArrayOfDocumentoAnteriorPapel, xoNillable) \
    OPT(Duplicata, Duplicata, xoNillable)                                       \
    OPT(Emitente, Embarcador_Pessoas_Empresa, xoNillable)                       \
    OPT(Expedidor, Pessoa, xoNillable)                                          \
    OPT(IndicadorGlobalizado, OpcaoSimNao, xoNone)                              \
    OPT(IndicadorIETomador, IndicadorIE, xoNillable)                            \
    OPT(InformacaoAdicionalContribuinte, xs_string, xoNillable)                 \
    OPT(InformacaoAdicionalFisco, xs_string, xoNillable)                        \
    OPT(InformacaoCarga, InformacaoCarga, xoNillable)                           \
    OPT(InformacaoModal, InformacaoModal, xoNillable)                           \
    OPT(LocalidadeFimPrestacao, Localidade, xoNillable)                         \
    OPT(LocalidadeInicioPrestacao, Localidade, xoNillable)                      \
    OPT(MensagemRetornoSefaz, xs_string, xoNillable)                            \
    OPT(ModalAereo, ModalAereo, xoNillable)                                     \
    OPT(ModalAquaviario, ModalAquaviario, xoNillable)                           \
    OPT(ModalDutoviario, ModalDutoviario, xoNillable)                           \
    OPT(ModalFerroviario, ModalFerroviario, xoNillable)                         \
    OPT(ModalMultimodal, ModalMultimodal, xoNillable)                           \
    OPT(ModalRodoviario, ModalRodoviario, xoNillable)                           \
    OPT(NFEs, ArrayOfNFe, xoNillable)                                           \
    OPT(NaturezaOP, xs_string, xoNillable)                                      \
    OPT(NotasFiscais, Embarcador_CTe_ArrayOfNotaFiscal, xoNillable)             \
    OPT(Numero, xs_int, xoNone)                                                 \
    OPT(NumeroPedido, xs_string, xoNillable)                                    \
    OPT(NumeroRomaneio, xs_string, xoNillable)                                  \
    OPT(NumeroViagem, xs_string, xoNillable)                                    \
    OPT(ObservacoesContribuinte, Embarcador_CTe_ArrayOfObservacao, xoNillable)  \
    OPT(ObservacoesFisco, Embarcador_CTe_ArrayOfObservacao, xoNillable)         \
    OPT(ObservacoesGeral, Embarcador_CTe_Observacao, xoNillable)                \
    OPT(OutrosDocumentos, ArrayOfOutroDocumento, xoNillable)                    \
    OPT(PesoTotal, xs_decimal, xoNone)                                          \
    OPT(ProdutosPerigosos, ArrayOfProdutoPerigoso, xoNillable)                  \
    OPT(Protocolo, xs_string, xoNillable)                                       \
    OPT(ProtocoloCancelamentoInutilizacao, xs_string, xoNillable)               \
    OPT(QuantidadesCarga, ArrayOfQuantidadeCarga, xoNillable)                   \
    OPT(Recebedor, Pessoa, xoNillable)                                          \
    OPT(Remetente, Pessoa, xoNillable)                                          \
    OPT(Retira, xs_boolean, xoNone)                                             \
    OPT(Seguros, ArrayOfSeguro, xoNillable)                                     \
    OPT(Serie, xs_string, xoNillable)                                           \
    OPT(SituacaoCTeSefaz, SituacaoCTeSefaz, xoNone)                             \
    OPT(TipoAmbiente, TipoAmbiente, xoNone)                                     \
    OPT(TipoCTE, TipoCTE, xoNone)                                               \
    OPT(TipoImpressao, TipoImpressao, xoNone)                                   \
    OPT(TipoModal, TipoModal, xoNone)                                           \
    OPT(TipoPagamento, TipoPagamento, xoNone)                                   \
    OPT(TipoServico, TipoServico, xoNone)                                       \
    OPT(TipoTomador, TipoTomador, xoNone)                                       \
    OPT(Tomador, Pessoa, xoNillable)                                            \
    OPT(ValorFrete, FreteValor, xoNillable)                                     \
    OPT(Versao, xs_string, xoNillable)                                          \
    OPT(Xml, xs_string, xoNillable)
DECLARE_CONTRACT(Embarcador_CTe_CTe, "CTe", Dominio_ObjetosDeValor_Embarcador_CTe)

#define ELEMENTS_CTeAnulacao(OPT, REQ)          \
    OPT(ChaveCTeAnulado, xs_string, xoNillable) \
    OPT(DataAnulacao, xs_dateTime, xoNone)
DECLARE_CONTRACT(CTeAnulacao, "CTeAnulacao", Dominio_ObjetosDeValor_Embarcador_CTe)

#define ELEMENTS_Embarcador_CTe_CTeComplementar(OPT, REQ) OPT(ChaveCTeComplementado, xs_string, xoNillable)
DECLARE_CONTRACT(Embarcador_CTe_CTeComplementar, "CTeComplementar", Dominio_ObjetosDeValor_Embarcador_CTe)

#define ELEMENTS_CTeSubstituicao(OPT, REQ)          \
    OPT(Chave, xs_string, xoNillable)               \
    OPT(ChaveCTeSubstituido, xs_string, xoNillable) \
    OPT(ContribuinteICMS, OpcaoSimNao, xoNone)      \
    OPT(DataEmissao, xs_dateTime, xoNone)           \
    OPT(Emitente, xs_double, xoNone)                \
    OPT(ModeloDocumentoFiscal, xs_int, xoNone)      \
    OPT(Numero, xs_string, xoNillable)              \
    OPT(Serie, xs_string, xoNillable)               \
    OPT(Subserie, xs_string, xoNillable)            \
    OPT(Tipo, TipoDocumentoAnulacao, xoNone)        \
    OPT(Valor, xs_decimal, xoNone)
DECLARE_CONTRACT(CTeSubstituicao, "CTeSubstituicao", Dominio_ObjetosDeValor_Embarcador_CTe)

#define ELEMENTS_DocumentoAnterior(OPT, REQ) \
    OPT(ChaveAcesso, xs_string, xoNillable)  \
    OPT(Emitente, Pessoa, xoNillable)
DECLARE_CONTRACT(DocumentoAnterior, "DocumentoAnterior", Dominio_ObjetosDeValor_Embarcador_CTe)

#define ELEMENTS_DocumentoAnteriorPapel(OPT, REQ) \
    OPT(DataEmissao, xs_dateTime, xoNone)         \
    OPT(Emitente, Pessoa, xoNillable)             \
    OPT(Numero, xs_string, xoNillable)            \
    OPT(Serie, xs_string, xoNillable)             \
    OPT(TipoDocumentoTransportaAnteriorPapel, xs_string, xoNillable)
DECLARE_CONTRACT(DocumentoAnteriorPapel, "DocumentoAnteriorPapel", Dominio_ObjetosDeValor_Embarcador_CTe)

#define ELEMENTS_Duplicata(OPT, REQ)        \
    OPT(DataDuplicata, xs_dateTime, xoNone) \
    OPT(Parcela, xs_int, xoNone)            \
    OPT(ValorDuplicata, xs_decimal, xoNone)
DECLARE_CONTRACT(Duplicata, "Duplicata", Dominio_ObjetosDeValor_Embarcador_CTe)

#define ELEMENTS_InformacaoCarga(OPT, REQ)               \
    OPT(CaracteristicaServico, xs_string, xoNillable)    \
    OPT(CaracteristicaTransporte, xs_string, xoNillable) \
    OPT(Container, xs_string, xoNillable)                \
    OPT(DataEntregaContainer, xs_dateTime, xoNone)       \
    OPT(NumeroLacreContainer, xs_string, xoNillable)     \
    OPT(OutrasCaracteristicas, xs_string, xoNillable)    \
    OPT(ProdutoPredominante, xs_string, xoNillable)      \
    OPT(ValorCargaAverbacao, xs_decimal, xoNone)         \
    OPT(ValorTotalCarga, xs_decimal, xoNone)
DECLARE_CONTRACT(InformacaoCarga, "InformacaoCarga", Dominio_ObjetosDeValor_Embarcador_CTe)

#define ELEMENTS_NFe(OPT, REQ)                                 \
    OPT(CFOP, xs_string, xoNillable)                           \
    OPT(Chave, xs_string, xoNillable)                          \
    OPT(DataEmissao, xs_dateTime, xoNone)                      \
    OPT(NCMPredominante, xs_string, xoNillable)                \
    OPT(Numero, xs_int, xoNone)                                \
    OPT(NumeroControleCliente, xs_string, xoNillable)          \
    OPT(NumeroPedido, xs_string, xoNillable)                   \
    OPT(NumeroReferenciaEDI, xs_string, xoNillable)            \
    OPT(NumeroRomaneio, xs_string, xoNillable)                 \
    OPT(PINSuframa, xs_string, xoNillable)                     \
    OPT(Peso, xs_decimal, xoNone)                              \
    OPT(PesoCubado, xs_decimal, xoNone)                        \
    OPT(Protocolo, xs_string, xoNillable)                      \
    OPT(Transportador, Embarcador_Pessoas_Empresa, xoNillable) \
    OPT(Valor, xs_decimal, xoNone)                             \
    OPT(Volumes, xs_decimal, xoNone)
DECLARE_CONTRACT(NFe, "NFe", Dominio_ObjetosDeValor_Embarcador_CTe)

#define ELEMENTS_Embarcador_CTe_NotaFiscal(OPT, REQ)  \
    OPT(BaseCalculoICMS, xs_decimal, xoNone)          \
    OPT(BaseCalculoICMSST, xs_decimal, xoNone)        \
    OPT(CFOP, xs_string, xoNillable)                  \
    OPT(DataEmissao, xs_dateTime, xoNone)             \
    OPT(ModeloNotaFiscal, ModeloNotaFiscal, xoNone)   \
    OPT(NCMPredominante, xs_string, xoNillable)       \
    OPT(Numero, xs_string, xoNillable)                \
    OPT(NumeroControleCliente, xs_string, xoNillable) \
    OPT(NumeroReferenciaEDI, xs_string, xoNillable)   \
    OPT(PIN, xs_string, xoNillable)                   \
    OPT(PINSuframa, xs_string, xoNillable)            \
    OPT(Peso, xs_decimal, xoNone)                     \
    OPT(Serie, xs_string, xoNillable)                 \
    OPT(Valor, xs_decimal, xoNone)                    \
    OPT(ValorICMS, xs_decimal, xoNone)                \
    OPT(ValorICMSST, xs_decimal, xoNone)              \
    OPT(ValorProdutos, xs_decimal, xoNone)
DECLARE_CONTRACT(Embarcador_CTe_NotaFiscal, "NotaFiscal", Dominio_ObjetosDeValor_Embarcador_CTe)

#define ELEMENTS_Embarcador_CTe_Observacao(OPT, REQ) \
    OPT(Campo, xs_string, xoNillable)                \
    OPT(Texto, xs_string, xoNillable)
DECLARE_CONTRACT(Embarcador_CTe_Observacao, "Observacao", Dominio_ObjetosDeValor_Embarcador_CTe)

#define ELEMENTS_OutroDocumento(OPT, REQ)             \
    OPT(CFOP, xs_string, xoNillable)                  \
    OPT(DataEmissao, xs_dateTime, xoNone)             \
    OPT(Descricao, xs_string, xoNillable)             \
    OPT(NCMPredominante, xs_string, xoNillable)       \
    OPT(Numero, xs_string, xoNillable)                \
    OPT(NumeroControleCliente, xs_string, xoNillable) \
    OPT(NumeroReferenciaEDI, xs_string, xoNillable)   \
    OPT(PINSuframa, xs_string, xoNillable)            \
    OPT(Peso, xs_decimal, xoNone)                     \
    OPT(Tipo, TipoOutroDocumento, xoNone)             \
    OPT(Valor, xs_decimal, xoNone)
DECLARE_CONTRACT(OutroDocumento, "OutroDocumento", Dominio_ObjetosDeValor_Embarcador_CTe)

#define ELEMENTS_ProdutoPerigoso(OPT, REQ)                    \
    OPT(ClasseRisco, xs_string, xoNillable)                   \
    OPT(Grupo, xs_string, xoNillable)                         \
    OPT(NomeApropriado, xs_string, xoNillable)                \
    OPT(NumeroONU, xs_int, xoNone)                            \
    OPT(PontoFulgor, xs_string, xoNillable)                   \
    OPT(Quantidade, xs_string, xoNillable)                    \
    OPT(QuantidadeTotal, xs_decimal, xoNillable)              \
    OPT(UnidadeDeMedida, UnidadeDeMedidaCTeAereo, xoNillable) \
    OPT(Volumes, xs_string, xoNillable)
DECLARE_CONTRACT(ProdutoPerigoso, "ProdutoPerigoso", Dominio_ObjetosDeValor_Embarcador_CTe)

#define ELEMENTS_QuantidadeCarga(OPT, REQ)           \
    OPT(Medida, xs_string, xoNillable)               \
    OPT(Quantidade, xs_decimal, xoNone)              \
    OPT(Unidade, Enumeradores_UnidadeMedida, xoNone) \
    OPT(UnidadeMedida, Embarcador_CTe_UnidadeMedida, xoNillable)
DECLARE_CONTRACT(QuantidadeCarga, "QuantidadeCarga", Dominio_ObjetosDeValor_Embarcador_CTe)

#define ELEMENTS_Seguro(OPT, REQ)              \
    OPT(Apolice, xs_string, xoNillable)        \
    OPT(Averbacao, xs_string, xoNillable)      \
    OPT(CNPJSeguradora, xs_string, xoNillable) \
    OPT(ResponsavelSeguro, TipoSeguro, xoNone) \
    OPT(Seguradora, xs_string, xoNillable)     \
    OPT(Valor, xs_decimal, xoNone)
DECLARE_CONTRACT(Seguro, "Seguro", Dominio_ObjetosDeValor_Embarcador_CTe)

#define ELEMENTS_Embarcador_CTe_UnidadeMedida(OPT, REQ) \
    OPT(Codigo, xs_int, xoNone)                         \
    OPT(Descricao, xs_string, xoNillable)
DECLARE_CONTRACT(Embarcador_CTe_UnidadeMedida, "UnidadeMedida", Dominio_ObjetosDeValor_Embarcador_CTe)
