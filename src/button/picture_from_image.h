#pragma once
// A Picture made from a decoded image, sized in HIMETRIC by the image's own
// resolution (96 DPI when it records none).
#include <QImage>

#include "capture/picture.h"

namespace qsc {

Picture PictureFromImageAtItsOwnDpi(const QImage& image);

}  // namespace qsc
