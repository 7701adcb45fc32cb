// Test main for tests that run against the private Wayland session started
// by the Wayland CTest fixture (tests/support/wayland-session.sh). The
// session's environment file is the one the build names for this program, or
// QSC_SESSION_ENV_FILE's (another session: another scale). The tests start
// once the output shows the bare background: the test that ran before may
// have closed its windows a moment ago.
#include <gtest/gtest.h>

#include <QApplication>
#include <QProcess>

#include <cstdio>
#include <cstdlib>

#include "platform/screen/qt_window_system.h"
#include "support/x11_env.h"
#include "support/test_locale.h"

int main(int argc, char** argv) {
    qsc::test::UseTestLocale();
    testing::InitGoogleTest(&argc, argv);
    if (testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();
    const char* named = std::getenv("QSC_SESSION_ENV_FILE");
    if (!qsc::test::LoadSessionEnvironment(named != nullptr ? named : QSC_X11_ENV_FILE)) {
        std::fprintf(stderr, "no Wayland test session (run through ctest, which starts it)\n");
        return 1;
    }
    // A native Wayland client of the session, as the program is there.
    setenv("QT_QPA_PLATFORM", "wayland", 1);
    QApplication application(argc, argv);
    qsc::InstallQtWindowSystem();
    QProcess settle;
    settle.start(QStringLiteral(QSC_SOURCE_DIR "/tests/support/wayland-session.sh"),
                 {QStringLiteral("settle"), qEnvironmentVariable("QSC_WAYLAND_DIR")});
    if (!settle.waitForFinished(30000) || settle.exitCode() != 0) {
        std::fprintf(stderr, "%s", settle.readAllStandardError().constData());
        return 1;
    }
    return RUN_ALL_TESTS();
}
