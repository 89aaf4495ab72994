// The report bases' shared page: bands, labels, lines and the logo, the
// company's or a drawn stand-in.

#include "framework/PaginaDoRelatorio.h"

#include "framework/FormFrame.h"
#include "library/LibraryFormat.h"
#include "library/U_TULVA.h"

namespace {

// A neutral emblem: a navy square with rising bars beside three grey lines,
// on a pale card; drawn at twice the printed size for sharp printing.
void DesenhaLogotipoPadrao(TBitmap& picture, int width, int height) {
    const double w = width * 2.0;
    const double h = height * 2.0;
    picture.SetSize(static_cast<int>(w), static_cast<int>(h));
    TCanvas canvas(picture);
    canvas.Brush().SetGradient(0, h, RGB(0xF4, 0xF6, 0xFA), RGB(0xDD, 0xE3, 0xEE));
    canvas.RoundRect(1, 1, w - 1, h - 1, 10);
    const double side = h - 16;
    canvas.Brush().SetGradient(8, 8 + side, RGB(0x2B, 0x4C, 0x86), RGB(0x14, 0x2A, 0x52));
    canvas.RoundRect(8, 8, 8 + side, 8 + side, 8);
    canvas.Brush().SetColor(clWhite);
    const double bar = side / 7;
    for (int i = 0; i < 3; ++i) {
        const double left = 8 + bar * (1 + 2 * i);
        const double top = 8 + side * (0.55 - 0.17 * i);
        canvas.RoundRect(left, top, left + bar, 8 + side - bar, 2);
    }
    canvas.Brush().SetColor(RGB(0x8A, 0x96, 0xA8));
    const double textLeft = 8 + side + 14;
    for (int i = 0; i < 3; ++i) {
        const double top = 14 + i * (side - 12) / 3;
        const double right = w - 12 - (i == 0 ? 0 : 22 * i);
        canvas.RoundRect(textLeft, top, right, top + (i == 0 ? 12 : 8), 4);
    }
}

}  // namespace

void PreparaPaginaRelatorio(TQuickRep& report, const std::string& formName) {
    SetFormName(report, formName);
    TQRPage& page = report.Page();
    page.SetUnits(MM);
    page.SetOrientation(poPortrait);
    page.SetWidth(210);
    page.SetLength(297);
    page.SetLeftMargin(10);
    page.SetRightMargin(10);
    page.SetTopMargin(10);
    page.SetBottomMargin(10);
    report.SetOptions(FirstPageHeader | LastPageFooter);
    report.SetPreviewInitialState(qrPreviewMaximized);
    report.SetPrevInitialZoom(qrZoomToFit);
    report.SetFormatSettings(&LibraryFormatSettings());
}

TQRBand* NovaBanda(TQuickRep& report, const std::string& name, TQRBandType bandType, int height) {
    auto* band = new TQRBand(&report, bandType);
    band->SetName(name);
    band->SetHeight(height);
    return band;
}

TQRLabel* NovoRotulo(TQRBand& band, const std::string& name, const std::string& caption, int left, int top, int size) {
    auto* label = new TQRLabel(&band);
    label->SetName(name);
    label->SetCaption(caption);
    label->SetLeft(left);
    label->SetTop(top);
    label->Font().SetSize(size);
    return label;
}

TQRSysData* NovoDadoSistema(TQRBand& band, const std::string& name, TQRSysDataType data, int left, int top, int width,
                            int size) {
    auto* sysData = new TQRSysData(&band);
    sysData->SetName(name);
    sysData->SetData(data);
    sysData->SetBounds(left, top, width, 17);
    sysData->Font().SetSize(size);
    return sysData;
}

TQRShape* NovaLinha(TQRBand& band, const std::string& name, int top) {
    auto* line = new TQRShape(&band);
    line->SetName(name);
    line->SetShape(qrsHorLine);
    line->SetBounds(0, top, band.Width(), 1);
    return line;
}

TQRImage* NovoLogotipo(TQRBand& band, int left, int top, int width, int height) {
    auto* image = new TQRImage(&band);
    image->SetName("QRImage1");
    image->SetBounds(left, top, width, height);
    image->SetStretch(true);
    DesenhaLogotipoPadrao(image->Picture().Bitmap(), width, height);
    return image;
}

void CarregaLogotipoEmpresa(TQRImage& image) {
    if (!image.Enabled() || image.Tag() != 0) return;
    image.SetTag(1);
    if (const std::unique_ptr<TBitmap> logotipo = LogotipoEmpresa()) image.Picture().Assign(*logotipo);
}
