// The scroll box over a Qt scroll area, its range reaching its children.

#include "platform/vcl/ScrollBox.h"

#include "platform/vcl/QtBridge.h"

#include <QCoreApplication>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

namespace {

QScrollArea* NewScrollArea() {
    auto* area = new QScrollArea;
    area->setWidgetResizable(false);
    area->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    area->setWidget(new QWidget);
    area->widget()->setAutoFillBackground(false);
    area->viewport()->setBackgroundRole(QPalette::Window);
    return area;
}

QScrollArea* Area(const TControl& control) { return static_cast<QScrollArea*>(control.Widget()); }

constexpr int kDefaultIncrement = 8;

}  // namespace

// --------------------------------------------------------- TControlScrollBar

TControlScrollBar::TControlScrollBar(QScrollBar* bar, const QWidget* content, bool vertical)
    : bar_(bar), content_(content), vertical_(vertical) {
    bar_->setSingleStep(kDefaultIncrement);
}

int TControlScrollBar::Position() const { return bar_->value(); }
void TControlScrollBar::SetPosition(int value) { bar_->setValue(value); }
int TControlScrollBar::Range() const { return vertical_ ? content_->height() : content_->width(); }
int TControlScrollBar::Increment() const { return bar_->singleStep(); }

// ---------------------------------------------------------------- TScrollBox

TScrollBox::TScrollBox(TComponent* AOwner)
    : TWinControl(AOwner, NewScrollArea()),
      content_(Area(*this)->widget()),
      horz_(Area(*this)->horizontalScrollBar(), content_, false),
      vert_(Area(*this)->verticalScrollBar(), content_, true) {
    SetBounds(0, 0, 185, 41);
}

TScrollBox::~TScrollBox() = default;

int TScrollBox::ClientWidth() const { return Area(*this)->viewport()->width(); }
int TScrollBox::ClientHeight() const { return Area(*this)->viewport()->height(); }

void TScrollBox::AlignControls() {
    int right = 0;
    int bottom = 0;
    for (int i = 0; i < ControlCount(); ++i) {
        const TControl* control = Controls(i);
        if (!control->Visible()) continue;
        right = std::max(right, control->Left() + control->Width());
        bottom = std::max(bottom, control->Top() + control->Height());
    }
    content_->resize(right, bottom);
    // Qt shows or hides the bars by a queued call on a change of range: run
    // it now, so that the client size and the ranges agree at once.
    QCoreApplication::sendPostedEvents(Widget(), QEvent::MetaCall);
}

void TScrollBox::ApplyColor() {
    QPalette palette = Widget()->palette();
    palette.setColor(QPalette::Window, vcl::detail::ToQColor(Color()));
    Widget()->setPalette(palette);
    Area(*this)->viewport()->setAutoFillBackground(true);
}
