/*
 * Blends a premultiplied cursor picture into captured pixels in place. DrawCursorOver turns away
 * bitmaps and cursors it cannot work with, clips the cursor's rectangle to the bitmap and then
 * goes pixel by pixel. A 32-bit pixel is blended directly; an 8-bit one is looked up in the
 * palette, blended, and replaced by the index NearestEntry finds.
 */
#include "capture/x11/cursor_over_bitmap.h"

#include <algorithm>
#include <limits>

namespace qsc {

namespace {

struct Rgb {
    uint32_t red, green, blue;
};

// source over destination, the source premultiplied by its alpha: source +
// destination * (255 - alpha) / 255, rounded to nearest (255 is odd, so no
// sum lies half-way), held at 255 for a source that is not truly
// premultiplied.
uint32_t Over(uint32_t source, uint32_t destination, uint32_t alpha) {
    // Example: source 100 over destination 200 with alpha 128 gives 100 + (25400 + 127) / 255 =
    // 200. Without the 127 the division would cut 99.6 down to 99.
    return std::min<uint32_t>(255, source + (destination * (255 - alpha) + 127) / 255);
}

Rgb Blend(uint32_t cursorPixel, const Rgb& under) {
    const uint32_t alpha = cursorPixel >> 24;
    return Rgb{Over((cursorPixel >> 16) & 0xFF, under.red, alpha), Over((cursorPixel >> 8) & 0xFF, under.green, alpha),
               Over(cursorPixel & 0xFF, under.blue, alpha)};
}

// Linear search by squared distance in RGB. The strict comparison lets the first of several
// equally near entries win, and entries past 255 are passed over because the result has to fit an
// 8-bit pixel.
uint8_t NearestEntry(const Palette& palette, const Rgb& colour) {
    size_t best = 0;
    uint32_t bestDistance = std::numeric_limits<uint32_t>::max();
    for (size_t i = 0; i < palette.size() && i <= 255; ++i) {
        const int dr = static_cast<int>(palette[i].red) - static_cast<int>(colour.red);
        const int dg = static_cast<int>(palette[i].green) - static_cast<int>(colour.green);
        const int db = static_cast<int>(palette[i].blue) - static_cast<int>(colour.blue);
        const auto distance = static_cast<uint32_t>(dr * dr + dg * dg + db * db);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return static_cast<uint8_t>(best);
}

}  // namespace

void DrawCursorOver(Bitmap& bitmap, int32_t left, int32_t top, const CursorImage& cursor, const Palette& palette) {
    if (bitmap.bits.empty() || bitmap.width <= 0 || bitmap.height <= 0) return;
    if (bitmap.bitsPerPixel == 8 && palette.empty()) return;
    if (bitmap.bitsPerPixel != 8 && bitmap.bitsPerPixel != 32) return;
    // The loops trust width and height, so a picture with fewer pixels than that would be read
    // past its end.
    if (cursor.pixels.size() < static_cast<size_t>(cursor.width) * static_cast<size_t>(cursor.height)) return;
    // The cursor's top-left pixel, in the bitmap's coordinates (64 bits: a
    // far-off bitmap and pointer must not wrap around).
    const int64_t cursorLeft = int64_t{cursor.x} - cursor.hotX - left;
    const int64_t cursorTop = int64_t{cursor.y} - cursor.hotY - top;
    // Start included, end excluded. Example: a cursor 24 wide with cursorLeft -5 covers columns 0
    // to 18, read from its own column 5 on. Where the two do not overlap, the end is not above the
    // start and the loops do nothing.
    const int64_t firstColumn = std::max<int64_t>(0, cursorLeft);
    const int64_t endColumn = std::min<int64_t>(bitmap.width, cursorLeft + cursor.width);
    const int64_t firstRow = std::max<int64_t>(0, cursorTop);
    const int64_t endRow = std::min<int64_t>(bitmap.height, cursorTop + cursor.height);
    for (int64_t y = firstRow; y < endRow; ++y) {
        uint8_t* row = bitmap.bits.data() + y * bitmap.bytesPerLine;
        const uint32_t* cursorRow = cursor.pixels.data() + (y - cursorTop) * cursor.width;
        for (int64_t x = firstColumn; x < endColumn; ++x) {
            const uint32_t cursorPixel = cursorRow[x - cursorLeft];
            if (cursorPixel == 0) continue;  // fully transparent: the screen shows
            if (bitmap.bitsPerPixel == 32) {
                uint32_t& pixel = reinterpret_cast<uint32_t*>(row)[x];
                const Rgb out = Blend(cursorPixel, Rgb{(pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF});
                pixel = (pixel & 0xFF000000u) | (out.red << 16) | (out.green << 8) | out.blue;
            } else {
                uint8_t& index = row[x];
                // An index beyond the palette's end is blended as a default entry, not read out of
                // bounds.
                const PaletteEntry under = index < palette.size() ? palette[index] : PaletteEntry{};
                index = NearestEntry(palette, Blend(cursorPixel, Rgb{under.red, under.green, under.blue}));
            }
        }
    }
}

}  // namespace qsc
