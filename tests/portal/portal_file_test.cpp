// The portal's picture file: read with the checked reader, removed only when
// it lies in a temporary place.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "platform/portal/portal_file.h"

namespace qsc {
namespace {

QString SavePng(const QString& path) {
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(qRgb(10, 200, 30));
    EXPECT_TRUE(image.save(path, "PNG"));
    return path;
}

// A folder outside every temporary place, removed when it goes: a fresh one
// in the home folder (the build tree may itself lie below /tmp).
class LastingFolder {
public:
    LastingFolder() : dir_(QDir::homePath() + QStringLiteral("/.qsc-portal-file-test-XXXXXX")) {}
    QString Path() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
};

TEST(TemporaryPlace, TellsTemporaryFoldersFromLastingOnes) {
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    EXPECT_TRUE(IsTemporaryPlace(temp.filePath(QStringLiteral("out.png"))));
    EXPECT_TRUE(IsTemporaryPlace(QStringLiteral("/tmp/out.png")));
    EXPECT_TRUE(IsTemporaryPlace(QStringLiteral("/var/tmp/out.png")));
    const LastingFolder lasting;
    EXPECT_FALSE(IsTemporaryPlace(lasting.Path() + QStringLiteral("/out.png")));
    EXPECT_FALSE(IsTemporaryPlace(QStringLiteral("/tmpfoo/out.png")));
    EXPECT_FALSE(IsTemporaryPlace(QStringLiteral("/nonexistent-folder/out.png")));
    // A link in a temporary folder that leads to a lasting folder does not count.
    const QString link = temp.filePath(QStringLiteral("link"));
    ASSERT_TRUE(QFile::link(lasting.Path(), link));
    EXPECT_FALSE(IsTemporaryPlace(link + QStringLiteral("/out.png")));
}

TEST(PortalFile, ATemporaryFileIsReadThenRemoved) {
    QTemporaryDir temp;
    const QString path = SavePng(temp.filePath(QStringLiteral("shot.png")));
    const DecodedImage decoded = TakeOverPortalFile(path);
    ASSERT_TRUE(decoded.error.isEmpty()) << decoded.error.toStdString();
    EXPECT_EQ(decoded.bitmap.width, 8);
    EXPECT_EQ(decoded.bitmap.height, 6);
    EXPECT_FALSE(QFile::exists(path));
}

TEST(PortalFile, AFileInALastingPlaceIsReadAndKept) {
    const LastingFolder lasting;
    const QString path = SavePng(lasting.Path() + QStringLiteral("/kept.png"));
    const DecodedImage decoded = TakeOverPortalFile(path);
    EXPECT_TRUE(decoded.error.isEmpty());
    EXPECT_TRUE(QFile::exists(path));
}

TEST(PortalFile, ADamagedTemporaryFileIsRefusedAndStillRemoved) {
    QTemporaryDir temp;
    const QString path = SavePng(temp.filePath(QStringLiteral("cut.png")));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    file.resize(file.size() - 20);  // IEND and the end of the data are gone
    file.close();
    const DecodedImage decoded = TakeOverPortalFile(path);
    EXPECT_FALSE(decoded.error.isEmpty());
    EXPECT_EQ(decoded.bitmap.width, 0);
    EXPECT_FALSE(QFile::exists(path));
}

}  // namespace
}  // namespace qsc
