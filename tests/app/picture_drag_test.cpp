// PictureDrag: what a drag of the picture hands to another program, and the
// private folder of its files.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>

#include <sys/stat.h>

#include <cstdlib>

#include "app/picture_drag.h"

namespace qsc {
namespace {

QImage Pattern(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        // Neighbouring pixels get different colours, so a shifted or mirrored picture is noticed.
        // Pixel (1, 0) is 0xFF001EEF and pixel (0, 1) is 0xFF019919; the mask keeps the sum within
        // the 24 colour bits under a full alpha.
        for (int x = 0; x < width; ++x) image.setPixel(x, y, 0xFF000000u | ((x * 7919 + y * 104729) & 0xFFFFFF));
    }
    return image;
}

void ExpectSamePixels(const QImage& got, const QImage& expected) {
    // The size comes first because the loops read `got` at the coordinates of `expected`.
    // Converting to RGB32 then gives both images the same full alpha, so whole pixels can be
    // compared.
    ASSERT_EQ(got.size(), expected.size());
    const QImage rgb = got.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) ASSERT_EQ(rgb.pixel(x, y), expected.pixel(x, y)) << x << "," << y;
    }
}

// A runtime folder of the test's own, as XDG_RUNTIME_DIR names it.
class DragFolder : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(runtime_.isValid());
        const QByteArray before = qgetenv("XDG_RUNTIME_DIR");
        // An unset variable and an empty one both read as empty bytes, so this flag is what lets
        // TearDown tell whether to restore a value or remove the variable.
        hadRuntime_ = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR");
        before_ = before;
        qputenv("XDG_RUNTIME_DIR", runtime_.path().toLocal8Bit());
    }
    void TearDown() override {
        if (hadRuntime_) qputenv("XDG_RUNTIME_DIR", before_);
        else qunsetenv("XDG_RUNTIME_DIR");
    }
    QTemporaryDir runtime_;
    QByteArray before_;
    bool hadRuntime_ = false;
};

TEST_F(DragFolder, OffersThePngAndAFileOfItInAFolderOfThisUserAlone) {
    const QImage picture = Pattern(97, 31);
    // Declared outside the block because it is needed after `drag` is destroyed at the block's
    // end, when the folder must be gone.
    QString folderPath;
    {
        PictureDrag drag;
        QString error;
        const std::unique_ptr<QMimeData> data = drag.MakeData(picture, &error);
        ASSERT_NE(data, nullptr) << error.toStdString();
        EXPECT_TRUE(data->hasFormat("image/png"));
        EXPECT_TRUE(data->hasFormat("text/uri-list"));
        QImage fromPng;
        ASSERT_TRUE(fromPng.loadFromData(data->data("image/png"), "PNG"));
        ExpectSamePixels(fromPng, picture);

        ASSERT_EQ(data->urls().size(), 1);
        const QString file = data->urls().front().toLocalFile();
        folderPath = drag.FolderPath();
        // Together these two checks fix the layout: the file lies directly in the drag's folder,
        // and that folder directly in the runtime folder.
        EXPECT_EQ(QFileInfo(file).absolutePath(), folderPath);
        EXPECT_EQ(QFileInfo(folderPath).absolutePath(), runtime_.path());
        EXPECT_TRUE(file.endsWith(".png"));
        QFile written(file);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        // The file must hold the very bytes offered as image/png, not just an equal picture
        // encoded again.
        EXPECT_EQ(written.readAll(), data->data("image/png"));
        struct stat folderStat {};
        ASSERT_EQ(stat(QFile::encodeName(folderPath).constData(), &folderStat), 0);
        // The mask drops the file type and keeps the permission, set-id and sticky bits, so 0700
        // means full access for the owner and nothing for group or others.
        EXPECT_EQ(folderStat.st_mode & 07777, 0700u);

        // A second drag gets a file of its own; the first stays as it was.
        const std::unique_ptr<QMimeData> second = drag.MakeData(Pattern(5, 5), &error);
        ASSERT_NE(second, nullptr) << error.toStdString();
        EXPECT_NE(second->urls().front().toLocalFile(), file);
        QImage first(file);
        ExpectSamePixels(first, picture);
    }
    // Gone with everything in it once the drag's owner is.
    EXPECT_FALSE(QFileInfo::exists(folderPath));
}

TEST_F(DragFolder, UsesTheTemporaryFolderWithoutARuntimeFolder) {
    // SetUp has already saved the earlier value, so TearDown restores it whatever this test does
    // to the variable.
    qunsetenv("XDG_RUNTIME_DIR");
    PictureDrag drag;
    QString error;
    ASSERT_NE(drag.MakeData(Pattern(3, 2), &error), nullptr) << error.toStdString();
    EXPECT_EQ(QFileInfo(drag.FolderPath()).absolutePath(), QFileInfo(QDir::tempPath()).absoluteFilePath());
}

}  // namespace
}  // namespace qsc
