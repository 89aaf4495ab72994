// The type records of the CT-e transport-mode contracts.

#include "services/cargo/CargoContracts.h"

DEFINE_CONTRACT(InformacaoModal)
DEFINE_CONTRACT(ModalAereo)
DEFINE_CONTRACT(ModalAereoManuseio)
DEFINE_CONTRACT(ModalAquaviario)
DEFINE_CONTRACT(ModalAquaviarioBalsa)
DEFINE_CONTRACT(ModalAquaviarioContainer)
DEFINE_CONTRACT(ModalAquaviarioContainerDocumento)
DEFINE_CONTRACT(ModalDutoviario)
DEFINE_CONTRACT(ModalFerroviario)
DEFINE_CONTRACT(ModalFerroviarioFerrovia)
DEFINE_CONTRACT(ModalMultimodal)
DEFINE_CONTRACT(ModalMultimodalContainer)
DEFINE_CONTRACT(ModalMultimodalContainerDocumento)
DEFINE_CONTRACT(ModalRodoviario)
