#pragma once
// Keeps Qt Widgets' active window in step with Qt Gui's focus window when
// the main window comes back after stepping aside for a capture.
class QWidget;

namespace qsc {

// A hidden window stops being Qt Widgets' active window, while Qt Gui keeps
// it as its focus window when the window manager had nothing else to give
// the focus to. Shown again, the window manager gives it the focus back, but
// for Qt Gui nothing changed, so Qt Widgets never hears of it: the window has
// the keyboard and no widget of it gets the keys (Tab, the focus frame).
// Call after show(): when Qt Gui's focus window is this window's, Qt Widgets
// is told so too. (Should the window manager give the focus elsewhere, Qt Gui
// then reports the change as usual.)
void RestoreActiveWindow(QWidget& window);

}  // namespace qsc
