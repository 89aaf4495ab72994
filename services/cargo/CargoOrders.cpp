// The type records of the product, order, invoice and documentation
// contracts.

#include "services/cargo/CargoContracts.h"

DEFINE_CONTRACT(Embarcador_Carga_MontagemCarga_BlocoCarregamento)
DEFINE_CONTRACT(Documentacao)
DEFINE_CONTRACT(Embarcador_Documentos_Protocolos)
DEFINE_CONTRACT(PlanoDeConta)
DEFINE_CONTRACT(Canhoto)
DEFINE_CONTRACT(Lote)
DEFINE_CONTRACT(NotaFiscalContabilizacao)
DEFINE_CONTRACT(Volume)
DEFINE_CONTRACT(BlocosPedidosCarregamento)
DEFINE_CONTRACT(CanalEntrega)
DEFINE_CONTRACT(CanalVenda)
DEFINE_CONTRACT(FinalidadeProduto)
DEFINE_CONTRACT(LinhaSeparacao)
DEFINE_CONTRACT(MarcaProduto)
DEFINE_CONTRACT(EnderecoProduto)
DEFINE_CONTRACT(AlteracaoPedido)
DEFINE_CONTRACT(Filiais)
DEFINE_CONTRACT(Organizacao)
DEFINE_CONTRACT(RetornoAlteracaoPedido)
