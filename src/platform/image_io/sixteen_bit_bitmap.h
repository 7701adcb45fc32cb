#pragma once
// Decodes the pixels of 16-bit bitmaps, 5-5-5, 5-6-5 or any other bit fields,
// scaling every field to 0-255 exactly (value x 255 / largest value, rounded),
// as picture viewers show them.
#include <QIODevice>

#include "platform/bitmap.h"
#include "platform/image_io/bmp_header.h"

namespace qsc {

// The 32-bit colour (0xFFRRGGBB, transparency shown over white) of one
// 16-bit pixel under these masks.
uint32_t SixteenBitColour(uint32_t pixel, const PixelMasks& masks);

// Reads the rows the header describes from the device (which must hold them
// all) into a 32-bit bitmap, top row first; empty when the device fails.
Bitmap DecodeSixteenBitBitmap(QIODevice& device, const BmpHeader& header, const PixelMasks& masks);

}  // namespace qsc
