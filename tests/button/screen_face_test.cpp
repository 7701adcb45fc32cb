// What a screen at 1.5x or 2x shows of the button: the face enlarged (the
// drawn styles by nearest neighbour, style 10 smoothly) with the caption
// drawn at the screen's own resolution, not enlarged from the 1x text.
// ScreenFaceShown runs once more at scale factors 1.5 and 2
// (QT_SCALE_FACTOR, tests/CMakeLists.txt).
#include <gtest/gtest.h>

#include <QTest>
#include <QtMath>

#include <algorithm>
#include <set>

#include "button/render/caption.h"
#include "button/render/screen_face.h"
#include "button/render/skin_button_look.h"
#include "button/skin_button.h"
#include "button_test_support.h"

namespace qsc {
namespace {

using testing::KnownSystemColors;

constexpr int kW = 81;
constexpr int kH = 25;
constexpr Color kCleared = 0x00F0F0F0;

// The "Donate" button's look at 81 x 25 in a style, its caption laid out as
// the control lays it out.
ButtonLook DonateLook(int32_t style) {
    ButtonLook look;
    look.style = style;
    look.controlRect = Rect{0, 0, kW, kH};
    look.caption = QStringLiteral("Donate");
    look.font = QFont(QStringLiteral("Verdana"));
    look.font.setPointSizeF(8.25);
    const CaptionLayout layout =
        ComputeCaptionLayout(look.font, look.caption, kW, kH, 0, false, MarginForStyle(style), 0x11);
    look.captionRect = layout.rect;
    look.captionFormat = layout.format;
    return look;
}

Surface FaceAndIconOf(const ButtonLook& look) {
    Surface surface(kW, kH, kCleared);
    PaintFaceAndIcon(surface, look);
    return surface;
}

QRgb Pixel(const QImage& image, int x, int y) { return image.pixel(x, y) & 0x00FFFFFF; }

std::set<QRgb> ColoursOf(const QImage& image) {
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) colours.insert(Pixel(image, x, y));
    return colours;
}

// The caption's rectangle in the screen's pixels, with a pixel to spare
// around it for the glyphs' edges.
QRect CaptionOnScreen(const ButtonLook& look, qreal ratio) {
    const Rect& r = look.captionRect;
    return QRect(QPoint(qFloor(r.left * ratio) - 1, qFloor(r.top * ratio) - 1),
                 QPoint(qCeil(r.right * ratio), qCeil(r.bottom * ratio)));
}

// Rows in which any pixel differs between two images of one size.
std::pair<int, int> RowsThatDiffer(const QImage& a, const QImage& b) {
    int first = -1;
    int last = -1;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (Pixel(a, x, y) != Pixel(b, x, y)) {
                if (first < 0) first = y;
                last = y;
            }
    return {first, last};
}

TEST(ScreenFace, DrawnStylesEnlargeByNearestNeighbourSoLinesStaySolid) {
    KnownSystemColors colours;
    for (const qreal ratio : {1.5, 2.0}) {
        for (const int32_t style : {0, 3, 5, 7, 9}) {
            SCOPED_TRACE(::testing::Message() << "style " << style << " at " << ratio);
            const Surface face = FaceAndIconOf(DonateLook(style));
            const QImage enlarged = EnlargeFace(face.Image(), style, ratio);
            ASSERT_EQ(enlarged.size(), QSize(qCeil(kW * ratio), qCeil(kH * ratio)));
            EXPECT_EQ(enlarged.devicePixelRatio(), ratio);
            // Each screen pixel is the face pixel under its centre: no colour
            // is blended, and every line keeps its colour along its length.
            for (int y = 0; y < enlarged.height(); ++y)
                for (int x = 0; x < enlarged.width(); ++x) {
                    const int fx = std::min(kW - 1, static_cast<int>((x + 0.5) / ratio));
                    const int fy = std::min(kH - 1, static_cast<int>((y + 0.5) / ratio));
                    ASSERT_EQ(Pixel(enlarged, x, y), Pixel(face.Image(), fx, fy)) << x << "," << y;
                }
        }
    }
}

TEST(ScreenFace, AtTwiceTheScaleEveryLineIsTwoScreenPixelsWide) {
    KnownSystemColors colours;
    const Surface face = FaceAndIconOf(DonateLook(3));
    const QImage enlarged = EnlargeFace(face.Image(), 3, 2.0);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            for (const QPoint d : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)})
                ASSERT_EQ(Pixel(enlarged, 2 * x + d.x(), 2 * y + d.y()), Pixel(face.Image(), x, y)) << x << "," << y;
}

TEST(ScreenFace, StyleTensPicturesEnlargeSmoothly) {
    KnownSystemColors colours;
    for (const qreal ratio : {1.5, 2.0}) {
        const Surface face = FaceAndIconOf(DonateLook(10));
        const QImage enlarged = EnlargeFace(face.Image(), 10, ratio);
        ASSERT_EQ(enlarged.size(), QSize(qCeil(kW * ratio), qCeil(kH * ratio)));
        // Smooth enlarging blends neighbours: colours the face does not have.
        const std::set<QRgb> faceColours = ColoursOf(face.Image());
        const std::set<QRgb> shown = ColoursOf(enlarged);
        const auto blended = std::count_if(shown.begin(), shown.end(),
                                           [&](QRgb c) { return faceColours.count(c) == 0; });
        EXPECT_GT(blended, 0) << ratio;
    }
}

TEST(ScreenFace, TheCaptionIsDrawnAtTheScreensResolution) {
    KnownSystemColors colours;
    for (const qreal ratio : {1.5, 2.0}) {
        for (const int32_t style : {3, 10}) {
            SCOPED_TRACE(::testing::Message() << "style " << style << " at " << ratio);
            const ButtonLook look = DonateLook(style);
            const Surface face = FaceAndIconOf(look);
            const QImage bare = EnlargeFace(face.Image(), style, ratio);
            const QImage shown = FaceForScreen(look, QSize(kW, kH), kCleared, ratio);
            ASSERT_EQ(shown.size(), bare.size());
            EXPECT_EQ(shown.devicePixelRatio(), ratio);

            // Only the caption's rectangle changes.
            const QRect caption = CaptionOnScreen(look, ratio);
            int glyphPixels = 0;
            for (int y = 0; y < shown.height(); ++y)
                for (int x = 0; x < shown.width(); ++x) {
                    if (!caption.contains(x, y)) {
                        ASSERT_EQ(Pixel(shown, x, y), Pixel(bare, x, y)) << x << "," << y;
                    } else if (Pixel(shown, x, y) == 0x000000) {  // the button text colour
                        ++glyphPixels;
                    }
                }
            EXPECT_GT(glyphPixels, 0) << "no glyph in the caption's colour";

            // The text is as tall on the screen as the 1x text times the
            // ratio: drawn at the screen's size, not at 1x.
            Surface captioned = face;
            PaintCaption(captioned, look);
            const auto [top1x, bottom1x] = RowsThatDiffer(captioned.Image(), face.Image());
            const auto [top, bottom] = RowsThatDiffer(shown, bare);
            ASSERT_GE(top1x, 0);
            ASSERT_GE(top, 0);
            EXPECT_NEAR(bottom - top + 1, (bottom1x - top1x + 1) * ratio, 2.0 * ratio);

            // And not the 1x text enlarged: at 2x that would make every
            // aligned 2 x 2 block of the caption one colour.
            if (ratio == 2.0 && style == 3) {
                int mixedBlocks = 0;
                for (int y = caption.top() & ~1; y + 1 <= caption.bottom(); y += 2)
                    for (int x = caption.left() & ~1; x + 1 <= caption.right(); x += 2) {
                        const QRgb c = Pixel(shown, x, y);
                        if (Pixel(shown, x + 1, y) != c || Pixel(shown, x, y + 1) != c ||
                            Pixel(shown, x + 1, y + 1) != c)
                            ++mixedBlocks;
                    }
                EXPECT_GT(mixedBlocks, 0);
            }
        }
    }
}

// The control as a window shows it, at the scale factor this test runs at:
// at 1x the surface itself, pixel for pixel; at 1.5x and 2x the face made
// for the screen.
TEST(ScreenFaceShown, TheControlShowsTheFaceMadeForItsScreen) {
    KnownSystemColors colours;
    for (const int32_t style : {3, 10}) {
        SCOPED_TRACE(::testing::Message() << "style " << style);
        QWidget window;
        window.resize(200, 100);
        auto* button = new SkinButton(&window);
        button->move(10, 10);
        button->ResizeControl(kW, kH);
        button->SetStyle(style);
        button->SetCaption(QStringLiteral("Donate"));
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        const qreal ratio = button->devicePixelRatioF();
        const QImage shown = button->grab().toImage().convertToFormat(QImage::Format_RGB32);

        QImage expected = button->DrawingSurface().Image();
        if (ratio != 1.0) {
            expected = FaceForScreen(LookOf(*button), QSize(kW, kH), button->DrawingSurface().BackColor(), ratio);
        }
        ASSERT_GE(shown.width(), expected.width() - 1);
        ASSERT_GE(shown.height(), expected.height() - 1);
        const int w = std::min(shown.width(), expected.width());
        const int h = std::min(shown.height(), expected.height());
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                ASSERT_EQ(Pixel(shown, x, y), Pixel(expected, x, y)) << x << "," << y << " at " << ratio;
    }
}

}  // namespace
}  // namespace qsc
