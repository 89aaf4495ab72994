// The list of the service units, in link order.

#include "services/ServiceUnits.h"

#include "services/cargo/Cargas.h"
#include "services/fiscal/WSCTe.h"
#include "services/fiscal/WSMDFe.h"
#include "services/fiscal/WSNFe.h"
#include "services/other/InvoiceCareServices1.h"
#include "services/other/UDeDadosParaJSON.h"
#include "services/other/U_AverbacaoSeguroATM.h"
#include "services/other/U_RoterizacaoVisilogWS.h"
#include "services/other/WSIntegracaoRavex.h"
#include "services/other/WSIntegracaoSafeTrace.h"
#include "services/other/WS_CEP.h"
#include "services/other/WS_MDE.h"
#include "services/other/WS_PamCard.h"

std::vector<const UnitInfo*> ServiceUnits() {
    return {&CargasUnit,
            &WSNFeUnit,
            &WSCTeUnit,
            &WSMDFeUnit,
            &UDeDadosParaJSONUnit,
            &WSIntegracaoRavexUnit,
            &WS_PamCardUnit,
            &U_AverbacaoSeguroATMUnit,
            &WS_MDEUnit,
            &WS_CEPUnit,
            &U_RoterizacaoVisilogWSUnit,
            &WSIntegracaoSafeTraceUnit,
            &InvoiceCareServices1Unit};
}
