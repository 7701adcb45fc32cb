// The main window offscreen: its toolbar, the CaptureSourceMode it keeps in
// Text1, the links it opens, its minimum size and closing.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include "app/capture_countdown.h"

#include "app/main_toolbar.h"
#include "app/main_window.h"
#include "button/skin_button.h"
#include "platform/screen/screen_scale.h"
#include "platform/screen/units.h"
#include "support/fake_opener.h"

namespace qsc {
namespace {

// The main window with its commands that reach the screen or files recorded
// instead of run.
class RecordingMain : public MainWindow {
public:
    // Calls land here in the order they are made. The overrides do nothing else, so a change of
    // CaptureSourceMode seen by a test comes from the window's dispatching and not from a capture.
    std::vector<std::string> calls;
    void CaptureDesktop() override { calls.push_back("CaptureDesktop"); }
    void CaptureActiveWindow() override { calls.push_back("CaptureActiveWindow"); }
    void StartAreaCapture() override { calls.push_back("StartAreaCapture"); }
    void OpenImage() override { calls.push_back("OpenImage"); }
    void SaveImage() override { calls.push_back("SaveImage"); }
};

// Clicks a toolbar button by its key, or chooses an item of the capture menu
// when the step is written "menu:KEY".
void Click(RecordingMain& window, const std::string& step) {
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test. For "menu:Area", substr(5) then leaves the key "Area".
    if (step.rfind("menu:", 0) == 0) {
        const QString key = QString::fromStdString(step.substr(5));
        // A key that no item carries triggers nothing and fails nothing; the "menu:Nothing" step
        // relies on that to show that the mode stays.
        for (QAction* action : window.Toolbar()->Button("Capture")->menu()->actions()) {
            if (action->data().toString() == key) action->trigger();
        }
        return;
    }
    // An unknown toolbar key, unlike an unknown menu key, fails the test. The assertion leaves
    // only this function, so the caller still goes on to its next step.
    QToolButton* button = window.Toolbar()->Button(QString::fromStdString(step));
    ASSERT_NE(button, nullptr) << step;
    button->click();
}

// The two lists are compared whole, so `modes` needs exactly one entry for each entry of `steps`.
struct ModeCase {
    std::vector<std::string> steps;
    std::vector<std::string> modes;  // Text1's text after each step
};

class CaptureSourceModeTransitions : public testing::TestWithParam<ModeCase> {};

TEST_P(CaptureSourceModeTransitions, FollowTheDispatchedKeys) {
    test::FakeOpener noBrowser;
    RecordingMain window;
    // Before any capture the mode is the text "Text1" itself, which the first sequence expects to
    // survive every button that takes no picture.
    EXPECT_EQ(window.CaptureSourceMode(), "Text1");
    std::vector<std::string> modes;
    for (const std::string& step : GetParam().steps) {
        Click(window, step);
        modes.push_back(window.CaptureSourceMode().toStdString());
    }
    EXPECT_EQ(modes, GetParam().modes);
}

// In the second sequence Capture gives "1", the area item "3", SaveIt leaves "3", and the active
// window and desktop items both give "1". Opening a file does not reset the mode either, as the
// third sequence shows.
INSTANTIATE_TEST_SUITE_P(
    Sequences, CaptureSourceModeTransitions,
    testing::Values(ModeCase{{"help", "Home", "Register", "About", "Open", "SaveIt"},
                             {"Text1", "Text1", "Text1", "Text1", "Text1", "Text1"}},
                    ModeCase{{"Capture", "menu:Area", "SaveIt", "menu:Active", "menu:Desktop"}, {"1", "3", "3", "1", "1"}},
                    ModeCase{{"menu:Area", "Open", "help", "menu:Nothing"}, {"3", "3", "3", "3"}}));

TEST(MainWindow, ToolbarClicksAndMenuChoicesRunTheirCommands) {
    RecordingMain window;
    // The Capture button and the Desktop item run the same command, which is why the expected list
    // starts with CaptureDesktop twice. No delay is chosen, so each call is made within its click.
    for (const char* step : {"Capture", "menu:Desktop", "menu:Active", "menu:Area", "Open", "SaveIt"}) {
        Click(window, step);
    }
    EXPECT_EQ(window.calls, (std::vector<std::string>{"CaptureDesktop", "CaptureDesktop", "CaptureActiveWindow",
                                                      "StartAreaCapture", "OpenImage", "SaveImage"}));
}

// Chooses `seconds` in the capture menu's Delay submenu.
void ChooseDelay(RecordingMain& window, int seconds) {
    // Items are matched by the number in their data, not by their caption. The assertion
    // afterwards catches a number the menu does not offer, which would otherwise leave the earlier
    // delay in force unnoticed.
    for (QAction* action : window.Toolbar()->DelayMenu()->actions()) {
        if (action->data().toInt() == seconds) action->trigger();
    }
    ASSERT_EQ(window.Toolbar()->CaptureDelaySeconds(), seconds);
}

// The main window shown and active, as for a key press.
void ShowActive(RecordingMain& window) {
    // The window has to be shown before it can be active, and setActiveWindow makes it so for Qt
    // without help from a window manager. The events are processed last so that focus is settled
    // when a test sends a key.
    window.show();
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    QApplication::processEvents();
}

struct DelayedCase {
    std::string step;
    std::string capture;  // what runs once the countdown ends
};

class DelayedCaptures : public testing::TestWithParam<DelayedCase> {};

TEST_P(DelayedCaptures, CountDownWithTheWindowShownThenCapture) {
    RecordingMain window;
    ShowActive(window);
    ChooseDelay(window, 3);
    // Created after the delay is chosen and before the click, so it counts only what the delayed
    // command emits: 0 during the countdown, 1 after it.
    QSignalSpy finished(&window, &MainWindow::CommandFinished);
    Click(window, GetParam().step);
    std::vector<QString> titles{window.windowTitle()};
    // Tick is called by hand, so the test need not wait for real seconds. With a delay of 3 the
    // click shows 3, the two ticks here show 2 and 1, and the third tick further down captures.
    for (int second = 0; second < 2; ++second) {
        EXPECT_TRUE(window.calls.empty()) << "captured before the countdown ended";
        EXPECT_TRUE(window.isVisible());
        window.DelayCountdown().Tick();
        titles.push_back(window.windowTitle());
    }
    EXPECT_EQ(titles, (std::vector<QString>{CountdownText(3), CountdownText(2), CountdownText(1)}));
    EXPECT_EQ(finished.count(), 0);
    // A second command while the countdown runs is refused, as during any command.
    for (const char* other : {"Open", "menu:Area", "menu:Desktop", "Capture"}) Click(window, other);
    EXPECT_TRUE(window.calls.empty());
    window.DelayCountdown().Tick();
    // Comparing the whole list shows that the clicks refused during the countdown were dropped and
    // not queued, since they would otherwise appear after the capture. The mode "1" below likewise
    // shows that the refused area item left no trace.
    EXPECT_EQ(window.calls, (std::vector<std::string>{GetParam().capture}));
    EXPECT_EQ(window.CaptureSourceMode(), "1");
    EXPECT_EQ(window.windowTitle(), "Quenvaris Screen Capture");
    EXPECT_EQ(finished.count(), 1);
    // The guard is released: the next command runs.
    Click(window, "Open");
    EXPECT_EQ(window.calls.back(), "OpenImage");
}

INSTANTIATE_TEST_SUITE_P(DesktopAndActiveWindow, DelayedCaptures,
                         testing::Values(DelayedCase{"Capture", "CaptureDesktop"},
                                         DelayedCase{"menu:Desktop", "CaptureDesktop"},
                                         DelayedCase{"menu:Active", "CaptureActiveWindow"}));

TEST(MainWindow, TheDelayLeavesRectangularAreaAndTheOtherCommandsAtOnce) {
    RecordingMain window;
    ChooseDelay(window, 10);
    // Even with a delay of 10 seconds these three run within their clicks; only the desktop and
    // active window captures wait.
    for (const char* step : {"menu:Area", "Open", "SaveIt"}) Click(window, step);
    EXPECT_EQ(window.calls, (std::vector<std::string>{"StartAreaCapture", "OpenImage", "SaveImage"}));
    EXPECT_FALSE(window.DelayCountdown().Running());
}

TEST(MainWindow, NoDelayCapturesAtOnce) {
    RecordingMain window;
    // Going from 5 back to 0 checks that a chosen delay can be taken back, which a fresh window
    // with no delay would not show.
    ChooseDelay(window, 5);
    ChooseDelay(window, 0);
    Click(window, "menu:Desktop");
    EXPECT_EQ(window.calls, (std::vector<std::string>{"CaptureDesktop"}));
    EXPECT_FALSE(window.DelayCountdown().Running());
}

TEST(MainWindow, EscapeCancelsTheCountdownAndKeepsWhatWasThere) {
    RecordingMain window;
    ShowActive(window);
    // This leaves mode "3" and one recorded call. Both must be unchanged after Escape, so a
    // cancelled capture may not have set its own mode "1" for good.
    Click(window, "menu:Area");  // the source before the delayed capture: an area
    ChooseDelay(window, 5);
    QSignalSpy finished(&window, &MainWindow::CommandFinished);
    Click(window, "menu:Active");
    window.DelayCountdown().Tick();
    ASSERT_EQ(window.windowTitle(), CountdownText(4));
    // The key goes to the widget that has the focus, as a real key press would, so Escape must
    // work from there too. The window itself is the fallback when nothing has the focus.
    QTest::keyClick(QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : &window, Qt::Key_Escape);
    EXPECT_FALSE(window.DelayCountdown().Running());
    EXPECT_EQ(window.calls, (std::vector<std::string>{"StartAreaCapture"}));
    EXPECT_EQ(window.CaptureSourceMode(), "3");
    EXPECT_EQ(window.windowTitle(), "Quenvaris Screen Capture");
    // A cancelled command also reports its end, exactly once, so whoever waits for CommandFinished
    // is not left waiting.
    EXPECT_EQ(finished.count(), 1);
    // Nothing comes later, and the guard is released.
    for (int i = 0; i < 5; ++i) window.DelayCountdown().Tick();
    // After the cancel at 4 seconds left, five ticks would have been enough to reach the capture;
    // the only call is still the area capture from the start.
    EXPECT_EQ(window.calls.size(), 1u);
    Click(window, "Open");
    EXPECT_EQ(window.calls.back(), "OpenImage");
}

TEST(MainWindow, ClosingDuringTheCountdownCancelsIt) {
    RecordingMain window;
    ShowActive(window);
    ChooseDelay(window, 3);
    Click(window, "Capture");
    ASSERT_TRUE(window.DelayCountdown().Running());
    window.close();
    EXPECT_FALSE(window.DelayCountdown().Running());
    // Three ticks are the whole delay, so a countdown that had only been hidden with the window
    // would capture here.
    for (int i = 0; i < 3; ++i) window.DelayCountdown().Tick();
    EXPECT_TRUE(window.calls.empty());
}

TEST(MainWindow, LinkButtonsOpenTheirPagesThroughTheOpenerAndChangeNothingElse) {
    test::FakeOpener opener;
    RecordingMain window;
    for (const char* key : {"help", "Home", "Register"}) {
        Click(window, key);
        opener.WaitForCalls(opener.Calls().size() + 1);  // keeps the calls in click order
    }
    const QString site = QSC_SITE_ROOT;
    // Each recorded call is a list of arguments, and here each holds the link alone. The order is
    // that of the clicks.
    EXPECT_EQ(opener.Calls(),
              (std::vector<QStringList>{{site + "/index.php?option=com_content&view=article&id=46&Itemid=37"},
                                        {site + "/"},
                                        {site + "/index.php?option=com_user&task=register"}}));
    EXPECT_TRUE(window.calls.empty());
    EXPECT_EQ(window.CaptureSourceMode(), "Text1");
}

TEST(MainWindow, StartsWithItsClientSizeAndCaptionAndHiddenText1) {
    RecordingMain window;
    const Dpi dpi = ScreenDpi();
    EXPECT_EQ(window.windowTitle(), "Quenvaris Screen Capture");
    // Width and height are converted with their own DPI. A twip is 1/1440 inch, so at 96 DPI 15
    // twips make a pixel and the client area is 670 x 341.
    EXPECT_EQ(window.size(), QSize(TwipsToPixels(10050, dpi.x), TwipsToPixels(5115, dpi.y)));
    auto* text1 = window.findChild<QLineEdit*>("Text1");
    ASSERT_NE(text1, nullptr);
    // A child of a window that is not shown is never visible, so the check on Text1 means
    // something only after this call.
    window.show();
    EXPECT_FALSE(text1->isVisible());
}

TEST(MainWindow, ResizeBelowTheMinimumIsUndone) {
    RecordingMain window;
    window.show();
    const Dpi dpi = ScreenDpi();
    const QSize minimum(TwipsToPixels(6500, dpi.x), TwipsToPixels(3000, dpi.y));
    // At 96 DPI the minimum height of 3000 twips is 200 pixels, so a height of 50 is too small.
    // The limit is for the outer size, hence frameGeometry and not size in the checks.
    window.resize(100, 50);
    QApplication::processEvents();
    EXPECT_GE(window.frameGeometry().width(), minimum.width());
    EXPECT_GE(window.frameGeometry().height(), minimum.height());
    // Starting from a size that already meets the minimum, a larger one must be kept exactly, so
    // the handler may only grow a window and not snap it back.
    const QSize larger = window.size() + QSize(40, 30);
    window.resize(larger);
    QApplication::processEvents();
    EXPECT_EQ(window.size(), larger);
}

TEST(MainWindow, TabFromTheStartReachesTheDonateButton) {
    RecordingMain window;
    window.show();
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    QApplication::processEvents();
    std::vector<std::string> visited;
    // The limit of 12 ends the loop if Tab goes round without reaching the button. The focus is
    // read anew on each turn because the key before may have moved it.
    for (int i = 0; i < 12 && !window.DonateButton()->hasFocus(); ++i) {
        QWidget* focus = QApplication::focusWidget();
        visited.push_back(focus != nullptr ? focus->metaObject()->className() : "none");
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QApplication::sendEvent(focus != nullptr ? focus : static_cast<QWidget*>(&window), &tab);
        QApplication::processEvents();
    }
    std::string path;
    for (const std::string& name : visited) path += name + " ";
    EXPECT_TRUE(window.DonateButton()->hasFocus()) << "focus went " << path;
}

TEST(MainWindow, ClosingClosesEveryOtherWindowOfTheProgram) {
    RecordingMain window;
    window.show();
    // It has no parent, so it cannot be closed merely as a child of the main window.
    QWidget other;  // stands for the About window or the overlay
    other.show();
    window.close();
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(other.isVisible());
}

}  // namespace
}  // namespace qsc
