/*
 * Lends out rows of an in-memory bitmap as bands, without copying.
 */
#include "platform/image_io/pixel_bands.h"

#include "platform/bitmap.h"

namespace qsc {

PixelBandReader BandsOf(const Bitmap& bitmap) {
    return [&bitmap](int32_t top, int32_t) -> std::optional<PixelBand> {
        // Multiplied as size_t, since a row's offset can pass 2^31; keep is null because the
        // bitmap's owner holds the pixels.
        return PixelBand{bitmap.bits.data() + static_cast<size_t>(top) * bitmap.bytesPerLine, bitmap.bytesPerLine,
                         nullptr};
    };
}

}  // namespace qsc
