#pragma once

// A scroll box: its child controls keep their bounds and are scrolled in its
// client area by two scroll bars, whose ranges reach as far as the children
// do (the class library's automatic range) each time the box realigns:
// a child inserted or removed, the box resized, or Realign. Child controls
// are not aligned.

#include "platform/rtl/Platform.h"
#include "platform/vcl/Controls.h"

class QScrollBar;

class PLATFORM_API TControlScrollBar {
public:
    TControlScrollBar(const TControlScrollBar&) = delete;
    TControlScrollBar& operator=(const TControlScrollBar&) = delete;

    // From 0 to Range less the client size; a position beyond is taken as
    // the nearest end.
    int Position() const;
    void SetPosition(int value);
    // The extent scrolled over: how far the child controls reach.
    int Range() const;
    // One line: the step of the bar's arrows (8 pixels).
    int Increment() const;

private:
    friend class TScrollBox;
    TControlScrollBar(QScrollBar* bar, const QWidget* content, bool vertical);

    QScrollBar* bar_;
    const QWidget* content_;
    bool vertical_;
};

class PLATFORM_API TScrollBox : public TWinControl {
public:
    explicit TScrollBox(TComponent* AOwner);
    ~TScrollBox() override;

    TControlScrollBar& HorzScrollBar() { return horz_; }
    TControlScrollBar& VertScrollBar() { return vert_; }
    const TControlScrollBar& HorzScrollBar() const { return horz_; }
    const TControlScrollBar& VertScrollBar() const { return vert_; }

    // The visible part of the scrolled area, between the bars.
    int ClientWidth() const override;
    int ClientHeight() const override;

protected:
    QWidget* ClientWidget() const override { return content_; }
    void AlignControls() override;
    void ApplyColor() override;

private:
    QWidget* content_;
    TControlScrollBar horz_;
    TControlScrollBar vert_;
};
