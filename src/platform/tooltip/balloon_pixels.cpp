#include "platform/tooltip/balloon_pixels.h"

#include <QImage>
#include <QPainter>

namespace qsc {

namespace {

// Draws the outline one window pixel to one image pixel, without smoothing,
// and gives back the pixels touched: with `filled` the inside as well.
Region RasterisedBalloon(const TooltipPlacement& placement, bool filled) {
    const QSize size = placement.window.size();
    if (size.isEmpty()) return Region();
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(filled ? QBrush(Qt::black) : QBrush(Qt::NoBrush));
        painter.drawPath(BalloonOutline(placement));
    }
    return Region::FromPixels(size.width(), size.height(),
                              [&image](int32_t x, int32_t y) { return qAlpha(image.pixel(x, y)) != 0; });
}

}  // namespace

Region BalloonOutlinePixels(const TooltipPlacement& placement) {
    return RasterisedBalloon(placement, false);
}

Region BalloonShapePixels(const TooltipPlacement& placement) {
    return RasterisedBalloon(placement, true);
}

}  // namespace qsc
