// The C entry points of the host contract over the library's session code.

#include "plugin/Exports.h"

#include "plugin/Tulva.h"

void DBSync(void*, dbengine::hDBIDb handle, void*) { tulva::DBSync(handle); }

void executa_grupo_icms(void*, bool modal) { tulva::executa_grupo_icms(modal); }

void LibExit() { tulva::LibExit(); }
