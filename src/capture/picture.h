#pragma once
// Picture: a shared, reference-counted image that owns its pixels and an
// optional 256-entry palette. Copies share the same pixels; the pixels go away
// with the last copy. Width and Height are HIMETRIC (0.01 mm) at the DPI the
// picture was made for; Handle is 0 only for an empty picture.
#include <cstdint>
#include <memory>

#include "platform/bitmap.h"

namespace qsc {

class Picture {
public:
    Picture() = default;  // empty: Handle 0, Width and Height 0

    // Takes over the bitmap and the palette (empty palette = none). dpiX/dpiY
    // are the pixels per inch used for the HIMETRIC size.
    static Picture Own(Bitmap bitmap, Palette palette, double dpiX, double dpiY);

    bool IsEmpty() const { return contents_ == nullptr; }
    // A non-zero number unique to this picture's bitmap; 0 when empty.
    uint32_t Handle() const;
    int32_t Width() const;   // HIMETRIC
    int32_t Height() const;  // HIMETRIC
    int32_t PixelWidth() const;
    int32_t PixelHeight() const;

    // The pixels; an empty bitmap for an empty picture.
    const Bitmap& Pixels() const;
    // The palette, empty when the picture has none.
    const Palette& GetPalette() const;
    bool HasPalette() const { return !GetPalette().empty(); }

    // True when both refer to the same shared pixels.
    bool SharesWith(const Picture& other) const { return contents_ == other.contents_; }
    long UseCount() const { return contents_.use_count(); }

private:
    struct Contents;
    std::shared_ptr<const Contents> contents_;
};

}  // namespace qsc
