#include "services/ServiceUnits.h"

#include "services/cargo/Cargas.h"
#include "services/fiscal/WSCTe.h"
#include "services/fiscal/WSMDFe.h"
#include "services/fiscal/WSNFe.h"
#include "services/other/UDeDadosParaJSON.h"

std::vector<const UnitInfo*> ServiceUnits() {
    return {&CargasUnit,
            &WSNFeUnit,
            &WSCTeUnit,
            &WSMDFeUnit,
            &UDeDadosParaJSONUnit};
}
