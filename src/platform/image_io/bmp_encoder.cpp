/*
 * Writes a bitmap file strictly forwards, so the device never has to seek: headers, then the
 * colour table for 8-bit pixels, then the rows from the bottom up. Pixels are pulled through
 * readBand a band at a time, and each band is flipped and packed in one reused buffer before it is
 * written. The overload for a bitmap in memory and EncodeBmp both feed this same loop. A failure
 * midway leaves a partial file in the device, which the caller has to discard.
 */
#include "platform/image_io/bmp_encoder.h"

#include <QBuffer>

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/image_io/bgr_rows.h"

namespace qsc {

namespace {

constexpr int kFileHeaderSize = 14;
constexpr int kInfoHeaderSize = 40;
// About this many bytes of the file are converted and written at a time.
constexpr size_t kBandBytes = size_t{1} << 20;

// Stores the low byte first whatever the processor's byte order: 0x1234 becomes 34 12.
void Put16(char* at, uint16_t value) {
    at[0] = static_cast<char>(value & 0xFF);
    at[1] = static_cast<char>(value >> 8);
}

void Put32(char* at, uint32_t value) {
    for (int i = 0; i < 4; ++i) at[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

// File header plus the 40-byte information header (bottom-up rows, no compression).
void WriteHeaders(char* out, int32_t width, int32_t height, int bitCount, uint32_t colours, uint32_t imageSize) {
    // Pixels start at 14 + 40 = 54 in a 24-bit file, and at 54 + 256 * 4 = 1078 with a colour
    // table.
    const uint32_t offBits = kFileHeaderSize + kInfoHeaderSize + colours * 4;
    out[0] = 'B';
    out[1] = 'M';
    Put32(out + 2, offBits + imageSize);
    Put32(out + 6, 0);
    Put32(out + 10, offBits);
    char* info = out + kFileHeaderSize;
    Put32(info + 0, kInfoHeaderSize);
    Put32(info + 4, static_cast<uint32_t>(width));
    // A positive height declares the bottom row first, the order in which WriteBmp sends the rows.
    Put32(info + 8, static_cast<uint32_t>(height));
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

int32_t BmpBandRows(int32_t width, int bitsPerPixel) {
    const int bitCount = bitsPerPixel == 8 ? 8 : 24;
    // The stride must be computed as in WriteBmp. For 1920 pixels of 32 bits it is 5760 bytes,
    // giving 1048576 / 5760 = 182 rows. Taking the width as at least 1 avoids a division by zero,
    // and a row larger than a band still gives 1.
    const size_t stride = ((static_cast<size_t>(std::max(width, 1)) * bitCount + 31) / 32) * 4;
    return static_cast<int32_t>(std::max<size_t>(1, kBandBytes / stride));
}

bool WriteBmp(QIODevice& device, int32_t width, int32_t height, int bitsPerPixel, const Palette& palette,
              const PixelBandReader& readBand, const NextPixelBand& nextBand) {
    if (width <= 0 || height <= 0 || (bitsPerPixel != 8 && bitsPerPixel != 32)) return false;
    const bool indexed = bitsPerPixel == 8;
    const int bitCount = indexed ? 8 : 24;
    const uint32_t colours = indexed ? 256 : 0;
    // Rows are padded to a multiple of 4 bytes: 3 pixels of 24 bits take 9 bytes and are stored in
    // 12.
    const size_t stride = ((static_cast<size_t>(width) * bitCount + 31) / 32) * 4;
    const size_t imageSize = stride * static_cast<size_t>(height);

    // Zero filling makes colours missing from a short palette black and leaves the fourth byte of
    // each entry 0.
    QByteArray head(static_cast<qsizetype>(kFileHeaderSize + kInfoHeaderSize + colours * 4), '\0');
    WriteHeaders(head.data(), width, height, bitCount, colours, static_cast<uint32_t>(imageSize));
    if (indexed) {
        char* table = head.data() + kFileHeaderSize + kInfoHeaderSize;
        for (size_t i = 0; i < palette.size() && i < 256; ++i) {
            table[i * 4 + 0] = static_cast<char>(palette[i].blue);
            table[i * 4 + 1] = static_cast<char>(palette[i].green);
            table[i * 4 + 2] = static_cast<char>(palette[i].red);
        }
    }
    if (device.write(head) != head.size()) return false;

    // The file stores the bottom row first: bands are read from the bottom
    // up, and each band's rows are written from its last to its first, so
    // every row lands at its final place in one pass. Padding bytes stay zero.
    const int32_t bandRows = BmpBandRows(width, bitsPerPixel);
    // The buffer is cleared only once and reused. Padding stays zero because the copies below
    // write just the pixel bytes of a row and nothing past them.
    std::vector<uint8_t> out(stride * static_cast<size_t>(std::min(bandRows, height)), 0);
    // With 400 rows and bands of 182, the bands start at rows 218, 36 and 0, the last one 36 rows
    // high.
    for (int32_t bottom = height; bottom > 0;) {
        const int32_t rows = std::min(bandRows, bottom);
        const int32_t top = bottom - rows;
        const std::optional<PixelBand> band = readBand(top, rows);
        if (!band || band->rows == nullptr) return false;
        // Announces exactly the range the next readBand call will ask for, and is skipped after
        // the topmost band. The current band is converted only afterwards, so its memory must stay
        // valid and unchanged through this call.
        if (nextBand && top > 0) {
            const int32_t nextTop = std::max(0, top - bandRows);
            nextBand(nextTop, top - nextTop);
        }
        for (int32_t r = 0; r < rows; ++r) {
            const uint8_t* source = band->rows + static_cast<size_t>(rows - 1 - r) * band->bytesPerLine;
            uint8_t* row = out.data() + stride * static_cast<size_t>(r);
            if (indexed) {
                std::memcpy(row, source, static_cast<size_t>(width));
                continue;
            }
            PackBgrRow(source, row, width);
        }
        const qint64 length = static_cast<qint64>(stride) * rows;
        // A short write counts as a failure, as the rows after it would be misplaced.
        if (device.write(reinterpret_cast<const char*>(out.data()), length) != length) return false;
        bottom = top;
    }
    return true;
}

bool WriteBmp(QIODevice& device, const Bitmap& bitmap, const Palette& palette) {
    // A bitmap without pixels is refused by the size check in the call, before anything is
    // written.
    return WriteBmp(device, bitmap.width, bitmap.height, bitmap.bitsPerPixel, palette, BandsOf(bitmap));
}

QByteArray EncodeBmp(const Bitmap& bitmap, const Palette& palette) {
    QByteArray file;
    QBuffer buffer(&file);
    buffer.open(QIODevice::WriteOnly);
    // Whatever was written before a failure is dropped, so the caller gets a complete file or an
    // empty array.
    if (!WriteBmp(buffer, bitmap, palette)) return QByteArray();
    return file;
}

}  // namespace qsc
