// The grabber's steps on a recording pixel source: argument order, sizes
// passed through, when the palette is taken, and who owns the pixels.
#include <gtest/gtest.h>

#include "capture/capture_windows.h"
#include "capture/fake_pixel_source.h"

namespace qsc {
namespace {

using test::FakePixelSource;

// Any nonzero flag counts as true, including 2, -1 and -32768. The rectangle must reach the source
// unaltered, even with a zero or negative size.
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
        // Guards the access to calls[0] and shows that one grab makes exactly one copy request.
        ASSERT_EQ(source.calls.size(), 1u);
        // The last field is false because the fake is not a palette device by default.
        EXPECT_EQ(source.calls[0],
                  (FakePixelSource::Call{c.expectClientOnly, c.left, c.top, c.width, c.height, false}))
            << "flag " << c.clientOnly << " rect " << c.left << "," << c.top << " " << c.width << "x" << c.height;
        // A Picture comes back in every case, empty of pixels or not.
        EXPECT_NE(picture.Handle(), 0u);
        // Width and height are clamped separately: -3 x -4 gives a 0 x 0 picture, while 0 x 30
        // keeps its height of 30.
        EXPECT_EQ(picture.PixelWidth(), std::max(c.width, 0));
        EXPECT_EQ(picture.PixelHeight(), std::max(c.height, 0));
    }
}

// Both conditions must hold: a palette device and exactly 256 entries. The sizes 255 and 257 pin
// the comparison on both sides, and 256 without a palette device is refused.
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
        const Picture picture = GrabWindowArea(source, 0, 0, 0, 4, 3);
        SCOPED_TRACE(testing::Message() << "palette device " << c.paletteDevice << " size " << c.paletteSize);
        ASSERT_EQ(source.calls.size(), 1u);
        // The copy request already says whether indices are wanted, so the grabber has to decide
        // on the palette before it copies.
        EXPECT_EQ(source.calls[0].paletteIndices, c.expectPalette);
        EXPECT_EQ(picture.HasPalette(), c.expectPalette);
        // The system palette is read once when it is needed and not at all otherwise.
        EXPECT_EQ(source.paletteReads, c.expectPalette ? 1 : 0);
        EXPECT_EQ(picture.Pixels().bitsPerPixel, c.expectPalette ? 8 : 32);
        if (c.expectPalette) {
            ASSERT_EQ(picture.GetPalette().size(), 256u);
            // The fake fills entry i with {i, 255 - i, 7, 0}, so the first and last entries show
            // that the order was kept.
            EXPECT_EQ(picture.GetPalette()[0], (PaletteEntry{0, 255, 7, 0}));
            EXPECT_EQ(picture.GetPalette()[255], (PaletteEntry{255, 0, 7, 0}));
        }
    }
}

// Follows one set of pixels from the source into a Picture, through a copy of that Picture, and
// past the end of the first one's life.
TEST(GrabWindowArea, PictureOwnsTheCopiedPixelsAndCopiesShareThem) {
    FakePixelSource source;
    // The two resolutions differ so that swapped axes show up: 96 pixels at 96 DPI and 120 pixels
    // at 120 DPI are both one inch, or 2540 hundredths of a millimetre.
    source.dpiX = 96;
    source.dpiY = 120;
    // Declared outside the block so that it outlives the Picture it is copied from.
    Picture kept;
    {
        const Picture picture = GrabWindowArea(source, 0, 0, 0, 96, 120);
        // The bitmap the source made is the one the Picture holds: no copy.
        EXPECT_EQ(picture.Pixels().bits.data(), source.lastPixels);
        EXPECT_EQ(picture.Width(), 2540);  // one inch each way
        EXPECT_EQ(picture.Height(), 2540);
        kept = picture;
        EXPECT_TRUE(kept.SharesWith(picture));
        EXPECT_EQ(kept.Handle(), picture.Handle());
        EXPECT_EQ(picture.UseCount(), 2);
    }
    // The last copy keeps the pixels alive after the first one is gone.
    EXPECT_EQ(kept.UseCount(), 1);
    // At 32 bits a row is 96 * 4 = 384 bytes, and 120 rows make 46080.
    ASSERT_EQ(kept.Pixels().bits.size(), 96u * 4u * 120u);
    // The fake writes i * 7 + 1 into byte i, so byte 1 holds 8.
    EXPECT_EQ(kept.Pixels().bits[1], static_cast<uint8_t>(8));

    // Equal arguments still give a separate Picture. The first one is alive in kept, so the two
    // handles exist together and must differ.
    const Picture other = GrabWindowArea(source, 0, 0, 0, 96, 120);
    EXPECT_FALSE(other.SharesWith(kept));
    EXPECT_NE(other.Handle(), kept.Handle());
}

TEST(WrapBitmapAsPicture, TakesOverBitmapAndPalette) {
    Bitmap bitmap = Bitmap::Allocate(3, 2, 8);
    // Taken before the move, as bitmap may no longer hold its pixels afterwards. An equal address
    // later proves that they were handed over, not copied.
    const uint8_t* pixels = bitmap.bits.data();
    Palette palette(256, PaletteEntry{1, 2, 3, 0});
    const Picture picture = WrapBitmapAsPicture(std::move(bitmap), std::move(palette), 96, 96);
    EXPECT_EQ(picture.Pixels().bits.data(), pixels);
    EXPECT_EQ(picture.GetPalette().size(), 256u);
    EXPECT_EQ(picture.PixelWidth(), 3);
    EXPECT_EQ(picture.PixelHeight(), 2);
    EXPECT_NE(picture.Handle(), 0u);
}

// Screen size and twips per pixel are each rounded to a whole number, halves to the even one, and
// then divided with truncation. At 14.4 twips per pixel, 18432 / 14 gives 1316 and 11520 / 14
// gives 822. A divisor that rounds to 0 yields size 0.
TEST(GrabDesktop, SizeFromTheScreenObjectsTwipMeasures) {
    struct Case {
        float widthTwips, heightTwips, twipsPerPixelX, twipsPerPixelY;
        DesktopSize expected;
    };
    const Case cases[] = {
        {19200, 12000, 15, 15, {1280, 800}},       // 96 DPI
        {57600, 32400, 15, 15, {3840, 2160}},      // 4K at 96 DPI
        {15360, 9600, 12, 12, {1280, 800}},        // 120 DPI
        {12800, 8000, 10, 10, {1280, 800}},        // 144 DPI
        {28800, 16200, 7.5f, 7.5f, {3600, 2025}},  // 192 DPI: 7.5 rounds to 8
        {9000, 6000, 4.5f, 4.5f, {2250, 1500}},    // 4.5 rounds to 4
        {18432, 11520, 14.4f, 14.4f, {1316, 822}}, // 100 DPI: 14.4 -> 14, truncating division
        {19199.5f, 11999.5f, 15, 15, {1280, 800}}, // halves up to the even 19200 and 12000
        {2800, 2800, 14.5f, 15.5f, {200, 175}},    // 14.5 -> 14, 15.5 -> 16
        {0, 0, 15, 15, {0, 0}},
        {19200, 12000, 0.4f, 0.5f, {0, 0}},        // both round to 0: no division by zero
        {-150, 300, 15, 15, {-10, 20}},
    };
    for (const Case& c : cases) {
        const ScreenMeasures measures{c.widthTwips, c.heightTwips, c.twipsPerPixelX, c.twipsPerPixelY};
        EXPECT_EQ(DesktopGrabSize(measures), c.expected)
            << c.widthTwips << " x " << c.heightTwips << " twips at " << c.twipsPerPixelX << "/" << c.twipsPerPixelY;
    }
}

// The size comes from the measures, 19200 / 15 = 1280 and 12000 / 15 = 800. The origin is the
// window's own corner and the flag is false, so the whole window is asked for, not its client
// area.
TEST(GrabDesktop, CopiesTheWholeDesktopWindowFromItsCorner) {
    FakePixelSource desktop;
    const Picture picture = GrabDesktopFrom(desktop, ScreenMeasures{19200, 12000, 15, 15});
    ASSERT_EQ(desktop.calls.size(), 1u);
    EXPECT_EQ(desktop.calls[0], (FakePixelSource::Call{false, 0, 0, 1280, 800, false}));
    EXPECT_EQ(picture.PixelWidth(), 1280);
    EXPECT_EQ(picture.PixelHeight(), 800);
}

// An inch has 1440 twips, so twips per pixel is 1440 / DPI, worked out separately for each axis:
// 144 DPI gives 10, and 800 pixels are 8000 twips. The screen's position plays no part, and a
// screen without pixels still has a valid 15 twips per pixel.
TEST(ScreenMeasures, TwipsFollowTheScreensPixelsPerInch) {
    struct Case {
        PrimaryScreen screen;
        ScreenMeasures expected;
    };
    const Case cases[] = {
        {{0, 0, 1280, 800, {96, 96}}, {19200, 12000, 15, 15}},
        {{0, 0, 1280, 800, {120, 144}}, {15360, 8000, 12, 10}},
        {{0, 0, 3840, 2160, {192, 192}}, {28800, 16200, 7.5f, 7.5f}},
        {{5, 7, 0, 0, {96, 96}}, {0, 0, 15, 15}},
    };
    for (const Case& c : cases) {
        const ScreenMeasures m = MeasuresOf(c.screen);
        // The float comparison allows a few units in the last place, so the order of multiplying
        // and dividing does not matter.
        EXPECT_FLOAT_EQ(m.widthTwips, c.expected.widthTwips);
        EXPECT_FLOAT_EQ(m.heightTwips, c.expected.heightTwips);
        EXPECT_FLOAT_EQ(m.twipsPerPixelX, c.expected.twipsPerPixelX);
        EXPECT_FLOAT_EQ(m.twipsPerPixelY, c.expected.twipsPerPixelY);
    }
}

}  // namespace
}  // namespace qsc
