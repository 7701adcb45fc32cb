#include "platform/screen/screen_measures.h"

#include <QGuiApplication>
#include <QScreen>

#include "platform/rounding.h"
#include "platform/screen/x11_display.h"

namespace qsc {

PrimaryScreen ReadPrimaryScreen() {
    PrimaryScreen screen;
    auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (gui != nullptr && QGuiApplication::platformName() == QLatin1String("xcb")) {
        if (const QScreen* primary = QGuiApplication::primaryScreen()) {
            // Qt keeps a screen's top-left at its device position and scales
            // its size by the device pixel ratio.
            const double ratio = primary->devicePixelRatio();
            const QRect geometry = primary->geometry();
            screen.left = geometry.x();
            screen.top = geometry.y();
            screen.width = RoundHalfEven(geometry.width() * ratio);
            screen.height = RoundHalfEven(geometry.height() * ratio);
            screen.dpi = Dpi{primary->logicalDotsPerInchX() * ratio, primary->logicalDotsPerInchY() * ratio};
            return screen;
        }
    }
    if (std::shared_ptr<X11Display> display = X11Display::ForApplication()) {
        screen.width = display->Screen().width_in_pixels;
        screen.height = display->Screen().height_in_pixels;
    }
    return screen;
}

}  // namespace qsc
