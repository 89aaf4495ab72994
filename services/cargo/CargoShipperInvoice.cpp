#include "services/cargo/CargoContracts.h"

DEFINE_CONTRACT(Embarcador_NFe_NotaFiscal)
