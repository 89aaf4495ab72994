#pragma once

// The start-up and close-down of a module's units. A shared object lists its
// units and runs their initializations when it is loaded, each unit after
// the units it uses and otherwise in list order (the link order); at unload
// it runs their finalizations in the reverse order. Each shared object owns
// its own UnitList: nothing here is process-wide.

#include "platform/rtl/Platform.h"

#include <exception>
#include <span>
#include <string_view>
#include <vector>

struct UnitInfo {
    std::string_view name;
    std::span<const std::string_view> uses = {};  // names of units initialized before this one
    void (*initialization)() = nullptr;
    void (*finalization)() = nullptr;
};

class PLATFORM_API UnitList {
public:
    // Runs the initialization of every unit not yet initialized by this list.
    // A used unit that is neither in `units` nor initialized already, or a
    // cycle of uses, raises Exception before any initialization runs. When an
    // initialization raises, the units initialized by this call are finalized
    // again, in reverse, and the error goes on to the caller.
    void Initialize(std::span<const UnitInfo* const> units);

    // Runs the finalizations in the reverse order of the initializations and
    // forgets them; a second call does nothing. An error of one finalization
    // does not stop the others; the first goes on to the caller at the end.
    void Finalize();

    // The units initialized so far, in the order their initializations ran.
    const std::vector<const UnitInfo*>& Initialized() const { return initialized_; }

private:
    // Finalizes the units from position `first` on; returns the first error.
    std::exception_ptr FinalizeFrom(std::size_t first);

    std::vector<const UnitInfo*> initialized_;
};
