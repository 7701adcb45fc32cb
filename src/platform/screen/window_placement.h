#pragma once
// Where a top-level window goes on its screen: centred in the screen's
// available area where it fits, against the area's top or left edge where it
// is larger, so its title bar and top-left controls are always reachable.
#include <QRect>

class QWidget;

namespace qsc {

// The top-left corner for a window frame of `frame` size in `available`.
// Each direction is decided on its own: a window wider than the screen but
// not as tall is centred vertically and put against the left edge.
QPoint PlacedFrameTopLeft(QSize frame, const QRect& available);

// Moves a top-level window (its whole frame, as far as the window manager
// has reported it) into its screen's available area as above.
void PlaceOnScreen(QWidget& window);

}  // namespace qsc
