// The first generation's report page and the logo it loads before
// printing.

#include "framework/U_Relatorio_Default.h"

#include "framework/PaginaDoRelatorio.h"

TF_Relatorio_Default* F_Relatorio_Default = nullptr;

TF_Relatorio_Default::TF_Relatorio_Default(TComponent* AOwner) : TQuickRep(AOwner) {
    PreparaPaginaRelatorio(*this, "F_Relatorio_Default");
    SetPrintIfEmpty(false);

    QRBand2 = NovaBanda(*this, "QRBand2", rbPageHeader, 56);
    QRImage1 = NovoLogotipo(*QRBand2, 2, 2, 146, 47);
    QRLabel1 = NovoRotulo(*QRBand2, "QRLabel1", "Título do Relatório", 0, 20, 14);
    QRLabel1->SetAlignment(taRightJustify);
    QRLabel1->SetAlignToBand(true);
    QRShape1 = NovaLinha(*QRBand2, "QRShape1", 49);

    QRBand4 = NovaBanda(*this, "QRBand4", rbPageFooter, 34);
    QRShape2 = NovaLinha(*QRBand4, "QRShape2", 0);
    QRLabel4 = NovoRotulo(*QRBand4, "QRLabel4", " TULVA - Sistemas Corporativos", 0, 4, 10);
    QRLabel5 = NovoRotulo(*QRBand4, "QRLabel5", "Emissão:", 425, 4, 10);
    QRSysData1 = NovoDadoSistema(*QRBand4, "QRSysData1", qrsDateTime, 484, 4, 120, 10);
    QRLabel6 = NovoRotulo(*QRBand4, "QRLabel6", "Página:", 632, 4, 10);
    QRSysData2 = NovoDadoSistema(*QRBand4, "QRSysData2", qrsPageNumber, 688, 4, 30, 10);
    QRSysData2->SetAlignment(taRightJustify);
    QRSysData2->SetAlignToBand(true);

    BeforePrint = [this](TObject* Sender, bool& PrintReport) { F_Relatorio_DefaultBeforePrint(Sender, PrintReport); };
}

void TF_Relatorio_Default::F_Relatorio_DefaultBeforePrint(TObject*, bool&) { CarregaLogotipoEmpresa(*QRImage1); }
