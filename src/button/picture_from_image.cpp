/*
 * Converts the image's dots per metre to DPI, each axis by itself: 3780 dots per metre give 3780 *
 * 0.0254 = 96.012 DPI.
 */
#include "button/picture_from_image.h"

#include "platform/image_io/bitmap_image.h"

namespace qsc {

Picture PictureFromImageAtItsOwnDpi(const QImage& image) {
    constexpr double kInchesPerMetre = 0.0254;
    const double dpiX = image.dotsPerMeterX() > 0 ? image.dotsPerMeterX() * kInchesPerMetre : 96.0;
    const double dpiY = image.dotsPerMeterY() > 0 ? image.dotsPerMeterY() * kInchesPerMetre : 96.0;
    return Picture::Own(BitmapFromImage(image), {}, dpiX, dpiY);
}

}  // namespace qsc
