// The type records of the web-service CT-e and load-document contracts.

#include "services/cargo/CargoContracts.h"

DEFINE_CONTRACT(CargaDocumentos)
DEFINE_CONTRACT(WebService_CTe_CTe)
DEFINE_CONTRACT(CTeAnterior)
DEFINE_CONTRACT(CTeAnteriorNota)
DEFINE_CONTRACT(DocumentosCTe)
DEFINE_CONTRACT(CTe_Observacao)
DEFINE_CONTRACT(ContaContabil)
DEFINE_CONTRACT(Embarcador_ConfiguracaoContabil_CentroResultado)
