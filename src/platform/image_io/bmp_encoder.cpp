#include "platform/image_io/bmp_encoder.h"

#include <bit>
#include <cstring>

namespace qsc {

namespace {

constexpr int kFileHeaderSize = 14;
constexpr int kInfoHeaderSize = 40;

void Put16(char* at, uint16_t value) {
    at[0] = static_cast<char>(value & 0xFF);
    at[1] = static_cast<char>(value >> 8);
}

void Put32(char* at, uint32_t value) {
    for (int i = 0; i < 4; ++i) at[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

// File header plus the 40-byte information header (bottom-up rows, no compression).
void WriteHeaders(char* out, const Bitmap& bitmap, int bitCount, uint32_t colours, uint32_t imageSize) {
    const uint32_t offBits = kFileHeaderSize + kInfoHeaderSize + colours * 4;
    out[0] = 'B';
    out[1] = 'M';
    Put32(out + 2, offBits + imageSize);
    Put32(out + 6, 0);
    Put32(out + 10, offBits);
    char* info = out + kFileHeaderSize;
    Put32(info + 0, kInfoHeaderSize);
    Put32(info + 4, static_cast<uint32_t>(bitmap.width));
    Put32(info + 8, static_cast<uint32_t>(bitmap.height));
    Put16(info + 12, 1);
    Put16(info + 14, static_cast<uint16_t>(bitCount));
    Put32(info + 16, 0);  // BI_RGB
    Put32(info + 20, imageSize);
    Put32(info + 24, 0);  // resolution not recorded
    Put32(info + 28, 0);
    Put32(info + 32, colours);
    Put32(info + 36, 0);
}

}  // namespace

QByteArray EncodeBmp(const Bitmap& bitmap, const Palette& palette) {
    if (bitmap.width <= 0 || bitmap.height <= 0) return QByteArray();
    const bool indexed = bitmap.bitsPerPixel == 8;
    const int bitCount = indexed ? 8 : 24;
    const uint32_t colours = indexed ? 256 : 0;
    const size_t stride = ((static_cast<size_t>(bitmap.width) * bitCount + 31) / 32) * 4;
    const size_t imageSize = stride * static_cast<size_t>(bitmap.height);
    const size_t offBits = kFileHeaderSize + kInfoHeaderSize + colours * 4;

    QByteArray file(static_cast<qsizetype>(offBits + imageSize), '\0');
    char* out = file.data();
    WriteHeaders(out, bitmap, bitCount, colours, static_cast<uint32_t>(imageSize));

    if (indexed) {
        char* table = out + kFileHeaderSize + kInfoHeaderSize;
        for (size_t i = 0; i < palette.size() && i < 256; ++i) {
            table[i * 4 + 0] = static_cast<char>(palette[i].blue);
            table[i * 4 + 1] = static_cast<char>(palette[i].green);
            table[i * 4 + 2] = static_cast<char>(palette[i].red);
        }
    }
    // Rows are stored bottom-up; padding bytes stay zero.
    for (int32_t y = 0; y < bitmap.height; ++y) {
        const uint8_t* source = bitmap.bits.data() + static_cast<size_t>(y) * bitmap.bytesPerLine;
        auto* row = reinterpret_cast<uint8_t*>(out + offBits + stride * static_cast<size_t>(bitmap.height - 1 - y));
        if (indexed) {
            std::memcpy(row, source, static_cast<size_t>(bitmap.width));
            continue;
        }
        // 32-bit pixels are B, G, R, X in memory: keep the first three bytes.
        static_assert(std::endian::native == std::endian::little);
        for (int32_t x = 0; x < bitmap.width; ++x) {
            row[0] = source[0];
            row[1] = source[1];
            row[2] = source[2];
            row += 3;
            source += 4;
        }
    }
    return file;
}

}  // namespace qsc
