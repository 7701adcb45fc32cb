/*
 * Saves the pixels of a text rectangle and writes them back when the same drawing recurs over
 * identical pixels. DrawText tries Replay first; on a miss it calls Grab, paints, then calls
 * Store, which grabs the painted result itself. The area must already be clipped to the surface,
 * because rows are indexed directly.
 */
#include "platform/raster/text_cache.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/raster/surface.h"

namespace qsc {

std::vector<QRgb> TextPaintCache::Grab(const Surface& surface, const Rect& area) {
    std::vector<QRgb> pixels;
    pixels.reserve(static_cast<size_t>(area.Width()) * static_cast<size_t>(area.Height()));
    for (int32_t y = area.top; y < area.bottom; ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(surface.Image().constScanLine(y));
        pixels.insert(pixels.end(), row + area.left, row + area.right);
    }
    return pixels;
}

bool TextPaintCache::Replay(const Key& key, const Rect& area, Surface& surface) {
    const size_t width = static_cast<size_t>(area.Width());
    for (auto entry = entries_.begin(); entry != entries_.end(); ++entry) {
        if (!(entry->area == area) || !(entry->key == key)) continue;
        bool same = true;
        for (int32_t y = area.top; y < area.bottom && same; ++y) {
            const QRgb* row = reinterpret_cast<const QRgb*>(surface.Image().constScanLine(y));
            // Grab packs rows without padding: with width 4 and top 3, row y = 4 starts at index
            // 4.
            const QRgb* before = entry->before.data() + static_cast<size_t>(y - area.top) * width;
            same = std::memcmp(row + area.left, before, width * sizeof(QRgb)) == 0;
        }
        // Another entry can hold the same key over different pixels, so the search goes on.
        if (!same) continue;
        QImage& image = surface.Pixels();
        for (int32_t y = area.top; y < area.bottom; ++y) {
            QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
            const QRgb* after = entry->after.data() + static_cast<size_t>(y - area.top) * width;
            std::memcpy(row + area.left, after, width * sizeof(QRgb));
        }
        // Moves the hit to the front (A B C becomes C A B), so that Store's pop_back drops the
        // least recently used entry.
        std::rotate(entries_.begin(), entry, entry + 1);
        return true;
    }
    return false;
}

void TextPaintCache::Store(const Key& key, const Rect& area, std::vector<QRgb> before,
                           const Surface& surface) {
    if (entries_.size() >= kCapacity) entries_.pop_back();
    entries_.insert(entries_.begin(), Entry{key, area, std::move(before), Grab(surface, area)});
}

}  // namespace qsc
