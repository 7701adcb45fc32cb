#include "platform/image_io/file_structure.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>

#include "platform/image_io/bmp_header.h"
#include "platform/image_io/file_bytes.h"
#include "platform/image_io/gif_frame_data.h"
#include "platform/image_io/image_file_reader.h"
#include "platform/image_io/jpeg_segments.h"
#include "platform/image_io/png_chunks.h"

namespace qsc {

namespace {

QString CutShort() {
    return QCoreApplication::translate("qsc::PictureFiles", "The file ends before the picture does (it is truncated).");
}

// An outline that stops at damage: what was announced until then, and why.
FileOutline Damaged(QSize announced, int64_t decoderBytes, const QString& damage) {
    FileOutline outline;
    outline.announced = announced;
    outline.decoderBytes = decoderBytes;
    outline.damage = damage;
    return outline;
}

QSize Larger(QSize a, QSize b) { return QSize(std::max(a.width(), b.width()), std::max(a.height(), b.height())); }

// Walks an RLE4/RLE8 stream to its end-of-bitmap code.
bool RleStreamComplete(const FileBytes& bytes, qint64 at, bool rle8) {
    while (bytes.Has(at, 2)) {
        const uint32_t count = bytes.U8(at);
        const uint32_t code = bytes.U8(at + 1);
        at += 2;
        if (count != 0) continue;        // encoded run
        if (code == 1) return true;      // end of bitmap
        if (code == 0) continue;         // end of line
        if (code == 2) { at += 2; continue; }  // delta
        const qint64 literal = rle8 ? code : (code + 1) / 2;
        at += literal + (literal & 1);   // absolute run, padded to a word
    }
    return false;
}

// The bytes uncompressed rows need, or -1 when that does not fit in 63 bits
// (no file is that long, so the file is then cut short).
int64_t UncompressedBytes(int64_t width, int64_t height, int64_t bitCount) {
    int64_t bits = 0, bytes = 0;
    if (__builtin_mul_overflow(width, bitCount, &bits)) return -1;
    const int64_t stride = ((bits + 31) / 32) * 4;
    if (__builtin_mul_overflow(stride, height, &bytes)) return -1;
    return bytes;
}

FileOutline BmpOutline(const FileBytes& bytes) {
    FileOutline outline;
    BmpHeader header;
    if (!ReadBmpHeader(bytes, header)) return Damaged(QSize(), 0, CutShort());
    outline.announced = QSize(static_cast<int>(std::clamp<int64_t>(header.width, 0, INT32_MAX)),
                              static_cast<int>(std::min<int64_t>(header.height, INT32_MAX)));
    if (header.width <= 0 || header.height <= 0 || header.bitCount == 0 || header.bitCount > 32) {
        outline.damage = QCoreApplication::translate("qsc::PictureFiles", "The bitmap header is not valid.");
        return outline;
    }
    const uint32_t compression = header.compression;
    if (compression == 1 || compression == 2) {
        if (!RleStreamComplete(bytes, header.pixelOffset, compression == 1)) outline.damage = CutShort();
    } else if (compression == 0 || compression == 3 || compression == 6) {
        const int64_t pixelBytes = UncompressedBytes(header.width, header.height, header.bitCount);
        if (pixelBytes < 0 || pixelBytes > bytes.size() - int64_t{header.pixelOffset}) outline.damage = CutShort();
    }
    return outline;
}

// Skips a chain of GIF data sub-blocks; returns the position after the
// terminator, or -1 when the file ends first.
qint64 SkipSubBlocks(const FileBytes& bytes, qint64 at) {
    while (bytes.Has(at, 1)) {
        const uint32_t length = bytes.U8(at);
        at += 1 + length;
        if (length == 0) return at;
    }
    return -1;
}

// The picture is the logical screen: a frame that reaches past it is cut at
// its edges, as the decoder does. A screen side of 0 takes the first frame's
// extent instead. Only the first frame is shown, so the walk ends with it:
// what comes after it (more frames, whatever their place, size or state)
// does not make the file damaged.
FileOutline GifOutline(const FileBytes& bytes) {
    FileOutline outline;
    if (!bytes.Has(0, 13)) return Damaged(QSize(), 0, CutShort());
    const QSize screen(static_cast<int>(bytes.Le16(6)), static_cast<int>(bytes.Le16(8)));
    outline.announced = screen;
    const uint32_t flags = bytes.U8(10);
    qint64 at = 13 + ((flags & 0x80) ? 3 * (2 << (flags & 7)) : 0);
    bool restoresPrevious = false;  // the frame's disposal asks for the area under it to be kept
    while (true) {
        if (!bytes.Has(at, 1)) {
            outline.damage = CutShort();
            return outline;
        }
        const uint32_t block = bytes.U8(at);
        if (block == 0x3B) return outline;  // trailer
        if (block == 0x21) {
            if (bytes.U8(at + 1) == 0xF9 && bytes.Has(at, 4)) restoresPrevious = ((bytes.U8(at + 3) >> 2) & 7) == 3;
            at = SkipSubBlocks(bytes, at + 2);
        } else if (block == 0x2C) {
            if (!bytes.Has(at, 10)) return Damaged(outline.announced, outline.decoderBytes, CutShort());
            const QRect frame(QPoint(static_cast<int>(bytes.Le16(at + 1)), static_cast<int>(bytes.Le16(at + 3))),
                              QSize(static_cast<int>(bytes.Le16(at + 5)), static_cast<int>(bytes.Le16(at + 7))));
            if (screen.width() == 0) outline.announced.setWidth(frame.left() + frame.width());
            if (screen.height() == 0) outline.announced.setHeight(frame.top() + frame.height());
            // Under "restore previous" the decoder keeps a 32-bit copy of the
            // area the frame covers on the screen.
            const QSize kept = frame.size().boundedTo(outline.announced);
            if (restoresPrevious) outline.decoderBytes = int64_t{kept.width()} * kept.height() * 4;
            const uint32_t local = bytes.U8(at + 9);
            const int64_t shown = GifPixelsShown(frame, outline.announced, (local & 0x40) != 0);
            // The decoder walks the frame's pixels up to the last one shown,
            // drawn or not: no more of them than the largest picture has.
            if (shown > kMaxOpenPixels) {
                outline.announced = frame.size();
                return outline;
            }
            at += 10 + ((local & 0x80) ? 3 * (2 << (local & 7)) : 0);
            const GifFrameData data = ReadGifFrameData(bytes, at, shown);
            if (data.end < 0) {
                outline.damage = CutShort();
                return outline;
            }
            // Some writers leave out the trailer: the file may end here.
            outline.decoderEnd = data.end;
            outline.decoderTail = data.terminated ? QByteArray("\x3B", 1) : QByteArray("\x00\x3B", 2);
            return outline;
        } else {
            outline.damage = QCoreApplication::translate("qsc::PictureFiles", "The GIF data is damaged.");
            return outline;
        }
        if (at < 0) {
            outline.damage = CutShort();
            return outline;
        }
    }
}

bool IsStartOfFrame(uint32_t marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

bool IsProgressive(uint32_t marker) { return marker == 0xC2 || marker == 0xC6 || marker == 0xCA || marker == 0xCE; }

// What a JPEG decoder keeps of a whole frame when the frame comes in more
// than one scan (progressive, or components in separate scans): every 8 x 8
// block of coefficients, 2 bytes each, for every component.
int64_t CoefficientBytes(const FileBytes& bytes, qint64 frameAt) {
    const int64_t height = bytes.Be16(frameAt + 3);
    const int64_t width = bytes.Be16(frameAt + 5);
    const uint32_t components = bytes.U8(frameAt + 7);
    uint32_t maxH = 1, maxV = 1;
    for (uint32_t c = 0; c < components; ++c) {
        const uint32_t sampling = bytes.U8(frameAt + 9 + 3 * c);
        maxH = std::max(maxH, sampling >> 4);
        maxV = std::max(maxV, sampling & 15);
    }
    int64_t total = 0;
    for (uint32_t c = 0; c < components; ++c) {
        const uint32_t sampling = bytes.U8(frameAt + 9 + 3 * c);
        const int64_t h = std::max<uint32_t>(sampling >> 4, 1), v = std::max<uint32_t>(sampling & 15, 1);
        // Blocks across and down, rounded up to whole sampling units as the decoder stores them.
        const int64_t across = ((width * h + maxH * 8 - 1) / (maxH * 8) + h - 1) / h * h;
        const int64_t down = ((height * v + maxV * 8 - 1) / (maxV * 8) + v - 1) / v * v;
        total += across * down * 64 * 2;
    }
    return total;
}

FileOutline JpegOutline(const FileBytes& bytes) {
    FileOutline outline;
    JpegSegments segments(bytes);
    JpegSegmentsShown shown;
    JpegSegment segment;
    qint64 frameAt = -1;  // the first frame's length field
    bool progressive = false, firstScan = true;
    int scans = 0;
    bool afterHidden = false;           // the gap before the next marker shown is fill to the decoder
    std::optional<int64_t> scanZeros;  // the last scan's trailing zeros, until the next marker shown
    while (true) {
        const JpegStep step = segments.Next(segment);
        if (step == JpegStep::CutShort) return Damaged(outline.announced, outline.decoderBytes, CutShort());
        const uint32_t marker = segment.marker;
        if (!shown.Shows(marker)) {
            afterHidden = true;
            continue;
        }
        if (segment.stray > 0 && !afterHidden) outline.strayBytes.insert({marker, segment.stray});
        if (scanZeros) outline.scanEnds.push_back({marker, *std::exchange(scanZeros, std::nullopt)});
        afterHidden = false;
        if (step == JpegStep::End) return outline;
        const qint64 at = segment.lengthAt;
        if (IsStartOfFrame(marker)) {
            outline.announced = Larger(outline.announced, QSize(static_cast<int>(bytes.Be16(at + 5)),
                                                                static_cast<int>(bytes.Be16(at + 3))));
            if (frameAt < 0) {
                frameAt = at;
                progressive = IsProgressive(marker);
            }
        }
        if (marker != 0xDA) continue;
        if (firstScan && frameAt >= 0) {
            firstScan = false;
            const bool allComponentsInScan = bytes.U8(at + 2) >= bytes.U8(frameAt + 7);
            if (progressive || !allComponentsInScan) outline.decoderBytes = CoefficientBytes(bytes, frameAt);
        }
        // Counted before any scan is decoded: the decoder reads them all.
        const int components = frameAt >= 0 ? std::max<int>(static_cast<int>(bytes.U8(frameAt + 7)), 1) : 1;
        const int most = kMaxJpegScansPerComponent * components;
        if (++scans > most) {
            outline.damage = QCoreApplication::translate(
                                 "qsc::PictureFiles",
                                 "The JPEG file has more than %1 scans, far more than any encoder writes for "
                                 "its %2 colour components; decoding it would take very long.")
                                 .arg(most)
                                 .arg(components);
            return outline;
        }
        scanZeros = segment.trailingZeros;
    }
}

const char kPngSignature[] = "\x89PNG\r\n\x1A\n";

uint32_t Be32(const FileBytes& bytes, qint64 at) { return (bytes.Be16(at) << 16) | bytes.Be16(at + 2); }

// Walks the chunks from the header to IEND.
FileOutline PngOutline(const FileBytes& bytes) {
    if (!bytes.Has(8, 25)) return Damaged(QSize(), 0, CutShort());
    if (Be32(bytes, 8) != 13 || Be32(bytes, 12) != PngChunkType("IHDR"))
        return Damaged(QSize(), 0, QCoreApplication::translate("qsc::PictureFiles", "The PNG header is not valid."));
    FileOutline outline;
    const uint32_t width = Be32(bytes, 16), height = Be32(bytes, 20);
    outline.announced = QSize(static_cast<int>(std::min<uint32_t>(width, INT32_MAX)),
                              static_cast<int>(std::min<uint32_t>(height, INT32_MAX)));
    PngChunks chunks(bytes);
    PngChunkPlace chunk;
    while (chunks.Next(chunk))
        if (chunk.type == PngChunkType("IEND")) return outline;
    outline.damage = CutShort();
    return outline;
}

}  // namespace

bool IsHarmlessJpegSkip(const FileOutline& outline, int64_t count, uint32_t marker) {
    if (outline.strayBytes.count({marker, count}) > 0) return true;
    for (const JpegSkip& end : outline.scanEnds)
        if (end.marker == marker && (count <= kMaxJpegScanTailBytes || count <= end.count)) return true;
    return false;
}

ImageKind SniffImageKind(QIODevice& device) {
    const QByteArray start = device.seek(0) ? device.peek(8) : QByteArray();
    if (start.startsWith("BM")) return ImageKind::Bmp;
    if (start.startsWith("GIF87a") || start.startsWith("GIF89a")) return ImageKind::Gif;
    if (start.startsWith("\xFF\xD8\xFF")) return ImageKind::Jpeg;
    if (start.startsWith(QByteArray(kPngSignature, 8))) return ImageKind::Png;
    return ImageKind::Unknown;
}

FileOutline ReadFileOutline(QIODevice& device, ImageKind kind) {
    const FileBytes bytes(device);
    switch (kind) {
        case ImageKind::Bmp: return BmpOutline(bytes);
        case ImageKind::Gif: return GifOutline(bytes);
        case ImageKind::Jpeg: return JpegOutline(bytes);
        case ImageKind::Png: return PngOutline(bytes);
        case ImageKind::Unknown: break;
    }
    return Damaged(QSize(), 0,
                   QCoreApplication::translate("qsc::PictureFiles", "The file is not a GIF, JPEG, PNG or bitmap picture."));
}

}  // namespace qsc
