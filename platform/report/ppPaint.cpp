// Painting a generated page on any device, and a page as a picture.

#include "platform/report/ppEngine.h"
#include "platform/report/ppText.h"

#include <QColor>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>
#include <QRectF>

#include <cmath>

namespace ppengine {
namespace {

QPointF At(double xMm, double yMm) { return {xMm * referencePerMm, yMm * referencePerMm}; }

QRectF Rect(const Box& box) { return {At(box.left, box.top), At(box.left + box.width, box.top + box.height)}; }

}  // namespace

void PaintPage(QPainter& painter, const Page& page, double dpiX, double dpiY) {
    painter.save();
    painter.scale(dpiX / referenceDpi, dpiY / referenceDpi);
    for (const Fill& fill : page.fills) painter.fillRect(Rect(fill.box), QColor::fromRgb(fill.rgb));
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const Picture& picture : page.pictures) painter.drawImage(Rect(picture.box), picture.image);
    painter.setPen(Qt::black);
    for (const TextRun& run : page.texts) {
        if (run.clipped) painter.setClipRect(Rect(run.clip));
        else painter.setClipping(false);
        painter.setFont(ReferenceFont(run.font));
        painter.drawText(At(run.x, run.baseline), QString::fromStdString(run.text));
    }
    painter.setClipping(false);
    for (const Rule& rule : page.rules) {
        QPen pen(Qt::black, rule.weight * referenceDpi / 72);
        pen.setCapStyle(Qt::FlatCap);
        painter.setPen(pen);
        painter.drawLine(At(rule.x1, rule.y1), At(rule.x2, rule.y2));
    }
    painter.restore();
}

void PaintDocument(QPagedPaintDevice& device, const Document& document) {
    QPainter painter;
    if (!painter.begin(&device)) throw Exception("Cannot print \"" + document.name + "\"");
    for (std::size_t i = 0; i < document.pages.size(); ++i) {
        if (i > 0) device.newPage();
        PaintPage(painter, document.pages[i], device.logicalDpiX(), device.logicalDpiY());
    }
    painter.end();
}

QImage PageImage(const Document& document, std::size_t page, double dpi) {
    const QSize size(static_cast<int>(std::lround(document.PageWidth() * dpi / 25.4)),
                     static_cast<int>(std::lround(document.PageHeight() * dpi / 25.4)));
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    if (page < document.pages.size()) {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        PaintPage(painter, document.pages[page], dpi, dpi);
    }
    return image;
}

}  // namespace ppengine
