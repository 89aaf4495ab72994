#pragma once

// Pages of a page control for a test: one per caption, in order; and the
// pictures of its tabs.

#include "platform/vcl/ComCtrls.h"

#include <QImage>
#include <QPushButton>
#include <QTabBar>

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

// The tab as the strip shows it.
inline QImage TabPicture(QTabBar& tabs, int tab) {
    return tabs.grab(tabs.tabRect(tab)).toImage().convertToFormat(QImage::Format_RGB32);
}

// A push button of the tab's size and caption, as the strip's style and
// colours draw it, pressed (down) or not.
inline QImage ButtonPicture(const QTabBar& tabs, int tab, bool flat, bool down) {
    QPushButton button(tabs.tabText(tab));
    button.setFont(tabs.font());
    button.setPalette(tabs.palette());
    button.setFlat(flat);
    button.setDown(down);
    button.resize(tabs.tabRect(tab).size());
    return button.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

}  // namespace tulva::testing
