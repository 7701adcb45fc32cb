#pragma once
// Where the pointer is, as seen from a window: inside its shape (rectangle and
// region) and not covered by another window.
#include <QPoint>

class QWidget;

namespace qsc {

// True when the window-relative point lies inside the window's rectangle and,
// where the window has a region, inside the region.
bool WindowShapeContains(const QWidget& window, QPoint point);

// True when the pointer is over the window (or one of its children) now.
bool PointerOverWindow(const QWidget& window);

}  // namespace qsc
