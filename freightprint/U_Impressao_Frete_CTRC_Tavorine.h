#pragma once

// Freight-bill layout 1: 36 lines by 140 columns, every item at 17
// characters per inch, the payment cross placed by the freight invoice's
// collection type and by who pays.

#include "hostapi/U_Fretes_CTRC.h"

void ImprimeFreteCTRC_Tavorine(TF_Fretes_CTRC*& Form);
