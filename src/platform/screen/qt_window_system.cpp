/*
 * Answers the display code's questions from Qt's live state. Each method looks up the application
 * and the primary screen again, so a screen that appears or changes later is seen, and a missing
 * application or screen gives an empty answer rather than a default. The one instance keeps no
 * state of its own.
 */
#include "platform/screen/qt_window_system.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QtGui/qguiapplication_platform.h>

#include "platform/rounding.h"
#include "platform/screen/window_system_facts.h"

namespace qsc {

namespace {

// The cast gives null both before an application exists and for a plain QCoreApplication, so one
// null check covers both.
QGuiApplication* GuiApplication() { return qobject_cast<QGuiApplication*>(QCoreApplication::instance()); }

class QtWindowSystem : public WindowSystemFacts {
public:
    xcb_connection_t* XcbConnection() const override {
#if QT_CONFIG(xcb)
        QGuiApplication* gui = GuiApplication();
        if (gui == nullptr) return nullptr;
        if (auto* x11 = gui->nativeInterface<QNativeInterface::QX11Application>()) return x11->connection();
#endif
        return nullptr;
    }

    // Qt keeps a screen's top-left at its device position and scales its
    // size by the device pixel ratio.
    std::optional<PrimaryScreen> PrimaryScreenOnX11() const override {
        if (GuiApplication() == nullptr || QGuiApplication::platformName() != QLatin1String("xcb")) return std::nullopt;
        const QScreen* primary = QGuiApplication::primaryScreen();
        if (primary == nullptr) return std::nullopt;
        const double ratio = primary->devicePixelRatio();
        const QRect geometry = primary->geometry();
        PrimaryScreen screen;
        screen.left = geometry.x();
        screen.top = geometry.y();
        // Qt's rounded logical size need not give whole device pixels: 1707 at ratio 1.5 is
        // 2560.5, which rounds to the even 2560.
        screen.width = RoundHalfEven(geometry.width() * ratio);
        screen.height = RoundHalfEven(geometry.height() * ratio);
        screen.dpi = Dpi{primary->logicalDotsPerInchX() * ratio, primary->logicalDotsPerInchY() * ratio};
        return screen;
    }

    std::optional<ScreenScale> PrimaryScreenScale() const override {
        if (GuiApplication() == nullptr) return std::nullopt;
        const QScreen* screen = QGuiApplication::primaryScreen();
        if (screen == nullptr) return std::nullopt;
        return ScreenScale{Dpi{screen->logicalDotsPerInchX(), screen->logicalDotsPerInchY()},
                           screen->devicePixelRatio()};
    }
};

}  // namespace

void InstallQtWindowSystem() {
    // Static because the installed pointer must stay valid for the rest of the run; calling again
    // installs the same object.
    static const QtWindowSystem facts;
    InstallWindowSystemFacts(&facts);
}

}  // namespace qsc
