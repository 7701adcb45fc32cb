// Test main for tests that need no display: Qt runs on the offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>

#include <cstdlib>
#include "platform/screen/qt_window_system.h"
#include "support/test_locale.h"

int main(int argc, char** argv) {
    qsc::test::UseTestLocale();
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    qsc::InstallQtWindowSystem();
    return RUN_ALL_TESTS();
}
