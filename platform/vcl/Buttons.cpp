#include "platform/vcl/Buttons.h"

#include "platform/vcl/QtBridge.h"

#include <QPixmap>
#include <QToolButton>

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
    button_->setIcon(QIcon(QPixmap::fromImage(glyph_.Data().image)));
    button_->setIconSize(glyph_.Data().image.size());
    button_->setToolButtonStyle(layout_ == blGlyphTop || layout_ == blGlyphBottom ? Qt::ToolButtonTextUnderIcon
                                                                                  : Qt::ToolButtonTextBesideIcon);
}
