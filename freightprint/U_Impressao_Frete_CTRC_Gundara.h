#pragma once

// Freight-bill layout 2: 48 lines by 140 columns, items at 10 or 17
// characters per inch, the date of issue in parts, the payment cross by
// who pays, a carrier and driver block.

#include "hostapi/U_Fretes_CTRC.h"

void ImprimeFreteCTRC_Gundara(TF_Fretes_CTRC*& Form);
