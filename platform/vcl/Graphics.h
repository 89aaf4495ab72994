#pragma once

// Colours, fonts and pictures of the windows layer.

#include "platform/rtl/Classes.h"
#include "platform/rtl/Platform.h"

#include <cstdint>
#include <memory>
#include <string>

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
}

// A picture held in memory, loaded from a file or from encoded bytes (BMP,
// PNG, JPEG).
class PLATFORM_API TBitmap : public TObject {
public:
    TBitmap();
    ~TBitmap() override;

    bool Empty() const;
    int Width() const;
    int Height() const;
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
