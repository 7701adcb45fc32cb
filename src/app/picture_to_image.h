#pragma once
// Turns a Picture's pixels into a QImage for drawing: 32-bit pixels as
// Format_RGB32, 8-bit palette pixels as Format_Indexed8 with the palette.
#include <QImage>

#include "capture/picture.h"

namespace qsc {

// A deep copy of the picture's pixels; a null QImage for an empty picture.
QImage PictureToImage(const Picture& picture);

}  // namespace qsc
