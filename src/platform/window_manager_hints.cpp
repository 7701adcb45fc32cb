#include "platform/window_manager_hints.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include "platform/screen/x11_display.h"

namespace qsc {

void LeaveOutOfTaskBar(QWidget& window) {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
    const std::shared_ptr<X11Display> display = X11Display::ForApplication();
    if (!display) return;
    const auto id = static_cast<xcb_window_t>(window.winId());
    // The state of a window that is not mapped yet is its own property; Qt
    // keeps the atoms it finds there when it maps the window.
    const xcb_atom_t states[] = {display->Atom("_NET_WM_STATE_SKIP_TASKBAR"),
                                 display->Atom("_NET_WM_STATE_SKIP_PAGER")};
    xcb_change_property(display->Connection(), XCB_PROP_MODE_APPEND, id, display->Atom("_NET_WM_STATE"),
                        XCB_ATOM_ATOM, 32, 2, states);
}

}  // namespace qsc
