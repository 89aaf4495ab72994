// The type records of the contracts the MDF-e service adds.

#include "services/fiscal/MDFeContracts.h"

DEFINE_CONTRACT(CIOT)
DEFINE_CONTRACT(ProtocoloMDFeManual)
DEFINE_CONTRACT(MDFe)
DEFINE_CONTRACT(MDFeAquaviario)
DEFINE_CONTRACT(MDFeManual)
DEFINE_CONTRACT(PaginacaoOfMDFeUBGeyIFJ)
DEFINE_CONTRACT(RetornoOfMDFeUBGeyIFJ)
DEFINE_CONTRACT(RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU)
DEFINE_CONTRACT(RetornoOfProtocoloMDFeManualUBGeyIFJ)
DEFINE_CONTRACT(RetornoOfStatusMDFeCgwIm_SdB)
