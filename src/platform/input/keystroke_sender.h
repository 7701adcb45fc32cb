#pragma once
// The keystroke sender: puts a keystroke into the input of the window that has
// the keyboard focus and returns at once, without waiting for it to be handled.
#include <Qt>

namespace qsc {

// Posts a press and a release of the key (Qt::Key_Tab, Qt::Key_Backtab with
// Shift, ...) to the focus widget, or to the active window when no widget
// has the focus. Nothing happens when there is neither.
void SendKeystroke(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

}  // namespace qsc
