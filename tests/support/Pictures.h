#pragma once

// What a picture of a window shows where its widgets lie: for the tests of
// the pictures the suites save, so that a blank one fails them.

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>

namespace tulva::testing {

// The picture as the file holds it.
inline QImage SavedPicture(const std::string& fileName) {
    return QImage(QString::fromStdString(fileName)).convertToFormat(QImage::Format_RGB32);
}

// The picture of a widget of this size with nothing on it.
inline QImage BlankPicture(const QSize& size) {
    QWidget blank;
    blank.resize(size);
    return blank.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Where the widget lies in the picture of the window it is in.
inline QRect AreaIn(const QWidget& window, const QWidget& widget) {
    return QRect(widget.mapTo(&window, QPoint(0, 0)), widget.size()).intersected(window.rect());
}

inline bool Near(QRgb pixel, const QColor& colour, int tolerance) {
    return std::abs(qRed(pixel) - colour.red()) <= tolerance && std::abs(qGreen(pixel) - colour.green()) <= tolerance &&
           std::abs(qBlue(pixel) - colour.blue()) <= tolerance;
}

// Whether something is drawn in the area: at least one pixel in a hundred
// is of another colour than the area's commonest one (its background).
inline bool Drawn(const QImage& picture, const QRect& area) {
    const QRect inside = area.intersected(picture.rect());
    if (inside.isEmpty()) return false;
    std::map<QRgb, int> counts;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) ++counts[picture.pixel(x, y)];
    int background = 0;
    for (const auto& [colour, count] : counts) background = std::max(background, count);
    const int pixels = inside.width() * inside.height();
    return (pixels - background) * 100 >= pixels;
}

// The bands of rows of the area that hold a pixel of about this colour:
// the lines of text written in it.
inline int InkedLines(const QImage& picture, const QRect& area, const QColor& ink, int tolerance = 80) {
    const QRect inside = area.intersected(picture.rect());
    int lines = 0;
    bool inLine = false;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        bool inked = false;
        for (int x = inside.left(); x <= inside.right() && !inked; ++x)
            inked = Near(picture.pixel(x, y), ink, tolerance);
        if (inked && !inLine) ++lines;
        inLine = inked;
    }
    return lines;
}

// The share of the area's pixels of about this colour, from 0 to 1.
inline double Share(const QImage& picture, const QRect& area, const QColor& colour, int tolerance = 8) {
    const QRect inside = area.intersected(picture.rect());
    if (inside.isEmpty()) return 0;
    int matching = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) matching += Near(picture.pixel(x, y), colour, tolerance);
    return static_cast<double>(matching) / (inside.width() * inside.height());
}

}  // namespace tulva::testing
