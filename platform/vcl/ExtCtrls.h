#pragma once

// Panels, bevels and images.

#include "platform/rtl/Platform.h"
#include "platform/vcl/Controls.h"
#include "platform/vcl/Graphics.h"

class QLabel;

namespace vcl::detail {
class PanelWidget;
class BevelWidget;
}  // namespace vcl::detail

enum TBevelCut { bvNone, bvLowered, bvRaised };

// A container with an optional centred caption and a one-pixel bevel.
class PLATFORM_API TPanel : public TCustomControl {
public:
    explicit TPanel(TComponent* AOwner);

    TBevelCut BevelOuter() const { return bevelOuter_; }
    void SetBevelOuter(TBevelCut value);
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment value);

protected:
    void SetTextValue(const std::string& value) override;
    std::string GetText() const override;

private:
    friend class vcl::detail::PanelWidget;
    vcl::detail::PanelWidget* panel_;
    std::string caption_;
    TBevelCut bevelOuter_ = bvRaised;
    TAlignment alignment_ = taCenter;
};

enum TBevelShape { bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine, bsSpacer };
enum TBevelStyle { bsLowered, bsRaised };

class PLATFORM_API TBevel : public TGraphicControl {
public:
    explicit TBevel(TComponent* AOwner);

    TBevelShape Shape() const { return shape_; }
    void SetShape(TBevelShape value);
    TBevelStyle Style() const { return style_; }
    void SetStyle(TBevelStyle value);

private:
    friend class vcl::detail::BevelWidget;
    TBevelShape shape_ = bsBox;
    TBevelStyle style_ = bsLowered;
};

class PLATFORM_API TImage : public TGraphicControl {
public:
    explicit TImage(TComponent* AOwner);

    TPicture& Picture() { return picture_; }
    bool Stretch() const { return stretch_; }
    void SetStretch(bool value);
    bool Center() const { return center_; }
    void SetCenter(bool value);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool value);

private:
    void Refresh();
    QLabel* label_;
    TPicture picture_;
    bool stretch_ = false;
    bool center_ = false;
    bool transparent_ = false;
};
