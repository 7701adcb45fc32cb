// The window that shows while the desktop is late: Cancel, Escape and its
// close button each give the wait up once; once hidden by the wait's end it
// gives nothing up; it has a fixed size (a tiling desktop floats it).
#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTest>

#include <functional>

#include "app/portal_wait_window.h"

namespace qsc {
namespace {

struct WayOut {
    const char* name;
    std::function<void(PortalWaitWindow&)> take;
};

TEST(PortalWaitWindow, EveryWayOutGivesTheWaitUpOnce) {
    const WayOut ways[] = {
        {"Cancel", [](PortalWaitWindow& window) {
             window.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
         }},
        {"Escape", [](PortalWaitWindow& window) { QTest::keyClick(&window, Qt::Key_Escape); }},
        {"close", [](PortalWaitWindow& window) { window.close(); }},
    };
    for (const WayOut& way : ways) {
        SCOPED_TRACE(way.name);
        PortalWaitWindow window;
        int cancels = 0;
        window.Show([&] { ++cancels; });
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        way.take(window);
        EXPECT_EQ(cancels, 1);
        // The wait then ends and hides the window: nothing more is given up.
        window.Hide();
        window.close();
        EXPECT_EQ(cancels, 1);
        EXPECT_FALSE(window.isVisible());
    }
}

TEST(PortalWaitWindow, HiddenByTheWaitsEndItGivesNothingUp) {
    PortalWaitWindow window;
    int cancels = 0;
    window.Show([&] { ++cancels; });
    window.Hide();
    window.reject();
    EXPECT_EQ(cancels, 0);
    EXPECT_FALSE(window.isVisible());
}

TEST(PortalWaitWindow, HasAFixedSize) {
    PortalWaitWindow window;
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    EXPECT_FALSE(window.minimumSize().isEmpty());
}

}  // namespace
}  // namespace qsc
