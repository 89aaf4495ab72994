// Text measured and wrapped in the reference font, in millimetres.

#include "platform/report/ppText.h"

#include <QString>
#include <QStringList>
#include <QTextLayout>
#include <QTextOption>

#include <cmath>

namespace ppengine {
namespace {

// A wrapped line keeps the blanks it starts with, not those it broke at.
std::string WithoutTrailingBlanks(QString line) {
    while (!line.isEmpty() && line.back().isSpace()) line.chop(1);
    return line.toStdString();
}

}  // namespace

QFont ReferenceFont(const TppFont& font) {
    QFont qfont(QString::fromStdString(font.Name));
    qfont.setPixelSize(static_cast<int>(std::lround(font.Size * referenceDpi / 72)));
    qfont.setBold(font.Bold);
    qfont.setItalic(font.Italic);
    qfont.setUnderline(font.Underline);
    qfont.setHintingPreference(QFont::PreferNoHinting);
    return qfont;
}

double AlignedLeft(TAlignment alignment, double boxLeft, double boxWidth, double lineWidth) {
    switch (alignment) {
        case taRightJustify: return boxLeft + boxWidth - lineWidth;
        case taCenter: return boxLeft + (boxWidth - lineWidth) / 2;
        case taLeftJustify: break;
    }
    return boxLeft;
}

TextMetrics::TextMetrics(const TppFont& font) : font_(ReferenceFont(font)), metrics_(font_) {}

double TextMetrics::Width(const std::string& text) const {
    return metrics_.horizontalAdvance(QString::fromStdString(text)) / referencePerMm;
}

double TextMetrics::Ascent() const { return metrics_.ascent() / referencePerMm; }

double TextMetrics::LineSpacing() const { return metrics_.lineSpacing() / referencePerMm; }

std::vector<std::string> TextMetrics::Wrap(const std::string& text, double width) const {
    QString all = QString::fromStdString(text);
    all.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    std::vector<std::string> lines;
    for (const QString& paragraph : all.split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, font_);
        layout.setTextOption(option);
        layout.beginLayout();
        bool empty = true;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width * referencePerMm);
            lines.push_back(WithoutTrailingBlanks(paragraph.mid(line.textStart(), line.textLength())));
            empty = false;
        }
        layout.endLayout();
        if (empty) lines.emplace_back();
    }
    return lines;
}

}  // namespace ppengine
