#pragma once

// The host contract: the C entry points of the plug-in, as the host looks
// them up with dlsym. Errors of an export leave it as C++ exceptions derived
// from Exception (the shared platform's class), which the host catches as
// `const Exception&`: the contract carries exceptions across the C boundary,
// as the original exports did. Host and plug-in must therefore be built with
// the same compiler run time and share the platform library.

#include "platform/db/Engine.h"

#define TULVA_EXPORT extern "C" __attribute__((visibility("default")))

// Only the handle is read; the first and last arguments are the host's
// application and screen objects, which the library does not use.
TULVA_EXPORT void DBSync(void* application, dbengine::hDBIDb handle, void* screen);
// Only the modal flag is read.
TULVA_EXPORT void executa_grupo_icms(void* application, bool modal);
TULVA_EXPORT void LibExit();

using DBSyncProc = decltype(&DBSync);
using ExecutaGrupoIcmsProc = decltype(&executa_grupo_icms);
using LibExitProc = decltype(&LibExit);
