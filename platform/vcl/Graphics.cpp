#include "platform/vcl/Graphics.h"

#include "platform/vcl/QtBridge.h"

#include <QApplication>
#include <QPalette>

namespace vcl::detail {

namespace {

QColor SystemColorOf(TColor color) {
    const QPalette palette = QApplication::palette();
    switch (color & 0xFF) {
    case 1: return palette.color(QPalette::Dark);
    case 2: return palette.color(QPalette::Highlight);
    case 5: return palette.color(QPalette::Base);
    case 7:
    case 8: return palette.color(QPalette::Text);
    case 13: return palette.color(QPalette::Highlight);
    case 14: return palette.color(QPalette::HighlightedText);
    case 16: return palette.color(QPalette::Mid);
    case 17: return palette.color(QPalette::Disabled, QPalette::Text);
    case 18: return palette.color(QPalette::ButtonText);
    case 24: return palette.color(QPalette::ToolTipBase);
    default: return palette.color(QPalette::Window);  // button face, menu, scroll bar
    }
}

}  // namespace

QColor ToQColor(TColor color) {
    if (color & 0x80000000) return SystemColorOf(color);
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

QFont ToQFont(const TFont& font, const QFont& base) {
    QFont result = base;
    result.setFamily(Q(font.Name()));
    result.setPointSize(font.Size() > 0 ? font.Size() : 8);
    result.setBold(font.Style() & fsBold);
    result.setItalic(font.Style() & fsItalic);
    result.setUnderline(font.Style() & fsUnderline);
    result.setStrikeOut(font.Style() & fsStrikeOut);
    return result;
}

}  // namespace vcl::detail

std::uint32_t ColorToRGB(TColor color) {
    const QColor c = vcl::detail::ToQColor(color);
    return static_cast<std::uint32_t>(c.red() | (c.green() << 8) | (c.blue() << 16));
}

// ---------------------------------------------------------------------- TFont

TFont::TFont() : name_("MS Sans Serif"), size_(8) {}

void TFont::SetName(const std::string& name) {
    name_ = name;
    Changed();
}

void TFont::SetSize(int size) {
    size_ = size;
    Changed();
}

void TFont::SetStyle(TFontStyles style) {
    style_ = style;
    Changed();
}

void TFont::SetColor(TColor color) {
    color_ = color;
    Changed();
}

void TFont::Assign(const TFont& source) {
    name_ = source.name_;
    size_ = source.size_;
    style_ = source.style_;
    color_ = source.color_;
    Changed();
}

void TFont::Changed() {
    if (OnChange) OnChange(this);
}

// -------------------------------------------------------------------- TBitmap

TBitmap::TBitmap() : data_(std::make_unique<vcl::detail::ImageData>()) {}
TBitmap::~TBitmap() = default;

bool TBitmap::Empty() const { return data_->image.isNull(); }
int TBitmap::Width() const { return data_->image.width(); }
int TBitmap::Height() const { return data_->image.height(); }

void TBitmap::LoadFromFile(const std::string& fileName) {
    QImage image;
    if (!image.load(vcl::detail::Q(fileName))) throw Exception("Cannot load picture \"" + fileName + "\"");
    data_->image = image;
}

void TBitmap::LoadFromBytes(const std::string& bytes) {
    QImage image;
    if (!image.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size())))
        throw Exception("Bitmap image is not valid");
    data_->image = image;
}

void TBitmap::Assign(const TBitmap& source) { data_->image = source.data_->image; }
void TBitmap::Clear() { data_->image = QImage(); }

// ------------------------------------------------------------------- TPicture

void TPicture::LoadFromFile(const std::string& fileName) {
    bitmap_.LoadFromFile(fileName);
    Changed();
}

void TPicture::Assign(const TBitmap& source) {
    bitmap_.Assign(source);
    Changed();
}

void TPicture::Changed() {
    if (OnChange) OnChange(this);
}
