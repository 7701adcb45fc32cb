// Test main for tests that run against the private Wayland session started
// by the Wayland CTest fixture (tests/support/wayland-session.sh). The
// session's environment file is the one the build names for this program, or
// QSC_SESSION_ENV_FILE's (another session: another scale). The tests start
// once the output shows the bare background: the test that ran before may
// have closed its windows a moment ago.
//
// The session's processes see a /tmp of the session's own, where the portal
// leaves its pictures for the client to read and remove: a test that is not
// yet in that view of /tmp starts itself again through the session script's
// "run", which enters it, before Qt starts a thread.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QProcess>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "platform/screen/qt_window_system.h"
#include "support/x11_env.h"
#include "support/test_locale.h"

namespace {

constexpr const char* kSessionScript = QSC_SOURCE_DIR "/tests/support/wayland-session.sh";

// Whether this process sees /tmp as the session does: it is in the mount
// namespace that the session's environment names.
bool InSessionNamespace() {
    const char* session = std::getenv("QSC_WAYLAND_NAMESPACE");
    if (session == nullptr) return false;
    std::error_code ownError, sessionError;
    const auto own = std::filesystem::read_symlink("/proc/self/ns/mnt", ownError);
    const auto theirs = std::filesystem::read_symlink(session, sessionError);
    return !ownError && !sessionError && own == theirs;
}

// Runs this program again, with its arguments, in the session's namespace.
void EnterSession(const std::vector<std::string>& arguments) {
    std::error_code error;
    const std::string self = std::filesystem::read_symlink("/proc/self/exe", error).string();
    const char* folder = std::getenv("QSC_WAYLAND_DIR");
    if (error || folder == nullptr) return;
    std::vector<char*> command{const_cast<char*>(kSessionScript), const_cast<char*>("run"),
                               const_cast<char*>(folder), const_cast<char*>(self.c_str())};
    for (const std::string& argument : arguments) command.push_back(const_cast<char*>(argument.c_str()));
    command.push_back(nullptr);
    // Once only: a second start that is still outside stops below.
    setenv("QSC_WAYLAND_ENTERED", "1", 1);
    execv(kSessionScript, command.data());
    std::perror(kSessionScript);
}

}  // namespace

int main(int argc, char** argv) {
    qsc::test::UseTestLocale();
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    testing::InitGoogleTest(&argc, argv);
    if (testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();
    const char* named = std::getenv("QSC_SESSION_ENV_FILE");
    if (!qsc::test::LoadSessionEnvironment(named != nullptr ? named : QSC_X11_ENV_FILE)) {
        std::fprintf(stderr, "no Wayland test session (run through ctest, which starts it)\n");
        return 1;
    }
    if (!InSessionNamespace()) {
        if (std::getenv("QSC_WAYLAND_ENTERED") == nullptr) EnterSession(arguments);
        const char* session = std::getenv("QSC_WAYLAND_NAMESPACE");
        std::fprintf(stderr, "cannot enter the Wayland test session's namespace (%s)\n",
                     session != nullptr ? session : "not named in its environment");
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
