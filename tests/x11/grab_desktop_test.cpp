// GrabDesktop and the X11 pixel source against the private X session: a
// known pattern on the root window comes back pixel for pixel, through shared
// memory and through plain GetImage alike, and what lies off the screen is black.
#include <gtest/gtest.h>

#include "capture/x11/capture_windows.h"
#include "capture/x11/x11_window_source.h"
#include "platform/screen/screen_measures.h"
#include "x11/grab_support.h"

namespace qsc {
namespace {

// Each test starts with a seeded pattern on the root window and ends with the root cleared to
// black. The tests read the screen back through GrabDesktop, GrabWindowArea or a source's own
// CopyArea. They check the pixels either against the pattern worked out again from the same seed
// or against a second source reading the same area. Sources on their own connections see the
// pattern too, because painting waits for the server to finish before it returns.
class GrabDesktopOnX11 : public testing::Test {
protected:
    void SetUp() override {
        display_ = X11Display::ForApplication();
        ASSERT_NE(display_, nullptr);
        test::PaintRootPattern(*display_, kSeed);
    }
    void TearDown() override {
        // GoogleTest runs TearDown even after a fatal failure in SetUp, so the display may still
        // be null here.
        if (display_ != nullptr) test::ClearRootPattern(*display_);
    }

    static constexpr uint32_t kSeed = 3;
    std::shared_ptr<X11Display> display_;
};

TEST_F(GrabDesktopOnX11, CapturesTheRootPatternPixelForPixel) {
    const Picture picture = GrabDesktop();
    const int32_t width = display_->Screen().width_in_pixels;
    const int32_t height = display_->Screen().height_in_pixels;
    ASSERT_EQ(picture.PixelWidth(), width);
    ASSERT_EQ(picture.PixelHeight(), height);
    EXPECT_FALSE(picture.HasPalette());  // a true-colour screen
    EXPECT_EQ(test::PatternMismatches(picture, kSeed, 0, 0, width, height), 0);
    const Dpi dpi = ReadPrimaryScreen().dpi;
    // The logical size follows from the pixels with each axis's own dpi, so the two axes are
    // checked separately.
    EXPECT_EQ(picture.Width(), PixelsToHimetric(width, dpi.x));
    EXPECT_EQ(picture.Height(), PixelsToHimetric(height, dpi.y));
}

TEST_F(GrabDesktopOnX11, SharedMemoryAndGetImageGiveTheSamePixels) {
    // Both sources get connections of their own, so that turning shared memory off for one leaves
    // the other and the application's display alone.
    auto shm = X11Display::Connect();
    auto plain = X11Display::Connect();
    ASSERT_TRUE(shm && plain);
    ASSERT_TRUE(shm->ShmEnabled()) << "the test server offers MIT-SHM";
    plain->SetShmEnabled(false);
    // The source takes over the pointer below; this plain one stays valid as long as shmSource
    // lives, which is until the test ends.
    const X11Display* shmDisplay = shm.get();
    X11WindowSource shmSource(std::move(shm), display_->Root());
    X11WindowSource plainSource(std::move(plain), display_->Root());
    const int32_t width = display_->Screen().width_in_pixels;
    const int32_t height = display_->Screen().height_in_pixels;
    struct Area {
        int32_t left, top, width, height;
    };
    // The whole screen, an inner area of odd width, one reaching 60 pixels past both the right and
    // bottom edges (100 - 40 and 90 - 30), and a single pixel.
    const Area areas[] = {{0, 0, width, height}, {17, 5, 301, 77}, {width - 40, height - 30, 100, 90}, {0, 0, 1, 1}};
    for (const Area& a : areas) {
        const Picture viaShm = GrabWindowArea(shmSource, false, a.left, a.top, a.width, a.height);
        const Picture viaGetImage = GrabWindowArea(plainSource, false, a.left, a.top, a.width, a.height);
        SCOPED_TRACE(testing::Message() << a.left << "," << a.top << " " << a.width << "x" << a.height);
        ASSERT_EQ(viaShm.PixelWidth(), a.width);
        // Compares the raw bytes, so the padding byte of each pixel must agree as well as its
        // colour.
        EXPECT_TRUE(viaShm.Pixels().bits == viaGetImage.Pixels().bits);
        EXPECT_EQ(viaShm.Pixels().bytesPerLine, viaGetImage.Pixels().bytesPerLine);
    }
    EXPECT_TRUE(shmDisplay->ShmEnabled()) << "shared memory was refused, so both grabs used GetImage";
}

// A grab started ahead gives the pixels of the area it was started for; an
// area other than the one announced is read as if nothing had been.
TEST_F(GrabDesktopOnX11, AnAreaReadAheadGivesTheSamePixels) {
    X11WindowSource ahead(display_, display_->Root());
    // This source is never told of an area ahead, so its copies serve as the reference.
    X11WindowSource plain(X11Display::Connect(), display_->Root());
    const int32_t width = display_->Screen().width_in_pixels;
    const int32_t height = display_->Screen().height_in_pixels;
    const auto same = [&](int32_t left, int32_t top, int32_t w, int32_t h) {
        const Bitmap got = ahead.CopyArea(false, left, top, w, h, false);
        const Bitmap expected = plain.CopyArea(false, left, top, w, h, false);
        return got.width == w && got.height == h && got.bits == expected.bits;
    };
    ahead.PrepareArea(false, 0, height - 40, width, 40, false);
    EXPECT_TRUE(same(0, height - 40, width, 40)) << "the area announced";
    // The order matters: a different area is read between the announcement and the announced area,
    // and neither copy may get the other's pixels.
    ahead.PrepareArea(false, 0, height - 80, width, 40, false);
    EXPECT_TRUE(same(3, 7, 120, 33)) << "another area than the one announced";
    EXPECT_TRUE(same(0, height - 80, width, 40)) << "the announced area, asked for later";
    // Only 10 of the 50 columns lie on the screen.
    ahead.PrepareArea(false, width - 10, 0, 50, 20, false);  // reaches off the screen
    EXPECT_TRUE(same(width - 10, 0, 50, 20));
}

TEST_F(GrabDesktopOnX11, PixelsOffTheScreenAreBlack) {
    X11WindowSource desktop(display_, display_->Root());
    const int32_t width = display_->Screen().width_in_pixels;
    const int32_t height = display_->Screen().height_in_pixels;
    // The screen's corner lands at (10, 20) in the picture, so picture pixel (12, 25) must show
    // pattern pixel (2, 5).
    const Picture picture = GrabWindowArea(desktop, false, -10, -20, 50, 60);
    ASSERT_EQ(picture.PixelWidth(), 50);
    ASSERT_EQ(picture.PixelHeight(), 60);
    for (int32_t y = 0; y < 60; ++y) {
        for (int32_t x = 0; x < 50; ++x) {
            const uint32_t expected =
                (x < 10 || y < 20) ? 0xFF000000u : 0xFF000000u | test::PatternColour(kSeed, x - 10, y - 20);
            // Stops at the first wrong pixel instead of reporting up to 3000 of them.
            ASSERT_EQ(test::PixelOf(picture, x, y), expected) << x << "," << y;
        }
    }
    // Beyond the bottom-right corner as well.
    const Picture corner = GrabWindowArea(desktop, false, width - 2, height - 1, 4, 3);
    // Only the first two pixels of the top row are on the screen; (1, 0) is the screen's last
    // pixel, (2, 0) lies just right of it and (0, 1) just below the screen.
    EXPECT_EQ(test::PixelOf(corner, 1, 0), 0xFF000000u | test::PatternColour(kSeed, width - 1, height - 1));
    EXPECT_EQ(test::PixelOf(corner, 2, 0), 0xFF000000u);
    EXPECT_EQ(test::PixelOf(corner, 0, 1), 0xFF000000u);
}

TEST_F(GrabDesktopOnX11, ZeroAndNegativeSizesGiveAPictureWithoutPixels) {
    X11WindowSource desktop(display_, display_->Root());
    const int32_t sizes[][2] = {{0, 0}, {0, 10}, {10, 0}, {-5, 10}, {10, -5}};
    for (const auto& size : sizes) {
        const Picture picture = GrabWindowArea(desktop, false, 3, 3, size[0], size[1]);
        // An empty area still yields a picture with a handle; only its pixel data is missing.
        EXPECT_NE(picture.Handle(), 0u);
        EXPECT_TRUE(picture.Pixels().bits.empty());
    }
}

}  // namespace
}  // namespace qsc
