#pragma once

// Inside the report engines: the generated pages, how they are laid out and
// how one is painted. Both engines make the same pages, and every device
// paints them with the same code.

#include "platform/report/PrintDestination.h"
#include "platform/report/ppReport.h"

#include <QImage>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class QPainter;
class QPagedPaintDevice;
class QString;

namespace ppengine {

// Positions in millimetres from the paper's top-left corner.
struct Box {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

// One line of text: its left end and baseline; cut at clip when it has one.
struct TextRun {
    double x = 0;
    double baseline = 0;
    std::string text;
    TppFont font;
    bool clipped = false;
    Box clip;
};

struct Rule {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    double weight = 0;  // points
};

// A band's background.
struct Fill {
    Box box;
    std::uint32_t rgb = 0xFFFFFF;
};

// A picture drawn into its box, stretched or not.
struct Picture {
    Box box;
    QImage image;
};

// Painted in this order: fills, pictures, texts, rules.
struct Page {
    std::vector<Fill> fills;
    std::vector<Picture> pictures;
    std::vector<TextRun> texts;
    std::vector<Rule> rules;
};

struct Document {
    double paperWidth = 0;
    double paperHeight = 0;
    TppOrientation orientation = poPortrait;
    std::string name;
    std::vector<Page> pages;

    // The paper as it lies for the orientation.
    double PageWidth() const { return orientation == poPortrait ? paperWidth : paperHeight; }
    double PageHeight() const { return orientation == poPortrait ? paperHeight : paperWidth; }
};

// Lays the report out over its pipeline's rows (the cursor ends after the
// last row), running the bands' BeforePrint as it goes.
Document Generate(TppReport& report);

// Paints a page on a device of the given resolution (dots per inch).
void PaintPage(QPainter& painter, const Page& page, double dpiX, double dpiY);

// Paints every page, one device page each.
void PaintDocument(QPagedPaintDevice& device, const Document& document);

// A page (0-based) as a picture on white paper, at the resolution given.
QImage PageImage(const Document& document, std::size_t page, double dpi);

// The printer device: ppReport.h tells where the pages go; the PDF written
// in the printer's place, if any. A job the spooler does not print raises.
PrintedWhere PrintDocument(const Document& document);

// The file device: every page into that PDF file, replacing it once it is
// whole; a failed write leaves the file as it was.
void WritePdfFile(const QString& path, const Document& document);

// The screen device: the preview window.
void PreviewDocument(const Document& document);

}  // namespace ppengine
