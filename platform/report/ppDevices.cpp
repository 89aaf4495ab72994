// Where a printed document goes (PrintDestination.h decides): its PDF to
// the spooler, or a PDF file written whole.

#include "platform/report/ppEngine.h"
#include "platform/report/PrintDestination.h"
#include "platform/report/Spooler.h"
#include "platform/rtl/WholeFile.h"

#include <QBuffer>
#include <QFile>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

namespace ppengine {
namespace {

QPageLayout PageLayout(const Document& document) {
    return QPageLayout(QPageSize(QSizeF(document.paperWidth, document.paperHeight), QPageSize::Millimeter),
                       document.orientation == poPortrait ? QPageLayout::Portrait : QPageLayout::Landscape,
                       QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

// The pages as a PDF on the device; false when it cannot take them.
bool WritePdf(QIODevice& device, const Document& document) {
    QPdfWriter writer(&device);
    writer.setTitle(QString::fromStdString(document.name));
    writer.setPageLayout(PageLayout(document));
    try {
        PaintDocument(writer, document);
    } catch (const Exception&) {
        return false;
    }
    return true;
}

}  // namespace

void WritePdfFile(const QString& path, const Document& document) {
    const bool written = WriteWholeFile(path.toStdString(), [&](const std::string& temporary) {
        // A writer given only the file's name would not tell a failed write.
        QFile file(QString::fromStdString(temporary));
        if (!file.open(QIODevice::WriteOnly) || !WritePdf(file, document)) return false;
        file.close();
        return file.error() == QFileDevice::NoError;
    });
    if (!written) throw Exception("Cannot create file \"" + path.toStdString() + "\"");
}

PrintedWhere PrintDocument(const Document& document) {
    SpoolerWait wait;
    const std::optional<PdfInPrinterPlace> pdf =
        PdfInsteadOfPrinter(document.name, [&] { return SpoolerWithoutDefaultQueue(wait); });
    if (pdf) {
        WritePdfFile(QString::fromStdString(pdf->path), document);
        return {pdf, {}};
    }
    QBuffer pages;
    pages.open(QIODevice::WriteOnly);
    if (!WritePdf(pages, document)) throw Exception("Cannot print \"" + document.name + "\"");
    return {std::nullopt, SendToSpooler(wait, document.name, "", kSpoolerPdf, pages.data().toStdString())};
}

}  // namespace ppengine
