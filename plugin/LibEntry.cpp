// The plug-in's load and unload: the loader runs LibEntry when the host
// loads the shared object and LibUnload when the host unloads it.

#include "plugin/LibEntry.h"

#include "library/LibraryApplication.h"
#include "plugin/Tulva.h"
#include "platform/rtl/Units.h"
#include "services/ServiceUnits.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

namespace {

// Made at load and freed when the library ends, never by a static
// destructor: at the end of a process the exit handlers run before the
// loader's unload entry.
UnitList* libraryUnits = nullptr;

// Every unit of the library in link order; each starts after the units it
// uses.
std::vector<const UnitInfo*> AllUnits() { return ServiceUnits(); }

// An error here cannot reach the host as an exception: the loader is
// running us. The load then goes on with what did start, and says why.
template <class Step> void ReportFailure(const char* what, Step step) {
    try {
        step();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tulva: %s: %s\n", what, error.what());
    }
}

// An error of the start routine goes to the default error box of the
// library's application object; the load itself succeeds, and DBSync then
// refuses to run on a library that did not start.
void StartLibrary() {
    try {
        tulva::LibInit();
    } catch (...) {
        LibraryApplication().HandleException(nullptr);
    }
}

// Runs once, at the unload or, for a host that never unloads, at the
// process's exit, before the exit handlers free what the library still uses
// (whichever comes first; the other finds nothing left to do).
void EndLibrary() {
    const std::unique_ptr<UnitList> units(std::exchange(libraryUnits, nullptr));
    if (!units) return;
    ReportFailure("unload", [&units] { units->Finalize(); });
    ReportFailure("unload", [] { tulva::LibUnload(); });
}

__attribute__((constructor)) void LibEntry() {
    libraryUnits = new UnitList;
    ReportFailure("start-up", [] { libraryUnits->Initialize(AllUnits()); });
    StartLibrary();
    RegisterLibraryEnd();
}

__attribute__((destructor)) void LibUnload() { EndLibrary(); }

}  // namespace

// The handlers are the shared object's own: unloading it runs them (the
// first ends the library, the others find nothing left to do).
void RegisterLibraryEnd() { std::atexit(EndLibrary); }
