#pragma once

// Speed buttons: tool-bar buttons that never take the focus, so clicking one
// runs no exit handler of the focused field.

#include "platform/rtl/Platform.h"
#include "platform/vcl/Controls.h"
#include "platform/vcl/Graphics.h"

class QToolButton;

enum TButtonLayout { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };

class PLATFORM_API TSpeedButton : public TGraphicControl {
public:
    explicit TSpeedButton(TComponent* AOwner);

    bool Flat() const { return flat_; }
    void SetFlat(bool value);
    TBitmap& Glyph() { return glyph_; }
    void GlyphChanged();
    TButtonLayout Layout() const { return layout_; }
    void SetLayout(TButtonLayout value);

protected:
    std::string GetText() const override;
    void SetTextValue(const std::string& value) override;
    bool ClicksOnMouseUp() const override { return false; }

private:
    QToolButton* button_;
    TBitmap glyph_;
    bool flat_ = false;
    TButtonLayout layout_ = blGlyphLeft;
};
