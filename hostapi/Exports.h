#pragma once

// The host contract: the C entry points of the plug-in, as the host looks
// them up with dlsym. Errors of an export leave it as C++ exceptions derived
// from Exception (the shared platform's class), which the host catches as
// `const Exception&`: the contract carries exceptions across the C boundary,
// as the original exports did. Host and plug-in must therefore be built with
// the same compiler run time and share the platform library.

#include "platform/db/Engine.h"

#define TULVA_EXPORT extern "C" __attribute__((visibility("default")))

// The host's freight-bill window (hostapi/U_Fretes_CTRC.h).
class TF_Fretes_CTRC;

// Only the handle is read; the other two arguments are part of the host's
// calling convention and unused.
TULVA_EXPORT void DBSync(void* unused1, dbengine::hDBIDb handle, void* unused2);
// Only the modal flag is read.
TULVA_EXPORT void executa_grupo_icms(void* unused, bool modal);
TULVA_EXPORT void LibExit();
// Print the bills selected in the host's freight-bill window, each export
// in its own layout (freightprint/); Form is the address of the host's
// variable that holds the window.
TULVA_EXPORT void ex_Impressao_Frete_CTRC_Tavorine(TF_Fretes_CTRC** Form);
TULVA_EXPORT void ex_impressao_frete_ctrc_gundara(TF_Fretes_CTRC** Form);

using DBSyncProc = decltype(&DBSync);
using ExecutaGrupoIcmsProc = decltype(&executa_grupo_icms);
using LibExitProc = decltype(&LibExit);
using ImpressaoFreteProc = decltype(&ex_Impressao_Frete_CTRC_Tavorine);
