#pragma once
// A cursor picture for the pointer tests: every pixel a distinct opaque
// colour 0xFF0000nn, nn = 1 + its index, so any misplaced, missing or
// repeated pixel shows which one it is.
#include <cstdint>

#include "capture/x11/x11_cursor_image.h"

namespace qsc::test {

// width x height pixels, the pointer at (x, y) on the screen, the hot spot
// at (hotX, hotY) of the picture.
inline CursorImage NumberedCursor(int32_t x, int32_t y, int32_t width, int32_t height, int32_t hotX,
                                  int32_t hotY) {
    CursorImage cursor;
    cursor.x = x;
    cursor.y = y;
    cursor.hotX = hotX;
    cursor.hotY = hotY;
    cursor.width = width;
    cursor.height = height;
    for (uint32_t i = 0; i < static_cast<uint32_t>(width * height); ++i) cursor.pixels.push_back(0xFF000000u | (i + 1));
    return cursor;
}

}  // namespace qsc::test
