// The type record of the shipper's invoice contract.

#include "services/cargo/CargoContracts.h"

DEFINE_CONTRACT(Embarcador_NFe_NotaFiscal)
