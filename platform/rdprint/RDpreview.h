#pragma once

// The text-mode printer's preview window: the job's pages as a dot-matrix
// printer puts them on the continuous pre-printed form, page by page, with
// printing. It runs modally until closed; while a hook is set, or in a
// scripted run, it shows its first page, runs the hook and closes.

#include "platform/report/PrintDestination.h"
#include "platform/rtl/Platform.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace rdengine {
struct Job;
}

class PLATFORM_API TRDPreview {
public:
    explicit TRDPreview(const rdengine::Job& job);
    ~TRDPreview();
    TRDPreview(const TRDPreview&) = delete;
    TRDPreview& operator=(const TRDPreview&) = delete;

    void Run();
    int PageCount() const;
    int Page() const;
    // Stays within the pages.
    void GotoPage(int page);
    // Writes the page shown as a picture (PNG by the extension).
    bool SaveImage(const std::string& fileName) const;
    // Sends the pages to the printer; the PDF written in its place, if any
    // (PrintDestination.h).
    PrintedWhere Print();
    void Close();

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

using TRDPreviewHook = std::function<void(TRDPreview& preview)>;

// Replaces the modal run of every preview while set; an empty hook restores it.
PLATFORM_API void RDSetPreviewHook(TRDPreviewHook hook);
