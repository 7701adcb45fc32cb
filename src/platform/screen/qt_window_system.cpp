#include "platform/screen/qt_window_system.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QtGui/qguiapplication_platform.h>

#include "platform/rounding.h"

namespace qsc {

xcb_connection_t* QtXcbConnection() {
#if QT_CONFIG(xcb)
    auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (gui == nullptr) return nullptr;
    if (auto* x11 = gui->nativeInterface<QNativeInterface::QX11Application>()) return x11->connection();
#endif
    return nullptr;
}

std::optional<PrimaryScreen> QtPrimaryScreen() {
    auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (gui == nullptr || QGuiApplication::platformName() != QLatin1String("xcb")) return std::nullopt;
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (primary == nullptr) return std::nullopt;
    const double ratio = primary->devicePixelRatio();
    const QRect geometry = primary->geometry();
    PrimaryScreen screen;
    screen.left = geometry.x();
    screen.top = geometry.y();
    screen.width = RoundHalfEven(geometry.width() * ratio);
    screen.height = RoundHalfEven(geometry.height() * ratio);
    screen.dpi = Dpi{primary->logicalDotsPerInchX() * ratio, primary->logicalDotsPerInchY() * ratio};
    return screen;
}

std::optional<QtScreenScale> QtPrimaryScreenScale() {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) return std::nullopt;
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return std::nullopt;
    return QtScreenScale{Dpi{screen->logicalDotsPerInchX(), screen->logicalDotsPerInchY()}, screen->devicePixelRatio()};
}

}  // namespace qsc
