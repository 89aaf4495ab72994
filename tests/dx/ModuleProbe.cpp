// A module of its own, loaded by the units loader's tests: it records one
// unit with its module's loader.

#include "platform/dx/dxUnitsLoader.h"

extern "C" __attribute__((visibility("default"))) int probe_record_unit() {
    dxUnitsLoader().AddUnit({}, {});
    return dxUnitsLoader().UnitCount();
}

extern "C" __attribute__((visibility("default"))) void probe_finalize() { dxFinalize(); }
