/*
 * Enlarges a button that is too small in either direction and never shrinks one. The limit is held
 * in twips, so its size in pixels follows each axis's DPI.
 */
#include "button/render/button_minimum_size.h"

#include "button/skin_button.h"
#include "platform/screen/qt_screen_dpi.h"
#include "platform/screen/units.h"

namespace qsc {

int32_t MinimumSizePixels(double dpi) { return TwipsToPixels(kMinimumSizeTwips, dpi); }

void KeepMinimumSize(SkinButton& button) {
    const Dpi dpi = QtScreenDpi();
    int width = button.width();
    int height = button.height();
    if (PixelsToTwips(width, dpi.x) < kMinimumSizeTwips) width = MinimumSizePixels(dpi.x);
    if (PixelsToTwips(height, dpi.y) < kMinimumSizeTwips) height = MinimumSizePixels(dpi.y);
    // A button already large enough gets no resize call.
    if (width != button.width() || height != button.height()) button.ResizeControl(width, height);
}

}  // namespace qsc
