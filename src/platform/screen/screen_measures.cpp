/*
 * Prefers the window system's answer, which can place the primary screen inside a larger root
 * window; the fallback fills in only the root's size, so the position stays 0 and the DPI keeps
 * its default.
 */
#include "platform/screen/screen_measures.h"

#include "platform/screen/window_system_facts.h"
#include "platform/screen/x11_display.h"

namespace qsc {

PrimaryScreen ReadPrimaryScreen() {
    PrimaryScreen screen;
    if (const WindowSystemFacts* facts = InstalledWindowSystemFacts()) {
        if (const std::optional<PrimaryScreen> shown = facts->PrimaryScreenOnX11()) return *shown;
    }
    if (std::shared_ptr<X11Display> display = X11Display::ForApplication()) {
        screen.width = display->Screen().width_in_pixels;
        screen.height = display->Screen().height_in_pixels;
    }
    return screen;
}

}  // namespace qsc
