#pragma once
// Surface: the pixel buffer the button control paints on and its widget shows,
// with the exact pixel rules every painter relies on. Colours are 0x00BBGGRR;
// only their low three bytes reach a pixel, except where a function says it
// translates system colours (0x800000nn).
#include <QImage>

#include <cstdint>
#include <span>

#include "platform/raster/color.h"
#include "platform/raster/edge_flags.h"
#include "platform/raster/geometry.h"
#include "platform/raster/text_cache.h"

namespace qsc {

class Surface {
public:
    // A width x height surface (negative sizes count as 0) filled with the background colour.
    explicit Surface(int32_t width = 0, int32_t height = 0, Color background = 0x00FFFFFF);

    int32_t Width() const { return width_; }
    int32_t Height() const { return height_; }

    // New size; the pixels of the old size that still fit stay, the rest
    // shows the background colour.
    void Resize(int32_t width, int32_t height);

    // Background colour (0x00BBGGRR). Setting it repaints the whole surface in
    // that colour at once; a system colour 0x800000nn is translated first, a
    // value that cannot be translated keeps its low three bytes.
    Color BackColor() const { return back_color_; }
    void SetBackColor(Color color);

    // Text colour: the colour text drawing paints glyphs in (translated like BackColor).
    Color ForeColor() const { return fore_color_; }
    void SetForeColor(Color color);

    // Clears every pixel to the background colour.
    void Cls();

    // One pixel; outside the surface nothing happens.
    void SetPixel(int32_t x, int32_t y, Color color);
    // Many single pixels at once: for each p of the list, pixel
    // (originX + p.dx, originY + p.dy) takes p.colour, as SetPixel would.
    template <typename Pixel>
    void SetPixelsAt(int32_t originX, int32_t originY, std::span<const Pixel> pixels);
    // The pixel's colour, or kInvalidColor (0xFFFFFFFF) outside the surface.
    Color GetPixel(int32_t x, int32_t y) const;

    // A 1-pixel line from (x1, y1) up to but not including (x2, y2).
    // Rule: n = max(|x2 - x1|, |y2 - y1|) pixels are drawn, one for each step
    // along the longer axis starting at the start point; each takes the
    // coordinate on the shorter axis nearest to the ideal line, an exact tie
    // going to the smaller coordinate (up or left). So 45-degree diagonals
    // are staircases that stop one pixel before the end point, a line whose
    // ends are equal draws nothing, and a line and its reverse cover the same
    // pixels apart from their end points. Pixels outside are clipped.
    void DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, Color color);

    // Lines one pixel apart, each in its own colour, with the same pixels as
    // DrawLine: DrawRowLines draws, for i = 0, 1, ..., the line from
    // (x1, y + i) up to but not including (x2, y + i) in colours[i];
    // DrawColumnLines the line from (x + i, y1) up to but not including
    // (x + i, y2). Pixels outside are clipped.
    void DrawRowLines(int32_t x1, int32_t x2, int32_t y, std::span<const Color> colours);
    void DrawColumnLines(int32_t x, int32_t y1, int32_t y2, std::span<const Color> colours);

    // Fills left <= x < right, top <= y < bottom (clipped); an empty
    // rectangle (right <= left or bottom <= top) fills nothing.
    void FillRect(const Rect& rect, Color color);

    // The outline of a box: four lines (x, y) -> (x + w, y) -> (x + w, y + h)
    // -> (x, y + h) -> (x, y), which together cover the ring from (x, y) to
    // (x + width, y + height) inclusive, corners included.
    void DrawBox(int32_t x, int32_t y, int32_t width, int32_t height, Color color);

    // A three-dimensional edge inside the rectangle (see edge.cpp for the
    // exact rings and colours). Sides come from the BF_ flags; BF_MIDDLE
    // also fills the inside with the button-face colour. An empty rectangle
    // draws nothing.
    void DrawEdge(const Rect& rect, uint32_t edge, uint32_t flags);

    // Copies an image's pixels unscaled with its top-left at (x, y), clipped
    // to the surface; alpha is ignored (every pixel is written as opaque).
    void Blit(int32_t x, int32_t y, const QImage& source);

    // The pixels, Format_RGB32 (0xFFRRGGBB): for the widget, PNG output and
    // text drawing with QPainter. Writing through Pixels() follows no pixel
    // rule of this class; use it only for text and whole-image copies.
    const QImage& Image() const { return image_; }
    QImage& Pixels() { return image_; }

    // The results of recent text drawings on this surface (text.cpp).
    TextPaintCache& TextCache() { return text_cache_; }

private:
    // The first pixel of row y (0 <= y < height). `bits` comes from
    // image_.bits(), called once per drawing: that call makes the pixels this
    // surface's own if a copy of the image still shares them. Rows of an
    // RGB32 image are exactly width pixels long.
    QRgb* Row(uchar* bits, int64_t y) const {
        return reinterpret_cast<QRgb*>(bits) + y * width_;
    }
    // Pixels x_begin <= x < x_end of row y, clipped to the surface.
    void FillSpan(uchar* bits, int64_t x_begin, int64_t x_end, int64_t y, QRgb pixel);

    int32_t width_ = 0;
    int32_t height_ = 0;
    Color back_color_ = 0x00FFFFFF;
    Color fore_color_ = 0x00000000;
    QImage image_;
    TextPaintCache text_cache_;
};

template <typename Pixel>
void Surface::SetPixelsAt(int32_t originX, int32_t originY, std::span<const Pixel> pixels) {
    if (image_.isNull() || pixels.empty()) return;
    uchar* bits = image_.bits();
    for (const Pixel& p : pixels) {
        const int64_t x = int64_t{originX} + p.dx;
        const int64_t y = int64_t{originY} + p.dy;
        if (x < 0 || y < 0 || x >= width_ || y >= height_) continue;
        Row(bits, y)[x] = ToQRgb(p.colour);
    }
}

}  // namespace qsc
