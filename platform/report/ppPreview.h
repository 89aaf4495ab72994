#pragma once

// The screen device's preview window: the report's pages, page navigation,
// zoom and printing. Normally it runs modally until the user closes it; a
// test or a scripted run drives it through the preview hook instead.

#include "platform/report/PrintDestination.h"
#include "platform/rtl/Platform.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ppengine {
struct Document;
}

class PLATFORM_API TppPreview {
public:
    explicit TppPreview(const ppengine::Document& document);
    ~TppPreview();
    TppPreview(const TppPreview&) = delete;
    TppPreview& operator=(const TppPreview&) = delete;

    // Shows the window: modally, or, with the hook set, shown for the hook
    // to drive and closed after it.
    void Run();

    int PageCount() const;
    // 1-based; navigation stays within the pages.
    int AbsolutePageNo() const;
    void GotoPage(int page);
    void FirstPage();
    void PriorPage();
    void NextPage();
    void LastPage();

    int ZoomPercentage() const;
    void SetZoomPercentage(int percentage);

    // The texts printed on a page (1-based), in the order they are drawn.
    std::vector<std::string> PageTexts(int page) const;

    // Sends the pages to the printer device: the PDF written in the
    // printer's place, if any (PrintDestination.h).
    PrintedWhere Print();
    void Close();

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

using TppPreviewHook = std::function<void(TppPreview& preview)>;

// Replaces the modal run of every preview while set; an empty hook restores
// it. For tests and scripted runs.
PLATFORM_API void ppSetPreviewHook(TppPreviewHook hook);
