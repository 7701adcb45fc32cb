// Refresh: the fixed paint order, the paint-state adjustments and the faces
// of styles 0-4, checked pixel by pixel on the control's surface.
#include <gtest/gtest.h>

#include <memory>

#include "button/render/button_look.h"
#include "button/render/colours.h"
#include "button_test_support.h"

namespace qsc {
namespace {

using namespace testing;
using namespace paint_state;

constexpr int kW = 30;
constexpr int kH = 20;  // the smallest height: 300 twips at 96 DPI
// Colours are 0x00BBGGRR, so the back is a pure red and the highlight a pure green; a face painted
// with the wrong one of the two cannot pass.
constexpr Color kCustomBack = 0x000000C0;
constexpr Color kCustomHighlight = 0x0000C000;
constexpr Color kBlack = 0x000000;

// Each Prepare replaces the button with a new one, so no state, latch or disabling carries over
// from one case to the next. PaintIn then paints it, and At reads the result from the control's
// own drawing surface.
class RefreshTest : public ::testing::Test {
protected:
    // A shown, laid-out control of kW x kH in the given style.
    void Prepare(int32_t style, bool customColors) {
        owned_ = std::make_unique<SkinButton>();
        SkinButton& button = *owned_;
        button.setObjectName("SkinButton1");
        button.InitProperties();
        button.SetCaption(QString());  // faces only
        button.ResizeControl(kW, kH);
        // Set by hand because the widget is never really shown. Without it a refresh would only
        // clear the surface, as AHiddenControlIsOnlyCleared checks.
        button.State().IsShown = true;
        if (customColors) {
            button.SetUseCustomColors(true);
            button.SetBackColor(kCustomBack);
            button.SetHighlightColor(kCustomHighlight);
        }
        button.SetStyle(style);
    }
    // Paints in a state; Disabled is reached the way a user reaches it.
    void PaintIn(int32_t state) {
        SkinButton& button = *owned_;
        // SetEnabled(false) repaints by itself, so no Refresh follows. Nothing here enables the
        // button again: paint Disabled last, or call Prepare before the next state.
        if (state == Disabled) {
            button.SetEnabled(false);
        } else {
            // The state is written directly, and Refresh may still adjust it; a latched check
            // button, for example, turns Normal into Pressed.
            button.State().PaintState = state;
            button.Refresh();
        }
    }
    Color At(int x, int y) const { return owned_->DrawingSurface().GetPixel(x, y); }
    SkinButton& Button() { return *owned_; }

    // Declared before the button, so it is constructed earlier and destroyed after it.
    KnownSystemColors colors_;
    std::unique_ptr<SkinButton> owned_;
};

// Five telling pixels of a face: the middle, the outer and the second ring at
// the top-left and at the bottom-right.
struct FaceCase {
    int32_t style;
    int32_t state;
    // With the 30 x 20 control these are read at (15, 10), (0, 0), (1, 1), (29, 19) and (28, 18).
    Color middle, outerTopLeft, innerTopLeft, outerBottomRight, innerBottomRight;
};

// Style 0 has a two-pixel edge whose light and dark sides swap when pressed. Style 1 has a
// one-pixel edge that goes when disabled, and style 2 shows that edge only when hot or pressed.
// Style 3 keeps its etched frame in each state and changes only the middle. Style 4 has a border
// in the plain highlight colour when hot or pressed and none otherwise.
std::vector<FaceCase> FacesAtAGlance() {
    const Color face = kCustomBack;
    const Color accent = kCustomHighlight;
    const Color pale = LightenColor(face, 32);
    // Hot is lightened more than pressed, 176 against 128, so pressing darkens the face.
    const Color hot4 = LightenColor(kCustomHighlight, 176);
    const Color pressed4 = LightenColor(kCustomHighlight, 128);
    const Color blend3 = BlendColors(kCustomHighlight, kCustomBack);
    return {
        {0, Normal, face, kLight3D, kButtonHighlight, kDarkShadow, kShadow},
        {0, Hot, accent, kLight3D, kButtonHighlight, kDarkShadow, kShadow},
        {0, Pressed, accent, kShadow, kDarkShadow, kButtonHighlight, kLight3D},
        {0, Disabled, face, kLight3D, kButtonHighlight, kDarkShadow, kShadow},
        {1, Normal, face, kButtonHighlight, face, kShadow, face},
        {1, Hot, accent, kButtonHighlight, accent, kShadow, accent},
        {1, Pressed, accent, kShadow, accent, kButtonHighlight, accent},
        {1, Disabled, face, face, face, face, face},
        {2, Normal, face, face, face, face, face},
        {2, Hot, accent, kButtonHighlight, accent, kShadow, accent},
        {2, Pressed, accent, kShadow, accent, kButtonHighlight, accent},
        {2, Disabled, face, face, face, face, face},
        {3, Normal, face, kShadow, kWindow, kWindow, kShadow},
        {3, Hot, blend3, kShadow, kWindow, kWindow, kShadow},
        {3, Pressed, kCustomHighlight, kShadow, kWindow, kWindow, kShadow},
        {3, Disabled, face, kShadow, kWindow, kWindow, kShadow},
        {4, Normal, pale, pale, pale, pale, pale},
        {4, Hot, hot4, kCustomHighlight, hot4, kCustomHighlight, hot4},
        {4, Pressed, pressed4, kCustomHighlight, pressed4, kCustomHighlight, pressed4},
        {4, Disabled, pale, pale, pale, pale, pale},
    };
}

TEST_F(RefreshTest, FacesAtAGlanceWithCustomColours) {
    for (const FaceCase& c : FacesAtAGlance()) {
        SCOPED_TRACE(::testing::Message() << "style " << c.style << " state " << c.state);
        Prepare(c.style, true);
        PaintIn(c.state);
        // At run time and without a latch, Refresh leaves the requested state as it is.
        EXPECT_EQ(Button().State().PaintState, c.state);
        EXPECT_EQ(At(kW / 2, kH / 2), c.middle);
        EXPECT_EQ(At(0, 0), c.outerTopLeft);
        EXPECT_EQ(At(1, 1), c.innerTopLeft);
        EXPECT_EQ(At(kW - 1, kH - 1), c.outerBottomRight);
        EXPECT_EQ(At(kW - 2, kH - 2), c.innerBottomRight);
    }
}

// Without custom colours, styles 0 and 1 fill with the button face in the states listed. Style 3
// takes the shadow colour where the custom highlight would go, and style 4 takes the system
// highlight.
TEST_F(RefreshTest, SystemColoursGiveFaceAndAccentTheButtonFace) {
    struct Case {
        int32_t style;
        int32_t state;
        Color middle;
    } cases[] = {
        {0, Normal, kFace},
        {0, Hot, kFace},  // style 0 looks the same at rest and hot
        {1, Pressed, kFace},
        {3, Hot, BlendColors(kShadow, kFace)},
        {3, Pressed, kShadow},
        {4, Normal, LightenColor(kFace, 32)},
        {4, Hot, LightenColor(kHighlight, 176)},
        {4, Pressed, LightenColor(kHighlight, 128)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "style " << c.style << " state " << c.state);
        Prepare(c.style, false);
        PaintIn(c.state);
        EXPECT_EQ(At(kW / 2, kH / 2), c.middle);
    }
    // Painted afresh because the loop ends on Pressed; this checks the hot border, which is the
    // highlight without lightening.
    Prepare(4, false);
    PaintIn(Hot);
    EXPECT_EQ(At(0, 0), kHighlight);
}

TEST_F(RefreshTest, EtchedFrameCornersTakeTheFillAndTheBlend) {
    Prepare(3, true);
    PaintIn(Pressed);
    // Both rings of the frame miss these two corners, so the fill shows there. One pixel further
    // in, the light and dark rings cross and the blend of their colours is drawn.
    EXPECT_EQ(At(0, kH - 1), kCustomHighlight);
    EXPECT_EQ(At(kW - 1, 0), kCustomHighlight);
    EXPECT_EQ(At(1, kH - 2), BlendColors(kWindow, kShadow));
    EXPECT_EQ(At(kW - 2, 1), BlendColors(kWindow, kShadow));
}

// The eight rows are the full truth table. With focus, ShowFocus alone decides the ring; without
// focus, DisplayAsDefault alone does. So a focused default button with ShowFocus off has no ring.
TEST_F(RefreshTest, Style0RingFollowsFocusShowFocusAndTheDefaultButton) {
    struct Case {
        bool hasFocus, showFocus, displayAsDefault, ring;
    } cases[] = {
        {true, true, false, true},   {true, true, true, true},    {true, false, true, false},
        {true, false, false, false}, {false, false, true, true},  {false, true, true, true},
        {false, true, false, false}, {false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.hasFocus << c.showFocus << c.displayAsDefault);
        Prepare(0, false);
        Button().SetShowFocus(c.showFocus);
        Button().State().HasFocus = c.hasFocus;
        Button().Ambient().DisplayAsDefault = c.displayAsDefault;
        for (int32_t state : {Normal, Pressed}) {
            PaintIn(state);
            // Samples two opposite corners and the middle of each side.
            const bool black = At(0, 0) == kBlack && At(kW - 1, kH - 1) == kBlack &&
                               At(kW / 2, 0) == kBlack && At(0, kH / 2) == kBlack &&
                               At(kW - 1, kH / 2) == kBlack && At(kW / 2, kH - 1) == kBlack;
            EXPECT_EQ(black, c.ring) << "state " << state;
            // The ring covers the outermost pixels only.
            EXPECT_NE(At(1, 1), kBlack);
        }
    }
}

TEST_F(RefreshTest, DisabledPaintStartsFromAButtonFaceClear) {
    // A style without a face shows the clear itself.
    Prepare(99, false);
    // At rest the surface is cleared to its own colour, white here. Only the disabled paint
    // switches the clear to the button face.
    PaintIn(Normal);
    EXPECT_EQ(At(kW / 2, kH / 2), 0x00FFFFFFu);
    PaintIn(Disabled);
    EXPECT_EQ(Button().State().PaintState, Disabled);
    // ASSERT ends the test at the first wrong pixel instead of reporting up to 600 failures.
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) ASSERT_EQ(At(x, y), kFace) << x << "," << y;
    // Style 4 covers every pixel and leaves the surface colour as the clear set it.
    Prepare(4, false);
    PaintIn(Disabled);
    EXPECT_EQ(Button().DrawingSurface().BackColor(), kFace);
}

TEST_F(RefreshTest, ACheckedCheckButtonPaintsPressed) {
    for (int32_t style : {0, 1, 2, 3, 4}) {
        SCOPED_TRACE(style);
        Prepare(style, true);
        PaintIn(Pressed);
        // copy() gives the expected image its own pixels, so it does not depend on the button that
        // the next Prepare destroys.
        const QImage pressed = Button().DrawingSurface().Image().copy();

        Prepare(style, true);
        Button().SetButtonType(1);
        Button().SetValue(true);
        PaintIn(Normal);
        // Normal was requested, but the latch turned it into Pressed, and the adjusted state is
        // stored back in the control.
        EXPECT_EQ(Button().State().PaintState, Pressed);
        EXPECT_EQ(Button().DrawingSurface().Image(), pressed);
        // Disabled wins over the latch.
        PaintIn(Disabled);
        EXPECT_EQ(Button().State().PaintState, Disabled);
    }
}

TEST_F(RefreshTest, DesignTimePaintsHotExceptInStyle5) {
    // 42 has no face of its own, yet its state is adjusted as well: the rule excludes style 5 and
    // does not ask whether the style is a known one.
    for (int32_t style : {0, 3, 4, 5, 10, 42}) {
        Prepare(style, false);
        Button().Ambient().UserMode = false;
        PaintIn(Normal);
        EXPECT_EQ(Button().State().PaintState, style == 5 ? Normal : Hot) << style;
    }
}

TEST_F(RefreshTest, AHiddenControlIsOnlyCleared) {
    Prepare(0, false);
    Button().State().IsShown = false;
    // Starting from Pressed proves that the setter itself wrote Normal. A shown control would have
    // gone on to Disabled in the refresh.
    Button().State().PaintState = Pressed;
    Button().SetEnabled(false);
    EXPECT_EQ(Button().State().PaintState, Normal);  // set by the setter, not adjusted
    EXPECT_EQ(Button().State().Margin, 3);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            ASSERT_EQ(At(x, y), Button().DrawingSurface().BackColor()) << x << "," << y;
}

TEST_F(RefreshTest, MarginFollowsTheStyleAndStylesOutsideTheRangePaintNoFace) {
    const std::pair<int32_t, int32_t> cases[] = {{0, 3},  {1, 3}, {2, 3}, {3, 3},  {4, 3},
                                                 {5, 3},  {7, 4}, {8, 4}, {9, 6},  {10, 7},
                                                 {11, 3}, {-1, 3}};
    for (const auto& [style, margin] : cases) {
        Prepare(style, false);
        // An unusual colour makes untouched pixels recognisable: the clear at rest uses the
        // surface's back colour, so a style that paints no face leaves exactly this value.
        Button().DrawingSurface().SetBackColor(0x00123456);
        PaintIn(Normal);
        EXPECT_EQ(Button().State().Margin, margin) << style;
        // 11 and -1 lie just outside the styles 0 to 10, one on each side.
        if (style == 11 || style == -1) {
            EXPECT_EQ(At(0, 0), 0x00123456u) << style;
            EXPECT_EQ(At(kW / 2, kH / 2), 0x00123456u) << style;
        }
    }
}

// PaintButtonFace paints a look on a bare Surface, with no control built for
// it, exactly as the control paints itself with the same values: every style
// but the theme's, at rest, hot and pressed, with custom colours and a caption.
TEST_F(RefreshTest, ALookPaintsWithoutTheControlAsTheControlPaintsIt) {
    for (int32_t style = 0; style <= 10; ++style) {
        if (style == 6) continue;  // the desktop theme needs the control's window
        for (const int32_t state : {Normal, Hot, Pressed}) {
            Prepare(style, true);
            Button().SetCaption(QStringLiteral("&Go"));
            Button().SetFontColor(0x00101010);
            Button().SetFontHighlightColor(0x00F0F0F0);
            // The bare surface has to start in the colour the control clears to, because pixels
            // that a style leaves unpainted are compared too.
            Surface bare(kW, kH, Button().DrawingSurface().BackColor());
            // The control paints first; its rectangles and caption format are copied into the look
            // afterwards.
            PaintIn(state);

            ButtonLook look;
            look.style = style;
            look.paintState = state;
            look.useCustomColors = true;
            look.backColor = kCustomBack;
            look.highlightColor = kCustomHighlight;
            look.fontColor = 0x00101010;
            look.fontHighlightColor = 0x00F0F0F0;
            // Layout is taken from the control and not computed again, so a difference below
            // points to the painting and not to the placement of the caption.
            look.controlRect = Button().State().ControlRect;
            look.caption = QStringLiteral("&Go");
            look.font = Button().Font();
            look.captionRect = Button().State().CaptionRect;
            look.captionFormat = Button().State().CaptionFormat;
            const FaceOutcome outcome = PaintButtonFace(bare, look);
            EXPECT_EQ(outcome.style, style);
            EXPECT_FALSE(outcome.shape);
            // Compares all 600 pixels for each of the 30 pairs of style and state, ten styles by
            // three states.
            for (int y = 0; y < kH; ++y)
                for (int x = 0; x < kW; ++x)
                    ASSERT_EQ(bare.GetPixel(x, y), At(x, y))
                        << "style " << style << ", state " << state << " at " << x << "," << y;
        }
    }
}

}  // namespace
}  // namespace qsc
