// The type records of the web-service order contracts.

#include "services/cargo/CargoContracts.h"

DEFINE_CONTRACT(WebService_Carga_Pedido)
DEFINE_CONTRACT(CargaPedidoProduto)
DEFINE_CONTRACT(CentroCusto)
DEFINE_CONTRACT(PropostaComercial)
