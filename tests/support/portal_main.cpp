// Test main for the portal client tests: Qt runs offscreen, and a private
// session bus carries the stand-in portal services the tests start.
#include <gtest/gtest.h>

#include <QApplication>

#include <cstdio>
#include <cstdlib>

#include "platform/screen/qt_window_system.h"
#include "support/private_bus.h"
#include "support/test_locale.h"

int main(int argc, char** argv) {
    qsc::test::UseTestLocale();
    testing::InitGoogleTest(&argc, argv);
    if (testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    if (!qsc::test::StartPrivateSessionBus()) {
        std::fprintf(stderr, "cannot start a private D-Bus session bus (dbus-daemon)\n");
        return 1;
    }
    QApplication application(argc, argv);
    qsc::InstallQtWindowSystem();
    return RUN_ALL_TESTS();
}
