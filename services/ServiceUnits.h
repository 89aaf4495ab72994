#pragma once

// The units of the service bindings and data maps, in link order, for the
// library's start-up list.

#include "platform/rtl/Units.h"

#include <vector>

std::vector<const UnitInfo*> ServiceUnits();
