// The bitmap file writer: what it writes must read back as the same pixels,
// in 24-bit form for true-colour bitmaps and 8-bit with the palette otherwise.
#include <gtest/gtest.h>

#include <QImage>

#include <cstring>

#include "platform/image_io/bmp_encoder.h"

namespace qsc {
namespace {

uint32_t Le32(const QByteArray& file, int at) {
    uint32_t value = 0;
    std::memcpy(&value, file.constData() + at, 4);
    return value;
}
uint16_t Le16(const QByteArray& file, int at) {
    uint16_t value = 0;
    std::memcpy(&value, file.constData() + at, 2);
    return value;
}

uint32_t PatternColour(int x, int y) { return 0xFF000000u | (x * 37u & 0xFF) << 16 | (y * 53u & 0xFF) << 8 | ((x ^ y) * 11u & 0xFF); }

// Widths that need 0, 1, 2 and 3 bytes of row padding in 24-bit form, and
// rows of one or more groups of four pixels (packed together) with 0 to 3
// pixels left over.
class TrueColourRoundTrip : public testing::TestWithParam<int> {};

TEST_P(TrueColourRoundTrip, ReadsBackPixelForPixelAs24Bit) {
    const int width = GetParam();
    const int height = 5;
    Bitmap bitmap = Bitmap::Allocate(width, height, 32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const uint32_t colour = PatternColour(x, y);
            std::memcpy(bitmap.bits.data() + y * bitmap.bytesPerLine + x * 4, &colour, 4);
        }
    const QByteArray file = EncodeBmp(bitmap, {});
    ASSERT_TRUE(file.startsWith("BM"));
    const int stride = ((width * 3 + 3) / 4) * 4;
    EXPECT_EQ(Le32(file, 2), static_cast<uint32_t>(file.size()));
    EXPECT_EQ(Le32(file, 10), 54u);
    EXPECT_EQ(Le16(file, 28), 24);
    EXPECT_EQ(file.size(), 54 + stride * height);

    const QImage image = QImage::fromData(file, "BMP");
    ASSERT_EQ(image.size(), QSize(width, height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) ASSERT_EQ(image.pixel(x, y), PatternColour(x, y)) << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(RowPaddings, TrueColourRoundTrip, testing::Values(1, 2, 3, 4, 7, 8, 9, 14, 1023));

TEST(PaletteBitmapFile, KeepsEightBitIndicesAndTheWholePalette) {
    const int width = 6, height = 3;
    Bitmap bitmap = Bitmap::Allocate(width, height, 8);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) bitmap.bits[y * bitmap.bytesPerLine + x] = static_cast<uint8_t>(x * 40 + y * 7);
    Palette palette(256);
    for (int i = 0; i < 256; ++i)
        palette[i] = PaletteEntry{static_cast<uint8_t>(i), static_cast<uint8_t>(255 - i), static_cast<uint8_t>(i * 3), 0};

    const QByteArray file = EncodeBmp(bitmap, palette);
    EXPECT_EQ(Le16(file, 28), 8);
    EXPECT_EQ(Le32(file, 46), 256u);                // colours used
    EXPECT_EQ(Le32(file, 10), 54u + 256u * 4u);     // pixels follow the colour table
    const QImage image = QImage::fromData(file, "BMP");
    ASSERT_EQ(image.format(), QImage::Format_Indexed8);
    ASSERT_EQ(image.colorCount(), 256);
    for (int i = 0; i < 256; ++i) EXPECT_EQ(image.color(i), qRgb(i, 255 - i, (i * 3) & 0xFF)) << i;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) EXPECT_EQ(image.pixelIndex(x, y), (x * 40 + y * 7) & 0xFF);
}

TEST(EmptyBitmapFile, IsNotWrittenAtAll) {
    EXPECT_TRUE(EncodeBmp(Bitmap{}, {}).isEmpty());
    EXPECT_TRUE(EncodeBmp(Bitmap::Allocate(0, 10, 32), {}).isEmpty());
    EXPECT_TRUE(EncodeBmp(Bitmap::Allocate(10, 0, 32), {}).isEmpty());
}

}  // namespace
}  // namespace qsc
