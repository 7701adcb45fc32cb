#pragma once
// Walks a JPEG file's markers and segments as a decoder meets them, through a
// FileBytes window, and says which segments hold only metadata that nothing
// here shows: comments, and the application segments of cameras and colour
// profiles. The decoder is shown those as fill bytes (0xFF, which a decoder
// skips before any marker), so however many there are and whatever they
// hold, they cost it neither memory nor work; some decoders keep every
// comment, and keep them in a list they walk for each new one.
#include <QtGlobal>

#include <cstdint>

#include "platform/image_io/file_bytes.h"

namespace qsc {

struct JpegSegment {
    uint32_t marker = 0;       // the marker's second byte
    qint64 gapAt = 0;          // where the bytes after the segment before begin
    qint64 markerAt = 0;       // the marker's 0xFF
    qint64 lengthAt = 0;       // the segment's length field, right after the marker
    qint64 end = 0;            // after the segment; for a scan, after its entropy-coded data
    int64_t stray = 0;         // bytes between gapAt and the marker that a decoder skips, counted as it
                               // counts them: each byte that is not 0xFF, and two for each 0xFF 0x00
    int64_t trailingZeros = 0;  // a scan's: the zero bytes that end its data (padding some writers leave)
};

enum class JpegStep {
    Segment,
    End,       // the end-of-image marker
    CutShort,  // the file ends before the next marker or segment does
};

class JpegSegments {
public:
    explicit JpegSegments(const FileBytes& bytes) : bytes_(&bytes) {}

    // The next marker with its segment, after the start-of-image marker. Every
    // length read from the file is checked before use.
    JpegStep Next(JpegSegment& segment);

private:
    const FileBytes* bytes_;
    qint64 at_ = 2;  // after the start-of-image marker
};

// Which segments the decoder is shown: every one but comments and
// application segments. Of those only the first JFIF (APP0) and the first
// Adobe (APP14) segment are shown, which say how the colours are stored;
// the rest (camera data, colour profiles, thumbnails, comments) change no
// pixel the program shows.
class JpegSegmentsShown {
public:
    bool Shows(uint32_t marker);

private:
    bool sawJfif_ = false;
    bool sawAdobe_ = false;
};

}  // namespace qsc
