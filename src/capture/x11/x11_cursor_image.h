#pragma once
// The mouse pointer as the X server shows it at this moment: its picture,
// its hot spot and where the pointer is (XFixes GetCursorImage).
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/screen/x11_display.h"

namespace qsc {

struct CursorImage {
    int32_t x = 0;  // the pointer's position on the root window, device pixels
    int32_t y = 0;
    int32_t hotX = 0;  // the pixel of the picture that lies at (x, y)
    int32_t hotY = 0;
    int32_t width = 0;
    int32_t height = 0;
    // width x height pixels, rows top first, each 0xAARRGGBB with the colour
    // premultiplied by its alpha (as the server keeps cursors).
    std::vector<uint32_t> pixels;
};

// nullopt when the server lacks the XFixes extension (version 1 or later,
// which has the cursor image) or does not answer.
std::optional<CursorImage> ReadCursorImage(X11Display& display);

}  // namespace qsc
