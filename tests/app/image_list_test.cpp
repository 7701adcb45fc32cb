// ImageList1 and the window icon: every picture is one of our SVG drawings,
// of its size, and draws something.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include "app/image_list.h"

namespace qsc {
namespace {

// The drawing's file in the source tree, for a ":/icons/..." resource path.
QString SourceFile(const QString& resourcePath) { return QString(QSC_SOURCE_DIR "/resources") + resourcePath.mid(1); }

int PaintedPixels(QSvgRenderer& renderer, QSize size) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    int painted = 0;
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) painted += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
    }
    return painted;
}

TEST(ImageList, HoldsNineteenDistinctDrawingsOf32Pixels) {
    QStringList seen;
    for (int index = 1; index <= ImageList::kCount; ++index) {
        SCOPED_TRACE(index);
        const QString path = ImageList::Path(index);
        ASSERT_TRUE(path.startsWith(":/icons/"));
        EXPECT_FALSE(seen.contains(path));
        seen << path;
        QSvgRenderer renderer(SourceFile(path));
        ASSERT_TRUE(renderer.isValid()) << path.toStdString();
        EXPECT_EQ(renderer.defaultSize(), QSize(32, 32));
        EXPECT_GT(PaintedPixels(renderer, QSize(32, 32)), 32 * 32 / 16) << path.toStdString();
    }
    EXPECT_TRUE(ImageList::Path(0).isEmpty());
    EXPECT_TRUE(ImageList::Path(ImageList::kCount + 1).isEmpty());
}

TEST(ImageList, WindowIconIsA48PixelDrawing) {
    QSvgRenderer renderer(QString(QSC_SOURCE_DIR "/resources/icons/app-icon.svg"));
    ASSERT_TRUE(renderer.isValid());
    EXPECT_EQ(renderer.defaultSize(), QSize(48, 48));
    EXPECT_GT(PaintedPixels(renderer, QSize(48, 48)), 48 * 48 / 4);
}

}  // namespace
}  // namespace qsc
