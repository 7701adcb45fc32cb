#include "platform/image_io/sixteen_bit_bitmap.h"

#include <QByteArray>

#include <bit>
#include <cstring>
#include <vector>

#include "platform/image_io/bitmap_image.h"

namespace qsc {

namespace {

// A field's value scaled to 0..255 and rounded to nearest. The largest value
// (the mask shifted down) is odd, its lowest bit being the mask's lowest set
// bit, so no value falls exactly halfway between two results.
uint64_t FieldValue(uint32_t pixel, uint32_t mask) {
    if (mask == 0) return 0;
    const int shift = std::countr_zero(mask);
    const uint64_t largest = mask >> shift;
    const uint64_t value = (pixel & mask) >> shift;
    return (value * 510 + largest) / (2 * largest);
}

}  // namespace

uint32_t SixteenBitColour(uint32_t pixel, const PixelMasks& masks) {
    const uint64_t alpha = masks.alpha == 0 ? 255 : FieldValue(pixel, masks.alpha);
    const uint64_t argb = (alpha << 24) | (FieldValue(pixel, masks.red) << 16) |
                          (FieldValue(pixel, masks.green) << 8) | FieldValue(pixel, masks.blue);
    return OpaqueOverWhite(static_cast<uint32_t>(argb));
}

Bitmap DecodeSixteenBitBitmap(QIODevice& device, const BmpHeader& header, const PixelMasks& masks) {
    // Every pixel value's colour, worked out once: 256 KiB.
    std::vector<uint32_t> colours(65536);
    for (uint32_t pixel = 0; pixel < colours.size(); ++pixel) colours[pixel] = SixteenBitColour(pixel, masks);

    const auto width = static_cast<int32_t>(header.width);
    const auto height = static_cast<int32_t>(header.height);
    const qint64 stride = (header.width * 16 + 31) / 32 * 4;
    Bitmap bitmap = Bitmap::Allocate(width, height, 32);
    QByteArray row(static_cast<qsizetype>(stride), '\0');
    if (!device.seek(header.pixelOffset)) return Bitmap{};
    // The rows are read in the order the file holds them.
    for (int32_t fileRow = 0; fileRow < height; ++fileRow) {
        if (device.read(row.data(), stride) != stride) return Bitmap{};
        const int32_t y = header.topDown ? fileRow : height - 1 - fileRow;
        auto* out = reinterpret_cast<uint32_t*>(bitmap.bits.data() + static_cast<size_t>(y) * bitmap.bytesPerLine);
        const auto* in = reinterpret_cast<const uint8_t*>(row.constData());
        for (int32_t x = 0; x < width; ++x) out[x] = colours[in[2 * x] | (in[2 * x + 1] << 8)];
    }
    return bitmap;
}

}  // namespace qsc
