/*
 * Reads the primary screen's logical DPI anew on each call, falling back to a default Dpi without
 * a QGuiApplication or screen.
 */
#include "platform/screen/qt_screen_dpi.h"

#include <QGuiApplication>
#include <QScreen>

namespace qsc {

Dpi QtScreenDpi() {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) return Dpi{};
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return Dpi{};
    return Dpi{screen->logicalDotsPerInchX(), screen->logicalDotsPerInchY()};
}

}  // namespace qsc
