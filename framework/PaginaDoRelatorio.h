#pragma once

// What the two report bases share: their page, the printables of their
// page header and footer, the stand-by logo and the logo routine.

#include "platform/report/qrReport.h"

#include <string>

// A4 portrait, 10 mm margins, millimetres, the page header on the first page
// and the footer on the last, the preview maximised and fitting the page,
// dates in the library's format settings.
void PreparaPaginaRelatorio(TQuickRep& report, const std::string& formName);

// A band of the report, of the kind and height given.
TQRBand* NovaBanda(TQuickRep& report, const std::string& name, TQRBandType bandType, int height);

// A text of the given size; the title and the page number are placed against
// the band's right edge by the caller.
TQRLabel* NovoRotulo(TQRBand& band, const std::string& name, const std::string& caption, int left, int top, int size);
TQRSysData* NovoDadoSistema(TQRBand& band, const std::string& name, TQRSysDataType data, int left, int top, int width,
                            int size);
// A horizontal line across the band.
TQRShape* NovaLinha(TQRBand& band, const std::string& name, int top);
// The company's logo place, holding the stand-by picture.
TQRImage* NovoLogotipo(TQRBand& band, int left, int top, int width, int height);

// The logo routine: once per image (its tag marks it done), the current
// company's logo replaces the picture when the company has one; any error
// leaves the picture as it is.
void CarregaLogotipoEmpresa(TQRImage& image);
