// The fifth generation's report page and the logo it loads before
// printing.

#include "framework/U_Relatorio_Default5.h"

#include "framework/PaginaDoRelatorio.h"

TF_Relatorio_Default5* F_Relatorio_Default5 = nullptr;

TF_Relatorio_Default5::TF_Relatorio_Default5(TComponent* AOwner) : TQuickRep(AOwner) {
    PreparaPaginaRelatorio(*this, "F_Relatorio_Default5");
    SetPrintIfEmpty(true);
    SetReportTitle("Visualização");

    QRBand2 = NovaBanda(*this, "QRBand2", rbPageHeader, 56);
    QRImage1 = NovoLogotipo(*QRBand2, 4, 2, 145, 47);
    QRLabel1 = NovoRotulo(*QRBand2, "QRLabel1", "Título do Relatório", 561, 26, 14);
    QRLabel1->SetAlignment(taRightJustify);
    QRLabel1->SetAlignToBand(true);
    QRShape2 = NovaLinha(*QRBand2, "QRShape2", 49);

    QRBand4 = NovaBanda(*this, "QRBand4", rbPageFooter, 34);
    ShapeRodape = NovaLinha(*QRBand4, "ShapeRodape", 4);
    QRLabel4 = NovoRotulo(*QRBand4, "QRLabel4", " TULVA - Sistemas Corporativos", 0, 8, 10);
    QRLabel5 = NovoRotulo(*QRBand4, "QRLabel5", "Emissão:", 388, 8, 10);
    QRSysData1 = NovoDadoSistema(*QRBand4, "QRSysData1", qrsDateTime, 446, 8, 120, 10);
    QRLabel6 = NovoRotulo(*QRBand4, "QRLabel6", "Página:", 624, 8, 10);
    QRSysData2 = NovoDadoSistema(*QRBand4, "QRSysData2", qrsPageNumber, 672, 8, 46, 10);
    QRSysData2->SetAlignment(taRightJustify);
    QRSysData2->SetAlignToBand(true);

    BeforePrint = [this](TObject* Sender, bool& PrintReport) { QuickRepBeforePrint(Sender, PrintReport); };
    QRBand2->BeforePrint = [this](TObject* Sender, bool& PrintBand) { QRBand2BeforePrint(Sender, PrintBand); };
}

void TF_Relatorio_Default5::QuickRepBeforePrint(TObject*, bool&) { CarregaLogotipoEmpresa(*QRImage1); }

void TF_Relatorio_Default5::QRBand2BeforePrint(TObject*, bool&) { CarregaLogotipoEmpresa(*QRImage1); }
