// The whole 8-bit PseudoColor screen written strip by strip into a PNG (and a
// bitmap) file: decoded by Qt, every pixel is the colormap's colour of the
// index the screen shows, the PNG keeping the indices with the palette.
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

#include "capture/x11/capture_windows.h"
#include "capture/x11/desktop_bitmap_file.h"
#include "x11/grab_support.h"

namespace qsc {
namespace {

TEST(DesktopFileOnPaletteScreen, HoldsExactlyTheColoursTheScreenShows) {
    const std::shared_ptr<X11Display> display = X11Display::ForApplication();
    ASSERT_NE(display, nullptr);
    ASSERT_EQ(display->Screen().root_depth, 8) << "the 8-bit session";
    constexpr uint32_t kSeed = 11;
    test::PaintRootPattern(*display, kSeed);
    // The root goes back to black however the test ends.
    const std::shared_ptr<void> clear(nullptr, [display](void*) { test::ClearRootPattern(*display); });
    const Picture screen = GrabDesktop();
    ASSERT_EQ(test::PatternMismatches(screen, kSeed, 0, 0, 640, 480), 0);
    const Palette& palette = screen.GetPalette();
    ASSERT_EQ(palette.size(), 256u);

    QTemporaryDir dir;
    const struct {
        const char* name;
        QString (*save)(const QString&, WhenNameTaken);
        QImage::Format format;  // how Qt reads the file
    } files[] = {{"desktop.png", SaveDesktopPngFile, QImage::Format_Indexed8},
                 {"desktop.bmp", SaveDesktopBitmapFile, QImage::Format_Indexed8}};
    for (const auto& file : files) {
        SCOPED_TRACE(file.name);
        const QString path = dir.filePath(QString::fromLatin1(file.name));
        ASSERT_EQ(file.save(path, WhenNameTaken::Replace), QString());
        QImage image;
        ASSERT_TRUE(image.load(path));
        ASSERT_EQ(image.size(), QSize(640, 480));
        EXPECT_EQ(image.format(), file.format);
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x) {
                const PaletteEntry& entry = palette[test::PixelOf(screen, x, y)];
                ASSERT_EQ(image.pixel(x, y), qRgb(entry.red, entry.green, entry.blue)) << "at " << x << "," << y;
            }
    }
}

}  // namespace
}  // namespace qsc
