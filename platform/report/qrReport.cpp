// The second engine's page settings, printables, bands and report, with its
// preview, print and PDF export.

#include "platform/report/qrReport.h"

#include "platform/report/ppEngine.h"
#include "platform/report/qrPreview.h"

#include <QString>

#include <algorithm>

// --------------------------------------------------------------------- page

double TQRPage::InUnits(double tenths) const {
    switch (units_) {
        case Inches: return tenths / 254;
        case Pixels: return tenths / 254 * qrPixelsPerInch;
        case MM: break;
    }
    return tenths / 10;
}

double TQRPage::Tenths(double value) const {
    switch (units_) {
        case Inches: return value * 254;
        case Pixels: return value / qrPixelsPerInch * 254;
        case MM: break;
    }
    return value * 10;
}

double TQRPage::PageWidthMm() const { return (orientation_ == poPortrait ? width_ : length_) / 10; }

double TQRPage::PageLengthMm() const { return (orientation_ == poPortrait ? length_ : width_) / 10; }

double QRPixelsToMm(double pixels) { return pixels * 25.4 / qrPixelsPerInch; }

// -------------------------------------------------------------- printables

TQRPrintable::TQRPrintable(TQRBand* band) : TComponent(band) {}

TQRBand* TQRPrintable::Band() const { return static_cast<TQRBand*>(Owner()); }

TQuickRep* TQRPrintable::ParentReport() const { return Band()->ParentReport(); }

void TQRPrintable::SetBounds(int left, int top, int width, int height) {
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
}

TQRCustomLabel::TQRCustomLabel(TQRBand* band) : TQRPrintable(band) { font_.Assign(band->ParentReport()->Font()); }

TQRLabel::TQRLabel(TQRBand* band) : TQRCustomLabel(band) {}

TQRDBText::TQRDBText(TQRBand* band) : TQRCustomLabel(band) {}

void TQRDBText::SetDataSet(TDataSet* value) {
    if (dataSet_) dataSet_->RemoveFreeNotification(this);
    dataSet_ = value;
    if (dataSet_) dataSet_->FreeNotification(this);
}

std::string TQRDBText::PrintText() const {
    if (!dataSet_ || !dataSet_->Active()) return {};
    const TField* field = dataSet_->FindField(dataField_);
    return field ? field->DisplayText() : std::string();
}

void TQRDBText::Notification(TComponent* AComponent, TOperation Operation) {
    TQRCustomLabel::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent == dataSet_) dataSet_ = nullptr;
}

TQRSysData::TQRSysData(TQRBand* band) : TQRCustomLabel(band) {}

std::string TQRSysData::PrintText() const {
    const TQuickRep& report = *ParentReport();
    const TFormatSettings& settings = report.FormatSettings();
    switch (data_) {
        case qrsDateTime:
            return text_ + FormatDateTime(settings.ShortDateFormat + " " + settings.ShortTimeFormat,
                                          report.PrintStarted(), settings);
        case qrsDate: return text_ + DateToStr(report.PrintStarted(), settings);
        case qrsTime: return text_ + TimeToStr(report.PrintStarted(), settings);
        case qrsPageNumber: return text_ + std::to_string(report.PageNumber());
        case qrsReportTitle: break;
    }
    return text_ + report.ReportTitle();
}

TQRImage::TQRImage(TQRBand* band) : TQRPrintable(band) {}

TQRShape::TQRShape(TQRBand* band) : TQRPrintable(band) {}

// -------------------------------------------------------------------- bands

namespace {

// A printable added at run time sits this far below the band's top and
// reaches down to its bottom.
constexpr int newPrintableTop = 2;

}  // namespace

TQRBand::TQRBand(TQuickRep* report, TQRBandType bandType) : TComponent(report), bandType_(bandType) {}

TQuickRep* TQRBand::ParentReport() const { return static_cast<TQuickRep*>(Owner()); }

int TQRBand::Width() const {
    const TQRPage& page = ParentReport()->Page();
    const double widthMm = page.PageWidthMm() - page.LeftMarginMm() - page.RightMarginMm();
    // Whole pixels, as the designer shows the band.
    return static_cast<int>(widthMm / 25.4 * qrPixelsPerInch);
}

void TQRBand::PlaceAfterTheOthers(TQRPrintable& printable) const {
    int rightMost = 0;
    for (int i = 0; i < ComponentCount(); ++i) {
        const auto* other = dynamic_cast<const TQRPrintable*>(Components(i));
        if (other && other != &printable) rightMost = std::max(rightMost, other->Left() + other->Width());
    }
    printable.SetBounds(rightMost + 10, newPrintableTop, printable.Width(), std::max(1, height_ - newPrintableTop));
}

// ------------------------------------------------------------------- report

TQuickRep::TQuickRep(TComponent* AOwner) : TComponent(AOwner) {
    font_.SetName("Arial");
    font_.SetSize(8);
}

TQuickRep::~TQuickRep() = default;

void TQuickRep::SetDataSet(TDataSet* value) {
    if (dataSet_) dataSet_->RemoveFreeNotification(this);
    dataSet_ = value;
    if (dataSet_) dataSet_->FreeNotification(this);
}

const TFormatSettings& TQuickRep::FormatSettings() const {
    static const TFormatSettings brazilian;
    return formatSettings_ ? *formatSettings_ : brazilian;
}

std::vector<TQRBand*> TQuickRep::Bands(TQRBandType bandType) const {
    std::vector<TQRBand*> bands;
    for (int i = 0; i < ComponentCount(); ++i) {
        auto* band = dynamic_cast<TQRBand*>(Components(i));
        if (band && band->BandType() == bandType) bands.push_back(band);
    }
    return bands;
}

void TQuickRep::PreviewModal() {
    if (!Prepare()) return;
    TQRPreview preview(*this, *document_);
    preview.Run();
}

void TQuickRep::Print() {
    if (Prepare()) ppengine::PrintDocument(*document_);
}

void TQuickRep::ExportToPdf(const std::string& fileName) {
    if (Prepare()) ppengine::WritePdfFile(QString::fromStdString(fileName), *document_);
}

int TQuickRep::PageCount() const { return document_ ? static_cast<int>(document_->pages.size()) : 0; }

void TQuickRep::Notification(TComponent* AComponent, TOperation Operation) {
    TComponent::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent == dataSet_) dataSet_ = nullptr;
}
