#pragma once
// Reads the outline of a GIF, JPEG, BMP or PNG file before it is decoded: the size
// it announces, the memory its decoder will need besides the picture, and
// whether the file is complete. Qt's decoders accept files that were cut
// short and fill the missing part in, so a damaged picture would otherwise be
// shown as if it were whole.
#include <QByteArray>
#include <QIODevice>
#include <QSize>
#include <QString>

#include <compare>
#include <cstdint>
#include <set>
#include <vector>

namespace qsc {

enum class ImageKind { Bmp, Gif, Jpeg, Png, Unknown };

// The kind of picture by its first bytes, whatever the file's name.
ImageKind SniffImageKind(QIODevice& device);

// Bytes a JPEG decoder skips before a marker without decoding them.
struct JpegSkip {
    uint32_t marker = 0;  // the marker's second byte (0xD9 for the end)
    int64_t count = 0;
    friend auto operator<=>(const JpegSkip&, const JpegSkip&) = default;
};

struct FileOutline {
    QSize announced;           // largest size the headers announce; invalid when unknown
    int64_t decoderBytes = 0;  // memory the decoder holds besides the picture's pixels
    QString damage;            // empty when the file is complete
    // JPEG: stray bytes between segments, counted as the decoder counts
    // them (each different count before each marker once: a file of millions
    // of segments with stray bytes between them has few different ones); and
    // for the end of each scan's data, the marker that follows and the zero
    // bytes right before it (padding some writers leave). Both as the decoder
    // meets them: its metadata segments are fill bytes to it (see
    // jpeg_segments.h), so what lies around them goes with the next marker it
    // is shown.
    std::set<JpegSkip> strayBytes;
    std::vector<JpegSkip> scanEnds;
    // What the decoder is shown of the file: its first decoderEnd bytes (all
    // when -1) and then decoderTail. Of a GIF, the first frame alone (its
    // data up to where the last pixel shown is drawn, see gif_frame_data.h),
    // then the end of a frame's data and of the file.
    qint64 decoderEnd = -1;
    QByteArray decoderTail;
};

// Bytes a JPEG decoder may leave unused at the end of a scan's data in a
// sound file: some writers leave a byte or two (or a run of zeros) between
// the scan and the end marker, and every viewer shows those files. A decoder
// that lost its way in damaged data finishes the picture with hundreds of
// the scan's bytes unused (or runs out of them, which it reports itself).
constexpr int64_t kMaxJpegScanTailBytes = 32;

// Most scans a JPEG may have per colour component. A progressive file needs
// one pass per band of coefficients and per bit of refinement: libjpeg's own
// progression writes 10 scans for three components (6 for grey), and
// encoders that search for smaller files write fewer than 10 per component.
// Every scan makes the decoder visit every block of its components once
// more, so a file of thousands of nearly empty scans costs seconds to
// minutes of work; 64 per component is far beyond what any encoder writes
// and bounds that work to a few dozen passes over the picture.
constexpr int kMaxJpegScansPerComponent = 64;

// Walks the file's headers and blocks (through a small window: the file is
// never held whole). Every size read from the file is checked before use.
FileOutline ReadFileOutline(QIODevice& device, ImageKind kind);

// True when `count` bytes that the JPEG decoder skipped before `marker` are
// stray bytes between the file's segments, or a scan's tail that a sound
// file may have (see kMaxJpegScanTailBytes): none of them holds any of the
// picture. Otherwise the decoder stopped well short of a scan's end, which it
// does when the scan's data is damaged.
bool IsHarmlessJpegSkip(const FileOutline& outline, int64_t count, uint32_t marker);

}  // namespace qsc
