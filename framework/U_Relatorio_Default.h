#pragma once

// The first generation's report page: the company logo and the title in the
// page header, the product line, the print date and time and the page
// number in the page footer. It prints nothing for an empty dataset.

#include "platform/report/qrReport.h"

class TF_Relatorio_Default : public TQuickRep {
public:
    explicit TF_Relatorio_Default(TComponent* AOwner);

    TQRBand* QRBand2;
    TQRImage* QRImage1;
    TQRLabel* QRLabel1;
    TQRShape* QRShape1;
    TQRBand* QRBand4;
    TQRShape* QRShape2;
    TQRLabel* QRLabel4;
    TQRLabel* QRLabel5;
    TQRSysData* QRSysData1;
    TQRLabel* QRLabel6;
    TQRSysData* QRSysData2;

    void F_Relatorio_DefaultBeforePrint(TObject* Sender, bool& PrintReport);
};

extern TF_Relatorio_Default* F_Relatorio_Default;
