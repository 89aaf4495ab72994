#pragma once

// The reply wrappers of the freight platform: every instance of its RetornoOf<T>
// and PaginacaoOf<T> that the cargo service declares, each named letter for
// letter as the peer names it.

#include "services/cargo/CargoArrays.h"

class AgrupamentoCarga;
class CarregamentoPreCarga;
class PaginacaoOfCarregamentoYCIsJlsP;
class PaginacaoOfModeloVeicularYCIsJlsP;
class PaginacaoOfProtocolosVQbIXuKl;
class PaginacaoOfProtocolosoGuvdyq5;
class PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H;
class PaginacaoOfTipoCargaEmbarcadorYCIsJlsP;
class PaginacaoOfTipoOperacaoYCIsJlsP;
class PaginacaoOfValePedagioVQbIXuKl;
class PaginacaoOfint;
class WebService_Carga_CargaCancelamento;
class WebService_Carga_Resumo_Carga;

// The elements of RetornoOf<T>, Payload being T and PayloadMarks its marks.
#define RETORNO_OF(OPT, Payload, PayloadMarks) \
    OPT(CodigoMensagem, xs_int, xoNone)        \
    OPT(DataRetorno, xs_string, xoNillable)    \
    OPT(Mensagem, xs_string, xoNillable)       \
    OPT(Objeto, Payload, PayloadMarks)         \
    OPT(Status, xs_boolean, xoNone)

// The elements of PaginacaoOf<T>, Items being the array of T.
#define PAGINACAO_OF(OPT, Items)  \
    OPT(Itens, Items, xoNillable) \
    OPT(NumeroTotalDeRegistro, xs_int, xoNone)

#define ELEMENTS_RetornoOfAgrupamentoCargaYCIsJlsP(OPT, REQ) RETORNO_OF(OPT, AgrupamentoCarga, xoNillable)
DECLARE_CONTRACT(RetornoOfAgrupamentoCargaYCIsJlsP, "RetornoOfAgrupamentoCargaYCIsJlsP", VUD_WebService)
#define ELEMENTS_RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl(OPT, REQ) \
    RETORNO_OF(OPT, ArrayOfCargaAgrupadaAguardandoIntegracao, xoNillable)
DECLARE_CONTRACT(RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl,
                 "RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl", VUD_WebService)
#define ELEMENTS_RetornoOfArrayOfCargaCancelamentog6I2ue_Sm(OPT, REQ) \
    RETORNO_OF(OPT, ArrayOfCargaCancelamento, xoNillable)
DECLARE_CONTRACT(RetornoOfArrayOfCargaCancelamentog6I2ue_Sm, "RetornoOfArrayOfCargaCancelamentog6I2ue_Sm",
                 VUD_WebService)
#define ELEMENTS_RetornoOfArrayOfCargaIntegracaoVQbIXuKl(OPT, REQ) RETORNO_OF(OPT, ArrayOfCargaIntegracao, xoNillable)
DECLARE_CONTRACT(RetornoOfArrayOfCargaIntegracaoVQbIXuKl, "RetornoOfArrayOfCargaIntegracaoVQbIXuKl", VUD_WebService)
#define ELEMENTS_RetornoOfArrayOfCargaSituacaoVQbIXuKl(OPT, REQ) RETORNO_OF(OPT, ArrayOfCargaSituacao, xoNillable)
DECLARE_CONTRACT(RetornoOfArrayOfCargaSituacaoVQbIXuKl, "RetornoOfArrayOfCargaSituacaoVQbIXuKl", VUD_WebService)
#define ELEMENTS_RetornoOfArrayOfCargaVQbIXuKl(OPT, REQ) RETORNO_OF(OPT, ArrayOfCarga, xoNillable)
DECLARE_CONTRACT(RetornoOfArrayOfCargaVQbIXuKl, "RetornoOfArrayOfCargaVQbIXuKl", VUD_WebService)
#define ELEMENTS_RetornoOfArrayOfDocumentacaooGuvdyq5(OPT, REQ) RETORNO_OF(OPT, ArrayOfDocumentacao, xoNillable)
DECLARE_CONTRACT(RetornoOfArrayOfDocumentacaooGuvdyq5, "RetornoOfArrayOfDocumentacaooGuvdyq5", VUD_WebService)
#define ELEMENTS_RetornoOfArrayOfEDINotfisYCIsJlsP(OPT, REQ) RETORNO_OF(OPT, ArrayOfEDINotfis, xoNillable)
DECLARE_CONTRACT(RetornoOfArrayOfEDINotfisYCIsJlsP, "RetornoOfArrayOfEDINotfisYCIsJlsP", VUD_WebService)
#define ELEMENTS_RetornoOfArrayOfProtocolosVQbIXuKl(OPT, REQ) \
    RETORNO_OF(OPT, WebService_Carga_ArrayOfProtocolos, xoNillable)
DECLARE_CONTRACT(RetornoOfArrayOfProtocolosVQbIXuKl, "RetornoOfArrayOfProtocolosVQbIXuKl", VUD_WebService)
#define ELEMENTS_RetornoOfArrayOfRateioFreteProdutoknUzgH84(OPT, REQ) \
    RETORNO_OF(OPT, ArrayOfRateioFreteProduto, xoNillable)
DECLARE_CONTRACT(RetornoOfArrayOfRateioFreteProdutoknUzgH84, "RetornoOfArrayOfRateioFreteProdutoknUzgH84",
                 VUD_WebService)
#define ELEMENTS_RetornoOfArrayOfstringuHEDJ7Dj(OPT, REQ) RETORNO_OF(OPT, ArrayOfstring, xoNillable)
DECLARE_CONTRACT(RetornoOfArrayOfstringuHEDJ7Dj, "RetornoOfArrayOfstringuHEDJ7Dj", VUD_WebService)
#define ELEMENTS_RetornoOfboolean(OPT, REQ) RETORNO_OF(OPT, xs_boolean, xoNone)
DECLARE_CONTRACT(RetornoOfboolean, "RetornoOfboolean", VUD_WebService)
#define ELEMENTS_RetornoOfCargaCancelamentoVQbIXuKl(OPT, REQ) \
    RETORNO_OF(OPT, WebService_Carga_CargaCancelamento, xoNillable)
DECLARE_CONTRACT(RetornoOfCargaCancelamentoVQbIXuKl, "RetornoOfCargaCancelamentoVQbIXuKl", VUD_WebService)
#define ELEMENTS_RetornoOfCargapqvO6z3K(OPT, REQ) RETORNO_OF(OPT, WebService_Carga_Resumo_Carga, xoNillable)
DECLARE_CONTRACT(RetornoOfCargapqvO6z3K, "RetornoOfCargapqvO6z3K", VUD_WebService)
#define ELEMENTS_RetornoOfCargaVQbIXuKl(OPT, REQ) RETORNO_OF(OPT, WebService_Carga_Carga, xoNillable)
DECLARE_CONTRACT(RetornoOfCargaVQbIXuKl, "RetornoOfCargaVQbIXuKl", VUD_WebService)
#define ELEMENTS_RetornoOfCarregamentoPreCargaYCIsJlsP(OPT, REQ) RETORNO_OF(OPT, CarregamentoPreCarga, xoNillable)
DECLARE_CONTRACT(RetornoOfCarregamentoPreCargaYCIsJlsP, "RetornoOfCarregamentoPreCargaYCIsJlsP", VUD_WebService)
#define ELEMENTS_RetornoOfint(OPT, REQ) RETORNO_OF(OPT, xs_int, xoNone)
DECLARE_CONTRACT(RetornoOfint, "RetornoOfint", VUD_WebService)
#define ELEMENTS_RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU(OPT, REQ) \
    RETORNO_OF(OPT, PaginacaoOfCarregamentoYCIsJlsP, xoNillable)
DECLARE_CONTRACT(RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU, "RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU",
                 VUD_WebService)
#define ELEMENTS_RetornoOfPaginacaoOfint51p1vPsU(OPT, REQ) RETORNO_OF(OPT, PaginacaoOfint, xoNillable)
DECLARE_CONTRACT(RetornoOfPaginacaoOfint51p1vPsU, "RetornoOfPaginacaoOfint51p1vPsU", VUD_WebService)
#define ELEMENTS_RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU(OPT, REQ) \
    RETORNO_OF(OPT, PaginacaoOfModeloVeicularYCIsJlsP, xoNillable)
DECLARE_CONTRACT(RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU,
                 "RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU", VUD_WebService)
#define ELEMENTS_RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU(OPT, REQ) \
    RETORNO_OF(OPT, PaginacaoOfProtocolosoGuvdyq5, xoNillable)
DECLARE_CONTRACT(RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU, "RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU",
                 VUD_WebService)
#define ELEMENTS_RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU(OPT, REQ) \
    RETORNO_OF(OPT, PaginacaoOfProtocolosVQbIXuKl, xoNillable)
DECLARE_CONTRACT(RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU, "RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU",
                 VUD_WebService)
#define ELEMENTS_RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU(OPT, REQ) \
    RETORNO_OF(OPT, PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H, xoNillable)
DECLARE_CONTRACT(RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU,
                 "RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU", VUD_WebService)
#define ELEMENTS_RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU(OPT, REQ) \
    RETORNO_OF(OPT, PaginacaoOfTipoCargaEmbarcadorYCIsJlsP, xoNillable)
DECLARE_CONTRACT(RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU,
                 "RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU", VUD_WebService)
#define ELEMENTS_RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU(OPT, REQ) \
    RETORNO_OF(OPT, PaginacaoOfTipoOperacaoYCIsJlsP, xoNillable)
DECLARE_CONTRACT(RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU, "RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU",
                 VUD_WebService)
#define ELEMENTS_RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU(OPT, REQ) \
    RETORNO_OF(OPT, PaginacaoOfValePedagioVQbIXuKl, xoNillable)
DECLARE_CONTRACT(RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU, "RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU",
                 VUD_WebService)
#define ELEMENTS_RetornoOfProtocolosVQbIXuKl(OPT, REQ) RETORNO_OF(OPT, WebService_Carga_Protocolos, xoNillable)
DECLARE_CONTRACT(RetornoOfProtocolosVQbIXuKl, "RetornoOfProtocolosVQbIXuKl", VUD_WebService)
#define ELEMENTS_RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX(OPT, REQ) \
    RETORNO_OF(OPT, RetornoSolicitacaoCancelamento, xoNone)
DECLARE_CONTRACT(RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX, "RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX",
                 VUD_WebService)
#define ELEMENTS_RetornoOfstring(OPT, REQ) RETORNO_OF(OPT, xs_string, xoNillable)
DECLARE_CONTRACT(RetornoOfstring, "RetornoOfstring", VUD_WebService)
#define ELEMENTS_PaginacaoOfCarregamentoYCIsJlsP(OPT, REQ) PAGINACAO_OF(OPT, ArrayOfCarregamento)
DECLARE_CONTRACT(PaginacaoOfCarregamentoYCIsJlsP, "PaginacaoOfCarregamentoYCIsJlsP", VUD_WebService)
#define ELEMENTS_PaginacaoOfint(OPT, REQ) PAGINACAO_OF(OPT, ArrayOfint)
DECLARE_CONTRACT(PaginacaoOfint, "PaginacaoOfint", VUD_WebService)
#define ELEMENTS_PaginacaoOfModeloVeicularYCIsJlsP(OPT, REQ) PAGINACAO_OF(OPT, ArrayOfModeloVeicular)
DECLARE_CONTRACT(PaginacaoOfModeloVeicularYCIsJlsP, "PaginacaoOfModeloVeicularYCIsJlsP", VUD_WebService)
#define ELEMENTS_PaginacaoOfProtocolosoGuvdyq5(OPT, REQ) PAGINACAO_OF(OPT, Embarcador_Documentos_ArrayOfProtocolos)
DECLARE_CONTRACT(PaginacaoOfProtocolosoGuvdyq5, "PaginacaoOfProtocolosoGuvdyq5", VUD_WebService)
#define ELEMENTS_PaginacaoOfProtocolosVQbIXuKl(OPT, REQ) PAGINACAO_OF(OPT, WebService_Carga_ArrayOfProtocolos)
DECLARE_CONTRACT(PaginacaoOfProtocolosVQbIXuKl, "PaginacaoOfProtocolosVQbIXuKl", VUD_WebService)
#define ELEMENTS_PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H(OPT, REQ) PAGINACAO_OF(OPT, ArrayOfRetornoAlteracaoPedido)
DECLARE_CONTRACT(PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H, "PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H", VUD_WebService)
#define ELEMENTS_PaginacaoOfTipoCargaEmbarcadorYCIsJlsP(OPT, REQ) PAGINACAO_OF(OPT, ArrayOfTipoCargaEmbarcador)
DECLARE_CONTRACT(PaginacaoOfTipoCargaEmbarcadorYCIsJlsP, "PaginacaoOfTipoCargaEmbarcadorYCIsJlsP", VUD_WebService)
#define ELEMENTS_PaginacaoOfTipoOperacaoYCIsJlsP(OPT, REQ) PAGINACAO_OF(OPT, ArrayOfTipoOperacao)
DECLARE_CONTRACT(PaginacaoOfTipoOperacaoYCIsJlsP, "PaginacaoOfTipoOperacaoYCIsJlsP", VUD_WebService)
#define ELEMENTS_PaginacaoOfValePedagioVQbIXuKl(OPT, REQ) PAGINACAO_OF(OPT, WebService_Carga_ArrayOfValePedagio)
DECLARE_CONTRACT(PaginacaoOfValePedagioVQbIXuKl, "PaginacaoOfValePedagioVQbIXuKl", VUD_WebService)
