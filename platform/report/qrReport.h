#pragma once

// The second banded report engine, in the manner of QuickReport: a report
// with its page settings and bands of four kinds, each holding printables
// placed in screen pixels at zoom 100 (96 to the inch), relative to their
// band. Every band is as wide as the page less its margins.
//
// Printing makes pages top to bottom: the page header at the top of every
// page (of the first page too with FirstPageHeader), the column header under
// it, the detail band once per row of the report's dataset (once without a
// dataset) as long as it fits above the page footer, which closes every page
// at the bottom margin (the last page too with LastPageFooter). A disabled
// band or printable prints nothing; a band's BeforePrint may refuse it each
// time it is about to print.
//
// The devices are the first engine's (ppReport.h): PreviewModal shows the
// pages in the preview window (qrPreview.h), Print sends them to the printer
// device (a PDF file in TULVA_PDF_DIR when that is set), ExportToPdf writes
// them into a file. A Qt GUI application must exist.

#include "platform/db/DB.h"
#include "platform/report/ppReport.h"
#include "platform/rtl/Classes.h"
#include "platform/rtl/Platform.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Graphics.h"

#include <functional>
#include <memory>
#include <string>

class TQRBand;
class TQuickRep;

namespace ppengine {
struct Document;
}

// ------------------------------------------------------------------- page

using TPrinterOrientation = TppOrientation;

enum TQRUnit { MM, Inches, Pixels };

// The paper and its margins, kept in tenths of a millimetre and read and
// written in Units. Width and Length are the paper's as it stands upright;
// the orientation turns it.
class PLATFORM_API TQRPage {
public:
    TPrinterOrientation Orientation() const { return orientation_; }
    void SetOrientation(TPrinterOrientation value) { orientation_ = value; }
    TQRUnit Units() const { return units_; }
    void SetUnits(TQRUnit value) { units_ = value; }

    double Width() const { return InUnits(width_); }
    void SetWidth(double value) { width_ = Tenths(value); }
    double Length() const { return InUnits(length_); }
    void SetLength(double value) { length_ = Tenths(value); }
    double LeftMargin() const { return InUnits(left_); }
    void SetLeftMargin(double value) { left_ = Tenths(value); }
    double RightMargin() const { return InUnits(right_); }
    void SetRightMargin(double value) { right_ = Tenths(value); }
    double TopMargin() const { return InUnits(top_); }
    void SetTopMargin(double value) { top_ = Tenths(value); }
    double BottomMargin() const { return InUnits(bottom_); }
    void SetBottomMargin(double value) { bottom_ = Tenths(value); }

    // In millimetres, as the paper lies.
    double PageWidthMm() const;
    double PageLengthMm() const;
    double LeftMarginMm() const { return left_ / 10; }
    double RightMarginMm() const { return right_ / 10; }
    double TopMarginMm() const { return top_ / 10; }
    double BottomMarginMm() const { return bottom_ / 10; }

private:
    double InUnits(double tenths) const;
    double Tenths(double value) const;

    // A4 with 10 mm all round.
    double width_ = 2100;
    double length_ = 2970;
    double left_ = 100;
    double right_ = 100;
    double top_ = 100;
    double bottom_ = 100;
    TPrinterOrientation orientation_ = poPortrait;
    TQRUnit units_ = MM;
};

// Pixels at zoom 100 and millimetres.
inline constexpr double qrPixelsPerInch = 96;
PLATFORM_API double QRPixelsToMm(double pixels);

// -------------------------------------------------------------- printables

// Something printed on a band (its owner), in a box of pixels. A printable
// that is not transparent fills its box with its colour.
class PLATFORM_API TQRPrintable : public TComponent {
public:
    explicit TQRPrintable(TQRBand* band);

    TQRBand* Band() const;
    TQuickRep* ParentReport() const;

    int Left() const { return left_; }
    void SetLeft(int value) { left_ = value; }
    int Top() const { return top_; }
    void SetTop(int value) { top_ = value; }
    int Width() const { return width_; }
    void SetWidth(int value) { width_ = value; }
    int Height() const { return height_; }
    void SetHeight(int value) { height_ = value; }
    void SetBounds(int left, int top, int width, int height);

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool value) { enabled_ = value; }
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment value) { alignment_ = value; }
    // The box is the whole band's width, so the alignment places the
    // printable against the band's edge (or centre).
    bool AlignToBand() const { return alignToBand_; }
    void SetAlignToBand(bool value) { alignToBand_ = value; }
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool value) { transparent_ = value; }
    TColor Color() const { return color_; }
    void SetColor(TColor value) { color_ = value; }

private:
    int left_ = 0;
    int top_ = 0;
    int width_ = 65;
    int height_ = 17;
    bool enabled_ = true;
    TAlignment alignment_ = taLeftJustify;
    bool alignToBand_ = false;
    bool transparent_ = false;
    TColor color_ = clWhite;
};

// One line of text in a font (the report's when created). An auto-sized
// text grows from the edge its alignment keeps; otherwise it is cut at its
// box.
class PLATFORM_API TQRCustomLabel : public TQRPrintable {
public:
    explicit TQRCustomLabel(TQRBand* band);

    TFont& Font() { return font_; }
    const TFont& Font() const { return font_; }
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool value) { autoSize_ = value; }

    // The text as printed now (the dataset's current row, the page).
    virtual std::string PrintText() const = 0;

private:
    TFont font_;
    bool autoSize_ = true;
};

class PLATFORM_API TQRLabel : public TQRCustomLabel {
public:
    explicit TQRLabel(TQRBand* band);

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& value) { caption_ = value; }
    std::string PrintText() const override { return caption_; }

private:
    std::string caption_;
};

// A field of the dataset's current row as shown; empty while the dataset is
// closed or has no such field.
class PLATFORM_API TQRDBText : public TQRCustomLabel {
public:
    explicit TQRDBText(TQRBand* band);

    TDataSet* DataSet() const { return dataSet_; }
    void SetDataSet(TDataSet* value);
    const std::string& DataField() const { return dataField_; }
    void SetDataField(const std::string& value) { dataField_ = value; }
    std::string PrintText() const override;

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    TDataSet* dataSet_ = nullptr;
    std::string dataField_;
};

enum TQRSysDataType { qrsDateTime, qrsDate, qrsTime, qrsPageNumber, qrsReportTitle };

// What the printing knows: the time it started (in the report's format
// settings; the date and time as the short date and the short time), the
// page number, the report's title; after Text.
class PLATFORM_API TQRSysData : public TQRCustomLabel {
public:
    explicit TQRSysData(TQRBand* band);

    TQRSysDataType Data() const { return data_; }
    void SetData(TQRSysDataType value) { data_ = value; }
    const std::string& Text() const { return text_; }
    void SetText(const std::string& value) { text_ = value; }
    std::string PrintText() const override;

private:
    TQRSysDataType data_ = qrsDateTime;
    std::string text_;
};

// A picture: stretched to its box, or at its own size from the box's
// top-left corner (centred in it with Center).
class PLATFORM_API TQRImage : public TQRPrintable {
public:
    explicit TQRImage(TQRBand* band);

    TPicture& Picture() { return picture_; }
    const TPicture& Picture() const { return picture_; }
    bool Stretch() const { return stretch_; }
    void SetStretch(bool value) { stretch_ = value; }
    bool Center() const { return center_; }
    void SetCenter(bool value) { center_ = value; }

private:
    TPicture picture_;
    bool stretch_ = false;
    bool center_ = false;
};

enum TQRShapeType { qrsHorLine, qrsVertLine, qrsRectangle };

// A line through the middle of its box, or the box's outline, in a pen of
// PenWidth pixels.
class PLATFORM_API TQRShape : public TQRPrintable {
public:
    explicit TQRShape(TQRBand* band);

    TQRShapeType Shape() const { return shape_; }
    void SetShape(TQRShapeType value) { shape_ = value; }
    int PenWidth() const { return penWidth_; }
    void SetPenWidth(int value) { penWidth_ = value; }

private:
    TQRShapeType shape_ = qrsRectangle;
    int penWidth_ = 1;
};

// -------------------------------------------------------------------- bands

enum TQRBandType { rbPageHeader, rbColumnHeader, rbDetail, rbPageFooter };

// PrintBand starts true; false leaves the band out this time.
using TQRBandBeforePrintEvent = std::function<void(TObject* Sender, bool& PrintBand)>;

// Its printables are the TQRPrintable objects it owns, printed in creation
// order.
class PLATFORM_API TQRBand : public TComponent {
public:
    TQRBand(TQuickRep* report, TQRBandType bandType);

    TQuickRep* ParentReport() const;
    TQRBandType BandType() const { return bandType_; }
    int Height() const { return height_; }
    void SetHeight(int value) { height_ = value; }
    // The page's width less its margins: it follows the orientation.
    int Width() const;
    TColor Color() const { return color_; }
    void SetColor(TColor value) { color_ = value; }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool value) { enabled_ = value; }

    // A new printable of the band, placed 10 pixels to the right of the
    // right edge of the right-most printable already on it (the first 10
    // pixels from the band's left edge), 2 pixels below the band's top and
    // down to its bottom.
    template <class Printable> Printable* AddPrintable() {
        auto* printable = new Printable(this);
        PlaceAfterTheOthers(*printable);
        return printable;
    }

    TQRBandBeforePrintEvent BeforePrint;

private:
    void PlaceAfterTheOthers(TQRPrintable& printable) const;

    TQRBandType bandType_;
    int height_ = 40;
    TColor color_ = clWhite;
    bool enabled_ = true;
};

// ------------------------------------------------------------------- report

enum TQROption : unsigned { FirstPageHeader = 1u << 0, LastPageFooter = 1u << 1 };
// A combination of TQROption values.
using TQROptions = unsigned;

enum TQRPreviewState { qrPreviewNormal, qrPreviewMaximized };
enum TQRZoomState { qrZoomToFit, qrZoomToWidth, qrZoom100 };

// PrintReport starts true; false prints nothing.
using TQRReportBeforePrintEvent = std::function<void(TObject* Sender, bool& PrintReport)>;

class PLATFORM_API TQuickRep : public TComponent {
public:
    explicit TQuickRep(TComponent* AOwner);
    ~TQuickRep() override;

    TQRPage& Page() { return page_; }
    const TQRPage& Page() const { return page_; }
    TQROptions Options() const { return options_; }
    void SetOptions(TQROptions value) { options_ = value; }

    TDataSet* DataSet() const { return dataSet_; }
    void SetDataSet(TDataSet* value);
    // Whether a dataset without rows (or closed) still makes a page.
    bool PrintIfEmpty() const { return printIfEmpty_; }
    void SetPrintIfEmpty(bool value) { printIfEmpty_ = value; }

    // The font every printable starts with.
    TFont& Font() { return font_; }
    const TFont& Font() const { return font_; }
    // The preview's caption and the print job's name.
    const std::string& ReportTitle() const { return reportTitle_; }
    void SetReportTitle(const std::string& value) { reportTitle_ = value; }
    // The date and time texts; not owned (the Brazilian settings when none).
    const TFormatSettings& FormatSettings() const;
    void SetFormatSettings(const TFormatSettings* value) { formatSettings_ = value; }

    TQRPreviewState PreviewInitialState() const { return previewInitialState_; }
    void SetPreviewInitialState(TQRPreviewState value) { previewInitialState_ = value; }
    TQRZoomState PrevInitialZoom() const { return prevInitialZoom_; }
    void SetPrevInitialZoom(TQRZoomState value) { prevInitialZoom_ = value; }

    // Runs first thing whenever pages are to be made.
    TQRReportBeforePrintEvent BeforePrint;

    // Shows the pages in the preview window until it is closed.
    void PreviewModal();
    void Print();
    void ExportToPdf(const std::string& fileName);

    // While pages are made, the page being made; then the last one's.
    int PageNumber() const { return pageNumber_; }
    // When the last printing started.
    TDateTime PrintStarted() const { return printStarted_; }
    // Pages of the last printing (0 before one, or when nothing printed).
    int PageCount() const;

    // The report's bands of a kind, in creation order.
    std::vector<TQRBand*> Bands(TQRBandType bandType) const;

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    friend class QRPageMaker;
    // Runs BeforePrint and makes the pages; false when nothing is printed.
    bool Prepare();

    TQRPage page_;
    TQROptions options_ = FirstPageHeader | LastPageFooter;
    TDataSet* dataSet_ = nullptr;
    bool printIfEmpty_ = true;
    TFont font_;
    std::string reportTitle_;
    const TFormatSettings* formatSettings_ = nullptr;
    TQRPreviewState previewInitialState_ = qrPreviewMaximized;
    TQRZoomState prevInitialZoom_ = qrZoomToFit;
    int pageNumber_ = 0;
    TDateTime printStarted_ = 0;
    std::unique_ptr<ppengine::Document> document_;
};
