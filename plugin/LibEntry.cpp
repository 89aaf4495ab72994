// The plug-in's load and unload: the loader runs LibEntry when the host
// loads the shared object and LibUnload when the host unloads it.

#include "plugin/LibraryApplication.h"
#include "plugin/Tulva.h"
#include "platform/rtl/Units.h"
#include "services/ServiceUnits.h"

#include <cstdio>
#include <vector>

namespace {

UnitList& LibraryUnits() {
    static UnitList units;
    return units;
}

// Every unit of the library in link order; each starts after the units it
// uses.
std::vector<const UnitInfo*> AllUnits() {
    return ServiceUnits();
}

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

__attribute__((constructor)) void LibEntry() {
    ReportFailure("start-up", [] { LibraryUnits().Initialize(AllUnits()); });
    StartLibrary();
}

__attribute__((destructor)) void LibUnload() {
    ReportFailure("unload", [] { LibraryUnits().Finalize(); });
    ReportFailure("unload", [] { tulva::LibUnload(); });
}

}  // namespace
