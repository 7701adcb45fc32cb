#pragma once
// Decodes a PNG file's pixels with libpng into the memory the picture keeps,
// at 32 bits (transparency shown over white, 16-bit channels rounded to 8).
// libpng is handed only the chunks that make the pixels (the header, the
// palette and its transparency, the image data, the end; see png_feed.h):
// text, profiles and every other chunk of metadata are passed over without
// being read, so whatever they hold costs neither memory nor work. Reading
// stops as soon as the last row is complete; what the file holds after it is
// never inflated.
#include <QIODevice>
#include <QSize>
#include <QString>

#include "platform/bitmap.h"

namespace qsc {

struct PngPixels {
    enum class Problem {
        None,
        Unreadable,   // the device failed
        Undecodable,  // libpng gave up; `detail` says why
        RowsMissing,  // the image data ended before the last row
    };
    Bitmap bitmap;  // empty unless every row was decoded
    Problem problem = Problem::None;
    QString detail;
};

// Reads the PNG file on `device` (open for random access), whose header
// announces `size` (already checked against the loader's limits).
PngPixels DecodePng(QIODevice& device, QSize size);

}  // namespace qsc
