#pragma once
// Region: a set of surface pixels made from a rectangle, a polygon (alternate
// fill) or a rounded rectangle, with the pixel-inclusion rules of the classic
// window-shape calls; it becomes a widget's mask (QRegion) at the Qt boundary.
#include <QBitmap>
#include <QRegion>

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "platform/raster/geometry.h"

namespace qsc {

// A polygon corner in pixel-corner coordinates (x to the right, y downwards).
struct Vertex {
    int32_t x = 0;
    int32_t y = 0;
};

class Region {
public:
    // The empty region: no pixel.
    Region() = default;

    // Pixels left <= x < right, top <= y < bottom; swapped sides are put in order.
    static Region FromRect(const Rect& rect);

    // The pixels inside the closed outline through the vertices, with the
    // alternate (even-odd) rule. A pixel belongs when its top-left corner lies
    // inside; a corner exactly on a left or top boundary counts as inside, on
    // a right or bottom boundary as outside. So the polygon of a rectangle's
    // four corners covers exactly that rectangle's pixels.
    static Region FromPolygon(std::span<const Vertex> vertices);

    // A rectangle over (left, top, right, bottom) whose corners are quarter
    // ellipses ellipseWidth wide and ellipseHeight high. As with the classic
    // call, the right and bottom boundaries lie one pixel further in than for
    // a plain rectangle: (0, 0, 82, 26) covers columns 0..80 and rows 0..24.
    // A corner pixel belongs when its centre lies inside (or on) the ellipse
    // through the centres of the outermost pixels: for 18 x 18 corners, row 0
    // starts at column 9 and row 8 at column 1.
    static Region FromRoundRect(int32_t left, int32_t top, int32_t right, int32_t bottom,
                                int32_t ellipseWidth, int32_t ellipseHeight);

    // The pixels (x, y) of a width x height area for which inside(x, y) holds,
    // moved by (dx, dy).
    static Region FromPixels(int32_t width, int32_t height,
                             const std::function<bool(int32_t, int32_t)>& inside, int32_t dx = 0,
                             int32_t dy = 0);

    bool IsEmpty() const { return rows_.empty(); }
    bool Contains(int32_t x, int32_t y) const;
    // The smallest rectangle holding every pixel (all zero when empty).
    Rect Bounds() const;
    // Number of pixels inside.
    int64_t Area() const;

    QRegion ToQRegion() const;
    // A mask of the given size: colour1 (set) inside, colour0 outside.
    QBitmap ToBitmap(int32_t width, int32_t height) const;

    bool operator==(const Region&) const = default;

private:
    struct Span {
        int32_t begin;  // first pixel
        int32_t end;    // one past the last pixel
        bool operator==(const Span&) const = default;
    };
    using Row = std::vector<Span>;

    // Drops empty rows at both ends.
    void Trim();

    int32_t top_ = 0;        // row of rows_[0]
    std::vector<Row> rows_;  // sorted, disjoint spans of each row
};

}  // namespace qsc
