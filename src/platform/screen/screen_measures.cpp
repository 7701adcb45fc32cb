#include "platform/screen/screen_measures.h"

#include "platform/screen/qt_window_system.h"
#include "platform/screen/x11_display.h"

namespace qsc {

PrimaryScreen ReadPrimaryScreen() {
    PrimaryScreen screen;
    if (HasQtWindowSystem()) {
        if (const std::optional<PrimaryScreen> qt = QtPrimaryScreen()) return *qt;
    }
    if (std::shared_ptr<X11Display> display = X11Display::ForApplication()) {
        screen.width = display->Screen().width_in_pixels;
        screen.height = display->Screen().height_in_pixels;
    }
    return screen;
}

}  // namespace qsc
