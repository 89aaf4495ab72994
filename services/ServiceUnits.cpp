#include "services/ServiceUnits.h"

#include "services/cargo/Cargas.h"
#include "services/other/UDeDadosParaJSON.h"

std::vector<const UnitInfo*> ServiceUnits() { return {&CargasUnit, &UDeDadosParaJSONUnit}; }
