#pragma once
// The preview's zoom: how many device pixels show one picture pixel. 1 is
// the preview's default, one picture pixel per device pixel at every scale
// factor; the steps go from 1/8 to 8, whole factors above 1 so that every
// enlarged picture pixel is a square of equal size. "Fit" follows the
// workspace's size: the largest zoom that shows the whole picture.
#include <QSize>
#include <QString>

#include <span>

namespace qsc {

// The zoom steps, smallest first; 1 is among them.
std::span<const double> ZoomSteps();
constexpr double kSmallestZoom = 1.0 / 8;
constexpr double kLargestZoom = 8;

// The next step above (ZoomedIn) or below (ZoomedOut) `zoom`, which may lie
// between steps (a fit); the largest step stays where it is, and so does
// the smallest or a fit below it.
double ZoomedIn(double zoom);
double ZoomedOut(double zoom);

// The zoom that shows all of `surface` (device pixels at 1:1) in `room`
// (device pixels): a fraction when the picture is larger than the room, the
// largest whole factor that fits when it is smaller, no more than the
// largest step (and, for a huge picture, less than the smallest). 1 for an
// empty surface or room.
double FitZoom(QSize surface, QSize room);

// `size` (device pixels at 1:1) at `zoom`: each side rounded down, at least
// one pixel for a side that had any.
QSize ZoomedSize(QSize size, double zoom);

// The zoom in percent as the status line says it, in the user's number
// format, with one decimal at most: "100", "12.5", "66.7", "800".
QString ZoomPercentText(double zoom);

}  // namespace qsc
