// The type records of the shipper's CT-e contracts.

#include "services/cargo/CargoContracts.h"

DEFINE_CONTRACT(Embarcador_CTe_CTe)
DEFINE_CONTRACT(CTeAnulacao)
DEFINE_CONTRACT(Embarcador_CTe_CTeComplementar)
DEFINE_CONTRACT(CTeSubstituicao)
DEFINE_CONTRACT(DocumentoAnterior)
DEFINE_CONTRACT(DocumentoAnteriorPapel)
DEFINE_CONTRACT(Duplicata)
DEFINE_CONTRACT(InformacaoCarga)
DEFINE_CONTRACT(NFe)
DEFINE_CONTRACT(Embarcador_CTe_NotaFiscal)
DEFINE_CONTRACT(Embarcador_CTe_Observacao)
DEFINE_CONTRACT(OutroDocumento)
DEFINE_CONTRACT(ProdutoPerigoso)
DEFINE_CONTRACT(QuantidadeCarga)
DEFINE_CONTRACT(Seguro)
DEFINE_CONTRACT(Embarcador_CTe_UnidadeMedida)
