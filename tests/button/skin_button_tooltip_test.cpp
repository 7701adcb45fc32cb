// SkinButton's own tooltip: made on arrival with the control's settings,
// removed on leave, and the container's tooltip text handed over and back.
#include <gtest/gtest.h>

#include <QHelpEvent>
#include <QTest>
#include <QToolTip>

#include "input_test_support.h"
#include "platform/tooltip/tooltip_window.h"

namespace qsc {
namespace {

using testing::kInfoBack;
using testing::kInfoText;
using testing::KnownSystemColors;
using testing::LiveButton;

// GoogleTest builds a new fixture for every test, and the member outlives the buttons local to a
// test body, so the known colours hold for a button's whole life.
class SkinButtonTooltip : public ::testing::Test {
protected:
    KnownSystemColors colors_;
};

// Types 0 and 2 give the ordinary rectangular tip. The window exists after arrival for each type,
// even though no tooltip text is set here.
TEST_F(SkinButtonTooltip, BalloonOnlyForType1) {
    for (int type : {1, 0, 2}) {
        LiveButton b({{"ToolTipType", type}});
        b.PointerOver();
        ASSERT_NE(b.button->TipWindow(), nullptr);
        EXPECT_EQ(b.button->TipWindow()->IsBalloon(), type == 1) << type;
    }
}

// Title and icon are independent: an icon is kept without a title, and a title without an icon.
TEST_F(SkinButtonTooltip, TitleAndIcon) {
    struct Case {
        QString title;
        int icon;
        QString shownTitle;
        TooltipIcon shownIcon;
    };
    for (const Case& c : {Case{"Note", 0, "Note", TooltipIcon::None},
                          Case{"", 2, "", TooltipIcon::Warning},
                          Case{"Oops", 3, "Oops", TooltipIcon::Error},
                          Case{"", 0, "", TooltipIcon::None}}) {
        LiveButton b({{"Tooltiptitle", c.title}, {"ToolTipIcon", c.icon}});
        b.PointerOver();
        ASSERT_NE(b.button->TipWindow(), nullptr);
        EXPECT_EQ(b.button->TipWindow()->Title(), c.shownTitle);
        EXPECT_EQ(b.button->TipWindow()->Icon(), c.shownIcon);
    }
}

// A text colour of 0 means the tooltip's own. The background is dropped for the tooltip's own when
// it is 0 or equals the resulting text colour: in the second case text 0 becomes kInfoText, the
// stored background is kInfoText as well, so kInfoBack is shown. In the last case the high bit
// marks a system colour, and the two are deliberately the reverse of the defaults, so a result of
// plain defaults would fail.
TEST_F(SkinButtonTooltip, ColoursZeroKeepsTheTooltipsOwnAndSystemColoursAreTranslated) {
    struct Case {
        int32_t fore;
        int32_t back;
        Color shownText;
        Color shownBack;
    };
    for (const Case& c : {Case{0, 0, kInfoText, kInfoBack},
                          // Text and background alike would hide the text.
                          Case{0, static_cast<int32_t>(kInfoText), kInfoText, kInfoBack},
                          Case{0x00112233, 0x00112233, 0x00112233, kInfoBack},
                          Case{0x00112233, 0x00445566, 0x00112233, 0x00445566},
                          Case{static_cast<int32_t>(0x80000018), static_cast<int32_t>(0x80000017),
                               kInfoBack, kInfoText}}) {
        LiveButton b({{"ttForeColor", c.fore}, {"ttBackColor", c.back}});
        b.PointerOver();
        ASSERT_NE(b.button->TipWindow(), nullptr);
        EXPECT_EQ(b.button->TipWindow()->TextColor(), ToQColor(c.shownText));
        EXPECT_EQ(b.button->TipWindow()->BackColor(), ToQColor(c.shownBack));
    }
}

// The text is in one place at a time: arrival moves it from the container's property to the tip
// window, and leaving puts it back and destroys the window.
TEST_F(SkinButtonTooltip, ContainerTextIsEmptyWhileThePointerIsOverTheControl) {
    LiveButton b({{"ToolTipText", QString("Support us & more")}});
    EXPECT_EQ(b.button->ContainerToolTipText(), "Support us & more");
    b.PointerOver();
    EXPECT_EQ(b.button->ContainerToolTipText(), "");
    ASSERT_NE(b.button->TipWindow(), nullptr);
    EXPECT_EQ(b.button->TipWindow()->Text(), "Support us & more");
    b.PointerAway();
    EXPECT_EQ(b.button->ContainerToolTipText(), "Support us & more");
    EXPECT_EQ(b.button->TipWindow(), nullptr);
}

// The handler sets the text during arrival and the tip already has it, so the text must be taken
// after MouseEnter is raised. Taking it earlier would give this button an empty tip.
TEST_F(SkinButtonTooltip, MouseEnterHandlerDecidesTheText) {
    LiveButton b;
    QObject::connect(b.button, &SkinButton::MouseEnter,
                     [&] { b.button->SetContainerToolTipText(QStringLiteral("From the container")); });
    b.PointerOver();
    ASSERT_NE(b.button->TipWindow(), nullptr);
    EXPECT_EQ(b.button->TipWindow()->Text(), "From the container");
}

TEST_F(SkinButtonTooltip, TheTipShowsAfterTheDelayWithoutTakingFocusAndGoesOnLeave) {
    LiveButton b({{"ToolTipText", QString("Thank you")}});
    // The container has to be active before the tip appears, or the later check that it is still
    // the active window would prove nothing.
    b.container->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(b.container.get()));
    b.PointerOver();
    // A QPointer turns null when its object is destroyed, which lets the end of the test look at
    // the window after it has gone.
    QPointer<TooltipWindow> tip = b.button->TipWindow();
    ASSERT_NE(tip, nullptr);
    EXPECT_FALSE(tip->isVisible());
    // qWaitFor runs the event loop, so the delay's timer can fire; the extra 2000 ms is slack for
    // a slow machine.
    EXPECT_TRUE(QTest::qWaitFor([&] { return tip->isVisible(); }, TooltipWindow::WakeUpDelayMs() + 2000));
    EXPECT_EQ(QApplication::activeWindow(), b.container.get());
    EXPECT_FALSE(tip->hasFocus());
    EXPECT_TRUE(tip->windowFlags() & Qt::WindowDoesNotAcceptFocus);
    b.PointerAway();
    EXPECT_EQ(tip, nullptr);  // destroyed
}

// The window is made even without text, so a non-null TipWindow() does not mean that a tip is on
// screen. The wait runs 300 ms past the delay at which one with text would appear.
TEST_F(SkinButtonTooltip, EmptyTextShowsNothing) {
    LiveButton b;  // as SkinButton1: no tooltip text
    b.PointerOver();
    QPointer<TooltipWindow> tip = b.button->TipWindow();
    ASSERT_NE(tip, nullptr);
    QTest::qWait(TooltipWindow::WakeUpDelayMs() + 300);
    EXPECT_FALSE(tip->isVisible());
}

// ToolTipText() must give the set text in every phase, also during a hover, when
// ContainerToolTipText() is empty.
TEST_F(SkinButtonTooltip, SetterKeepsTheValueJustSet) {
    LiveButton b;
    b.button->SetToolTipText(QStringLiteral("Give"));
    EXPECT_EQ(b.button->ToolTipText(), "Give");
    b.PointerOver();
    ASSERT_NE(b.button->TipWindow(), nullptr);
    EXPECT_EQ(b.button->TipWindow()->Text(), "Give");
    // Set while the tooltip is up: the one tooltip is made again with it.
    QPointer<TooltipWindow> first = b.button->TipWindow();
    b.button->SetToolTipText(QStringLiteral("Give more"));
    EXPECT_EQ(b.button->ToolTipText(), "Give more");
    // The earlier window is destroyed rather than updated, so a raw pointer to it must not be kept
    // across the setter.
    EXPECT_EQ(first, nullptr);
    ASSERT_NE(b.button->TipWindow(), nullptr);
    EXPECT_EQ(b.button->TipWindow()->Text(), "Give more");
    // A text set during the hover stays out of the container until the pointer leaves; only then
    // does the new text, not the old one, appear there.
    EXPECT_EQ(b.button->ContainerToolTipText(), "");
    b.PointerAway();
    EXPECT_EQ(b.button->ToolTipText(), "Give more");
    EXPECT_EQ(b.button->ContainerToolTipText(), "Give more");
}

// Hiding ends the hover without a PointerAway. If the text were handed back only on leaving, the
// container's would stay empty.
TEST_F(SkinButtonTooltip, HidingTheControlHandsTheTextBack) {
    LiveButton b({{"ToolTipText", QString("Tip")}});
    b.PointerOver();
    EXPECT_EQ(b.button->ContainerToolTipText(), "");
    b.button->hide();
    EXPECT_EQ(b.button->ContainerToolTipText(), "Tip");
}

// The pointer has not arrived, so the container still holds "Tip". The help event must therefore
// be swallowed by the control; an empty text is not what keeps Qt's tooltip away.
TEST_F(SkinButtonTooltip, TheContainersPlainTooltipNeverShows) {
    LiveButton b({{"ToolTipText", QString("Tip")}});
    QHelpEvent help(QEvent::ToolTip, QPoint(40, 12), b.button->mapToGlobal(QPoint(40, 12)));
    QCoreApplication::sendEvent(b.button, &help);
    EXPECT_FALSE(QToolTip::isVisible());
}

}  // namespace
}  // namespace qsc
