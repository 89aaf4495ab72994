#pragma once

// Where a document printed without a dialog goes, for every preview's
// "Imprime" and every printer device of the platform: a PDF into
// TULVA_PDF_DIR when that is set (tests, demonstrations, installations
// without printers), else the printer when there is one, else a PDF into
// the user's documents folder (the temporary folder when there is none).
// Such a PDF is named after the document and never replaces a file:
// " (2)", " (3)" ... are added to the name instead.

#include "platform/rtl/Platform.h"

#include <functional>
#include <optional>
#include <string>

// The folder TULVA_PDF_DIR names; empty when it is not set.
PLATFORM_API std::string PdfFolder();

// A PDF file written in the printer's place, and why it is not on paper.
struct PdfInPrinterPlace {
    std::string path;
    std::string why;
};

// Where a print went when it is not simply on paper: a PDF written in the
// printer's place, or the spooler's words for a job its queue took but has
// not printed yet; neither: printed.
struct PrintedWhere {
    std::optional<PdfInPrinterPlace> pdf;
    std::string queued;
};

// The PDF file to write instead of printing, its folder made; none: print.
// `whyNoPrinter` (empty when there is a printer) is asked only when
// TULVA_PDF_DIR is not set. Raises Exception when the folder cannot be made.
PLATFORM_API std::optional<PdfInPrinterPlace> PdfInsteadOfPrinter(const std::string& documentName,
                                                                  const std::function<std::string()>& whyNoPrinter);

// What a print that wrote that PDF tells its user: the file, and why it
// is not on paper.
PLATFORM_API std::string PdfInsteadOfPrinterNotice(const std::string& documentName, const PdfInPrinterPlace& pdf);

// What a print tells its user of where it went; empty when it printed.
PLATFORM_API std::string PrintedWhereNotice(const std::string& documentName, const PrintedWhere& where);
