// The C entry points of the host contract over the library's session code.

#include "hostapi/Exports.h"

#include "freightprint/U_Impressao_Frete_CTRC_Gundara.h"
#include "freightprint/U_Impressao_Frete_CTRC_Tavorine.h"
#include "plugin/LibEntry.h"
#include "plugin/Tulva.h"

namespace {

TF_Fretes_CTRC*& VariavelDaJanela(TF_Fretes_CTRC** Form) {
    if (!Form) throw Exception("A janela dos fretes não foi informada.");
    return *Form;
}

// The end is registered again however the export ends.
template <class Step> void Export(Step step) {
    struct RegisterEnd {
        ~RegisterEnd() { RegisterLibraryEnd(); }
    } registerEnd;
    step();
}

}  // namespace

void DBSync(void*, dbengine::hDBIDb handle, void*) {
    Export([handle] { tulva::DBSync(handle); });
}

void executa_grupo_icms(void*, bool modal) {
    Export([modal] { tulva::executa_grupo_icms(modal); });
}

void LibExit() { Export(tulva::LibExit); }

void ex_Impressao_Frete_CTRC_Tavorine(TF_Fretes_CTRC** Form) {
    Export([Form] { ImprimeFreteCTRC_Tavorine(VariavelDaJanela(Form)); });
}

void ex_impressao_frete_ctrc_gundara(TF_Fretes_CTRC** Form) {
    Export([Form] { ImprimeFreteCTRC_Gundara(VariavelDaJanela(Form)); });
}
