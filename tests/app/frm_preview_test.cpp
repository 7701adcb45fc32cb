// frmPreview offscreen: FitPreviewToPicture puts it at the workspace's origin
// with exactly the picture's size, whatever happens to the windows around it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiArea>
#include <QScrollBar>

#include "app/frm_main.h"
#include "app/frm_preview.h"

namespace qsc {
namespace {

// A picture whose every pixel differs from its neighbours.
Picture PatternPicture(int width, int height) {
    Bitmap bitmap = Bitmap::Allocate(width, height, 32);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(bitmap.bits.data() + y * bitmap.bytesPerLine);
        // The top byte is fixed at 0xFF, so each pixel is opaque and can be compared directly with
        // what QImage::pixel returns. The mask keeps the sum out of that byte; (1, 0) gives
        // 0xFF000000 plus 7919.
        for (int x = 0; x < width; ++x) row[x] = 0xFF000000u | static_cast<uint32_t>((x * 7919 + y * 104729) & 0xFFFFFF);
    }
    // The empty braces are the palette, which 32-bit pixels do not need.
    return Picture::Own(std::move(bitmap), {}, 96, 96);
}

// The parameter is the picture's size; each size runs as a test of its own with a new main window.
class PreviewFit : public testing::TestWithParam<QSize> {};

TEST_P(PreviewFit, PutsThePictureUnscaledAtTheOrigin) {
    frmMain window;
    window.show();
    const QSize size = GetParam();
    const Picture picture = PatternPicture(size.width(), size.height());
    window.Preview()->SetPicture(picture);
    // The picture is set first, since the fit takes its size from it.
    window.FitPreviewToPicture();
    QApplication::processEvents();
    EXPECT_EQ(window.Preview()->geometry(), QRect(QPoint(0, 0), size));
    const QImage& image = window.Preview()->Image();
    // Asserted before the loop, so that no pixel is read outside the image.
    ASSERT_EQ(image.size(), size);
    const Bitmap& pixels = picture.Pixels();
    for (int y = 0; y < size.height(); ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(pixels.bits.data() + y * pixels.bytesPerLine);
        // Alpha is compared along with the colour, so a picture that was scaled, shifted or
        // blended fails at the first differing pixel.
        for (int x = 0; x < size.width(); ++x) ASSERT_EQ(image.pixel(x, y), row[x]) << x << "," << y;
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, PreviewFit,
                         testing::Values(QSize(1, 1), QSize(3, 2), QSize(300, 200), QSize(641, 479),
                                         QSize(1600, 1000)));

// No picture is set and no fit is called here; showing the window has to bring the preview to this
// state.
TEST(Preview, IsCreatedEmptyAndZeroSizedByTheFirstResize) {
    frmMain window;
    window.show();
    QApplication::processEvents();
    EXPECT_TRUE(window.Preview()->isVisible());
    EXPECT_EQ(window.Preview()->geometry(), QRect(0, 0, 0, 0));
    EXPECT_EQ(window.Preview()->GetPicture().Handle(), 0u);
    EXPECT_TRUE(window.Preview()->windowFlags().testFlag(Qt::FramelessWindowHint));
}

TEST(Preview, LargerThanTheWorkspaceScrollsTheWorkspaceAndKeepsItsSize) {
    frmMain window;
    window.show();
    window.Preview()->SetPicture(PatternPicture(2000, 1500));
    window.FitPreviewToPicture();
    QApplication::processEvents();
    QMdiArea* workspace = window.Workspace();
    // A maximum above 0 also makes the later scroll to 150 possible, as a scroll bar limits its
    // value to its range.
    EXPECT_GT(workspace->horizontalScrollBar()->maximum(), 0);
    EXPECT_GT(workspace->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(window.Preview()->geometry(), QRect(0, 0, 2000, 1500));
    // Scrolled, the preview still sits at the workspace's origin.
    workspace->horizontalScrollBar()->setValue(150);
    window.FitPreviewToPicture();
    // The geometry is relative to the visible part of the workspace, so the origin lies at -150
    // once it is scrolled 150 to the right.
    EXPECT_EQ(window.Preview()->geometry(), QRect(-150, 0, 2000, 1500));
}

TEST(Preview, ComesBackToThePictureAfterMovesResizesAndActivation) {
    frmMain window;
    window.show();
    window.Preview()->SetPicture(PatternPicture(120, 90));
    window.FitPreviewToPicture();
    QApplication::processEvents();
    // Events are not processed before the check, so the refit has to happen within this call.
    window.Preview()->setGeometry(40, 30, 500, 20);  // the resize handler refits
    EXPECT_EQ(window.Preview()->geometry(), QRect(0, 0, 120, 90));
    // A move leaves the size alone, so the resize handler does not undo it; the preview stays
    // displaced until the main window is resized.
    window.Preview()->move(40, 30);
    window.resize(window.size() + QSize(60, 40));  // the main window's resize refits
    QApplication::processEvents();
    EXPECT_EQ(window.Preview()->geometry(), QRect(0, 0, 120, 90));
    window.Preview()->move(40, 30);
    // Deactivated first, because activating the window that is already active would change nothing
    // and cause no refit.
    window.Workspace()->setActiveSubWindow(nullptr);
    window.Workspace()->setActiveSubWindow(window.Preview());  // activation refits
    EXPECT_EQ(window.Preview()->geometry(), QRect(0, 0, 120, 90));
}

TEST(Preview, DrawsAPalettePictureInItsPaletteColours) {
    // With 8 bits a pixel is an index into the palette; the two pixels use its first and last
    // entries, 0 and 255.
    Bitmap bitmap = Bitmap::Allocate(2, 1, 8);
    bitmap.bits[0] = 0;
    bitmap.bits[1] = 255;
    // All 256 entries are needed for index 255 to be valid.
    Palette palette(256);
    palette[0] = {10, 20, 30, 0};
    palette[255] = {200, 150, 100, 0};
    frmMain window;
    window.show();
    window.Preview()->SetPicture(Picture::Own(std::move(bitmap), std::move(palette), 96, 96));
    window.FitPreviewToPicture();
    const QImage& image = window.Preview()->Image();
    ASSERT_EQ(image.size(), QSize(2, 1));
    // The entry's first three values come out as red, green and blue; all three differ, so a
    // swapped order would show.
    EXPECT_EQ(image.pixel(0, 0), qRgb(10, 20, 30));
    EXPECT_EQ(image.pixel(1, 0), qRgb(200, 150, 100));
}

}  // namespace
}  // namespace qsc
