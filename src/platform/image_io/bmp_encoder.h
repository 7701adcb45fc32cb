#pragma once
// Encodes pixels as a Windows bitmap file (BMP): 24-bit for 32-bit bitmaps,
// 8-bit with a 256-entry colour table for palette bitmaps.
#include <QByteArray>
#include <QIODevice>

#include "platform/bitmap.h"

namespace qsc {

// Writes the complete file to the device, a band of rows at a time (a 4K
// screen never needs a second full-size buffer). False when the device
// refuses a write, or for a bitmap without pixels: a bitmap file of 0 x 0
// pixels is not readable by common viewers, so none is ever written.
bool WriteBmp(QIODevice& device, const Bitmap& bitmap, const Palette& palette);

// The same file in memory; empty for a bitmap without pixels.
QByteArray EncodeBmp(const Bitmap& bitmap, const Palette& palette);

}  // namespace qsc
