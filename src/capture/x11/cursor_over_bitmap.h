#pragma once
// Draws the mouse pointer's picture over captured pixels, blended by its
// alpha, as the screen shows it: the "--pointer" of a capture.
#include <cstdint>

#include "capture/x11/x11_cursor_image.h"
#include "platform/bitmap.h"

namespace qsc {

// The bitmap's top-left pixel lies at (left, top) on the root window; the
// cursor's hot spot lies at the pointer's position. Only the part of the
// cursor that falls on the bitmap is drawn. A 32-bit bitmap receives the
// blended colours (each pixel's top byte is kept); an 8-bit one, whose pixels
// index `palette`, receives the entry nearest to each blended colour. A bitmap
// without pixels, or an 8-bit one without a palette, is left alone.
void DrawCursorOver(Bitmap& bitmap, int32_t left, int32_t top, const CursorImage& cursor, const Palette& palette);

}  // namespace qsc
