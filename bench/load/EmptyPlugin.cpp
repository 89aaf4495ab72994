// The yardstick of the load benchmark: a plug-in over Qt Widgets with the
// host contract's exports, each doing nothing.

#include "hostapi/Exports.h"

void DBSync(void*, dbengine::hDBIDb, void*) {}

void executa_grupo_icms(void*, bool) {}

void LibExit() {}

void ex_Impressao_Frete_CTRC_Tavorine(TF_Fretes_CTRC**) {}

void ex_impressao_frete_ctrc_gundara(TF_Fretes_CTRC**) {}
