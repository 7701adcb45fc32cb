#pragma once
// The primary screen's logical DPI as Qt Gui reports it, for drawing code
// that runs in any Qt program (the button and its text), whether or not the
// program installed its window-system facts. In this program it is the same
// value as ScreenDpi() (screen_scale.h), which reads the same screen.
#include "platform/screen/units.h"

namespace qsc {

// 96 x 96 without a Qt Gui application or a screen.
Dpi QtScreenDpi();

}  // namespace qsc
