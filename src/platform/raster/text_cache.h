#pragma once
// TextPaintCache: the last few text drawings of one surface, so that drawing
// the same text again over the same pixels copies the earlier result instead
// of laying out and rendering the glyphs anew. An entry is used only when
// everything that decides the result is the same: text, font, rectangle,
// flags, colour, surface size and every pixel under the rectangle before the
// drawing. Each Surface owns its own cache (no state is shared).
#include <QFont>
#include <QRgb>
#include <QString>

#include <cstdint>
#include <vector>

#include "platform/raster/color.h"
#include "platform/raster/geometry.h"

namespace qsc {

class Surface;

class TextPaintCache {
public:
    // What a text drawing depends on besides the pixels under it.
    struct Key {
        QFont font;
        QString text;
        Rect rect;
        uint32_t flags = 0;
        Color colour = 0;
        int32_t surfaceWidth = 0;
        int32_t surfaceHeight = 0;
        bool operator==(const Key&) const = default;
    };

    // If an entry has this key and the pixels of `area` on the surface are
    // the ones it was drawn over, writes its result there and returns true.
    bool Replay(const Key& key, const Rect& area, Surface& surface);

    // The pixels of `area` before a drawing, to be passed to Store after it.
    static std::vector<QRgb> Grab(const Surface& surface, const Rect& area);
    // Remembers a drawing: the pixels before it and the surface after it.
    void Store(const Key& key, const Rect& area, std::vector<QRgb> before, const Surface& surface);

    // A few looks per button (normal, hot, pressed, disabled, focused).
    static constexpr size_t kCapacity = 8;

private:
    struct Entry {
        Key key;
        Rect area;
        std::vector<QRgb> before;
        std::vector<QRgb> after;
    };
    std::vector<Entry> entries_;  // most recently used first
};

}  // namespace qsc
