// Replays the picture loader's fuzzing corpus (tests/fuzz/corpus) with the
// normal build: every seed opens with the pixels Qt's decoders give, and
// every input that once found a fault gets the answer it gets since the
// fault was fixed.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>

#include <map>
#include <string>

#include "platform/image_io/bitmap_image.h"
#include "platform/image_io/image_file_reader.h"

namespace qsc {
namespace {

const QString kCorpus = QStringLiteral(QSC_SOURCE_DIR "/tests/fuzz/corpus/");

QStringList FilesIn(const QString& folder) {
    return QDir(kCorpus + folder).entryList(QDir::Files, QDir::Name);
}

DecodedImage Open(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return ReadImageBytes(file.readAll());
}

TEST(FuzzCorpus, EverySeedOpens) {
    const QStringList seeds = FilesIn("seeds");
    ASSERT_FALSE(seeds.isEmpty()) << "no seeds in " << kCorpus.toStdString();
    for (const QString& name : seeds) {
        const DecodedImage result = Open(kCorpus + "seeds/" + name);
        EXPECT_TRUE(result.error.isEmpty()) << name.toStdString() << ": " << result.error.toStdString();
        EXPECT_GT(result.bitmap.width, 0) << name.toStdString();
        EXPECT_GE(result.bitmap.bits.size(), size_t(result.bitmap.bytesPerLine) * result.bitmap.height)
            << name.toStdString();
    }
}

// The GIF, JPEG and PNG seeds, as other programs write them, show what Qt's
// own decoders make of them (transparency over white): the loader's own PNG
// decoding, and what it leaves out of a GIF and a JPEG, change no pixel.
// (Qt's decoder shifts the fields of a 16-bit bitmap instead of scaling them.)
TEST(FuzzCorpus, EverySeedShowsWhatQtShows) {
    int compared = 0;
    for (const QString& name : FilesIn("seeds")) {
        if (name.endsWith(QLatin1String(".bmp"))) continue;
        QFile file(kCorpus + "seeds/" + name);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        const QImage qt = QImage::fromData(bytes).convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(qt.isNull()) << name.toStdString();
        const DecodedImage result = ReadImageBytes(bytes);
        ASSERT_TRUE(result.error.isEmpty()) << name.toStdString() << ": " << result.error.toStdString();
        ASSERT_EQ(QSize(result.bitmap.width, result.bitmap.height), qt.size()) << name.toStdString();
        for (int y = 0; y < qt.height(); ++y) {
            const auto* row = reinterpret_cast<const uint32_t*>(result.bitmap.bits.data() + y * result.bitmap.bytesPerLine);
            for (int x = 0; x < qt.width(); ++x)
                ASSERT_EQ(row[x] & 0xFFFFFF, OpaqueOverWhite(qt.pixel(x, y)) & 0xFFFFFF)
                    << name.toStdString() << " at " << x << "," << y;
        }
        ++compared;
    }
    EXPECT_GT(compared, 0);
}

TEST(FuzzCorpus, EveryFaultStaysFixed) {
    // What each input gives now: part of the refusal, or "opens W x H".
    const std::map<std::string, std::string> expected = {
        {"bmp-size-overflow.bmp", "2147483647 x 2147483647 pixels, which is too large"},
        {"bmp-rle4-8192-bomb.bmp", "opens 8192 x 8192"},
        {"gif-8192-screen-bomb.gif", "opens 8192 x 8192"},
        {"gif-restore-previous-bomb.gif", "would need 512 MiB"},
        {"gif-0x0.gif", "0 x 0 pixels: it has no pixels"},
        {"jpeg-0x0.jpg", "0 x 0 pixels: it has no pixels"},
        {"jpeg-cut-in-half.jpg", "ends early"},
        {"jpeg-progressive-8192-bomb.jpg", "would need 448 MiB"},
    };
    const QStringList faults = FilesIn("faults");
    ASSERT_FALSE(faults.isEmpty());
    for (const QString& name : faults) {
        const DecodedImage result = Open(kCorpus + "faults/" + name);
        // Pixels or a reason, never both or neither.
        EXPECT_NE(result.error.isEmpty(), result.bitmap.bits.empty()) << name.toStdString();
        const auto wanted = expected.find(name.toStdString());
        if (wanted == expected.end()) continue;  // a fault found later: it must only be answered soundly
        const std::string got = result.error.isEmpty() ? "opens " + std::to_string(result.bitmap.width) + " x " +
                                                             std::to_string(result.bitmap.height)
                                                       : result.error.toStdString();
        EXPECT_NE(got.find(wanted->second), std::string::npos) << name.toStdString() << ": " << got;
    }
}

}  // namespace
}  // namespace qsc
