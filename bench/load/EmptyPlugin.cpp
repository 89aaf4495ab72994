// The yardstick of the load benchmark: a plug-in over Qt Widgets with the
// host contract's exports, each doing nothing.

#include "plugin/Exports.h"

void DBSync(void*, dbengine::hDBIDb, void*) {}

void executa_grupo_icms(void*, bool) {}

void LibExit() {}
