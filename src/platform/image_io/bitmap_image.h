#pragma once
// Views and copies between our plain Bitmap/Palette and Qt's QImage, for
// drawing pictures on widgets and for decoding picture files.
#include <QImage>

#include "platform/bitmap.h"

namespace qsc {

// A QImage that reads the bitmap's pixels in place (no copy): RGB32 for
// 32-bit bitmaps, Indexed8 with the palette as colour table for 8-bit ones.
// The bitmap and palette must outlive the image and stay unchanged.
QImage BitmapAsImage(const Bitmap& bitmap, const Palette& palette);

// A 32-bit bitmap with the image's pixels (transparency composited over white).
Bitmap BitmapFromImage(const QImage& image);

}  // namespace qsc
