#pragma once

// The grid suite's units loader. Units of the grid suite do not run their
// start-up when their module is loaded: they record it with the module's
// loader, and the module runs it once it is ready (dxInitialize) and undoes
// it before it is unloaded (dxFinalize). Each module (the host program, the
// plug-in) has a loader of its own: nothing here is shared between them.

#include "platform/rtl/Platform.h"

#include <functional>
#include <vector>

class PLATFORM_API TdxUnitsLoader {
public:
    using TUnitProc = std::function<void()>;

    TdxUnitsLoader() = default;
    // Finalizations still recorded cannot be run or raised from here (the
    // module is being unloaded): the refusal message goes to stderr.
    ~TdxUnitsLoader();
    TdxUnitsLoader(const TdxUnitsLoader&) = delete;
    TdxUnitsLoader& operator=(const TdxUnitsLoader&) = delete;

    // Either procedure may be empty.
    void AddUnit(TUnitProc initialization, TUnitProc finalization);

    // Runs the initializations not run yet, in the order recorded. One that
    // raises stops the run; its unit counts as not initialized.
    void Initialize();
    // Runs the finalizations of the initialized units in reverse order and
    // empties the list. Every one runs even when one raises; the first error
    // is raised again at the end.
    void Finalize();

    // Units recorded and not yet finalized.
    int UnitCount() const { return static_cast<int>(units_.size()); }

    // The module's own finalization check: raises Exception "Need call
    // dxFinalize before free library!" while units are recorded.
    void CheckFinalized() const;

private:
    struct Unit {
        TUnitProc initialization;
        TUnitProc finalization;
        bool initialized = false;
    };
    std::vector<Unit> units_;
};

// The loader of the module that calls it, created on first use so that
// units may record themselves from their static initialization. Hidden from
// other modules, so that every shared object and program has its own; code
// of the shared platform library itself must not call it.
[[gnu::visibility("hidden")]] inline TdxUnitsLoader& dxUnitsLoader() {
    static TdxUnitsLoader loader;
    return loader;
}

// The module's start routine and end of session run these.
[[gnu::visibility("hidden")]] inline void dxInitialize() { dxUnitsLoader().Initialize(); }

[[gnu::visibility("hidden")]] inline void dxFinalize() { dxUnitsLoader().Finalize(); }
