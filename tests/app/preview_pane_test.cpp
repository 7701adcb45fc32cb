// PreviewPane offscreen: FitPreviewToPicture puts it at the workspace's origin
// with exactly the picture's size, whatever happens to the windows around it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiArea>
#include <QScrollBar>

#include "app/device_pixels.h"
#include "app/main_window.h"
#include "app/preview_pane.h"
#include "platform/raster/color.h"
#include "platform/screen/screen_scale.h"
#include "platform/screen/units.h"
#include "platform/system_colors.h"

namespace qsc {
namespace {

// A picture whose every pixel differs from its neighbours.
uint32_t PatternPixel(int x, int y) { return 0xFF000000u | static_cast<uint32_t>((x * 7919 + y * 104729) & 0xFFFFFF); }

// Sized at `dpi`: at the screen's device DPI (the default) a picture shows
// one picture pixel per device pixel.
Picture PatternPicture(int width, int height, double dpi = DeviceDpi().x) {
    Bitmap bitmap = Bitmap::Allocate(width, height, 32);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(bitmap.bits.data() + y * bitmap.bytesPerLine);
        for (int x = 0; x < width; ++x) row[x] = PatternPixel(x, y);
    }
    return Picture::Own(std::move(bitmap), {}, dpi, dpi);
}

// What the preview shows, in device pixels, as the screen would get it.
QImage Shown(PreviewPane* preview) {
    return preview->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QRgb Background() { return ToQColor(GetSysColor(COLOR_INACTIVECAPTION)).rgb(); }

// These run at scale factors 1, 1.5 and 2 (QT_SCALE_FACTOR, tests/CMakeLists.txt).
class PreviewPixels : public testing::TestWithParam<QSize> {};

TEST_P(PreviewPixels, ShowTheFittedPictureOneToOneAndTheBackgroundBeyondIt) {
    MainWindow window;
    window.show();
    const QSize size = GetParam();
    const Picture picture = PatternPicture(size.width(), size.height());
    window.Preview()->SetPicture(picture);
    window.FitPreviewToPicture();
    QApplication::processEvents();
    const qreal ratio = window.Preview()->devicePixelRatioF();
    EXPECT_EQ(window.Preview()->DeviceSize(), size) << "ratio " << ratio;
    EXPECT_EQ(window.Preview()->geometry(), QRect(QPoint(0, 0), LogicalSizeCovering(size, ratio)));
    const QImage shown = Shown(window.Preview());
    ASSERT_GE(shown.width(), size.width());
    ASSERT_GE(shown.height(), size.height());
    const QRgb background = Background();
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const QRgb expected = (x < size.width() && y < size.height()) ? PatternPixel(x, y) : background;
            ASSERT_EQ(shown.pixel(x, y), expected) << x << "," << y << " ratio " << ratio;
        }
    }
    // Saving a capture writes the picture itself: no copy is made of it.
    EXPECT_EQ(window.Preview()->ShownImage().Pixels().bits.data(), picture.Pixels().bits.data());
}

TEST_P(PreviewPixels, ShowTheBackgroundWhereTheWindowIsLargerThanThePicture) {
    // A picture of half the screen's DPI gets a window of twice its pixels.
    MainWindow window;
    window.show();
    const QSize size = GetParam();
    window.Preview()->SetPicture(PatternPicture(size.width(), size.height(), DeviceDpi().x / 2));
    window.FitPreviewToPicture();
    QApplication::processEvents();
    const QSize deviceSize = window.Preview()->DeviceSize();
    ASSERT_EQ(deviceSize, size * 2);
    const QImage shown = Shown(window.Preview());
    const Picture surface = window.Preview()->ShownImage();
    ASSERT_EQ(QSize(surface.PixelWidth(), surface.PixelHeight()), deviceSize);
    const Bitmap& saved = surface.Pixels();
    const auto savedPixel = [&saved](QPoint p) {
        return reinterpret_cast<const uint32_t*>(saved.bits.data() + p.y() * saved.bytesPerLine)[p.x()] | 0xFF000000u;
    };
    const QRgb background = Background();
    for (const QPoint beyond : {QPoint(size.width(), 0), QPoint(0, size.height()),
                                QPoint(deviceSize.width() - 1, deviceSize.height() - 1)}) {
        EXPECT_EQ(shown.pixel(beyond), background) << beyond.x() << "," << beyond.y();
        EXPECT_EQ(savedPixel(beyond), background) << beyond.x() << "," << beyond.y();
    }
    for (const QPoint inside : {QPoint(0, 0), QPoint(size.width() - 1, size.height() - 1)}) {
        EXPECT_EQ(shown.pixel(inside), PatternPixel(inside.x(), inside.y())) << inside.x() << "," << inside.y();
        EXPECT_EQ(savedPixel(inside), PatternPixel(inside.x(), inside.y())) << inside.x() << "," << inside.y();
    }
}

// Odd sizes fall between logical pixels at 1.5 and 2.
INSTANTIATE_TEST_SUITE_P(Sizes, PreviewPixels,
                         testing::Values(QSize(1, 1), QSize(3, 2), QSize(300, 200), QSize(641, 479),
                                         QSize(1600, 1000)));

TEST(Preview, IsCreatedEmptyAndZeroSizedByTheFirstResize) {
    MainWindow window;
    window.show();
    QApplication::processEvents();
    EXPECT_TRUE(window.Preview()->isVisible());
    EXPECT_EQ(window.Preview()->geometry(), QRect(0, 0, 0, 0));
    EXPECT_EQ(window.Preview()->GetPicture().Handle(), 0u);
    EXPECT_TRUE(window.Preview()->windowFlags().testFlag(Qt::FramelessWindowHint));
}

TEST(Preview, LargerThanTheWorkspaceScrollsTheWorkspaceAndKeepsItsSize) {
    MainWindow window;
    window.show();
    window.Preview()->SetPicture(PatternPicture(2000, 1500));
    window.FitPreviewToPicture();
    QApplication::processEvents();
    QMdiArea* workspace = window.Workspace();
    EXPECT_GT(workspace->horizontalScrollBar()->maximum(), 0);
    EXPECT_GT(workspace->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(window.Preview()->geometry(), QRect(0, 0, 2000, 1500));
    // Scrolled, the preview still sits at the workspace's origin.
    workspace->horizontalScrollBar()->setValue(150);
    window.FitPreviewToPicture();
    EXPECT_EQ(window.Preview()->geometry(), QRect(-150, 0, 2000, 1500));
}

TEST(Preview, ComesBackToThePictureAfterMovesResizesAndActivation) {
    MainWindow window;
    window.show();
    window.Preview()->SetPicture(PatternPicture(120, 90));
    window.FitPreviewToPicture();
    QApplication::processEvents();
    window.Preview()->setGeometry(40, 30, 500, 20);  // the resize handler refits
    EXPECT_EQ(window.Preview()->geometry(), QRect(0, 0, 120, 90));
    window.Preview()->move(40, 30);
    window.resize(window.size() + QSize(60, 40));  // the main window's resize refits
    QApplication::processEvents();
    EXPECT_EQ(window.Preview()->geometry(), QRect(0, 0, 120, 90));
    window.Preview()->move(40, 30);
    window.Workspace()->setActiveSubWindow(nullptr);
    window.Workspace()->setActiveSubWindow(window.Preview());  // activation refits
    EXPECT_EQ(window.Preview()->geometry(), QRect(0, 0, 120, 90));
}

TEST(Preview, DrawsAPalettePictureInItsPaletteColours) {
    Bitmap bitmap = Bitmap::Allocate(2, 1, 8);
    bitmap.bits[0] = 0;
    bitmap.bits[1] = 255;
    Palette palette(256);
    palette[0] = {10, 20, 30, 0};
    palette[255] = {200, 150, 100, 0};
    MainWindow window;
    window.show();
    window.Preview()->SetPicture(Picture::Own(std::move(bitmap), std::move(palette), 96, 96));
    window.FitPreviewToPicture();
    QApplication::processEvents();
    const QImage shown = Shown(window.Preview());
    EXPECT_EQ(shown.pixel(0, 0), qRgb(10, 20, 30));
    EXPECT_EQ(shown.pixel(1, 0), qRgb(200, 150, 100));
    // Its surface, as a capture would be saved, is 32-bit in the same colours.
    const Picture surface = window.Preview()->ShownImage();
    ASSERT_EQ(surface.Pixels().bitsPerPixel, 32);
    ASSERT_EQ(QSize(surface.PixelWidth(), surface.PixelHeight()), QSize(2, 1));
    const auto* row = reinterpret_cast<const uint32_t*>(surface.Pixels().bits.data());
    EXPECT_EQ(row[0] & 0xFFFFFFu, qRgb(10, 20, 30) & 0xFFFFFFu);
    EXPECT_EQ(row[1] & 0xFFFFFFu, qRgb(200, 150, 100) & 0xFFFFFFu);
}

}  // namespace
}  // namespace qsc
