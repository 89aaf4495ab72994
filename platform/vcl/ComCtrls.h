#pragma once

// Tool bars and page controls.

#include "platform/rtl/Platform.h"
#include "platform/vcl/Controls.h"

#include <QFont>

#include <vector>

class QStackedWidget;
class QStyle;

namespace vcl::detail {
class PageTabBar;
class ToolButtonWidget;
}  // namespace vcl::detail

// Lays its child controls out from left to right in the order they were
// added; tool buttons take ButtonWidth and ButtonHeight.
class PLATFORM_API TToolBar : public TWinControl {
public:
    explicit TToolBar(TComponent* AOwner);

    int ButtonWidth() const { return buttonWidth_; }
    void SetButtonWidth(int value);
    int ButtonHeight() const { return buttonHeight_; }
    void SetButtonHeight(int value);
    bool Flat() const { return flat_; }
    void SetFlat(bool value) { flat_ = value; }

protected:
    void AlignControls() override;

private:
    int buttonWidth_ = 23;
    int buttonHeight_ = 22;
    bool flat_ = false;
};

enum TToolButtonStyle { tbsButton, tbsCheck, tbsDropDown, tbsSeparator, tbsDivider };

class PLATFORM_API TToolButton : public TGraphicControl {
public:
    explicit TToolButton(TComponent* AOwner);

    TToolButtonStyle Style() const { return style_; }
    void SetStyle(TToolButtonStyle value);

protected:
    std::string GetText() const override;
    void SetTextValue(const std::string& value) override;
    bool ClicksOnMouseUp() const override { return false; }

private:
    friend class vcl::detail::ToolButtonWidget;
    TToolButtonStyle style_ = tbsButton;
};

class TPageControl;

// A page of a page control; it may stay the active page with its tab hidden.
class PLATFORM_API TTabSheet : public TWinControl {
public:
    explicit TTabSheet(TComponent* AOwner);

    TPageControl* PageControl() const { return pageControl_; }
    void SetPageControl(TPageControl* pageControl);
    bool TabVisible() const { return tabVisible_; }
    void SetTabVisible(bool value);
    int PageIndex() const;

    // Runs when the page becomes the active page of its page control, by
    // the user's pick or by code, before the page control's OnChange.
    TNotifyEvent OnShow;

protected:
    std::string GetText() const override;
    void SetTextValue(const std::string& value) override;

private:
    friend class TPageControl;
    TPageControl* pageControl_ = nullptr;
    std::string caption_;
    bool tabVisible_ = true;
};

enum TTabStyle { tsTabs, tsButtons, tsFlatButtons };

class PLATFORM_API TPageControl : public TWinControl {
public:
    explicit TPageControl(TComponent* AOwner);

    int PageCount() const { return static_cast<int>(pages_.size()); }
    TTabSheet* Pages(int index) const { return pages_.at(static_cast<size_t>(index)); }
    TTabSheet* ActivePage() const { return activePage_; }
    void SetActivePage(TTabSheet* page);
    int ActivePageIndex() const;
    void SetActivePageIndex(int index);
    TTabStyle Style() const { return style_; }
    void SetStyle(TTabStyle value);

    // Brings the page forward as the user's pick of its tab does: when the
    // focus is in a control of the page left, it first goes to the page
    // control (the exit of that control runs, and one that refuses keeps
    // the page); then the page comes forward and OnChange runs.
    void PickPage(TTabSheet* page);
    // The next (or previous) page whose tab shows, wrapping around, picked
    // as above; when the focus was in the page left, it goes on to the first
    // control of the new page in tab order (unless OnChange moved it).
    void SelectNextPage(bool goForward);

    // Runs when another page is picked (by the user, or PickPage), not when
    // SetActivePage sets one.
    TNotifyEvent OnChange;

protected:
    QWidget* ClientWidget() const override;
    // Ctrl+Tab and Ctrl+Shift+Tab change the page from any control on it.
    bool DialogKey(Word key, TShiftState shift) override;
    void InsertControl(TControl* control) override;
    void RemoveControl(TControl* control) override;
    void AlignControls() override;

private:
    friend class TTabSheet;
    void ShowTab(TTabSheet& page);
    void HideTab(const TTabSheet& page);
    void ShowActiveTab();
    void RenameTab(const TTabSheet& page);
    void TabPicked(int tabIndex);
    // Whether the form's active control lies on the active page.
    bool FocusInActivePage() const;
    int TabBarHeight();

    // What the height of the tab bar depends on: its tabs carry one line of
    // text and no icon, so their captions do not count.
    struct TabBarLook {
        QFont font;
        const QStyle* style = nullptr;
        bool documentMode = false;
        bool operator==(const TabBarLook&) const = default;
    };

    vcl::detail::PageTabBar* tabs_;
    QStackedWidget* stack_;
    std::vector<TTabSheet*> pages_;
    std::vector<TTabSheet*> tabPages_;  // pages whose tab shows, in tab order
    TTabSheet* activePage_ = nullptr;
    TTabStyle style_ = tsTabs;
    bool changingTabs_ = false;
    TabBarLook measuredLook_;
    int tabBarHeight_ = 0;
};
