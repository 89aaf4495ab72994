#pragma once

// The library's own application object, distinct from the host's: it owns
// every form and the data module of the library, handles the errors that
// reach them and owns the library's message boxes.

#include "platform/vcl/Forms.h"

// Created on first use.
TApplication& LibraryApplication();
// Destroys it together with every window it still owns.
void FreeLibraryApplication();

// The library's one object of a kind, made into its global on its first use
// (loading the library builds no window) and owned by the application
// object; whoever frees it clears the global first.
template <class Object> Object& MadeOnFirstUse(Object*& global) {
    if (!global) global = new Object(&LibraryApplication());
    return *global;
}
