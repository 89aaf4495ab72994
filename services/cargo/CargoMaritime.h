#pragma once

// Contracts of the cargo service: ports, ships, voyages, containers and bookings.

#include "services/cargo/CargoArrays.h"

class BookingContainer;
class BookingPortage;
class BookingStatus;
class BookingStatusAir;
class BookingStatusMaritme;
class Embarcador_Pessoas_Empresa;
class Endereco;
class Pessoa;

#define ELEMENTS_Porto(OPT, REQ)                                   \
    OPT(AtivarDespachanteComoConsignatario, xs_boolean, xoNone)    \
    OPT(Atualizar, xs_boolean, xoNone)                             \
    OPT(Codigo, xs_int, xoNone)                                    \
    OPT(CodigoDocumento, xs_string, xoNillable)                    \
    OPT(CodigoIATA, xs_string, xoNillable)                         \
    OPT(CodigoIntegracao, xs_int, xoNone)                          \
    OPT(CodigoMercante, xs_string, xoNillable)                     \
    OPT(Descricao, xs_string, xoNillable)                          \
    OPT(DiasAntesDoPodParaEnvioDaDocumentacao, xs_int, xoNillable) \
    OPT(Empresa, Embarcador_Pessoas_Empresa, xoNillable)           \
    OPT(InativarCadastro, xs_boolean, xoNone)                      \
    OPT(Localidade, Endereco, xoNillable)                          \
    OPT(QuantidadeHorasFaturamentoAutomatico, xs_int, xoNone)
DECLARE_CONTRACT(Porto, "Porto", Dominio_ObjetosDeValor_Embarcador_Carga)

#define ELEMENTS_TerminalPorto(OPT, REQ)                     \
    OPT(Atualizar, xs_boolean, xoNone)                       \
    OPT(Codigo, xs_int, xoNone)                              \
    OPT(CodigoDocumento, xs_string, xoNillable)              \
    OPT(CodigoIntegracao, xs_int, xoNone)                    \
    OPT(CodigoMercante, xs_string, xoNillable)               \
    OPT(CodigoObservacaoContribuinte, xs_string, xoNillable) \
    OPT(CodigoTerminal, xs_string, xoNillable)               \
    OPT(Descricao, xs_string, xoNillable)                    \
    OPT(InativarCadastro, xs_boolean, xoNone)                \
    OPT(Porto, Porto, xoNillable)                            \
    OPT(QuantidadeDiasEnvioDocumentacao, xs_int, xoNone)     \
    OPT(Terminal, Pessoa, xoNillable)
DECLARE_CONTRACT(TerminalPorto, "TerminalPorto", Dominio_ObjetosDeValor_Embarcador_Carga)

#define ELEMENTS_Navio(OPT, REQ)                 \
    OPT(Atualizar, xs_boolean, xoNone)           \
    OPT(Codigo, xs_int, xoNone)                  \
    OPT(CodigoDocumento, xs_string, xoNillable)  \
    OPT(CodigoEmbarcacao, xs_string, xoNillable) \
    OPT(CodigoIMO, xs_string, xoNillable)        \
    OPT(CodigoIRIN, xs_string, xoNillable)       \
    OPT(CodigoIntegracao, xs_int, xoNone)        \
    OPT(Descricao, xs_string, xoNillable)        \
    OPT(InativarCadastro, xs_boolean, xoNone)    \
    OPT(TipoEmbarcacao, TipoEmbarcacao, xoNone)
DECLARE_CONTRACT(Navio, "Navio", Dominio_ObjetosDeValor_Embarcador_Carga)

#define ELEMENTS_Viagem(OPT, REQ)                        \
    OPT(Atualizar, xs_boolean, xoNone)                   \
    OPT(Codigo, xs_int, xoNone)                          \
    OPT(CodigoIntegracao, xs_int, xoNone)                \
    OPT(DataDeadLine, xs_string, xoNillable)             \
    OPT(DataPrevisaoChegadaNavio, xs_string, xoNillable) \
    OPT(DataPrevisaoSaidaNavio, xs_string, xoNillable)   \
    OPT(Descricao, xs_string, xoNillable)                \
    OPT(Direcao, DirecaoViagemMultimodal, xoNone)        \
    OPT(ETAConfirmado, xs_boolean, xoNone)               \
    OPT(ETSConfirmado, xs_boolean, xoNone)               \
    OPT(InativarCadastro, xs_boolean, xoNone)            \
    OPT(Navio, Navio, xoNillable)                        \
    OPT(NumeroViagem, xs_int, xoNone)                    \
    OPT(PortoAtracacao, Porto, xoNillable)               \
    OPT(Schedules, ArrayOfSchedule, xoNillable)          \
    OPT(TerminalAtracacao, TerminalPorto, xoNillable)
DECLARE_CONTRACT(Viagem, "Viagem", Dominio_ObjetosDeValor_Embarcador_Carga)

#define ELEMENTS_Schedule(OPT, REQ)                      \
    OPT(Atualizar, xs_boolean, xoNone)                   \
    OPT(DataDeadLine, xs_string, xoNillable)             \
    OPT(DataPrevisaoChegadaNavio, xs_string, xoNillable) \
    OPT(DataPrevisaoSaidaNavio, xs_string, xoNillable)   \
    OPT(ETAConfirmado, xs_boolean, xoNone)               \
    OPT(ETSConfirmado, xs_boolean, xoNone)               \
    OPT(InativarCadastro, xs_boolean, xoNone)            \
    OPT(PortoAtracacao, Porto, xoNillable)               \
    OPT(TerminalAtracacao, TerminalPorto, xoNillable)
DECLARE_CONTRACT(Schedule, "Schedule", Dominio_ObjetosDeValor_Embarcador_Carga)

#define ELEMENTS_Transbordo(OPT, REQ)        \
    OPT(CodigoIntegracao, xs_int, xoNone)    \
    OPT(Navio, Navio, xoNillable)            \
    OPT(Porto, Porto, xoNillable)            \
    OPT(Sequencia, xs_int, xoNone)           \
    OPT(Terminal, TerminalPorto, xoNillable) \
    OPT(Viagem, Viagem, xoNillable)
DECLARE_CONTRACT(Transbordo, "Transbordo", Dominio_ObjetosDeValor_Embarcador_Carga)

#define ELEMENTS_TipoContainer(OPT, REQ)        \
    OPT(Atualizar, xs_boolean, xoNone)          \
    OPT(Codigo, xs_int, xoNone)                 \
    OPT(CodigoDocumento, xs_string, xoNillable) \
    OPT(CodigoIntegracao, xs_int, xoNone)       \
    OPT(Descricao, xs_string, xoNillable)       \
    OPT(FFE, xs_string, xoNillable)             \
    OPT(InativarCadastro, xs_boolean, xoNone)   \
    OPT(MetrosCubicos, xs_decimal, xoNone)      \
    OPT(PesoLiquido, xs_decimal, xoNone)        \
    OPT(PesoMaximo, xs_decimal, xoNone)         \
    OPT(TEU, xs_string, xoNillable)             \
    OPT(Tara, xs_decimal, xoNone)               \
    OPT(Valor, xs_decimal, xoNone)
DECLARE_CONTRACT(TipoContainer, "TipoContainer", Dominio_ObjetosDeValor_Embarcador_Carga)

#define ELEMENTS_Container(OPT, REQ)                       \
    OPT(Atualizar, xs_boolean, xoNone)                     \
    OPT(Codigo, xs_int, xoNone)                            \
    OPT(CodigoIntegracao, xs_int, xoNone)                  \
    OPT(DencidadeProduto, xs_decimal, xoNone)              \
    OPT(Descricao, xs_string, xoNillable)                  \
    OPT(InativarCadastro, xs_boolean, xoNone)              \
    OPT(Lacre1, xs_string, xoNillable)                     \
    OPT(Lacre2, xs_string, xoNillable)                     \
    OPT(Lacre3, xs_string, xoNillable)                     \
    OPT(Numero, xs_string, xoNillable)                     \
    OPT(PesoLiquido, xs_decimal, xoNone)                   \
    OPT(Tara, xs_int, xoNone)                              \
    OPT(TipoContainer, TipoContainer, xoNillable)          \
    OPT(TipoPropriedade, TipoPropriedadeContainer, xoNone) \
    OPT(Volume, xs_decimal, xoNone)
DECLARE_CONTRACT(Container, "Container", Dominio_ObjetosDeValor_Embarcador_Carga)

#define ELEMENTS_CargaAtualizacaoRolagem(OPT, REQ)       \
    OPT(Container, Container, xoNillable)                \
    OPT(Lacre1, xs_string, xoNillable)                   \
    OPT(Lacre2, xs_string, xoNillable)                   \
    OPT(Lacre3, xs_string, xoNillable)                   \
    OPT(NumeroCarga, xs_string, xoNillable)              \
    OPT(PortoDestino, Porto, xoNillable)                 \
    OPT(PortoOrigem, Porto, xoNillable)                  \
    OPT(ProtocoloCarga, xs_int, xoNone)                  \
    OPT(TerminalPortoDestino, TerminalPorto, xoNillable) \
    OPT(TerminalPortoOrigem, TerminalPorto, xoNillable)  \
    OPT(Transbordo, ArrayOfTransbordo, xoNillable)       \
    OPT(Viagem, Viagem, xoNillable)
DECLARE_CONTRACT(CargaAtualizacaoRolagem, "CargaAtualizacaoRolagem", Dominio_ObjetosDeValor_WebService_Carga)

#define ELEMENTS_Booking(OPT, REQ)                           \
    REQ(ProtocolReferenceIntegration, xs_string, xoNillable) \
    REQ(ClientReference, xs_string, xoNillable)              \
    REQ(Reference, xs_string, xoNillable)                    \
    REQ(ModeOfTransport, xs_int, xoNone)                     \
    REQ(TypeOfTransport, xs_int, xoNone)                     \
    REQ(Status, BookingStatus, xoNillable)                   \
    REQ(Portage, BookingPortage, xoNillable)                 \
    REQ(Container, BookingContainer, xoNillable)
DECLARE_CONTRACT(Booking, "Booking", Dominio_ObjetosDeValor_WebService_Carga)

#define ELEMENTS_BookingStatus(OPT, REQ)                 \
    REQ(ShipmentStatus, xs_int, xoNone)                  \
    REQ(StatusMaritme, BookingStatusMaritme, xoNillable) \
    REQ(StatusAir, BookingStatusAir, xoNillable)
DECLARE_CONTRACT(BookingStatus, "BookingStatus", Dominio_ObjetosDeValor_WebService_Carga)
