#pragma once
// "--area" without a rectangle: the area overlay over a still image of the
// screen, on which the user drags the rectangle to capture. Unlike the main
// window's area capture it can be cancelled, with Escape or a right click.
#include <functional>
#include <optional>

#include "capture/picture.h"

namespace qsc {

// Needs a QApplication. Shows the overlay over frozen (the whole desktop,
// taken just before) until the user releases a button (the picture of the
// dragged rectangle; playShutterSound runs then, as in the main window's
// capture) or cancels (nullopt).
std::optional<Picture> SelectAreaOnFrozenScreen(const Picture& frozen, const std::function<void()>& playShutterSound);

}  // namespace qsc
