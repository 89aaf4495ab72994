#pragma once

// The types that the MDF-e service declares beyond the cargo, NF-e and CT-e
// services': the manifest, the manual and waterway manifest requests, the
// protocol of a manual request, the paged list of manifests and the reply
// wrappers. Elements stand in the character-code order of their names,
// every one optional.

#include "services/fiscal/CTeContracts.h"

DECLARE_ENUMERATION(TipoModalMDFe, "TipoModalMDFe", Dominio_ObjetosDeValor_Embarcador_Enumeradores, Todos, Rodoviario,
                    Aquaviario)

// ------------------------------------------------------------ arrays

// Dominio.ObjetosDeValor.MDFe
DECLARE_ARRAY_OF_CONTRACTS(ArrayOfCIOT, Dominio_ObjetosDeValor_MDFe, CIOT, "CIOT")
DECLARE_ARRAY_OF_CONTRACTS(MDFe_ArrayOfValePedagio, Dominio_ObjetosDeValor_MDFe, MDFe_ValePedagio, "ValePedagio")

// Dominio.ObjetosDeValor.WebService.MDFe
DECLARE_ARRAY_OF_CONTRACTS(ArrayOfMDFe, Dominio_ObjetosDeValor_WebService_MDFe, MDFe, "MDFe")

// Dominio.ObjetosDeValor.Embarcador.Carga
DECLARE_ARRAY_OF_CONTRACTS(ArrayOfTerminalPorto, Dominio_ObjetosDeValor_Embarcador_Carga, TerminalPorto,
                           "TerminalPorto")

// ------------------------------------------------------------ contracts

#define ELEMENTS_CIOT(OPT, REQ)                    \
    OPT(CNPJCPFResponsavel, xs_string, xoNillable) \
    OPT(Numero, xs_string, xoNillable)
DECLARE_CONTRACT(CIOT, "CIOT", Dominio_ObjetosDeValor_MDFe)

// The element's name begins with a small letter.
#define ELEMENTS_ProtocoloMDFeManual(OPT, REQ) OPT(protocoloMDFeManual, xs_int, xoNone)
DECLARE_CONTRACT(ProtocoloMDFeManual, "ProtocoloMDFeManual", Dominio_ObjetosDeValor_WebService_MDFe)

#define ELEMENTS_MDFe(OPT, REQ)                                         \
    OPT(Chave, xs_string, xoNillable)                                   \
    OPT(ChavesDeCTe, ArrayOfstring, xoNillable)                         \
    OPT(DataAutorizacao, xs_dateTime, xoNone)                           \
    OPT(DataEmissao, xs_string, xoNillable)                             \
    OPT(Numero, xs_int, xoNone)                                         \
    OPT(PDF, xs_string, xoNillable)                                     \
    OPT(Protocolo, xs_int, xoNone)                                      \
    OPT(ProtocoloAutorizacao, xs_string, xoNillable)                    \
    OPT(ProtocolosDeCTe, ArrayOfint, xoNillable)                        \
    OPT(Serie, xs_int, xoNone)                                          \
    OPT(StatusMDFe, StatusMDFe, xoNone)                                 \
    OPT(TransportadoraEmitente, Embarcador_Pessoas_Empresa, xoNillable) \
    OPT(UFDestino, xs_string, xoNillable)                               \
    OPT(UFOrigem, xs_string, xoNillable)                                \
    OPT(XML, xs_string, xoNillable)                                     \
    OPT(XMLAutorizacao, xs_string, xoNillable)
DECLARE_CONTRACT(MDFe, "MDFe", Dominio_ObjetosDeValor_WebService_MDFe)

// TransportadoraEmitente is the other Empresa here than in MDFe.
#define ELEMENTS_MDFeAquaviario(OPT, REQ)                           \
    OPT(Destino, Localidade, xoNillable)                            \
    OPT(MDFe, MDFe, xoNillable)                                     \
    OPT(Origem, Localidade, xoNillable)                             \
    OPT(PortoDesembarque, Porto, xoNillable)                        \
    OPT(PortoEmbarque, Porto, xoNillable)                           \
    OPT(TerminaisDestino, ArrayOfTerminalPorto, xoNillable)         \
    OPT(TerminaisOrigem, ArrayOfTerminalPorto, xoNillable)          \
    OPT(TipoModalMDFe, TipoModalMDFe, xoNone)                       \
    OPT(TransportadoraEmitente, ObjetosDeValor_Empresa, xoNillable) \
    OPT(UsarDadosCTe, xs_boolean, xoNone)                           \
    OPT(UsarSeguroCTe, xs_boolean, xoNone)                          \
    OPT(Viagem, Viagem, xoNillable)
DECLARE_CONTRACT(MDFeAquaviario, "MDFeAquaviario", Dominio_ObjetosDeValor_WebService_MDFe)

#define ELEMENTS_MDFeManual(OPT, REQ)                              \
    OPT(ListaCIOT, ArrayOfCIOT, xoNillable)                        \
    OPT(ListaValePedagio, MDFe_ArrayOfValePedagio, xoNillable)     \
    OPT(Motoristas, Embarcador_Carga_ArrayOfMotorista, xoNillable) \
    OPT(ProtocolosDasCargas, ArrayOfint, xoNillable)               \
    OPT(Veiculo, Embarcador_Frota_Veiculo, xoNillable)
DECLARE_CONTRACT(MDFeManual, "MDFeManual", Dominio_ObjetosDeValor_WebService_MDFe)

// ------------------------------------------------------------ paged list and reply wrappers

#define ELEMENTS_PaginacaoOfMDFeUBGeyIFJ(OPT, REQ) PAGINACAO_OF(OPT, ArrayOfMDFe)
DECLARE_CONTRACT(PaginacaoOfMDFeUBGeyIFJ, "PaginacaoOfMDFeUBGeyIFJ", VUD_WebService)

#define ELEMENTS_RetornoOfMDFeUBGeyIFJ(OPT, REQ) RETORNO_OF(OPT, MDFe, xoNillable)
DECLARE_CONTRACT(RetornoOfMDFeUBGeyIFJ, "RetornoOfMDFeUBGeyIFJ", VUD_WebService)
#define ELEMENTS_RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU(OPT, REQ) RETORNO_OF(OPT, PaginacaoOfMDFeUBGeyIFJ, xoNillable)
DECLARE_CONTRACT(RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU, "RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU", VUD_WebService)
#define ELEMENTS_RetornoOfProtocoloMDFeManualUBGeyIFJ(OPT, REQ) RETORNO_OF(OPT, ProtocoloMDFeManual, xoNillable)
DECLARE_CONTRACT(RetornoOfProtocoloMDFeManualUBGeyIFJ, "RetornoOfProtocoloMDFeManualUBGeyIFJ", VUD_WebService)
#define ELEMENTS_RetornoOfStatusMDFeCgwIm_SdB(OPT, REQ) RETORNO_OF(OPT, StatusMDFe, xoNone)
DECLARE_CONTRACT(RetornoOfStatusMDFeCgwIm_SdB, "RetornoOfStatusMDFeCgwIm_SdB", VUD_WebService)
