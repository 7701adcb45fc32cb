// Test main for tests that run against the private X11 session started by
// the X11 CTest fixture (tests/support/x11-session.sh).
#include <gtest/gtest.h>

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/screen/qt_window_system.h"
#include "support/x11_env.h"
#include "support/test_locale.h"

int main(int argc, char** argv) {
    qsc::test::UseTestLocale();
    testing::InitGoogleTest(&argc, argv);
    if (testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();
    const char* envFile = std::getenv("QSC_X11_ENV");
    if (!qsc::test::LoadSessionEnvironment(envFile ? envFile : QSC_X11_ENV_FILE)) {
        std::fprintf(stderr, "no X11 test session (run through ctest, which starts it)\n");
        return 1;
    }
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    QApplication application(argc, argv);
    qsc::InstallQtWindowSystem();
    return RUN_ALL_TESTS();
}
