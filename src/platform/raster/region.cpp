/*
 * Stores a pixel set as consecutive rows of half-open column spans and derives tests, measures and
 * Qt shapes from them. The builders fill rows from the top down and spans from left to right,
 * joining spans that touch, and end with no empty row at either end. Equal pixel sets therefore
 * have equal members, which the defaulted comparison relies on, and emptiness shows in the row
 * list alone. Empty rows may remain in the middle, so readers must allow for them.
 */
#include "platform/raster/region.h"

#include <QPainter>

#include <algorithm>
#include <utility>

namespace qsc {
namespace {

// Smallest integer >= numerator / denominator (denominator > 0).
int64_t CeilDiv(int64_t numerator, int64_t denominator) {
    // Division truncates towards zero, which already rounds a negative quotient up: -7 / 2 gives
    // -3. Only positive ones need the step: 7 / 2 gives 3, raised to 4.
    int64_t q = numerator / denominator;
    if (numerator % denominator != 0 && numerator > 0) ++q;
    return q;
}

}  // namespace

Region Region::FromRect(const Rect& rect) {
    Region region;
    const int32_t left = std::min(rect.left, rect.right);
    const int32_t right = std::max(rect.left, rect.right);
    const int32_t top = std::min(rect.top, rect.bottom);
    const int32_t bottom = std::max(rect.top, rect.bottom);
    // Returning the default region keeps top_ at 0, the same form Trim gives an empty one. Past
    // this point every row holds a span, so no Trim is needed.
    if (left == right || top == bottom) return region;
    region.top_ = top;
    region.rows_.assign(static_cast<size_t>(bottom - top), Row{Span{left, right}});
    return region;
}

Region Region::FromPolygon(std::span<const Vertex> vertices) {
    Region region;
    if (vertices.size() < 3) return region;
    int32_t top = vertices[0].y;
    int32_t bottom = vertices[0].y;
    for (const Vertex& v : vertices) {
        top = std::min(top, v.y);
        bottom = std::max(bottom, v.y);
    }
    region.top_ = top;
    // A flat outline, with all corners at one y, gets no rows here; Trim then resets top_.
    region.rows_.resize(static_cast<size_t>(bottom - top));
    std::vector<int64_t> crossings;
    for (int32_t y = top; y < bottom; ++y) {
        // Where the scan line through the row's top edge crosses the outline.
        // Each edge owns its upper end and not its lower one, so a vertex
        // between two edges is counted once and horizontal edges not at all.
        crossings.clear();
        for (size_t i = 0; i < vertices.size(); ++i) {
            const Vertex& a = vertices[i];
            // The modulo joins the last vertex to the first, so callers need not repeat the
            // starting corner.
            const Vertex& b = vertices[(i + 1) % vertices.size()];
            if (a.y == b.y) continue;
            const Vertex& upper = a.y < b.y ? a : b;
            const Vertex& lower = a.y < b.y ? b : a;
            if (y < upper.y || y >= lower.y) continue;
            // First whole column at or right of the crossing.
            const int64_t dy = lower.y - upper.y;
            // The crossing's x multiplied by dy, which keeps it exact in integers. For an edge
            // from (0, 0) to (5, 2) at y = 1 this is 0 * 2 + 1 * 5 = 5, and CeilDiv(5, 2) gives
            // column 3 for the crossing at 2.5.
            const int64_t numerator = static_cast<int64_t>(upper.x) * dy +
                                      static_cast<int64_t>(y - upper.y) * (lower.x - upper.x);
            crossings.push_back(CeilDiv(numerator, dy));
        }
        std::sort(crossings.begin(), crossings.end());
        Row& row = region.rows_[static_cast<size_t>(y - top)];
        // Sorted crossings alternate between entering and leaving the shape. The crossings 2, 5,
        // 5, 9 give [2, 5) and [5, 9), which the merge below turns into [2, 9).
        for (size_t i = 0; i + 1 < crossings.size(); i += 2) {
            const auto begin = static_cast<int32_t>(crossings[i]);
            const auto end = static_cast<int32_t>(crossings[i + 1]);
            // Both crossings fell between the same two columns, so the pair covers no pixel.
            if (begin >= end) continue;
            if (!row.empty() && row.back().end >= begin) {
                row.back().end = std::max(row.back().end, end);
            } else {
                row.push_back(Span{begin, end});
            }
        }
    }
    region.Trim();
    return region;
}

Region Region::FromRoundRect(int32_t left, int32_t top, int32_t right, int32_t bottom,
                             int32_t ellipseWidth, int32_t ellipseHeight) {
    if (right < left) std::swap(left, right);
    if (bottom < top) std::swap(top, bottom);
    const int32_t width = right - 1 - left;
    const int32_t height = bottom - 1 - top;
    // Because of the extra pixel taken off above, a box whose sides are only one apart is already
    // empty.
    if (width <= 0 || height <= 0) return Region{};
    // Ellipse diameters, at most the distance between the centres of the
    // outermost pixels, so opposite corners meet at most in the middle.
    const int64_t da = std::min<int64_t>(std::abs(static_cast<int64_t>(ellipseWidth)), width - 1);
    // Negative ellipse sizes count by their magnitude. A diameter of 18 stays 18 in a shape 81
    // pixels high but is cut to 9 in one 10 high.
    const int64_t db = std::min<int64_t>(std::abs(static_cast<int64_t>(ellipseHeight)), height - 1);
    Region region;
    region.top_ = top;
    region.rows_.resize(static_cast<size_t>(height));
    for (int32_t y = 0; y < height; ++y) {
        const int64_t j = std::min(y, height - 1 - y);  // rows in from the nearer side
        int64_t inset = 0;
        // Diameters below 2 leave the corners square, and rows at or past the ellipse's centre
        // keep inset 0.
        if (da >= 2 && db >= 2 && 2 * j < db) {
            // Pixel k (columns in from the side) belongs when its centre lies in the
            // ellipse with semi-axes da/2, db/2 centred on pixel centre (da/2, db/2):
            // (2k - da)^2 db^2 + (2j - db)^2 da^2 <= da^2 db^2.
            const int64_t rowTerm = (2 * j - db) * (2 * j - db) * da * da;
            // Moves in until the pixel centre is inside. With both diameters 18 and j = 4,
            // dividing by 18 * 18 leaves (2k - 18)^2 + 100 <= 324: k = 1 gives 356 and fails, k =
            // 2 gives 296 and stops.
            while (2 * inset < da &&
                   (2 * inset - da) * (2 * inset - da) * db * db + rowTerm > da * da * db * db) {
                ++inset;
            }
        }
        const int64_t begin = left + inset;
        const int64_t end = static_cast<int64_t>(left) + width - inset;
        // An odd diameter can use up the whole row: width 4 with both diameters 3 gives inset 2 on
        // row 0, so begin equals end. Trim removes such rows at the ends.
        if (begin < end) {
            region.rows_[static_cast<size_t>(y)].push_back(
                Span{static_cast<int32_t>(begin), static_cast<int32_t>(end)});
        }
    }
    region.Trim();
    return region;
}

Region Region::FromPixels(int32_t width, int32_t height,
                          const std::function<bool(int32_t, int32_t)>& inside, int32_t dx,
                          int32_t dy) {
    Region region;
    if (width <= 0 || height <= 0) return region;
    region.top_ = dy;
    region.rows_.resize(static_cast<size_t>(height));
    for (int32_t y = 0; y < height; ++y) {
        Row& row = region.rows_[static_cast<size_t>(y)];
        for (int32_t x = 0; x < width; ++x) {
            // The predicate sees unmoved coordinates, once per pixel; only the stored spans are
            // shifted. It must hold a callable, or the call throws.
            if (!inside(x, y)) continue;
            if (!row.empty() && row.back().end == x + dx) {
                ++row.back().end;
            } else {
                row.push_back(Span{x + dx, x + dx + 1});
            }
        }
    }
    region.Trim();
    return region;
}

// Brings the rows to the form that comparison and IsEmpty need. With top_ 10 and rows empty, A,
// empty, B, empty, it leaves A, empty, B and top_ 11.
void Region::Trim() {
    size_t first = 0;
    while (first < rows_.size() && rows_[first].empty()) ++first;
    size_t last = rows_.size();
    while (last > first && rows_[last - 1].empty()) --last;
    if (first == last) {
        rows_.clear();
        top_ = 0;
        return;
    }
    // The tail goes first, because erasing the front would shift the rows that last counts.
    rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(last), rows_.end());
    rows_.erase(rows_.begin(), rows_.begin() + static_cast<std::ptrdiff_t>(first));
    top_ += static_cast<int32_t>(first);
}

bool Region::Contains(int32_t x, int32_t y) const {
    // Widened to 64 bits so that a large y minus a negative top_ cannot overflow.
    const int64_t index = static_cast<int64_t>(y) - top_;
    if (index < 0 || index >= static_cast<int64_t>(rows_.size())) return false;
    for (const Span& span : rows_[static_cast<size_t>(index)]) {
        if (x >= span.begin && x < span.end) return true;
    }
    return false;
}

Rect Region::Bounds() const {
    if (rows_.empty()) return Rect{};
    // The sides start inverted so that the first span replaces them; a region that is not empty
    // has at least one. Spans are sorted, so the first and last of each row are enough.
    Rect bounds{INT32_MAX, top_, INT32_MIN, top_ + static_cast<int32_t>(rows_.size())};
    for (const Row& row : rows_) {
        if (row.empty()) continue;
        bounds.left = std::min(bounds.left, row.front().begin);
        bounds.right = std::max(bounds.right, row.back().end);
    }
    return bounds;
}

int64_t Region::Area() const {
    int64_t area = 0;
    for (const Row& row : rows_) {
        for (const Span& span : row) area += span.end - span.begin;
    }
    return area;
}

QRegion Region::ToQRegion() const {
    // Runs of equal rows become one rectangle each.
    QList<QRect> rects;
    size_t i = 0;
    while (i < rows_.size()) {
        size_t j = i + 1;
        while (j < rows_.size() && rows_[j] == rows_[i]) ++j;
        const int y = top_ + static_cast<int>(i);
        for (const Span& span : rows_[i]) {
            rects.append(QRect(span.begin, y, span.end - span.begin, static_cast<int>(j - i)));
        }
        i = j;
    }
    QRegion region;
    // setRects expects rectangles sorted by top and then left, without overlap and with one height
    // per top. The runs above deliver exactly that, so their order must be kept.
    region.setRects(rects.constData(), static_cast<int>(rects.size()));
    return region;
}

QBitmap Region::ToBitmap(int32_t width, int32_t height) const {
    QBitmap bitmap(std::max(width, 0), std::max(height, 0));
    bitmap.fill(Qt::color0);
    QPainter painter(&bitmap);
    for (size_t i = 0; i < rows_.size(); ++i) {
        for (const Span& span : rows_[i]) {
            // Bitmap pixel (0, 0) is region pixel (0, 0), not the corner of Bounds; whatever lies
            // outside the bitmap is clipped.
            painter.fillRect(QRect(span.begin, top_ + static_cast<int>(i), span.end - span.begin, 1),
                             Qt::color1);
        }
    }
    return bitmap;
}

}  // namespace qsc
