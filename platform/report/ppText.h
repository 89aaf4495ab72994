#pragma once

// Text measurement for the layout, in millimetres. Fonts are sized in the
// pixels of a fixed reference resolution, unhinted, so that a page laid out
// once paints alike on the screen, in a PDF file and on a printer.

#include "platform/report/ppReport.h"

#include <QFont>
#include <QFontMetricsF>

#include <string>
#include <vector>

namespace ppengine {

// Dots per inch of the reference resolution.
inline constexpr double referenceDpi = 720;
inline constexpr double referencePerMm = referenceDpi / 25.4;

QFont ReferenceFont(const TppFont& font);

// Where a line of text starts in a box: against the edge its alignment
// names, so that a text wider than the box grows from that edge.
double AlignedLeft(TAlignment alignment, double boxLeft, double boxWidth, double lineWidth);

class TextMetrics {
public:
    explicit TextMetrics(const TppFont& font);

    double Width(const std::string& text) const;
    double Ascent() const;
    double LineSpacing() const;
    // The text's lines (at its line breaks), each wrapped at words within
    // width, a word longer than width at characters; an empty text is one
    // empty line.
    std::vector<std::string> Wrap(const std::string& text, double width) const;

private:
    QFont font_;
    QFontMetricsF metrics_;
};

}  // namespace ppengine
