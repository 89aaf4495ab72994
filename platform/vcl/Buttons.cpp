// The speed button over a Qt tool button: its caption, flat look, glyph
// layout and greyed glyph.

#include "platform/vcl/Buttons.h"

#include "platform/vcl/QtBridge.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QToolButton>

namespace {

// The class library draws a disabled glyph itself, grey and faded, whatever
// the style would do.
QImage DisabledGlyph(const QImage& glyph) {
    QImage grey = glyph.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < grey.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(grey.scanLine(y));
        for (int x = 0; x < grey.width(); ++x) {
            const int light = 128 + qGray(line[x]) / 2;
            line[x] = qRgba(light, light, light, qAlpha(line[x]));
        }
    }
    return grey;
}

}  // namespace

TSpeedButton::TSpeedButton(TComponent* AOwner)
    : TGraphicControl(AOwner, new QToolButton), button_(static_cast<QToolButton*>(Widget())) {
    button_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    SetBounds(0, 0, 23, 22);
    QObject::connect(button_, &QToolButton::clicked, button_, [this] { vcl::Guarded(this, [this] { Click(); }); });
}

std::string TSpeedButton::GetText() const { return vcl::detail::S(button_->text()); }
void TSpeedButton::SetTextValue(const std::string& value) { button_->setText(vcl::detail::Q(value)); }

void TSpeedButton::SetFlat(bool value) {
    flat_ = value;
    button_->setAutoRaise(value);
}

void TSpeedButton::SetLayout(TButtonLayout value) {
    layout_ = value;
    GlyphChanged();
}

void TSpeedButton::GlyphChanged() {
    if (glyph_.Empty()) {
        button_->setIcon(QIcon());
        button_->setToolButtonStyle(Qt::ToolButtonTextOnly);
        return;
    }
    QIcon icon(QPixmap::fromImage(glyph_.Data().image));
    icon.addPixmap(QPixmap::fromImage(DisabledGlyph(glyph_.Data().image)), QIcon::Disabled);
    button_->setIcon(icon);
    button_->setIconSize(glyph_.Data().image.size());
    button_->setToolButtonStyle(layout_ == blGlyphTop || layout_ == blGlyphBottom ? Qt::ToolButtonTextUnderIcon
                                                                                  : Qt::ToolButtonTextBesideIcon);
}
