// Where a printed document goes (PrintDestination.h decides), and a PDF
// file written whole where the caller names.

#include "platform/report/ppEngine.h"
#include "platform/report/PrintDestination.h"
#include "platform/rtl/WholeFile.h"

#include <QFile>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

namespace ppengine {
namespace {

QPageLayout PageLayout(const Document& document) {
    return QPageLayout(QPageSize(QSizeF(document.paperWidth, document.paperHeight), QPageSize::Millimeter),
                       document.orientation == poPortrait ? QPageLayout::Portrait : QPageLayout::Landscape,
                       QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

void PrintOn(const QPrinterInfo& printerInfo, const Document& document) {
    QPrinter printer(printerInfo, QPrinter::HighResolution);
    printer.setDocName(QString::fromStdString(document.name));
    printer.setFullPage(true);
    printer.setPageLayout(PageLayout(document));
    PaintDocument(printer, document);
}

}  // namespace

void WritePdfFile(const QString& path, const Document& document) {
    const bool written = WriteWholeFile(path.toStdString(), [&](const std::string& temporary) {
        // A writer given only the file's name would not tell a failed write.
        QFile file(QString::fromStdString(temporary));
        if (!file.open(QIODevice::WriteOnly)) return false;
        QPdfWriter writer(&file);
        writer.setTitle(QString::fromStdString(document.name));
        writer.setPageLayout(PageLayout(document));
        try {
            PaintDocument(writer, document);
        } catch (const Exception&) {
            return false;
        }
        file.close();
        return file.error() == QFileDevice::NoError;
    });
    if (!written) throw Exception("Cannot create file \"" + path.toStdString() + "\"");
}

void PrintDocument(const Document& document) {
    const std::optional<std::string> pdf =
        PdfInsteadOfPrinter(document.name, [] { return !QPrinterInfo::defaultPrinter().isNull(); });
    if (pdf) WritePdfFile(QString::fromStdString(*pdf), document);
    else PrintOn(QPrinterInfo::defaultPrinter(), document);
}

}  // namespace ppengine
