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

// A colour 0xAARRGGBB with its transparency shown over white, as an opaque
// 0xFFRRGGBB (each channel rounded to nearest).
uint32_t OpaqueOverWhite(uint32_t argb);

// The formats whose rows can be widened to 32 bits in place (see below).
bool ExpandsInPlace(QImage::Format format);

// A 32-bit bitmap of `size` with a few spare bytes after its rows, to be
// decoded into with ImageOverBitmap.
Bitmap AllocateDecodeTarget(QSize size);

// A QImage of `format` over the memory of `target` (from
// AllocateDecodeTarget): 32-bit rows exactly where the bitmap's rows are,
// narrower rows packed at the end of the memory, where widening them from the
// first row on never overwrites a byte before it has been read.
QImage ImageOverBitmap(Bitmap& target, QImage::Format format);

// Turns a decoded image into 32-bit pixels (transparency composited over
// white) without a second full-size copy: rows a decoder wrote into
// `target`'s memory are widened in place; a decoder's own 32-bit image is
// adopted as it is. Anything else is converted into a new bitmap, a few rows
// at a time.
Bitmap DecodedTo32Bits(QImage image, Bitmap target);

// The memory that a decoder's own image of this size and format, made outside
// the picture's memory, takes besides the picture while DecodedTo32Bits turns
// it into one: none for a 32-bit image, which becomes the picture, or for a
// format not known before decoding (the GIF decoder's, always 32-bit); the
// whole image for any other format.
int64_t SeparateImageBytes(QSize size, QImage::Format format);

}  // namespace qsc
