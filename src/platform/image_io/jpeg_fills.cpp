/*
 * Walks the JPEG's segments and returns one range per call to Next, joining neighbouring hidden
 * segments into one. The walk's position is kept between calls, and Restart takes it back to the
 * beginning.
 */
#include "platform/image_io/jpeg_fills.h"

namespace qsc {

JpegFills::JpegFills(QIODevice& device) : bytes_(device), segments_(bytes_) {}

void JpegFills::Restart() {
    segments_ = JpegSegments(bytes_);
    shown_ = JpegSegmentsShown();
    ended_ = false;
}

bool JpegFills::Next(qint64& start, qint64& end) {
    std::optional<qint64> from;  // where the hidden segments began
    JpegSegment segment;
    while (!ended_) {
        const JpegStep step = segments_.Next(segment);
        if (step == JpegStep::CutShort) {
            // Hidden segments that run into the cut are covered up to the file's end.
            ended_ = true;
            if (!from) return false;
            start = *from;
            end = bytes_.size();
            return true;
        }
        // Set before the last segment is examined, so a range ending at its marker is still
        // returned.
        ended_ = step == JpegStep::End;
        if (!shown_.Shows(segment.marker)) {
            if (!from) from = segment.gapAt;
            continue;
        }
        if (from) {
            start = *from;
            end = segment.markerAt;
            return true;
        }
    }
    return false;
}

}  // namespace qsc
