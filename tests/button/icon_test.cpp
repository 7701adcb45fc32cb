// The icon: placement by alignment, the pressed offset, the style-4 drop
// shadow, masked drawing with a key colour, and the two grey formulas.
#include <gtest/gtest.h>

#include <QImage>

#include <cstring>

#include "button/render/icon.h"
#include "button/skin_button_properties.h"

namespace qsc {
namespace {

constexpr Color kFace = 0x00D8E9EC;
constexpr Color kRed = 0x000000FF;  // 0x00BBGGRR

Bitmap Filled(int w, int h, Color c) {
    Bitmap b = Bitmap::Allocate(w, h, 32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint32_t p = ToQRgb(c);
            std::memcpy(b.bits.data() + y * b.bytesPerLine + x * 4, &p, 4);
        }
    return b;
}

void Put(Bitmap& b, int x, int y, Color c) {
    const uint32_t p = ToQRgb(c);
    std::memcpy(b.bits.data() + y * b.bytesPerLine + x * 4, &p, 4);
}

Picture SolidBitmap(int size, Color c) { return Picture::Own(Filled(size, size, c), {}, 96, 96); }

// An icon of the colour whose mask leaves the left column transparent.
Picture SolidIcon(int size, Color c) {
    Bitmap colour = Filled(size, size, c);
    Bitmap mask = Filled(size, size, 0x00000000);
    for (int y = 0; y < size; ++y) {
        Put(mask, 0, y, 0x00FFFFFF);
        Put(colour, 0, y, 0x00000000);
    }
    return MakeIcon(std::move(mask), std::move(colour));
}

// Bounding box of the pixels of one colour.
Rect BoundsOf(const Surface& s, Color c) {
    Rect r{s.Width(), s.Height(), 0, 0};
    for (int y = 0; y < s.Height(); ++y)
        for (int x = 0; x < s.Width(); ++x)
            if (s.GetPixel(x, y) == c) {
                r.left = std::min(r.left, x);
                r.top = std::min(r.top, y);
                r.right = std::max(r.right, x + 1);
                r.bottom = std::max(r.bottom, y + 1);
            }
    return r;
}

int CountOf(const Surface& s, Color c) {
    int n = 0;
    for (int y = 0; y < s.Height(); ++y)
        for (int x = 0; x < s.Width(); ++x) n += s.GetPixel(x, y) == c;
    return n;
}

TEST(Icon, PositionByAlignment) {
    struct Case {
        int32_t align;
        IconPoint at;
    };
    // 81 x 25 with a 16-pixel icon and margin 7 (style 10).
    const Case cases[] = {{0, {32, 4}},  // int(32.5) = 32, int(4.5) = 4
                          {1, {7, 4}},   {2, {58, 4}}, {3, {32, 7}},
                          {4, {32, 2}},  {5, {0, 0}},  {-1, {0, 0}}};
    for (const Case& c : cases) EXPECT_EQ(IconPosition(c.align, 81, 25, 16, 7), c.at) << c.align;
    // Halves go to the even neighbour: (82 - 16) / 2 = 33, (27 - 16) / 2 = 5.5 -> 6.
    EXPECT_EQ(IconPosition(0, 82, 27, 16, 3), (IconPoint{33, 6}));
}

IconPaint Paint(const Picture& icon, int32_t state, int32_t style = 0) {
    IconPaint p;
    p.icon = icon;
    p.iconAlign = 1;
    p.size = 4;
    p.margin = 5;
    p.paintState = state;
    p.style = style;
    return p;
}

TEST(Icon, PressedSinksByOnePixel) {
    for (const Picture& icon : {SolidBitmap(4, kRed), SolidIcon(4, kRed)}) {
        Surface normal(40, 20, kFace);
        PaintIcon(normal, Paint(icon, paint_state::Normal));
        Surface pressed(40, 20, kFace);
        PaintIcon(pressed, Paint(icon, paint_state::Pressed));
        const Rect a = BoundsOf(normal, kRed);
        const Rect b = BoundsOf(pressed, kRed);
        EXPECT_EQ(a.top, 8);  // int((20 - 4) / 2)
        EXPECT_EQ(b.left, a.left + 1);
        EXPECT_EQ(b.top, a.top + 1);
        EXPECT_EQ(b.Width(), a.Width());
    }
}

TEST(Icon, IconMaskShowsTheFaceThrough) {
    Surface s(40, 20, kFace);
    PaintIcon(s, Paint(SolidIcon(4, kRed), paint_state::Normal));
    // Column 5 (the icon's transparent column) keeps the face.
    EXPECT_EQ(s.GetPixel(5, 9), kFace);
    EXPECT_EQ(s.GetPixel(6, 9), kRed);
    EXPECT_EQ(CountOf(s, kRed), 12);
}

TEST(Icon, HotStyle4ShadowLiesBelowRight) {
    // Without a mask colour: the icon turned grey, the icon drawn 2 up-left.
    Surface plain(40, 20, kFace);
    PaintIcon(plain, Paint(SolidBitmap(4, kRed), paint_state::Hot, 4));
    EXPECT_EQ(BoundsOf(plain, kRed), (Rect{3, 6, 7, 10}));
    EXPECT_EQ(BoundsOf(plain, 0x00808080), (Rect{5, 8, 9, 12}));
    EXPECT_EQ(CountOf(plain, 0x00808080), 16 - 4);
    // With a mask colour: a grey silhouette 1 down-right, a copy 1 up-left,
    // then the icon 2 up-left: the shadow shows 3 below-right of it.
    IconPaint masked = Paint(SolidBitmap(4, kRed), paint_state::Hot, 4);
    masked.useMaskColor = true;
    masked.maskColor = 0x00C0C0C0;
    Surface s(40, 20, kFace);
    PaintIcon(s, masked);
    EXPECT_EQ(BoundsOf(s, kRed), (Rect{3, 6, 8, 11}));         // icon and copy
    EXPECT_EQ(BoundsOf(s, 0x00808080), (Rect{6, 9, 10, 13}));  // the shadow
    // Other states and styles draw no shadow.
    for (const auto& [state, style] : {std::pair{paint_state::Hot, 0}, std::pair{paint_state::Normal, 4}}) {
        Surface t(40, 20, kFace);
        PaintIcon(t, Paint(SolidBitmap(4, kRed), state, style));
        EXPECT_EQ(CountOf(t, 0x00808080), 0);
    }
}

TEST(Icon, MaskColourPixelsLetTheFaceShow) {
    Bitmap bits = Filled(4, 4, kRed);
    Put(bits, 1, 1, 0x00C0C0C0);
    Put(bits, 2, 2, 0x00C0C0C1);  // one step off: drawn
    IconPaint p = Paint(Picture::Own(std::move(bits), {}, 96, 96), paint_state::Normal);
    p.useMaskColor = true;
    p.maskColor = 0x00C0C0C0;
    Surface s(40, 20, kFace);
    PaintIcon(s, p);
    EXPECT_EQ(s.GetPixel(6, 9), kFace);
    EXPECT_EQ(s.GetPixel(7, 10), 0x00C0C0C1u);
    EXPECT_EQ(CountOf(s, kRed), 14);
    // Without UseMaskColor every pixel is drawn.
    p.useMaskColor = false;
    Surface t(40, 20, kFace);
    PaintIcon(t, p);
    EXPECT_EQ(t.GetPixel(6, 9), 0x00C0C0C0u);
}

TEST(Icon, MaskedBlitOfAnIconUsesTheMaskColourForItsTransparentPixels) {
    const Picture icon = SolidIcon(4, kRed);
    Surface keyed(10, 10, kFace);
    MaskedBlit(keyed, 2, 2, 4, 4, icon, Color{0x00C0C0C0}, 0x00C0C0C0, std::nullopt, false);
    EXPECT_EQ(keyed.GetPixel(2, 3), kFace);  // transparent column
    EXPECT_EQ(keyed.GetPixel(3, 3), kRed);
    Surface unkeyed(10, 10, kFace);
    MaskedBlit(unkeyed, 2, 2, 4, 4, icon, std::nullopt, 0x00C0C0C0, std::nullopt, false);
    EXPECT_EQ(unkeyed.GetPixel(2, 3), 0x00C0C0C0u);
    // Size 0 draws nothing; a negative size uses the picture's own size.
    Surface none(10, 10, kFace);
    MaskedBlit(none, 2, 2, 0, 4, icon, std::nullopt, 0, std::nullopt, false);
    EXPECT_EQ(CountOf(none, kFace), 100);
    Surface own(10, 10, kFace);
    MaskedBlit(own, 0, 0, -1, -1, SolidBitmap(3, kRed), std::nullopt, 0, std::nullopt, false);
    EXPECT_EQ(BoundsOf(own, kRed), (Rect{0, 0, 3, 3}));
}

TEST(Icon, TwoGreyFormulas) {
    struct Case {
        Color in;
        Color maskedGrey;  // 0.3 red (rounded first), 0.59 green, 0.11 blue
        Color iconGrey;    // 0.33 red, 0.59 green, 0.11 blue; sixteen levels kept
    };
    const Case cases[] = {
        {0x000000FF, 0x004C4C4C, 0x00545454},  // red: 76.5 -> 76; 84.15 -> 84
        {0x0000FF00, 0x00969696, 0x00969696},  // green: 150.45 -> 150
        {0x00FF0000, 0x001C1C1C, 0x001C1C1C},  // blue: 28.05 -> 28
        {0x00909090, 0x00909090, 0x00949494},  // 0x90 is not a kept level: 148.32 -> 148
        {0x00808080, 0x00808080, 0x00808080},  // kept
        {0x00FEFFFF, 0x00FEFEFE, 0x00FFFFFF},  // 254.39 -> 254; 262.54 capped at 255
    };
    for (const Case& c : cases) {
        Surface masked(6, 6, kFace);
        MaskedBlit(masked, 1, 1, 2, 2, SolidBitmap(2, c.in), std::nullopt, 0, std::nullopt, true);
        EXPECT_EQ(masked.GetPixel(1, 1), c.maskedGrey) << std::hex << c.in;
        Bitmap icon = Filled(2, 2, c.in);
        ASSERT_TRUE(GreyBitmap(icon));
        EXPECT_EQ(BitmapPixel(icon, {}, 1, 1), c.iconGrey) << std::hex << c.in;
    }
}

TEST(Icon, DisabledIconsAreGreyAndDisabledBitmapsVanish) {
    IconPaint p = Paint(SolidIcon(4, kRed), paint_state::Disabled);
    p.enabled = false;
    Surface s(40, 20, kFace);
    PaintIcon(s, p);
    EXPECT_EQ(CountOf(s, 0x00545454), 12);  // grey 0.33 through the icon's mask
    EXPECT_EQ(s.GetPixel(5, 9), kFace);
    p.useMaskColor = true;
    p.maskColor = 0x00C0C0C0;
    Surface m(40, 20, kFace);
    PaintIcon(m, p);
    EXPECT_EQ(CountOf(m, 0x004C4C4C), 12);  // grey 0.3 by the masked path
    // A bitmap without a mask colour: PaintIconGrayscale takes only icons.
    IconPaint b = Paint(SolidBitmap(4, kRed), paint_state::Disabled);
    b.enabled = false;
    Surface t(40, 20, kFace);
    PaintIcon(t, b);
    EXPECT_EQ(CountOf(t, kFace), 800);
    EXPECT_FALSE(PaintIconGrayscale(&t, SolidBitmap(4, kRed), 0, 0, 4, 4));
    EXPECT_FALSE(PaintIconGrayscale(nullptr, SolidIcon(4, kRed), 0, 0, 4, 4));
    EXPECT_FALSE(PaintIconGrayscale(&t, Picture{}, 0, 0, 4, 4));
    EXPECT_TRUE(PaintIconGrayscale(&t, SolidIcon(4, kRed), 0, 0, 8, 8));
    EXPECT_EQ(BoundsOf(t, 0x00545454), (Rect{2, 0, 8, 8}));  // stretched to 8 x 8
}

TEST(Icon, IconStepsRefuseWhatTheyCannotUse) {
    EXPECT_FALSE(GetIconBitmaps(SolidBitmap(4, kRed)));
    EXPECT_FALSE(GetIconBitmaps(Picture{}));
    Bitmap empty;
    EXPECT_FALSE(GreyBitmap(empty));
    EXPECT_EQ(MakeIcon(Filled(3, 3, 0), Filled(4, 4, 0)).Handle(), 0u);
    const Picture icon = SolidIcon(4, kRed);
    EXPECT_EQ(icon.Type(), 3);
    auto bitmaps = GetIconBitmaps(icon);
    ASSERT_TRUE(bitmaps);
    EXPECT_EQ(BitmapPixel(bitmaps->mask, {}, 0, 0), 0x00FFFFFFu);
    EXPECT_EQ(BitmapPixel(bitmaps->colour, {}, 1, 0), kRed);
    // The caller's icon is not changed by the greying of its copy.
    ASSERT_TRUE(GreyBitmap(bitmaps->colour));
    EXPECT_EQ(BitmapPixel(icon.Pixels(), {}, 1, 0), kRed);
}

}  // namespace
}  // namespace qsc
