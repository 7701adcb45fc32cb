#include "platform/tooltip/tooltip_layout.h"

#include <algorithm>

namespace qsc {

namespace {

// The pointer's hot spot is at its top; the tip starts below the pointer's
// picture, as the desktop's own tooltips do.
const QPoint kBelowPointer(2, 16);
constexpr int kAbovePointer = 4;

int Clamp(int value, int low, int high) { return std::max(low, std::min(value, high)); }

}  // namespace

TooltipPlacement PlaceTooltip(QSize body, QPoint pointer, const QRect& screen, bool balloon) {
    TooltipPlacement placement;
    const int tail = balloon ? kBalloonTailHeight : 0;
    const QSize window(body.width(), body.height() + tail);
    // Below the pointer, unless the screen ends first.
    QPoint anchor = pointer + kBelowPointer;
    bool below = anchor.y() + window.height() <= screen.bottom() + 1;
    if (!below) anchor = QPoint(pointer.x() + kBelowPointer.x(), pointer.y() - kAbovePointer);
    int left = balloon ? anchor.x() - kBalloonTailInset - kBalloonTailWidth / 2 : anchor.x();
    left = Clamp(left, screen.left(), std::max(screen.left(), screen.right() + 1 - window.width()));
    int top = below ? anchor.y() : anchor.y() - window.height();
    top = Clamp(top, screen.top(), std::max(screen.top(), screen.bottom() + 1 - window.height()));
    placement.window = QRect(QPoint(left, top), window);
    placement.tailUp = below;
    placement.body = QRect(QPoint(0, below ? tail : 0), body);
    if (balloon) {
        // The tail's point stays on the anchor where the body lets it.
        const int x = Clamp(anchor.x() - left, kBalloonRadius + kBalloonTailWidth / 2,
                            body.width() - kBalloonRadius - kBalloonTailWidth / 2);
        placement.tailPoint = QPoint(x, below ? 0 : window.height() - 1);
    }
    return placement;
}

QPainterPath BalloonOutline(const TooltipPlacement& placement) {
    QPainterPath body;
    body.addRoundedRect(QRectF(placement.body).adjusted(0, 0, -1, -1), kBalloonRadius,
                        kBalloonRadius);
    const QPointF point = placement.tailPoint;
    const double half = kBalloonTailWidth / 2.0;
    const double base = placement.tailUp ? placement.body.top() + 1.0 : placement.body.bottom() - 1.0;
    QPainterPath tail;
    tail.moveTo(point);
    tail.lineTo(point.x() - half, base);
    tail.lineTo(point.x() + half, base);
    tail.closeSubpath();
    return body.united(tail).simplified();
}

}  // namespace qsc
