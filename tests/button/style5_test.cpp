// Style 5, the drawn push button: the fixed-colour painter and the one whose
// colours are shifts of BackColor, in every paint state, at the program's
// button size and at an odd size.
#include <gtest/gtest.h>

#include "button/render/colours.h"
#include "drawn_style_support.h"

namespace qsc {
namespace {

using namespace testing;
using namespace paint_state;

// Colours have blue in the high byte and red in the low one, as GetSysColor returns them, so this
// is a dark blue and not a brown.
constexpr Color kOutline = 0x743C00;

// The outline of the fixed colours, the same in Normal, Hot and Pressed.
std::vector<Px> FixedOutline() {
    // Negative coordinates count from the far edge, -1 being the last column or row, and kMid
    // stands for the middle. That lets one list serve the different button sizes.
    return {
        // The four corner pixels are left to the button face.
        {0, 0, kFace}, {-1, 0, kFace}, {0, -1, kFace}, {-1, -1, kFace},
        {kMid, 0, kOutline}, {0, kMid, kOutline}, {-1, kMid, kOutline}, {kMid, -1, kOutline},
        {1, 1, 0x906E48}, {1, -2, 0x906E48}, {-2, 1, 0x906E48}, {-2, -2, 0x906E48},
        {1, 0, 0xA28B6A}, {0, 1, 0xA28B6A}, {-2, 0, 0xA28B6A}, {-1, 1, 0xA28B6A},
        {0, -2, 0xA28B6A}, {1, -1, 0xA28B6A}, {-1, -2, 0xA28B6A}, {-2, -1, 0xA28B6A},
    };
}

// Takes the first list by value, so the shared constants stay unchanged. Lists joined here must
// not give one pixel two colours, since both entries would be checked.
std::vector<Px> Join(std::vector<Px> a, const std::vector<Px>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The second ring where no inner frame covers it.
const std::vector<Px> kSecondRing = {
    {1, 2, 0xCAC7BF}, {2, 1, 0xCAC7BF}, {-3, 1, 0xCAC7BF}, {-2, 2, 0xCAC7BF},
    {1, -3, 0xCAC7BF}, {2, -2, 0xCAC7BF}, {-3, -2, 0xCAC7BF}, {-2, -3, 0xCAC7BF},
};
// The idle face: the first rows of the three gradients and the right columns.
const std::vector<Px> kIdleFace = {
    {kMid, 1, 0xFBFCFC}, {kMid, 4, 0xF9FAFA}, {kMid, -4, 0xE6EBEB},
    {kMid, -2, GradientLine(0xE6EBEB, 0xC5D0D6, 3, 2)}, {-3, 3, 0xFAFBFB}, {-2, 3, 0xF2F4F5},
};
// The orange hover frame over rows 1, 2, h - 3, h - 2 and columns 1-2, w - 3 .. w - 2.
const std::vector<Px> kHoverFrame = {
    {kMid, 1, 0xCFF0FF}, {kMid, 2, 0x89D8FD}, {kMid, -3, 0x30B3F8}, {kMid, -2, 0x1097E5},
    {2, 1, 0xCFF0FF}, {1, 2, 0x89D8FD}, {2, 2, 0x89D8FD}, {1, -3, 0x30B3F8}, {-2, 2, 0x89D8FD},
    {-3, 2, 0x89D8FD}, {-2, -3, 0x30B3F8}, {-3, -2, 0x1097E5},
};
// The blue focus and default frame.
const std::vector<Px> kFocusFrame = {
    {kMid, 1, 0xFFE7CE}, {kMid, 2, 0xF6D4BC}, {kMid, -3, 0xE4AD89}, {kMid, -2, 0xEE8269},
    {1, 2, 0xF6D4BC}, {1, -3, 0xE4AD89}, {-2, 2, 0xF6D4BC}, {-2, -3, 0xE4AD89},
};
// Pressed: dark at the top and on the left, no frame.
const std::vector<Px> kPressedFace = {
    {kMid, 1, 0xC1CCD1}, {kMid, 2, GradientLine(0xC1CCD1, 0xDCE3E4, 4, 1)}, {kMid, 4, 0xDCE3E4},
    {kMid, -4, 0xDBE2E3}, {kMid, -2, GradientLine(0xDBE2E3, 0xEEF1F2, 3, 2)},
    {1, 3, 0xCED8DA}, {2, 4, 0xCED8DA},
};
// Complete without FixedOutline(): a disabled button has a flat face, and its outline also covers
// the four corner pixels that the other states leave to the button face.
const std::vector<Px> kFixedDisabled = {
    {kMid, kMid, 0xEAF4F5}, {2, 2, 0xEAF4F5}, {-3, -3, 0xEAF4F5},
    {0, 0, 0xBAC7C9}, {kMid, 0, 0xBAC7C9}, {-1, 0, 0xBAC7C9}, {0, kMid, 0xBAC7C9},
    {-1, -1, 0xBAC7C9}, {kMid, -1, 0xBAC7C9},
    {0, 1, 0xC7D5D8}, {1, 1, 0xC7D5D8}, {1, 0, 0xC7D5D8}, {0, -2, 0xC7D5D8}, {1, -2, 0xC7D5D8},
    {1, -1, 0xC7D5D8}, {-1, 1, 0xC7D5D8}, {-2, 1, 0xC7D5D8}, {-2, 0, 0xC7D5D8},
    {-1, -2, 0xC7D5D8}, {-2, -2, 0xC7D5D8}, {-2, -1, 0xC7D5D8},
};

// One look and the pixels that identify it. The lists are samples, so a pixel not named in them
// may have another colour without failing the test.
struct Case {
    const char* what;
    Look look;
    std::vector<Px> pixels;
};

TEST(Style5, FixedColoursInEveryState) {
    // These are plain tests without a fixture, so the object is a local that has to live until the
    // last painting is done.
    KnownSystemColors colors;
    // Shows which frame wins. Hot beats focus, and Pressed and Disabled show no frame even with
    // focus. In the Normal state focus or being the default button brings the blue frame, with
    // ShowFocus on or off. ShowFocus without focus leaves the idle face as it is. kSecondRing is
    // joined where no inner frame covers those pixels.
    const std::vector<Case> cases = {
        {"normal", {5, Normal}, Join(Join(FixedOutline(), kSecondRing), kIdleFace)},
        {"normal, ShowFocus without focus", {.style = 5, .showFocus = true},
         Join(FixedOutline(), kIdleFace)},
        {"hot", {5, Hot}, Join(FixedOutline(), kHoverFrame)},
        {"hot with focus", {.style = 5, .state = Hot, .focus = true}, kHoverFrame},
        {"focused, ShowFocus off", {.style = 5, .focus = true}, Join(FixedOutline(), kFocusFrame)},
        {"focused, ShowFocus on", {.style = 5, .focus = true, .showFocus = true}, kFocusFrame},
        {"default button", {.style = 5, .asDefault = true}, Join(FixedOutline(), kFocusFrame)},
        {"pressed", {5, Pressed}, Join(Join(FixedOutline(), kSecondRing), kPressedFace)},
        {"pressed with focus as default",
         {.style = 5, .state = Pressed, .focus = true, .asDefault = true}, kPressedFace},
        {"disabled", {5, Disabled}, kFixedDisabled},
        {"disabled with focus", {.style = 5, .state = Disabled, .focus = true}, kFixedDisabled},
    };
    for (const Size size : kSizes) {
        for (const Case& c : cases) {
            // Size and look are needed in the message, because the pixel lists are shared between
            // cases.
            SCOPED_TRACE(::testing::Message() << c.what << " at " << size.w << " x " << size.h);
            const Surface s = PaintLook(c.look, size.w, size.h);
            ExpectPixels(s, c.pixels);
            // Painting also sets the surface's background colour: the flat disabled face for a
            // disabled button, the system button face in the other states.
            EXPECT_EQ(s.BackColor(), c.look.state == Disabled ? 0xEAF4F5 : kFace);
        }
    }
}

// The pixels of PaintStyle5Custom with BackColor b that do not depend on the frame.
std::vector<Px> CustomBody(Color b) {
    // Shifts each channel by the same amount within 0 to 255: 0xFAF5F0 shifted by -128 is
    // 0x7A7570.
    auto sh = [b](int amount) { return ShiftColor(b, amount); };
    // The left corners keep BackColor while the right ones take the outline colour, so the four
    // corners are not alike here as they are with the fixed colours.
    return {
        {0, 0, b}, {0, -1, b}, {-1, 0, sh(-128)}, {-1, -1, sh(-128)},  // right column full height
        {kMid, 0, sh(-128)}, {0, kMid, sh(-128)}, {-1, kMid, sh(-128)}, {kMid, -1, sh(-128)},
        {1, 1, sh(-128)}, {1, -2, sh(-128)}, {-2, 1, sh(-128)}, {-2, -2, sh(-128)},
        {1, 0, sh(-21)}, {-2, 0, sh(-21)}, {0, 1, sh(-21)}, {0, -2, sh(-21)},
        {1, -1, sh(-21)}, {-2, -1, sh(-21)}, {-1, 1, sh(-21)}, {-1, -2, sh(-21)},
        {kMid, -4, sh(-16)},
    };
}
std::vector<Px> CustomNoFrame(Color b) {
    auto sh = [b](int amount) { return ShiftColor(b, amount); };
    // The shading is not symmetrical: in row h - 3 the left side is 21 darker than BackColor and
    // the right side 32. For 0x808080 the first row is 0x858585 and the middle of row h - 3 is
    // 0x686868.
    return {
        {kMid, 1, sh(5)}, {kMid, 2, sh(2)}, {1, 2, sh(2)}, {-2, 2, sh(2)},
        {kMid, -3, sh(-24)}, {kMid, -2, sh(-37)}, {1, -3, sh(-21)}, {-2, -3, sh(-32)},
    };
}
// d is the frame's base colour, not BackColor: the button's highlight colour when hot, the system
// highlight colour when focused. The last frame row shows it unchanged and the rows above are
// lighter.
std::vector<Px> CustomFrame(Color d) {
    auto sh = [d](int amount) { return ShiftColor(d, amount); };
    // With 0xFF8000 the first row is 0xFFD555: blue is already full, green rises from 0x80 to 0xD5
    // and red from 0 to 0x55.
    return {
        {kMid, 1, sh(85)}, {kMid, 2, sh(69)}, {kMid, -3, sh(16)}, {kMid, -2, d},
        {1, 2, sh(69)}, {2, 2, sh(69)}, {1, -3, sh(16)}, {-2, 2, sh(69)}, {-2, -3, sh(16)},
    };
}
// The corner pixels are not painted in this state and show the colour the surface held before,
// which is why that colour is passed in.
std::vector<Px> CustomPressed(Color b, Color cleared) {
    auto sh = [b](int amount) { return ShiftColor(b, amount); };
    // Dark at the top left and lighter than BackColor at the bottom right, from -48 up to +18,
    // which makes the button look pushed in.
    return {
        {0, 0, cleared}, {-1, 0, cleared}, {0, -1, cleared}, {-1, -1, cleared},
        {kMid, 1, sh(-37)}, {kMid, 4, sh(-21)}, {kMid, -4, sh(-5)}, {1, 3, sh(-32)}, {2, 4, sh(-24)},
        {1, 2, sh(-48)}, {2, 1, sh(-48)}, {2, -2, sh(-5)}, {1, -3, sh(-16)},
        {-2, -3, sh(18)}, {-3, -2, sh(8)}, {-3, 1, sh(-48)}, {-2, 2, sh(-37)},
        {kMid, 0, sh(-128)}, {1, 0, sh(-128)}, {0, 1, sh(-128)}, {0, -2, sh(-128)},
        {-1, 1, sh(-128)}, {-1, -2, sh(-128)}, {1, -1, sh(-128)}, {-2, -1, sh(-128)},
        {1, 1, sh(-96)}, {-2, 1, sh(-96)}, {1, -2, sh(-96)}, {-2, -2, sh(-96)},
    };
}
// The face is BackColor itself. Just the outline (-64) and the pixels around the corners (-53) are
// shifted.
std::vector<Px> CustomDisabled(Color b) {
    auto sh = [b](int amount) { return ShiftColor(b, amount); };
    return {
        {kMid, kMid, b}, {2, 2, b}, {0, 0, sh(-64)}, {kMid, 0, sh(-64)}, {-1, -1, sh(-64)},
        {0, kMid, sh(-64)}, {-1, 0, sh(-64)},
        {0, 1, sh(-53)}, {1, 1, sh(-53)}, {1, 0, sh(-53)}, {-2, -2, sh(-53)}, {-1, -2, sh(-53)},
        {-2, -1, sh(-53)}, {1, -2, sh(-53)}, {-2, 1, sh(-53)},
    };
}

TEST(Style5, CustomColoursInEveryState) {
    KnownSystemColors colors;
    constexpr Color kHot = 0xFF8000;
    // Differs from the three BackColor values below, so a pixel or background left over from
    // before can be told from a painted one.
    constexpr Color kCleared = 0x123456;
    // Nearly black, middle grey and nearly white, so that the shifts reach both ends of the
    // channel range as well as neither.
    for (const Color b : {Color{0x100A05}, Color{0x808080}, Color{0xFAF5F0}}) {
        const Look base{.style = 5, .custom = true, .back = b, .highlight = kHot};
        // Changes a copy of base, so one case cannot carry its settings over into the next.
        auto with = [&](auto change) {
            Look look = base;
            change(look);
            return look;
        };
        // Unlike the fixed colours, focus without ShowFocus shows no frame, and neither does the
        // default button, even though ShowFocus is on in that case.
        const std::vector<Case> cases = {
            {"normal", base, Join(CustomBody(b), CustomNoFrame(b))},
            // Only the focus with ShowFocus shows the frame, in shifts of
            // the system highlight colour; being the default does nothing.
            {"focused, ShowFocus off", with([](Look& l) { l.focus = true; }),
             Join(CustomBody(b), CustomNoFrame(b))},
            {"default button", with([](Look& l) { l.asDefault = l.showFocus = true; }),
             Join(CustomBody(b), CustomNoFrame(b))},
            {"focused, ShowFocus on", with([](Look& l) { l.focus = l.showFocus = true; }),
             Join(CustomBody(b), CustomFrame(kHighlight))},
            {"hot", with([](Look& l) { l.state = Hot; }), Join(CustomBody(b), CustomFrame(kHot))},
            {"pressed", with([](Look& l) { l.state = Pressed; }), CustomPressed(b, kCleared)},
            {"pressed, focused", with([](Look& l) { l.state = Pressed, l.focus = l.showFocus = true; }),
             CustomPressed(b, kCleared)},
            {"disabled", with([](Look& l) { l.state = Disabled; }), CustomDisabled(b)},
        };
        for (const Size size : kSizes) {
            for (const Case& c : cases) {
                SCOPED_TRACE(::testing::Message() << c.what << ", BackColor " << std::hex << b
                                                  << std::dec << " at " << size.w << " x " << size.h);
                // The last argument is the colour the surface holds before painting, needed for
                // the pixels and the background that Pressed leaves alone.
                const Surface s = PaintLook(c.look, size.w, size.h, kCleared);
                ExpectPixels(s, c.pixels);
                // Pressed leaves the background of the previous paint.
                EXPECT_EQ(s.BackColor(), c.look.state == Pressed ? kCleared : b);
                if (c.look.state == Normal) {
                    // The face gradient runs from b to b - 15 over rows 1 .. h - 2.
                    EXPECT_EQ(s.GetPixel(size.w / 2, size.h / 2),
                              GradientLine(b, ShiftColor(b, -15), size.h - 3, size.h / 2 - 1));
                }
            }
        }
    }
}

// The channel shifts clamp at 0 and 255 on their own, never carrying into
// the next channel.
TEST(Style5, ShiftsClampAtBlackAndWhite) {
    KnownSystemColors colors;
    // The expected colours are written out as numbers here. The lists above compute theirs with
    // ShiftColor, so an error in that function would change both sides alike and go unnoticed.
    struct ClampCase {
        Look look;
        std::vector<Px> pixels;
    } cases[] = {
        {{.style = 5, .custom = true, .back = 0xFAF5F0},
         {{kMid, 1, 0xFFFAF5}, {kMid, 2, 0xFCF7F2}, {kMid, 0, 0x7A7570}, {1, 0, 0xE5E0DB},
          {kMid, -2, 0xD5D0CB}}},
        {{.style = 5, .state = Pressed, .custom = true, .back = 0xFAF5F0},
         {{-2, -3, 0xFFFFFF}, {-3, -2, 0xFFFDF8}, {1, 1, 0x9A9590}}},
        {{.style = 5, .state = Disabled, .custom = true, .back = 0xFAF5F0},
         {{0, 0, 0xBAB5B0}, {1, 1, 0xC5C0BB}}},
        {{.style = 5, .custom = true, .back = 0x100A05},
         {{kMid, 1, 0x150F0A}, {kMid, 2, 0x120C07}, {kMid, 0, 0x000000}, {1, 0, 0x000000},
          {kMid, -3, 0x000000}}},
        {{.style = 5, .state = Pressed, .custom = true, .back = 0x100A05},
         {{kMid, -4, 0x0B0500}, {-2, -3, 0x221C17}, {-3, -2, 0x18120D}, {kMid, 1, 0x000000}}},
        {{.style = 5, .state = Hot, .custom = true, .back = 0x100A05, .highlight = 0xFF8000},
         {{kMid, 1, 0xFFD555}, {kMid, 2, 0xFFC545}, {kMid, -3, 0xFF9010}, {kMid, -2, 0xFF8000}}},
    };
    // Some worked values: 0xFAF5F0 shifted by 18 gives 0xFFFFFF, because even the lowest channel
    // would reach 0x102, and without the clamp its extra bit would spill into green. Shifted by 8
    // it gives 0xFFFDF8, where only the top channel is clamped. 0x100A05 shifted by -5 gives
    // 0x0B0500, with the last channel landing exactly on 0.
    for (const Size size : kSizes) {
        for (const ClampCase& c : cases) {
            SCOPED_TRACE(::testing::Message() << "state " << c.look.state << " BackColor " << std::hex
                                              << c.look.back << std::dec << " at " << size.w);
            ExpectPixels(PaintLook(c.look, size.w, size.h), c.pixels);
        }
    }
}

// Style 5 alone is not forced to Hot in a form designer.
TEST(Style5, KeepsItsStateAtDesignTime) {
    KnownSystemColors colors;
    // Uses a whole control instead of PaintLook, because the design-time rule depends on the
    // ambient UserMode and on what Refresh does to the state.
    SkinButton button;
    MakeNew(button);
    // With no caption there is no text that could cover the pixel read below.
    button.SetCaption(QString());
    button.ResizeControl(81, 25);
    button.State().IsShown = true;
    // False means that the control sits in a designer and is not running.
    button.Ambient().UserMode = false;
    button.SetStyle(5);
    // Set after SetStyle and directly before Refresh, so the state checked below can have been
    // changed by the refresh alone.
    button.State().PaintState = Normal;
    button.Refresh();
    EXPECT_EQ(button.State().PaintState, Normal);
    // First face row of the idle look, as in kIdleFace. Had the button been forced to Hot, the
    // hover frame's 0xCFF0FF would be here.
    EXPECT_EQ(button.DrawingSurface().GetPixel(40, 1), 0xFBFCFCu);
    EXPECT_EQ(button.State().Margin, 3);
}

}  // namespace
}  // namespace qsc
