// Caption layout over the five alignments and right-to-left reading, with
// wrapping and an over-long word, and the caption colour of each state.
#include <gtest/gtest.h>

#include <QFontMetrics>

#include "button/render/caption.h"
#include "button/skin_button_properties.h"
#include "platform/raster/text.h"
#include "platform/rounding.h"
#include "platform/system_colors.h"

namespace qsc {
namespace {

QFont TestFont() {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    return font;
}

TEST(Caption, LayoutByAlignment) {
    const QFontMetrics fm(TestFont());
    const int tw = fm.horizontalAdvance(QStringLiteral("Donate"));
    const int th = fm.height();
    const int W = 81;
    const int H = 25;
    const int M = 7;
    // Centred text sits 2 pixels left of the middle; left, right and centred
    // text starts at (H - th) / 2 - 1; top text at M / 2, bottom text ends at H - M / 2.
    const int midTop = RoundHalfEven((H - th) / 2.0 - 1);
    const int midBottom = RoundHalfEven((H + th) / 2.0);
    const int cLeft = RoundHalfEven((W - tw - 8) / 2.0);
    const int cRight = RoundHalfEven((W + tw) / 2.0);
    struct Case {
        int32_t align;
        Rect rect;
        uint32_t format;
    };
    const Case cases[] = {
        {0, {cLeft, midTop, cRight, midBottom}, 0x15},
        {1, {M, midTop, 4 + tw + M, midBottom}, 0x14},
        {2, {W - tw - 8 - M, midTop, W - 4 - M, midBottom}, 0x16},
        {3, {cLeft, 4, cRight, RoundHalfEven(3.5 + th)}, 0x11},  // int(3.5) = 4
        {4, {cLeft, RoundHalfEven(H - th - 3.5), cRight, 22}, 0x19},  // int(21.5) = 22
        {9, {4, 4, W - 4, H - 4}, 0x11},  // unknown: the previous format stays
    };
    for (const Case& c : cases) {
        for (bool rtl : {false, true}) {
            const CaptionLayout layout =
                ComputeCaptionLayout(TestFont(), QStringLiteral("Donate"), W, H, c.align, rtl, M, 0x11);
            EXPECT_EQ(layout.rect, c.rect) << "align " << c.align << " rtl " << rtl;
            EXPECT_EQ(layout.format, c.format | (rtl ? DT_RTLREADING : 0u)) << "align " << c.align;
        }
    }
    // Top alignment with margin 3 starts at int(1.5) = 2.
    EXPECT_EQ(ComputeCaptionLayout(TestFont(), "Donate", W, H, 3, false, 3, 0x11).rect.top, 2);
}

TEST(Caption, WrapsToTheWidthLessEight) {
    const QFontMetrics fm(TestFont());
    const QString text = QStringLiteral("Please donate now");
    const CaptionLayout layout = ComputeCaptionLayout(TestFont(), text, 81, 60, 3, false, 4, 0x11);
    const int height = layout.rect.bottom - layout.rect.top;
    EXPECT_EQ(height % fm.height(), 0);
    EXPECT_GE(height / fm.height(), 2);
    EXPECT_LT(layout.rect.right - layout.rect.left, 81);
    // A single word wider than that stays whole: tw is its width.
    const QString word = QStringLiteral("Unbreakablewordhere");
    const int tw = fm.horizontalAdvance(word);
    ASSERT_GT(tw, 81 - 8);
    const CaptionLayout wide = ComputeCaptionLayout(TestFont(), word, 81, 25, 1, false, 7, 0x11);
    EXPECT_EQ(wide.rect, (Rect{7, RoundHalfEven((25 - fm.height()) / 2.0 - 1), 4 + tw + 7,
                               RoundHalfEven((25 + fm.height()) / 2.0)}));
}

TEST(Caption, AccessKeyIsNotMeasured) {
    const CaptionLayout marked = ComputeCaptionLayout(TestFont(), "&Donate", 81, 25, 1, false, 7, 0x11);
    const CaptionLayout plain = ComputeCaptionLayout(TestFont(), "Donate", 81, 25, 1, false, 7, 0x11);
    EXPECT_EQ(marked, plain);
}

TEST(Caption, ColourOfEachState) {
    SystemColors::Instance().Override(COLOR_BTNTEXT, 0x00102030);
    SystemColors::Instance().Override(COLOR_GRAYTEXT, 0x00808080);
    struct Case {
        bool custom;
        int32_t state;
        Color colour;
    };
    const Case cases[] = {
        {false, paint_state::Normal, 0x00102030},  {false, paint_state::Hot, 0x00102030},
        {false, paint_state::Pressed, 0x00102030}, {false, paint_state::Disabled, 0x00808080},
        {true, paint_state::Normal, 0x000000AA},   {true, paint_state::Hot, 0x0000BB00},
        {true, paint_state::Pressed, 0x0000BB00},  {true, paint_state::Disabled, 0x00808080},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CaptionColour(c.custom, c.state, 0x000000AA, 0x0000BB00), c.colour)
            << c.custom << " " << c.state;
    }
    SystemColors::Instance().ClearOverrides();
}

}  // namespace
}  // namespace qsc
