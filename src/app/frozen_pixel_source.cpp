/*
 * Answers a request for part of the window from a stored picture instead of the screen. The
 * request is clipped first to the window and then to the picture; window pixels without picture
 * take the background, and the rest are copied by row or, for a palette picture wanted in colours,
 * looked up one by one. Parts outside the window keep the bitmap's initial black.
 */
#include "app/frozen_pixel_source.h"

#include <QRect>

#include <cstring>

namespace qsc {

FrozenPixelSource::FrozenPixelSource(Picture picture, QSize windowSize, Color background, double dpiX, double dpiY)
    : picture_(std::move(picture)), windowSize_(windowSize), background_(background), dpiX_(dpiX), dpiY_(dpiY) {}

Bitmap FrozenPixelSource::CopyArea(bool /*clientOnly*/, int32_t left, int32_t top, int32_t width, int32_t height,
                                   bool paletteIndices) {
    // The overlay has no frame: its whole window is its client area.
    const int bytesPerPixel = paletteIndices ? 1 : 4;
    Bitmap out = Bitmap::Allocate(width, height, bytesPerPixel * 8);  // black (index 0) to start with
    if (out.width == 0 || out.height == 0) return out;
    const QRect wanted(left, top, out.width, out.height);
    // Coordinates stay relative to the window: a request with left = -10 and width = 50 clips to x
    // 0..39 in a wide enough window, and x = 0 lands in output column 0 - (-10) = 10.
    const QRect window = wanted & QRect(QPoint(0, 0), windowSize_);
    const Bitmap& source = picture_.Pixels();
    const QRect frozen = window & QRect(0, 0, source.width, source.height);

    // Window pixels that the picture does not cover show the background.
    const uint32_t backgroundPixel = ToQRgb(background_);
    // Skipped when the picture covers the whole clipped part. QRect's bottom() and right() are
    // inclusive, hence <=.
    for (int y = window.top(); frozen != window && y <= window.bottom(); ++y) {
        uint8_t* row = out.bits.data() + static_cast<size_t>(y - top) * out.bytesPerLine;
        for (int x = window.left(); x <= window.right(); ++x) {
            if (frozen.contains(x, y)) continue;
            if (paletteIndices) continue;  // index 0 stands for the background there
            std::memcpy(row + static_cast<size_t>(x - left) * 4, &backgroundPixel, 4);
        }
    }
    if (frozen.isEmpty()) return out;
    if (source.bitsPerPixel == 8 && !paletteIndices) {
        // A palette picture asked for in colours: look every index up.
        const Palette& palette = picture_.GetPalette();
        for (int y = frozen.top(); y <= frozen.bottom(); ++y)
            for (int x = frozen.left(); x <= frozen.right(); ++x) {
                const uint8_t index = source.bits[static_cast<size_t>(y) * source.bytesPerLine + x];
                // An index past the palette's end takes a default entry instead of reading out of
                // range.
                const PaletteEntry entry = index < palette.size() ? palette[index] : PaletteEntry{};
                const uint32_t pixel = ToQRgb(Rgb(entry.red, entry.green, entry.blue));
                std::memcpy(out.bits.data() + static_cast<size_t>(y - top) * out.bytesPerLine +
                                static_cast<size_t>(x - left) * 4,
                            &pixel, 4);
            }
        return out;
    }
    // The rows below are copied byte for byte, so both depths must agree: a 32-bit picture asked
    // for indices (1 * 8 = 8 bits) stays at index 0.
    if (source.bitsPerPixel != bytesPerPixel * 8) return out;
    for (int y = frozen.top(); y <= frozen.bottom(); ++y) {
        const uint8_t* from = source.bits.data() + static_cast<size_t>(y) * source.bytesPerLine +
                              static_cast<size_t>(frozen.left()) * bytesPerPixel;
        uint8_t* to = out.bits.data() + static_cast<size_t>(y - top) * out.bytesPerLine +
                      static_cast<size_t>(frozen.left() - left) * bytesPerPixel;
        std::memcpy(to, from, static_cast<size_t>(frozen.width()) * bytesPerPixel);
    }
    return out;
}

}  // namespace qsc
