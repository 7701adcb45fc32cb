// The look on the control itself: the "Donate" button read from the main
// window's stored settings paints the pill with its caption and takes the
// rounded shape; the layout keeps the smallest size and follows the style.
#include <gtest/gtest.h>

#include <QRegion>

#include <algorithm>
#include <cstdlib>

#include "button/render/style10_images.h"
#include "button/skin_button.h"
#include "button/stored_form.h"
#include "button_test_support.h"

namespace qsc {
namespace {

using namespace testing;

constexpr Color kNormalCentre = 0x00EAE7E8;
// Inside the pill's outline: no picture colour there is near black.
constexpr Rect kInside{5, 1, 76, 23};

bool Near(Color a, Color b) {
    for (int shift : {0, 8, 16}) {
        if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > 0x50)
            return false;
    }
    return true;
}

class LookTest : public ::testing::Test {
protected:
    // SkinButton1 as the main window loads it, 81 x 25 pixels, shown.
    SkinButton& Donate() {
        const std::optional<StoredForm> form =
            LoadStoredForm(QStringLiteral(QSC_SOURCE_DIR "/resources/forms/frmMain.json"));
        EXPECT_TRUE(form);
        button_.setObjectName("SkinButton1");
        button_.ResizeControl(81, 25);
        button_.State().IsShown = true;
        button_.ReadProperties(form->Find("SkinButton1")->bag);
        return button_;
    }
    Color At(int x, int y) const { return button_.DrawingSurface().GetPixel(x, y); }
    // Bounding box of the pixels near one colour (every channel within 0x50,
    // so anti-aliased glyph edges count) inside a rectangle.
    Rect Ink(Color c, const Rect& within) const {
        Rect r{within.right, within.bottom, within.left, within.top};
        for (int y = within.top; y < within.bottom; ++y)
            for (int x = within.left; x < within.right; ++x)
                if (Near(At(x, y), c)) {
                    r.left = std::min(r.left, x);
                    r.top = std::min(r.top, y);
                    r.right = std::max(r.right, x + 1);
                    r.bottom = std::max(r.bottom, y + 1);
                }
        return r;
    }

    KnownSystemColors colors_;
    SkinButton button_;
};

TEST_F(LookTest, DonateButtonShowsThePillWithItsCaption) {
    SkinButton& b = Donate();
    EXPECT_EQ(b.Style(), 10);
    EXPECT_EQ(b.State().Margin, 7);
    EXPECT_EQ(At(62, 12), kNormalCentre);
    EXPECT_EQ(At(40, 0), 0x0067696Au);
    EXPECT_EQ(At(40, 24), 0x00C5C5C5u);
    // The caption is drawn in the button text colour around the middle, a
    // little left of it, and inside its rectangle.
    const Rect text = Ink(kButtonText, kInside);
    ASSERT_LT(text.left, text.right);
    EXPECT_TRUE(b.State().CaptionFormat == 0x15u);
    EXPECT_GE(text.left, b.State().CaptionRect.left);
    EXPECT_LE(text.right, b.State().CaptionRect.right);
    EXPECT_NEAR((text.left + text.right) / 2.0, 81 / 2.0 - 2, 2.0);
    EXPECT_GE(text.top, 6);
    EXPECT_LE(text.bottom, 20);
}

TEST_F(LookTest, PillShapeBecomesTheWidgetMask) {
    SkinButton& b = Donate();
    const QRegion mask = b.mask();
    struct Pixel {
        int x, y;
        bool inside;
    } table[] = {{0, 0, false}, {5, 0, false}, {6, 0, true},  {73, 0, true},  {74, 0, false},
                 {80, 0, false}, {0, 7, false}, {0, 8, true},  {1, 5, true},   {1, 4, false},
                 {0, 24, false}, {4, 24, false}, {5, 24, true}, {75, 24, true}, {76, 24, false},
                 {80, 24, false}, {40, 12, true}};
    for (const Pixel& p : table) EXPECT_EQ(mask.contains(QPoint(p.x, p.y)), p.inside) << p.x << "," << p.y;
    // Style 0 is rectangular again.
    b.SetStyle(0);
    const QRegion plain = b.mask();
    for (const Pixel& p : table) EXPECT_TRUE(plain.isEmpty() || plain.contains(QPoint(p.x, p.y))) << p.x << "," << p.y;
}

TEST_F(LookTest, ControlKeepsThreeHundredTwipsEachWay) {
    SkinButton& b = Donate();
    struct Case {
        int w, h, expectW, expectH;
    } cases[] = {{10, 5, 20, 20}, {19, 40, 20, 40}, {50, 19, 50, 20}, {20, 20, 20, 20}, {81, 25, 81, 25}};
    for (const Case& c : cases) {
        b.ResizeControl(c.w, c.h);
        EXPECT_EQ(b.width(), c.expectW) << c.w << "x" << c.h;
        EXPECT_EQ(b.height(), c.expectH) << c.w << "x" << c.h;
        EXPECT_EQ(b.DrawingSurface().Width(), c.expectW);
        EXPECT_EQ(b.State().ControlRect, (Rect{0, 0, c.expectW, c.expectH}));
    }
}

TEST_F(LookTest, PressedPillKeepsTheCaptionInPlace) {
    SkinButton& b = Donate();
    const Rect normal = Ink(kButtonText, kInside);
    b.State().PaintState = paint_state::Pressed;
    b.Refresh();
    EXPECT_EQ(At(62, 12), 0x00CC9B6Au);
    EXPECT_EQ(Ink(kButtonText, kInside), normal);
}

TEST_F(LookTest, DisabledPillShowsTheButtonFaceInItsGapsAndAGreyCaption) {
    SkinButton& b = Donate();
    EXPECT_EQ(At(11, 19), 0x00FFFFFFu);  // a gap of the normal picture: white as created
    SystemColors::Instance().Override(COLOR_GRAYTEXT, 0x000070F0);
    b.SetEnabled(false);
    EXPECT_EQ(At(62, 12), kNormalCentre);  // disabled looks idle
    EXPECT_EQ(At(11, 19), kFace);
    EXPECT_EQ(Ink(kButtonText, kInside).left, kInside.right);  // no black text left
    EXPECT_LT(Ink(0x000070F0, kInside).left, kInside.right);
}

TEST_F(LookTest, CaptionLayoutFollowsAlignmentWithTheStylesMargin) {
    SkinButton& b = Donate();
    b.SetCaptionAlign(1);
    EXPECT_EQ(b.State().CaptionRect.left, 7);
    EXPECT_EQ(b.State().CaptionFormat, 0x14u);
    b.SetRightToLeft(true);
    EXPECT_EQ(b.State().CaptionFormat, 0x20014u);
    // The style setter lays out twice, so the new style's margin is used.
    b.SetStyle(0);
    EXPECT_EQ(b.State().CaptionRect.left, 3);
}

TEST_F(LookTest, ThemeOutlineShapesStyle6OnlyWhenAsked) {
    SkinButton& b = Donate();
    b.SetStyle(6);
    ASSERT_EQ(b.Style(), 6);  // the offscreen application has a widget style
    EXPECT_TRUE(b.mask().isEmpty() || b.mask().contains(QPoint(0, 0)));
    b.SetRoundedBordersByTheme(true);
    EXPECT_FALSE(b.mask().isEmpty());
    EXPECT_TRUE(b.mask().contains(QPoint(40, 12)));
    // The theme's outline over the control grown by one pixel each way, its
    // rounded corners cut.
    EXPECT_EQ(b.mask().boundingRect(), QRect(-1, -1, 83, 27));
    EXPECT_FALSE(b.mask().contains(QPoint(-1, -1)));
}

}  // namespace
}  // namespace qsc
