#include "services/cargo/CargoContracts.h"

DEFINE_CONTRACT(CargaIntegracao)
