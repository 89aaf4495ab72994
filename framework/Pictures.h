#pragma once

// The library draws its few pictures (glyphs, the error dialog's artwork)
// itself: shapes filled into a small RGBA canvas, smoothed by sampling each
// pixel on a 4 by 4 grid, handed to a bitmap as PNG bytes.

#include "platform/vcl/Graphics.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace pictures {

struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
};

// 0xRRGGBB, as designers write colours.
constexpr Rgba Hex(std::uint32_t rgb, std::uint8_t alpha = 255) {
    return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
            static_cast<std::uint8_t>(rgb), alpha};
}

struct Point {
    double x, y;
};

// Whether a point, in pixels from the top left corner, is inside a shape.
using Region = std::function<bool(double x, double y)>;
// The colour a shape is filled with at a point.
using Paint = std::function<Rgba(double x, double y)>;

Region Circle(double cx, double cy, double radius);
Region Ellipse(double cx, double cy, double rx, double ry);
Region RoundedRect(double left, double top, double right, double bottom, double radius);
Region Polygon(std::vector<Point> corners);
// The polygon grown by radius all round, its corners rounded.
Region RoundedPolygon(std::vector<Point> corners, double radius);
// Points of a that are not in b.
Region Minus(Region a, Region b);

Paint Solid(Rgba colour);
// From the top colour at y = top to the bottom colour at y = bottom.
Paint VerticalGradient(double top, double bottom, Rgba topColour, Rgba bottomColour);

class Canvas {
public:
    Canvas(int width, int height, Rgba background);

    // Blends the paint over what is there, by the part of each pixel inside.
    void Fill(const Region& region, const Paint& paint);
    void Fill(const Region& region, Rgba colour) { Fill(region, Solid(colour)); }

    std::string PngBytes() const;
    void LoadInto(TBitmap& bitmap) const;

private:
    void Blend(int x, int y, Rgba colour, double coverage);

    int width_;
    int height_;
    std::vector<Rgba> pixels_;
};

}  // namespace pictures
