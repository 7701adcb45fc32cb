// Writing the command line's picture: the format the name chooses, the dated
// default name, files that read back pixel for pixel, and failed writes that
// leave nothing behind.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <cstring>

#include "app/command_line/capture_output.h"

namespace qsc {
namespace {

// A 32-bit picture whose neighbouring pixels all differ.
Picture Pattern(int width, int height) {
    Bitmap bitmap = Bitmap::Allocate(width, height, 32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const uint32_t colour = static_cast<uint32_t>((x * 37 + y * 11) & 0xFF) << 16 |
                                    static_cast<uint32_t>((x * 5 ^ y * 23) & 0xFF) << 8 |
                                    static_cast<uint32_t>((x + y * 71) & 0xFF);
            std::memcpy(bitmap.bits.data() + y * bitmap.bytesPerLine + 4 * x, &colour, 4);
        }
    return Picture::Own(std::move(bitmap), {}, 96, 96);
}

// An 8-bit picture with a palette of 256 distinct greys and blues.
Picture PalettePattern(int width, int height) {
    Bitmap bitmap = Bitmap::Allocate(width, height, 8);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) bitmap.bits.data()[y * bitmap.bytesPerLine + x] = static_cast<uint8_t>(x * 3 + y * 7);
    Palette palette(256);
    for (int i = 0; i < 256; ++i)
        palette[i] = PaletteEntry{static_cast<uint8_t>(i), static_cast<uint8_t>(255 - i), static_cast<uint8_t>(i / 2), 0};
    return Picture::Own(std::move(bitmap), std::move(palette), 96, 96);
}

QRgb ExpectedColour(const Picture& picture, int x, int y) {
    const Bitmap& bits = picture.Pixels();
    if (bits.bitsPerPixel == 8) {
        const PaletteEntry& entry = picture.GetPalette()[bits.bits.data()[y * bits.bytesPerLine + x]];
        return qRgb(entry.red, entry.green, entry.blue);
    }
    uint32_t value = 0;
    std::memcpy(&value, bits.bits.data() + y * bits.bytesPerLine + 4 * x, 4);
    return value | 0xFF000000u;
}

void ExpectSamePixels(const QImage& image, const Picture& picture) {
    ASSERT_EQ(image.width(), picture.PixelWidth());
    ASSERT_EQ(image.height(), picture.PixelHeight());
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ASSERT_EQ(image.pixel(x, y), ExpectedColour(picture, x, y)) << "at " << x << "," << y;
}

TEST(CaptureOutput, TheNameChoosesTheFormat) {
    const struct {
        const char* name;
        PictureFileFormat format;
    } cases[] = {
        {"shot.png", PictureFileFormat::Png}, {"SHOT.PNG", PictureFileFormat::Png},
        {"dir.png/shot.png", PictureFileFormat::Png}, {"shot.bmp", PictureFileFormat::Bitmap},
        {"shot", PictureFileFormat::Bitmap}, {"shot.jpg", PictureFileFormat::Jpeg},
        {"SHOT.JPEG", PictureFileFormat::Jpeg}, {"shot.jpe", PictureFileFormat::Bitmap},
        {"photo.jpg.gif", PictureFileFormat::Bitmap}, {"dir.jpg/shot", PictureFileFormat::Bitmap},
        {"shot.png.bmp", PictureFileFormat::Bitmap}, {"-", PictureFileFormat::Bitmap},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatForName(QString::fromLatin1(c.name)), c.format) << c.name;
}

TEST(CaptureOutput, DatedNameNeverNamesAnExistingFile) {
    QTemporaryDir folder;
    const QDir dir(folder.path());
    const QDateTime when(QDate(2026, 12, 15), QTime(9, 5, 7));
    EXPECT_EQ(DatedCaptureName(when, dir), dir.filePath(QStringLiteral("capture-2026-12-15-090507.bmp")));
    QFile(dir.filePath(QStringLiteral("capture-2026-12-15-090507.bmp"))).open(QIODevice::WriteOnly);
    EXPECT_EQ(DatedCaptureName(when, dir), dir.filePath(QStringLiteral("capture-2026-12-15-090507-2.bmp")));
    QFile(dir.filePath(QStringLiteral("capture-2026-12-15-090507-2.bmp"))).open(QIODevice::WriteOnly);
    EXPECT_EQ(DatedCaptureName(when, dir), dir.filePath(QStringLiteral("capture-2026-12-15-090507-3.bmp")));
}

TEST(CaptureOutput, FilesReadBackPixelForPixel) {
    QTemporaryDir folder;
    const struct {
        const char* name;
        Picture picture;
        const char* format;  // what the file's contents are
        int depth;
    } cases[] = {
        {"true-colour.bmp", Pattern(67, 41), "bmp", 24},
        {"true-colour.png", Pattern(67, 41), "png", 32},
        {"palette.bmp", PalettePattern(33, 17), "bmp", 8},
        {"palette.png", PalettePattern(33, 17), "png", 8},
        {"named.gif", Pattern(5, 3), "bmp", 24},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = QDir(folder.path()).filePath(QString::fromLatin1(c.name));
        ASSERT_EQ(WriteCapture(c.picture, path), QString());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        EXPECT_TRUE(bytes.startsWith(std::strcmp(c.format, "bmp") == 0 ? "BM" : "\x89PNG"));
        const QImage image = QImage::fromData(bytes);
        EXPECT_EQ(image.depth(), c.depth == 24 ? 32 : c.depth);  // Qt reads 24-bit files as RGB32
        ExpectSamePixels(image, c.picture);
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 1)
            << "no temporary file is left beside " << c.name;
        QFile::remove(path);
    }
}

TEST(CaptureOutput, JpegNamesGiveJpegFilesOfThePicturesSize) {
    // JPEG's pixels are an approximation; the format and the size are exact.
    QTemporaryDir folder;
    for (const char* name : {"shot.jpg", "SHOT.JPEG"}) {
        const QString path = QDir(folder.path()).filePath(QString::fromLatin1(name));
        ASSERT_EQ(WriteCapture(Pattern(67, 41), path), QString()) << name;
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        EXPECT_TRUE(bytes.startsWith("\xff\xd8\xff")) << name;
        EXPECT_EQ(QImage::fromData(bytes, "JPEG").size(), QSize(67, 41)) << name;
    }
}

TEST(CaptureOutput, FailedWritesLeaveNoFileAndKeepTheOldOne) {
    QTemporaryDir folder;
    const QDir dir(folder.path());
    const QString missingFolder = dir.filePath(QStringLiteral("missing/shot.bmp"));
    EXPECT_FALSE(WriteCapture(Pattern(4, 4), missingFolder).isEmpty());
    EXPECT_FALSE(QFile::exists(missingFolder));
    EXPECT_FALSE(WriteCapture(Pattern(4, 4), dir.filePath(QStringLiteral("missing/shot.png"))).isEmpty());

    // A picture without pixels writes nothing, and an existing file stays.
    const QString existing = dir.filePath(QStringLiteral("old.bmp"));
    {
        QFile file(existing);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("old contents");
    }
    EXPECT_FALSE(WriteCapture(Picture(), existing).isEmpty());
    QFile file(existing);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("old contents"));
    EXPECT_EQ(dir.entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("old.bmp")});
}

TEST(CaptureOutput, TargetsAreCheckedBeforeTheCapture) {
    QTemporaryDir folder;
    const QDir dir(folder.path());
    EXPECT_EQ(CheckCaptureTarget(dir.filePath(QStringLiteral("new.bmp"))), QString());
    EXPECT_EQ(CheckCaptureTarget(QStringLiteral("-")), QString());
    EXPECT_TRUE(CheckCaptureTarget(folder.path()).contains(QStringLiteral("is a folder")));
    EXPECT_TRUE(CheckCaptureTarget(dir.filePath(QStringLiteral("missing/new.bmp"))).contains(QStringLiteral("does not exist")));
    EXPECT_TRUE(IsStandardOutput(QStringLiteral("-")));
    EXPECT_FALSE(IsStandardOutput(QStringLiteral("./-")));
}

}  // namespace
}  // namespace qsc
