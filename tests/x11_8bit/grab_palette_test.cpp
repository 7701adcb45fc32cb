// Captures on an 8-bit PseudoColor screen: the Picture holds the colormap
// indices the screen shows and the 256 colours of the colormap.
#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include "capture/x11/capture_windows.h"
#include "capture/x11/x11_cursor_image.h"
#include "capture/x11/x11_window_source.h"
#include "x11/grab_support.h"

namespace qsc {
namespace {

// Each test runs against a root window painted with a pattern derived from kSeed, and the helpers
// recompute the expected index of a pixel from the same seed. A test that paints something itself
// therefore needs a seed of its own.
class GrabOnPaletteScreen : public testing::Test {
protected:
    void SetUp() override {
        display_ = X11Display::ForApplication();
        ASSERT_NE(display_, nullptr);
        // The tests compare pixel values as colormap indices, which holds only where a pixel is an
        // index of 8 bits.
        ASSERT_EQ(display_->Screen().root_depth, 8) << "the 8-bit session";
        test::PaintRootPattern(*display_, kSeed);
    }
    void TearDown() override {
        // GoogleTest runs TearDown even after a fatal failure in SetUp, so the display may still
        // be null here.
        if (display_ != nullptr) test::ClearRootPattern(*display_);
    }

    static constexpr uint32_t kSeed = 5;
    std::shared_ptr<X11Display> display_;
};

TEST_F(GrabOnPaletteScreen, DesktopCarriesIndicesAndTheColormap) {
    // Give a few colormap cells colours of our own, to find them in the palette.
    xcb_connection_t* c = display_->Connection();
    const xcb_colormap_t colormap = display_->Screen().default_colormap;
    xcb_alloc_color_cells_reply_t* cells =
        xcb_alloc_color_cells_reply(c, xcb_alloc_color_cells(c, 0, colormap, 3, 0), nullptr);
    ASSERT_NE(cells, nullptr);
    // The loops below read pixels[0] to pixels[2], so a reply with fewer cells must stop the test.
    ASSERT_EQ(xcb_alloc_color_cells_pixels_length(cells), 3);
    const uint32_t* pixels = xcb_alloc_color_cells_pixels(cells);
    const PaletteEntry colours[3] = {{0x12, 0x34, 0x56, 0}, {0xFE, 0x00, 0x80, 0}, {0x01, 0xC0, 0xFF, 0}};
    xcb_coloritem_t items[3];
    for (int i = 0; i < 3; ++i) {
        // X colour channels have 16 bits. Multiplying by 257 repeats the byte in both halves: 0x12
        // becomes 0x1212 and 0xFF becomes 0xFFFF, so the high byte is the original value.
        items[i] = xcb_coloritem_t{pixels[i], static_cast<uint16_t>(colours[i].red * 257),
                                   static_cast<uint16_t>(colours[i].green * 257),
                                   static_cast<uint16_t>(colours[i].blue * 257),
                                   XCB_COLOR_FLAG_RED | XCB_COLOR_FLAG_GREEN | XCB_COLOR_FLAG_BLUE, 0};
    }
    xcb_store_colors(c, colormap, 3, items);

    const Picture picture = GrabDesktop();
    ASSERT_EQ(picture.PixelWidth(), 640);
    ASSERT_EQ(picture.PixelHeight(), 480);
    EXPECT_EQ(picture.Pixels().bitsPerPixel, 8);
    ASSERT_TRUE(picture.HasPalette());
    ASSERT_EQ(picture.GetPalette().size(), 256u);
    // The server chooses which cells it hands out, so the palette is looked up by the allocated
    // pixel value and not by i.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(picture.GetPalette()[pixels[i]], colours[i]) << "cell " << pixels[i];
    const auto black = display_->Screen().black_pixel;
    const auto white = display_->Screen().white_pixel;
    EXPECT_EQ(picture.GetPalette()[black], (PaletteEntry{0, 0, 0, 0}));
    EXPECT_EQ(picture.GetPalette()[white], (PaletteEntry{255, 255, 255, 0}));
    // Storing colours changes what the cells look like, not the indices on the screen, so the
    // pattern must still match.
    EXPECT_EQ(test::PatternMismatches(picture, kSeed, 0, 0, 640, 480), 0);

    // pixels points into the reply, so the cells go back to the server before the reply is freed.
    xcb_free_colors(c, colormap, 0, 3, pixels);
    std::free(cells);
}

TEST_F(GrabOnPaletteScreen, SharedMemoryAndGetImageAgreeAndOffScreenIsBlack) {
    auto shm = X11Display::Connect();
    auto plain = X11Display::Connect();
    ASSERT_TRUE(shm && plain);
    // Two separate connections are used so that shared memory can be turned off for one and left
    // alone on the other.
    plain->SetShmEnabled(false);
    X11WindowSource shmSource(std::move(shm), display_->Root());
    X11WindowSource plainSource(std::move(plain), display_->Root());
    // The area overhangs the 640x480 screen on every side. Columns run from -3 to 642 and rows
    // from -2 to 482, which leaves 3 pixels left and right, 2 above and 3 below.
    const Picture viaShm = GrabWindowArea(shmSource, false, -3, -2, 646, 485);
    const Picture viaGetImage = GrabWindowArea(plainSource, false, -3, -2, 646, 485);
    EXPECT_TRUE(viaShm.Pixels().bits == viaGetImage.Pixels().bits);
    // black_pixel is itself a colormap index, so it compares directly with the picture's pixel.
    EXPECT_EQ(test::PixelOf(viaShm, 0, 0), display_->Screen().black_pixel);
    EXPECT_EQ(test::PixelOf(viaShm, 645, 484), display_->Screen().black_pixel);
    // Screen pixel (0, 0) lies at (3, 2) in the picture. Checking one picture is enough, as the
    // bits of both were compared above.
    EXPECT_EQ(test::PatternMismatches(viaShm, kSeed, 3, 2, 640, 480), 0);
}

// The pointer over an 8-bit grab: each of its pixels becomes the colormap
// entry nearest to the colour it blends to; the rest keeps the screen's indices.
TEST_F(GrabOnPaletteScreen, PointerTakesTheNearestColormapEntries) {
    X11WindowSource source(display_, display_->Root());
    CursorImage cursor;
    cursor.x = 50;
    cursor.y = 40;
    cursor.width = 3;
    cursor.height = 1;
    cursor.pixels = {0xFFFFFFFFu, 0x00000000u, 0xFF000000u};  // white, transparent, black
    // The pointer is drawn into the source before the grab, so that the grabbed picture carries
    // it.
    source.DrawPointer(cursor);
    const Picture picture = GrabWindowArea(source, false, 0, 0, 640, 480);
    ASSERT_EQ(picture.Pixels().bitsPerPixel, 8);
    const Palette& palette = picture.GetPalette();
    ASSERT_EQ(palette.size(), 256u);
    // Opaque pointer pixels are compared by colour, since several cells may hold the same white or
    // black. The transparent one is compared by index, because it must leave the screen's own
    // value.
    EXPECT_EQ(palette[test::PixelOf(picture, 50, 40)], (PaletteEntry{255, 255, 255, 0}));
    EXPECT_EQ(test::PixelOf(picture, 51, 40), test::PatternIndex(kSeed, 51, 40));
    EXPECT_EQ(palette[test::PixelOf(picture, 52, 40)], (PaletteEntry{0, 0, 0, 0}));
    // Nothing else changed.
    int64_t changed = 0;
    for (int32_t y = 0; y < 480; ++y) {
        for (int32_t x = 0; x < 640; ++x) {
            if (y == 40 && x >= 50 && x < 53) continue;
            if (test::PixelOf(picture, x, y) != test::PatternIndex(kSeed, x, y)) ++changed;
        }
    }
    EXPECT_EQ(changed, 0);
}

TEST_F(GrabOnPaletteScreen, ForegroundWindowCarriesThePaletteToo) {
    // The seed differs from the root's, so that the window's pattern can be told from the one
    // behind it.
    constexpr uint32_t kWindowSeed = 9;
    test::TestWindow window(100, 70, kWindowSeed, "palette");
    ASSERT_NE(window.Id(), 0u);
    ASSERT_TRUE(test::WaitUntil([&] { return test::NetActiveWindow(*display_) == window.Id(); }));
    const test::Frame frame = test::FrameOf(*display_, window.Id());
    Picture picture;
    // The window may be active before its content is on the screen, so the grab repeats until the
    // pattern appears at the client area's offset within the frame. The last picture stays for the
    // checks below.
    ASSERT_TRUE(test::WaitUntil([&] {
        picture = GrabForegroundWindow();
        return test::PatternMismatches(picture, kWindowSeed, frame.clientX, frame.clientY, 100, 70) == 0;
    }));
    EXPECT_EQ(picture.PixelWidth(), frame.width);
    EXPECT_EQ(picture.PixelHeight(), frame.height);
    EXPECT_EQ(picture.GetPalette().size(), 256u);
}

}  // namespace
}  // namespace qsc
