#pragma once

// Internal to the windows layer: the table view the grids show their rows in.

#include <QEvent>
#include <QFont>
#include <QHeaderView>
#include <QPalette>
#include <QSize>
#include <QStyle>
#include <QString>
#include <QTableView>

#include <functional>
#include <map>
#include <utility>

namespace vcl::detail {

// An item view that leaves its cells alone when its window gains or loses the
// activation while its palette gives both states the same colours: Qt would
// repaint every visible cell of each window a dialog opens or closes over.
template <class View> class ActivationBlindView : public View {
public:
    using View::View;

protected:
    bool viewportEvent(QEvent* event) override {
        const bool activation = event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate;
        if (activation && this->palette().isEqual(QPalette::Active, QPalette::Inactive))
            return QAbstractScrollArea::viewportEvent(event);
        return View::viewportEvent(event);
    }
};

// A header that measures each caption once while its font and style stay:
// Qt measures every section again on each change of the columns, and a
// style sheet makes each measure dear.
class CaptionSizedHeader : public ActivationBlindView<QHeaderView> {
public:
    using ActivationBlindView<QHeaderView>::ActivationBlindView;

protected:
    QSize sectionSizeFromContents(int logicalIndex) const override {
        const QAbstractItemModel* source = model();
        if (!source) return QHeaderView::sectionSizeFromContents(logicalIndex);
        for (int role : {Qt::SizeHintRole, Qt::FontRole, Qt::DecorationRole})
            if (source->headerData(logicalIndex, orientation(), role).isValid())
                return QHeaderView::sectionSizeFromContents(logicalIndex);
        // A new font or style reaches the header only after its parent may
        // have measured it, so the sizes go as soon as either differs.
        if (font() != measuredFont_ || style() != measuredStyle_) {
            sizes_.clear();
            measuredFont_ = font();
            measuredStyle_ = style();
        }
        auto caption = std::pair(source->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString(),
                                 isSortIndicatorShown());
        const auto known = sizes_.find(caption);
        if (known != sizes_.end()) return known->second;
        return sizes_.emplace(std::move(caption), QHeaderView::sectionSizeFromContents(logicalIndex)).first->second;
    }
    // A style sheet changed in place keeps its style object.
    bool event(QEvent* event) override {
        if (event->type() == QEvent::StyleChange) sizes_.clear();
        return ActivationBlindView<QHeaderView>::event(event);
    }

private:
    mutable std::map<std::pair<QString, bool>, QSize> sizes_;  // by text and sort mark
    mutable QFont measuredFont_;
    mutable const QStyle* measuredStyle_ = nullptr;
};

// A table whose cells and headers are blind to the activation alike; the
// headers are set up as Qt sets up its own. Qt's table takes a model dearly
// (the view and each header connect a score of signals by name), so its
// grid gives it one as it first shows: a grid never shown, as one on a page
// never opened, goes without.
class ActivationBlindTable : public ActivationBlindView<QTableView> {
public:
    ActivationBlindTable() {
        setHorizontalHeader(Header(Qt::Horizontal));
        setVerticalHeader(Header(Qt::Vertical));
    }

    // Runs once, as the table first shows, before it paints.
    std::function<void()> firstShown;
    bool ShownYet() const { return shownYet_; }

protected:
    void showEvent(QShowEvent* event) override {
        if (!std::exchange(shownYet_, true) && firstShown) firstShown();
        ActivationBlindView<QTableView>::showEvent(event);
    }

private:
    QHeaderView* Header(Qt::Orientation orientation) {
        auto* header = new CaptionSizedHeader(orientation, this);
        header->setSectionsClickable(true);
        header->setHighlightSections(true);
        return header;
    }

    bool shownYet_ = false;
};

}  // namespace vcl::detail
