// The GIF file writer: a picture of at most 256 colours (a 32-bit bitmap of
// few colours, whatever its padding byte holds, or an 8-bit palette bitmap)
// reads back through Qt's GIF reader as exactly its pixels; one of more
// colours gives a valid GIF of the same size whose colours are close to the
// picture's, pixel by pixel and, thanks to the dithering, on average over
// small blocks; what cannot be a GIF, and a device that refuses, fail.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <random>
#include <set>

#include "platform/image_io/gif_encoder.h"
#include "platform/image_io/indexed_rows.h"

namespace qsc {
namespace {

void Put(Bitmap& bitmap, int32_t x, int32_t y, uint32_t pixel) {
    std::memcpy(bitmap.bits.data() + static_cast<size_t>(y) * bitmap.bytesPerLine + static_cast<size_t>(x) * 4, &pixel,
                4);
}

uint32_t Get(const Bitmap& bitmap, int32_t x, int32_t y) {
    uint32_t pixel;
    std::memcpy(&pixel, bitmap.bits.data() + static_cast<size_t>(y) * bitmap.bytesPerLine + static_cast<size_t>(x) * 4,
                4);
    return pixel;
}

// A bitmap of `colours` distinct colours spread over it in a scrambled order
// (so that runs do not hide a wrong index), with `padding` in each top byte.
Bitmap Colours(int32_t width, int32_t height, uint32_t colours, uint32_t padding) {
    Bitmap bitmap = Bitmap::Allocate(width, height, 32);
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x) {
            const uint32_t n = static_cast<uint32_t>(y * width + x) * 2654435761u % colours;
            Put(bitmap, x, y, padding << 24 | (n * 0x9E3779u & 0xFFFFFFu));
        }
    return bitmap;
}

// Horizontal and vertical ramps of every channel: thousands of colours.
Bitmap Gradient(int32_t width, int32_t height) {
    Bitmap bitmap = Bitmap::Allocate(width, height, 32);
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x) {
            const uint32_t red = static_cast<uint32_t>(x * 255 / (width - 1));
            const uint32_t green = static_cast<uint32_t>(y * 255 / (height - 1));
            const uint32_t blue = static_cast<uint32_t>((x + y) * 255 / (width + height - 2));
            Put(bitmap, x, y, red << 16 | green << 8 | blue);
        }
    return bitmap;
}

QByteArray Encode(const Bitmap& bitmap, const Palette& palette = {}) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(WriteGif(buffer, bitmap, palette));
    return bytes;
}

QImage Decode(const QByteArray& bytes) {
    QImage image;
    EXPECT_TRUE(image.loadFromData(bytes, "GIF")) << "not a readable GIF";
    return image.convertToFormat(QImage::Format_RGB32);
}

int Channel(uint32_t pixel, int shift) { return static_cast<int>(pixel >> shift & 0xFF); }

struct ExactCase {
    const char* name;
    int32_t width, height;
    uint32_t colours;
    uint32_t padding;
};

class ExactGif : public testing::TestWithParam<ExactCase> {};

TEST_P(ExactGif, ReadsBackAsThePicturesPixels) {
    const ExactCase& c = GetParam();
    const Bitmap bitmap = Colours(c.width, c.height, c.colours, c.padding);
    const QByteArray bytes = Encode(bitmap);
    ASSERT_TRUE(bytes.startsWith("GIF8"));
    const QImage image = Decode(bytes);
    ASSERT_EQ(image.size(), QSize(c.width, c.height));
    for (int32_t y = 0; y < c.height; ++y)
        for (int32_t x = 0; x < c.width; ++x)
            ASSERT_EQ(image.pixel(x, y) & 0xFFFFFFu, Get(bitmap, x, y) & 0xFFFFFFu) << "at " << x << "," << y;
    IndexedRows rows(bitmap, {});
    EXPECT_TRUE(rows.Exact());
    EXPECT_EQ(rows.Colours().size(), std::min<size_t>(c.colours, static_cast<size_t>(c.width) * c.height));
}

INSTANTIATE_TEST_SUITE_P(Pictures, ExactGif,
                         testing::Values(ExactCase{"one_pixel", 1, 1, 1, 0}, ExactCase{"one_colour", 40, 3, 1, 0xFF},
                                         ExactCase{"two_colours_odd_width", 17, 9, 2, 0},
                                         ExactCase{"a_window_of_37_colours", 123, 77, 37, 0xFF},
                                         ExactCase{"just_256_colours", 64, 64, 256, 0},
                                         ExactCase{"padding_differs_from_pixel_to_pixel", 31, 31, 200, 0x5A}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ExactGif, PaddingIsNoPartOfTheColour) {
    // The same colours with 0x00 and 0xFF above them are one colour each.
    Bitmap bitmap = Colours(16, 16, 3, 0);
    for (int32_t x = 0; x < 16; x += 2) Put(bitmap, x, 5, Get(bitmap, x, 5) | 0xFF000000u);
    IndexedRows rows(bitmap, {});
    EXPECT_TRUE(rows.Exact());
    EXPECT_EQ(rows.Colours().size(), 3u);
}

TEST(ExactGif, APaletteBitmapKeepsItsPaletteColours) {
    Bitmap bitmap = Bitmap::Allocate(19, 7, 8);
    Palette palette(256);
    for (size_t i = 0; i < palette.size(); ++i)
        palette[i] =
            PaletteEntry{static_cast<uint8_t>(i), static_cast<uint8_t>(255 - i), static_cast<uint8_t>(i * 7), 0};
    for (int32_t y = 0; y < 7; ++y)
        for (int32_t x = 0; x < 19; ++x)
            bitmap.bits[static_cast<size_t>(y) * bitmap.bytesPerLine + x] =
                static_cast<uint8_t>((x * 13 + y * 41) % 256);
    const QImage image = Decode(Encode(bitmap, palette));
    ASSERT_EQ(image.size(), QSize(19, 7));
    for (int32_t y = 0; y < 7; ++y)
        for (int32_t x = 0; x < 19; ++x) {
            const PaletteEntry& entry = palette[bitmap.bits[static_cast<size_t>(y) * bitmap.bytesPerLine + x]];
            ASSERT_EQ(image.pixel(x, y), qRgb(entry.red, entry.green, entry.blue)) << "at " << x << "," << y;
        }
}

// More than 256 colours: the file is a GIF of the picture's size, each pixel
// close to its own colour, and the mean colour of each 4 x 4 block closer
// still: the dithering keeps the local average where bands of the nearest
// colours alone would shift it (about three times the mean block error of
// these pictures). Only the extremes of a channel's range, which no mean
// colour of a box reaches, stay a few levels off.
struct ReducedCase {
    const char* name;
    Bitmap (*make)();
    double largestPixelError;  // one pixel's error, the mean over its channels
    double meanPixelError;     // over the whole picture
    double largestBlockError;  // the error of one channel of a 4 x 4 block's mean colour
    double meanBlockError;     // over every block and channel
};

class ReducedGif : public testing::TestWithParam<ReducedCase> {};

TEST_P(ReducedGif, IsAGifOfTheSameSizeCloseToThePicture) {
    const ReducedCase& c = GetParam();
    const Bitmap bitmap = c.make();
    IndexedRows rows(bitmap, {});
    EXPECT_FALSE(rows.Exact());
    EXPECT_LE(rows.Colours().size(), 256u);
    const QImage image = Decode(Encode(bitmap));
    ASSERT_EQ(image.size(), QSize(bitmap.width, bitmap.height));
    double total = 0, largest = 0, largestBlock = 0, blockTotal = 0;
    int blocks = 0;
    for (int32_t y = 0; y < bitmap.height; ++y)
        for (int32_t x = 0; x < bitmap.width; ++x) {
            const uint32_t want = Get(bitmap, x, y), got = image.pixel(x, y);
            double error = 0;
            for (int shift : {0, 8, 16}) error += std::abs(Channel(want, shift) - Channel(got, shift));
            total += error / 3;
            largest = std::max(largest, error / 3);
        }
    for (int32_t by = 0; by + 4 <= bitmap.height; by += 4)
        for (int32_t bx = 0; bx + 4 <= bitmap.width; bx += 4)
            for (int shift : {0, 8, 16}) {
                double want = 0, got = 0;
                for (int32_t y = by; y < by + 4; ++y)
                    for (int32_t x = bx; x < bx + 4; ++x) {
                        want += Channel(Get(bitmap, x, y), shift);
                        got += Channel(image.pixel(x, y), shift);
                    }
                blockTotal += std::abs(want - got) / 16;
                ++blocks;
                largestBlock = std::max(largestBlock, std::abs(want - got) / 16);
            }
    EXPECT_LE(largest, c.largestPixelError);
    EXPECT_LE(total / (static_cast<double>(bitmap.width) * bitmap.height), c.meanPixelError);
    EXPECT_LE(largestBlock, c.largestBlockError);
    EXPECT_LE(blockTotal / blocks, c.meanBlockError);
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, ReducedGif,
    testing::Values(
        // 257 colours: one more than a GIF holds; all but a few pixels stay exact.
        ReducedCase{"257_colours", [] { return Colours(64, 64, 257, 0); }, 8, 0.2, 2, 0.1},
        ReducedCase{"gradient_of_every_channel", [] { return Gradient(300, 200); }, 20, 6, 12, 1.3},
        ReducedCase{"noise",
                    [] {
                        Bitmap bitmap = Bitmap::Allocate(97, 61, 32);
                        std::mt19937 random(7);
                        for (int32_t y = 0; y < 61; ++y)
                            for (int32_t x = 0; x < 97; ++x) Put(bitmap, x, y, static_cast<uint32_t>(random()));
                        return bitmap;
                    },
                    40, 14, 9, 1.9}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GifWriter, RefusesWhatCannotBeAGifAndADeviceThatRefuses) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_FALSE(WriteGif(buffer, Bitmap{}, {}));
    EXPECT_FALSE(WriteGif(buffer, Bitmap::Allocate(kGifLargestSide + 1, 1, 32), {}));
    EXPECT_FALSE(WriteGif(buffer, Bitmap::Allocate(1, kGifLargestSide + 1, 32), {}));
    EXPECT_TRUE(bytes.isEmpty());
    QBuffer closed;  // never opened: every write fails
    EXPECT_FALSE(WriteGif(closed, Colours(8, 8, 3, 0), {}));
}

}  // namespace
}  // namespace qsc
