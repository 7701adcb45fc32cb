#pragma once
// Encodes pixels as a Windows bitmap file (BMP): 24-bit for 32-bit bitmaps,
// 8-bit with a 256-entry colour table for palette bitmaps.
#include <QByteArray>
#include <QIODevice>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "platform/bitmap.h"

namespace qsc {

// A band of a picture's rows, as the writer asks for them: the first row,
// the distance between rows, and whatever keeps the pixels in memory until
// the writer lets the band go (before it asks for the next one).
struct BmpBand {
    const uint8_t* rows = nullptr;
    int32_t bytesPerLine = 0;
    std::shared_ptr<const void> keep;
};
// Supplies rows top .. top + count - 1 (counted from the picture's top) in the
// bitmap layout (32-bit 0xXXRRGGBB or 8-bit indices); nullopt when they
// cannot be had, which ends the writing with failure.
using BmpBandReader = std::function<std::optional<BmpBand>(int32_t top, int32_t count)>;
// Told, once a band has been read and before it is written, which band the
// writer will ask for next, so its pixels can be fetched meanwhile.
using BmpNextBand = std::function<void(int32_t top, int32_t count)>;

// Writes the complete file to the device, a band of rows at a time, asking
// for the bands from the picture's bottom up (the order the file stores
// them), so that pixels read band by band (a screen grabbed in strips) go
// straight to their place. False when a band cannot be read, the device
// refuses a write, or for a picture without pixels: a bitmap file of 0 x 0
// pixels is not readable by common viewers, so none is ever written.
bool WriteBmp(QIODevice& device, int32_t width, int32_t height, int bitsPerPixel, const Palette& palette,
              const BmpBandReader& readBand, const BmpNextBand& nextBand = {});
// The same for a bitmap in memory.
bool WriteBmp(QIODevice& device, const Bitmap& bitmap, const Palette& palette);
// How many rows the writer asks for at a time (the last band may be shorter).
int32_t BmpBandRows(int32_t width, int bitsPerPixel);

// The same file in memory; empty for a bitmap without pixels.
QByteArray EncodeBmp(const Bitmap& bitmap, const Palette& palette);

}  // namespace qsc
