#pragma once
// Encodes pixels as a GIF file (one picture, no transparency, giflib's LZW
// compression). A picture of at most 256 colours, as most captures of
// windows and dialogs are, and every 8-bit palette bitmap, is written
// exactly; one of more colours gets 256 chosen for it, with dithering
// (indexed_rows.h).
#include <QIODevice>

#include <cstdint>

#include "platform/bitmap.h"

namespace qsc {

// The widest and tallest picture a GIF file can hold.
inline constexpr int32_t kGifLargestSide = 65535;

// Writes the complete file to the device. False when the device refuses a
// write, or for a picture without pixels or larger than a GIF holds.
bool WriteGif(QIODevice& device, const Bitmap& bitmap, const Palette& palette);

}  // namespace qsc
