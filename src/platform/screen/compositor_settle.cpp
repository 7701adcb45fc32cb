/*
 * Alternates event handling with short sleeps until the settle time has passed, provided a
 * QGuiApplication runs on Wayland.
 */
#include "platform/screen/compositor_settle.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QThread>

namespace qsc {

void WaitForCompositorToDropHiddenWindows(std::chrono::milliseconds settle) {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) return;
    // A prefix test, so that platform names such as wayland-egl count too.
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) return;
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < settle.count()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(5);
    }
}

}  // namespace qsc
