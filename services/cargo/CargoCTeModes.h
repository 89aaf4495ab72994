#pragma once

// Contracts of the cargo service: the transport modes of a CT-e.

#include "services/cargo/CargoArrays.h"

#define ELEMENTS_InformacaoModal(OPT, REQ)                            \
    OPT(CodigoDocumentacaoPortoDestino, xs_string, xoNillable)        \
    OPT(CodigoDocumentacaoPortoOrigem, xs_string, xoNillable)         \
    OPT(CodigoDocumentacaoPortoPassagemCinco, xs_string, xoNillable)  \
    OPT(CodigoDocumentacaoPortoPassagemDois, xs_string, xoNillable)   \
    OPT(CodigoDocumentacaoPortoPassagemQuatro, xs_string, xoNillable) \
    OPT(CodigoDocumentacaoPortoPassagemTres, xs_string, xoNillable)   \
    OPT(CodigoDocumentacaoPortoPassagemUm, xs_string, xoNillable)     \
    OPT(CodigoDocumentacaoTerminalDestino, xs_string, xoNillable)     \
    OPT(CodigoDocumentacaoTerminalOrigem, xs_string, xoNillable)      \
    OPT(DescricaoCarrier, xs_string, xoNillable)                      \
    OPT(DescricaoViagem, xs_string, xoNillable)                       \
    OPT(NumeroBooking, xs_string, xoNillable)                         \
    OPT(NumeroControle, xs_string, xoNillable)                        \
    OPT(OcorreuSinistroAvaria, xs_boolean, xoNone)                    \
    OPT(PortoDestino, xs_int, xoNone)                                 \
    OPT(PortoOrigem, xs_int, xoNone)                                  \
    OPT(PortoPassagemCinco, xs_int, xoNone)                           \
    OPT(PortoPassagemDois, xs_int, xoNone)                            \
    OPT(PortoPassagemQuatro, xs_int, xoNone)                          \
    OPT(PortoPassagemTres, xs_int, xoNone)                            \
    OPT(PortoPassagemUm, xs_int, xoNone)                              \
    OPT(TerminalDestino, xs_int, xoNone)                              \
    OPT(TerminalOrigem, xs_int, xoNone)                               \
    OPT(TipoPropostaFeeder, TipoPropostaFeeder, xoNone)               \
    OPT(Viagem, xs_int, xoNone)
DECLARE_CONTRACT(InformacaoModal, "InformacaoModal", Dominio_ObjetosDeValor_Embarcador_CTe)

#define ELEMENTS_ModalAereo(OPT, REQ)                            \
    OPT(ClasseTarifa, xs_string, xoNillable)                     \
    OPT(CodigoTarifa, xs_string, xoNillable)                     \
    OPT(DataPrevistaEntrega, xs_dateTime, xoNone)                \
    OPT(Dimensao, xs_string, xoNillable)                         \
    OPT(Manuseios, ArrayOfModalAereoManuseio, xoNillable)        \
    OPT(NumeroMinuta, xs_long, xoNillable)                       \
    OPT(NumeroOperacionalConhecimentoAereo, xs_long, xoNillable) \
    OPT(ValorTarifa, xs_decimal, xoNillable)
DECLARE_CONTRACT(ModalAereo, "ModalAereo", Dominio_ObjetosDeValor_Embarcador_CTe)

#define ELEMENTS_ModalAereoManuseio(OPT, REQ) OPT(InformacaoManuseio, InformacaoManuseio, xoNone)
DECLARE_CONTRACT(ModalAereoManuseio, "ModalAereoManuseio", Dominio_ObjetosDeValor_Embarcador_CTe)

#define ELEMENTS_ModalAquaviario(OPT, REQ)               \
    OPT(Balsas, ArrayOfModalAquaviarioBalsa, xoNillable) \
    OPT(Direcao, xs_string, xoNillable)                  \
    OPT(Navio, xs_int, xoNone)                           \
    OPT(NumeroViagem, xs_string, xoNillable)             \
    OPT(ValorAdicionalAfrmm, xs_decimal, xoNillable)     \
    OPT(ValorPrestacaoAfrmm, xs_decimal, xoNillable)
DECLARE_CONTRACT(ModalAquaviario, "ModalAquaviario", Dominio_ObjetosDeValor_Embarcador_CTe)

#define ELEMENTS_ModalAquaviarioBalsa(OPT, REQ) OPT(Balsa, xs_string, xoNillable)
DECLARE_CONTRACT(ModalAquaviarioBalsa, "ModalAquaviarioBalsa", Dominio_ObjetosDeValor_Embarcador_CTe)

#define ELEMENTS_ModalAquaviarioContainer(OPT, REQ)                       \
    OPT(Container, xs_int, xoNone)                                        \
    OPT(Documentos, ArrayOfModalAquaviarioContainerDocumento, xoNillable) \
    OPT(Lacre1, xs_string, xoNillable)                                    \
    OPT(Lacre2, xs_string, xoNillable)                                    \
    OPT(Lacre3, xs_string, xoNillable)                                    \
    OPT(NumeroContainer, xs_string, xoNillable)
DECLARE_CONTRACT(ModalAquaviarioContainer, "ModalAquaviarioContainer", Dominio_ObjetosDeValor_Embarcador_CTe)

#define ELEMENTS_ModalAquaviarioContainerDocumento(OPT, REQ) \
    OPT(Chave, xs_string, xoNillable)                        \
    OPT(Numero, xs_string, xoNillable)                       \
    OPT(Serie, xs_string, xoNillable)                        \
    OPT(TipoDocumento, TipoDocumentoCTe, xoNone)             \
    OPT(UnidadeMedidaRateada, xs_decimal, xoNone)
DECLARE_CONTRACT(ModalAquaviarioContainerDocumento, "ModalAquaviarioContainerDocumento",
                 Dominio_ObjetosDeValor_Embarcador_CTe)

#define ELEMENTS_ModalDutoviario(OPT, REQ)                   \
    OPT(DataFimPrestacaoServico, xs_dateTime, xoNillable)    \
    OPT(DataInicioPrestacaoServico, xs_dateTime, xoNillable) \
    OPT(ValorTarifa, xs_decimal, xoNillable)
DECLARE_CONTRACT(ModalDutoviario, "ModalDutoviario", Dominio_ObjetosDeValor_Embarcador_CTe)

#define ELEMENTS_ModalFerroviario(OPT, REQ)                      \
    OPT(ChaveCTeFerroviaOrigem, xs_string, xoNillable)           \
    OPT(FerroviaEmitente, FerroviaResponsavel, xoNillable)       \
    OPT(Ferrovias, ArrayOfModalFerroviarioFerrovia, xoNillable)  \
    OPT(NumeroFluxoFerroviario, xs_string, xoNillable)           \
    OPT(ResponsavelFaturamento, FerroviaResponsavel, xoNillable) \
    OPT(TipoTrafego, TipoTrafego, xoNone)                        \
    OPT(ValorFrete, xs_decimal, xoNone)
DECLARE_CONTRACT(ModalFerroviario, "ModalFerroviario", Dominio_ObjetosDeValor_Embarcador_CTe)

#define ELEMENTS_ModalFerroviarioFerrovia(OPT, REQ) OPT(Ferrovia, xs_double, xoNone)
DECLARE_CONTRACT(ModalFerroviarioFerrovia, "ModalFerroviarioFerrovia", Dominio_ObjetosDeValor_Embarcador_CTe)

#define ELEMENTS_ModalMultimodal(OPT, REQ)                       \
    OPT(Containers, ArrayOfModalMultimodalContainer, xoNillable) \
    OPT(IndicadorNegociavel, OpcaoSimNao, xoNillable)            \
    OPT(NumeroCOTM, xs_string, xoNillable)
DECLARE_CONTRACT(ModalMultimodal, "ModalMultimodal", Dominio_ObjetosDeValor_Embarcador_CTe)

#define ELEMENTS_ModalMultimodalContainer(OPT, REQ)                       \
    OPT(Container, xs_int, xoNone)                                        \
    OPT(Documentos, ArrayOfModalMultimodalContainerDocumento, xoNillable) \
    OPT(Lacre1, xs_string, xoNillable)                                    \
    OPT(Lacre2, xs_string, xoNillable)                                    \
    OPT(Lacre3, xs_string, xoNillable)
DECLARE_CONTRACT(ModalMultimodalContainer, "ModalMultimodalContainer", Dominio_ObjetosDeValor_Embarcador_CTe)

#define ELEMENTS_ModalMultimodalContainerDocumento(OPT, REQ) \
    OPT(Chave, xs_string, xoNillable)                        \
    OPT(Numero, xs_string, xoNillable)                       \
    OPT(Serie, xs_string, xoNillable)                        \
    OPT(TipoDocumento, TipoDocumentoCTe, xoNone)             \
    OPT(UnidadeMedidaRateada, xs_decimal, xoNone)
DECLARE_CONTRACT(ModalMultimodalContainerDocumento, "ModalMultimodalContainerDocumento",
                 Dominio_ObjetosDeValor_Embarcador_CTe)

#define ELEMENTS_ModalRodoviario(OPT, REQ)                       \
    OPT(CIOT, xs_string, xoNillable)                             \
    OPT(DataEntrega, xs_string, xoNillable)                      \
    OPT(Lotacao, xs_boolean, xoNone)                             \
    OPT(Motoristas, ObjetosDeValor_ArrayOfMotorista, xoNillable) \
    OPT(RNTRC, xs_string, xoNillable)                            \
    OPT(Veiculos, Embarcador_Frota_ArrayOfVeiculo, xoNillable)
DECLARE_CONTRACT(ModalRodoviario, "ModalRodoviario", Dominio_ObjetosDeValor_Embarcador_CTe)
