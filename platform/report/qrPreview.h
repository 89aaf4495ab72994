#pragma once

// The preview window of the second engine: the report's pages, page
// navigation, zoom (to fit, to the width, 100 %), printing and saving as a
// PDF file. It runs modally until the user closes it; a test or a scripted
// run drives it through the preview hook instead, and a scripted run
// without a hook shows the first page and closes again.

#include "platform/report/PrintDestination.h"
#include "platform/report/qrReport.h"
#include "platform/rtl/Platform.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class PLATFORM_API TQRPreview {
public:
    TQRPreview(const TQuickRep& report, const ppengine::Document& document);
    ~TQRPreview();
    TQRPreview(const TQRPreview&) = delete;
    TQRPreview& operator=(const TQRPreview&) = delete;

    void Run();

    const std::string& Caption() const;
    bool Maximized() const;

    int PageCount() const;
    // 1-based; navigation stays within the pages.
    int PageNumber() const;
    void GotoPage(int page);
    void NextPage();
    void PriorPage();

    TQRZoomState ZoomState() const;
    void SetZoomState(TQRZoomState zoom);
    // The zoom in use, in per cent of the page's real size.
    int Zoom() const;

    // Writes a picture of the page shown, as drawn in the window (PNG by the
    // file's extension); false when it cannot be written.
    bool SavePageImage(const std::string& fileName) const;
    // The texts printed on a page (1-based), in the order they are drawn.
    std::vector<std::string> PageTexts(int page) const;

    // Sends the pages to the printer device: the PDF written in the
    // printer's place, if any (PrintDestination.h).
    PrintedWhere Print();
    // Writes the pages into the PDF file.
    void SaveToPdf(const std::string& fileName);
    void Close();

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

using TQRPreviewHook = std::function<void(TQRPreview& preview)>;

// Replaces the modal run of every preview while set; an empty hook restores
// it.
PLATFORM_API void qrSetPreviewHook(TQRPreviewHook hook);
