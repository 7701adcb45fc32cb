#pragma once
// Encodes pixels as a PNG file: 8-bit RGB for 32-bit bitmaps, 8-bit palette
// indices with the palette for palette bitmaps; exactly the bitmap's colours.
// Written for speed and size alike: each strip of rows filtered and deflated
// as its content asks (png_strip.h), the strips compressed side by side on
// every core.
#include <QByteArray>
#include <QIODevice>

#include <cstdint>

#include "platform/bitmap.h"
#include "platform/image_io/pixel_bands.h"

namespace qsc {

// Writes the complete file to the device, a band of rows at a time, asking
// for the bands from the picture's top down (the order the file stores
// them), so that pixels read band by band (a screen grabbed in strips) are
// packed while the next band is read and compressed while later ones are.
// False when a band cannot be read, the compressor fails, the device refuses
// a write, or for a picture without pixels (a PNG has at least one).
bool WritePng(QIODevice& device, int32_t width, int32_t height, int bitsPerPixel, const Palette& palette,
              const PixelBandReader& readBand, const NextPixelBand& nextBand = {});
// The same for a bitmap in memory.
bool WritePng(QIODevice& device, const Bitmap& bitmap, const Palette& palette);
// How many rows the writer asks for at a time at most: fewer where that
// gives every core strips to compress (and the last band may be shorter).
int32_t PngBandRows(int32_t width, int bitsPerPixel);

// The same file in memory; empty for a bitmap without pixels.
QByteArray EncodePng(const Bitmap& bitmap, const Palette& palette);

}  // namespace qsc
