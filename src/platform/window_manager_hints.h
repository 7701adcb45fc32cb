#pragma once
// Requests to the window manager that Qt has no call for.
class QWidget;

namespace qsc {

// Asks the window manager to leave the top-level window out of the task bar
// and the pager (_NET_WM_STATE_SKIP_TASKBAR, _NET_WM_STATE_SKIP_PAGER). Call
// it before the window is shown. Does nothing off X11.
void LeaveOutOfTaskBar(QWidget& window);

}  // namespace qsc
