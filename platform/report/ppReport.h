#pragma once

// A banded report: a page header band printed at the top of every page, a
// page footer band closing every page at the bottom margin, group header and
// footer bands around the rows of each value of a group's break field, and a
// detail band printed once per row of the report's data pipeline (once when
// it has none), each holding labels, data texts, memos, lines, shapes,
// images, check boxes, system variables and subreports. Positions and sizes
// are in millimetres, relative to the band, whose left edge is the left edge
// of the printable area (the paper less its margins). A band's BeforePrint
// runs each time it is about to be laid out, so it may change its printables
// for the row.
//
// Print() runs BeforePrint, generates the pages and sends them to the
// device: "Screen" shows them in the preview window (ppPreview.h),
// "Printer" prints them without a dialog, "PDF" writes them into the file
// TextFileName, replacing it (refused unless AllowPrintToFile); the printer:
// - with the environment setting TULVA_PDF_DIR, always into a PDF file in
//   that folder (tests, demonstrations, installations without printers);
// - otherwise on the system's default printer;
// - with none configured, into a PDF file in the user's documents folder
//   (the temporary folder when there is none).
// The file is named after PrinterSetup().DocumentName; an existing file is
// never replaced: " (2)", " (3)" ... are added to the name instead. A job
// the spooler does not print raises, saying what became of it (Spooler.h).
// A Qt GUI application must exist.

#include "platform/rtl/Classes.h"
#include "platform/rtl/Platform.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Graphics.h"

#include <memory>
#include <string>
#include <vector>

// ------------------------------------------------------------- data pipeline

// The rows a pipeline reads: a dataset's cursor.
class PLATFORM_API IppRowSource {
public:
    virtual ~IppRowSource() = default;
    virtual void First() = 0;
    virtual bool Eof() const = 0;
    virtual void Next() = 0;
    // A field of the current row as shown (display format applied) ...
    virtual std::string DisplayText(const std::string& fieldName) const = 0;
    // ... and its whole value as text (a memo's text).
    virtual std::string AsString(const std::string& fieldName) const = 0;
    // Its value as a number; by default the text read in the Brazilian
    // settings, 0 when it is none.
    virtual double AsFloat(const std::string& fieldName) const;
};

class TDataSource;

// The report's access to a data source: the rows of its dataset while the
// dataset is open, from the first. Printing leaves the dataset's cursor
// after its last row.
class PLATFORM_API TppBDEPipeline : public TComponent {
public:
    explicit TppBDEPipeline(TComponent* AOwner);
    ~TppBDEPipeline() override;

    TDataSource* DataSource() const;
    void SetDataSource(TDataSource* dataSource);

    // Rows from elsewhere than a data source; not owned. Setting one drops
    // the data source, and the other way round.
    IppRowSource* RowSource() const { return rowSource_; }
    void SetRowSource(IppRowSource* rowSource);

    // Without rows to read the pipeline is at its end and every field empty.
    void First();
    bool Eof() const;
    void Next();
    std::string DisplayText(const std::string& fieldName) const;
    std::string AsString(const std::string& fieldName) const;
    double AsFloat(const std::string& fieldName) const;

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    class DataSourceRows;

    std::unique_ptr<DataSourceRows> dataSourceRows_;
    IppRowSource* rowSource_ = nullptr;
};

// --------------------------------------------------------------- printables

struct PLATFORM_API TppFont {
    std::string Name = "Arial";
    double Size = 10;  // points
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
};

class TppBand;

// Something printed on a band (its owner), in a box of millimetres.
class PLATFORM_API TppComponent : public TComponent {
public:
    explicit TppComponent(TppBand* band);

    TppBand* Band() const;

    double Left() const { return left_; }
    double Top() const { return top_; }
    double Width() const { return width_; }
    double Height() const { return height_; }
    void SetBounds(double left, double top, double width, double height);

    bool Visible() const { return visible_; }
    void SetVisible(bool visible) { visible_ = visible; }

private:
    double left_ = 0;
    double top_ = 0;
    double width_ = 20;
    double height_ = 5;
    bool visible_ = true;
};

// Text in a font, aligned within its box. What text it prints is up to the
// kind of component.
class PLATFORM_API TppTextComponent : public TppComponent {
public:
    using TppComponent::TppComponent;

    TppFont& Font() { return font_; }
    const TppFont& Font() const { return font_; }
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment) { alignment_ = alignment; }

    // The text as printed for the pipeline's current row.
    virtual std::string PrintText() const = 0;

private:
    TppFont font_;
    TAlignment alignment_ = taLeftJustify;
};

// Fixed text. An auto-sized label grows to its text from the edge its
// alignment keeps (the right edge when right-aligned); otherwise the text is
// cut at the box.
class PLATFORM_API TppLabel : public TppTextComponent {
public:
    explicit TppLabel(TppBand* band);

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption) { caption_ = caption; }
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize) { autoSize_ = autoSize; }

    std::string PrintText() const override { return caption_; }

private:
    std::string caption_;
    bool autoSize_ = true;
};

// A field of a pipeline's current row, as shown; with a DisplayFormat, its
// number formatted by FormatFloat in the Brazilian settings.
class PLATFORM_API TppDBText : public TppTextComponent {
public:
    explicit TppDBText(TppBand* band);

    TppBDEPipeline* DataPipeline() const { return pipeline_; }
    void SetDataPipeline(TppBDEPipeline* pipeline);
    const std::string& DataField() const { return dataField_; }
    void SetDataField(const std::string& field) { dataField_ = field; }
    const std::string& DisplayFormat() const { return displayFormat_; }
    void SetDisplayFormat(const std::string& format) { displayFormat_ = format; }

    std::string PrintText() const override;

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    TppBDEPipeline* pipeline_ = nullptr;
    std::string dataField_;
    std::string displayFormat_;
};

// A field's whole text (PrintText), wrapped between words within the box's
// width, keeping its line breaks and empty lines. A word is split at
// characters only when it is longer than the line, with or without
// CharWrap (kept as the layouts set it): a word that fits is never broken. A stretching memo grows downwards to hold
// every line (and its band with it, when the band's height is dynamic), continuing on the next page when the page ends;
// otherwise lines beyond its box are cut.
class PLATFORM_API TppDBMemo : public TppDBText {
public:
    explicit TppDBMemo(TppBand* band);

    std::string PrintText() const override;

    bool Stretch() const { return stretch_; }
    void SetStretch(bool stretch) { stretch_ = stretch; }
    bool CharWrap() const { return charWrap_; }
    void SetCharWrap(bool charWrap) { charWrap_ = charWrap; }

private:
    bool stretch_ = false;
    bool charWrap_ = false;
};

enum TppLinePosition { lpTop, lpBottom, lpLeft, lpRight };

// A line along one edge of its box.
class PLATFORM_API TppLine : public TppComponent {
public:
    explicit TppLine(TppBand* band);

    TppLinePosition Position() const { return position_; }
    void SetPosition(TppLinePosition position) { position_ = position; }
    double Weight() const { return weight_; }  // points
    void SetWeight(double weight) { weight_ = weight; }

private:
    TppLinePosition position_ = lpTop;
    double weight_ = 0.75;
};

// A box filled with a colour.
class PLATFORM_API TppShape : public TppComponent {
public:
    explicit TppShape(TppBand* band);

    TColor BrushColor() const { return brushColor_; }
    void SetBrushColor(TColor color) { brushColor_ = color; }

private:
    TColor brushColor_ = clWhite;
};

// A picture: stretched to its box, or at its own size (96 pixels to the
// inch) from the box's top-left corner, cut at the box.
class PLATFORM_API TppImage : public TppComponent {
public:
    explicit TppImage(TppBand* band);

    TPicture& Picture() { return picture_; }
    const TPicture& Picture() const { return picture_; }
    bool Stretch() const { return stretch_; }
    void SetStretch(bool stretch) { stretch_ = stretch; }

private:
    TPicture picture_;
    bool stretch_ = false;
};

// A square box in the middle of its box, ticked when the field's text is
// CheckedValue, in black.
class PLATFORM_API TmyDBCheckBox : public TppDBText {
public:
    explicit TmyDBCheckBox(TppBand* band);

    const std::string& CheckedValue() const { return checkedValue_; }
    void SetCheckedValue(const std::string& value) { checkedValue_ = value; }
    bool Checked() const;

private:
    std::string checkedValue_ = "1";
};

enum TppVarType { vtPrintDateTime, vtPageNoDesc };

// What the printing knows: the time it started (short date and long time of
// the Brazilian settings), or "Página n de m".
class PLATFORM_API TppSystemVariable : public TppTextComponent {
public:
    explicit TppSystemVariable(TppBand* band);

    TppVarType VarType() const { return varType_; }
    void SetVarType(TppVarType varType) { varType_ = varType; }

    // For the page of that number, of that many, of a print started then.
    std::string TextFor(int pageNo, int pageCount, TDateTime printStarted) const;
    // As laid out before the page count is known.
    std::string PrintText() const override;

private:
    TppVarType varType_ = vtPrintDateTime;
};

// -------------------------------------------------------------------- bands

enum TppPrintHeight { phStatic, phDynamic };

class TppReport;

// Its printables are the TppComponent objects it owns, printed in creation
// order.
class PLATFORM_API TppBand : public TComponent {
public:
    TppBand(TComponent* owner, TppPrintHeight printHeight);

    double Height() const { return height_; }
    void SetHeight(double height) { height_ = height; }
    // A dynamic band is as high as its printables need, at least Height.
    TppPrintHeight PrintHeight() const { return printHeight_; }
    void SetPrintHeight(TppPrintHeight printHeight) { printHeight_ = printHeight; }

    TNotifyEvent BeforePrint;

private:
    double height_ = 10;
    TppPrintHeight printHeight_;
};

// The rows of a child pipeline printed inside a band of the report: its
// title band once, then its detail band per row of its pipeline as it
// stands (open where the parent's row left it), from the subreport's top.
// Printables of its band below the subreport's top move down with it. A
// hidden subreport prints nothing.
class PLATFORM_API TppChildReport : public TComponent {
public:
    explicit TppChildReport(TComponent* owner);

    TppBand* TitleBand() const { return title_; }
    TppBand* DetailBand() const { return detail_; }
    TppBDEPipeline* DataPipeline() const { return pipeline_; }
    void SetDataPipeline(TppBDEPipeline* pipeline);

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    TppBand* title_;
    TppBand* detail_;
    TppBDEPipeline* pipeline_ = nullptr;
};

class PLATFORM_API TppSubReport : public TppComponent {
public:
    explicit TppSubReport(TppBand* band);

    TppChildReport* Report() const { return report_; }

private:
    TppChildReport* report_;
};

// A group of the report's rows: those with one value of the break field (as
// text) in a row; the header band prints before them, the footer band after.
// Groups nest in the order they are created, the first outermost.
class PLATFORM_API TppGroup : public TComponent {
public:
    explicit TppGroup(TppReport* report);

    const std::string& BreakName() const { return breakName_; }
    void SetBreakName(const std::string& field) { breakName_ = field; }
    TppBand* HeaderBand() const { return header_; }
    TppBand* FooterBand() const { return footer_; }

private:
    std::string breakName_;
    TppBand* header_;
    TppBand* footer_;
};

// ------------------------------------------------------------------- report

enum TppOrientation { poPortrait, poLandscape };

struct PLATFORM_API TppPrinterSetup {
    // A4 portrait.
    double PaperWidth = 210;
    double PaperHeight = 297;
    TppOrientation Orientation = poPortrait;
    double MarginLeft = 6.35;
    double MarginRight = 6.35;
    double MarginTop = 6.35;
    double MarginBottom = 6.35;
    // The print job's name; also names the PDF file of the printer device.
    std::string DocumentName = "Report";

    // The paper as it lies for the orientation.
    double PageWidth() const;
    double PageHeight() const;
};

inline constexpr const char* dtScreen = "Screen";
inline constexpr const char* dtPrinter = "Printer";
inline constexpr const char* dtPDF = "PDF";

namespace ppengine {
struct Document;
}

// A device that shows the pages a report generates for it: a viewer on a
// form (ppViewer.h).
class PLATFORM_API TppDevice {
public:
    virtual ~TppDevice() = default;
    virtual void ReceivePages(const ppengine::Document& pages) = 0;
};

class PLATFORM_API TppReport : public TComponent {
public:
    explicit TppReport(TComponent* AOwner);
    ~TppReport() override;

    TppBand* HeaderBand() const { return header_; }
    TppBand* DetailBand() const { return detail_; }
    TppBand* FooterBand() const { return footer_; }
    // Outermost first.
    std::vector<TppGroup*> Groups() const;

    TppBDEPipeline* DataPipeline() const { return pipeline_; }
    void SetDataPipeline(TppBDEPipeline* pipeline);

    TppPrinterSetup& PrinterSetup() { return printerSetup_; }
    const TppPrinterSetup& PrinterSetup() const { return printerSetup_; }

    // "Screen" (the default), "Printer" or "PDF"; raises Exception for
    // another. The device stays as set for every later Print.
    const std::string& DeviceType() const { return deviceType_; }
    void SetDeviceType(const std::string& deviceType);

    // Whether the file device may be used, and its file.
    bool AllowPrintToFile() const { return allowPrintToFile_; }
    void SetAllowPrintToFile(bool allow) { allowPrintToFile_ = allow; }
    const std::string& TextFileName() const { return textFileName_; }
    void SetTextFileName(const std::string& fileName) { textFileName_ = fileName; }

    // Runs first thing in Print, before any page is generated.
    TNotifyEvent BeforePrint;

    void Print();
    // Runs BeforePrint and generates the pages into the devices attached,
    // not into DeviceType's.
    void PrintToDevices();
    // A device stays attached until removed; it must not outlive the report
    // attached.
    void AddDevice(TppDevice* device);
    void RemoveDevice(TppDevice* device);

    // Pages of the last generation (0 before one).
    int PageCount() const;

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    TppBand* header_;
    TppBand* detail_;
    TppBand* footer_;
    TppBDEPipeline* pipeline_ = nullptr;
    TppPrinterSetup printerSetup_;
    std::string deviceType_ = dtScreen;
    bool allowPrintToFile_ = false;
    std::string textFileName_;
    std::unique_ptr<ppengine::Document> document_;
    std::vector<TppDevice*> devices_;

    void Generate();
};
