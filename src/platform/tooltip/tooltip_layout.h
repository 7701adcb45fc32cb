#pragma once
// Where a tooltip goes and what shape it has: a rectangle, or a balloon (a
// rounded body with a tail whose point touches the anchor below the pointer).
// Pure geometry, so it can be checked without a display.
#include <QPainterPath>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace qsc {

struct TooltipPlacement {
    QRect window;        // the tooltip window on the screen
    QRect body;          // the body inside the window (window coordinates)
    QPoint tailPoint;    // balloons: the tail's point (window coordinates)
    bool tailUp = true;  // balloons: the tail points up (body below the pointer)
};

// Size of the balloon's tail and the radius of its corners.
constexpr int kBalloonTailHeight = 12;
constexpr int kBalloonTailWidth = 14;
constexpr int kBalloonTailInset = 16;  // from the body's near edge to the tail
constexpr int kBalloonRadius = 8;

// Places a body of the given size for the pointer at `pointer` inside the
// screen area: below and right of the pointer where it fits, above it where
// it does not fit below, and moved sideways to stay inside the area.
TooltipPlacement PlaceTooltip(QSize body, QPoint pointer, const QRect& screen, bool balloon);

// The outline of a placed balloon (body and tail) in window coordinates.
QPainterPath BalloonOutline(const TooltipPlacement& placement);

}  // namespace qsc
