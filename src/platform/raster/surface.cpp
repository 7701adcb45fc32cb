#include "platform/raster/surface.h"

#include <algorithm>
#include <cstdlib>

#include "platform/system_colors.h"

namespace qsc {
namespace {

// floor(a / b) for b > 0.
__int128 FloorDiv(__int128 a, __int128 b) {
    const __int128 q = a / b;
    return (a % b != 0 && a < 0) ? q - 1 : q;
}

// p / q (q > 0) rounded to the nearest integer, an exact half going down
// (towards the smaller value): ceil((2p - q) / 2q). 128-bit, so that p may be
// the product of two 32-bit coordinate differences.
int64_t RoundHalfDown(__int128 p, int64_t q) {
    return static_cast<int64_t>(-FloorDiv(__int128{q} - 2 * p, 2 * __int128{q}));
}

// The same for |p| < 2^60 and 0 < q < 2^30, in 64 bits.
int64_t RoundHalfDown64(int64_t p, int64_t q) {
    const int64_t a = q - 2 * p;
    const int64_t b = 2 * q;
    const int64_t quotient = a / b;
    return -((a % b != 0 && a < 0) ? quotient - 1 : quotient);
}

// A run of cells [begin, end) along one axis.
struct Run {
    int64_t begin;
    int64_t end;
    bool Empty() const { return begin >= end; }
};

// The cells a horizontal or vertical line from `from` to `to` covers as
// DrawLine draws it ([from, to) forwards, (to, from] backwards), cut to
// [0, limit).
Run LineRun(int32_t from, int32_t to, int32_t limit) {
    const int64_t begin = to < from ? int64_t{to} + 1 : int64_t{from};
    const int64_t end = to < from ? int64_t{from} + 1 : int64_t{to};
    return Run{std::max<int64_t>(begin, 0), std::min<int64_t>(end, limit)};
}

// The lines of a batch of `count`, the first at `start` across the line
// direction, that lie in [0, limit): as indices into the batch.
Run BatchRun(int32_t start, size_t count, int32_t limit) {
    return Run{std::max<int64_t>(0, -int64_t{start}),
               std::min<int64_t>(static_cast<int64_t>(count), int64_t{limit} - start)};
}

}  // namespace

Surface::Surface(int32_t width, int32_t height, Color background)
    : back_color_(PlainColor(background)) {
    Resize(width, height);
}

void Surface::Resize(int32_t width, int32_t height) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (width == width_ && height == height_ && !image_.isNull()) return;
    const QImage old = std::move(image_);
    image_ = QImage(width, height, QImage::Format_RGB32);
    image_.fill(ToQRgb(back_color_));
    Q_ASSERT(image_.isNull() || image_.bytesPerLine() == qsizetype{width} * 4);  // see Row()
    width_ = width;
    height_ = height;
    if (!old.isNull()) Blit(0, 0, old);
}

void Surface::SetBackColor(Color color) {
    back_color_ = PlainColor(color);
    Cls();
}

void Surface::SetForeColor(Color color) { fore_color_ = PlainColor(color); }

void Surface::Cls() {
    if (!image_.isNull()) image_.fill(ToQRgb(back_color_));
}

void Surface::SetPixel(int32_t x, int32_t y, Color color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    reinterpret_cast<QRgb*>(image_.scanLine(y))[x] = ToQRgb(color);
}

Color Surface::GetPixel(int32_t x, int32_t y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return kInvalidColor;
    return FromQRgb(reinterpret_cast<const QRgb*>(image_.constScanLine(y))[x]);
}

void Surface::FillSpan(uchar* bits, int64_t x_begin, int64_t x_end, int64_t y, QRgb pixel) {
    if (y < 0 || y >= height_) return;
    x_begin = std::max<int64_t>(x_begin, 0);
    x_end = std::min<int64_t>(x_end, width_);
    if (x_begin >= x_end) return;
    QRgb* row = Row(bits, y);
    std::fill(row + x_begin, row + x_end, pixel);
}

void Surface::FillRect(const Rect& rect, Color color) {
    if (rect.IsEmpty()) return;
    const QRgb pixel = ToQRgb(color);
    const int32_t top = std::max(rect.top, 0);
    const int32_t bottom = std::min(rect.bottom, height_);
    if (top >= bottom) return;
    uchar* bits = image_.bits();
    for (int32_t y = top; y < bottom; ++y) FillSpan(bits, rect.left, rect.right, y, pixel);
}

void Surface::DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, Color color) {
    const QRgb pixel = ToQRgb(color);
    const int64_t dx = int64_t{x2} - x1;
    const int64_t dy = int64_t{y2} - y1;
    if ((dx == 0 && dy == 0) || image_.isNull()) return;
    uchar* bits = image_.bits();
    if (dy == 0) {  // horizontal: [x1, x2) or (x2, x1]
        if (dx > 0) FillSpan(bits, x1, x2, y1, pixel);
        else FillSpan(bits, int64_t{x2} + 1, int64_t{x1} + 1, y1, pixel);
        return;
    }
    if (dx == 0) {  // vertical: [y1, y2) or (y2, y1], one column
        if (x1 < 0 || x1 >= width_) return;
        const int64_t begin = std::max<int64_t>(dy > 0 ? y1 : int64_t{y2} + 1, 0);
        const int64_t end = std::min<int64_t>(dy > 0 ? y2 : int64_t{y1} + 1, height_);
        for (int64_t y = begin; y < end; ++y) Row(bits, y)[x1] = pixel;
        return;
    }
    const bool x_major = std::llabs(dx) >= std::llabs(dy);
    // Walk the longer axis: coordinate a from a1 towards a2 (a2 left out);
    // the shorter axis b follows the ideal line, rounded half down.
    const int64_t a1 = x_major ? x1 : y1;
    const int64_t b1 = x_major ? y1 : x1;
    const int64_t da = x_major ? dx : dy;
    const int64_t db = x_major ? dy : dx;
    const int64_t step = da > 0 ? 1 : -1;
    const int64_t n = std::llabs(da);
    // Only steps whose a lies on the surface can draw anything.
    const int64_t a_limit = x_major ? width_ : height_;
    int64_t i_begin = 0;
    int64_t i_end = n;
    if (step > 0) {
        i_begin = std::max<int64_t>(i_begin, -a1);
        i_end = std::min<int64_t>(i_end, a_limit - a1);
    } else {
        i_begin = std::max<int64_t>(i_begin, a1 - (a_limit - 1));
        i_end = std::min<int64_t>(i_end, a1 + 1);
    }
    // With both differences below 2^30 every product fits 64 bits.
    const bool small = n < (int64_t{1} << 30) && std::llabs(db) < (int64_t{1} << 30);
    for (int64_t i = i_begin; i < i_end; ++i) {
        // Ideal offset on the shorter axis: i * db / n (n > 0).
        const int64_t b = b1 + (small ? RoundHalfDown64(i * db, n) : RoundHalfDown(__int128{i} * db, n));
        const int64_t a = a1 + i * step;
        const int64_t x = x_major ? a : b;
        const int64_t y = x_major ? b : a;
        if (x >= 0 && y >= 0 && x < width_ && y < height_) Row(bits, y)[x] = pixel;
    }
}

void Surface::DrawRowLines(int32_t x1, int32_t x2, int32_t y, std::span<const Color> colours) {
    const Run columns = LineRun(x1, x2, width_);
    const Run lines = BatchRun(y, colours.size(), height_);
    if (columns.Empty() || lines.Empty()) return;
    uchar* bits = image_.bits();
    for (int64_t i = lines.begin; i < lines.end; ++i) {
        QRgb* row = Row(bits, y + i);
        std::fill(row + columns.begin, row + columns.end, ToQRgb(colours[static_cast<size_t>(i)]));
    }
}

void Surface::DrawColumnLines(int32_t x, int32_t y1, int32_t y2, std::span<const Color> colours) {
    const Run rows = LineRun(y1, y2, height_);
    const Run lines = BatchRun(x, colours.size(), width_);
    if (rows.Empty() || lines.Empty()) return;
    uchar* bits = image_.bits();
    for (int64_t row = rows.begin; row < rows.end; ++row) {
        QRgb* pixels = Row(bits, row) + x;
        for (int64_t i = lines.begin; i < lines.end; ++i) pixels[i] = ToQRgb(colours[static_cast<size_t>(i)]);
    }
}

void Surface::Blit(int32_t x, int32_t y, const QImage& source) {
    const QImage pixels = source.format() == QImage::Format_RGB32 ||
                                  source.format() == QImage::Format_ARGB32
                              ? source
                              : source.convertToFormat(QImage::Format_ARGB32);
    const int64_t x_begin = std::max<int64_t>(x, 0);
    const int64_t x_end = std::min<int64_t>(int64_t{x} + pixels.width(), width_);
    const int64_t y_begin = std::max<int64_t>(y, 0);
    const int64_t y_end = std::min<int64_t>(int64_t{y} + pixels.height(), height_);
    for (int64_t row = y_begin; row < y_end; ++row) {
        const QRgb* from =
            reinterpret_cast<const QRgb*>(pixels.constScanLine(static_cast<int>(row - y)));
        QRgb* to = reinterpret_cast<QRgb*>(image_.scanLine(static_cast<int>(row)));
        for (int64_t column = x_begin; column < x_end; ++column)
            to[column] = 0xFF000000u | from[column - x];
    }
}

void Surface::DrawBox(int32_t x, int32_t y, int32_t width, int32_t height, Color color) {
    const int32_t right = x + width;
    const int32_t bottom = y + height;
    DrawLine(x, y, right, y, color);
    DrawLine(right, y, right, bottom, color);
    DrawLine(right, bottom, x, bottom, color);
    DrawLine(x, bottom, x, y, color);
}

}  // namespace qsc
