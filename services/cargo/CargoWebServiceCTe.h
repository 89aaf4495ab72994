#pragma once

// Contracts of the cargo service: the web-service CT-e and load documents.

#include "services/cargo/CargoArrays.h"

class Embarcador_ConfiguracaoContabil_CentroResultado;
class Embarcador_Pessoas_Empresa;
class FreteValor;
class Localidade;
class Pessoa;

#define ELEMENTS_CargaDocumentos(OPT, REQ)                    \
    OPT(Conhecimentos, WebService_CTe_ArrayOfCTe, xoNillable) \
    OPT(PesoBruto, xs_decimal, xoNone)                        \
    OPT(PesoLiquido, xs_decimal, xoNone)                      \
    OPT(ProtocoloCarga, xs_int, xoNone)                       \
    OPT(ValorFrete, xs_decimal, xoNone)                       \
    OPT(ValorFreteAPagar, xs_decimal, xoNone)                 \
    OPT(ValorFreteEmbarcador, xs_decimal, xoNone)             \
    OPT(ValorFreteLiquido, xs_decimal, xoNone)                \
    OPT(ValorICMS, xs_decimal, xoNone)
DECLARE_CONTRACT(CargaDocumentos, "CargaDocumentos", Dominio_ObjetosDeValor_WebService_Carga)

#define ELEMENTS_WebService_CTe_CTe(OPT, REQ)                                                     \
    OPT(Afretamento, xs_boolean, xoNone)                                                          \
    OPT(AliquotaCofins, xs_decimal, xoNone)                                                       \
    OPT(AliquotaISS, xs_decimal, xoNone)                                                          \
    OPT(AliquotaIcmsDestinatario, xs_decimal, xoNone)                                             \
    OPT(AliquotaIcmsPobreza, xs_decimal, xoNone)                                                  \
    OPT(AliquotaIcmsRemetente, xs_decimal, xoNone)                                                \
    OPT(AliquotaPis, xs_decimal, xoNone)                                                          \
    OPT(CFOP, xs_int, xoNone)                                                                     \
    OPT(CTeFaturadoExclusivamente, xs_boolean, xoNone)                                            \
    OPT(CentroResultado, Embarcador_ConfiguracaoContabil_CentroResultado, xoNillable)             \
    OPT(CentroResultadoDestinatario, Embarcador_ConfiguracaoContabil_CentroResultado, xoNillable) \
    OPT(CentroResultadoEscrituracao, Embarcador_ConfiguracaoContabil_CentroResultado, xoNillable) \
    OPT(Chave, xs_string, xoNillable)                                                             \
    OPT(ChaveCTeVinculado, xs_string, xoNillable)                                                 \
    OPT(Containeres, ArrayOfContainer, xoNillable)                                                \
    OPT(ContasContabeis, ArrayOfContaContabil, xoNillable)                                        \
    OPT(DataAnulacao, xs_string, xoNillable)                                                      \
    OPT(DataAutorizacao, xs_string, xoNillable)                                                   \
    OPT(DataCancelamento, xs_string, xoNillable)                                                  \
    OPT(DataColeta, xs_string, xoNillable)                                                        \
    OPT(DataETA, xs_string, xoNillable)                                                           \
    OPT(DataEmbarque, xs_string, xoNillable)                                                      \
    OPT(DataEmissao, xs_string, xoNillable)                                                       \
    OPT(DataEmissaoBoleto, xs_string, xoNillable)                                                 \
    OPT(DataEmissaoFatura, xs_string, xoNillable)                                                 \
    OPT(DataEmissaoMDFeVinculado, xs_string, xoNillable)                                          \
    OPT(DataEntrega, xs_string, xoNillable)                                                       \
    OPT(DataPreviaVencimento, xs_string, xoNillable)                                              \
    OPT(DataPrevisaoEntrega, xs_string, xoNillable)                                               \
    OPT(Destinatario, Pessoa, xoNillable)                                                         \
    OPT(DocumentoGlobalizado, xs_boolean, xoNone)                                                 \
    OPT(Documentos, ArrayOfDocumentosCTe, xoNillable)                                             \
    OPT(DocumentosAnterior, ArrayOfCTeAnterior, xoNillable)                                       \
    OPT(Expedidor, Pessoa, xoNillable)                                                            \
    OPT(FlagDebitoIcms, xs_boolean, xoNone)                                                       \
    OPT(FlagDebitoPisCofins, xs_boolean, xoNone)                                                  \
    OPT(FlagIsendoContribuicoes, xs_boolean, xoNone)                                              \
    OPT(FlagIsentoIcms, xs_boolean, xoNone)                                                       \
    OPT(FlagIsentoPisCofins, xs_boolean, xoNone)                                                  \
    OPT(InticativoRetencaoIss, xs_boolean, xoNone)                                                \
    OPT(ItemServico, xs_string, xoNillable)                                                       \
    OPT(LocalidadeFimPrestacao, Localidade, xoNillable)                                           \
    OPT(LocalidadeInicioPrestacao, Localidade, xoNillable)                                        \
    OPT(Lotacao, xs_boolean, xoNone)                                                              \
    OPT(MensagemRetornoSefaz, xs_string, xoNillable)                                              \
    OPT(Modelo, xs_string, xoNillable)                                                            \
    OPT(MotivoCancelamento, xs_string, xoNillable)                                                \
    OPT(Motoristas, Embarcador_Carga_ArrayOfMotorista, xoNillable)                                \
    OPT(MunicipioColeta, xs_string, xoNillable)                                                   \
    OPT(MunicipioEntrega, xs_string, xoNillable)                                                  \
    OPT(MunicipioRemetente, xs_string, xoNillable)                                                \
    OPT(NaturezaOperacao, xs_string, xoNillable)                                                  \
    OPT(NaturezaServico, xs_string, xoNillable)                                                   \
    OPT(Numero, xs_int, xoNone)                                                                   \
    OPT(NumeroBoleto, xs_string, xoNillable)                                                      \
    OPT(NumeroCEFEEDER, xs_string, xoNillable)                                                    \
    OPT(NumeroCEMercante, xs_string, xoNillable)                                                  \
    OPT(NumeroCTeAnulacao, xs_string, xoNillable)                                                 \
    OPT(NumeroCTeComplementar, xs_string, xoNillable)                                             \
    OPT(NumeroCTeDuplicado, xs_string, xoNillable)                                                \
    OPT(NumeroCTeOriginal, xs_string, xoNillable)                                                 \
    OPT(NumeroCTeSubstituto, xs_string, xoNillable)                                               \
    OPT(NumeroCarga, xs_string, xoNillable)                                                       \
    OPT(NumeroControle, xs_string, xoNillable)                                                    \
    OPT(NumeroControleCTeAnulacao, xs_string, xoNillable)                                         \
    OPT(NumeroControleCTeComplementar, xs_string, xoNillable)                                     \
    OPT(NumeroControleCTeDuplicado, xs_string, xoNillable)                                        \
    OPT(NumeroControleCTeOriginal, xs_string, xoNillable)                                         \
    OPT(NumeroControleCTeSubstituto, xs_string, xoNillable)                                       \
    OPT(NumeroMDFeVinculado, xs_string, xoNillable)                                               \
    OPT(NumeroManifesto, xs_string, xoNillable)                                                   \
    OPT(NumeroManifestoFEEDER, xs_string, xoNillable)                                             \
    OPT(NumeroManifestoTransbordo, xs_string, xoNillable)                                         \
    OPT(NumeroNFSePrefeitura, xs_string, xoNillable)                                              \
    OPT(NumeroProtocoloANTAQ, xs_string, xoNillable)                                              \
    OPT(NumeroTitulo, xs_int, xoNone)                                                             \
    OPT(ObservacoesContribuinte, CTe_ArrayOfObservacao, xoNillable)                               \
    OPT(OcorreuSinistroAvaria, xs_boolean, xoNone)                                                \
    OPT(PDF, xs_string, xoNillable)                                                               \
    OPT(PDFBoleto, xs_string, xoNillable)                                                         \
    OPT(PercentualIcmsDestinatario, xs_decimal, xoNone)                                           \
    OPT(PercentualIcmsRemetente, xs_decimal, xoNone)                                              \
    OPT(Peso, xs_decimal, xoNone)                                                                 \
    OPT(PesoCubado, xs_decimal, xoNone)                                                           \
    OPT(PesoFaturado, xs_decimal, xoNone)                                                         \
    OPT(PossuiCTeComplementar, xs_boolean, xoNone)                                                \
    OPT(PrazoPgtoCliente, xs_string, xoNillable)                                                  \
    OPT(PrazoPgtoSacado, xs_string, xoNillable)                                                   \
    OPT(ProdutoPredominante, xs_string, xoNillable)                                               \
    OPT(Protocolo, xs_int, xoNone)                                                                \
    OPT(ProtocoloAutorizacao, xs_string, xoNillable)                                              \
    OPT(ProtocoloCancelamentoInutilizacao, xs_string, xoNillable)                                 \
    OPT(ProtocoloCarga, xs_int, xoNone)                                                           \
    OPT(ProtocolosDePedidos, ArrayOfint, xoNillable)                                              \
    OPT(Recebedor, Pessoa, xoNillable)                                                            \
    OPT(Remetente, Pessoa, xoNillable)                                                            \
    OPT(SFCSacado, xs_string, xoNillable)                                                         \
    OPT(Serie, xs_int, xoNone)                                                                    \
    OPT(SituacaoCTeSefaz, SituacaoCTeSefaz, xoNone)                                               \
    OPT(StatusMDFeVinculado, StatusMDFe, xoNone)                                                  \
    OPT(TipoCTE, TipoCTE, xoNone)                                                                 \
    OPT(TipoDocumentoFiscal, xs_string, xoNillable)                                               \
    OPT(TipoIcms, xs_string, xoNillable)                                                          \
    OPT(TipoModal, TipoModal, xoNone)                                                             \
    OPT(TipoOperacao, TipoOperacao, xoNillable)                                                   \
    OPT(TipoServico, TipoServico, xoNone)                                                         \
    OPT(TipoTomador, TipoTomador, xoNone)                                                         \
    OPT(Tomador, Pessoa, xoNillable)                                                              \
    OPT(TransportadoraEmitente, Embarcador_Pessoas_Empresa, xoNillable)                           \
    OPT(ValorBaseIcms, xs_decimal, xoNone)                                                        \
    OPT(ValorBaseIcmsDestinatario, xs_decimal, xoNone)                                            \
    OPT(ValorBaseIcmsPobreza, xs_decimal, xoNone)                                                 \
    OPT(ValorBaseIcmsRemetente, xs_decimal, xoNone)                                               \
    OPT(ValorFrete, FreteValor, xoNillable)                                                       \
    OPT(ValorIcmsDestinatario, xs_decimal, xoNone)                                                \
    OPT(ValorIcmsPobreza, xs_decimal, xoNone)                                                     \
    OPT(ValorIcmsReduzido, xs_decimal, xoNone)                                                    \
    OPT(ValorIcmsRemetente, xs_decimal, xoNone)                                                   \
    OPT(ValorIss, xs_decimal, xoNone)                                                             \
    OPT(ValorReducao, xs_decimal, xoNone)                                                         \
    OPT(ValorTaxaFeeder, xs_decimal, xoNone)                                                      \
    OPT(ValorTotalMercadoria, xs_decimal, xoNone)                                                 \
    OPT(Veiculo, Embarcador_Frota_Veiculo, xoNillable)                                            \
    OPT(VersaoCTE, xs_string, xoNillable)                                                         \
    OPT(XML, xs_string, xoNillable)                                                               \
    OPT(XMLAutorizacao, xs_string, xoNillable)                                                    \
    OPT(XMLCancelamento, xs_string, xoNillable)
DECLARE_CONTRACT(WebService_CTe_CTe, "CTe", Dominio_ObjetosDeValor_WebService_CTe)

#define ELEMENTS_CTeAnterior(OPT, REQ)             \
    OPT(CNPJCPF, xs_string, xoNillable)            \
    OPT(ChaveCTe, xs_string, xoNillable)           \
    OPT(DataHoraEmissao, xs_string, xoNillable)    \
    OPT(IERG, xs_string, xoNillable)               \
    OPT(Notas, ArrayOfCTeAnteriorNota, xoNillable) \
    OPT(Numero, xs_int, xoNone)                    \
    OPT(PesoTotal, xs_decimal, xoNone)             \
    OPT(Serie, xs_string, xoNillable)              \
    OPT(TipoDocumento, xs_string, xoNillable)      \
    OPT(ValorMercadoria, xs_decimal, xoNone)       \
    OPT(ValorTotal, xs_decimal, xoNone)
DECLARE_CONTRACT(CTeAnterior, "CTeAnterior", Dominio_ObjetosDeValor_WebService_CTe)

#define ELEMENTS_CTeAnteriorNota(OPT, REQ)      \
    OPT(ChaveNFe, xs_string, xoNillable)        \
    OPT(CodigoProduto, xs_string, xoNillable)   \
    OPT(NCMPredominante, xs_string, xoNillable) \
    OPT(Numero, xs_string, xoNillable)          \
    OPT(PINSuframa, xs_string, xoNillable)      \
    OPT(ReferenciaEDI, xs_string, xoNillable)   \
    OPT(Serie, xs_string, xoNillable)
DECLARE_CONTRACT(CTeAnteriorNota, "CTeAnteriorNota", Dominio_ObjetosDeValor_WebService_CTe)

#define ELEMENTS_DocumentosCTe(OPT, REQ)              \
    OPT(ChaveNFe, xs_string, xoNillable)              \
    OPT(CodigoProduto, xs_string, xoNillable)         \
    OPT(Descricao, xs_string, xoNillable)             \
    OPT(NCMPredominante, xs_string, xoNillable)       \
    OPT(Numero, xs_string, xoNillable)                \
    OPT(NumeroCanhoto, xs_string, xoNillable)         \
    OPT(NumeroControleCliente, xs_string, xoNillable) \
    OPT(NumeroReferenciaEDI, xs_string, xoNillable)   \
    OPT(PINSuframa, xs_string, xoNillable)            \
    OPT(Serie, xs_string, xoNillable)                 \
    OPT(XML, xs_string, xoNillable)
DECLARE_CONTRACT(DocumentosCTe, "DocumentosCTe", Dominio_ObjetosDeValor_WebService_CTe)

#define ELEMENTS_CTe_Observacao(OPT, REQ) \
    OPT(Descricao, xs_string, xoNillable) \
    OPT(Identificador, xs_string, xoNillable)
DECLARE_CONTRACT(CTe_Observacao, "Observacao", Dominio_ObjetosDeValor_CTe)

#define ELEMENTS_ContaContabil(OPT, REQ) OPT(CodigoIntegracao, xs_string, xoNillable)
DECLARE_CONTRACT(ContaContabil, "ContaContabil", Dominio_ObjetosDeValor_Embarcador_ConfiguracaoContabil)

#define ELEMENTS_Embarcador_ConfiguracaoContabil_CentroResultado(OPT, REQ) \
    OPT(CodigoIntegracao, xs_string, xoNillable)                           \
    OPT(Valor, xs_decimal, xoNone)
DECLARE_CONTRACT(Embarcador_ConfiguracaoContabil_CentroResultado, "CentroResultado",
                 Dominio_ObjetosDeValor_Embarcador_ConfiguracaoContabil)
