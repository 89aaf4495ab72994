#pragma once

// Colours, fonts and pictures of the windows layer.

#include "platform/rtl/Classes.h"
#include "platform/rtl/Platform.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// A colour is 0x00BBGGRR, or a system colour: 0x80000000 | its index.
using TColor = std::int32_t;

constexpr TColor clBlack = 0x000000;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clGreen = 0x008000;
constexpr TColor clOlive = 0x008080;
constexpr TColor clNavy = 0x800000;
constexpr TColor clPurple = 0x800080;
constexpr TColor clTeal = 0x808000;
constexpr TColor clGray = 0x808080;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clFuchsia = 0xFF00FF;
constexpr TColor clAqua = 0xFFFF00;
constexpr TColor clWhite = 0xFFFFFF;

// The colour of red, green and blue amounts (0 to 255), as Windows' RGB.
constexpr TColor RGB(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    return static_cast<TColor>(red | (green << 8) | (blue << 16));
}

constexpr TColor SystemColor(int index) { return static_cast<TColor>(0x80000000u | static_cast<unsigned>(index)); }
constexpr TColor clScrollBar = SystemColor(0);
constexpr TColor clBackground = SystemColor(1);
constexpr TColor clActiveCaption = SystemColor(2);
constexpr TColor clMenu = SystemColor(4);
constexpr TColor clWindow = SystemColor(5);
constexpr TColor clWindowText = SystemColor(8);
constexpr TColor clMenuText = SystemColor(7);
constexpr TColor clHighlight = SystemColor(13);
constexpr TColor clHighlightText = SystemColor(14);
constexpr TColor clBtnFace = SystemColor(15);
constexpr TColor clBtnShadow = SystemColor(16);
constexpr TColor clGrayText = SystemColor(17);
constexpr TColor clBtnText = SystemColor(18);
constexpr TColor clInfoBk = SystemColor(24);

// The RGB value a colour stands for now (system colours resolved).
PLATFORM_API std::uint32_t ColorToRGB(TColor color);

enum TFontStyle : unsigned { fsBold = 1u << 0, fsItalic = 1u << 1, fsUnderline = 1u << 2, fsStrikeOut = 1u << 3 };
// A combination of TFontStyle values.
using TFontStyles = unsigned;

// A font description. A control's font follows its parent's until the
// control changes it (the class library's ParentFont).
class PLATFORM_API TFont : public TObject {
public:
    TFont();

    const std::string& Name() const { return name_; }
    void SetName(const std::string& name);
    int Size() const { return size_; }  // points
    void SetSize(int size);
    TFontStyles Style() const { return style_; }
    void SetStyle(TFontStyles style);
    TColor Color() const { return color_; }
    void SetColor(TColor color);
    void Assign(const TFont& source);

    TNotifyEvent OnChange;

private:
    void Changed();

    std::string name_;
    int size_;
    TFontStyles style_ = 0;
    TColor color_ = clWindowText;
};

namespace vcl::detail {
struct ImageData;
struct PathData;
struct CanvasData;
struct ControlCanvasData;
}  // namespace vcl::detail

// A rectangle of whole pixels; Right and Bottom lie just outside it.
struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
};

// A point in pixels from the top left corner. Drawing is antialiased, so
// fractions place an edge between pixels.
struct TPointF {
    double X;
    double Y;
};

// An outline to fill: figures added to it make one region.
class PLATFORM_API TPath {
public:
    TPath();
    TPath(const TPath& source);
    TPath& operator=(const TPath& source);
    ~TPath();

    // The corners rounded by radius (0: square corners).
    TPath& AddRoundRect(double left, double top, double right, double bottom, double radius);
    TPath& AddEllipse(double centreX, double centreY, double radiusX, double radiusY);
    TPath& AddPolygon(const std::vector<TPointF>& corners);

    // This region without the other's points.
    TPath Minus(const TPath& other) const;
    // The region grown by radius all round, its corners rounded.
    TPath Grown(double radius) const;

    vcl::detail::PathData& Data() const { return *data_; }

private:
    std::unique_ptr<vcl::detail::PathData> data_;
};

// How a canvas fills shapes: a colour, translucent below Alpha 255, or a
// vertical gradient from Color at GradientTop to GradientColor at
// GradientBottom.
struct TBrush {
    TColor Color = clWhite;
    int Alpha = 255;
    bool Gradient = false;
    TColor GradientColor = clWhite;
    double GradientTop = 0;
    double GradientBottom = 0;

    void SetColor(TColor color, int alpha = 255) { *this = {color, alpha}; }
    void SetGradient(double top, double bottom, TColor topColor, TColor bottomColor) {
        *this = {topColor, 255, true, bottomColor, top, bottom};
    }
};

class TBitmap;

// Draws on a control while the control paints itself (TCustomEdit::PaintText
// hands one over), in the control's pixels. It is valid during that paint
// only: the toolkit draws on screen only then.
class PLATFORM_API TControlCanvas {
public:
    explicit TControlCanvas(vcl::detail::ControlCanvasData& data);
    TControlCanvas(const TControlCanvas&) = delete;
    TControlCanvas& operator=(const TControlCanvas&) = delete;

    // Text is drawn in this font and its colour; it starts as the control's.
    TFont& Font() { return font_; }
    // Fills and frames are drawn in this colour.
    TColor BrushColor = clWindow;

    // What the control may paint: inside its frame.
    TRect ClientRect() const;

    void FillRect(const TRect& rect);
    int TextWidth(const std::string& text) const;
    int TextHeight(const std::string& text) const;
    // The text with its top left corner at (x, y), cut at clip.
    void TextRect(const TRect& clip, int x, int y, const std::string& text);

private:
    vcl::detail::ControlCanvasData& data_;
    TFont font_;
};

// Draws on a bitmap with antialiasing: shapes are filled with the brush and
// have no outline. The bitmap holds the drawing once the canvas is gone.
class PLATFORM_API TCanvas {
public:
    explicit TCanvas(TBitmap& bitmap);
    ~TCanvas();
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    TBrush& Brush() { return brush_; }

    void RoundRect(double left, double top, double right, double bottom, double radius);
    void Ellipse(double centreX, double centreY, double radiusX, double radiusY);
    void Polygon(const std::vector<TPointF>& corners);
    void FillPath(const TPath& path);

private:
    std::unique_ptr<vcl::detail::CanvasData> data_;
    TBrush brush_;
};

// A picture held in memory, loaded from a file or from encoded bytes (BMP,
// PNG, JPEG), or drawn on with a TCanvas.
class PLATFORM_API TBitmap : public TObject {
public:
    TBitmap();
    ~TBitmap() override;

    bool Empty() const;
    int Width() const;
    int Height() const;
    // A new picture of that size, every pixel transparent.
    void SetSize(int width, int height);
    // Raise Exception when the data is no picture.
    void LoadFromFile(const std::string& fileName);
    void LoadFromBytes(const std::string& bytes);
    void Assign(const TBitmap& source);
    void Clear();

    vcl::detail::ImageData& Data() const { return *data_; }

private:
    std::unique_ptr<vcl::detail::ImageData> data_;
};

class PLATFORM_API TPicture : public TObject {
public:
    TBitmap& Bitmap() { return bitmap_; }
    const TBitmap& Bitmap() const { return bitmap_; }
    void LoadFromFile(const std::string& fileName);
    void Assign(const TBitmap& source);

    TNotifyEvent OnChange;

private:
    void Changed();
    TBitmap bitmap_;
};
