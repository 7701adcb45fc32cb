#pragma once
// Encodes pixels as a Windows bitmap file (BMP): 24-bit for 32-bit bitmaps,
// 8-bit with a 256-entry colour table for palette bitmaps.
#include <QByteArray>
#include <QIODevice>

#include <cstdint>

#include "platform/bitmap.h"
#include "platform/image_io/pixel_bands.h"

namespace qsc {

// Writes the complete file to the device, a band of rows at a time, asking
// for the bands from the picture's bottom up (the order the file stores
// them), so that pixels read band by band (a screen grabbed in strips) go
// straight to their place. False when a band cannot be read, the device
// refuses a write, or for a picture without pixels: a bitmap file of 0 x 0
// pixels is not readable by common viewers, so none is ever written.
bool WriteBmp(QIODevice& device, int32_t width, int32_t height, int bitsPerPixel, const Palette& palette,
              const PixelBandReader& readBand, const NextPixelBand& nextBand = {});
// The same for a bitmap in memory.
bool WriteBmp(QIODevice& device, const Bitmap& bitmap, const Palette& palette);
// How many rows the writer asks for at a time (the last band may be shorter).
int32_t BmpBandRows(int32_t width, int bitsPerPixel);

// The same file in memory; empty for a bitmap without pixels.
QByteArray EncodeBmp(const Bitmap& bitmap, const Palette& palette);

}  // namespace qsc
