#include "platform/image_io/file_structure.h"

#include <algorithm>
#include <cstdint>

namespace qsc {

namespace {

const QString kCutShort = QStringLiteral("The file ends before the picture does (it is truncated).");

// Bounds-checked little- and big-endian reads; out-of-range reads give 0 and
// set the flag so callers can report a truncated file.
class Bytes {
public:
    explicit Bytes(const QByteArray& data) : data_(data) {}
    qsizetype size() const { return data_.size(); }
    bool Has(qsizetype at, qsizetype count) const { return at >= 0 && count >= 0 && at + count <= data_.size(); }
    uint32_t U8(qsizetype at) const { return Has(at, 1) ? static_cast<uint8_t>(data_[at]) : 0; }
    uint32_t Le16(qsizetype at) const { return U8(at) | (U8(at + 1) << 8); }
    uint32_t Le32(qsizetype at) const { return Le16(at) | (Le16(at + 2) << 16); }
    uint32_t Be16(qsizetype at) const { return (U8(at) << 8) | U8(at + 1); }

private:
    const QByteArray& data_;
};

QSize Larger(QSize a, QSize b) { return QSize(std::max(a.width(), b.width()), std::max(a.height(), b.height())); }

// Walks an RLE4/RLE8 stream to its end-of-bitmap code.
bool RleStreamComplete(const Bytes& bytes, qsizetype at, bool rle8) {
    while (bytes.Has(at, 2)) {
        const uint32_t count = bytes.U8(at);
        const uint32_t code = bytes.U8(at + 1);
        at += 2;
        if (count != 0) continue;        // encoded run
        if (code == 1) return true;      // end of bitmap
        if (code == 0) continue;         // end of line
        if (code == 2) { at += 2; continue; }  // delta
        const qsizetype literal = rle8 ? code : (code + 1) / 2;
        at += literal + (literal & 1);   // absolute run, padded to a word
    }
    return false;
}

FileOutline BmpOutline(const Bytes& bytes) {
    FileOutline outline;
    if (!bytes.Has(0, 26)) return {QSize(), kCutShort};
    const uint32_t offBits = bytes.Le32(10);
    const uint32_t headerSize = bytes.Le32(14);
    int64_t width = 0, height = 0;
    uint32_t bitCount = 0, compression = 0;
    if (headerSize == 12) {
        width = bytes.Le16(18);
        height = bytes.Le16(20);
        bitCount = bytes.Le16(24);
    } else {
        if (!bytes.Has(0, 34)) return {QSize(), kCutShort};
        width = static_cast<int32_t>(bytes.Le32(18));
        height = static_cast<int32_t>(bytes.Le32(22));
        bitCount = bytes.Le16(28);
        compression = bytes.Le32(30);
    }
    height = height < 0 ? -height : height;
    outline.announced = QSize(static_cast<int>(std::min<int64_t>(width, INT32_MAX)),
                              static_cast<int>(std::min<int64_t>(height, INT32_MAX)));
    if (width <= 0 || height <= 0 || bitCount == 0 || bitCount > 32) {
        outline.damage = QStringLiteral("The bitmap header is not valid.");
        return outline;
    }
    if (compression == 1 || compression == 2) {
        if (!RleStreamComplete(bytes, offBits, compression == 1)) outline.damage = kCutShort;
    } else if (compression == 0 || compression == 3 || compression == 6) {
        const int64_t stride = ((width * bitCount + 31) / 32) * 4;
        if (static_cast<int64_t>(offBits) + stride * height > bytes.size()) outline.damage = kCutShort;
    }
    return outline;
}

// Skips a chain of GIF data sub-blocks; returns the position after the
// terminator, or -1 when the file ends first.
qsizetype SkipSubBlocks(const Bytes& bytes, qsizetype at) {
    while (bytes.Has(at, 1)) {
        const uint32_t length = bytes.U8(at);
        at += 1 + length;
        if (length == 0) return at;
    }
    return -1;
}

FileOutline GifOutline(const Bytes& bytes) {
    FileOutline outline;
    if (!bytes.Has(0, 13)) return {QSize(), kCutShort};
    outline.announced = QSize(static_cast<int>(bytes.Le16(6)), static_cast<int>(bytes.Le16(8)));
    const uint32_t flags = bytes.U8(10);
    qsizetype at = 13 + ((flags & 0x80) ? 3 * (2 << (flags & 7)) : 0);
    bool sawImage = false;
    while (true) {
        // Some writers leave out the trailer; a file that ends right after a
        // whole image is complete all the same.
        if (!bytes.Has(at, 1)) {
            if (!sawImage) outline.damage = kCutShort;
            return outline;
        }
        const uint32_t block = bytes.U8(at);
        if (block == 0x3B) return outline;  // trailer
        if (block == 0x21) {
            at = SkipSubBlocks(bytes, at + 2);
        } else if (block == 0x2C) {
            if (!bytes.Has(at, 10)) return {outline.announced, kCutShort};
            const QSize frame(static_cast<int>(bytes.Le16(at + 1) + bytes.Le16(at + 5)),
                              static_cast<int>(bytes.Le16(at + 3) + bytes.Le16(at + 7)));
            outline.announced = Larger(outline.announced, frame);
            const uint32_t local = bytes.U8(at + 9);
            at += 10 + ((local & 0x80) ? 3 * (2 << (local & 7)) : 0) + 1;  // + LZW code size
            at = SkipSubBlocks(bytes, at);
            sawImage = at >= 0;
        } else {
            outline.damage = QStringLiteral("The GIF data is damaged.");
            return outline;
        }
        if (at < 0) {
            outline.damage = kCutShort;
            return outline;
        }
    }
}

bool IsStartOfFrame(uint32_t marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Moves past entropy-coded data to the next marker's 0xFF; -1 at the end.
qsizetype SkipEntropyData(const Bytes& bytes, qsizetype at) {
    for (; bytes.Has(at, 2); ++at) {
        if (bytes.U8(at) != 0xFF) continue;
        const uint32_t next = bytes.U8(at + 1);
        if (next == 0x00 || next == 0xFF || (next >= 0xD0 && next <= 0xD7)) continue;
        return at;
    }
    return -1;
}

FileOutline JpegOutline(const Bytes& bytes) {
    FileOutline outline;
    qsizetype at = 2;  // after the start-of-image marker
    while (true) {
        while (bytes.U8(at) == 0xFF && bytes.U8(at + 1) == 0xFF) ++at;  // fill bytes
        if (!bytes.Has(at, 2)) return {outline.announced, kCutShort};
        if (bytes.U8(at) != 0xFF) return {outline.announced, QStringLiteral("The JPEG data is damaged.")};
        const uint32_t marker = bytes.U8(at + 1);
        at += 2;
        if (marker == 0xD9) return outline;  // end of image
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;
        const uint32_t length = bytes.Be16(at);
        if (!bytes.Has(at, length) || length < 2) return {outline.announced, kCutShort};
        if (IsStartOfFrame(marker))
            outline.announced = Larger(outline.announced, QSize(static_cast<int>(bytes.Be16(at + 5)),
                                                                static_cast<int>(bytes.Be16(at + 3))));
        at += length;
        if (marker == 0xDA) {
            at = SkipEntropyData(bytes, at);
            if (at < 0) return {outline.announced, kCutShort};
        }
    }
}

}  // namespace

ImageKind SniffImageKind(const QByteArray& data) {
    if (data.startsWith("BM")) return ImageKind::Bmp;
    if (data.startsWith("GIF87a") || data.startsWith("GIF89a")) return ImageKind::Gif;
    if (data.startsWith("\xFF\xD8\xFF")) return ImageKind::Jpeg;
    return ImageKind::Unknown;
}

FileOutline ReadFileOutline(const QByteArray& data, ImageKind kind) {
    const Bytes bytes(data);
    switch (kind) {
        case ImageKind::Bmp: return BmpOutline(bytes);
        case ImageKind::Gif: return GifOutline(bytes);
        case ImageKind::Jpeg: return JpegOutline(bytes);
        case ImageKind::Unknown: break;
    }
    return {QSize(), QStringLiteral("The file is not a GIF, JPEG or bitmap picture.")};
}

}  // namespace qsc
