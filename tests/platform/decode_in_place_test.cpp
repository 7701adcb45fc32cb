// Decoding once: the decoders write straight into the memory the picture
// keeps and the rows are widened to 32 bits where they lie, and a decoder's
// own 32-bit image is adopted without a copy. This is what keeps opening a
// picture within its memory limit.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QImageReader>

#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/image_io/bitmap_image.h"

namespace qsc {
namespace {

QByteArray Saved(QImage::Format format, const char* fileFormat) {
    QImage image(33, 9, QImage::Format_RGB32);
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 33; ++x) image.setPixel(x, y, qRgb(x * 7, y * 25, x % 2 ? 255 : 0));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.convertToFormat(format, Qt::ThresholdDither).save(&buffer, fileFormat);
    return bytes;
}

// The bitmap file with its rows stored top row first (a negative height).
QByteArray TopDown(QByteArray bmp) {
    int32_t height = 0;
    uint32_t offset = 0;
    std::memcpy(&height, bmp.constData() + 22, 4);
    std::memcpy(&offset, bmp.constData() + 10, 4);
    const qsizetype stride = (bmp.size() - offset) / height;
    QByteArray rows;
    for (int32_t y = height - 1; y >= 0; --y) rows += bmp.mid(offset + y * stride, stride);
    const int32_t negative = -height;
    std::memcpy(bmp.data() + 22, &negative, 4);
    return bmp.left(offset) + rows;
}

struct Case {
    const char* name;
    QImage::Format format;
    const char* fileFormat;
    bool topDown = false;
};

class DecodeTarget : public testing::TestWithParam<Case> {};

TEST_P(DecodeTarget, IsTheMemoryThePictureKeeps) {
    QByteArray bytes = Saved(GetParam().format, GetParam().fileFormat);
    const QImage expected = QImage::fromData(bytes).convertToFormat(QImage::Format_RGB32);
    if (GetParam().topDown) bytes = TopDown(bytes);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, GetParam().fileFormat);
    ASSERT_TRUE(ExpandsInPlace(reader.imageFormat()));
    // Qt gives a top-down bitmap a negative height; the picture's is positive.
    Bitmap target = AllocateDecodeTarget(QSize(reader.size().width(), std::abs(reader.size().height())));
    const uint8_t* memory = target.bits.data();
    QImage image = ImageOverBitmap(target, reader.imageFormat());
    const uint8_t* rows = image.constBits();
    ASSERT_TRUE(reader.read(&image));
    EXPECT_EQ(image.constBits(), rows) << "the decoder allocated an image of its own";

    const Bitmap result = DecodedTo32Bits(std::move(image), std::move(target));
    EXPECT_EQ(result.bits.data(), memory);
    ASSERT_EQ(result.width, expected.width());
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x) {
            const auto* row = reinterpret_cast<const uint32_t*>(result.bits.data() + y * result.bytesPerLine);
            ASSERT_EQ(row[x], expected.pixel(x, y)) << x << "," << y;
        }
}

INSTANTIATE_TEST_SUITE_P(Formats, DecodeTarget,
                         testing::Values(Case{"bmp_1bit", QImage::Format_Mono, "bmp"},
                                         Case{"bmp_8bit", QImage::Format_Indexed8, "bmp"},
                                         Case{"bmp_24bit", QImage::Format_RGB32, "bmp"},
                                         Case{"bmp_1bit_top_down", QImage::Format_Mono, "bmp", true},
                                         Case{"bmp_8bit_top_down", QImage::Format_Indexed8, "bmp", true},
                                         Case{"bmp_24bit_top_down", QImage::Format_RGB32, "bmp", true},
                                         Case{"jpeg_grey", QImage::Format_Grayscale8, "jpeg"},
                                         Case{"jpeg_colour", QImage::Format_RGB32, "jpeg"},
                                         Case{"png_1bit", QImage::Format_Mono, "png"},
                                         Case{"png_palette", QImage::Format_Indexed8, "png"},
                                         Case{"png_grey", QImage::Format_Grayscale8, "png"},
                                         Case{"png_colour", QImage::Format_RGB32, "png"}),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// A decoder's image of 16 bits per channel is converted row band by row band
// into the picture, transparency over white, each channel rounded to nearest.
TEST(DecoderOwnImage, OfSixteenBitsPerChannelIsConvertedIntoANewBitmap) {
    QImage image(300, 700, QImage::Format_RGBA64);  // more rows than one band holds
    image.fill(QColor::fromRgba64(257 * 10 + 129, 257 * 20 + 128, 65535));
    image.setPixelColor(299, 699, QColor::fromRgba64(0, 0, 0, 0));
    const Bitmap result = DecodedTo32Bits(image, Bitmap{});
    ASSERT_EQ(result.height, 700);
    const auto pixel = [&result](int x, int y) {
        return reinterpret_cast<const uint32_t*>(result.bits.data() + y * result.bytesPerLine)[x];
    };
    EXPECT_EQ(pixel(0, 0), 0xFF0B14FFu);
    EXPECT_EQ(pixel(298, 699), 0xFF0B14FFu);
    EXPECT_EQ(pixel(299, 699), 0xFFFFFFFFu);
}

TEST(DecoderOwnImage, IsAdoptedWithoutACopy) {
    QImage image(5, 3, QImage::Format_ARGB32);
    image.fill(qRgba(10, 20, 30, 255));
    image.setPixel(4, 2, qRgba(0, 0, 0, 0));
    const uint8_t* memory = image.constBits();
    const Bitmap result = DecodedTo32Bits(std::move(image), Bitmap{});
    ASSERT_EQ(result.bits.data(), memory);
    const auto* pixels = reinterpret_cast<const uint32_t*>(result.bits.data());
    EXPECT_EQ(pixels[0], 0xFF0A141Eu);
    EXPECT_EQ(pixels[2 * result.bytesPerLine / 4 + 4], 0xFFFFFFFFu);  // transparent shows white
}

}  // namespace
}  // namespace qsc
