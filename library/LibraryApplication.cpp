// The library's one application object, made on first use and freed when
// the library says.

#include "library/LibraryApplication.h"

#include <utility>

namespace {

// Freed only by FreeLibraryApplication, at a moment the library chooses,
// never by a static destructor whose order against the unload is open.
TApplication* application = nullptr;

}  // namespace

TApplication& LibraryApplication() {
    if (!application) application = new TApplication();
    return *application;
}

void FreeLibraryApplication() { delete std::exchange(application, nullptr); }
