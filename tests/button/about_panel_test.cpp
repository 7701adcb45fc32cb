// The About panel: its face pixel by pixel where the close button is fixed
// (outline, corners, face gradient in both looks), its texts inside the
// panel, and the window that SkinButton::About makes of it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>

#include <algorithm>
#include <set>
#include <utility>

#include "button/button_test_support.h"
#include "button/render/about_panel.h"
#include "button/skin_button.h"
#include "button/skin_button_about.h"
#include "platform/screen/screen_scale.h"
#include "platform/screen/units.h"

namespace qsc {
namespace {

using testing::KnownSystemColors;
using testing::kFace;
using testing::kShadow;

using Pixel = std::pair<int, int>;

// The close button's outline as the eight lines draw it (end points left out),
// before the corners are painted over.
std::set<Pixel> OutlinePixels() {
    std::set<Pixel> pixels;
    for (int x = 292; x < 358; ++x) pixels.insert({x, 80});
    for (int x = 292; x < 358; ++x) pixels.insert({x, 106});
    for (int y = 82; y < 104; ++y) pixels.insert({290, y});
    for (int y = 82; y < 106; ++y) pixels.insert({360, y});
    for (Pixel p : {Pixel{292, 80}, {291, 81}, {358, 80}, {359, 81}, {290, 104}, {291, 105}, {360, 104},
                    {359, 105}, {358, 106}}) {
        pixels.insert(p);
    }
    return pixels;
}

const std::set<Pixel> kCorners = {{290, 80},  {291, 80},  {290, 81},  {360, 80},  {359, 80},  {360, 81},
                                  {290, 106}, {291, 106}, {290, 105}, {360, 106}, {359, 106}, {360, 105}};

Surface PanelSurface() {
    Surface panel(377, 145);
    panel.SetBackColor(kFace);
    return panel;
}

QFont PanelFont() {
    QFont font(QStringLiteral("Verdana"));
    font.setPointSizeF(9.75);
    return font;
}

// Face colours of the gradient's second and second-last rows for the known
// button face 0xC8D0D4: the rows run from face + 15 to face - 15 per channel
// over 26 steps (rounded to nearest), or back for the pressed look.
constexpr Color kSecondRowRaised = 0x00D6DEE2;      // (226, 222, 214)
constexpr Color kSecondLastRowRaised = 0x00BAC2C6;  // (198, 194, 186)

class CloseButtonLooks : public ::testing::TestWithParam<CloseButtonLook> {};

TEST_P(CloseButtonLooks, OutlineCornersAndFaceGradient) {
    KnownSystemColors colours;
    Surface panel = PanelSurface();
    PaintAboutCloseButton(panel, PanelFont(), GetParam());
    for (Pixel p : OutlinePixels()) {
        if (kCorners.count(p) == 0) {
            EXPECT_EQ(panel.GetPixel(p.first, p.second), kShadow) << p.first << "," << p.second;
        }
    }
    for (Pixel p : kCorners) EXPECT_EQ(panel.GetPixel(p.first, p.second), kFace) << p.first << "," << p.second;
    // Outside the box nothing is drawn.
    for (Pixel p : {Pixel{289, 93}, {361, 93}, {325, 79}, {325, 107}, {357, 107}, {361, 106}}) {
        EXPECT_EQ(panel.GetPixel(p.first, p.second), kFace) << p.first << "," << p.second;
    }
    const bool raised = GetParam() == CloseButtonLook::Raised;
    for (int x : {292, 295, 356, 358}) {
        SCOPED_TRACE(x);
        EXPECT_EQ(panel.GetPixel(x, 81), raised ? kSecondRowRaised : kSecondLastRowRaised);
        EXPECT_EQ(panel.GetPixel(x, 105), raised ? kSecondLastRowRaised : kSecondRowRaised);
    }
    // Each row of the face is one colour left of the label, and the rows
    // darken (raised) or lighten (pressed) downwards.
    for (int y = 82; y < 105; ++y) {
        EXPECT_EQ(panel.GetPixel(291, y), panel.GetPixel(300, y)) << y;
        const int step = (panel.GetPixel(300, y + 1) & 0xFF) - (panel.GetPixel(300, y) & 0xFF);
        EXPECT_TRUE(raised ? step <= 0 : step >= 0) << y;
    }
    // The blue, underlined "Close" lies inside the button.
    int blue = 0;
    for (int y = 80; y <= 106; ++y) {
        for (int x = 290; x <= 360; ++x) blue += panel.GetPixel(x, y) == 0x00FF0000;
    }
    EXPECT_GT(blue, 10);
}

INSTANTIATE_TEST_SUITE_P(Looks, CloseButtonLooks,
                         ::testing::Values(CloseButtonLook::Raised, CloseButtonLook::Pressed));

// The rows and columns holding pixels other than the background inside a rectangle.
Rect InkBounds(const Surface& panel, const Rect& area) {
    Rect ink{area.right, area.bottom, area.left, area.top};
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            if (panel.GetPixel(x, y) == kFace) continue;
            ink = Rect{std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x + 1), std::max(ink.bottom, y + 1)};
        }
    }
    return ink;
}

TEST(AboutPanelFace, EveryTextLineIsReadableInsideThePanelAndApartFromTheOthers) {
    KnownSystemColors colours;
    Surface panel = PanelSurface();
    PaintAboutPanel(panel, PanelFont(), QStringLiteral("3.6.2"));
    const Rect whole{0, 0, 377, 145};
    struct Line {
        Rect rect;
        const char* name;
    };
    for (const Line& line : {Line{kAboutTitleRect, "title"}, Line{kAboutVersionRect, "version"},
                             Line{kAboutCreditRect, "credit"}, Line{kAboutFourthRect, "fourth"}}) {
        SCOPED_TRACE(line.name);
        const Rect ink = InkBounds(panel, line.rect);
        ASSERT_FALSE(ink.IsEmpty());
        // Not cut by its rectangle: background all round.
        EXPECT_GT(ink.top, line.rect.top);
        EXPECT_LT(ink.bottom, line.rect.bottom);
        EXPECT_LT(ink.right, line.rect.right);
    }
    // Nothing is drawn outside the rectangles of the texts and the close button.
    Surface bare = PanelSurface();
    for (int y = whole.top; y < whole.bottom; ++y) {
        for (int x = whole.left; x < whole.right; ++x) {
            auto inside = [x, y](const Rect& r) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; };
            if (inside(kAboutTitleRect) || inside(kAboutVersionRect) || inside(kAboutCreditRect) ||
                inside(kAboutFourthRect) || inside(Rect{290, 80, 361, 107})) {
                continue;
            }
            ASSERT_EQ(panel.GetPixel(x, y), kFace) << x << "," << y;
        }
    }
    // The text rectangles do not overlap.
    EXPECT_LE(kAboutTitleRect.bottom, kAboutVersionRect.top);
    EXPECT_LE(kAboutVersionRect.bottom, kAboutCreditRect.top);
    EXPECT_LE(kAboutCreditRect.bottom, kAboutFourthRect.top);
    EXPECT_LE(kAboutFourthRect.bottom, kAboutCloseRect.bottom);
}

void SendMouse(QWidget& widget, QEvent::Type type, Qt::MouseButton button) {
    const QPointF at(20, 120);
    QMouseEvent event(type, at, widget.mapToGlobal(at), button,
                      type == QEvent::MouseButtonPress ? button : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

TEST(AboutPanelWindow, IsAHiddenChildUntilAboutMakesItATopmostCaptionedWindow) {
    KnownSystemColors colours;
    SkinButton button{SkinButton::ToBeLoaded{}};  // as a stored form makes it
    button.resize(81, 25);
    AboutPanel& panel = button.AboutPanelWindow();
    EXPECT_EQ(&button.AboutPanelWindow(), &panel);
    EXPECT_FALSE(panel.isWindow());
    EXPECT_TRUE(panel.isHidden());
    const Dpi dpi = ScreenDpi();
    const QRect place(TwipsToPixels(7440, dpi.x), TwipsToPixels(6240, dpi.y), TwipsToPixels(5655, dpi.x),
                      TwipsToPixels(2175, dpi.y));
    EXPECT_EQ(panel.geometry(), place);

    button.About();
    EXPECT_TRUE(panel.isWindow());
    EXPECT_TRUE(panel.isVisible());
    EXPECT_EQ(panel.WindowStyle(), 0x00C60000);  // settings read from a form: no base style
    EXPECT_EQ(panel.windowTitle(), "About SkinButton 3.6.2");
    const Qt::WindowFlags flags = panel.windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::FramelessWindowHint));
    EXPECT_FALSE(flags.testFlag(Qt::MSWindowsFixedSizeDialogHint));
    // The same offsets, now from the screen's corner, and the same outer size.
    EXPECT_EQ(panel.frameGeometry(), place);
    EXPECT_EQ(panel.Face().Width(), panel.width());
    EXPECT_EQ(panel.Face().GetPixel(300, 81), kSecondRowRaised);
}

TEST(AboutPanelWindow, ANewControlAddsTheWindowBitsToThePanelsChildStyle) {
    SkinButton button;
    button.InitProperties();
    button.About();
    EXPECT_EQ(button.AboutPanelWindow().WindowStyle(), kPanelChildStyle + 0x00C60000);
}

TEST(AboutPanelWindow, AnyPressShowsTheCloseButtonPressedAndAClickHidesThePanel) {
    KnownSystemColors colours;
    SkinButton button;
    button.About();
    AboutPanel& panel = button.AboutPanelWindow();
    // A right press far from the close button: pressed look, nothing hides.
    SendMouse(panel, QEvent::MouseButtonPress, Qt::RightButton);
    EXPECT_EQ(panel.Face().GetPixel(300, 81), kSecondLastRowRaised);
    SendMouse(panel, QEvent::MouseButtonRelease, Qt::RightButton);
    EXPECT_TRUE(panel.isVisible());
    // A left click anywhere hides it.
    SendMouse(panel, QEvent::MouseButtonPress, Qt::LeftButton);
    SendMouse(panel, QEvent::MouseButtonRelease, Qt::LeftButton);
    EXPECT_FALSE(panel.isVisible());
    // About again: shown with the raised look, at the same place.
    const QRect before = panel.frameGeometry();
    button.About();
    EXPECT_TRUE(panel.isVisible());
    EXPECT_EQ(panel.Face().GetPixel(300, 81), kSecondRowRaised);
    EXPECT_EQ(panel.frameGeometry(), before);
}

}  // namespace
}  // namespace qsc
