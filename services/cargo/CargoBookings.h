#pragma once

// Contracts of the cargo service: bookings and maritime transport.

#include "services/cargo/CargoArrays.h"

class BookingContainerDetails;
class BookingPortageCargoDetails;
class BookingPortageFreight;
class BookingPortageRoutingInformation;

#define ELEMENTS_BookingContainer(OPT, REQ) REQ(ContainerDetails, BookingContainerDetails, xoNillable)
DECLARE_CONTRACT(BookingContainer, "BookingContainer", Dominio_ObjetosDeValor_WebService_Carga)

#define ELEMENTS_BookingContainerDetails(OPT, REQ) \
    REQ(EmptyGate, xs_dateTime, xoNone)            \
    REQ(TerminalName, xs_string, xoNillable)       \
    REQ(ContainerAtCY, xs_dateTime, xoNone)        \
    REQ(ContainerNumber, xs_string, xoNillable)    \
    REQ(SealNumber, xs_string, xoNillable)         \
    REQ(EmptyGateInDestination, xs_dateTime, xoNone)
DECLARE_CONTRACT(BookingContainerDetails, "BookingContainerDetails", Dominio_ObjetosDeValor_WebService_Carga)

#define ELEMENTS_BookingPortage(OPT, REQ)                                 \
    REQ(Freight, BookingPortageFreight, xoNillable)                       \
    REQ(RoutingInformation, BookingPortageRoutingInformation, xoNillable) \
    REQ(CargoDetails, BookingPortageCargoDetails, xoNillable)
DECLARE_CONTRACT(BookingPortage, "BookingPortage", Dominio_ObjetosDeValor_WebService_Carga)

#define ELEMENTS_BookingPortageCargoDetails(OPT, REQ) REQ(TotalNumberOfPackages, xs_int, xoNone)
DECLARE_CONTRACT(BookingPortageCargoDetails, "BookingPortageCargoDetails", Dominio_ObjetosDeValor_WebService_Carga)

#define ELEMENTS_BookingPortageFreight(OPT, REQ)     \
    REQ(BookingDate, xs_dateTime, xoNone)            \
    REQ(BookingNumber, xs_int, xoNone)               \
    REQ(Despachante, xs_string, xoNillable)          \
    REQ(PortOfLoading, xs_string, xoNillable)        \
    REQ(PortOfLoadingETS, xs_dateTime, xoNone)       \
    REQ(PortOfDischargeETA, xs_dateTime, xoNone)     \
    REQ(RevisionOfDeparture, xs_dateTime, xoNone)    \
    REQ(Departure, xs_dateTime, xoNone)              \
    REQ(RevisionArrival, xs_dateTime, xoNone)        \
    REQ(FinalArrival, xs_dateTime, xoNone)           \
    REQ(GateOutDestination, xs_dateTime, xoNone)     \
    REQ(ShippingLineSCACCode, xs_string, xoNillable) \
    REQ(OceanBLNo, xs_string, xoNillable)            \
    REQ(VoyageNo, xs_string, xoNillable)             \
    REQ(VesselName, xs_string, xoNillable)           \
    REQ(ShipmentMovement, xs_int, xoNone)            \
    REQ(CargoDeadline, xs_dateTime, xoNone)          \
    REQ(DraftDeadline, xs_dateTime, xoNone)
DECLARE_CONTRACT(BookingPortageFreight, "BookingPortageFreight", Dominio_ObjetosDeValor_WebService_Carga)

#define ELEMENTS_BookingPortageRoutingInformation(OPT, REQ) \
    REQ(RoutingCode, xs_int, xoNone)                        \
    REQ(VoyageNo, xs_int, xoNone)                           \
    REQ(VesselName, xs_string, xoNillable)                  \
    REQ(PortOfoadingLocation, xs_string, xoNillable)        \
    REQ(PortOfLoading, xs_dateTime, xoNone)                 \
    REQ(PortOfDischargLocation, xs_string, xoNillable)      \
    REQ(PortOfDischarge, xs_dateTime, xoNone)
DECLARE_CONTRACT(BookingPortageRoutingInformation, "BookingPortageRoutingInformation",
                 Dominio_ObjetosDeValor_WebService_Carga)

#define ELEMENTS_BookingStatusAir(OPT, REQ)       \
    REQ(StatusCode, xs_string, xoNillable)        \
    REQ(StatusDateTime, xs_dateTime, xoNone)      \
    REQ(UTCTimeDifference, xs_string, xoNillable) \
    REQ(StatusLocation, xs_string, xoNillable)
DECLARE_CONTRACT(BookingStatusAir, "BookingStatusAir", Dominio_ObjetosDeValor_WebService_Carga)

#define ELEMENTS_BookingStatusMaritme(OPT, REQ)   \
    REQ(StatusCode, xs_string, xoNillable)        \
    REQ(StatusDateTime, xs_dateTime, xoNone)      \
    REQ(UTCTimeDifference, xs_string, xoNillable) \
    REQ(StatusLocation, xs_string, xoNillable)    \
    REQ(StatusRemarks, xs_string, xoNillable)
DECLARE_CONTRACT(BookingStatusMaritme, "BookingStatusMaritme", Dominio_ObjetosDeValor_WebService_Carga)

#define ELEMENTS_DadosTransporteMaritimo(OPT, REQ)                   \
    OPT(CodigoContratoFOB, xs_string, xoNillable)                    \
    OPT(CodigoIdentificacaoCarga, xs_string, xoNillable)             \
    OPT(CodigoNCM, xs_string, xoNillable)                            \
    OPT(CodigoPortoCarregamentoTransbordo, xs_string, xoNillable)    \
    OPT(CodigoPortoDestinoTransbordo, xs_string, xoNillable)         \
    OPT(CodigoRota, xs_string, xoNillable)                           \
    OPT(CodigoViagem, xs_string, xoNillable)                         \
    OPT(DataBooking, xs_string, xoNillable)                          \
    OPT(DataDepositoContainer, xs_string, xoNillable)                \
    OPT(DataETADestino, xs_string, xoNillable)                       \
    OPT(DataETADestinoFinal, xs_string, xoNillable)                  \
    OPT(DataETASegundaOrigem, xs_string, xoNillable)                 \
    OPT(DataETASegundoDestino, xs_string, xoNillable)                \
    OPT(DataETATransbordo, xs_string, xoNillable)                    \
    OPT(DataETSTransbordo, xs_string, xoNillable)                    \
    OPT(DataRetiradaContainerDestino, xs_string, xoNillable)         \
    OPT(DescricaoIdentificacaoCarga, xs_string, xoNillable)          \
    OPT(DescricaoPortoCarregamentoTransbordo, xs_string, xoNillable) \
    OPT(DescricaoPortoDestinoTransbordo, xs_string, xoNillable)      \
    OPT(FretePrepaid, FretePrepaid, xoNone)                          \
    OPT(Halal, xs_string, xoNillable)                                \
    OPT(Incoterm, xs_string, xoNillable)                             \
    OPT(MensagemTransbordo, xs_string, xoNillable)                   \
    OPT(MetragemCarga, xs_string, xoNillable)                        \
    OPT(NomeNavioTransbordo, xs_string, xoNillable)                  \
    OPT(NumeroBL, xs_string, xoNillable)                             \
    OPT(NumeroViagem, xs_string, xoNillable)                         \
    OPT(NumeroViagemTransbordo, xs_string, xoNillable)               \
    OPT(SegundaDataDeadLineCarga, xs_string, xoNillable)             \
    OPT(SegundaDataDeadLineDraf, xs_string, xoNillable)              \
    OPT(TipoEnvio, xs_string, xoNillable)                            \
    OPT(Transbordo, xs_string, xoNillable)
DECLARE_CONTRACT(DadosTransporteMaritimo, "DadosTransporteMaritimo", Dominio_ObjetosDeValor_WebService_Carga)

#define ELEMENTS_Despachante(OPT, REQ) \
    OPT(Codigo, xs_string, xoNillable) \
    OPT(Descricao, xs_string, xoNillable)
DECLARE_CONTRACT(Despachante, "Despachante", Dominio_ObjetosDeValor_WebService_Carga)

#define ELEMENTS_EmbarqueContainer(OPT, REQ)              \
    OPT(CodigoIntegracaoContainer, xs_string, xoNillable) \
    OPT(DataEmbarque, xs_string, xoNillable)              \
    OPT(Descricao, xs_string, xoNillable)
DECLARE_CONTRACT(EmbarqueContainer, "EmbarqueContainer", Dominio_ObjetosDeValor_WebService_Carga)

#define ELEMENTS_Especie(OPT, REQ)     \
    OPT(Codigo, xs_string, xoNillable) \
    OPT(Descricao, xs_string, xoNillable)
DECLARE_CONTRACT(Especie, "Especie", Dominio_ObjetosDeValor_WebService_Carga)

#define ELEMENTS_InLand(OPT, REQ)      \
    OPT(Codigo, xs_string, xoNillable) \
    OPT(Descricao, xs_string, xoNillable)
DECLARE_CONTRACT(InLand, "InLand", Dominio_ObjetosDeValor_WebService_Carga)

#define ELEMENTS_NavioViagem(OPT, REQ)         \
    OPT(Codigo, xs_string, xoNillable)         \
    OPT(DataDeadLCarga, xs_string, xoNillable) \
    OPT(DataDeadLine, xs_string, xoNillable)   \
    OPT(Nome, xs_string, xoNillable)
DECLARE_CONTRACT(NavioViagem, "NavioViagem", Dominio_ObjetosDeValor_WebService_Carga)

#define ELEMENTS_PortoViagem(OPT, REQ)    \
    OPT(Codigo, xs_string, xoNillable)    \
    OPT(Descricao, xs_string, xoNillable) \
    OPT(Pais, xs_string, xoNillable)      \
    OPT(SiglaPais, xs_string, xoNillable)
DECLARE_CONTRACT(PortoViagem, "PortoViagem", Dominio_ObjetosDeValor_WebService_Carga)

#define ELEMENTS_RetornoBooking(OPT, REQ)           \
    OPT(CodigoMensagem, xs_int, xoNone)             \
    OPT(Mensagem, xs_string, xoNillable)            \
    OPT(ProtocoloReferencia, xs_string, xoNillable) \
    OPT(Status, xs_boolean, xoNone)
DECLARE_CONTRACT(RetornoBooking, "RetornoBooking", Dominio_ObjetosDeValor_WebService_Carga)

#define ELEMENTS_ViaTransporte(OPT, REQ) \
    OPT(Codigo, xs_string, xoNillable)   \
    OPT(Descricao, xs_string, xoNillable)
DECLARE_CONTRACT(ViaTransporte, "ViaTransporte", Dominio_ObjetosDeValor_WebService_Carga)
