// Colours and fonts in Qt's terms, and paths, canvases, bitmaps and
// pictures.

#include "platform/vcl/Graphics.h"

#include "platform/vcl/QtBridge.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainterPathStroker>
#include <QPalette>
#include <QPolygonF>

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

// ---------------------------------------------------------------------- TPath

namespace {

QPolygonF ToQPolygon(const std::vector<TPointF>& corners) {
    QPolygonF polygon;
    for (const TPointF& corner : corners) polygon << QPointF(corner.X, corner.Y);
    return polygon;
}

QRectF ToQRect(double left, double top, double right, double bottom) {
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

}  // namespace

TPath::TPath() : data_(std::make_unique<vcl::detail::PathData>()) {}
TPath::TPath(const TPath& source) : data_(std::make_unique<vcl::detail::PathData>(*source.data_)) {}
TPath::~TPath() = default;

TPath& TPath::operator=(const TPath& source) {
    *data_ = *source.data_;
    return *this;
}

TPath& TPath::AddRoundRect(double left, double top, double right, double bottom, double radius) {
    QPainterPath figure;
    figure.addRoundedRect(ToQRect(left, top, right, bottom), radius, radius);
    data_->path = data_->path.united(figure);
    return *this;
}

TPath& TPath::AddEllipse(double centreX, double centreY, double radiusX, double radiusY) {
    QPainterPath figure;
    figure.addEllipse(QPointF(centreX, centreY), radiusX, radiusY);
    data_->path = data_->path.united(figure);
    return *this;
}

TPath& TPath::AddPolygon(const std::vector<TPointF>& corners) {
    QPainterPath figure;
    figure.addPolygon(ToQPolygon(corners));
    figure.closeSubpath();
    data_->path = data_->path.united(figure);
    return *this;
}

TPath TPath::Minus(const TPath& other) const {
    TPath result;
    result.data_->path = data_->path.subtracted(other.data_->path);
    return result;
}

TPath TPath::Grown(double radius) const {
    QPainterPathStroker stroker;
    stroker.setWidth(2 * radius);
    stroker.setJoinStyle(Qt::RoundJoin);
    stroker.setCapStyle(Qt::RoundCap);
    TPath result;
    result.data_->path = data_->path.united(stroker.createStroke(data_->path));
    return result;
}

// -------------------------------------------------------------------- TCanvas

TCanvas::TCanvas(TBitmap& bitmap) : data_(std::make_unique<vcl::detail::CanvasData>(bitmap.Data().image)) {
    data_->painter.setPen(Qt::NoPen);
}

TCanvas::~TCanvas() = default;

void TCanvas::RoundRect(double left, double top, double right, double bottom, double radius) {
    FillPath(TPath().AddRoundRect(left, top, right, bottom, radius));
}

void TCanvas::Ellipse(double centreX, double centreY, double radiusX, double radiusY) {
    FillPath(TPath().AddEllipse(centreX, centreY, radiusX, radiusY));
}

void TCanvas::Polygon(const std::vector<TPointF>& corners) { FillPath(TPath().AddPolygon(corners)); }

void TCanvas::FillPath(const TPath& path) {
    QColor colour = vcl::detail::ToQColor(brush_.Color);
    colour.setAlpha(brush_.Alpha);
    if (!brush_.Gradient) {
        data_->painter.fillPath(path.Data().path, colour);
        return;
    }
    QLinearGradient gradient(0, brush_.GradientTop, 0, brush_.GradientBottom);
    gradient.setColorAt(0, colour);
    gradient.setColorAt(1, vcl::detail::ToQColor(brush_.GradientColor));
    data_->painter.fillPath(path.Data().path, gradient);
}

// -------------------------------------------------------------------- TBitmap

TBitmap::TBitmap() : data_(std::make_unique<vcl::detail::ImageData>()) {}
TBitmap::~TBitmap() = default;

bool TBitmap::Empty() const { return data_->image.isNull(); }

void TBitmap::SetSize(int width, int height) {
    data_->image = QImage(width, height, QImage::Format_ARGB32_Premultiplied);
    data_->image.fill(Qt::transparent);
}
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

// ------------------------------------------------------------- TControlCanvas

namespace {

QRect ToQRect(const TRect& rect) { return QRect(QPoint(rect.Left, rect.Top), QPoint(rect.Right - 1, rect.Bottom - 1)); }

}  // namespace

TControlCanvas::TControlCanvas(vcl::detail::ControlCanvasData& data) : data_(data) {}

TRect TControlCanvas::ClientRect() const {
    const QRect& r = data_.client;
    return {r.left(), r.top(), r.right() + 1, r.bottom() + 1};
}

void TControlCanvas::FillRect(const TRect& rect) {
    data_.painter.fillRect(ToQRect(rect), vcl::detail::ToQColor(BrushColor));
}

int TControlCanvas::TextWidth(const std::string& text) const {
    return QFontMetrics(vcl::detail::ToQFont(font_, data_.base)).horizontalAdvance(vcl::detail::Q(text));
}

int TControlCanvas::TextHeight(const std::string&) const {
    return QFontMetrics(vcl::detail::ToQFont(font_, data_.base)).height();
}

void TControlCanvas::TextRect(const TRect& clip, int x, int y, const std::string& text) {
    const QFont font = vcl::detail::ToQFont(font_, data_.base);
    data_.painter.save();
    data_.painter.setClipRect(ToQRect(clip));
    data_.painter.setFont(font);
    data_.painter.setPen(vcl::detail::ToQColor(font_.Color()));
    data_.painter.drawText(QPoint(x, y + QFontMetrics(font).ascent()), vcl::detail::Q(text));
    data_.painter.restore();
}
