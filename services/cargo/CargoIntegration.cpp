// The type record of the cargo integration contract.

#include "services/cargo/CargoContracts.h"

DEFINE_CONTRACT(CargaIntegracao)
