/*
 * Scales left and width by the horizontal DPI, top and height by the vertical: at 96 DPI, 1440
 * twips become 96 pixels.
 */
#include "app/twips_rect.h"

#include "platform/screen/screen_scale.h"
#include "platform/screen/units.h"

namespace qsc {

QRect TwipsRect(double left, double top, double width, double height) {
    const Dpi dpi = ScreenDpi();
    return QRect(TwipsToPixels(left, dpi.x), TwipsToPixels(top, dpi.y), TwipsToPixels(width, dpi.x),
                 TwipsToPixels(height, dpi.y));
}

}  // namespace qsc
