// Where a printed document goes: into TULVA_PDF_DIR when set, else to the
// default printer, else into the documents folder, a PDF file there never
// replacing one; and a PDF file written whole where the caller names.

#include "platform/report/ppEngine.h"
#include "platform/rtl/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>

namespace ppengine {
namespace {

QPageLayout PageLayout(const Document& document) {
    return QPageLayout(QPageSize(QSizeF(document.paperWidth, document.paperHeight), QPageSize::Millimeter),
                       document.orientation == poPortrait ? QPageLayout::Portrait : QPageLayout::Landscape,
                       QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

QString ForcedPdfFolder() { return QString::fromLocal8Bit(qgetenv("TULVA_PDF_DIR")); }

QString DefaultPdfFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return documents.isEmpty() ? QDir::tempPath() : documents;
}

// The document's name made a file name; a file already there is never
// replaced: " (2)", " (3)" ... are added instead.
QString FreePdfPath(const QString& folder, const std::string& documentName) {
    QString base = QString::fromStdString(documentName);
    for (QChar& c : base) {
        if (QStringLiteral("/\\:*?\"<>|").contains(c) || c.unicode() < 32) c = QLatin1Char('_');
    }
    if (base.trimmed().isEmpty()) base = QStringLiteral("Report");
    QDir dir(folder);
    QString path = dir.filePath(base + QStringLiteral(".pdf"));
    for (int n = 2; QFileInfo::exists(path); ++n) path = dir.filePath(QStringLiteral("%1 (%2).pdf").arg(base).arg(n));
    return path;
}

void WritePdf(const QString& folder, const Document& document) {
    if (!QDir().mkpath(folder)) throw Exception("Cannot create folder \"" + folder.toStdString() + "\"");
    WritePdfFile(FreePdfPath(folder, document.name), document);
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
    if (const QString forced = ForcedPdfFolder(); !forced.isEmpty()) {
        WritePdf(forced, document);
        return;
    }
    if (const QPrinterInfo printer = QPrinterInfo::defaultPrinter(); !printer.isNull()) {
        PrintOn(printer, document);
        return;
    }
    WritePdf(DefaultPdfFolder(), document);
}

}  // namespace ppengine
