// The two routines of the host's freight-bill window that the library
// carries: the print routines run them on the host's window.

#include "hostapi/U_Fretes_CTRC.h"

void TF_Fretes_CTRC::AtualizaConsulta() {
    Q_Fretes->Close();
    Q_Fretes->ParamByName("Pendentes")->SetAsString(cbPendentes->Checked() ? "P" : " ");
    Q_Fretes->ParamByName("Impressos")->SetAsString(cbImpressos->Checked() ? "I" : " ");
    Q_Fretes->ParamByName("Cancelados")->SetAsString(cbCancelados->Checked() ? "C" : " ");
    Q_Fretes->ParamByName("Empresa")->SetAsFloat(DBLookupComboBox1->KeyValue().AsFloat());
    Q_Fretes->ParamByName("Data_Inicial")->SetAsDateTime(AdrockDateTimeEdit1->Date());
    Q_Fretes->ParamByName("Data_Final")->SetAsDateTime(AdrockDateTimeEdit2->Date());
    Q_Fretes->Open();
}

std::string TF_Fretes_CTRC::RemoveQuebraLinha(const std::string& texto) {
    std::string linha = texto;
    for (char& c : linha)
        if (c == '\r' || c == '\n') c = ' ';
    return linha;
}
