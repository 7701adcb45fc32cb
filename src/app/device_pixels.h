#pragma once
// Between the interface's logical pixels, in which widgets are placed and
// events arrive, and the screen's device pixels, in which pictures are made
// and shown one to one. Rectangles grow outwards to whole pixels, so a
// repaint in either unit covers every pixel it touches.
#include <QRect>
#include <QRegion>
#include <QSize>

namespace qsc {

QRect LogicalToDevice(const QRect& logical, qreal ratio);
QRect DeviceToLogical(const QRect& device, qreal ratio);
QRegion DeviceToLogical(const QRegion& device, qreal ratio);
// The smallest logical size that shows all of a device size.
QSize LogicalSizeCovering(const QSize& device, qreal ratio);
// A logical size in device pixels, rounded to nearest (halves to even).
QSize LogicalSizeInDevicePixels(const QSize& logical, qreal ratio);

}  // namespace qsc
