#pragma once
// Reads what the screen shows in a rectangle of the root window into a
// Bitmap: through MIT-SHM when the display allows it, else plain GetImage.
#include <cstdint>
#include <memory>
#include <optional>

#include "platform/bitmap.h"
#include "platform/screen/x11_display.h"

namespace qsc {

// Copies the root's pixels x <= X < x + width, y <= Y < y + height (the
// rectangle must lie on the screen) into target at (targetX, targetY).
// A 32-bit target receives colours 0xFFRRGGBB; an 8-bit target receives the
// pixel values unchanged (colormap indices of an 8-bit palette display).
// Returns false when the server sent no pixels (target left as it was).
bool ReadRootPixels(X11Display& display, int32_t x, int32_t y, int32_t width, int32_t height, Bitmap& target,
                    int32_t targetX, int32_t targetY);

// Grabs the rectangle (which must lie on the screen) into a bitmap that takes
// over the memory the server wrote the pixels into, with no copy of our own.
// Works when the screen's pixel format is already the bitmap's: 32-bit true
// colour with 8-bit channels (the top byte is left as the server sends it),
// or 8-bit values when paletteIndices is true. nullopt otherwise, or when the
// server sent no pixels.
std::optional<Bitmap> GrabRootBitmap(X11Display& display, int32_t x, int32_t y, int32_t width, int32_t height,
                                     bool paletteIndices);

// The same grab in two steps: StartRootGrab sends the request (through
// MIT-SHM) and returns at once, so the server copies the pixels while the
// caller works on earlier ones; FinishRootGrab waits for them. StartRootGrab
// gives nullptr where GrabRootBitmap would not use shared memory (call that
// then). A grab dropped unfinished leaves its reply unread.
struct PendingRootGrab;
struct PendingRootGrabEnd {
    void operator()(PendingRootGrab* grab) const;
};
using RootGrab = std::unique_ptr<PendingRootGrab, PendingRootGrabEnd>;
RootGrab StartRootGrab(X11Display& display, int32_t x, int32_t y, int32_t width, int32_t height,
                       bool paletteIndices);
std::optional<Bitmap> FinishRootGrab(RootGrab grab);

}  // namespace qsc
