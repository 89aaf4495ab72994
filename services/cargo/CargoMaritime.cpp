// The type records of the port, ship, voyage, container and booking
// contracts.

#include "services/cargo/CargoContracts.h"

DEFINE_CONTRACT(Porto)
DEFINE_CONTRACT(TerminalPorto)
DEFINE_CONTRACT(Navio)
DEFINE_CONTRACT(Viagem)
DEFINE_CONTRACT(Schedule)
DEFINE_CONTRACT(Transbordo)
DEFINE_CONTRACT(TipoContainer)
DEFINE_CONTRACT(Container)
DEFINE_CONTRACT(CargaAtualizacaoRolagem)
DEFINE_CONTRACT(Booking)
DEFINE_CONTRACT(BookingStatus)
