// The tool bar and its buttons, and the page control with its tab sheets
// over Qt's tab bar.

#include "platform/vcl/ComCtrls.h"

#include "platform/vcl/Forms.h"
#include "platform/vcl/QtBridge.h"

#include <QAbstractButton>
#include <QPaintEvent>
#include <QPainter>
#include <QStackedWidget>
#include <QStyleOptionButton>
#include <QStyleOptionTab>
#include <QStylePainter>
#include <QTabBar>
#include <QToolButton>

#include <algorithm>
#include <utility>

using vcl::detail::Q;
using vcl::detail::S;

namespace vcl::detail {

// A tool button that draws itself as a gap or a divider line by its style.
class ToolButtonWidget : public QToolButton {
public:
    TToolButton* button = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override {
        if (!button || button->style_ == tbsButton || button->style_ == tbsCheck || button->style_ == tbsDropDown) {
            QToolButton::paintEvent(event);
            return;
        }
        if (button->style_ != tbsDivider) return;
        QPainter painter(this);
        const int x = width() / 2 - 1;
        painter.setPen(palette().color(QPalette::Dark));
        painter.drawLine(x, 2, x, height() - 3);
        painter.setPen(palette().color(QPalette::Light));
        painter.drawLine(x + 1, 2, x + 1, height() - 3);
    }
};

// The strip of tabs of a page control: Qt's tabs, or push buttons in the
// button styles, the active page's pressed. Qt's bar always has a current
// tab; while the active page has no tab of its own, none is drawn picked.
class PageTabBar : public QTabBar {
public:
    using QTabBar::QTabBar;

    void SetLook(TTabStyle look) {
        look_ = look;
        update();
    }
    void ShowCurrent(bool shown) {
        currentShown_ = shown;
        update();
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        if (look_ == tsTabs && currentShown_) {
            QTabBar::paintEvent(event);
            return;
        }
        QStylePainter painter(this);
        if (drawBase()) painter.drawPrimitive(QStyle::PE_FrameTabBarBase, BaseOption());
        ClipScrollButtons(painter);
        for (int i = 0; i < count(); ++i) {
            QStyleOptionTab tab;
            initStyleOption(&tab, i);
            if (!tab.rect.intersects(event->rect())) continue;
            if (!currentShown_) {
                tab.state &= ~QStyle::State_Selected;
                tab.selectedPosition = QStyleOptionTab::NotAdjacent;
            }
            if (look_ == tsTabs) painter.drawControl(QStyle::CE_TabBarTab, tab);
            else painter.drawControl(QStyle::CE_PushButton, ButtonOption(tab));
        }
    }

private:
    // The line the tabs stand on, as Qt's own bar draws it.
    QStyleOptionTabBarBase BaseOption() const {
        QStyleOptionTabBarBase base;
        base.initFrom(this);
        base.shape = shape();
        base.documentMode = documentMode();
        QStyleOptionTab overlapOption;
        overlapOption.shape = shape();
        const int overlap = style()->pixelMetric(QStyle::PM_TabBarBaseOverlap, &overlapOption, this);
        if (overlap > 0) base.rect = QRect(0, height() - overlap, width(), overlap);
        for (int i = 0; i < count(); ++i) base.tabBarRect |= tabRect(i);
        return base;
    }

    // Tabs scrolled under the scroll buttons do not show through them.
    void ClipScrollButtons(QPainter& painter) const {
        QRegion buttons;
        for (const QAbstractButton* button : findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly))
            if (button->isVisible()) buttons |= button->geometry();
        if (!buttons.isEmpty()) painter.setClipRegion(QRegion(rect()) - buttons);
    }

    QStyleOptionButton ButtonOption(const QStyleOptionTab& tab) const {
        QStyleOptionButton button;
        button.initFrom(this);
        button.rect = tab.rect;
        button.text = tab.text;
        button.state = tab.state & (QStyle::State_Enabled | QStyle::State_Active | QStyle::State_HasFocus);
        button.state |= tab.state & QStyle::State_Selected ? QStyle::State_Sunken : QStyle::State_Raised;
        if (look_ == tsFlatButtons) button.features = QStyleOptionButton::Flat;
        return button;
    }

    TTabStyle look_ = tsTabs;
    bool currentShown_ = true;
};

}  // namespace vcl::detail

// ------------------------------------------------------------------ TToolBar

TToolBar::TToolBar(TComponent* AOwner) : TWinControl(AOwner, new QWidget) {
    Widget()->setFocusPolicy(Qt::NoFocus);
    Widget()->setAutoFillBackground(true);
    SetBounds(0, 0, 150, 29);
}

void TToolBar::SetButtonWidth(int value) {
    buttonWidth_ = value;
    Realign();
}

void TToolBar::SetButtonHeight(int value) {
    buttonHeight_ = value;
    Realign();
}

void TToolBar::AlignControls() {
    int x = 0;
    for (int i = 0; i < ControlCount(); ++i) {
        TControl* control = Controls(i);
        if (!control->Visible()) continue;
        int width = control->Width();
        int height = control->Height();
        if (auto* tool = dynamic_cast<TToolButton*>(control)) {
            const bool gap = tool->Style() == tbsSeparator || tool->Style() == tbsDivider;
            width = gap ? 8 : buttonWidth_;
            height = buttonHeight_;
        }
        control->Widget()->setGeometry(x, 0, width, height);
        x += width;
    }
}

// --------------------------------------------------------------- TToolButton

TToolButton::TToolButton(TComponent* AOwner) : TGraphicControl(AOwner, new vcl::detail::ToolButtonWidget) {
    auto* widget = static_cast<vcl::detail::ToolButtonWidget*>(Widget());
    widget->button = this;
    widget->setAutoRaise(true);
    QObject::connect(widget, &QToolButton::clicked, widget, [this] { vcl::Guarded(this, [this] { Click(); }); });
}

void TToolButton::SetStyle(TToolButtonStyle value) {
    style_ = value;
    Widget()->update();
    RequestParentRealign();
}

std::string TToolButton::GetText() const { return S(static_cast<QToolButton*>(Widget())->text()); }
void TToolButton::SetTextValue(const std::string& value) { static_cast<QToolButton*>(Widget())->setText(Q(value)); }

// ----------------------------------------------------------------- TTabSheet

TTabSheet::TTabSheet(TComponent* AOwner) : TWinControl(AOwner, new QWidget) { Widget()->setFocusPolicy(Qt::NoFocus); }

void TTabSheet::SetPageControl(TPageControl* pageControl) { SetParent(pageControl); }

void TTabSheet::SetTabVisible(bool value) {
    if (value == tabVisible_) return;
    tabVisible_ = value;
    if (!pageControl_) return;
    if (value) pageControl_->ShowTab(*this);
    else pageControl_->HideTab(*this);
}

int TTabSheet::PageIndex() const {
    if (!pageControl_) return -1;
    const auto& pages = pageControl_->pages_;
    return static_cast<int>(std::find(pages.begin(), pages.end(), this) - pages.begin());
}

std::string TTabSheet::GetText() const { return caption_; }

void TTabSheet::SetTextValue(const std::string& value) {
    caption_ = value;
    if (pageControl_) pageControl_->RenameTab(*this);
}

// -------------------------------------------------------------- TPageControl

TPageControl::TPageControl(TComponent* AOwner)
    : TWinControl(AOwner, new QWidget),
      tabs_(new vcl::detail::PageTabBar(Widget())),
      stack_(new QStackedWidget(Widget())) {
    SetTabStop(true);
    // Only its tab strip takes the focus by a click: a press on a page passes
    // up to here, and would run a field's exit before a speed button's click.
    Widget()->setFocusPolicy(Qt::TabFocus);
    // A click on a tab takes the focus first, so the field left runs its exit
    // before the page changes, as the class library orders it.
    tabs_->setFocusPolicy(Qt::ClickFocus);
    // The focus the page control takes, by Tab or from code, is its strip's,
    // whose Left and Right pick the next tab.
    Widget()->setFocusProxy(tabs_);
    tabs_->setExpanding(false);
    SetBounds(0, 0, 289, 193);
    QObject::connect(tabs_, &QTabBar::currentChanged, tabs_, [this](int index) { TabPicked(index); });
    // Qt's current tab, drawn unpicked while the active page has none.
    QObject::connect(tabs_, &QTabBar::tabBarClicked, tabs_, [this](int index) {
        if (index == tabs_->currentIndex()) TabPicked(index);
    });
}

QWidget* TPageControl::ClientWidget() const { return stack_; }

void TPageControl::InsertControl(TControl* control) {
    TWinControl::InsertControl(control);
    auto* page = dynamic_cast<TTabSheet*>(control);
    if (!page) return;
    pages_.push_back(page);
    page->pageControl_ = this;
    stack_->addWidget(page->Widget());
    if (page->TabVisible()) ShowTab(*page);
    // The first page becomes the active one; a later one takes its size hidden.
    if (!activePage_) {
        SetActivePage(page);
    } else {
        page->TControl::SetVisible(false);
        if (!page->TabVisible()) Realign();
    }
}

void TPageControl::RemoveControl(TControl* control) {
    const auto page = std::find_if(pages_.begin(), pages_.end(), [control](TTabSheet* p) { return p == control; });
    if (page != pages_.end()) {
        HideTab(**page);
        (*page)->pageControl_ = nullptr;
        stack_->removeWidget(control->Widget());
        const bool wasActive = *page == activePage_;
        pages_.erase(page);
        if (wasActive) {
            activePage_ = nullptr;
            if (!pages_.empty()) SetActivePage(pages_.front());
        }
    }
    TWinControl::RemoveControl(control);
}

void TPageControl::SetActivePage(TTabSheet* page) {
    if (page == activePage_ || (page && page->pageControl_ != this)) return;
    if (activePage_) activePage_->TControl::SetVisible(false);
    activePage_ = page;
    if (page) {
        page->TControl::SetVisible(true);
        stack_->setCurrentWidget(page->Widget());
    }
    ShowActiveTab();
    Realign();
    if (page && page->OnShow) page->OnShow(page);
}

int TPageControl::ActivePageIndex() const { return activePage_ ? activePage_->PageIndex() : -1; }

void TPageControl::SetActivePageIndex(int index) {
    SetActivePage(index >= 0 && index < PageCount() ? pages_[static_cast<size_t>(index)] : nullptr);
}

void TPageControl::SetStyle(TTabStyle value) {
    style_ = value;
    tabs_->setDocumentMode(value != tsTabs);
    tabs_->setDrawBase(value == tsTabs);
    tabs_->SetLook(value);
}

// The tab bar changes one tab at a time, as the pages' tabs come and go: it
// keeps its scroll position, and Qt lays every tab out again on each change.
void TPageControl::ShowTab(TTabSheet& page) {
    int index = 0;
    for (const TTabSheet* p : pages_) {
        if (p == &page) break;
        index += p->TabVisible();
    }
    changingTabs_ = true;
    tabPages_.insert(tabPages_.begin() + index, &page);
    tabs_->insertTab(index, Q(page.Caption()));
    changingTabs_ = false;
    ShowActiveTab();
    Realign();
}

void TPageControl::HideTab(const TTabSheet& page) {
    const auto tab = std::find(tabPages_.begin(), tabPages_.end(), &page);
    if (tab == tabPages_.end()) return;
    const int index = static_cast<int>(tab - tabPages_.begin());
    changingTabs_ = true;
    tabPages_.erase(tab);
    tabs_->removeTab(index);
    changingTabs_ = false;
    ShowActiveTab();
    Realign();
}

// The active page's tab is the current one; an active page without a tab of
// its own leaves the first tab current in Qt's bar, not drawn picked.
void TPageControl::ShowActiveTab() {
    if (tabPages_.empty()) return;
    const auto active = std::find(tabPages_.begin(), tabPages_.end(), activePage_);
    changingTabs_ = true;
    tabs_->setCurrentIndex(active != tabPages_.end() ? static_cast<int>(active - tabPages_.begin()) : 0);
    changingTabs_ = false;
    tabs_->ShowCurrent(active != tabPages_.end());
}

void TPageControl::RenameTab(const TTabSheet& page) {
    const auto tab = std::find(tabPages_.begin(), tabPages_.end(), &page);
    if (tab == tabPages_.end()) return;
    tabs_->setTabText(static_cast<int>(tab - tabPages_.begin()), Q(page.Caption()));
    Realign();
}

void TPageControl::TabPicked(int tabIndex) {
    if (changingTabs_ || tabIndex < 0 || tabIndex >= static_cast<int>(tabPages_.size())) return;
    TTabSheet* page = tabPages_[static_cast<size_t>(tabIndex)];
    vcl::Guarded(this, [&] { PickPage(page); });
    ShowActiveTab();  // a pick the exit refused leaves the tab of the page kept
}

bool TPageControl::FocusInActivePage() const {
    const TCustomForm* form = GetParentForm(this);
    for (const TControl* c = form ? form->ActiveControl() : nullptr; c; c = c->Parent())
        if (c == activePage_) return true;
    return false;
}

void TPageControl::PickPage(TTabSheet* page) {
    if (!page || page == activePage_ || page->pageControl_ != this) return;
    if (FocusInActivePage() && CanFocus()) SetFocus();
    SetActivePage(page);
    if (OnChange) OnChange(this);
}

void TPageControl::SelectNextPage(bool goForward) {
    const int count = static_cast<int>(tabPages_.size());
    if (count == 0) return;
    const auto active = std::find(tabPages_.begin(), tabPages_.end(), activePage_);
    int index = static_cast<int>(active - tabPages_.begin());
    if (index == count) index = goForward ? count - 1 : 0;
    TTabSheet* page = tabPages_[static_cast<size_t>((index + (goForward ? 1 : count - 1)) % count)];
    if (page == activePage_) return;
    const bool fromPage = FocusInActivePage();
    PickPage(page);
    // OnChange may have put the focus somewhere itself.
    const TCustomForm* form = GetParentForm(this);
    if (fromPage && form->ActiveControl() == this && activePage_ == page) page->SelectNext(nullptr, true, true);
}

bool TPageControl::DialogKey(Word key, TShiftState shift) {
    if (key != VK_TAB || (shift & (ssCtrl | ssAlt)) != ssCtrl) return false;
    SelectNextPage(!(shift & ssShift));
    return true;
}

// Qt lays every tab out again to give its size hint, on each page shown.
int TPageControl::TabBarHeight() {
    TabBarLook look{tabs_->font(), tabs_->style(), tabs_->documentMode()};
    if (look != measuredLook_) {
        tabBarHeight_ = tabs_->sizeHint().height();
        measuredLook_ = std::move(look);
    }
    return tabBarHeight_;
}

void TPageControl::AlignControls() {
    const QRect area = Widget()->rect();
    const bool tabsShown = !tabPages_.empty();
    tabs_->setVisible(tabsShown);
    const int tabHeight = tabsShown ? TabBarHeight() : 0;
    tabs_->setGeometry(area.left(), area.top(), area.width(), tabHeight);
    stack_->setGeometry(area.left(), area.top() + tabHeight, area.width(), std::max(area.height() - tabHeight, 0));
    // Hidden pages take the size too, so that each is laid out when it comes up.
    for (TTabSheet* page : pages_) page->Widget()->setGeometry(QRect(QPoint(0, 0), stack_->size()));
}
