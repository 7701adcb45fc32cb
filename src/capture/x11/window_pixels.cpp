/*
 * Opens a window of the application's display as a pixel source. The pointer's picture is read
 * once, at opening, and handed to the source.
 */
#include "capture/x11/window_pixels.h"

#include <optional>

#include "capture/x11/x11_cursor_image.h"
#include "capture/x11/x11_window_source.h"
#include "platform/screen/x11_display.h"

namespace qsc {

std::unique_ptr<WindowPixelSource> OpenWindowPixels(WindowId window) {
    return std::make_unique<X11WindowSource>(X11Display::ForApplication(), window);
}

std::unique_ptr<WindowPixelSource> OpenWindowPixelsWithPointer(WindowId window) {
    const std::shared_ptr<X11Display> display = X11Display::ForApplication();
    // Tested first because ReadCursorImage takes the display by reference.
    if (display == nullptr) return nullptr;
    std::optional<CursorImage> pointer = ReadCursorImage(*display);
    if (!pointer) return nullptr;
    auto source = std::make_unique<X11WindowSource>(display, window);
    source->DrawPointer(std::move(*pointer));
    return source;
}

}  // namespace qsc
