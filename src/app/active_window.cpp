/*
 * Makes a window active in Qt Widgets when Qt Gui's focus is already on its native window.
 */
#include "app/active_window.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>

namespace qsc {

void RestoreActiveWindow(QWidget& window) {
    // Without the null test, a missing handle would equal a null focus window.
    if (window.windowHandle() == nullptr || QGuiApplication::focusWindow() != window.windowHandle()) return;
    if (QApplication::activeWindow() != &window) QApplication::setActiveWindow(&window);
}

}  // namespace qsc
