#pragma once

// The fifth generation's report page: as the first's, with its own places;
// it prints an empty dataset too, under the title "Visualização".

#include "platform/report/qrReport.h"

class TF_Relatorio_Default5 : public TQuickRep {
public:
    explicit TF_Relatorio_Default5(TComponent* AOwner);

    TQRBand* QRBand2;
    TQRImage* QRImage1;
    TQRLabel* QRLabel1;
    TQRShape* QRShape2;
    TQRBand* QRBand4;
    TQRShape* ShapeRodape;
    TQRLabel* QRLabel4;
    TQRLabel* QRLabel5;
    TQRSysData* QRSysData1;
    TQRLabel* QRLabel6;
    TQRSysData* QRSysData2;

    void QuickRepBeforePrint(TObject* Sender, bool& PrintReport);
    void QRBand2BeforePrint(TObject* Sender, bool& PrintBand);
};

extern TF_Relatorio_Default5* F_Relatorio_Default5;
