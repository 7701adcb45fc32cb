/*
 * Converts rectangles, regions and sizes between logical and device pixels by multiplying or
 * dividing by the ratio. Rectangles go through Outwards, which floors the near edges and ceils the
 * far ones.
 */
#include "app/device_pixels.h"

#include <cmath>

#include "platform/rounding.h"

namespace qsc {

namespace {
QRect Outwards(double left, double top, double right, double bottom) {
    const int l = static_cast<int>(std::floor(left));
    const int t = static_cast<int>(std::floor(top));
    return QRect(l, t, static_cast<int>(std::ceil(right)) - l, static_cast<int>(std::ceil(bottom)) - t);
}
// Products like 200.6667 x 1.5 land a hair off the whole number they stand for.
constexpr double kSlack = 1e-6;
}  // namespace

QRect LogicalToDevice(const QRect& logical, qreal ratio) {
    // The slack moves each edge inwards before rounding, so an edge a hair past a whole number
    // doesn't add a pixel. Left 3 and width 5 at 1.5 give edges 4.5 and 12, hence left 4 and width
    // 8. The far edge is left + width because QRect::right() is one less.
    return Outwards(logical.left() * ratio + kSlack, logical.top() * ratio + kSlack,
                    (logical.left() + logical.width()) * ratio - kSlack,
                    (logical.top() + logical.height()) * ratio - kSlack);
}

QRect DeviceToLogical(const QRect& device, qreal ratio) {
    return Outwards(device.left() / ratio + kSlack, device.top() / ratio + kSlack,
                    (device.left() + device.width()) / ratio - kSlack,
                    (device.top() + device.height()) / ratio - kSlack);
}

QRegion DeviceToLogical(const QRegion& device, qreal ratio) {
    QRegion logical;
    // Neighbouring rectangles may overlap once grown; the union absorbs that.
    for (const QRect& rect : device) logical += DeviceToLogical(rect, ratio);
    return logical;
}

QSize LogicalSizeCovering(const QSize& device, qreal ratio) {
    // At 1.5, 301 device pixels need 201 logical ones, and 300 need exactly 200.
    return QSize(static_cast<int>(std::ceil(device.width() / ratio - kSlack)),
                 static_cast<int>(std::ceil(device.height() / ratio - kSlack)));
}

QSize LogicalSizeInDevicePixels(const QSize& logical, qreal ratio) {
    return QSize(RoundHalfEven(logical.width() * ratio), RoundHalfEven(logical.height() * ratio));
}

}  // namespace qsc
