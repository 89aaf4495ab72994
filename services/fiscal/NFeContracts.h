#pragma once

// The types that the NF-e service declares beyond the cargo service's: its
// contracts, paged lists, reply wrappers, arrays and enumerations, with
// StreamBody, MDFe.ValePedagio and TipoCompraValePedagio, which the CT-e and
// MDF-e services use too. Elements stand in the character-code order of
// their names, every one optional.

#include "services/cargo/CargoContracts.h"
#include "services/fiscal/FiscalNamespaces.h"

// ------------------------------------------------------------ enumerations

DECLARE_ENUMERATION(StatusNfe, "StatusNfe", Dominio_ObjetosDeValor_Embarcador_Enumeradores, Autorizado, Cancelado)
DECLARE_ENUMERATION(TipoCompraValePedagio, "TipoCompraValePedagio", Dominio_Enumeradores, Nenhum, Cartao, Tag, Cupom)
DECLARE_ENUMERATION(TipoNotaFiscalIntegrada, "TipoNotaFiscalIntegrada", Dominio_ObjetosDeValor_Embarcador_Enumeradores,
                    Faturamento, RemessaPallet)

// ------------------------------------------------------------ StreamBody

// The framework's message stream: bytes that travel as base64 text, so it
// has no item element.
struct StreamBody : TArrayOfValues<xs_Byte> {
    using TArrayOfValues<xs_Byte>::TArrayOfValues;
    static constexpr TTypeInfo TypeInfo{.Kind = TTypeKind::Array,
                                        .Name = "StreamBody",
                                        .XmlName = "StreamBody",
                                        .Namespace = &MessageNamespace,
                                        .ItemType = &XSByte};
};
template <> struct TXSField<StreamBody> { using type = StreamBody; };

// ------------------------------------------------------------ arrays

// Dominio.ObjetosDeValor.Embarcador.NFe
DECLARE_ARRAY_OF_CONTRACTS(ArrayOfCanhoto, Dominio_ObjetosDeValor_Embarcador_NFe, Canhoto, "Canhoto")
DECLARE_ARRAY_OF_CONTRACTS(ArrayOfCanhotoAvulso, Dominio_ObjetosDeValor_Embarcador_NFe, CanhotoAvulso, "CanhotoAvulso")
DECLARE_ARRAY_OF_CONTRACTS(ArrayOfNotaFiscalChave, Dominio_ObjetosDeValor_Embarcador_NFe, NotaFiscalChave,
                           "NotaFiscalChave")
DECLARE_ARRAY_OF_CONTRACTS(ArrayOfTokenNF, Dominio_ObjetosDeValor_Embarcador_NFe, TokenNF, "TokenNF")

// Dominio.ObjetosDeValor.WebService.NFe
DECLARE_ARRAY_OF_CONTRACTS(ArrayOfDadosNotaFiscal, Dominio_ObjetosDeValor_WebService_NFe, DadosNotaFiscal,
                           "DadosNotaFiscal")

// ------------------------------------------------------------ contracts

#define ELEMENTS_DadosNotaFiscal(OPT, REQ)                   \
    OPT(Chave, xs_string, xoNillable)                        \
    OPT(CodigoIntegracaoDestinatario, xs_string, xoNillable) \
    OPT(CodigoIntegracaoEmitente, xs_string, xoNillable)     \
    OPT(Numero, xs_int, xoNone)                              \
    OPT(NumeroCarga, xs_string, xoNillable)                  \
    OPT(Serie, xs_string, xoNillable)
DECLARE_CONTRACT(DadosNotaFiscal, "DadosNotaFiscal", Dominio_ObjetosDeValor_WebService_NFe)

#define ELEMENTS_CanhotoNotaFiscal(OPT, REQ) \
    OPT(Arquivo, xs_string, xoNillable)      \
    OPT(Extensao, xs_string, xoNillable)
DECLARE_CONTRACT(CanhotoNotaFiscal, "CanhotoNotaFiscal", Dominio_ObjetosDeValor_Embarcador_NFe)

#define ELEMENTS_CanhotoAvulso(OPT, REQ)    \
    OPT(DataEmissao, xs_string, xoNillable) \
    OPT(Destinatario, Pessoa, xoNillable)   \
    OPT(Numero, xs_int, xoNone)             \
    OPT(PDF, xs_string, xoNillable)         \
    OPT(SituacaoCanhoto, SituacaoCanhoto, xoNone)
DECLARE_CONTRACT(CanhotoAvulso, "CanhotoAvulso", Dominio_ObjetosDeValor_Embarcador_NFe)

#define ELEMENTS_TokenNF(OPT, REQ)                                \
    OPT(AverbacaoNF, Averbacao, xoNillable)                       \
    OPT(TipoNotaFiscalIntegrada, TipoNotaFiscalIntegrada, xoNone) \
    OPT(Token, xs_string, xoNillable)
DECLARE_CONTRACT(TokenNF, "TokenNF", Dominio_ObjetosDeValor_Embarcador_NFe)

#define ELEMENTS_NotaFiscalChave(OPT, REQ)   \
    OPT(ChaveNFe, xs_string, xoNillable)     \
    OPT(NumeroFatura, xs_string, xoNillable) \
    OPT(Status, StatusNfe, xoNone)           \
    OPT(TipoNotaFiscalIntegrada, TipoNotaFiscalIntegrada, xoNone)
DECLARE_CONTRACT(NotaFiscalChave, "NotaFiscalChave", Dominio_ObjetosDeValor_Embarcador_NFe)

// Not the cargo service's ValePedagio, which lies in another namespace.
#define ELEMENTS_MDFe_ValePedagio(OPT, REQ)            \
    OPT(CNPJFornecedor, xs_string, xoNillable)         \
    OPT(CNPJResponsavel, xs_string, xoNillable)        \
    OPT(CodigoAgendamentoPorto, xs_string, xoNillable) \
    OPT(NumeroComprovante, xs_string, xoNillable)      \
    OPT(QuantidadeEixos, xs_int, xoNone)               \
    OPT(TipoCompra, TipoCompraValePedagio, xoNillable) \
    OPT(ValorValePedagio, xs_decimal, xoNone)
DECLARE_CONTRACT(MDFe_ValePedagio, "ValePedagio", Dominio_ObjetosDeValor_MDFe)

// ------------------------------------------------------------ paged lists

#define ELEMENTS_PaginacaoOfNotaFiscal6G1AQy_Sx(OPT, REQ) PAGINACAO_OF(OPT, Embarcador_NFe_ArrayOfNotaFiscal)
DECLARE_CONTRACT(PaginacaoOfNotaFiscal6G1AQy_Sx, "PaginacaoOfNotaFiscal6G1AQy_Sx", VUD_WebService)
#define ELEMENTS_PaginacaoOfCanhoto6G1AQy_Sx(OPT, REQ) PAGINACAO_OF(OPT, ArrayOfCanhoto)
DECLARE_CONTRACT(PaginacaoOfCanhoto6G1AQy_Sx, "PaginacaoOfCanhoto6G1AQy_Sx", VUD_WebService)
#define ELEMENTS_PaginacaoOfCanhotoAvulso6G1AQy_Sx(OPT, REQ) PAGINACAO_OF(OPT, ArrayOfCanhotoAvulso)
DECLARE_CONTRACT(PaginacaoOfCanhotoAvulso6G1AQy_Sx, "PaginacaoOfCanhotoAvulso6G1AQy_Sx", VUD_WebService)
#define ELEMENTS_PaginacaoOfDadosNotaFiscalgj5B5PAD(OPT, REQ) PAGINACAO_OF(OPT, ArrayOfDadosNotaFiscal)
DECLARE_CONTRACT(PaginacaoOfDadosNotaFiscalgj5B5PAD, "PaginacaoOfDadosNotaFiscalgj5B5PAD", VUD_WebService)

// ------------------------------------------------------------ reply wrappers

#define ELEMENTS_RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU(OPT, REQ) \
    RETORNO_OF(OPT, PaginacaoOfNotaFiscal6G1AQy_Sx, xoNillable)
DECLARE_CONTRACT(RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU, "RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU",
                 VUD_WebService)
#define ELEMENTS_RetornoOfCanhotoNotaFiscal6G1AQy_Sx(OPT, REQ) RETORNO_OF(OPT, CanhotoNotaFiscal, xoNillable)
DECLARE_CONTRACT(RetornoOfCanhotoNotaFiscal6G1AQy_Sx, "RetornoOfCanhotoNotaFiscal6G1AQy_Sx", VUD_WebService)
#define ELEMENTS_RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU(OPT, REQ) \
    RETORNO_OF(OPT, PaginacaoOfCanhotoAvulso6G1AQy_Sx, xoNillable)
DECLARE_CONTRACT(RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU,
                 "RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU", VUD_WebService)
#define ELEMENTS_RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU(OPT, REQ) \
    RETORNO_OF(OPT, PaginacaoOfCanhoto6G1AQy_Sx, xoNillable)
DECLARE_CONTRACT(RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU, "RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU",
                 VUD_WebService)
#define ELEMENTS_RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU(OPT, REQ) \
    RETORNO_OF(OPT, PaginacaoOfDadosNotaFiscalgj5B5PAD, xoNillable)
DECLARE_CONTRACT(RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU,
                 "RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU", VUD_WebService)
