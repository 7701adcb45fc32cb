// The desktop portal of a real headless Wayland session (sway,
// xdg-desktop-portal and its wlroots backend): a non-interactive screenshot is
// the output's known background pixel for pixel, and the file the portal
// left in a temporary place is gone afterwards.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>

#include "capture/portal/portal_file.h"
#include "capture/portal/portal_screenshot.h"
#include "platform/image_io/bitmap_image.h"

namespace qsc {
namespace {

TEST(WaylandPortal, DesktopScreenshotIsTheBackgroundPixelForPixel) {
    EXPECT_GE(PortalScreenshotVersion(), 1u);
    const PortalScreenshot shot = TakePortalScreenshot({});
    ASSERT_EQ(shot.outcome, PortalScreenshotOutcome::Taken) << shot.detail.toStdString();
    const bool temporary = IsTemporaryPlace(shot.file);
    const DecodedImage decoded = TakeOverPortalFile(shot.file);
    ASSERT_TRUE(decoded.error.isEmpty()) << decoded.error.toStdString();
    EXPECT_TRUE(temporary) << shot.file.toStdString();
    EXPECT_FALSE(QFile::exists(shot.file));

    const QImage background = QImage(qEnvironmentVariable("QSC_WAYLAND_BACKGROUND")).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(background.isNull());
    const QImage shown = BitmapAsImage(decoded.bitmap, {});
    ASSERT_EQ(shown.size(), background.size());
    int differing = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if ((shown.pixel(x, y) & 0xFFFFFF) != (background.pixel(x, y) & 0xFFFFFF)) ++differing;
    EXPECT_EQ(differing, 0);
}

}  // namespace
}  // namespace qsc
