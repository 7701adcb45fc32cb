#include "platform/image_io/jpeg_segments.h"

#include <utility>

namespace qsc {

namespace {

bool IsRestart(uint32_t marker) { return marker >= 0xD0 && marker <= 0xD7; }

// Moves past entropy-coded data to the next marker's 0xFF; -1 at the end.
qint64 SkipEntropyData(const FileBytes& bytes, qint64 at) {
    for (; bytes.Has(at, 2); ++at) {
        if (bytes.U8(at) != 0xFF) continue;
        const uint32_t next = bytes.U8(at + 1);
        if (next == 0x00 || next == 0xFF || IsRestart(next)) continue;
        return at;
    }
    return -1;
}

// Moves to the 0xFF of the next marker, past fill bytes and past stray bytes
// before it (which the decoder skips too, with a warning); -1 at the end.
// `stray` counts the skipped bytes as the decoder does: each byte that is not
// 0xFF, and two for each 0xFF 0x00.
qint64 NextMarker(const FileBytes& bytes, qint64 at, int64_t& stray) {
    stray = 0;
    for (; bytes.Has(at, 2); ++at) {
        if (bytes.U8(at) != 0xFF) {
            ++stray;
            continue;
        }
        const uint32_t next = bytes.U8(at + 1);
        if (next == 0xFF) continue;  // a fill byte
        if (next == 0x00) {          // a stuffed zero, no marker
            stray += 2;
            ++at;
            continue;
        }
        return at;
    }
    return -1;
}

// The zero bytes right before a marker (and its fill bytes) at `markerAt`,
// looking back no further than `from`.
int64_t ZerosBefore(const FileBytes& bytes, qint64 from, qint64 markerAt) {
    qint64 at = markerAt;
    while (at > from && bytes.U8(at - 1) == 0xFF) --at;
    int64_t zeros = 0;
    while (at > from && bytes.U8(at - 1) == 0x00) {
        --at;
        ++zeros;
    }
    return zeros;
}

}  // namespace

JpegStep JpegSegments::Next(JpegSegment& segment) {
    const FileBytes& bytes = *bytes_;
    segment = JpegSegment{};
    segment.gapAt = at_;
    segment.markerAt = NextMarker(bytes, at_, segment.stray);
    if (segment.markerAt < 0) return JpegStep::CutShort;
    segment.marker = bytes.U8(segment.markerAt + 1);
    segment.lengthAt = segment.markerAt + 2;
    qint64 at = segment.lengthAt;
    // The end of the image, and the markers that stand alone.
    if (segment.marker == 0xD9 || segment.marker == 0x01 || IsRestart(segment.marker)) {
        segment.end = at_ = at;
        return segment.marker == 0xD9 ? JpegStep::End : JpegStep::Segment;
    }
    const uint32_t length = bytes.Be16(at);
    if (!bytes.Has(at, length) || length < 2) return JpegStep::CutShort;
    at += length;
    if (segment.marker == 0xDA) {
        const qint64 dataAt = at;
        at = SkipEntropyData(bytes, at);
        if (at < 0) return JpegStep::CutShort;
        segment.trailingZeros = ZerosBefore(bytes, dataAt, at);
    }
    segment.end = at_ = at;
    return JpegStep::Segment;
}

bool JpegSegmentsShown::Shows(uint32_t marker) {
    if (marker == 0xFE) return false;  // a comment
    if (marker < 0xE0 || marker > 0xEF) return true;
    if (marker == 0xE0) return !std::exchange(sawJfif_, true);
    if (marker == 0xEE) return !std::exchange(sawAdobe_, true);
    return false;
}

}  // namespace qsc
