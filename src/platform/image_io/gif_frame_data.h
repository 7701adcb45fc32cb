#pragma once
// How much of a GIF frame's LZW data its decoder needs. A decoder goes on
// decoding whatever codes follow once the frame is full, drawing nothing; a
// code can name a string of 4000 pixels, so a few megabytes of them cost it
// a minute. The codes' string lengths are followed here (no pixel is made),
// and the decoder is shown the data only to the sub-block after the one in
// which the last pixel it shows is drawn, or the data's end code comes.
#include <QRect>
#include <QSize>
#include <QtGlobal>

#include <cstdint>

#include "platform/image_io/file_bytes.h"

namespace qsc {

struct GifFrameData {
    // After the last sub-block the decoder needs: after the data's own
    // terminator, or after the sub-block past the one that completes the
    // frame. -1 when the file ends first.
    qint64 end = -1;
    bool terminated = false;  // `end` is after the data's own terminator
};

// How many of a frame's pixels its data draws up to the last one that lands
// on the screen, in the order it draws them (row by row, or in the four
// passes of an interlaced frame over all its rows): all of them when the
// frame lies within the screen. A frame that reaches past the screen is cut
// at its edges, so what the data draws after that pixel is never shown. (Qt's
// decoder lays the passes of a frame that reaches past the bottom over the
// rows on the screen alone; it needs fewer of the pixels, never more.)
int64_t GifPixelsShown(QRect frame, QSize screen, bool interlaced);

// `at` is the frame's LZW minimum code size, which the sub-blocks follow;
// `pixels` what GifPixelsShown says of the frame.
GifFrameData ReadGifFrameData(const FileBytes& bytes, qint64 at, int64_t pixels);

}  // namespace qsc
