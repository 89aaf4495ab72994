// The one rule of where a print without a dialog goes.

#include "platform/report/PrintDestination.h"

#include "platform/rtl/SysUtils.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

QString DefaultPdfFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return documents.isEmpty() ? QDir::tempPath() : documents;
}

QString FreePdfPath(const QString& folder, const std::string& documentName) {
    QString base = QString::fromStdString(documentName);
    for (QChar& c : base) {
        // Each path separator, reserved character or control character below 32 becomes '_', so
        // the name stays one file inside the folder; for example "Vendas 1/2" becomes "Vendas
        // 1_2".
        if (QStringLiteral("/\\:*?\"<>|").contains(c) || c.unicode() < 32) c = QLatin1Char('_');
    }
    // A name that is empty or only blanks falls back to "Report".
    if (base.trimmed().isEmpty()) base = QStringLiteral("Report");
    QDir dir(folder);
    QString path = dir.filePath(base + QStringLiteral(".pdf"));
    // The counter starts at 2, so the tries run "X.pdf", "X (2).pdf", "X (3).pdf" and so on,
    // stopping at the first name not on disk.
    for (int n = 2; QFileInfo::exists(path); ++n) path = dir.filePath(QStringLiteral("%1 (%2).pdf").arg(base).arg(n));
    return path;
}

}  // namespace

std::string PdfFolder() { return QString::fromLocal8Bit(qgetenv("TULVA_PDF_DIR")).toStdString(); }

std::optional<PdfInPrinterPlace> PdfInsteadOfPrinter(const std::string& documentName,
                                                     const std::function<std::string()>& whyNoPrinter) {
    QString folder = QString::fromStdString(PdfFolder());
    std::string why = "a pasta TULVA_PDF_DIR recebe as impressões em PDF";
    // While TULVA_PDF_DIR is set, whyNoPrinter is never asked. Otherwise an empty reason means a
    // printer exists, so no PDF is made.
    if (folder.isEmpty()) {
        why = whyNoPrinter();
        if (why.empty()) return std::nullopt;
        folder = DefaultPdfFolder();
    }
    // mkpath also returns true when the folder already exists.
    if (!QDir().mkpath(folder)) throw Exception("Cannot create folder \"" + folder.toStdString() + "\"");
    return PdfInPrinterPlace{FreePdfPath(folder, documentName).toStdString(), why};
}

std::string PdfInsteadOfPrinterNotice(const std::string& documentName, const PdfInPrinterPlace& pdf) {
    return "\"" + documentName + "\" foi gravado em \"" + pdf.path + "\" em vez de ir para a impressora: " + pdf.why +
           ".";
}

std::string PrintedWhereNotice(const std::string& documentName, const PrintedWhere& where) {
    // With no PDF, the notice is the spooler's queued text, which is empty when the job printed.
    return where.pdf ? PdfInsteadOfPrinterNotice(documentName, *where.pdf) : where.queued;
}
