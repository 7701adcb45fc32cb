#pragma once
// How the window manager holds a top-level window of the program: what an
// iconify leaves behind in the window's properties, and how to have it shown
// again in the normal state.
#include "platform/screen/screen_windows.h"

namespace qsc {

// For a window that is withdrawn (hidden) and about to be mapped again: sets
// its WM_HINTS initial state to normal and takes _NET_WM_STATE_HIDDEN out of
// its _NET_WM_STATE, so that a window manager maps it normal rather than
// iconic, whatever an earlier iconify left there.
void ForgetIconicState(WindowId window);
// True when the window manager holds the window iconic (WM_STATE Iconic).
bool IsIconic(WindowId window);
// Asks the window manager to activate the window (un-iconifying it), as a
// pager or task bar does.
void RequestActivation(WindowId window);

}  // namespace qsc
