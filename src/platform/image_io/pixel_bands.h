#pragma once
// Bands of a picture's rows, as the file writers ask for them: a screen
// grabbed in strips goes into a file without ever being held whole.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace qsc {

struct Bitmap;

// A band of a picture's rows: the first row, the distance between rows, and
// whatever keeps the pixels in memory until the writer lets the band go
// (before it asks for the next one).
struct PixelBand {
    const uint8_t* rows = nullptr;
    int32_t bytesPerLine = 0;
    std::shared_ptr<const void> keep;
};
// Supplies rows top .. top + count - 1 (counted from the picture's top) in the
// bitmap layout (32-bit 0xXXRRGGBB or 8-bit indices); nullopt when they
// cannot be had, which ends the writing with failure.
using PixelBandReader = std::function<std::optional<PixelBand>(int32_t top, int32_t count)>;
// Told, once a band has been read and before it is written, which band the
// writer will ask for next, so its pixels can be fetched meanwhile.
using NextPixelBand = std::function<void(int32_t top, int32_t count)>;

// The bands of a picture held whole in memory (which must outlive the reader).
PixelBandReader BandsOf(const Bitmap& bitmap);

}  // namespace qsc
