#include "framework/Pictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace pictures {

namespace {

constexpr int kSamples = 4;

std::uint8_t Mix(std::uint8_t from, std::uint8_t to, double t) {
    return static_cast<std::uint8_t>(std::lround(from + (to - from) * t));
}

double SegmentDistance(Point p, Point a, Point b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double lengthSquared = dx * dx + dy * dy;
    const double along = lengthSquared > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / lengthSquared : 0.0;
    const double t = std::clamp(along, 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// ------------------------------------------------------------ PNG encoding

const std::array<std::uint32_t, 256>& CrcTable() {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    return table;
}

std::uint32_t Crc(const std::string& bytes) {
    std::uint32_t c = 0xFFFFFFFFu;
    for (const char byte : bytes) c = CrcTable()[(c ^ static_cast<std::uint8_t>(byte)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

std::uint32_t Adler32(const std::string& bytes) {
    std::uint32_t a = 1, b = 0;
    for (const char byte : bytes) {
        a = (a + static_cast<std::uint8_t>(byte)) % 65521;
        b = (b + a) % 65521;
    }
    return (b << 16) | a;
}

void PutBigEndian(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((value >> shift) & 0xFF);
}

void PutChunk(std::string& out, const char* type, const std::string& data) {
    PutBigEndian(out, static_cast<std::uint32_t>(data.size()));
    const std::string typed = type + data;
    out += typed;
    PutBigEndian(out, Crc(typed));
}

// A zlib stream of stored (uncompressed) blocks: the pictures are small.
std::string StoredZlib(const std::string& data) {
    std::string out("\x78\x01", 2);
    constexpr std::size_t kBlock = 65535;
    std::size_t at = 0;
    do {
        const std::size_t length = std::min(kBlock, data.size() - at);
        const bool last = at + length == data.size();
        out += static_cast<char>(last ? 1 : 0);
        out += static_cast<char>(length & 0xFF);
        out += static_cast<char>(length >> 8);
        out += static_cast<char>(~length & 0xFF);
        out += static_cast<char>((~length >> 8) & 0xFF);
        out.append(data, at, length);
        at += length;
    } while (at < data.size());
    PutBigEndian(out, Adler32(data));
    return out;
}

}  // namespace

// ----------------------------------------------------------------- shapes

Region Circle(double cx, double cy, double radius) { return Ellipse(cx, cy, radius, radius); }

Region Ellipse(double cx, double cy, double rx, double ry) {
    return [=](double x, double y) {
        const double dx = (x - cx) / rx, dy = (y - cy) / ry;
        return dx * dx + dy * dy <= 1.0;
    };
}

Region RoundedRect(double left, double top, double right, double bottom, double radius) {
    return [=](double x, double y) {
        if (x < left || x > right || y < top || y > bottom) return false;
        const double cx = std::clamp(x, left + radius, right - radius);
        const double cy = std::clamp(y, top + radius, bottom - radius);
        return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius;
    };
}

Region Polygon(std::vector<Point> corners) {
    return [corners = std::move(corners)](double x, double y) {
        bool inside = false;
        for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
            const Point& a = corners[i];
            const Point& b = corners[j];
            if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) inside = !inside;
        }
        return inside;
    };
}

Region RoundedPolygon(std::vector<Point> corners, double radius) {
    Region inside = Polygon(corners);
    return [inside = std::move(inside), corners = std::move(corners), radius](double x, double y) {
        if (inside(x, y)) return true;
        for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++)
            if (SegmentDistance({x, y}, corners[j], corners[i]) <= radius) return true;
        return false;
    };
}

Region Minus(Region a, Region b) {
    return [a = std::move(a), b = std::move(b)](double x, double y) { return a(x, y) && !b(x, y); };
}

Paint Solid(Rgba colour) {
    return [colour](double, double) { return colour; };
}

Paint VerticalGradient(double top, double bottom, Rgba topColour, Rgba bottomColour) {
    return [=](double, double y) {
        const double t = std::clamp((y - top) / (bottom - top), 0.0, 1.0);
        return Rgba{Mix(topColour.r, bottomColour.r, t), Mix(topColour.g, bottomColour.g, t),
                    Mix(topColour.b, bottomColour.b, t), Mix(topColour.a, bottomColour.a, t)};
    };
}

// ----------------------------------------------------------------- Canvas

Canvas::Canvas(int width, int height, Rgba background)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width * height), background) {}

void Canvas::Fill(const Region& region, const Paint& paint) {
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            int inside = 0;
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx)
                    inside += region(x + (sx + 0.5) / kSamples, y + (sy + 0.5) / kSamples);
            if (inside) Blend(x, y, paint(x + 0.5, y + 0.5), double(inside) / (kSamples * kSamples));
        }
}

void Canvas::Blend(int x, int y, Rgba colour, double coverage) {
    Rgba& pixel = pixels_[static_cast<std::size_t>(y * width_ + x)];
    const double source = colour.a / 255.0 * coverage;
    const double below = pixel.a / 255.0 * (1.0 - source);
    const double alpha = source + below;
    if (alpha <= 0) return;
    auto channel = [&](std::uint8_t s, std::uint8_t d) {
        return static_cast<std::uint8_t>(std::lround((s * source + d * below) / alpha));
    };
    pixel = {channel(colour.r, pixel.r), channel(colour.g, pixel.g), channel(colour.b, pixel.b),
             static_cast<std::uint8_t>(std::lround(alpha * 255))};
}

std::string Canvas::PngBytes() const {
    std::string rows;
    rows.reserve(static_cast<std::size_t>(height_ * (width_ * 4 + 1)));
    for (int y = 0; y < height_; ++y) {
        rows += '\0';  // no filter
        for (int x = 0; x < width_; ++x) {
            const Rgba& p = pixels_[static_cast<std::size_t>(y * width_ + x)];
            rows += static_cast<char>(p.r);
            rows += static_cast<char>(p.g);
            rows += static_cast<char>(p.b);
            rows += static_cast<char>(p.a);
        }
    }
    std::string header;
    PutBigEndian(header, static_cast<std::uint32_t>(width_));
    PutBigEndian(header, static_cast<std::uint32_t>(height_));
    header += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, deflate, no filter, no interlace
    std::string png("\x89PNG\r\n\x1a\n", 8);
    PutChunk(png, "IHDR", header);
    PutChunk(png, "IDAT", StoredZlib(rows));
    PutChunk(png, "IEND", {});
    return png;
}

void Canvas::LoadInto(TBitmap& bitmap) const { bitmap.LoadFromBytes(PngBytes()); }

}  // namespace pictures
