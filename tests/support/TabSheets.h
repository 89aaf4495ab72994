#pragma once

// Pages of a page control for a test: one per caption, in order.

#include "platform/vcl/ComCtrls.h"

#include <initializer_list>
#include <vector>

namespace tulva::testing {

inline std::vector<TTabSheet*> AddPages(TComponent* owner, TPageControl* pages,
                                        std::initializer_list<const char*> captions) {
    std::vector<TTabSheet*> sheets;
    for (const char* caption : captions) {
        auto* page = new TTabSheet(owner);
        page->SetCaption(caption);
        page->SetPageControl(pages);
        sheets.push_back(page);
    }
    return sheets;
}

}  // namespace tulva::testing
