// The units loader: start-ups run once, undone in reverse order, and a
// loader freed before its undoing reported.

#include "platform/dx/dxUnitsLoader.h"

#include "platform/rtl/SysUtils.h"

#include <cstdio>
#include <exception>
#include <utility>

TdxUnitsLoader::~TdxUnitsLoader() {
    try {
        CheckFinalized();
    } catch (const Exception& e) {
        std::fprintf(stderr, "%s\n", e.Message().c_str());
    }
}

void TdxUnitsLoader::AddUnit(TUnitProc initialization, TUnitProc finalization) {
    units_.push_back({std::move(initialization), std::move(finalization), false});
}

void TdxUnitsLoader::Initialize() {
    for (Unit& unit : units_) {
        if (unit.initialized) continue;
        if (unit.initialization) unit.initialization();
        unit.initialized = true;
    }
}

void TdxUnitsLoader::Finalize() {
    std::vector<Unit> units = std::move(units_);
    units_.clear();
    std::exception_ptr firstError;
    for (auto it = units.rbegin(); it != units.rend(); ++it) {
        if (!it->initialized || !it->finalization) continue;
        try {
            it->finalization();
        } catch (...) {
            if (!firstError) firstError = std::current_exception();
        }
    }
    if (firstError) std::rethrow_exception(firstError);
}

void TdxUnitsLoader::CheckFinalized() const {
    if (!units_.empty()) throw Exception("Need call dxFinalize before free library!");
}
