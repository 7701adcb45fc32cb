// The PNG file writer: what it writes must read back, through Qt's decoder,
// as exactly the bitmap's pixels (RGB for 32-bit bitmaps, the palette's
// colours for 8-bit ones), for widths of no convenient size, heights that
// end inside a strip, and strips of text and of photos side by side; the rows are asked for from the top down, each once,
// each band announced before it is asked for; a failed band or write fails.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>

#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <string>

#include "platform/image_io/png_encoder.h"

namespace qsc {
namespace {

uint32_t Be32(const QByteArray& file, int at) {
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i) value = value << 8 | static_cast<uint8_t>(file[at + i]);
    return value;
}

// What a picture shows: rows of four kinds (noise, a flat colour, a
// horizontal ramp, a copy of the row above), which the writer compresses as
// a photo; text (runs of two colours), which it compresses as text; or text
// in its top half above such rows, so that strips of both kinds join.
enum class Look { Rows, Text, TextAboveRows };

Bitmap Pattern(int32_t width, int32_t height, int bitsPerPixel, Look look = Look::Rows) {
    Bitmap bitmap = Bitmap::Allocate(width, height, bitsPerPixel);
    std::mt19937 random(static_cast<uint32_t>(width * 7919 + height));
    const int32_t pixelBytes = bitsPerPixel / 8;
    for (int32_t y = 0; y < height; ++y) {
        uint8_t* row = bitmap.bits.data() + static_cast<size_t>(y) * bitmap.bytesPerLine;
        const bool text = look == Look::Text || (look == Look::TextAboveRows && y < height / 2);
        const int kind = y % 4;
        for (int32_t x = 0; x < width; ++x) {
            uint32_t colour = 0;
            if (text) colour = ((x / 3 + y / 5) % 7 == 0 && random() % 3 != 0) ? 0x00E0E0E0u : 0x00202428u;
            if (!text && kind == 0) colour = static_cast<uint32_t>(random());
            if (!text && kind == 1) colour = 0x00336699u;
            if (!text && kind == 2) colour = static_cast<uint32_t>(x * 3) * 0x010101u;
            if (!text && kind == 3 && y > 0)
                std::memcpy(&colour, row - bitmap.bytesPerLine + x * pixelBytes, pixelBytes);
            // The top byte of a 32-bit pixel is padding: left as the screen
            // sends it (here anything), never part of the colour.
            std::memcpy(row + x * pixelBytes, &colour, pixelBytes);
        }
    }
    return bitmap;
}

Palette DistinctPalette() {
    Palette palette(256);
    for (size_t i = 0; i < palette.size(); ++i)
        palette[i] = PaletteEntry{static_cast<uint8_t>(i), static_cast<uint8_t>(255 - i), static_cast<uint8_t>(i * 7), 0};
    return palette;
}

QRgb Expected(const Bitmap& bitmap, const Palette& palette, int32_t x, int32_t y) {
    const uint8_t* row = bitmap.bits.data() + static_cast<size_t>(y) * bitmap.bytesPerLine;
    if (bitmap.bitsPerPixel == 8) {
        const PaletteEntry& entry = palette[row[x]];
        return qRgb(entry.red, entry.green, entry.blue);
    }
    uint32_t value = 0;
    std::memcpy(&value, row + 4 * x, 4);
    return value | 0xFF000000u;
}

// Each row's filter type, read from the file's inflated image data.
std::vector<uint8_t> RowFilters(const QByteArray& file, int32_t rowBytes, int32_t height) {
    QByteArray stream;
    for (int at = 8; at + 12 <= file.size();) {
        const auto length = static_cast<int>(Be32(file, at));
        if (file.mid(at + 4, 4) == "IDAT") stream += file.mid(at + 8, length);
        at += 12 + length;
    }
    std::vector<uint8_t> pixels(static_cast<size_t>(rowBytes + 1) * static_cast<size_t>(height));
    uLongf size = pixels.size();
    if (uncompress(pixels.data(), &size, reinterpret_cast<const Bytef*>(stream.data()),
                   static_cast<uLong>(stream.size())) != Z_OK || size != pixels.size())
        return {};
    std::vector<uint8_t> filters;
    for (int32_t y = 0; y < height; ++y) filters.push_back(pixels[static_cast<size_t>(y) * (rowBytes + 1)]);
    return filters;
}

struct RoundTripCase {
    int bitsPerPixel;
    int32_t width;
    int wholeBands;  // the height: whole bands plus extraRows
    int32_t extraRows;
    Look look = Look::Rows;
};

std::string RoundTripName(const testing::TestParamInfo<RoundTripCase>& info) {
    static const char* const kLooks[] = {"", "_text", "_text_above_rows"};
    return std::to_string(info.param.bitsPerPixel) + "bit_" + std::to_string(info.param.width) + "x" +
           std::to_string(info.param.wholeBands) + "bands_" + std::to_string(info.param.extraRows) +
           kLooks[static_cast<int>(info.param.look)];
}

class PngRoundTrip : public testing::TestWithParam<RoundTripCase> {};

TEST_P(PngRoundTrip, ReadsBackAsExactlyTheBitmapsColours) {
    const RoundTripCase& c = GetParam();
    const int32_t height = c.wholeBands * PngBandRows(c.width, c.bitsPerPixel) + c.extraRows;
    const Bitmap bitmap = Pattern(c.width, height, c.bitsPerPixel, c.look);
    const Palette palette = c.bitsPerPixel == 8 ? DistinctPalette() : Palette();
    const QByteArray file = EncodePng(bitmap, palette);
    ASSERT_TRUE(file.startsWith("\x89PNG\r\n\x1a\n"));
    EXPECT_EQ(file.mid(12, 4), QByteArray("IHDR"));
    EXPECT_EQ(Be32(file, 16), static_cast<uint32_t>(c.width));
    EXPECT_EQ(Be32(file, 20), static_cast<uint32_t>(height));
    EXPECT_EQ(file[24], 8) << "8 bits a sample";
    EXPECT_EQ(file[25], c.bitsPerPixel == 8 ? 3 : 2) << "palette or RGB";
    EXPECT_TRUE(file.endsWith(QByteArray("IEND\xae\x42\x60\x82", 8)));

    QImage image;
    ASSERT_TRUE(image.loadFromData(file, "PNG"));
    ASSERT_EQ(image.size(), QSize(c.width, height));
    EXPECT_FALSE(image.hasAlphaChannel());
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < c.width; ++x)
            ASSERT_EQ(image.pixel(x, y), Expected(bitmap, palette, x, y)) << "at " << x << "," << y;

    // Palette indices are stored unfiltered; colour rows filtered (Sub or
    // Up), but for the picture's top row, which may also be unfiltered.
    const std::vector<uint8_t> filters = RowFilters(file, c.width * (c.bitsPerPixel == 8 ? 1 : 3), height);
    ASSERT_EQ(filters.size(), static_cast<size_t>(height));
    if (c.bitsPerPixel == 8) {
        EXPECT_EQ(std::count(filters.begin(), filters.end(), 0), height) << "all rows unfiltered";
    } else {
        EXPECT_EQ(std::count(filters.begin() + 1, filters.end(), 0), 0) << "all rows but the top one filtered";
        EXPECT_EQ(std::count_if(filters.begin(), filters.end(), [](uint8_t f) { return f > 2; }), 0) << "Sub or Up";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, PngRoundTrip,
    testing::Values(RoundTripCase{32, 1, 0, 1}, RoundTripCase{32, 5, 0, 7}, RoundTripCase{32, 37, 1, 0},
                    RoundTripCase{32, 1203, 2, 5}, RoundTripCase{32, 3001, 3, 1}, RoundTripCase{8, 1, 0, 3},
                    RoundTripCase{8, 37, 1, 2}, RoundTripCase{8, 3001, 2, 0}, RoundTripCase{32, 37, 1, 3, Look::Text},
                    RoundTripCase{32, 3001, 3, 1, Look::Text}, RoundTripCase{32, 1203, 4, 7, Look::TextAboveRows},
                    RoundTripCase{8, 1203, 2, 5, Look::Text}),
    RoundTripName);

TEST(PngBands, AreAskedForTopDownEachRowOnceAndAnnouncedFirst) {
    const int32_t width = 777;
    const int32_t bandRows = PngBandRows(width, 32);
    const int32_t height = 4 * bandRows + 3;
    const Bitmap bitmap = Pattern(width, height, 32);
    std::vector<std::pair<int32_t, int32_t>> asked, announced;
    QByteArray file;
    QBuffer buffer(&file);
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly));
    ASSERT_TRUE(WritePng(
        buffer, width, height, 32, {},
        [&](int32_t top, int32_t count) -> std::optional<PixelBand> {
            asked.emplace_back(top, count);
            return PixelBand{bitmap.bits.data() + static_cast<size_t>(top) * bitmap.bytesPerLine, bitmap.bytesPerLine,
                             nullptr};
        },
        [&](int32_t top, int32_t count) { announced.emplace_back(top, count); }));
    int32_t next = 0;
    for (const auto& [top, count] : asked) {
        EXPECT_EQ(top, next);
        EXPECT_LE(count, bandRows);
        next = top + count;
    }
    EXPECT_EQ(next, height);
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(announced, decltype(asked)(asked.begin() + 1, asked.end()));
    EXPECT_EQ(QImage::fromData(file, "PNG").size(), QSize(width, height));
}

// A device that takes a given number of bytes and refuses the rest.
class FullDevice : public QIODevice {
public:
    explicit FullDevice(qint64 room) : room_(room) { open(QIODevice::WriteOnly); }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char*, qint64 length) override {
        if (length > room_) return -1;
        room_ -= length;
        return length;
    }

private:
    qint64 room_;
};

TEST(PngFailures, ABandThatCannotBeReadOrAWriteThatFailsFailsTheFile) {
    const int32_t width = 300;
    const int32_t height = 3 * PngBandRows(width, 32);
    const Bitmap bitmap = Pattern(width, height, 32);
    const QByteArray whole = EncodePng(bitmap, {});
    ASSERT_FALSE(whole.isEmpty());
    const auto bands = [&bitmap](int32_t failFrom) {
        // No band that holds row failFrom (or a later one) can be read.
        return [&bitmap, failFrom](int32_t top, int32_t count) -> std::optional<PixelBand> {
            if (top + count > failFrom) return std::nullopt;
            return PixelBand{bitmap.bits.data() + static_cast<size_t>(top) * bitmap.bytesPerLine,
                             bitmap.bytesPerLine, nullptr};
        };
    };
    for (const qint64 room : {qint64{0}, qint64{40}, whole.size() / 2, whole.size() - 1}) {
        FullDevice device(room);
        EXPECT_FALSE(WritePng(device, width, height, 32, {}, bands(height))) << "room for " << room << " bytes";
    }
    for (const int32_t failFrom : {0, PngBandRows(width, 32), height - 1}) {
        FullDevice device(whole.size());
        EXPECT_FALSE(WritePng(device, width, height, 32, {}, bands(failFrom))) << "no band from row " << failFrom;
    }
    FullDevice device(whole.size());
    EXPECT_TRUE(WritePng(device, width, height, 32, {}, bands(height))) << "exactly room enough";
}

TEST(PngFailures, APictureWithoutPixelsIsNotWritten) {
    EXPECT_TRUE(EncodePng(Bitmap::Allocate(0, 0, 32), {}).isEmpty());
    EXPECT_TRUE(EncodePng(Bitmap::Allocate(5, 0, 32), {}).isEmpty());
    EXPECT_TRUE(EncodePng(Bitmap::Allocate(0, 5, 8), {}).isEmpty());
}

}  // namespace
}  // namespace qsc
