#pragma once

// The library's spine: its start routine, the hand-over of the host's
// database session, the tax-group entry and the end of the session. The C
// exports (Exports.cpp) call these.

#include "icms/U_Grupo_Icms.h"
#include "platform/db/Engine.h"
#include "platform/rtl/SysUtils.h"

namespace tulva {

// Run once when the library is loaded, after the units started.
void LibInit();
// Attaches the data module's database to the host's handle, with the host's
// session parameters and language. Errors return to the caller.
void DBSync(dbengine::hDBIDb handle);
// Creates the tax-group list window into F_Grupo_Icms and opens it; a modal
// run clears the global when it frees the window.
void executa_grupo_icms(bool modal);
// A modal form runs after the clock check and is freed; a modeless one is
// shown and lives on, hidden when closed, until the library is unloaded.
void AbreGrupoIcms(TF_Grupo_Icms* form, bool modal);
// The local and the server clock differ by more than three hours.
bool RelogioDivergente(TDateTime local, TDateTime servidor);
// Frees the library-wide objects, then finalizes the grid suite.
void LibExit();
// Run at unload, after the units' finalizations: the application object
// goes with the windows it still owns, unless the host's Qt application is
// gone already (a host that ended without unloading the library).
void LibUnload();

}  // namespace tulva
