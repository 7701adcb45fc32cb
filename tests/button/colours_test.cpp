// Colour arithmetic of the painters: means with halves to even, lightening,
// clamped shifts and the translation of system colours.
#include <gtest/gtest.h>

#include "button/render/colours.h"
#include "platform/system_colors.h"

namespace qsc {
namespace {

// Means are taken per channel. The second row separates the rounding rules: 126.5 rounded half up
// would give 127 (7F), while half to even gives 126 (7E).
TEST(Colours, BlendColorsRoundsHalvesToEven) {
    const struct {
        Color a, b, mean;
    } cases[] = {
        {0x000000, 0xFFFFFF, 0x808080},  // 127.5 -> 128
        {0x000000, 0xFDFDFD, 0x7E7E7E},  // 126.5 -> 126
        {0x010203, 0x020304, 0x020204},  // 1.5 -> 2, 2.5 -> 2, 3.5 -> 4
        {0x0000FF, 0x000001, 0x000080},  // channels stay apart
        {0xFF0000, 0x000000, 0x800000},
        {0x123456, 0x123456, 0x123456},
    };
    // Each pair is also blended with its arguments swapped, since a mean must not depend on their
    // order.
    for (const auto& c : cases) {
        EXPECT_EQ(BlendColors(c.a, c.b), c.mean) << std::hex << c.a << " " << c.b;
        EXPECT_EQ(BlendColors(c.b, c.a), c.mean) << std::hex << c.b << " " << c.a;
    }
}

// Each channel c becomes amount + c * (255 - amount) / 255 with the quotient cut off, not rounded:
// 212 by 32 is 32 + 47276 / 255 = 32 + 185 = 217, and 106 by 176 is 176 + 32 (from 32.8) = 208.
TEST(Colours, LightenColorMovesTowardsWhite) {
    const struct {
        Color in;
        int amount;
        Color out;
    } cases[] = {
        {0x00D40000, 32, 0x00D92020},   // 0 -> 32, 212 -> 217
        {0x00123456, 0, 0x00123456},    // unchanged
        {0x00123456, 255, 0x00FFFFFF},  // white
        {0x00000000, 128, 0x00808080},
        {0x00FFFFFF, 176, 0x00FFFFFF},
        {0x006A240A, 176, 0x00D0BBB3},  // 176 + 10*79\255 = 179, 36 -> 187, 106 -> 208
        {0x00000000, -10, 0x00000000},  // out of range: held to a valid colour
        {0x00FFFFFF, -10, 0x00FFFFFF},
        {0x00000000, 300, 0x00FFFFFF},
    };
    // std::hex stays in force on the stream, so std::dec is needed before the amount to print -10
    // as such.
    for (const auto& c : cases)
        EXPECT_EQ(LightenColor(c.in, c.amount), c.out) << std::hex << c.in << " by " << std::dec
                                                       << c.amount;
}

// Each channel is limited to 0..255 by itself, so nothing carries into its neighbour. 128 +
// INT32_MAX does not fit in 32 bits, so a plain int addition before the clamp would overflow.
TEST(Colours, ShiftColorClampsEveryChannel) {
    const struct {
        Color in;
        int amount;
        Color out;
    } cases[] = {
        {0x00FF8000, 16, 0x00FF9010},
        {0x00FAFAFA, 10, 0x00FFFFFF},  // 250 + 10 -> 255, no wrap
        {0x00050505, -10, 0x00000000}, // 5 - 10 -> 0, no borrow
        {0x00102030, 0, 0x00102030},
        {0x00102030, -16, 0x00001020},
        {0x00808080, 1000, 0x00FFFFFF},
        {0x00808080, -1000, 0x00000000},
        {0x00808080, INT32_MIN, 0x00000000},  // no overflow on the way
        {0x00808080, INT32_MAX, 0x00FFFFFF},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShiftColor(c.in, c.amount), c.out) << std::hex << c.in << " by " << std::dec
                                                     << c.amount;
}

// With the top bit set, the low part is a system colour index: 0x0F is 15 (COLOR_BTNFACE), 0x0D is
// 13 (COLOR_HIGHLIGHT). Index 0x63 (99) names no system colour and yields kInvalidColor.
TEST(Colours, TranslateColorAndSystemColourArguments) {
    auto& table = SystemColors::Instance();
    table.Override(COLOR_BTNFACE, 0x00C0C0C0);
    table.Override(COLOR_HIGHLIGHT, 0x00400000);
    EXPECT_EQ(TranslateColor(0x8000000F), GetSysColor(15));
    EXPECT_EQ(TranslateColor(0x8000000D), 0x00400000u);
    EXPECT_EQ(TranslateColor(0x00654321), 0x00654321u);
    EXPECT_EQ(TranslateColor(0x80000063), kInvalidColor);
    EXPECT_EQ(TranslateColor(0xFFFFFFFF), kInvalidColor);
    // The arithmetic works on the colour a system colour names.
    EXPECT_EQ(BlendColors(0x8000000F, 0x00000000), 0x00606060u);
    EXPECT_EQ(LightenColor(0x8000000D, 255), 0x00FFFFFFu);
    // The index is resolved before the shift: C0 + 10 = D0 in every channel.
    EXPECT_EQ(ShiftColor(0x8000000F, 16), 0x00D0D0D0u);
    // The table is shared by the whole program, so overrides left here would reach later tests.
    // EXPECT checks don't end the test, so this runs after a failed one too.
    table.ClearOverrides();
}

}  // namespace
}  // namespace qsc
