#pragma once
// A window's shape: the window shows and takes the mouse only inside its
// region; the container shows through and gets the clicks elsewhere.
#include "platform/raster/region.h"

class QWidget;

namespace qsc {

// Gives the window the region (it replaces the previous one). No region, or
// an empty one, makes the window rectangular again.
void SetWindowRgn(QWidget* window, const Region* region);

}  // namespace qsc
