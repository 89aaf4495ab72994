#pragma once

// Internal to the windows layer: the table view the grids show their rows in.

#include <QEvent>
#include <QHeaderView>
#include <QPalette>
#include <QTableView>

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

// A table whose cells and headers are blind to the activation alike; the
// headers are set up as Qt sets up its own.
class ActivationBlindTable : public ActivationBlindView<QTableView> {
public:
    ActivationBlindTable() {
        setHorizontalHeader(Header(Qt::Horizontal));
        setVerticalHeader(Header(Qt::Vertical));
    }

private:
    QHeaderView* Header(Qt::Orientation orientation) {
        auto* header = new ActivationBlindView<QHeaderView>(orientation, this);
        header->setSectionsClickable(true);
        header->setHighlightSections(true);
        return header;
    }
};

}  // namespace vcl::detail
