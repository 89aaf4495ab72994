#pragma once

// Inside the report engine: the generated pages, how they are laid out and
// how one is painted. Every device paints the same pages with the same code.

#include "platform/report/ppReport.h"

#include <string>
#include <vector>

class QPainter;
class QPagedPaintDevice;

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

struct Page {
    std::vector<TextRun> texts;
    std::vector<Rule> rules;
};

struct Document {
    double paperWidth = 0;
    double paperHeight = 0;
    TppOrientation orientation = poPortrait;
    std::string name;
    std::vector<Page> pages;
};

// Lays the report out over its pipeline's rows (the cursor ends after the
// last row).
Document Generate(const TppReport& report);

// Paints a page on a device of the given resolution (dots per inch).
void PaintPage(QPainter& painter, const Page& page, double dpiX, double dpiY);

// Paints every page, one device page each.
void PaintDocument(QPagedPaintDevice& device, const Document& document);

// The printer device: ppReport.h tells where the pages go.
void PrintDocument(const Document& document);

// The screen device: the preview window.
void PreviewDocument(const Document& document);

} // namespace ppengine
