#include "platform/image_io/bmp_encoder.h"

#include <QBuffer>

#include <algorithm>
#include <bit>
#include <cstring>
#include <vector>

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

bool WriteBmp(QIODevice& device, const Bitmap& bitmap, const Palette& palette) {
    if (bitmap.width <= 0 || bitmap.height <= 0) return false;
    const bool indexed = bitmap.bitsPerPixel == 8;
    const int bitCount = indexed ? 8 : 24;
    const uint32_t colours = indexed ? 256 : 0;
    const size_t stride = ((static_cast<size_t>(bitmap.width) * bitCount + 31) / 32) * 4;
    const size_t imageSize = stride * static_cast<size_t>(bitmap.height);

    QByteArray head(static_cast<qsizetype>(kFileHeaderSize + kInfoHeaderSize + colours * 4), '\0');
    WriteHeaders(head.data(), bitmap, bitCount, colours, static_cast<uint32_t>(imageSize));
    if (indexed) {
        char* table = head.data() + kFileHeaderSize + kInfoHeaderSize;
        for (size_t i = 0; i < palette.size() && i < 256; ++i) {
            table[i * 4 + 0] = static_cast<char>(palette[i].blue);
            table[i * 4 + 1] = static_cast<char>(palette[i].green);
            table[i * 4 + 2] = static_cast<char>(palette[i].red);
        }
    }
    if (device.write(head) != head.size()) return false;

    // Rows are stored bottom-up, in bands of about 1 MiB; padding bytes stay zero.
    const int32_t bandRows = static_cast<int32_t>(std::max<size_t>(1, (size_t{1} << 20) / stride));
    std::vector<uint8_t> band(stride * static_cast<size_t>(std::min(bandRows, bitmap.height)), 0);
    for (int32_t done = 0; done < bitmap.height; done += bandRows) {
        const int32_t rows = std::min(bandRows, bitmap.height - done);
        for (int32_t r = 0; r < rows; ++r) {
            const int32_t y = bitmap.height - 1 - (done + r);
            const uint8_t* source = bitmap.bits.data() + static_cast<size_t>(y) * bitmap.bytesPerLine;
            uint8_t* row = band.data() + stride * static_cast<size_t>(r);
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
        const qint64 length = static_cast<qint64>(stride) * rows;
        if (device.write(reinterpret_cast<const char*>(band.data()), length) != length) return false;
    }
    return true;
}

QByteArray EncodeBmp(const Bitmap& bitmap, const Palette& palette) {
    QByteArray file;
    QBuffer buffer(&file);
    buffer.open(QIODevice::WriteOnly);
    if (!WriteBmp(buffer, bitmap, palette)) return QByteArray();
    return file;
}

}  // namespace qsc
