// The strip-by-strip files of a window: the bitmap holds the same bytes Save
// writes for the picture GrabWindowArea takes, the PNG decodes to exactly its
// colours, whatever the height against the strips; bitmap strips asked for
// from the bottom up, PNG strips from the top down, each row once, each strip
// announced to the window before the one before it is written; a failed
// strip leaves an existing file as it was. Onto a device that cannot seek
// (standard output) the same bytes go in order, and a failed strip is told
// from a refused write.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <algorithm>
#include <cstring>
#include <limits>

#include "capture/x11/capture_windows.h"
#include "capture/x11/desktop_bitmap_file.h"
#include "platform/image_io/bmp_encoder.h"
#include "platform/image_io/png_encoder.h"
#include "support/file_contents.h"

namespace qsc {
namespace {

using test::ReadAll;

// A window whose pixel (x, y) depends on its position only, so strips and a
// whole grab agree; it records the rows it was asked for.
class PatternWindow : public WindowPixelSource {
public:
    bool palette = false;
    bool failFromSecondStrip = false;
    std::vector<std::pair<int32_t, int32_t>> strips;    // top, height
    std::vector<std::pair<int32_t, int32_t>> prepared;  // what PrepareArea announced

    Bitmap CopyArea(bool, int32_t left, int32_t top, int32_t width, int32_t height, bool indices) override {
        strips.emplace_back(top, height);
        if (failFromSecondStrip && strips.size() > 1) return Bitmap();
        Bitmap bitmap = Bitmap::Allocate(width, height, indices ? 8 : 32);
        for (int32_t y = 0; y < height; ++y) {
            uint8_t* row = bitmap.bits.data() + static_cast<size_t>(y) * bitmap.bytesPerLine;
            for (int32_t x = 0; x < width; ++x) {
                const auto X = static_cast<uint32_t>(left + x);
                const auto Y = static_cast<uint32_t>(top + y);
                if (indices) {
                    row[x] = static_cast<uint8_t>(X * 13 + Y * 7);
                } else {
                    const uint32_t colour = (X * 37 & 0xFF) << 16 | (Y * 53 & 0xFF) << 8 | ((X ^ Y) * 11 & 0xFF);
                    std::memcpy(row + 4 * x, &colour, 4);
                }
            }
        }
        return bitmap;
    }
    void PrepareArea(bool, int32_t, int32_t top, int32_t, int32_t height, bool) override {
        prepared.emplace_back(top, height);
    }
    bool IsPaletteDevice() const override { return palette; }
    int PaletteSize() const override { return palette ? 256 : 0; }
    Palette SystemPalette() const override {
        Palette entries(256);
        for (size_t i = 0; i < entries.size(); ++i) {
            entries[i] = PaletteEntry{static_cast<uint8_t>(i), static_cast<uint8_t>(i / 2), 9, 0};
        }
        return entries;
    }
    double DpiX() const override { return 96; }
    double DpiY() const override { return 96; }
};

struct StripCase {
    bool palette;
    int32_t width;
    int extraRows;  // the height: whole strips plus these rows
    int wholeStrips;
};

class StripFile : public testing::TestWithParam<StripCase> {};

TEST_P(StripFile, IsTheFileSaveWritesForTheGrabbedPicture) {
    const StripCase& c = GetParam();
    const int32_t bandRows = BmpBandRows(c.width, c.palette ? 8 : 32);
    const int32_t height = c.wholeStrips * bandRows + c.extraRows;
    ASSERT_GT(height, 0);
    PatternWindow window;
    window.palette = c.palette;
    const Picture picture = GrabWindowArea(window, false, 0, 0, c.width, height);
    const QByteArray expected = EncodeBmp(picture.Pixels(), picture.GetPalette());
    window.strips.clear();

    QTemporaryDir dir;
    const QString path = dir.filePath("desktop.bmp");
    ASSERT_EQ(SaveWindowAreaBitmapFile(window, c.width, height, path), QString());
    EXPECT_TRUE(ReadAll(path) == expected) << "the file differs from Save's";

    // From the bottom up, each row once, never more than a strip at a time.
    int32_t next = height;
    for (const auto& [top, rows] : window.strips) {
        EXPECT_LE(rows, bandRows);
        EXPECT_EQ(top + rows, next);
        next = top;
    }
    EXPECT_EQ(next, 0);
    // Every strip but the first was announced, the last announcement being
    // the top strip.
    ASSERT_FALSE(window.strips.empty());
    EXPECT_EQ(window.prepared, decltype(window.strips)(window.strips.begin() + 1, window.strips.end()));
}

INSTANTIATE_TEST_SUITE_P(
    Heights, StripFile,
    testing::Values(StripCase{false, 37, 1, 0}, StripCase{false, 37, 0, 1}, StripCase{false, 37, 1, 1},
                    StripCase{false, 1203, 5, 2}, StripCase{true, 37, 3, 0}, StripCase{true, 1203, 0, 2},
                    StripCase{true, 3001, 2, 1}));

class PngStripFile : public testing::TestWithParam<StripCase> {};

TEST_P(PngStripFile, DecodesToTheGrabbedPicturesColours) {
    const StripCase& c = GetParam();
    const int32_t bandRows = PngBandRows(c.width, c.palette ? 8 : 32);
    const int32_t height = c.wholeStrips * bandRows + c.extraRows;
    ASSERT_GT(height, 0);
    PatternWindow window;
    window.palette = c.palette;
    const Picture picture = GrabWindowArea(window, false, 0, 0, c.width, height);
    window.strips.clear();

    QTemporaryDir dir;
    const QString path = dir.filePath("desktop.png");
    ASSERT_EQ(SaveWindowAreaPngFile(window, c.width, height, path), QString());
    QImage image;
    ASSERT_TRUE(image.load(path, "PNG"));
    ASSERT_EQ(image.size(), QSize(c.width, height));
    const Bitmap& pixels = picture.Pixels();
    for (int32_t y = 0; y < height; ++y) {
        const uint8_t* row = pixels.bits.data() + static_cast<size_t>(y) * pixels.bytesPerLine;
        for (int32_t x = 0; x < c.width; ++x) {
            QRgb expected = 0;
            if (c.palette) {
                const PaletteEntry& entry = picture.GetPalette()[row[x]];
                expected = qRgb(entry.red, entry.green, entry.blue);
            } else {
                std::memcpy(&expected, row + 4 * x, 4);
                expected |= 0xFF000000u;
            }
            ASSERT_EQ(image.pixel(x, y), expected) << "at " << x << "," << y;
        }
    }

    // From the top down, each row once, never more than a strip at a time;
    // every strip but the first announced before it was asked for.
    int32_t next = 0;
    for (const auto& [top, rows] : window.strips) {
        EXPECT_LE(rows, bandRows);
        EXPECT_EQ(top, next);
        next = top + rows;
    }
    EXPECT_EQ(next, height);
    ASSERT_FALSE(window.strips.empty());
    EXPECT_EQ(window.prepared, decltype(window.strips)(window.strips.begin() + 1, window.strips.end()));
}

INSTANTIATE_TEST_SUITE_P(
    Heights, PngStripFile,
    testing::Values(StripCase{false, 37, 1, 0}, StripCase{false, 37, 0, 1}, StripCase{false, 1203, 5, 2},
                    StripCase{true, 37, 3, 0}, StripCase{true, 3001, 2, 1}));

using SaveArea = QString (*)(WindowPixelSource&, int32_t, int32_t, const QString&, WhenNameTaken);

TEST(StripFileFailure, AStripThatCannotBeReadLeavesTheOldFile) {
    const struct {
        const char* name;
        SaveArea save;
    } formats[] = {{"desktop.bmp", SaveWindowAreaBitmapFile}, {"desktop.png", SaveWindowAreaPngFile}};
    for (const auto& format : formats) {
        SCOPED_TRACE(format.name);
        QTemporaryDir dir;
        const QString path = dir.filePath(format.name);
        {
            QFile old(path);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("old picture");
        }
        PatternWindow window;
        window.failFromSecondStrip = true;
        const int32_t height = 3 * std::max(BmpBandRows(50, 32), PngBandRows(50, 32));
        // Said as a grab that failed, not as a file that could not be written.
        EXPECT_TRUE(format.save(window, 50, height, path, WhenNameTaken::Replace)
                        .contains(QStringLiteral("nothing was captured")));
        EXPECT_EQ(ReadAll(path), QByteArray("old picture"));
        EXPECT_NE(format.save(window, 0, 10, path, WhenNameTaken::Replace), QString()) << "nothing to capture";
        EXPECT_EQ(ReadAll(path), QByteArray("old picture"));
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1) << "no partial file is left";
    }
}

// A device that cannot seek, as standard output or a pipe: it keeps what is
// written, and refuses writes past `room` bytes.
class SequentialSink : public QIODevice {
public:
    explicit SequentialSink(qint64 room = std::numeric_limits<qint64>::max()) : room_(room) {
        open(QIODevice::WriteOnly);
    }
    bool isSequential() const override { return true; }
    QByteArray bytes;

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override {
        if (bytes.size() + size > room_) return -1;
        bytes.append(data, size);
        return size;
    }

private:
    qint64 room_;
};

using SaveAreaOnDevice = StripsWritten (*)(WindowPixelSource&, int32_t, int32_t, QIODevice&);

// Onto a device the strips go in the file's own order: the bytes are the
// file's. A strip that cannot be read is a failed grab; a device that
// refuses a write is not.
TEST(StripDevice, GetsTheFilesBytesInOrder) {
    const struct {
        const char* name;
        SaveArea save;
        SaveAreaOnDevice write;
        bool palette;
        int32_t width;
        int stripsAndSome;  // the height, in the longer of the two formats' strips
    } cases[] = {
        {"desktop.bmp", SaveWindowAreaBitmapFile, WriteWindowAreaBitmap, false, 1203, 2},
        {"palette.bmp", SaveWindowAreaBitmapFile, WriteWindowAreaBitmap, true, 37, 3},
        {"desktop.png", SaveWindowAreaPngFile, WriteWindowAreaPng, false, 1203, 2},
        {"palette.png", SaveWindowAreaPngFile, WriteWindowAreaPng, true, 37, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int bits = c.palette ? 8 : 32;
        const int32_t height = c.stripsAndSome * std::max(BmpBandRows(c.width, bits), PngBandRows(c.width, bits)) + 5;
        QTemporaryDir dir;
        const QString path = dir.filePath(c.name);
        PatternWindow window;
        window.palette = c.palette;
        ASSERT_EQ(c.save(window, c.width, height, path, WhenNameTaken::Replace), QString());
        SequentialSink sink;
        const StripsWritten written = c.write(window, c.width, height, sink);
        EXPECT_TRUE(written.written);
        EXPECT_EQ(written.captureProblem, QString());
        EXPECT_TRUE(sink.bytes == ReadAll(path)) << sink.bytes.size() << " bytes, the file " << ReadAll(path).size();

        PatternWindow failing;
        failing.palette = c.palette;
        failing.failFromSecondStrip = true;
        SequentialSink afterGrab;
        const StripsWritten grabFailed = c.write(failing, c.width, height, afterGrab);
        EXPECT_FALSE(grabFailed.written);
        EXPECT_TRUE(grabFailed.captureProblem.contains(QStringLiteral("nothing was captured")))
            << grabFailed.captureProblem.toStdString();

        SequentialSink full(1000);
        const StripsWritten refused = c.write(window, c.width, height, full);
        EXPECT_FALSE(refused.written);
        EXPECT_EQ(refused.captureProblem, QString()) << "the device is to blame, not the grab";

        SequentialSink nothing;
        const StripsWritten noScreen = c.write(window, 0, height, nothing);
        EXPECT_FALSE(noScreen.written);
        EXPECT_NE(noScreen.captureProblem, QString());
        EXPECT_TRUE(nothing.bytes.isEmpty());
    }
}

}  // namespace
}  // namespace qsc
