// The type records of the loading, delivery, route and identifier
// contracts.

#include "services/cargo/CargoContracts.h"

DEFINE_CONTRACT(Embarcador_Carga_Carregamento)
DEFINE_CONTRACT(Embarcador_Carga_BlocoCarregamento)
DEFINE_CONTRACT(Distribuicao)
DEFINE_CONTRACT(Doca)
DEFINE_CONTRACT(EmpresaResponsavel)
DEFINE_CONTRACT(FaixaTemperatura)
DEFINE_CONTRACT(TipoDetalhe)
DEFINE_CONTRACT(Anexo)
DEFINE_CONTRACT(MotoristaContato)
DEFINE_CONTRACT(FreteRota)
DEFINE_CONTRACT(Componente)
DEFINE_CONTRACT(ComponenteAdicional)
DEFINE_CONTRACT(WebService_Carga_Protocolos)
DEFINE_CONTRACT(PostagemCorreios)
