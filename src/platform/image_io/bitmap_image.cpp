/*
 * Turns Qt images into the program's 32-bit bitmaps and lays Qt views over existing bitmaps. For
 * decoding, AllocateDecodeTarget makes one block with spare bytes, ImageOverBitmap lays an image
 * over it for the decoder to fill, and DecodedTo32Bits then compares addresses to learn whether
 * the pixels really landed there. If they did, they are composited or widened in place; if not, a
 * 32-bit image is adopted and other images are converted. The in-place path depends on the same
 * block size, slack and row packing being assumed in all three functions.
 */
#include "platform/image_io/bitmap_image.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>

namespace qsc {

// Adding 127 before dividing by 255 rounds to nearest. Black at alpha 128 gives (0 + 255 * 127 +
// 127) / 255 = 127 per channel, so 0x80000000 becomes 0xFF7F7F7F.
uint32_t OpaqueOverWhite(uint32_t argb) {
    const uint32_t alpha = qAlpha(argb);
    if (alpha == 255) return argb;
    const auto blend = [alpha](uint32_t c) { return (c * alpha + 255 * (255 - alpha) + 127) / 255; };
    return 0xFF000000u | (blend(qRed(argb)) << 16) | (blend(qGreen(argb)) << 8) | blend(qBlue(argb));
}

namespace {

// Premultiplied channels already hold colour times alpha, so only white's share, 255 - alpha, is
// added. This needs each channel to be no larger than alpha: then the sum stays within 255 and
// cannot carry into the channel above it.
uint32_t PremultipliedOverWhite(uint32_t argb) {
    const uint32_t clear = 255 - qAlpha(argb);
    return 0xFF000000u | ((qRed(argb) + clear) << 16) | ((qGreen(argb) + clear) << 8) | (qBlue(argb) + clear);
}

// The 32-bit colour of every index the image's pixels can hold.
std::array<uint32_t, 256> ColourLookup(const QImage& image) {
    std::array<uint32_t, 256> lookup;
    // Indices past the end of a short colour table come out as opaque black.
    lookup.fill(0xFF000000u);
    if (image.format() == QImage::Format_Grayscale8) {
        for (uint32_t i = 0; i < 256; ++i) lookup[i] = 0xFF000000u | (i * 0x010101u);
        return lookup;
    }
    const QList<QRgb> table = image.colorTable();
    for (qsizetype i = 0; i < table.size() && i < 256; ++i) lookup[static_cast<size_t>(i)] = OpaqueOverWhite(table[i]);
    return lookup;
}

// Pixel x's colour index in a row of 1- or 8-bit pixels.
uint32_t IndexAt(const uint8_t* row, int32_t x, QImage::Format format) {
    // Format_Mono keeps the leftmost pixel in the highest bit, Format_MonoLSB in the lowest. Pixel
    // 10 is in byte 1, shifted down by 5 in the first and by 2 in the second.
    if (format == QImage::Format_Mono) return (row[x >> 3] >> (7 - (x & 7))) & 1;
    if (format == QImage::Format_MonoLSB) return (row[x >> 3] >> (x & 7)) & 1;
    return row[x];
}

// Spare bytes after a decode target's rows: with them, the narrow rows packed
// at the end always lie at or after the 32-bit pixels written from them.
constexpr size_t kDecodeSlack = 8;

void CompositeRowOverWhite(uint8_t* row, int32_t width, QImage::Format format) {
    auto* pixels = reinterpret_cast<uint32_t*>(row);
    for (int32_t x = 0; x < width; ++x)
        pixels[x] = format == QImage::Format_ARGB32_Premultiplied ? PremultipliedOverWhite(pixels[x])
                                                                   : OpaqueOverWhite(pixels[x]);
}

bool Is32Bit(QImage::Format format) {
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
           format == QImage::Format_ARGB32_Premultiplied;
}

// Makes 32-bit rows opaque where they carry transparency.
void MakeOpaque(uint8_t* bits, int32_t width, int32_t height, int32_t bytesPerLine, QImage::Format format) {
    // RGB32 has no transparency, so its top byte must not be taken for an alpha value.
    if (format == QImage::Format_RGB32) return;
    for (int32_t y = 0; y < height; ++y)
        CompositeRowOverWhite(bits + static_cast<size_t>(y) * bytesPerLine, width, format);
}

uint32_t* RowOf(Bitmap& bitmap, int32_t y) {
    return reinterpret_cast<uint32_t*>(bitmap.bits.data() + static_cast<size_t>(y) * bitmap.bytesPerLine);
}

// Widens rows of 1- or 8-bit pixels into the bitmap's 32-bit rows, from the
// top row down (the order in which rows packed at the end of the same memory
// may be overwritten).
void WidenRows(const QImage& image, Bitmap& bitmap) {
    const QImage::Format format = image.format();
    // The colours are looked up before the first write, and each index is read before its pixel is
    // stored, because image and bitmap may share memory. Both must have the same size, as the
    // loops follow the bitmap's.
    const std::array<uint32_t, 256> lookup = ColourLookup(image);
    for (int32_t y = 0; y < bitmap.height; ++y) {
        const uint8_t* source = image.constScanLine(y);
        uint32_t* out = RowOf(bitmap, y);
        for (int32_t x = 0; x < bitmap.width; ++x) out[x] = lookup[IndexAt(source, x, format)];
    }
}

// Converts rows of any other format into the bitmap through Qt's conversion
// to 32 bits, a band of rows at a time: besides the image and the bitmap,
// only one band (at most 256 KiB, or one row) is held.
void ConvertRows(const QImage& image, Bitmap& bitmap) {
    constexpr int32_t kBandBytes = 256 * 1024;
    // A width of 1920 takes 7680 bytes a row, so a band has 262144 / 7680 = 34 rows. Wider rows
    // than the band size still get one row each. The width must not be 0; DecodedTo32Bits turns
    // null images away first.
    const int32_t bandRows = std::max(1, kBandBytes / (bitmap.width * 4));
    for (int32_t top = 0; top < bitmap.height; top += bandRows) {
        const int32_t rows = std::min(bandRows, bitmap.height - top);
        // A view of the image's rows, not a copy.
        const QImage band(image.constScanLine(top), bitmap.width, rows, image.bytesPerLine(), image.format());
        // ARGB32 is not premultiplied, which is what OpaqueOverWhite expects. The view has no
        // colour table and needs none, since indexed formats go through WidenRows.
        const QImage converted = band.convertToFormat(QImage::Format_ARGB32);
        for (int32_t y = 0; y < rows; ++y) {
            const auto* source = reinterpret_cast<const QRgb*>(converted.constScanLine(y));
            uint32_t* out = RowOf(bitmap, top + y);
            for (int32_t x = 0; x < bitmap.width; ++x) out[x] = OpaqueOverWhite(source[x]);
        }
    }
}

}  // namespace

QImage BitmapAsImage(const Bitmap& bitmap, const Palette& palette) {
    if (bitmap.width <= 0 || bitmap.height <= 0 || bitmap.bits.empty()) return QImage();
    if (bitmap.bitsPerPixel == 8) {
        QImage image(bitmap.bits.data(), bitmap.width, bitmap.height, bitmap.bytesPerLine,
                     QImage::Format_Indexed8);
        // The table always has 256 entries, black where the palette is shorter, so any pixel byte
        // has a colour.
        QList<QRgb> colours(256, qRgb(0, 0, 0));
        for (size_t i = 0; i < palette.size() && i < 256; ++i)
            colours[static_cast<qsizetype>(i)] = qRgb(palette[i].red, palette[i].green, palette[i].blue);
        image.setColorTable(colours);
        return image;
    }
    return QImage(bitmap.bits.data(), bitmap.width, bitmap.height, bitmap.bytesPerLine, QImage::Format_RGB32);
}

Bitmap BitmapFromImage(const QImage& image) {
    QImage rgb;
    if (image.hasAlphaChannel()) {
        rgb = QImage(image.size(), QImage::Format_RGB32);
        rgb.fill(Qt::white);
        // The painter is destroyed at the end of this block, so painting has finished before the
        // rows are copied below.
        QPainter painter(&rgb);
        painter.drawImage(0, 0, image);
    } else {
        rgb = image.convertToFormat(QImage::Format_RGB32);
    }
    Bitmap bitmap = Bitmap::Allocate(rgb.width(), rgb.height(), 32);
    // Copied row by row because the two images may have different row lengths in memory.
    for (int32_t y = 0; y < bitmap.height; ++y)
        std::memcpy(bitmap.bits.data() + static_cast<size_t>(y) * bitmap.bytesPerLine, rgb.constScanLine(y),
                    static_cast<size_t>(bitmap.width) * 4);
    return bitmap;
}

// The narrow formats here must be ones IndexAt can read, and ImageOverBitmap must know their
// depth: it takes anything that is not mono as 8 bits. A format added here needs both to follow.
bool ExpandsInPlace(QImage::Format format) {
    return Is32Bit(format) || format == QImage::Format_Indexed8 || format == QImage::Format_Grayscale8 ||
           format == QImage::Format_Mono || format == QImage::Format_MonoLSB;
}

Bitmap AllocateDecodeTarget(QSize size) {
    Bitmap bitmap;
    if (size.width() <= 0 || size.height() <= 0) return bitmap;
    bitmap.width = size.width();
    bitmap.height = size.height();
    bitmap.bitsPerPixel = 32;
    bitmap.bytesPerLine = Bitmap::RowBytes(bitmap.width, 32);
    const size_t bytes = static_cast<size_t>(bitmap.bytesPerLine) * static_cast<size_t>(bitmap.height);
    std::shared_ptr<uint8_t[]> block(new uint8_t[bytes + kDecodeSlack]());
    // The buffer is given the size without the slack, so bits.size() covers the picture alone.
    // ImageOverBitmap and DecodedTo32Bits add kDecodeSlack back, which is valid only for a block
    // made here.
    bitmap.bits = PixelBuffer::Adopt(block.get(), bytes, block);
    return bitmap;
}

QImage ImageOverBitmap(Bitmap& target, QImage::Format format) {
    if (target.bitsPerPixel != 32 || target.bits.empty() || !ExpandsInPlace(format)) return QImage();
    if (Is32Bit(format)) return QImage(target.bits.data(), target.width, target.height, target.bytesPerLine, format);
    const int depth = (format == QImage::Format_Mono || format == QImage::Format_MonoLSB) ? 1 : 8;
    const size_t rowBytes = static_cast<size_t>(Bitmap::RowBytes(target.width, depth));
    // The last packed row ends exactly at the end of the slack. For 5 x 2 pixels of 8 bits, with
    // 20-byte wide rows and 8-byte narrow ones, packing starts at 40 + 8 - 16 = 32; the second row
    // is read from 40 on and widened into bytes 20 to 39.
    uint8_t* packed = target.bits.data() + target.bits.size() + kDecodeSlack - rowBytes * static_cast<size_t>(target.height);
    return QImage(packed, target.width, target.height, static_cast<qsizetype>(rowBytes), format);
}

Bitmap DecodedTo32Bits(QImage image, Bitmap target) {
    if (image.isNull()) return Bitmap{};
    const QImage::Format format = image.format();
    const uint8_t* start = target.bits.data();
    // A decoder may replace the image it was given by one of its own, so the address decides. The
    // slack belongs to the range: a 1 x 1 picture with a 4-byte packed row starts at 4 + 8 - 4 =
    // 8, past the 4 bytes of the bitmap itself.
    const bool inTarget = !target.bits.empty() && image.size() == QSize(target.width, target.height) &&
                          image.constBits() >= start && image.constBits() < start + target.bits.size() + kDecodeSlack;
    if (inTarget && Is32Bit(format) && image.constBits() == start) {
        MakeOpaque(target.bits.data(), target.width, target.height, target.bytesPerLine, format);
        return target;
    }
    if (inTarget && !Is32Bit(format)) {
        WidenRows(image, target);
        return target;
    }
    target = Bitmap{};  // the decoder made its own image: give the unused block back first
    if (Is32Bit(format)) {
        // The image moves to the heap and is handed to the buffer as owner of the pixels, so no
        // copy is needed. The format was read earlier because the move empties `image`.
        auto owner = std::make_shared<QImage>(std::move(image));
        Bitmap bitmap;
        bitmap.width = owner->width();
        bitmap.height = owner->height();
        bitmap.bitsPerPixel = 32;
        bitmap.bytesPerLine = static_cast<int32_t>(owner->bytesPerLine());
        uint8_t* bits = owner->bits();  // the only reference: no copy is made
        MakeOpaque(bits, bitmap.width, bitmap.height, bitmap.bytesPerLine, format);
        bitmap.bits = PixelBuffer::Adopt(bits, static_cast<size_t>(owner->sizeInBytes()), owner);
        return bitmap;
    }
    Bitmap bitmap = Bitmap::Allocate(image.width(), image.height(), 32);
    if (ExpandsInPlace(format))
        WidenRows(image, bitmap);
    else
        ConvertRows(image, bitmap);
    return bitmap;
}

int64_t SeparateImageBytes(QSize size, QImage::Format format) {
    // An invalid format is turned away before its pixel depth is asked for.
    if (format == QImage::Format_Invalid || Is32Bit(format)) return 0;
    const int64_t bitsPerRow = int64_t{size.width()} * QImage::toPixelFormat(format).bitsPerPixel();
    // Rows are rounded up to whole 32-bit words, in 64-bit arithmetic. For 10 x 3 pixels of 24
    // bits, 240 bits make 8 words or 32 bytes a row, 96 bytes in all.
    return (bitsPerRow + 31) / 32 * 4 * size.height();
}

}  // namespace qsc
