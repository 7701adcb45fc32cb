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
    // An icon: a 32-bit colour image and a 32-bit transparency mask of the
    // same size. Where the mask is white the screen shows through (and is
    // inverted where the colour is not black), where it is black the colour
    // shows: the screen becomes (screen AND mask) XOR colour.
    static Picture OwnIcon(Bitmap colour, Bitmap mask, double dpiX, double dpiY);

    // Picture type: 1 bitmap, 3 icon; 0 for an empty picture.
    int32_t Type() const;

    bool IsEmpty() const { return contents_ == nullptr; }
    // A non-zero number unique to this picture's bitmap; 0 when empty.
    uint32_t Handle() const;
    int32_t Width() const;   // HIMETRIC
    int32_t Height() const;  // HIMETRIC
    int32_t PixelWidth() const;
    int32_t PixelHeight() const;

    // The pixels; an empty bitmap for an empty picture.
    const Bitmap& Pixels() const;
    // An icon's transparency mask; an empty bitmap for any other picture.
    const Bitmap& IconMask() const;
    // The palette, empty when the picture has none.
    const Palette& GetPalette() const;
    bool HasPalette() const { return !GetPalette().empty(); }

    // True when both refer to the same shared pixels.
    bool SharesWith(const Picture& other) const { return contents_ == other.contents_; }
    long UseCount() const { return contents_.use_count(); }

private:
    struct Contents;
    static Picture Make(Bitmap bitmap, Palette palette, Bitmap mask, int32_t type, double dpiX,
                        double dpiY);
    std::shared_ptr<const Contents> contents_;
};

}  // namespace qsc
