// The panel and bevel, drawn with their bevels, and the image.

#include "platform/vcl/ExtCtrls.h"

#include "platform/vcl/QtBridge.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

using vcl::detail::Q;

namespace vcl::detail {

namespace {

// Draws a raised or lowered one-pixel frame inside rect.
void DrawBevel(QPainter& painter, QRect rect, TBevelCut cut, const QPalette& palette) {
    if (cut == bvNone) return;
    const QColor light = palette.color(QPalette::Light);
    const QColor dark = palette.color(QPalette::Dark);
    const QRect r = rect.adjusted(0, 0, -1, -1);
    painter.setPen(cut == bvRaised ? light : dark);
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(cut == bvRaised ? dark : light);
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
}

}  // namespace

class PanelWidget : public QWidget {
public:
    TPanel* panel = nullptr;

protected:
    void paintEvent(QPaintEvent*) override {
        if (!panel) return;
        QPainter painter(this);
        DrawBevel(painter, rect(), panel->bevelOuter_, palette());
        if (panel->caption_.empty()) return;
        const Qt::Alignment horizontal = panel->alignment_ == taLeftJustify    ? Qt::AlignLeft
                                         : panel->alignment_ == taRightJustify ? Qt::AlignRight
                                                                               : Qt::AlignHCenter;
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(contentsRect(), horizontal | Qt::AlignVCenter, Q(panel->caption_));
    }
};

class BevelWidget : public QWidget {
public:
    TBevel* bevel = nullptr;

protected:
    void paintEvent(QPaintEvent*) override {
        if (!bevel || bevel->shape_ == bsSpacer) return;
        QPainter painter(this);
        const QColor light = palette().color(QPalette::Light);
        const QColor dark = palette().color(QPalette::Dark);
        const QColor first = bevel->style_ == bsLowered ? dark : light;
        const QColor second = bevel->style_ == bsLowered ? light : dark;
        const QRect r = rect();
        auto line = [&](QPoint a, QPoint b, QPoint offset) {
            painter.setPen(first);
            painter.drawLine(a, b);
            painter.setPen(second);
            painter.drawLine(a + offset, b + offset);
        };
        switch (bevel->shape_) {
            case bsTopLine: line(r.topLeft(), r.topRight(), {0, 1}); break;
            case bsBottomLine: line(r.bottomLeft() - QPoint(0, 1), r.bottomRight() - QPoint(0, 1), {0, 1}); break;
            case bsLeftLine: line(r.topLeft(), r.bottomLeft(), {1, 0}); break;
            case bsRightLine: line(r.topRight() - QPoint(1, 0), r.bottomRight() - QPoint(1, 0), {1, 0}); break;
            case bsFrame:
                painter.setPen(first);
                painter.drawRect(r.adjusted(0, 0, -2, -2));
                painter.setPen(second);
                painter.drawRect(r.adjusted(1, 1, -1, -1));
                break;
            default: DrawBevel(painter, r, bevel->style_ == bsLowered ? bvLowered : bvRaised, palette()); break;
        }
    }
};

}  // namespace vcl::detail

// -------------------------------------------------------------------- TPanel

TPanel::TPanel(TComponent* AOwner)
    : TCustomControl(AOwner, new vcl::detail::PanelWidget), panel_(static_cast<vcl::detail::PanelWidget*>(Widget())) {
    panel_->panel = this;
    Widget()->setFocusPolicy(Qt::NoFocus);
    Widget()->setAutoFillBackground(true);
    SetBevelOuter(bvRaised);
    SetBounds(0, 0, 185, 41);
}

void TPanel::SetBevelOuter(TBevelCut value) {
    bevelOuter_ = value;
    const int margin = bevelOuter_ == bvNone ? 0 : 1;
    Widget()->setContentsMargins(margin, margin, margin, margin);
    Widget()->update();
    Realign();
}

void TPanel::SetAlignment(TAlignment value) {
    alignment_ = value;
    Widget()->update();
}

std::string TPanel::GetText() const { return caption_; }

void TPanel::SetTextValue(const std::string& value) {
    caption_ = value;
    Widget()->update();
}

// -------------------------------------------------------------------- TBevel

TBevel::TBevel(TComponent* AOwner) : TGraphicControl(AOwner, new vcl::detail::BevelWidget) {
    static_cast<vcl::detail::BevelWidget*>(Widget())->bevel = this;
    SetBounds(0, 0, 50, 50);
}

void TBevel::SetShape(TBevelShape value) {
    shape_ = value;
    Widget()->update();
}

void TBevel::SetStyle(TBevelStyle value) {
    style_ = value;
    Widget()->update();
}

// -------------------------------------------------------------------- TImage

TImage::TImage(TComponent* AOwner) : TGraphicControl(AOwner, new QLabel), label_(static_cast<QLabel*>(Widget())) {
    label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picture_.OnChange = [this](TObject*) { Refresh(); };
    SetBounds(0, 0, 105, 105);
}

void TImage::SetStretch(bool value) {
    stretch_ = value;
    Refresh();
}

void TImage::SetCenter(bool value) {
    center_ = value;
    Refresh();
}

void TImage::SetTransparent(bool value) {
    transparent_ = value;
    Refresh();
}

void TImage::Refresh() {
    label_->setScaledContents(stretch_);
    label_->setAlignment(center_ ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop);
    if (transparent_) label_->setAutoFillBackground(false);
    label_->setPixmap(QPixmap::fromImage(picture_.Bitmap().Data().image));
}
