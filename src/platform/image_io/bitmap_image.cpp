#include "platform/image_io/bitmap_image.h"

#include <QPainter>

#include <array>
#include <cstring>
#include <memory>

namespace qsc {

namespace {

// A colour with transparency shown over white, as an opaque 0xFFRRGGBB.
uint32_t OverWhite(QRgb argb) {
    const uint32_t alpha = qAlpha(argb);
    if (alpha == 255) return argb;
    const auto blend = [alpha](uint32_t c) { return (c * alpha + 255 * (255 - alpha) + 127) / 255; };
    return 0xFF000000u | (blend(qRed(argb)) << 16) | (blend(qGreen(argb)) << 8) | blend(qBlue(argb));
}

uint32_t PremultipliedOverWhite(uint32_t argb) {
    const uint32_t clear = 255 - qAlpha(argb);
    return 0xFF000000u | ((qRed(argb) + clear) << 16) | ((qGreen(argb) + clear) << 8) | (qBlue(argb) + clear);
}

// The 32-bit colour of every index the image's pixels can hold.
std::array<uint32_t, 256> ColourLookup(const QImage& image) {
    std::array<uint32_t, 256> lookup;
    lookup.fill(0xFF000000u);
    if (image.format() == QImage::Format_Grayscale8) {
        for (uint32_t i = 0; i < 256; ++i) lookup[i] = 0xFF000000u | (i * 0x010101u);
        return lookup;
    }
    const QList<QRgb> table = image.colorTable();
    for (qsizetype i = 0; i < table.size() && i < 256; ++i) lookup[static_cast<size_t>(i)] = OverWhite(table[i]);
    return lookup;
}

// Pixel x's colour index in a row of 1- or 8-bit pixels.
uint32_t IndexAt(const uint8_t* row, int32_t x, QImage::Format format) {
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
                                                                   : OverWhite(pixels[x]);
}

bool Is32Bit(QImage::Format format) {
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
           format == QImage::Format_ARGB32_Premultiplied;
}

// Makes 32-bit rows opaque where they carry transparency.
void MakeOpaque(uint8_t* bits, int32_t width, int32_t height, int32_t bytesPerLine, QImage::Format format) {
    if (format == QImage::Format_RGB32) return;
    for (int32_t y = 0; y < height; ++y)
        CompositeRowOverWhite(bits + static_cast<size_t>(y) * bytesPerLine, width, format);
}

}  // namespace

QImage BitmapAsImage(const Bitmap& bitmap, const Palette& palette) {
    if (bitmap.width <= 0 || bitmap.height <= 0 || bitmap.bits.empty()) return QImage();
    if (bitmap.bitsPerPixel == 8) {
        QImage image(bitmap.bits.data(), bitmap.width, bitmap.height, bitmap.bytesPerLine,
                     QImage::Format_Indexed8);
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
        QPainter painter(&rgb);
        painter.drawImage(0, 0, image);
    } else {
        rgb = image.convertToFormat(QImage::Format_RGB32);
    }
    Bitmap bitmap = Bitmap::Allocate(rgb.width(), rgb.height(), 32);
    for (int32_t y = 0; y < bitmap.height; ++y)
        std::memcpy(bitmap.bits.data() + static_cast<size_t>(y) * bitmap.bytesPerLine, rgb.constScanLine(y),
                    static_cast<size_t>(bitmap.width) * 4);
    return bitmap;
}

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
    bitmap.bits = PixelBuffer::Adopt(block.get(), bytes, block);
    return bitmap;
}

QImage ImageOverBitmap(Bitmap& target, QImage::Format format) {
    if (target.bitsPerPixel != 32 || target.bits.empty() || !ExpandsInPlace(format)) return QImage();
    if (Is32Bit(format)) return QImage(target.bits.data(), target.width, target.height, target.bytesPerLine, format);
    const int depth = (format == QImage::Format_Mono || format == QImage::Format_MonoLSB) ? 1 : 8;
    const size_t rowBytes = static_cast<size_t>(Bitmap::RowBytes(target.width, depth));
    uint8_t* packed = target.bits.data() + target.bits.size() + kDecodeSlack - rowBytes * static_cast<size_t>(target.height);
    return QImage(packed, target.width, target.height, static_cast<qsizetype>(rowBytes), format);
}

Bitmap DecodedTo32Bits(QImage image, Bitmap target) {
    if (image.isNull()) return Bitmap{};
    const QImage::Format format = image.format();
    const uint8_t* start = target.bits.data();
    const bool inTarget = !target.bits.empty() && image.size() == QSize(target.width, target.height) &&
                          image.constBits() >= start && image.constBits() < start + target.bits.size() + kDecodeSlack;
    if (inTarget && Is32Bit(format) && image.constBits() == start) {
        MakeOpaque(target.bits.data(), target.width, target.height, target.bytesPerLine, format);
        return target;
    }
    if (inTarget && !Is32Bit(format)) {
        const std::array<uint32_t, 256> lookup = ColourLookup(image);
        for (int32_t y = 0; y < target.height; ++y) {
            const uint8_t* source = image.constScanLine(y);
            auto* out = reinterpret_cast<uint32_t*>(target.bits.data() + static_cast<size_t>(y) * target.bytesPerLine);
            for (int32_t x = 0; x < target.width; ++x) out[x] = lookup[IndexAt(source, x, format)];
        }
        return target;
    }
    target = Bitmap{};  // the decoder made its own image: give the unused block back first
    if (Is32Bit(format)) {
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
    return BitmapFromImage(image);
}

}  // namespace qsc
