// Opening picture files: good GIF, JPEG, PNG and BMP files open whatever their
// name; missing, empty, damaged, cut-short, pixel-less and oversized ones are
// refused with a reason, oversized ones without decoding them.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <cstring>
#include <functional>
#include <string>

#include "platform/image_io/image_file_reader.h"
#include "support/picture_bytes.h"

namespace qsc {
namespace {

using test::BigEndian32;
using test::PngChunk;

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

// A progressive JPEG of a picture of one colour.
QByteArray ProgressiveJpeg(int width, int height, QRgb colour) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(true);
    writer.write(image);
    return bytes;
}

QByteArray SmallProgressiveJpeg() { return ProgressiveJpeg(40, 30, qRgb(200, 100, 50)); }

// A JPEG whose frame header is changed to announce another size.
QByteArray Announcing(QByteArray data, const char* frameMarker, int width, int height) {
    const qsizetype sof = data.indexOf(frameMarker);
    data[sof + 5] = static_cast<char>(height >> 8);
    data[sof + 6] = static_cast<char>(height & 0xFF);
    data[sof + 7] = static_cast<char>(width >> 8);
    data[sof + 8] = static_cast<char>(width & 0xFF);
    return data;
}

QByteArray JpegAnnouncing(int width, int height) { return Announcing(Encode("JPEG"), "\xFF\xC0", width, height); }

// A JPEG (quality 90) of a picture whose every pixel differs from its
// neighbours, so that its scan holds plenty of data.
QByteArray BusyJpeg(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image.setPixel(x, y, qRgb(x & 255, y & 255, (x * y) & 255));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 90);
    return bytes;
}

// The first half of a JPEG with its end marker put back: every marker is in
// place, only the decoder finds the scan's data missing.
QByteArray JpegCutInHalf() {
    const QByteArray bytes = BusyJpeg(200, 150);
    return bytes.left(bytes.size() / 2) + QByteArray("\xFF\xD9", 2);
}

// A JPEG whose scan holds codes that no Huffman table has (runs of set bits).
QByteArray JpegWithBadCodes() {
    QByteArray data = Encode("JPEG");
    const qsizetype middle = (data.indexOf("\xFF\xDA") + data.size()) / 2;
    return data.replace(middle, 8, QByteArray("\xFF\x00\xFF\x00\xFF\x00\xFF\x00", 8));
}

// A baseline JPEG whose scan has bytes overwritten here and there, as on a
// failing disk: the decoder reads valid codes from them, draws the rest of
// the picture wrong and finishes with much of the scan unused.
QByteArray JpegWithCorruptScan() {
    QByteArray data = BusyJpeg(256, 256);
    const qsizetype scan = data.indexOf("\xFF\xDA") + 20;
    for (int k = 0; k < 16; ++k) {
        const qsizetype at = scan + k * (data.size() - scan - 40) / 16;
        // Never a marker: no 0xFF, and nothing after a stuffed 0xFF.
        if (static_cast<uint8_t>(data[at - 1]) == 0xFF) continue;
        data[at] = static_cast<char>((k * 37 + 11) & 0x7F);
    }
    return data;
}

// A progressive JPEG whose last scan comes again and again: each copy makes
// the decoder pass over every block once more, for nothing.
QByteArray JpegWithScans(int copies) {
    QByteArray data = ProgressiveJpeg(512, 512, qRgb(30, 140, 220));
    const qsizetype last = data.lastIndexOf("\xFF\xDA");
    const qsizetype end = data.lastIndexOf("\xFF\xD9");
    const QByteArray scan = data.mid(last, end - last);
    return data.left(end) + scan.repeated(copies) + data.mid(end);
}

// A JPEG with bytes between its end marker and the rest.
QByteArray JpegWithTail(const QByteArray& tail) {
    QByteArray data = Encode("JPEG");
    return data.insert(data.lastIndexOf("\xFF\xD9"), tail);
}

uint32_t ReadBigEndian32(const QByteArray& data, qsizetype at) {
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i) value = (value << 8) | static_cast<uint8_t>(data[at + i]);
    return value;
}

// The PNG with its chunk `type` replaced by one holding `body`.
QByteArray WithPngChunk(const QByteArray& png, const QByteArray& type, const QByteArray& body) {
    const qsizetype at = png.indexOf(type) - 4;
    return png.left(at) + PngChunk(type, body) + png.mid(at + 12 + ReadBigEndian32(png, at));
}

// A 16-bit PNG whose header announces width x height.
QByteArray Png16BitAnnouncing(uint32_t width, uint32_t height) {
    QImage image(4, 3, QImage::Format_RGBX64);
    image.fill(QColor(10, 200, 30));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return WithPngChunk(bytes, "IHDR", BigEndian32(width) + BigEndian32(height) + bytes.mid(24, 5));
}

// A PNG whose image data holds the first of its 30 rows only: every chunk is
// whole, the decoder finds the other rows missing.
QByteArray PngWithRowsMissing() {
    const QByteArray oneRow(1 + 40 * 3, '\0');
    return WithPngChunk(Encode("PNG"), "IDAT", qCompress(oneRow).mid(4));  // zlib data without Qt's length
}

// A PNG whose image data's CRC is off by one bit.
QByteArray PngWithWrongImageDataCheck() {
    QByteArray data = Encode("PNG");
    const qsizetype at = data.indexOf("IDAT") - 4;
    data[at + 8 + ReadBigEndian32(data, at)] ^= 1;
    return data;
}

// A PNG with a chunk that a decoder must know to show the picture, and no
// decoder does.
QByteArray PngWithUnknownCriticalChunk() {
    QByteArray data = Encode("PNG");
    return data.insert(data.indexOf("IDAT") - 4, PngChunk("QUUX", "needed"));
}

// A GIF whose logical screen is width x height with one 1 x 1 frame, a
// "restore previous" disposal before it when asked: 29 or 37 bytes.
QByteArray GifScreen(uint16_t width, uint16_t height, bool restorePrevious = false, uint16_t frameSide = 1) {
    QByteArray data("GIF89a");
    const auto le16 = [&data](uint16_t v) { data.append(static_cast<char>(v & 0xFF)).append(static_cast<char>(v >> 8)); };
    le16(width);
    le16(height);
    data.append(3, '\0');
    if (restorePrevious) data.append(QByteArray("\x21\xF9\x04\x0C\x00\x00\x00\x00", 8));
    data.append('\x2C');
    le16(0);
    le16(0);
    le16(frameSide);
    le16(frameSide);
    data.append(QByteArray("\x00\x02\x02\x44\x01\x00\x3B", 7));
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
        // 2^31 - 1 by 2^31 - 1 bytes of rows: the size check must come before any product overflows.
        FileCase{"overflowing-header.bmp", [] { return BmpHeader(0x7FFFFFFF, -0x7FFFFFFF, 24, 0); }, "2147483647 x 2147483647"},
        FileCase{"cut-with-end-marker.jpg", JpegCutInHalf, "ends early"},
        FileCase{"bad-codes.jpg", JpegWithBadCodes, "data is damaged"},
        FileCase{"corrupt-scan.jpg", JpegWithCorruptScan, "damaged"},
        // Refused by its outline, before the decoder spends any time on it.
        FileCase{"thousands-of-scans.jpg", [] { return JpegWithScans(3000); }, "more than 192 scans"},
        FileCase{"long-tail-after-the-scan.jpg", [] { return JpegWithTail(QByteArray(200, '\x5A')); }, "damaged"},
        // A comment after them hides nothing from the check.
        FileCase{"long-tail-before-a-comment.jpg", [] { return JpegWithTail(QByteArray(200, '\x5A') + QByteArray("\xFF\xFE\x00\x04hi", 6)); }, "damaged"},
        FileCase{"truncated.png", [] { QByteArray d = Encode("PNG"); return d.left(d.size() - 20); }, "truncated"},
        FileCase{"rows-missing.png", PngWithRowsMissing, "ends early"},
        FileCase{"image-data-check-wrong.png", PngWithWrongImageDataCheck, "cannot be decoded"},
        FileCase{"unknown-critical-chunk.png", PngWithUnknownCriticalChunk, "cannot be decoded"},
        FileCase{"huge.png", [] { return Png16BitAnnouncing(60000, 60000); }, "60000 x 60000"},
        FileCase{"truncated-16bit.bmp", [] { return BmpHeader(40, 30, 16, 0) + QByteArray(40 * 2 * 29, '\0'); }, "truncated"},
        FileCase{"huge-16bit.bmp", [] { return BmpHeader(100000, -100000, 16, 3) + QByteArray(64, '\0'); }, "100000 x 100000"},
        FileCase{"zero-size.gif", [] { return GifScreen(0, 0, false, 0); }, "0 x 0 pixels: it has no pixels"},
        FileCase{"zero-size.jpg", [] { return JpegAnnouncing(0, 0); }, "0 x 0 pixels: it has no pixels"},
        FileCase{"zero-width.bmp", [] { return BmpHeader(0, 10, 24, 0); }, "no pixels"},
        // Within the pixel limit, but the decoder would keep a second full-size copy / every coefficient.
        FileCase{"restore-previous.gif", [] { return GifScreen(8192, 8192, true, 8192); }, "512 MiB"},
        // The decoder would walk 2 Gi pixels of its rows, beside the screen.
        FileCase{"frame-far-wider-than-the-screen.gif", [] { return GifScreen(1, 32767, false, 65535); }, "65535 x 65535"},
        FileCase{"progressive-8192.jpg", [] { return Announcing(SmallProgressiveJpeg(), "\xFF\xC2", 8192, 8192); }, "448 MiB"},
        // 16 bits per channel are decoded a row at a time into the 32-bit
        // picture: 6000 x 6000 is refused only for the rows it lacks.
        FileCase{"16bit-6000.png", [] { return Png16BitAnnouncing(6000, 6000); }, "ends early"},
        FileCase{"16bit-9000.png", [] { return Png16BitAnnouncing(9000, 9000); }, "9000 x 9000"}),
    [](const testing::TestParamInfo<FileCase>& info) {
        std::string name = info.param.name;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

// Only regular files are opened: a named pipe would hold the open until
// some program wrote to it, and a device is no picture (and is never opened).
struct NotAFileCase {
    const char* name;
    std::function<bool(const QString& path)> make;
    const char* says;
};

class NotAFile : public testing::TestWithParam<NotAFileCase> {};

TEST_P(NotAFile, IsRefusedWithoutOpeningIt) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("picture.jpg"));
    ASSERT_TRUE(GetParam().make(path));
    const DecodedImage result = ReadImageFile(path);
    EXPECT_TRUE(result.bitmap.bits.empty());
    EXPECT_TRUE(result.error.contains(QLatin1String(GetParam().says))) << result.error.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, NotAFile,
    testing::Values(
        NotAFileCase{"named_pipe", [](const QString& path) { return mkfifo(QFile::encodeName(path).constData(), 0600) == 0; },
                     "named pipe"},
        NotAFileCase{"link_to_a_named_pipe",
                     [](const QString& path) {
                         const QString pipe = path + QStringLiteral(".pipe");
                         return mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0 && QFile::link(pipe, path);
                     },
                     "named pipe"},
        NotAFileCase{"folder", [](const QString& path) { return QDir().mkdir(path); }, "folder"},
        NotAFileCase{"device", [](const QString& path) { return QFile::link(QStringLiteral("/dev/zero"), path); },
                     "device"}),
    [](const auto& info) { return std::string(info.param.name); });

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
                                         GoodCase{"no-trailer.gif", [] { return SmallGif().chopped(1); }, QSize(2, 1)},
                                         GoodCase{"picture.png", [] { return Encode("PNG"); }, QSize(40, 30)},
                                         GoodCase{"png-named.gif", [] { return Encode("PNG"); }, QSize(40, 30)},
                                         // Bytes that hold none of the picture.
                                         GoodCase{"zeros-after-the-scan.jpg",
                                                  [] { return JpegWithTail(QByteArray(500, '\0')); }, QSize(40, 30)},
                                         GoodCase{"short-tail-after-the-scan.jpg",
                                                  [] { return JpegWithTail(QByteArray(8, '\x5A')); }, QSize(40, 30)},
                                         GoodCase{"stray-bytes-between-segments.jpg",
                                                  [] {
                                                      QByteArray d = Encode("JPEG");
                                                      return d.insert(d.indexOf("\xFF\xC4"), QByteArray(300, '\x5A'));
                                                  },
                                                  QSize(40, 30)},
                                         GoodCase{"many-scans-at-the-limit.jpg", [] { return JpegWithScans(150); },
                                                  QSize(512, 512)}),
                         [](const testing::TestParamInfo<GoodCase>& info) { return std::to_string(info.index); });

// A 2 x 1 32-bit bitmap with an alpha mask (BITMAPV4 header): the left pixel
// half-transparent red, the right fully transparent black.
QByteArray BmpWithAlpha() {
    QByteArray data(122, '\0');
    data[0] = 'B';
    data[1] = 'M';
    Put32(data, 2, 122 + 8);
    Put32(data, 10, 122);
    Put32(data, 14, 108);
    Put32(data, 18, 2);
    Put32(data, 22, 1);
    data[26] = 1;
    data[28] = 32;
    Put32(data, 30, 3);  // bit fields
    Put32(data, 54, 0x00FF0000);
    Put32(data, 58, 0x0000FF00);
    Put32(data, 62, 0x000000FF);
    Put32(data, 66, 0xFF000000);
    Put32(data, 70, 0x73524742);  // sRGB
    QByteArray pixels(8, '\0');
    Put32(pixels, 0, 0x80FF0000);
    Put32(pixels, 4, 0x00000000);
    return data + pixels;
}

// The 2 x 1 GIF with colour 1 transparent.
QByteArray GifWithTransparency() {
    QByteArray data = SmallGif();
    data.insert(19, QByteArray("\x21\xF9\x04\x01\x00\x00\x01\x00", 8));
    return data;
}

QByteArray Saved(QImage image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

QImage Pattern(QImage::Format format) {
    QImage image(37, 23, QImage::Format_RGB32);
    for (int y = 0; y < 23; ++y)
        for (int x = 0; x < 37; ++x) image.setPixel(x, y, qRgb(x * 7, y * 11, (x + y) % 2 ? 255 : 0));
    return image.convertToFormat(format, Qt::ThresholdDither);
}

uint32_t PixelAt(const Bitmap& bitmap, int x, int y) {
    uint32_t pixel = 0;
    std::memcpy(&pixel, bitmap.bits.data() + static_cast<size_t>(y) * bitmap.bytesPerLine + x * 4, 4);
    return pixel;
}

struct FormatCase {
    const char* name;
    std::function<QByteArray()> contents;
};

// Every pixel depth the decoders hand back comes out as the same colours Qt
// itself decodes, whichever way the rows reach 32 bits.
class DecodedFormat : public testing::TestWithParam<FormatCase> {};

TEST_P(DecodedFormat, HasQtsColoursAt32Bits) {
    const QByteArray bytes = GetParam().contents();
    const QImage reference = QImage::fromData(bytes).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(reference.isNull());
    const DecodedImage result = ReadImageBytes(bytes);
    ASSERT_TRUE(result.error.isEmpty()) << result.error.toStdString();
    ASSERT_EQ(QSize(result.bitmap.width, result.bitmap.height), reference.size());
    for (int y = 0; y < reference.height(); ++y)
        for (int x = 0; x < reference.width(); ++x)
            ASSERT_EQ(PixelAt(result.bitmap, x, y) & 0xFFFFFF, reference.pixel(x, y) & 0xFFFFFF) << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(
    Depths, DecodedFormat,
    testing::Values(FormatCase{"bmp_1bit", [] { return Saved(Pattern(QImage::Format_Mono), "BMP"); }},
                    FormatCase{"bmp_8bit", [] { return Saved(Pattern(QImage::Format_Indexed8), "BMP"); }},
                    FormatCase{"bmp_4bit_rle", [] {
                                   // 4 x 2, palette 0 = 0x404040, 1 = red; rows "0101" and "1111".
                                   QByteArray d = BmpHeader(4, 2, 4, 2).left(54);
                                   d += QByteArray("\x40\x40\x40\x00\x00\x00\xFF\x00", 8) + QByteArray(56, '\0');
                                   Put32(d, 10, 54 + 64);
                                   return d + QByteArray("\x04\x01\x00\x00\x04\x11\x00\x00\x00\x01", 10);
                               }},
                    FormatCase{"bmp_24bit", [] { return Saved(Pattern(QImage::Format_RGB32), "BMP"); }},
                    FormatCase{"jpeg_grey", [] { return Saved(Pattern(QImage::Format_Grayscale8), "JPEG"); }},
                    FormatCase{"jpeg_colour", [] { return Saved(Pattern(QImage::Format_RGB32), "JPEG"); }},
                    FormatCase{"jpeg_progressive", SmallProgressiveJpeg},
                    FormatCase{"gif", SmallGif},
                    FormatCase{"png_1bit", [] { return Saved(Pattern(QImage::Format_Mono), "PNG"); }},
                    FormatCase{"png_palette", [] { return Saved(Pattern(QImage::Format_Indexed8), "PNG"); }},
                    FormatCase{"png_grey", [] { return Saved(Pattern(QImage::Format_Grayscale8), "PNG"); }},
                    FormatCase{"png_colour", [] { return Saved(Pattern(QImage::Format_RGB32), "PNG"); }},
                    FormatCase{"png_16bit", [] { return Saved(Pattern(QImage::Format_RGBX64), "PNG"); }}),
    [](const testing::TestParamInfo<FormatCase>& info) { return std::string(info.param.name); });

TEST(TransparentPixels, AreShownOverWhite) {
    struct Case {
        const char* name;
        QByteArray bytes;
        uint32_t left, right;
    };
    const uint32_t halfRed = 0xFF000000u | (255u << 16) | (((255u * 127 + 127) / 255) << 8) | ((255u * 127 + 127) / 255);
    for (const Case& c : {Case{"bmp", BmpWithAlpha(), halfRed, 0xFFFFFFFFu},
                          Case{"gif", GifWithTransparency(), 0xFFFF0000u, 0xFFFFFFFFu}}) {
        const DecodedImage result = ReadImageBytes(c.bytes);
        ASSERT_TRUE(result.error.isEmpty()) << c.name << ": " << result.error.toStdString();
        EXPECT_EQ(PixelAt(result.bitmap, 0, 0), c.left) << c.name;
        EXPECT_EQ(PixelAt(result.bitmap, 1, 0), c.right) << c.name;
    }
}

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
