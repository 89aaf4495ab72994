// A shared object holding only the service units, started and ended by its
// load-time entry as the library's own entry does.

#include "services/ServiceUnits.h"

namespace {

UnitList units;

__attribute__((constructor)) void Load() { units.Initialize(ServiceUnits()); }
__attribute__((destructor)) void Unload() { units.Finalize(); }

}  // namespace
