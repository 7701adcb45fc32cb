// Style 6: the push button drawn by the desktop's widget style, its state
// ids, and the fallback to NonThemeStyle where no visual style can draw.
#include <gtest/gtest.h>

#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>

#include <memory>

#include "button/render/theme_style.h"
#include "button_test_support.h"
#include "platform/theme.h"

namespace qsc {
namespace {

using namespace testing;
using namespace paint_state;

// The control is resized to this in SetUp, so the bevel's rectangle is compared with it and the
// pixel scans take their bounds from it.
constexpr int kW = 40;
constexpr int kH = 20;

// Fusion, remembering the last push-button bevel it was asked to draw.
class RecordingStyle : public QProxyStyle {
public:
    // QProxyStyle takes ownership of the Fusion style created here, so the fixture has just the
    // proxy to keep alive.
    RecordingStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}
    // QStyle declares this const, which is why the recording fields are mutable.
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        if (element == CE_PushButtonBevel) {
            ++bevels;
            state = option->state;
            rect = option->rect;
            // The cast gives null for an option of another type, and defaulted then keeps its
            // earlier value.
            if (auto* button = qstyleoption_cast<const QStyleOptionButton*>(option))
                defaulted = button->features & QStyleOptionButton::DefaultButton;
        }
        // Forwarding makes Fusion really paint, which the test that counts changed pixels relies
        // on.
        QProxyStyle::drawControl(element, option, painter, widget);
    }
    mutable int bevels = 0;
    mutable State state;
    mutable QRect rect;
    mutable bool defaulted = false;
};

class ThemeStyleTest : public ::testing::Test {
protected:
    // The fallback style 1 is in place before style 6 is chosen, and IsShown is set by hand
    // because the tests never show the widget. A Refresh in a test then paints with style 6 unless
    // the window is unthemed.
    void SetUp() override {
        style_ = std::make_unique<RecordingStyle>();  // setStyle does not take ownership
        button_ = std::make_unique<SkinButton>();
        button_->setObjectName("SkinButton1");
        button_->InitProperties();
        button_->SetCaption(QString());  // faces only
        button_->setStyle(style_.get());
        button_->ResizeControl(kW, kH);
        button_->State().IsShown = true;
        button_->SetNonThemeStyle(1);
        button_->SetStyle(6);
    }
    Color At(int x, int y) const { return button_->DrawingSurface().GetPixel(x, y); }

    // Declared first, so it is built before the button and destroyed after it.
    KnownSystemColors colors_;
    std::unique_ptr<RecordingStyle> style_;  // outlives the button that uses it
    std::unique_ptr<SkinButton> button_;
};

// Focus turns the Normal state into the defaulted one, but the Hot row also has focus and expects
// no default flag: hover wins over focus.
TEST_F(ThemeStyleTest, EachPaintStateDrawsItsThemeState) {
    struct Case {
        int32_t paintState;
        bool focus;
        bool enabled, hover, sunken, defaulted;
    } cases[] = {
        {Normal, false, true, false, false, false},
        {Normal, true, true, false, false, true},  // state 5, defaulted
        {Hot, true, true, true, false, false},
        {Pressed, false, true, false, true, false},
        {Disabled, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.paintState << " focus " << c.focus);
        button_->State().HasFocus = c.focus;
        button_->State().PaintState = c.paintState;
        // Clearing the count makes the check below about this Refresh alone.
        style_->bevels = 0;
        button_->Refresh();
        // Without a new bevel the recorded state and rectangle would be those of the previous
        // case, so the loop must stop here.
        ASSERT_EQ(style_->bevels, 1);
        EXPECT_EQ(button_->Style(), 6);
        EXPECT_EQ(bool(style_->state & QStyle::State_Enabled), c.enabled);
        EXPECT_EQ(bool(style_->state & QStyle::State_MouseOver), c.hover);
        EXPECT_EQ(bool(style_->state & QStyle::State_Sunken), c.sunken);
        EXPECT_EQ(style_->defaulted, c.defaulted);
        EXPECT_EQ(style_->rect, QRect(0, 0, kW, kH));
        EXPECT_EQ(button_->DrawingSurface().BackColor(), kFace);
        EXPECT_EQ(button_->State().Margin, 3);
    }
}

TEST_F(ThemeStyleTest, TheThemeDrawsOverTheButtonFaceSurface) {
    button_->Refresh();
    // The bevel covers the button face the surface was set to.
    int drawn = 0;
    // Scans row 10 from x = 2 to 37, which leaves out two columns at either end so that a border
    // alone cannot pass. More than 20 of these 36 pixels must differ from the face colour.
    for (int x = 2; x < kW - 2; ++x) drawn += At(x, kH / 2) != kFace;
    EXPECT_GT(drawn, kW / 2);
}

TEST_F(ThemeStyleTest, WithoutAVisualStyleOnePaintHasNoFaceThenTheFallbackStyleStays) {
    SetWindowThemed(button_.get(), false);
    style_->bevels = 0;
    button_->Refresh();
    EXPECT_EQ(style_->bevels, 0);
    // The failed paint itself switches the style from 6 to 1, but draws nothing in the new style;
    // that takes the next Refresh.
    EXPECT_EQ(button_->Style(), 1);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) ASSERT_EQ(At(x, y), kFace) << x << "," << y;
    button_->Refresh();
    EXPECT_EQ(At(0, 0), kButtonHighlight);  // style 1's raised inner edge
    EXPECT_EQ(At(kW - 1, kH - 1), kShadow);
    // The visual style coming back does not return the control to style 6.
    SetWindowThemed(button_.get(), true);
    button_->Refresh();
    EXPECT_EQ(button_->Style(), 1);
}

// With 6 as its own fallback, a failed paint leaves the style at 6, so the theme is tried again
// and drawing resumes once the window is themed.
TEST_F(ThemeStyleTest, NonThemeStyleSixTriesTheThemeAtEveryPaint) {
    SetWindowThemed(button_.get(), false);
    button_->SetNonThemeStyle(6);
    button_->SetStyle(6);
    button_->Refresh();
    EXPECT_EQ(button_->Style(), 6);
    SetWindowThemed(button_.get(), true);
    style_->bevels = 0;
    button_->Refresh();
    EXPECT_EQ(style_->bevels, 1);
}

TEST_F(ThemeStyleTest, OnlyTheButtonClassAndPushButtonPartDraw) {
    // The class list is matched without regard to case; only "Button" opens.
    EXPECT_TRUE(OpenThemeData(button_.get(), "button"));
    EXPECT_FALSE(OpenThemeData(button_.get(), "Edit"));
    EXPECT_FALSE(OpenThemeData(nullptr, "Button"));
    const std::optional<ThemeData> theme = OpenThemeData(button_.get(), "Button");
    // The optional is dereferenced below, so an empty one must end the test here.
    ASSERT_TRUE(theme);
    Surface& face = button_->DrawingSurface();
    const Rect control{0, 0, face.Width(), face.Height()};
    EXPECT_TRUE(DrawThemeButton(face, *theme, control, BP_PUSHBUTTON, PBS_NORMAL));
    // The same call as the one above with just the part changed, then with just the state changed,
    // so each refusal has a single cause.
    EXPECT_FALSE(DrawThemeButton(face, *theme, control, 2, PBS_NORMAL));
    EXPECT_FALSE(DrawThemeButton(face, *theme, control, BP_PUSHBUTTON, 6));
}

}  // namespace
}  // namespace qsc
