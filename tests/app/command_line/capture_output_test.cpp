// Writing the command line's picture: the format the name chooses, the dated
// default name, files that read back pixel for pixel, and failed writes that
// leave nothing behind.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

#include "app/command_line/capture_output.h"

namespace qsc {
namespace {

// A 32-bit picture whose neighbouring pixels all differ.
Picture Pattern(int width, int height) {
    // Rows are bytesPerLine apart, which need not equal the width times the pixel size, so each
    // offset here is built from bytesPerLine.
    Bitmap bitmap = Bitmap::Allocate(width, height, 32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Packs red, green and blue as 0x00RRGGBB, each from its own formula, so that swapped
            // channels or shifted rows show up. At x = 2, y = 1 red is 74 + 11 = 85, green is 10 ^
            // 23 = 29 and blue is 2 + 71 = 73, which gives 0x551D49. The top byte stays zero.
            const uint32_t colour = static_cast<uint32_t>((x * 37 + y * 11) & 0xFF) << 16 |
                                    static_cast<uint32_t>((x * 5 ^ y * 23) & 0xFF) << 8 |
                                    static_cast<uint32_t>((x + y * 71) & 0xFF);
            // The bits are a plain byte buffer, so the pixel is copied as four bytes rather than
            // written through a cast pointer.
            std::memcpy(bitmap.bits.data() + y * bitmap.bytesPerLine + 4 * x, &colour, 4);
        }
    // The pixels move into the picture, and bitmap must not be used after this. The palette is
    // empty because the pixels hold colours themselves.
    return Picture::Own(std::move(bitmap), {}, 96, 96);
}

// An 8-bit picture with a palette of 256 distinct greys and blues.
Picture PalettePattern(int width, int height) {
    Bitmap bitmap = Bitmap::Allocate(width, height, 8);
    // The cast wraps the index at 256, so any width stays inside the palette: x = 86, y = 0 gives
    // 258, stored as index 2.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) bitmap.bits.data()[y * bitmap.bytesPerLine + x] = static_cast<uint8_t>(x * 3 + y * 7);
    Palette palette(256);
    // Entry 10 holds 10, 245 and 5. The first value alone makes all 256 entries distinct, so a
    // wrong index cannot give the right colour by chance.
    for (int i = 0; i < 256; ++i)
        palette[i] = PaletteEntry{static_cast<uint8_t>(i), static_cast<uint8_t>(255 - i), static_cast<uint8_t>(i / 2), 0};
    return Picture::Own(std::move(bitmap), std::move(palette), 96, 96);
}

// Works the colour out from the picture's own bits, without any encoder, so that a file is
// compared with its source and not with another conversion.
QRgb ExpectedColour(const Picture& picture, int x, int y) {
    const Bitmap& bits = picture.Pixels();
    if (bits.bitsPerPixel == 8) {
        const PaletteEntry& entry = picture.GetPalette()[bits.bits.data()[y * bits.bytesPerLine + x]];
        return qRgb(entry.red, entry.green, entry.blue);
    }
    uint32_t value = 0;
    std::memcpy(&value, bits.bits.data() + y * bits.bytesPerLine + 4 * x, 4);
    // Sets the alpha byte, which Pattern leaves at zero, because QImage::pixel gives opaque pixels
    // an alpha of 255: 0x551D49 becomes 0xFF551D49.
    return value | 0xFF000000u;
}

// The sizes are asserted first because the loops run over the image, and a larger image would read
// past the picture's bits. An image that could not be decoded has width 0 and fails there. A
// failed assertion leaves only this function; the calling test goes on.
void ExpectSamePixels(const QImage& image, const Picture& picture) {
    ASSERT_EQ(image.width(), picture.PixelWidth());
    ASSERT_EQ(image.height(), picture.PixelHeight());
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ASSERT_EQ(image.pixel(x, y), ExpectedColour(picture, x, y)) << "at " << x << "," << y;
}

// Only the last extension of the last path part counts, in either case: "photo.jpg.gif" is a GIF,
// while "dir.jpg/shot" has no extension and becomes a bitmap. An extension that is not known gives
// no format instead of falling back to bitmap.
TEST(CaptureOutput, TheNameChoosesTheFormat) {
    const struct {
        const char* name;
        std::optional<PictureFileFormat> format;
    } cases[] = {
        {"shot.png", PictureFileFormat::Png}, {"SHOT.PNG", PictureFileFormat::Png},
        {"dir.png/shot.png", PictureFileFormat::Png}, {"shot.bmp", PictureFileFormat::Bitmap},
        {"shot", PictureFileFormat::Bitmap}, {"shot.jpg", PictureFileFormat::Jpeg},
        {"SHOT.JPEG", PictureFileFormat::Jpeg}, {"shot.jpe", std::nullopt},
        {"photo.jpg.gif", PictureFileFormat::Gif}, {"dir.jpg/shot", PictureFileFormat::Bitmap},
        {"shot.png.bmp", PictureFileFormat::Bitmap}, {"-", PictureFileFormat::Bitmap},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatForName(QString::fromLatin1(c.name)), c.format) << c.name;
}

// Only JPEG needs Qt Gui's encoder; the whole screen goes into bitmap and
// PNG files (the dated default name is a PNG) and onto standard output (a
// bitmap) strip by strip, never held whole.
TEST(CaptureOutput, OnlyJpegNeedsQtGuiAndBitmapsAndPngGoStripByStrip) {
    // The two answers are not opposites: the GIF row is false in both, as it needs no Qt encoder
    // and still cannot go in strips.
    const struct {
        const char* name;
        bool needsQtEncoder;
        bool inStrips;
    } cases[] = {
        {"", false, true},          {"shot.png", false, true},  {"SHOT.PNG", false, true},
        {"shot.bmp", false, true},  {"shot", false, true},      {"shot.jpg", true, false},
        {"shot.JPEG", true, false}, {"-", false, true},         {"dir.jpg/shot.png", false, true},
        // A GIF's colours are chosen over the whole picture, so it is held.
        {"shot.gif", false, false},
    };
    for (const auto& c : cases) {
        const QString path = QString::fromLatin1(c.name);
        EXPECT_EQ(NeedsQtEncoder(path), c.needsQtEncoder) << '"' << c.name << '"';
        EXPECT_EQ(SavesScreenInStrips(path), c.inStrips) << '"' << c.name << '"';
    }
}

// The dated name never replaces a file: taken names are left, the picture
// goes under the next free number.
TEST(CaptureOutput, DatedCapturesNeverReplaceAnExistingFile) {
    QTemporaryDir folder;
    const QDir dir(folder.path());
    // A fixed time with one-digit parts shows the padding: 9:05:07 becomes 090507.
    const QDateTime when(QDate(2026, 12, 15), QTime(9, 5, 7));
    const QString dated = DatedCaptureName(when, dir);
    EXPECT_EQ(dated, dir.filePath(QStringLiteral("capture-2026-12-15-090507.png")));
    {
        // The inner scope closes the file, so its contents are on disk before the captures are
        // written.
        QFile earlier(dated);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("earlier capture");
    }
    // WriteCapture returns an empty string on success and a message on failure. The plain name is
    // taken, so this picture goes under -2 and the next under -3.
    ASSERT_EQ(WriteCapture(Pattern(4, 4), dated, WhenNameTaken::Number), QString());
    ASSERT_EQ(WriteCapture(Pattern(5, 5), dated, WhenNameTaken::Number), QString());
    QFile earlier(dated);
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    EXPECT_EQ(earlier.readAll(), QByteArray("earlier capture"));
    // The different sizes tell which call wrote which file.
    EXPECT_EQ(QImage(dir.filePath(QStringLiteral("capture-2026-12-15-090507-2.png")), "PNG").size(), QSize(4, 4));
    EXPECT_EQ(QImage(dir.filePath(QStringLiteral("capture-2026-12-15-090507-3.png")), "PNG").size(), QSize(5, 5));
    // Hidden files are counted as well, so a leftover temporary file would make this more than
    // three.
    EXPECT_EQ(dir.entryList(QDir::Files | QDir::Hidden).size(), 3);
}

TEST(CaptureOutput, FilesReadBackPixelForPixel) {
    QTemporaryDir folder;
    // The odd widths make bitmap rows need padding, which ends each row on a multiple of four
    // bytes: 67 pixels of 3 bytes are 201, stored as 204, and 33 palette indexes are stored as 36.
    // The GIF has only 15 pixels, so its colours fit into one table and nothing is approximated.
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
        {"named.gif", Pattern(5, 3), "gif", 32},  // Qt reads GIFs into 32 bits
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = QDir(folder.path()).filePath(QString::fromLatin1(c.name));
        ASSERT_EQ(WriteCapture(c.picture, path, WhenNameTaken::Replace), QString());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // The first bytes show the real format, whatever the file is called.
        EXPECT_TRUE(bytes.startsWith(std::strcmp(c.format, "bmp") == 0   ? "BM"
                                     : std::strcmp(c.format, "gif") == 0 ? "GIF8"
                                                                         : "\x89PNG"));
        const QImage image = QImage::fromData(bytes);
        // A depth of 8 for the palette pictures shows that they were written with their palette
        // and not widened to full colour.
        EXPECT_EQ(image.depth(), c.depth == 24 ? 32 : c.depth);  // Qt reads 24-bit files as RGB32
        ExpectSamePixels(image, c.picture);
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 1)
            << "no temporary file is left beside " << c.name;
        // Removed so that the next case again finds exactly one file in the folder.
        QFile::remove(path);
    }
}

// Without Qt Gui (the program's own start), PNG, bitmap and GIF files come
// from the program's own encoders, exact as well.
TEST(CaptureOutput, WithoutQtGuiPngAndBitmapFilesReadBackPixelForPixel) {
    QTemporaryDir folder;
    const struct {
        const char* name;
        Picture picture;
        const char* magic;
    } cases[] = {
        {"true-colour.png", Pattern(1203, 37), "\x89PNG"},
        {"palette.png", PalettePattern(333, 19), "\x89PNG"},
        {"true-colour.bmp", Pattern(67, 41), "BM"},
        // Fewer than 256 colours, and a palette: exact GIFs.
        {"few-colours.gif", Pattern(15, 11), "GIF8"},
        {"palette.gif", PalettePattern(33, 17), "GIF8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = QDir(folder.path()).filePath(QString::fromLatin1(c.name));
        // Follows the same rule as WriteCapture: an empty string means success.
        ASSERT_EQ(WriteCaptureWithoutQtGui(c.picture, path, WhenNameTaken::Replace), QString());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        EXPECT_TRUE(bytes.startsWith(c.magic));
        ExpectSamePixels(QImage::fromData(bytes), c.picture);
    }
    // A picture without pixels gives a message and must leave no empty.png behind, which the count
    // below confirms.
    EXPECT_FALSE(WriteCaptureWithoutQtGui(Picture(), QDir(folder.path()).filePath(QStringLiteral("empty.png")),
                                          WhenNameTaken::Replace)
                     .isEmpty());
    // The files of the five cases are kept this time, so five is the exact number, hidden files
    // included.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 5) << "nothing else was left";
}

TEST(CaptureOutput, JpegNamesGiveJpegFilesOfThePicturesSize) {
    // JPEG's pixels are an approximation; the format and the size are exact.
    QTemporaryDir folder;
    // Both spellings and both cases of the extension must reach the JPEG encoder.
    for (const char* name : {"shot.jpg", "SHOT.JPEG"}) {
        const QString path = QDir(folder.path()).filePath(QString::fromLatin1(name));
        ASSERT_EQ(WriteCapture(Pattern(67, 41), path, WhenNameTaken::Replace), QString()) << name;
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
    // The missing folder is not made for the caller; the write fails with a message.
    EXPECT_FALSE(WriteCapture(Pattern(4, 4), missingFolder, WhenNameTaken::Replace).isEmpty());
    EXPECT_FALSE(QFile::exists(missingFolder));
    EXPECT_FALSE(WriteCapture(Pattern(4, 4), dir.filePath(QStringLiteral("missing/shot.png")), WhenNameTaken::Replace).isEmpty());

    // A picture without pixels writes nothing, and an existing file stays.
    const QString existing = dir.filePath(QStringLiteral("old.bmp"));
    {
        QFile file(existing);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("old contents");
    }
    // Replace allows the old file to be overwritten, so the empty picture has to be refused before
    // the file is touched.
    EXPECT_FALSE(WriteCapture(Picture(), existing, WhenNameTaken::Replace).isEmpty());
    QFile file(existing);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("old contents"));
    // Listing hidden files too shows that neither failure left a temporary file.
    EXPECT_EQ(dir.entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("old.bmp")});
}

// What can be told before the capture: the name in the first column is
// refused with a message containing the second (nothing for a target that
// can be written).
TEST(CaptureOutput, TargetsAreCheckedBeforeTheCapture) {
    QTemporaryDir folder;
    const QDir dir(folder.path());
    // A blocking open of a pipe for writing waits for a reader, and this one has none, so a check
    // that opened it that way would hang here.
    ASSERT_EQ(mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("pipe.bmp"))).constData(), 0600), 0);
    // A folder whose name looks like a picture's, so the extension alone cannot decide.
    ASSERT_TRUE(dir.mkdir(QStringLiteral("folder.bmp")));
    // Nothing called new.bmp exists, so the row "new.bmp/" is refused for its closing slash alone.
    // The folder has to exist for numbered names as well as for replaced ones.
    const struct {
        QString path;
        WhenNameTaken whenTaken;
        const char* refusal;  // nullptr: accepted
    } cases[] = {
        {dir.filePath(QStringLiteral("new.bmp")), WhenNameTaken::Replace, nullptr},
        {QStringLiteral("-"), WhenNameTaken::Replace, nullptr},
        {dir.filePath(QStringLiteral("capture.bmp")), WhenNameTaken::Number, nullptr},
        {folder.path(), WhenNameTaken::Replace, "is a folder"},
        {dir.filePath(QStringLiteral("folder.bmp")), WhenNameTaken::Replace, "is a folder"},
        {dir.filePath(QStringLiteral("new.bmp/")), WhenNameTaken::Replace, "is a folder"},
        {dir.filePath(QStringLiteral("missing/new.bmp")), WhenNameTaken::Replace, "does not exist"},
        {dir.filePath(QStringLiteral("missing/capture.bmp")), WhenNameTaken::Number, "does not exist"},
        {dir.filePath(QStringLiteral("pipe.bmp")), WhenNameTaken::Replace, "not a plain file"},
        {QStringLiteral("/dev/null"), WhenNameTaken::Replace, "not a plain file"},
    };
    for (const auto& c : cases) {
        const QString problem = CheckCaptureTarget(c.path, c.whenTaken);
        if (c.refusal == nullptr) EXPECT_EQ(problem, QString()) << c.path.toStdString();
        else EXPECT_TRUE(problem.contains(QLatin1String(c.refusal))) << c.path.toStdString() << ": " << problem.toStdString();
    }
    // Only the bare dash means standard output; "./-" is the way to name a file called "-" in the
    // current folder.
    EXPECT_TRUE(IsStandardOutput(QStringLiteral("-")));
    EXPECT_FALSE(IsStandardOutput(QStringLiteral("./-")));
}

// A file or a folder this user may not write is refused before the capture;
// root may write them all, so a child that has given up root checks them.
TEST(CaptureOutput, TargetsThisUserCannotWriteAreRefusedBeforeTheCapture) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root to make files another user cannot write";
    QTemporaryDir folder;
    const QDir dir(folder.path());
    // QTemporaryDir makes a folder only its owner may enter. Opened to everyone, it lets the child
    // reach the items inside, so a refusal comes from the item under test and not from this
    // folder.
    ASSERT_EQ(chmod(QFile::encodeName(folder.path()).constData(), 0777), 0);
    ASSERT_TRUE(dir.mkdir(QStringLiteral("locked")));
    // Others may enter this folder but not create files in it.
    ASSERT_EQ(chmod(QFile::encodeName(dir.filePath(QStringLiteral("locked"))).constData(), 0755), 0);
    {
        QFile readOnly(dir.filePath(QStringLiteral("read-only.bmp")));
        ASSERT_TRUE(readOnly.open(QIODevice::WriteOnly));
    }
    // Others may read this file but not write it.
    ASSERT_EQ(chmod(QFile::encodeName(dir.filePath(QStringLiteral("read-only.bmp"))).constData(), 0644), 0);
    const struct {
        QString path;
        WhenNameTaken whenTaken;
    } cases[] = {
        {dir.filePath(QStringLiteral("read-only.bmp")), WhenNameTaken::Replace},
        {dir.filePath(QStringLiteral("locked/new.bmp")), WhenNameTaken::Replace},
        {dir.filePath(QStringLiteral("locked/capture.bmp")), WhenNameTaken::Number},
    };
    for (const auto& c : cases) {
        // Giving up root cannot be undone, so a child does it for each case, and the parent keeps
        // the rights it needs for the next case and for removing the folder.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The groups go first, because after setuid the process may no longer change them.
            // Status 3 keeps a failed change of user apart from a wrong answer, which is 1.
            if (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0) _exit(3);
            // _exit skips destructors and exit handlers, so the child neither removes the shared
            // temporary folder nor carries on with the test run.
            _exit(CheckCaptureTarget(c.path, c.whenTaken).contains(QLatin1String("Permission denied")) ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // The exit status means something only after a normal exit, hence the order. The message
        // prints the raw value, in which Linux keeps the exit status one byte up: status 3 reads
        // as 768.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << c.path.toStdString() << ": status " << status;
    }
}

}  // namespace
}  // namespace qsc
