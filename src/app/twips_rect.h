#pragma once
// A control's place on its form as the form file gives it, in twips, turned
// into the interface's logical pixels at the screen's DPI.
#include <QRect>

namespace qsc {

QRect TwipsRect(double left, double top, double width, double height);

}  // namespace qsc
