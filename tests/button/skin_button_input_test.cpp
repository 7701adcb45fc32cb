// SkinButton's input edge cases: a press dragged out of the control, double
// clicks, the right button, check buttons by mouse, Space and access key,
// arrow keys and Tab, focus (also leaving during a press), the ambient
// change, hiding and a disabled control.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLineEdit>
#include <QShortcutEvent>
#include <QTest>
#include <QVBoxLayout>

#include <functional>

#include "input_test_support.h"

namespace qsc {
namespace {

using testing::KnownSystemColors;
using testing::LiveButton;
using Log = std::vector<std::string>;

const QPoint kInside(40, 12);
const QPoint kOutside(120, 60);  // on the container, right of and below the control

// The event goes straight to the widget, whether or not it has the focus, and is handled before
// the call returns. Sending press and release apart lets a test look at the button while a key is
// held. Tests that need the window's shortcut handling use QTest::keyClick instead.
void SendKey(QWidget* widget, QEvent::Type type, int key) {
    QKeyEvent event(type, key, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

class SkinButtonInput : public ::testing::Test {
protected:
    // googletest makes a fresh fixture for each test, so the colours are in place before the test
    // body makes a button and stay until that button is gone.
    KnownSystemColors colors_;
};

TEST_F(SkinButtonInput, PressDraggedOutAndReleasedOutsideRaisesNoClick) {
    LiveButton b;
    b.PointerOver();
    b.Mouse(QEvent::MouseButtonPress, Qt::LeftButton, kInside);
    // While the button is held the control keeps the mouse: no leave comes.
    b.Mouse(QEvent::MouseMove, Qt::LeftButton, kOutside);
    b.Mouse(QEvent::MouseButtonRelease, Qt::LeftButton, kOutside);
    // Events() leaves out the log's paint entries, so the repaints of the press don't matter here.
    // Tests that compare b.log itself check the repaints too.
    EXPECT_EQ(b.Events(), (Log{"MouseEnter"}));
    // The leave arrives after the release: one MouseLeave, still no Click.
    b.PointerAway();
    EXPECT_EQ(b.Events(), (Log{"MouseEnter", "MouseLeave"}));
    EXPECT_EQ(b.button->State().PaintState, paint_state::Normal);
}

// Both cases must end with one MouseLeave, whether the button learns of the departure from a leave
// event or only while it handles the release.
TEST_F(SkinButtonInput, PressDraggedOutGivesOneLeaveWhenTheLeaveComesBeforeOrDuringTheRelease) {
    struct Case {
        const char* name;
        std::function<void(LiveButton&)> pointerLeaves;
    };
    for (const Case& c : {
             // The pointer moves off the control before the release.
             Case{"leave handled before the release",
                  [](LiveButton& b) { QTest::mouseMove(b.container.get(), QPoint(5, 5)); }},
             // The pointer is put elsewhere (as by a warp) before the release.
             Case{"leave met by the release",
                  [](LiveButton& b) { QCursor::setPos(b.container->mapToGlobal(QPoint(5, 5))); }},
         }) {
        SCOPED_TRACE(c.name);
        // A new button for each case starts with an empty log and no hover or press left from the
        // case before.
        LiveButton b;
        b.PointerOver();
        b.Mouse(QEvent::MouseButtonPress, Qt::LeftButton, kInside);
        c.pointerLeaves(b);
        b.Mouse(QEvent::MouseButtonRelease, Qt::LeftButton, kOutside);
        // Pending events are let through before the check, so a second MouseLeave still on its way
        // would show up in the log.
        LiveButton::Settle();
        EXPECT_EQ(b.Events(), (Log{"MouseEnter", "MouseLeave"}));
        EXPECT_EQ(b.button->State().PaintState, paint_state::Normal);
        // The next crossing is one enter and one leave again.
        b.PointerOver();
        b.PointerAway();
        // The log was not cleared, so the list holds both crossings. A button that still believed
        // the pointer inside after the first would miss the second MouseEnter.
        EXPECT_EQ(b.Events(), (Log{"MouseEnter", "MouseLeave", "MouseEnter", "MouseLeave"}));
    }
}

TEST_F(SkinButtonInput, ReleaseInACutCornerOfTheShapeRaisesNoClick) {
    // Style 10 is a pill: its corners lie outside the window's region.
    LiveButton b({{"Style", 10}});
    // These two checks are preconditions. (0, 0) lies within the widget's rectangle, so only the
    // mask makes it a point outside the button; without a mask the release below would be an
    // ordinary click.
    ASSERT_FALSE(b.button->mask().isEmpty());
    ASSERT_FALSE(b.button->mask().contains(QPoint(0, 0)));
    b.PointerOver();
    b.Mouse(QEvent::MouseButtonPress, Qt::LeftButton, kInside);
    b.Mouse(QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(0, 0));
    EXPECT_EQ(b.Events(), (Log{"MouseEnter"}));
}

TEST_F(SkinButtonInput, ReleaseAfterTheLeaveNoticeRaisesNoClick) {
    LiveButton b;
    b.PointerOver();
    b.Mouse(QEvent::MouseButtonPress, Qt::LeftButton, kInside);
    // The pointer leaves and the notice waits; the release handles it first.
    QTest::mouseMove(b.container.get(), QPoint(5, 5));
    // The release position is inside the control and would by itself make a Click. What prevents
    // it is that the waiting leave is handled first and ends the press, hence MouseLeave in the
    // log.
    b.Mouse(QEvent::MouseButtonRelease, Qt::LeftButton, kInside);
    EXPECT_EQ(b.Events(), (Log{"MouseEnter", "MouseLeave"}));
}

TEST_F(SkinButtonInput, DoubleClickOnAPushButtonRaisesClickTwice) {
    LiveButton b;
    b.PointerOver();
    b.Mouse(QEvent::MouseButtonPress, Qt::LeftButton);
    b.Mouse(QEvent::MouseButtonRelease, Qt::LeftButton);
    // Qt sends the second press of a double click as MouseButtonDblClick in place of
    // MouseButtonPress. The button has to treat it as a press, or the release after it would raise
    // no second Click.
    b.Mouse(QEvent::MouseButtonDblClick, Qt::LeftButton);
    b.Mouse(QEvent::MouseButtonRelease, Qt::LeftButton);
    EXPECT_EQ(b.Events(), (Log{"MouseEnter", "Click", "Click"}));
}

TEST_F(SkinButtonInput, RightButtonThenSpaceOnACheckButton) {
    LiveButton b({{"ButtonType", 1}});
    b.PointerOver();
    b.log.clear();
    b.ClickWith(Qt::RightButton);
    EXPECT_EQ(b.log, Log{});  // no look changes
    EXPECT_EQ(b.button->State().LastMouseButton, 2);
    EXPECT_FALSE(b.button->Value());
    // Space acts on its release, so the handler connected between press and release is in time to
    // record the value that a Click handler sees.
    SendKey(b.button, QEvent::KeyPress, Qt::Key_Space);
    bool valueAtClick = false;
    QObject::connect(b.button, &SkinButton::Click, [&] { valueAtClick = b.button->Value(); });
    SendKey(b.button, QEvent::KeyRelease, Qt::Key_Space);
    EXPECT_EQ(b.Events(), Log{"Click"});
    EXPECT_TRUE(valueAtClick);  // toggled before Click
    EXPECT_TRUE(b.button->Value());
    // A checked button keeps the pressed look although no key or mouse button is held any more.
    EXPECT_EQ(b.button->State().PaintState, paint_state::Pressed);
}

// The mouse follows another order than Space. The first click turns the value from false to true
// without a Click; the second raises Click while the value is still true and then sets it to
// false. Space toggles first and raises Click afterwards, also when it checks the button.
TEST_F(SkinButtonInput, MouseClicksOnACheckButton) {
    LiveButton b({{"ButtonType", 1}});
    b.PointerOver();
    std::vector<bool> valuesAtClick;
    QObject::connect(b.button, &SkinButton::Click, [&] { valuesAtClick.push_back(b.button->Value()); });
    b.ClickWith(Qt::LeftButton);
    EXPECT_TRUE(valuesAtClick.empty());  // the click that checks raises none
    EXPECT_TRUE(b.button->Value());
    b.ClickWith(Qt::LeftButton);
    EXPECT_EQ(valuesAtClick, std::vector<bool>{true});  // raised before the uncheck
    EXPECT_FALSE(b.button->Value());
}

TEST_F(SkinButtonInput, AccessKeyTogglesACheckButtonWithoutClick) {
    LiveButton b({{"ButtonType", 1}, {"Caption", QString("&Give")}});
    // The shortcut event is made by hand and sent to the button, so window activation and Qt's
    // shortcut matching play no part. The next test covers that route.
    QShortcutEvent event(QKeySequence(QStringLiteral("Alt+G")), 0);
    QCoreApplication::sendEvent(b.button, &event);
    EXPECT_TRUE(b.button->Value());
    EXPECT_EQ(b.Events(), Log{});
}

TEST_F(SkinButtonInput, CaptionAccessKeyReachesTheControlFromItsWindow) {
    LiveButton b({{"ButtonType", 1}, {"Caption", QString("&Give")}});
    b.container->activateWindow();
    // Qt matches a window's shortcuts only while that window is active, so the key clicks below
    // depend on this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(b.container.get()));
    QTest::keyClick(b.container.get(), Qt::Key_G, Qt::AltModifier);
    EXPECT_TRUE(b.button->Value());
    // A new caption moves the access key to its letter.
    b.button->SetCaption(QStringLiteral("&Donate"));
    QTest::keyClick(b.container.get(), Qt::Key_G, Qt::AltModifier);
    // The value still being true shows that Alt+G no longer reaches the button; had the old key
    // stayed registered, it would have toggled the value back to false.
    EXPECT_TRUE(b.button->Value());
    QTest::keyClick(b.container.get(), Qt::Key_D, Qt::AltModifier);
    EXPECT_FALSE(b.button->Value());
    EXPECT_EQ(b.Events(), Log{});
}

TEST_F(SkinButtonInput, EnterAndEscapeReachTheDefaultAndCancelButtons) {
    LiveButton b({{"ButtonType", 1}});
    b.container->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(b.container.get()));
    QTest::keyClick(b.container.get(), Qt::Key_Return);
    // Enter does nothing until the button is made the container's default. After that each key
    // toggles the check button once: Enter to true, then Escape to false.
    EXPECT_FALSE(b.button->Value());
    b.button->SetContainerDefault(true);
    QTest::keyClick(b.container.get(), Qt::Key_Return);
    EXPECT_TRUE(b.button->Value());
    b.button->SetContainerCancel(true);
    QTest::keyClick(b.container.get(), Qt::Key_Escape);
    EXPECT_FALSE(b.button->Value());
}

// A container whose focus chain ends at the control, so Tab reaches it.
class NoTabContainer : public QWidget {
protected:
    // A child widget asks its parent to move the focus on Tab. When the answer is false, Qt hands
    // Tab to the child's keyPressEvent like any other key.
    bool focusNextPrevChild(bool) override { return false; }
};

TEST_F(SkinButtonInput, ArrowKeysMoveTheFocusAndTabRaisesMouseLeave) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    // Qt's focus chain follows the order in which the widgets are created, so the button must be
    // made between the two edits. Left and Up then lead to the first, Right and Down to the
    // second.
    auto* before = new QLineEdit(&window);
    auto* button = new SkinButton(&window);
    auto* after = new QLineEdit(&window);
    layout->addWidget(before);
    layout->addWidget(button);
    layout->addWidget(after);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    int leaves = 0;
    QObject::connect(button, &SkinButton::MouseLeave, [&] { ++leaves; });
    struct Case {
        int key;
        QWidget* focusAfter;
    };
    for (const Case& c : {Case{Qt::Key_Left, before}, Case{Qt::Key_Up, before},
                          Case{Qt::Key_Right, after}, Case{Qt::Key_Down, after}}) {
        // The previous round moved the focus to a neighbour, so each key starts again from the
        // button.
        button->setFocus();
        SendKey(button, QEvent::KeyPress, c.key);
        LiveButton::Settle();
        EXPECT_EQ(QApplication::focusWidget(), c.focusAfter) << c.key;
    }
    EXPECT_EQ(leaves, 0);

    NoTabContainer lone;
    auto* only = new SkinButton(&lone);
    lone.show();
    lone.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&lone));
    only->setFocus();
    // The flag is set by hand, without moving the pointer, to show that the MouseLeave raised by
    // Tab does not clear it.
    only->State().MouseInside = true;
    QObject::connect(only, &SkinButton::MouseLeave, [&] { ++leaves; });
    SendKey(only, QEvent::KeyPress, Qt::Key_Tab);
    // The counter is shared with the first half, where the arrow keys left it at 0, so this 1
    // comes from Tab alone.
    EXPECT_EQ(leaves, 1);
    EXPECT_TRUE(only->State().MouseInside);  // unchanged
}

TEST_F(SkinButtonInput, FocusByTabAndByClickShowsTheFocusedLook) {
    LiveButton b({{"Style", 0}, {"ShowFocus", -1}});
    b.container->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(b.container.get()));
    // StrongFocus accepts the focus by Tab and by click, the two ways tried below.
    EXPECT_EQ(b.button->focusPolicy(), Qt::StrongFocus);
    // Activating the window may already have given the button the focus; it must be without it for
    // Tab to bring it.
    b.button->clearFocus();
    ASSERT_FALSE(b.button->State().HasFocus);
    b.log.clear();
    QTest::keyClick(b.container.get(), Qt::Key_Tab);
    EXPECT_TRUE(b.button->hasFocus());
    EXPECT_TRUE(b.button->State().HasFocus);
    EXPECT_EQ(b.log, Log{"paint 1"});
    const Surface focused = b.button->DrawingSurface();
    b.button->clearFocus();
    EXPECT_FALSE(b.button->State().HasFocus);
    EXPECT_NE(focused.Image(), b.button->DrawingSurface().Image()) << "no focus ring drawn";
    b.log.clear();
    QTest::mouseClick(b.button, Qt::LeftButton, {}, kInside);
    EXPECT_TRUE(b.button->State().HasFocus);
}

TEST_F(SkinButtonInput, FocusLeavingDuringAPressTakesThePressedLookAwayWithoutClick) {
    struct Case {
        const char* name;
        bool pointerOver;
        std::function<void(LiveButton&)> press;
        // The look expected once the press is dropped: Hot when the pointer is over the button,
        // Normal when it is not.
        int32_t after;
    };
    for (const Case& c : {
             Case{"Space held, pointer away", false,
                  [](LiveButton& b) { SendKey(b.button, QEvent::KeyPress, Qt::Key_Space); },
                  paint_state::Normal},
             Case{"Space held, pointer over the control", true,
                  [](LiveButton& b) { SendKey(b.button, QEvent::KeyPress, Qt::Key_Space); },
                  paint_state::Hot},
             Case{"left button held", true,
                  [](LiveButton& b) { b.Mouse(QEvent::MouseButtonPress, Qt::LeftButton, kInside); },
                  paint_state::Hot},
         }) {
        SCOPED_TRACE(c.name);
        LiveButton b;
        auto* next = new QLineEdit(b.container.get());
        next->setGeometry(110, 60, 80, 25);
        // A child added to a window that is already showing stays hidden until show(), and Tab
        // passes over hidden widgets.
        next->show();
        b.container->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(b.container.get()));
        b.button->setFocus();
        if (c.pointerOver) b.PointerOver();
        c.press(b);
        ASSERT_EQ(b.button->State().PaintState, paint_state::Pressed);
        b.log.clear();
        // Tab moves the focus on while the press is held.
        SendKey(b.button, QEvent::KeyPress, Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), next);
        EXPECT_EQ(b.button->State().PaintState, c.after);
        // Exactly one repaint, already in the final look, with no step through another state.
        EXPECT_EQ(b.log, Log{"paint " + std::to_string(c.after)});
        // The Space release goes to the widget that has the focus now.
        SendKey(next, QEvent::KeyRelease, Qt::Key_Space);
        EXPECT_EQ(b.Events(), Log{});
    }
}

TEST_F(SkinButtonInput, APopupTakingTheFocusLeavesThePressAsItIs) {
    LiveButton b;
    SendKey(b.button, QEvent::KeyPress, Qt::Key_Space);
    // Unlike the Tab case above, a popup takes the focus only for a while, so the reason carried
    // by the event decides whether the press is dropped.
    QFocusEvent toPopup(QEvent::FocusOut, Qt::PopupFocusReason);
    QCoreApplication::sendEvent(b.button, &toPopup);
    EXPECT_EQ(b.button->State().PaintState, paint_state::Pressed);
    // State 3 is the pressed look, so the repaint after the focus loss still shows the button held
    // down.
    EXPECT_EQ(b.log, (Log{"paint 3", "paint 3"}));
}

TEST_F(SkinButtonInput, OnlyDisplayAsDefaultAmongAmbientChangesRepaints) {
    LiveButton b({{"Style", 0}});
    b.button->clearFocus();  // the mark is for a default button without the focus
    b.log.clear();
    // copy() makes a deep copy, so painting on the surface later cannot alter the picture kept for
    // comparison.
    const QImage plain = b.button->DrawingSurface().Image().copy();
    // Writing the field directly repaints nothing, and neither does a notice about another ambient
    // property or a change of user mode.
    b.button->Ambient().DisplayAsDefault = true;
    b.button->AmbientChanged(QStringLiteral("ForeColor"));
    b.button->SetAmbientUserMode(true);
    EXPECT_EQ(b.log, Log{});
    // The field is already true from the direct write above, and this call must repaint all the
    // same. A setter that skipped equal values would fail here.
    b.button->SetAmbientDisplayAsDefault(true);
    EXPECT_EQ(b.log, Log{"paint 1"});
    EXPECT_NE(b.button->DrawingSurface().Image(), plain) << "no default-button mark";
}

TEST_F(SkinButtonInput, HiddenControlPaintsNothingAndShowingPaints) {
    LiveButton b;
    b.button->hide();
    EXPECT_FALSE(b.button->State().IsShown);
    b.button->Refresh();
    EXPECT_EQ(b.log, Log{});
    // Only cleared to the surface's background.
    const QImage& image = b.button->DrawingSurface().Image();
    // pixel() returns the alpha byte along with the colour, so it is set to opaque before
    // comparing.
    const QRgb background = ToQRgb(b.button->DrawingSurface().BackColor()) | 0xFF000000u;
    for (int y = 0; y < image.height(); ++y) {
        // ASSERT_EQ ends the test at the first wrong pixel, where EXPECT_EQ would report each one.
        for (int x = 0; x < image.width(); ++x) ASSERT_EQ(image.pixel(x, y), background) << x << "," << y;
    }
    b.button->show();
    EXPECT_TRUE(b.button->State().IsShown);
    EXPECT_FALSE(b.log.empty());
}

TEST_F(SkinButtonInput, DisabledControlTakesNoMouseKeysOrHover) {
    LiveButton b;
    b.button->SetEnabled(false);
    // Disabling may itself write to the log; from here on it must stay empty, repaints included.
    b.log.clear();
    b.PointerOver();
    b.ClickWith(Qt::LeftButton);
    QTest::keyClick(b.button, Qt::Key_Space);
    EXPECT_EQ(b.log, Log{});
    EXPECT_FALSE(b.button->State().MouseInside);
    EXPECT_EQ(b.button->TipWindow(), nullptr);
    // No arrival was taken, so the departure must not report a MouseLeave either.
    b.PointerAway();
    EXPECT_EQ(b.log, Log{});
}

TEST_F(SkinButtonInput, PaintEventOnlyShowsTheSurface) {
    LiveButton b;
    b.log.clear();
    // repaint() runs the paint event at once. Drawing the button's look is what adds a paint
    // entry, so an empty log means the event only put the finished surface on screen.
    b.button->repaint();
    QCoreApplication::processEvents();
    EXPECT_EQ(b.log, Log{});
}

}  // namespace
}  // namespace qsc
