// The second engine's layout: its bands and printables placed on the same
// pages as the first engine's.

#include "platform/report/ppEngine.h"
#include "platform/report/ppText.h"
#include "platform/report/qrReport.h"
#include "platform/vcl/QtBridge.h"

#include <QGuiApplication>

#include <algorithm>

namespace {

using ppengine::Box;
using ppengine::Page;

std::uint32_t RgbOf(TColor color) { return vcl::detail::ToQColor(color).rgb() & 0xFFFFFFu; }

TppFont PageFont(const TFont& font) {
    TppFont pageFont;
    pageFont.Name = font.Name();
    pageFont.Size = font.Size();
    pageFont.Bold = (font.Style() & fsBold) != 0;
    pageFont.Italic = (font.Style() & fsItalic) != 0;
    pageFont.Underline = (font.Style() & fsUnderline) != 0;
    return pageFont;
}

std::string FirstLine(const std::string& text) { return text.substr(0, text.find_first_of("\r\n")); }

// Where a band lies on the page, in millimetres, and how wide it is in
// pixels (the width printables aligned to it use).
struct BandPlace {
    double left = 0;
    double top = 0;
    int widthPixels = 0;

    Box BoxOf(double leftPx, double topPx, double widthPx, double heightPx) const {
        return {left + QRPixelsToMm(leftPx), top + QRPixelsToMm(topPx), QRPixelsToMm(widthPx), QRPixelsToMm(heightPx)};
    }
};

void EmitLabel(Page& page, const TQRCustomLabel& label, const BandPlace& band) {
    const int boxLeft = label.AlignToBand() ? 0 : label.Left();
    const int boxWidth = label.AlignToBand() ? band.widthPixels : label.Width();
    const Box box = band.BoxOf(boxLeft, label.Top(), boxWidth, label.Height());

    ppengine::TextRun run;
    run.font = PageFont(label.Font());
    run.text = FirstLine(label.PrintText());
    const ppengine::TextMetrics metrics(run.font);
    const double textWidth = metrics.Width(run.text);
    run.x = ppengine::AlignedLeft(label.Alignment(), box.left, box.width, textWidth);
    run.baseline = box.top + metrics.Ascent();
    run.clipped = !label.AutoSize();
    run.clip = {box.left, box.top, box.width, std::max(box.height, metrics.LineSpacing())};
    if (!label.Transparent()) {
        const Box filled = label.AutoSize() ? Box{run.x, box.top, textWidth, box.height} : box;
        page.fills.push_back({filled, RgbOf(label.Color())});
    }
    page.texts.push_back(std::move(run));
}

void EmitImage(Page& page, const TQRImage& image, const BandPlace& band) {
    const TBitmap& bitmap = image.Picture().Bitmap();
    if (bitmap.Empty()) return;
    if (!image.Transparent())
        page.fills.push_back(
            {band.BoxOf(image.Left(), image.Top(), image.Width(), image.Height()), RgbOf(image.Color())});
    const QImage& picture = bitmap.Data().image;
    if (image.Stretch()) {
        page.pictures.push_back({band.BoxOf(image.Left(), image.Top(), image.Width(), image.Height()), picture});
        return;
    }
    // At its own size, cut at the box.
    const int width = std::min(picture.width(), image.Width());
    const int height = std::min(picture.height(), image.Height());
    const int fromX = image.Center() ? (picture.width() - width) / 2 : 0;
    const int fromY = image.Center() ? (picture.height() - height) / 2 : 0;
    const int left = image.Left() + (image.Center() ? (image.Width() - width) / 2 : 0);
    const int top = image.Top() + (image.Center() ? (image.Height() - height) / 2 : 0);
    page.pictures.push_back({band.BoxOf(left, top, width, height), picture.copy(fromX, fromY, width, height)});
}

void EmitShape(Page& page, const TQRShape& shape, const BandPlace& band) {
    const Box box = band.BoxOf(shape.Left(), shape.Top(), shape.Width(), shape.Height());
    const double weight = shape.PenWidth() * 72.0 / qrPixelsPerInch;
    const double right = box.left + box.width;
    const double bottom = box.top + box.height;
    switch (shape.Shape()) {
        case qrsHorLine:
            page.rules.push_back({box.left, box.top + box.height / 2, right, box.top + box.height / 2, weight});
            return;
        case qrsVertLine:
            page.rules.push_back({box.left + box.width / 2, box.top, box.left + box.width / 2, bottom, weight});
            return;
        case qrsRectangle: break;
    }
    page.rules.push_back({box.left, box.top, right, box.top, weight});
    page.rules.push_back({right, box.top, right, bottom, weight});
    page.rules.push_back({box.left, bottom, right, bottom, weight});
    page.rules.push_back({box.left, box.top, box.left, bottom, weight});
}

void EmitBand(Page& page, const TQRBand& band, const BandPlace& place) {
    page.fills.push_back({place.BoxOf(0, 0, place.widthPixels, band.Height()), RgbOf(band.Color())});
    for (int i = 0; i < band.ComponentCount(); ++i) {
        const auto* printable = dynamic_cast<const TQRPrintable*>(band.Components(i));
        if (!printable || !printable->Enabled()) continue;
        if (const auto* label = dynamic_cast<const TQRCustomLabel*>(printable)) EmitLabel(page, *label, place);
        else if (const auto* image = dynamic_cast<const TQRImage*>(printable)) EmitImage(page, *image, place);
        else if (const auto* shape = dynamic_cast<const TQRShape*>(printable)) EmitShape(page, *shape, place);
    }
}

bool BandPrints(TQRBand& band) {
    if (!band.Enabled()) return false;
    bool printBand = true;
    if (band.BeforePrint) band.BeforePrint(&band, printBand);
    return printBand;
}

}  // namespace

// Fills pages top to bottom: the headers at the top of each page, the
// footer at its bottom, the detail bands between as long as they fit.
class QRPageMaker {
public:
    explicit QRPageMaker(TQuickRep& report) : report_(report), page_(report.Page()) {}

    ppengine::Document Make() {
        const bool portrait = page_.Orientation() == poPortrait;
        document_ = {portrait ? page_.PageWidthMm() : page_.PageLengthMm(),
                     portrait ? page_.PageLengthMm() : page_.PageWidthMm(),
                     page_.Orientation(),
                     report_.ReportTitle().empty() ? "Report" : report_.ReportTitle(),
                     {}};
        report_.pageNumber_ = 0;
        StartPage();
        TDataSet* dataSet = report_.DataSet();
        if (!dataSet) PrintDetails();
        else if (dataSet->Active()) PrintRows(*dataSet);
        EndPage(true);
        return std::move(document_);
    }

private:
    // Every row once; the user's current row is current again afterwards.
    void PrintRows(TDataSet& dataSet) {
        dataSet.DisableControls();
        const bool hadRows = !dataSet.IsEmpty();
        const TBookmark current = hadRows ? dataSet.GetBookmark() : TBookmark{};
        try {
            for (dataSet.First(); !dataSet.Eof(); dataSet.Next()) PrintDetails();
        } catch (...) {
            dataSet.EnableControls();
            throw;
        }
        if (hadRows && dataSet.BookmarkValid(current)) dataSet.GotoBookmark(current);
        dataSet.EnableControls();
    }

    void StartPage() {
        ++report_.pageNumber_;
        document_.pages.emplace_back();
        y_ = page_.TopMarginMm();
        pageHasDetail_ = false;
        if (report_.pageNumber_ > 1 || (report_.Options() & FirstPageHeader)) PrintAll(rbPageHeader);
        PrintAll(rbColumnHeader);
        double footerHeight = 0;
        for (const TQRBand* footer : report_.Bands(rbPageFooter))
            if (footer->Enabled()) footerHeight += QRPixelsToMm(footer->Height());
        footerTop_ = page_.PageLengthMm() - page_.BottomMarginMm() - footerHeight;
    }

    void EndPage(bool last) {
        if (last && !(report_.Options() & LastPageFooter)) return;
        y_ = footerTop_;
        PrintAll(rbPageFooter);
    }

    void PrintDetails() {
        for (TQRBand* detail : report_.Bands(rbDetail)) {
            if (!BandPrints(*detail)) continue;
            if (pageHasDetail_ && y_ + QRPixelsToMm(detail->Height()) > footerTop_) {
                EndPage(false);
                StartPage();
            }
            Emit(*detail);
            pageHasDetail_ = true;
        }
    }

    void PrintAll(TQRBandType bandType) {
        for (TQRBand* band : report_.Bands(bandType))
            if (BandPrints(*band)) Emit(*band);
    }

    void Emit(const TQRBand& band) {
        EmitBand(document_.pages.back(), band, {page_.LeftMarginMm(), y_, band.Width()});
        y_ += QRPixelsToMm(band.Height());
    }

    TQuickRep& report_;
    const TQRPage& page_;
    ppengine::Document document_;
    double y_ = 0;
    double footerTop_ = 0;
    bool pageHasDetail_ = false;
};

bool TQuickRep::Prepare() {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        throw Exception("A report needs the application's windowing system");
    document_.reset();
    bool printReport = true;
    if (BeforePrint) BeforePrint(this, printReport);
    if (!printReport) return false;
    if (!printIfEmpty_ && dataSet_ && (!dataSet_->Active() || dataSet_->IsEmpty())) return false;
    printStarted_ = Now();
    document_ = std::make_unique<ppengine::Document>(QRPageMaker(*this).Make());
    return true;
}
