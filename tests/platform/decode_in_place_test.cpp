// Decoding once: the decoders write straight into the memory the picture
// keeps and the rows are widened to 32 bits where they lie, and a decoder's
// own 32-bit image is adopted without a copy. This is what keeps opening a
// picture within its memory limit.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QImageReader>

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

struct Case {
    const char* name;
    QImage::Format format;
    const char* fileFormat;
};

class DecodeTarget : public testing::TestWithParam<Case> {};

TEST_P(DecodeTarget, IsTheMemoryThePictureKeeps) {
    QByteArray bytes = Saved(GetParam().format, GetParam().fileFormat);
    const QImage expected = QImage::fromData(bytes).convertToFormat(QImage::Format_RGB32);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, GetParam().fileFormat);
    ASSERT_TRUE(ExpandsInPlace(reader.imageFormat()));
    Bitmap target = AllocateDecodeTarget(reader.size());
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
                                         Case{"jpeg_grey", QImage::Format_Grayscale8, "jpeg"},
                                         Case{"jpeg_colour", QImage::Format_RGB32, "jpeg"}),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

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
