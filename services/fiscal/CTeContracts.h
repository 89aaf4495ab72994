#pragma once

// The types that the CT-e service declares beyond the cargo service's: the
// correction letter, invoices and titles, insurance endorsements, earlier
// CT-es and occurrences, with their reply wrappers, arrays and enumerations.
// Elements stand in the character-code order of their names, every one
// optional.

#include "services/fiscal/NFeContracts.h"

// ------------------------------------------------------------ enumerations

DECLARE_ENUMERATION(IntegradoraAverbacao, "IntegradoraAverbacao", Dominio_Enumeradores, NaoDefinido, ATM, Quorum,
                    PortoSeguro, ELT, Senig)
DECLARE_ENUMERATION(SeguradoraAverbacao, "SeguradoraAverbacao", Dominio_ObjetosDeValor_Embarcador_Enumeradores,
                    NaoDefinido, ATM, Bradesco, PortoSeguro, ELT, Senig)
DECLARE_ENUMERATION(SituacaoAverbacaoFechamento, "SituacaoAverbacaoFechamento",
                    Dominio_ObjetosDeValor_Embarcador_Enumeradores, Todas, EmAberto, EmFechamento, Finalizada)
DECLARE_ENUMERATION(TipoCampoCCe, "TipoCampoCCe", Dominio_Enumeradores, Texto, Inteiro, Decimal, Selecao, Data)
DECLARE_ENUMERATION(StatusCCe, "StatusCCe", Dominio_Enumeradores, EmDigitacao, Pendente, Enviado, Autorizado, Rejeicao)
DECLARE_ENUMERATION(ResponsavelSeguro, "ResponsavelSeguro", Dominio_ObjetosDeValor_Embarcador_Enumeradores,
                    Transportador, Embarcador)
DECLARE_ENUMERATION(SituacaoFatura, "SituacaoFatura", Dominio_ObjetosDeValor_Embarcador_Enumeradores, EmAntamento,
                    Fechado, Cancelado, Liquidado, EmFechamento, EmCancelamento, SemRegraAprovacao, AguardandoAprovacao,
                    AprovacaoRejeitada)
DECLARE_ENUMERATION(StatusTitulo, "StatusTitulo", Dominio_ObjetosDeValor_Embarcador_Enumeradores, Todos, EmAberto,
                    Atrazada, Quitada, Cancelado, EmNegociacao, Bloqueado)
DECLARE_ENUMERATION(SituacaoDocumento, "SituacaoDocumento", Dominio_ObjetosDeValor_Embarcador_Enumeradores,
                    NaoLocalizado, Aprovado, Rejeitado, Inconsistente)
DECLARE_ENUMERATION(TipoDocumentoRetorno, "TipoDocumentoRetorno", Dominio_ObjetosDeValor_Embarcador_Enumeradores,
                    Nenhum, PDF, XML, Todos)

// ------------------------------------------------------------ arrays

// Dominio.ObjetosDeValor.WebService.CTe
DECLARE_ARRAY_OF_CONTRACTS(ArrayOfCampoCCe, Dominio_ObjetosDeValor_WebService_CTe, CampoCCe, "CampoCCe")
DECLARE_ARRAY_OF_CONTRACTS(ArrayOfCTeComplementar, Dominio_ObjetosDeValor_WebService_CTe,
                           WebService_CTe_CTeComplementar, "CTeComplementar")
DECLARE_ARRAY_OF_CONTRACTS(ArrayOfCTeAverbacao, Dominio_ObjetosDeValor_WebService_CTe, CTeAverbacao, "CTeAverbacao")
DECLARE_ARRAY_OF_CONTRACTS(ArrayOfCTeFatura, Dominio_ObjetosDeValor_WebService_CTe, CTeFatura, "CTeFatura")
DECLARE_ARRAY_OF_CONTRACTS(ArrayOfTitulo, Dominio_ObjetosDeValor_WebService_CTe, Titulo, "Titulo")
DECLARE_ARRAY_OF_CONTRACTS(ArrayOfSituacaoCTe, Dominio_ObjetosDeValor_WebService_CTe, SituacaoCTe, "SituacaoCTe")
DECLARE_ARRAY_OF_CONTRACTS(ArrayOfFaturas, Dominio_ObjetosDeValor_WebService_CTe, Faturas, "Faturas")

// Dominio.ObjetosDeValor.WebService.Ocorrencia
DECLARE_ARRAY_OF_CONTRACTS(WebService_Ocorrencia_ArrayOfPedido, Dominio_ObjetosDeValor_WebService_Ocorrencia,
                           WebService_Ocorrencia_Pedido, "Pedido")

// Dominio.ObjetosDeValor.Embarcador.CTe
DECLARE_ARRAY_OF_CONTRACTS(ArrayOfDadosAverbacao, Dominio_ObjetosDeValor_Embarcador_CTe, DadosAverbacao,
                           "DadosAverbacao")
DECLARE_ARRAY_OF_CONTRACTS(ArrayOfTokenCte, Dominio_ObjetosDeValor_Embarcador_CTe, TokenCte, "TokenCte")

class ApoliceSeguro;
class FaturasCTe;
class Ocorrencia;
class Seguradora;

// ------------------------------------------------------------ correction letter

#define ELEMENTS_CamposCCe(OPT, REQ) OPT(CampoCCe, ArrayOfCampoCCe, xoNillable)
DECLARE_CONTRACT(CamposCCe, "CamposCCe", Dominio_ObjetosDeValor_WebService_CTe)

// Protocolo is text here, a number in the invoice and endorsement contracts.
#define ELEMENTS_CCe(OPT, REQ)                       \
    OPT(CampoCCe, ArrayOfCampoCCe, xoNillable)       \
    OPT(ChaveCTe, xs_string, xoNillable)             \
    OPT(CodigoErroSefaz, xs_int, xoNone)             \
    OPT(CodigoIntegrador, xs_int, xoNone)            \
    OPT(DataEmissao, xs_dateTime, xoNillable)        \
    OPT(DataRetornoSefaz, xs_dateTime, xoNillable)   \
    OPT(Log, xs_string, xoNillable)                  \
    OPT(MensagemRetornoSefaz, xs_string, xoNillable) \
    OPT(NumeroSequencialEvento, xs_int, xoNone)      \
    OPT(Protocolo, xs_string, xoNillable)            \
    OPT(Status, StatusCCe, xoNone)
DECLARE_CONTRACT(CCe, "CCe", Dominio_ObjetosDeValor_WebService_CTe)

#define ELEMENTS_CampoCCe(OPT, REQ)             \
    OPT(Descricao, xs_string, xoNillable)       \
    OPT(GrupoCampo, xs_string, xoNillable)      \
    OPT(IndicadorRepeticao, xs_boolean, xoNone) \
    OPT(NomeCampo, xs_string, xoNillable)       \
    OPT(NumeroItemAlterado, xs_int, xoNone)     \
    OPT(QuantidadeCaracteres, xs_int, xoNone)   \
    OPT(QuantidadeDecimais, xs_int, xoNone)     \
    OPT(QuantidadeInteiros, xs_int, xoNone)     \
    OPT(TipoCampo, TipoCampoCCe, xoNone)        \
    OPT(ValorAlterado, xs_string, xoNillable)
DECLARE_CONTRACT(CampoCCe, "CampoCCe", Dominio_ObjetosDeValor_WebService_CTe)

// ------------------------------------------------------------ invoices and bank slips

#define ELEMENTS_FaturasCTe(OPT, REQ)                    \
    OPT(Banco, xs_string, xoNillable)                    \
    OPT(Chave, xs_string, xoNillable)                    \
    OPT(DataEmissao, xs_string, xoNillable)              \
    OPT(DataEmissaoFormatado, xs_string, xoNillable)     \
    OPT(DataVencimento, xs_string, xoNillable)           \
    OPT(DataVencimentoFormatado, xs_string, xoNillable)  \
    OPT(Desconto, xs_decimal, xoNone)                    \
    OPT(Empresa, Embarcador_Pessoas_Empresa, xoNillable) \
    OPT(Faturas, ArrayOfFaturas, xoNillable)             \
    OPT(Favorecido, Pessoa, xoNillable)                  \
    OPT(Numero, xs_int, xoNone)                          \
    OPT(NumeroBoleto, xs_string, xoNillable)             \
    OPT(NumeroControle, xs_string, xoNillable)           \
    OPT(NumeroFaturaIndividual, xs_int, xoNone)          \
    OPT(PDFBoleto, xs_string, xoNillable)                \
    OPT(PDFCTe, xs_string, xoNillable)                   \
    OPT(Protocolo, xs_int, xoNone)                       \
    OPT(ValorIndividual, xs_decimal, xoNone)             \
    OPT(ValorTotal, xs_decimal, xoNone)                  \
    OPT(Viagem, Viagem, xoNillable)
DECLARE_CONTRACT(FaturasCTe, "FaturasCTe", Dominio_ObjetosDeValor_WebService_CTe)

// The one nillable enumeration element of these contracts is SituacaoFatura.
#define ELEMENTS_Faturas(OPT, REQ)                         \
    OPT(DataEmissaoFatura, xs_dateTime, xoNillable)        \
    OPT(DataEmissaoFaturaFormatado, xs_string, xoNillable) \
    OPT(NumeroFaturaAgrupado, xs_int, xoNone)              \
    OPT(PDFFatura, xs_string, xoNillable)                  \
    OPT(SituacaoFatura, SituacaoFatura, xoNillable)        \
    OPT(ValorAgrupado, xs_decimal, xoNone)
DECLARE_CONTRACT(Faturas, "Faturas", Dominio_ObjetosDeValor_WebService_CTe)

// The elements of FaturasCTe but Faturas, and those of Faturas, in one order.
#define ELEMENTS_CTeFatura(OPT, REQ)                       \
    OPT(Banco, xs_string, xoNillable)                      \
    OPT(Chave, xs_string, xoNillable)                      \
    OPT(DataEmissao, xs_string, xoNillable)                \
    OPT(DataEmissaoFatura, xs_dateTime, xoNillable)        \
    OPT(DataEmissaoFaturaFormatado, xs_string, xoNillable) \
    OPT(DataEmissaoFormatado, xs_string, xoNillable)       \
    OPT(DataVencimento, xs_string, xoNillable)             \
    OPT(DataVencimentoFormatado, xs_string, xoNillable)    \
    OPT(Desconto, xs_decimal, xoNone)                      \
    OPT(Empresa, Embarcador_Pessoas_Empresa, xoNillable)   \
    OPT(Favorecido, Pessoa, xoNillable)                    \
    OPT(Numero, xs_int, xoNone)                            \
    OPT(NumeroBoleto, xs_string, xoNillable)               \
    OPT(NumeroControle, xs_string, xoNillable)             \
    OPT(NumeroFaturaAgrupado, xs_int, xoNone)              \
    OPT(NumeroFaturaIndividual, xs_int, xoNone)            \
    OPT(PDFBoleto, xs_string, xoNillable)                  \
    OPT(PDFCTe, xs_string, xoNillable)                     \
    OPT(PDFFatura, xs_string, xoNillable)                  \
    OPT(Protocolo, xs_int, xoNone)                         \
    OPT(SituacaoFatura, SituacaoFatura, xoNillable)        \
    OPT(ValorAgrupado, xs_decimal, xoNone)                 \
    OPT(ValorIndividual, xs_decimal, xoNone)               \
    OPT(ValorTotal, xs_decimal, xoNone)                    \
    OPT(Viagem, Viagem, xoNillable)
DECLARE_CONTRACT(CTeFatura, "CTeFatura", Dominio_ObjetosDeValor_WebService_CTe)

// ------------------------------------------------------------ titles and CT-e status

#define ELEMENTS_Titulo(OPT, REQ)              \
    OPT(CTe, WebService_CTe_CTe, xoNillable)   \
    OPT(DataPagamento, xs_string, xoNillable)  \
    OPT(DataVencimento, xs_string, xoNillable) \
    OPT(StatusPagamento, StatusTitulo, xoNone) \
    OPT(ValorTitulo, xs_decimal, xoNone)
DECLARE_CONTRACT(Titulo, "Titulo", Dominio_ObjetosDeValor_WebService_CTe)

#define ELEMENTS_SituacaoCTe(OPT, REQ)   \
    OPT(ChaveCTe, xs_string, xoNillable) \
    OPT(ProtocoloCTe, xs_int, xoNone)    \
    OPT(SituacaoDocumento, SituacaoDocumento, xoNone)
DECLARE_CONTRACT(SituacaoCTe, "SituacaoCTe", Dominio_ObjetosDeValor_WebService_CTe)

// ------------------------------------------------------------ other CT-e contracts

#define ELEMENTS_CTeAverbacao(OPT, REQ)                \
    OPT(Chave, xs_string, xoNillable)                  \
    OPT(Numero, xs_int, xoNone)                        \
    OPT(NumeroControle, xs_string, xoNillable)         \
    OPT(Protocolo, xs_int, xoNone)                     \
    OPT(XMLAverbacaoDefinitiva, xs_string, xoNillable) \
    OPT(XMLAverbacaoProvisoria, xs_string, xoNillable)
DECLARE_CONTRACT(CTeAverbacao, "CTeAverbacao", Dominio_ObjetosDeValor_WebService_CTe)

// Not the cargo service's CTeComplementar of Dominio.ObjetosDeValor.Embarcador.CTe.
#define ELEMENTS_WebService_CTe_CTeComplementar(OPT, REQ) \
    OPT(CTe, WebService_CTe_CTe, xoNillable)              \
    OPT(Ocorrencia, Ocorrencia, xoNillable)               \
    OPT(ProtocoloCTeComplementado, xs_int, xoNone)
DECLARE_CONTRACT(WebService_CTe_CTeComplementar, "CTeComplementar", Dominio_ObjetosDeValor_WebService_CTe)

#define ELEMENTS_DadosDoMercante(OPT, REQ)      \
    OPT(ChaveCte, xs_string, xoNillable)        \
    OPT(NumeroCe, xs_string, xoNillable)        \
    OPT(NumeroManifesto, xs_string, xoNillable) \
    OPT(NumeroManifestoTransbordo, xs_string, xoNillable)
DECLARE_CONTRACT(DadosDoMercante, "DadosDoMercante", Dominio_ObjetosDeValor_WebService_CTe)

#define ELEMENTS_RequestAnulacaoGerencial(OPT, REQ) \
    OPT(ChaveCte, xs_string, xoNillable)            \
    OPT(Motivo, xs_string, xoNillable)              \
    OPT(ProtocoloCarga, xs_int, xoNone)
DECLARE_CONTRACT(RequestAnulacaoGerencial, "RequestAnulacaoGerencial", Dominio_ObjetosDeValor_WebService_CTe)

// "ProtolocoIntegracao" is the peer's spelling.
#define ELEMENTS_RetornoIntegracaoPagamento(OPT, REQ) \
    OPT(MensagemRetorno, xs_string, xoNillable)       \
    OPT(ProcessadoSucesso, xs_boolean, xoNone)        \
    OPT(ProtolocoIntegracao, xs_int, xoNone)
DECLARE_CONTRACT(RetornoIntegracaoPagamento, "RetornoIntegracaoPagamento",
                 Dominio_ObjetosDeValor_Embarcador_Escrituracao)

// ------------------------------------------------------------ insurance endorsements

// SeguradoraAverbacao holds the enumeration IntegradoraAverbacao here.
#define ELEMENTS_DadosAverbacao(OPT, REQ)                        \
    OPT(Adicional, xs_decimal, xoNone)                           \
    OPT(ApoliceSeguroAverbacao, ApoliceSeguro, xoNillable)       \
    OPT(Averbacao, xs_string, xoNillable)                        \
    OPT(CTe, Embarcador_CTe_CTe, xoNillable)                     \
    OPT(ChaveCTe, xs_string, xoNillable)                         \
    OPT(ChaveNFe, xs_string, xoNillable)                         \
    OPT(CodigoIntegracao, xs_int, xoNone)                        \
    OPT(CodigoRetorno, xs_string, xoNillable)                    \
    OPT(DataRetorno, xs_dateTime, xoNillable)                    \
    OPT(Desconto, xs_decimal, xoNone)                            \
    OPT(Forma, FormaAverbacaoCTE, xoNone)                        \
    OPT(IOF, xs_decimal, xoNone)                                 \
    OPT(MensagemRetorno, xs_string, xoNillable)                  \
    OPT(NumeroCarga, xs_string, xoNillable)                      \
    OPT(NumeroOS, xs_string, xoNillable)                         \
    OPT(NummeroBooking, xs_string, xoNillable)                   \
    OPT(Percentual, xs_decimal, xoNillable)                      \
    OPT(Protocolo, xs_string, xoNillable)                        \
    OPT(SeguradoraAverbacao, IntegradoraAverbacao, xoNone)       \
    OPT(SituacaoFechamento, SituacaoAverbacaoFechamento, xoNone) \
    OPT(Status, StatusAverbacaoCTe, xoNone)                      \
    OPT(Tipo, TipoAverbacaoCTe, xoNone)                          \
    OPT(tentativasIntegracao, xs_int, xoNone)
DECLARE_CONTRACT(DadosAverbacao, "DadosAverbacao", Dominio_ObjetosDeValor_Embarcador_CTe)

#define ELEMENTS_ApoliceSeguro(OPT, REQ)                  \
    OPT(DataUltimoAlerta, xs_dateTime, xoNillable)        \
    OPT(Empresa, Embarcador_Pessoas_Empresa, xoNillable)  \
    OPT(FimVigencia, xs_dateTime, xoNone)                 \
    OPT(GrupoPessoa, GrupoPessoa, xoNillable)             \
    OPT(InicioVigencia, xs_dateTime, xoNone)              \
    OPT(NumeroApolice, xs_string, xoNillable)             \
    OPT(NumeroAverbacao, xs_string, xoNillable)           \
    OPT(Observacao, xs_string, xoNillable)                \
    OPT(Pessoa, Pessoa, xoNillable)                       \
    OPT(Responsavel, ResponsavelSeguro, xoNone)           \
    OPT(Seguradora, Seguradora, xoNillable)               \
    OPT(SeguradoraAverbacao, SeguradoraAverbacao, xoNone) \
    OPT(ValorLimiteApolice, xs_decimal, xoNone)
DECLARE_CONTRACT(ApoliceSeguro, "ApoliceSeguro", Dominio_ObjetosDeValor_Embarcador_CTe)

#define ELEMENTS_Seguradora(OPT, REQ)          \
    OPT(ClienteSeguradora, Pessoa, xoNillable) \
    OPT(Nome, xs_string, xoNillable)           \
    OPT(Observacao, xs_string, xoNillable)
DECLARE_CONTRACT(Seguradora, "Seguradora", Dominio_ObjetosDeValor_Embarcador_CTe)

// ------------------------------------------------------------ earlier CT-es

#define ELEMENTS_DadosCTes(OPT, REQ)                     \
    OPT(ListaCte, Embarcador_CTe_ArrayOfCTe, xoNillable) \
    OPT(ProtocoloDaCarga, xs_int, xoNone)
DECLARE_CONTRACT(DadosCTes, "DadosCTes", Dominio_ObjetosDeValor_WebService_CTe)

#define ELEMENTS_TokenCte(OPT, REQ) OPT(Token, xs_string, xoNillable)
DECLARE_CONTRACT(TokenCte, "TokenCte", Dominio_ObjetosDeValor_Embarcador_CTe)

// ------------------------------------------------------------ occurrences

#define ELEMENTS_Ocorrencia(OPT, REQ)                             \
    OPT(CPFResponsavel, xs_string, xoNillable)                    \
    OPT(CodigoIntegracao, xs_string, xoNillable)                  \
    OPT(Descricao, xs_string, xoNillable)                         \
    OPT(NomeResponsavel, xs_string, xoNillable)                   \
    OPT(NumeroCargaEmbarcador, xs_string, xoNillable)             \
    OPT(NumeroOcorrencia, xs_int, xoNone)                         \
    OPT(Pedidos, WebService_Ocorrencia_ArrayOfPedido, xoNillable) \
    OPT(Protocolo, xs_int, xoNone)                                \
    OPT(ProtocoloCarga, xs_int, xoNone)
DECLARE_CONTRACT(Ocorrencia, "Ocorrencia", Dominio_ObjetosDeValor_WebService_Ocorrencia)

// Not one of the contracts named Pedido in other namespaces.
#define ELEMENTS_WebService_Ocorrencia_Pedido(OPT, REQ) \
    OPT(NumeroEmbarcador, xs_string, xoNillable)        \
    OPT(Protocolo, xs_int, xoNone)
DECLARE_CONTRACT(WebService_Ocorrencia_Pedido, "Pedido", Dominio_ObjetosDeValor_WebService_Ocorrencia)

// ------------------------------------------------------------ paged lists

#define ELEMENTS_PaginacaoOfCTepIzbOyUQ(OPT, REQ) PAGINACAO_OF(OPT, WebService_CTe_ArrayOfCTe)
DECLARE_CONTRACT(PaginacaoOfCTepIzbOyUQ, "PaginacaoOfCTepIzbOyUQ", VUD_WebService)
#define ELEMENTS_PaginacaoOfCTeComplementarpIzbOyUQ(OPT, REQ) PAGINACAO_OF(OPT, ArrayOfCTeComplementar)
DECLARE_CONTRACT(PaginacaoOfCTeComplementarpIzbOyUQ, "PaginacaoOfCTeComplementarpIzbOyUQ", VUD_WebService)
#define ELEMENTS_PaginacaoOfCTeAverbacaopIzbOyUQ(OPT, REQ) PAGINACAO_OF(OPT, ArrayOfCTeAverbacao)
DECLARE_CONTRACT(PaginacaoOfCTeAverbacaopIzbOyUQ, "PaginacaoOfCTeAverbacaopIzbOyUQ", VUD_WebService)
#define ELEMENTS_PaginacaoOfCTeFaturapIzbOyUQ(OPT, REQ) PAGINACAO_OF(OPT, ArrayOfCTeFatura)
DECLARE_CONTRACT(PaginacaoOfCTeFaturapIzbOyUQ, "PaginacaoOfCTeFaturapIzbOyUQ", VUD_WebService)
#define ELEMENTS_PaginacaoOfTitulopIzbOyUQ(OPT, REQ) PAGINACAO_OF(OPT, ArrayOfTitulo)
DECLARE_CONTRACT(PaginacaoOfTitulopIzbOyUQ, "PaginacaoOfTitulopIzbOyUQ", VUD_WebService)

// ------------------------------------------------------------ reply wrappers

#define ELEMENTS_RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU(OPT, REQ) RETORNO_OF(OPT, PaginacaoOfCTepIzbOyUQ, xoNillable)
DECLARE_CONTRACT(RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU, "RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU", VUD_WebService)
#define ELEMENTS_RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU(OPT, REQ) \
    RETORNO_OF(OPT, PaginacaoOfCTeComplementarpIzbOyUQ, xoNillable)
DECLARE_CONTRACT(RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU,
                 "RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU", VUD_WebService)
#define ELEMENTS_RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU(OPT, REQ) \
    RETORNO_OF(OPT, PaginacaoOfCTeAverbacaopIzbOyUQ, xoNillable)
DECLARE_CONTRACT(RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU, "RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU",
                 VUD_WebService)
#define ELEMENTS_RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU(OPT, REQ) \
    RETORNO_OF(OPT, PaginacaoOfCTeFaturapIzbOyUQ, xoNillable)
DECLARE_CONTRACT(RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU, "RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU",
                 VUD_WebService)
#define ELEMENTS_RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU(OPT, REQ) \
    RETORNO_OF(OPT, PaginacaoOfTitulopIzbOyUQ, xoNillable)
DECLARE_CONTRACT(RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU, "RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU",
                 VUD_WebService)
#define ELEMENTS_RetornoOfFaturasCTepIzbOyUQ(OPT, REQ) RETORNO_OF(OPT, FaturasCTe, xoNillable)
DECLARE_CONTRACT(RetornoOfFaturasCTepIzbOyUQ, "RetornoOfFaturasCTepIzbOyUQ", VUD_WebService)
#define ELEMENTS_RetornoOfDocumentosCTepIzbOyUQ(OPT, REQ) RETORNO_OF(OPT, DocumentosCTe, xoNillable)
DECLARE_CONTRACT(RetornoOfDocumentosCTepIzbOyUQ, "RetornoOfDocumentosCTepIzbOyUQ", VUD_WebService)
#define ELEMENTS_RetornoOfCTepIzbOyUQ(OPT, REQ) RETORNO_OF(OPT, WebService_CTe_CTe, xoNillable)
DECLARE_CONTRACT(RetornoOfCTepIzbOyUQ, "RetornoOfCTepIzbOyUQ", VUD_WebService)
#define ELEMENTS_RetornoOfCTe_S2VakUsz(OPT, REQ) RETORNO_OF(OPT, Embarcador_CTe_CTe, xoNillable)
DECLARE_CONTRACT(RetornoOfCTe_S2VakUsz, "RetornoOfCTe_S2VakUsz", VUD_WebService)
#define ELEMENTS_RetornoOfArrayOfSituacaoCTepIzbOyUQ(OPT, REQ) RETORNO_OF(OPT, ArrayOfSituacaoCTe, xoNillable)
DECLARE_CONTRACT(RetornoOfArrayOfSituacaoCTepIzbOyUQ, "RetornoOfArrayOfSituacaoCTepIzbOyUQ", VUD_WebService)
#define ELEMENTS_RetornoOfArrayOfDadosAverbacao_S2VakUsz(OPT, REQ) RETORNO_OF(OPT, ArrayOfDadosAverbacao, xoNillable)
DECLARE_CONTRACT(RetornoOfArrayOfDadosAverbacao_S2VakUsz, "RetornoOfArrayOfDadosAverbacao_S2VakUsz", VUD_WebService)
