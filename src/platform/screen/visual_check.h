#pragma once
// Whether Qt can draw on a screen: its windows take the root window's visual,
// and Qt's X11 back end paints only true-colour visuals of 15 bits or more.
// On an 8-bit palette screen its windows stay blank and its dialogs crash.
#include <xcb/xcb.h>

#include <string>

namespace qsc {

// Empty when windows can be drawn on the screen; otherwise what the screen
// offers instead, e.g. "8-bit PseudoColor".
std::string UndrawableVisual(const xcb_screen_t& screen);

}  // namespace qsc
