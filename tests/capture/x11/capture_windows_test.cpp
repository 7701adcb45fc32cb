// The grabber's steps on a recording pixel source: argument order, sizes
// passed through, when the palette is taken, and who owns the pixels.
#include <gtest/gtest.h>

#include "capture/fake_pixel_source.h"
#include "capture/x11/capture_windows.h"

namespace qsc {
namespace {

using test::FakePixelSource;

// The flag is a 16-bit integer on the way in and a bool on the way out, with -1, 1, 2 and -32768
// all becoming true. Position and size are passed on as given, so the source sees negative sizes
// too.
TEST(GrabWindowArea, PassesFlagAndRectangleInOrder) {
    struct Case {
        int16_t clientOnly;
        int32_t left, top, width, height;
        bool expectClientOnly;
    };
    const Case cases[] = {
        {0, 0, 0, 10, 20, false},   {1, 3, 4, 5, 6, true},        {-1, -7, -8, 9, 11, true},
        {2, 100, 0, 1, 1, true},    {0, 0, 0, 0, 0, false},       {0, 5, 6, 0, 30, false},
        {0, 5, 6, 30, 0, false},    {0, 1, 2, -3, -4, false},     {-32768, 1, 1, 2, 2, true},
    };
    for (const Case& c : cases) {
        FakePixelSource source;
        const Picture picture = GrabWindowArea(source, c.clientOnly, c.left, c.top, c.width, c.height);
        // One grab is one request; a second copy, or none for an empty rectangle, would fail here.
        ASSERT_EQ(source.calls.size(), 1u);
        EXPECT_EQ(source.calls[0],
                  (FakePixelSource::Call{c.expectClientOnly, c.left, c.top, c.width, c.height, false}))
            << "flag " << c.clientOnly << " rect " << c.left << "," << c.top << " " << c.width << "x" << c.height;
        // A Picture comes back in every case, empty of pixels or not.
        EXPECT_NE(picture.Handle(), 0u);
        // A negative size ends up as 0 in the Picture although the source was asked for the
        // negative value.
        EXPECT_EQ(picture.PixelWidth(), std::max(c.width, 0));
        EXPECT_EQ(picture.PixelHeight(), std::max(c.height, 0));
    }
}

// A device with 16, 255 or 257 entries is treated like one without a palette and copied at 32
// bits. With 256 entries the copy holds 8-bit indices, and the Picture carries the palette that
// gives them their colours.
TEST(GrabWindowArea, TakesThePaletteOnlyFromA256EntryPaletteDevice) {
    struct Case {
        bool paletteDevice;
        int paletteSize;
        bool expectPalette;
    };
    const Case cases[] = {
        {true, 256, true}, {true, 255, false}, {true, 257, false}, {true, 16, false},
        {true, 0, false},  {false, 256, false}, {false, 0, false},
    };
    for (const Case& c : cases) {
        FakePixelSource source;
        source.paletteDevice = c.paletteDevice;
        source.paletteSize = c.paletteSize;
        const Picture picture = GrabWindowArea(source, false, 0, 0, 4, 3);
        SCOPED_TRACE(testing::Message() << "palette device " << c.paletteDevice << " size " << c.paletteSize);
        ASSERT_EQ(source.calls.size(), 1u);
        // Request, Picture, read count and pixel depth must agree: indices without a palette, or a
        // palette beside 32-bit pixels, would fail one of these checks.
        EXPECT_EQ(source.calls[0].paletteIndices, c.expectPalette);
        EXPECT_EQ(picture.HasPalette(), c.expectPalette);
        EXPECT_EQ(source.paletteReads, c.expectPalette ? 1 : 0);
        EXPECT_EQ(picture.Pixels().bitsPerPixel, c.expectPalette ? 8 : 32);
        if (c.expectPalette) {
            // Entry 255 is read below, so a shorter palette has to stop the test here.
            ASSERT_EQ(picture.GetPalette().size(), 256u);
            EXPECT_EQ(picture.GetPalette()[0], (PaletteEntry{0, 255, 7, 0}));
            EXPECT_EQ(picture.GetPalette()[255], (PaletteEntry{255, 0, 7, 0}));
        }
    }
}

// Copying a Picture adds a user of the same pixels and handle, and does not duplicate them. The
// inner block ends the first user's life to show that the other keeps them.
TEST(GrabWindowArea, PictureOwnsTheCopiedPixelsAndCopiesShareThem) {
    FakePixelSource source;
    source.dpiX = 96;
    // Unequal resolutions catch mixed-up axes: with 96 DPI used for the height, 120 pixels would
    // come to 3175 instead of 2540.
    source.dpiY = 120;
    Picture kept;
    {
        const Picture picture = GrabWindowArea(source, false, 0, 0, 96, 120);
        // The bitmap the source made is the one the Picture holds: no copy.
        EXPECT_EQ(picture.Pixels().bits.data(), source.lastPixels);
        EXPECT_EQ(picture.Width(), 2540);  // one inch each way
        EXPECT_EQ(picture.Height(), 2540);
        kept = picture;
        EXPECT_TRUE(kept.SharesWith(picture));
        EXPECT_EQ(kept.Handle(), picture.Handle());
        // The users are picture and kept; the count falls to 1 when the block ends.
        EXPECT_EQ(picture.UseCount(), 2);
    }
    // The last copy keeps the pixels alive after the first one is gone.
    EXPECT_EQ(kept.UseCount(), 1);
    // The size check comes first because byte 1 is read next. It also shows rows of exactly 96 * 4
    // bytes, without padding.
    ASSERT_EQ(kept.Pixels().bits.size(), 96u * 4u * 120u);
    EXPECT_EQ(kept.Pixels().bits[1], static_cast<uint8_t>(8));

    // A second grab gets a bitmap of its own, so it shares nothing with the first even though the
    // request is the same.
    const Picture other = GrabWindowArea(source, false, 0, 0, 96, 120);
    EXPECT_FALSE(other.SharesWith(kept));
    EXPECT_NE(other.Handle(), kept.Handle());
}

// Both arguments are moved in. The unchanged pixel address shows that the Picture took the
// bitmap's buffer itself, and the 256 entries that the palette came along.
TEST(WrapBitmapAsPicture, TakesOverBitmapAndPalette) {
    Bitmap bitmap = Bitmap::Allocate(3, 2, 8);
    const uint8_t* pixels = bitmap.bits.data();
    Palette palette(256, PaletteEntry{1, 2, 3, 0});
    const Picture picture = WrapBitmapAsPicture(std::move(bitmap), std::move(palette), 96, 96);
    EXPECT_EQ(picture.Pixels().bits.data(), pixels);
    EXPECT_EQ(picture.GetPalette().size(), 256u);
    EXPECT_EQ(picture.PixelWidth(), 3);
    EXPECT_EQ(picture.PixelHeight(), 2);
    EXPECT_NE(picture.Handle(), 0u);
}

// Width and height go straight from the screen to the request, whatever the DPI. At 100 DPI a
// pixel is 14.4 twips, and a detour through rounded twips could miss 1366 x 768.
TEST(GrabDesktop, CopiesAsManyPixelsAsTheScreenHasFromTheDesktopsCorner) {
    // The screen's own device-pixel size at every scale factor; twips per
    // pixel (7.5 at 192 DPI) never decide it.
    const PrimaryScreen screens[] = {
        {0, 0, 1280, 800, {96, 96}},
        {0, 0, 2560, 1600, {144, 144}},
        {0, 0, 3840, 2160, {192, 192}},
        {0, 0, 1366, 768, {100, 100}},
        {0, 0, 0, 0, {96, 96}},
    };
    // The screen of 0 x 0 still leads to one request and an empty Picture, so a caller gets a
    // result there too.
    for (const PrimaryScreen& screen : screens) {
        FakePixelSource desktop;
        const Picture picture = GrabDesktopFrom(desktop, screen);
        SCOPED_TRACE(testing::Message() << screen.width << "x" << screen.height << " at " << screen.dpi.x);
        ASSERT_EQ(desktop.calls.size(), 1u);
        // The flag is false and the corner is 0,0, which asks for the desktop window as a whole,
        // not its client area.
        EXPECT_EQ(desktop.calls[0], (FakePixelSource::Call{false, 0, 0, screen.width, screen.height, false}));
        EXPECT_EQ(picture.PixelWidth(), screen.width);
        EXPECT_EQ(picture.PixelHeight(), screen.height);
    }
}

}  // namespace
}  // namespace qsc
