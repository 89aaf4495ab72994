// The type records of the booking and maritime-transport contracts.

#include "services/cargo/CargoContracts.h"

DEFINE_CONTRACT(BookingContainer)
DEFINE_CONTRACT(BookingContainerDetails)
DEFINE_CONTRACT(BookingPortage)
DEFINE_CONTRACT(BookingPortageCargoDetails)
DEFINE_CONTRACT(BookingPortageFreight)
DEFINE_CONTRACT(BookingPortageRoutingInformation)
DEFINE_CONTRACT(BookingStatusAir)
DEFINE_CONTRACT(BookingStatusMaritme)
DEFINE_CONTRACT(DadosTransporteMaritimo)
DEFINE_CONTRACT(Despachante)
DEFINE_CONTRACT(EmbarqueContainer)
DEFINE_CONTRACT(Especie)
DEFINE_CONTRACT(InLand)
DEFINE_CONTRACT(NavioViagem)
DEFINE_CONTRACT(PortoViagem)
DEFINE_CONTRACT(RetornoBooking)
DEFINE_CONTRACT(ViaTransporte)
