// Opening picture files: good GIF, JPEG and BMP files open whatever their
// name; missing, empty, damaged, cut-short and oversized ones are refused
// with a reason, without decoding them.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <cstring>
#include <functional>
#include <string>

#include "platform/image_io/image_file_reader.h"

namespace qsc {
namespace {

QByteArray Encode(const char* format) {
    QImage image(40, 30, QImage::Format_RGB32);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) image.setPixel(x, y, qRgb(x * 6, y * 8, 128));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// A 2 x 1 GIF: colour 0 red, colour 1 blue, pixels 0 and 1.
QByteArray SmallGif() {
    static const unsigned char bytes[] = {
        'G', 'I', 'F', '8', '9', 'a', 2, 0, 1, 0, 0x80, 0, 0,   // screen 2 x 1, 2-colour table
        0xFF, 0, 0, 0, 0, 0xFF,                                 // red, blue
        0x2C, 0, 0, 0, 0, 2, 0, 1, 0, 0,                        // image 2 x 1
        2, 3, 0x44, 0x0A, 0x05, 0,                              // LZW: clear, 0, 1, end
        0x3B};
    return QByteArray(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

void Put32(QByteArray& data, int at, uint32_t value) { std::memcpy(data.data() + at, &value, 4); }

QByteArray BmpHeader(int32_t width, int32_t height, uint16_t bitCount, uint32_t compression) {
    QByteArray data(54, '\0');
    data[0] = 'B';
    data[1] = 'M';
    Put32(data, 10, 54 + (bitCount <= 8 ? 1024 : 0));
    Put32(data, 14, 40);
    Put32(data, 18, static_cast<uint32_t>(width));
    Put32(data, 22, static_cast<uint32_t>(height));
    data[26] = 1;
    data[28] = static_cast<char>(bitCount);
    Put32(data, 30, compression);
    if (bitCount <= 8) data.append(QByteArray(1024, '\x40'));
    return data;
}

QByteArray JpegAnnouncing(int width, int height) {
    QByteArray data = Encode("JPEG");
    const qsizetype sof = data.indexOf("\xFF\xC0");
    data[sof + 5] = static_cast<char>(height >> 8);
    data[sof + 6] = static_cast<char>(height & 0xFF);
    data[sof + 7] = static_cast<char>(width >> 8);
    data[sof + 8] = static_cast<char>(width & 0xFF);
    return data;
}

struct FileCase {
    const char* name;
    std::function<QByteArray()> contents;  // null: the file does not exist
    const char* reason;                     // part of the message expected
};

class RefusedFile : public testing::TestWithParam<FileCase> {};

TEST_P(RefusedFile, GivesAReasonAndNoPixels) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QString::fromUtf8(GetParam().name));
    if (GetParam().contents) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(GetParam().contents());
    }
    const DecodedImage result = ReadImageFile(path);
    EXPECT_FALSE(result.error.isEmpty());
    EXPECT_TRUE(result.bitmap.bits.empty());
    EXPECT_TRUE(result.error.contains(QString::fromUtf8(GetParam().reason))) << result.error.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Damaged, RefusedFile,
    testing::Values(
        FileCase{"missing.bmp", nullptr, "does not exist"},
        FileCase{"empty.bmp", [] { return QByteArray(); }, "empty"},
        FileCase{"truncated.jpg", [] { QByteArray d = Encode("JPEG"); return d.left(d.size() / 2); }, "truncated"},
        FileCase{"no-end-marker.jpg", [] { QByteArray d = Encode("JPEG"); return d.left(d.size() - 2); }, "truncated"},
        FileCase{"garbage.gif", [] { return QByteArray("this is not a picture at all, only words", 40).repeated(4); }, "not a GIF"},
        FileCase{"truncated.gif", [] { return SmallGif().left(33); }, "truncated"},
        FileCase{"truncated.bmp", [] { QByteArray d = Encode("BMP"); return d.left(d.size() - 100); }, "truncated"},
        FileCase{"huge.bmp", [] { return BmpHeader(100000, 100000, 24, 0) + QByteArray(64, '\0'); }, "100000 x 100000"},
        FileCase{"huge-top-down.bmp", [] { return BmpHeader(100000, -100000, 24, 0) + QByteArray(64, '\0'); }, "100000 x 100000"},
        FileCase{"rle-without-end.bmp", [] { return BmpHeader(4, 2, 8, 1) + QByteArray("\x04\x01\x00\x00", 4); }, "truncated"},
        FileCase{"huge.jpg", [] { return JpegAnnouncing(60000, 60000); }, "60000 x 60000"},
        FileCase{"png-data.gif", [] { return Encode("PNG"); }, "not a GIF"}),
    [](const testing::TestParamInfo<FileCase>& info) {
        std::string name = info.param.name;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

struct GoodCase {
    const char* name;
    std::function<QByteArray()> contents;
    QSize size;
};

class OpenedFile : public testing::TestWithParam<GoodCase> {};

TEST_P(OpenedFile, GivesThePictureAt32Bits) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QString::fromUtf8(GetParam().name));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(GetParam().contents());
    file.close();
    const DecodedImage result = ReadImageFile(path);
    ASSERT_TRUE(result.error.isEmpty()) << result.error.toStdString();
    EXPECT_EQ(result.bitmap.width, GetParam().size.width());
    EXPECT_EQ(result.bitmap.height, GetParam().size.height());
    EXPECT_EQ(result.bitmap.bitsPerPixel, 32);
}

INSTANTIATE_TEST_SUITE_P(Good, OpenedFile,
                         testing::Values(GoodCase{"photo.jpg", [] { return Encode("JPEG"); }, QSize(40, 30)},
                                         GoodCase{"pixels.bmp", [] { return Encode("BMP"); }, QSize(40, 30)},
                                         GoodCase{"bitmap-named.jpg", [] { return Encode("BMP"); }, QSize(40, 30)},
                                         GoodCase{"small.gif", SmallGif, QSize(2, 1)},
                                         GoodCase{"no-trailer.gif", [] { return SmallGif().chopped(1); }, QSize(2, 1)}),
                         [](const testing::TestParamInfo<GoodCase>& info) { return std::to_string(info.index); });

TEST(OpenedGif, KeepsItsColours) {
    QTemporaryDir dir;
    const QString path = dir.filePath("small.gif");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(SmallGif());
    file.close();
    const DecodedImage result = ReadImageFile(path);
    ASSERT_TRUE(result.error.isEmpty()) << result.error.toStdString();
    uint32_t left = 0, right = 0;
    std::memcpy(&left, result.bitmap.bits.data(), 4);
    std::memcpy(&right, result.bitmap.bits.data() + 4, 4);
    EXPECT_EQ(left, 0xFFFF0000u);
    EXPECT_EQ(right, 0xFF0000FFu);
}

}  // namespace
}  // namespace qsc
