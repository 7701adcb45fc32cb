#pragma once
// Encodes pixels as a Windows bitmap file (BMP): 24-bit for 32-bit bitmaps,
// 8-bit with a 256-entry colour table for palette bitmaps.
#include <QByteArray>

#include "platform/bitmap.h"

namespace qsc {

// The complete file contents. Bitmaps without pixels give an empty array:
// a bitmap file of 0 x 0 pixels is not readable by common viewers.
QByteArray EncodeBmp(const Bitmap& bitmap, const Palette& palette);

}  // namespace qsc
