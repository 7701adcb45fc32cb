// The shutter sound player without a sound server: a capture's sound request
// returns at once, and the missing server costs one connection attempt, not
// one (or more) per sound. With a server that accepts and never answers,
// neither waiting for the sound (up to a deadline) nor ending the player
// waits for the server.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "platform/sound/sound_player.h"

namespace qsc {
namespace {

// Sets an environment variable for the test's length.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        setenv(name, value, 1);
    }
    ~ScopedEnv() {
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(SoundPlayerWithoutServer, TriesToConnectOnceForManySounds) {
    const ScopedEnv driver("CANBERRA_DRIVER", "pulse");
    const ScopedEnv server("PULSE_SERVER", "unix:/nonexistent/qsc-test/native");
    const ScopedEnv autospawn("PULSE_NO_AUTOSPAWN", "1");
    SoundPlayer player;
    EXPECT_EQ(player.ConnectionAttempts(), 0) << "nothing happens before the first sound";
    for (int capture = 0; capture < 4; ++capture) {
        player.PlayFileAsync(QSC_SOURCE_DIR "/resources/camera.wav");
        player.WaitUntilIdle();
    }
    EXPECT_FALSE(player.Connected());
    EXPECT_EQ(player.ConnectionAttempts(), 1);
}

TEST(SoundPlayerWithoutServer, EndsWhileASoundIsStillWaiting) {
    const ScopedEnv driver("CANBERRA_DRIVER", "pulse");
    const ScopedEnv server("PULSE_SERVER", "unix:/nonexistent/qsc-test/native");
    auto player = std::make_unique<SoundPlayer>();
    player->PlayFileAsync("/nonexistent/camera.wav");
    player.reset();  // joins the player's thread without hanging
    SUCCEED();
}

// A sound server that takes connections and never sends a byte.
class SilentServer {
public:
    SilentServer() {
        path_ = folder_.filePath(QStringLiteral("native")).toStdString();
        listener_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path_.c_str(), sizeof address.sun_path - 1);
        if (bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(listener_, 8) != 0) {
            close(listener_);
            listener_ = -1;
        }
    }
    ~SilentServer() {
        if (connection_ >= 0) close(connection_);
        if (listener_ >= 0) close(listener_);
    }
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;

    std::string Address() const { return "unix:" + path_; }
    bool Listening() const { return listener_ >= 0; }
    // Takes the next connection; false when none came within 20 s, a limit
    // only a player that never connects exceeds.
    bool Accept() {
        pollfd wait{listener_, POLLIN, 0};
        if (poll(&wait, 1, 20000) != 1) return false;
        connection_ = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        return connection_ >= 0;
    }
    // True while the other side keeps the connection open.
    bool HeldByThePlayer() const {
        pollfd look{connection_, POLLRDHUP, 0};
        return poll(&look, 1, 0) == 0 || (look.revents & (POLLRDHUP | POLLHUP | POLLERR)) == 0;
    }
    // Lets go of the connection: the player reads its end.
    void LetGo() {
        close(connection_);
        connection_ = -1;
    }

private:
    QTemporaryDir folder_;
    std::string path_;
    int listener_ = -1;
    int connection_ = -1;
};

TEST(SoundPlayerWithSilentServer, NeitherTheWaitForTheSoundNorTheEndWaitsForTheServer) {
    SilentServer server;
    ASSERT_TRUE(server.Listening());
    const ScopedEnv driver("CANBERRA_DRIVER", "pulse");
    const ScopedEnv address("PULSE_SERVER", server.Address().c_str());
    const ScopedEnv autospawn("PULSE_NO_AUTOSPAWN", "1");
    auto player = std::make_unique<SoundPlayer>();
    player->PlayFileAsync(QSC_SOURCE_DIR "/resources/camera.wav");
    ASSERT_TRUE(server.Accept()) << "the player never asked the sound server";
    EXPECT_TRUE(player->Busy()) << "the player is waiting for the server's answer";
    EXPECT_EQ(player->WaitUntilHandedOver(std::chrono::steady_clock::now() + std::chrono::milliseconds(100)),
              std::nullopt)
        << "a sound the server never took counts as not handed over";

    player.reset();
    EXPECT_TRUE(server.HeldByThePlayer()) << "ending the player waited until the server connection was given up";
    EXPECT_EQ(SoundPlayer::ThreadsLeftBehind(), 1);

    // Once the server lets go, the thread left behind ends on its own.
    server.LetGo();
    for (int look = 0; look < 200 && SoundPlayer::ThreadsLeftBehind() > 0; ++look)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(SoundPlayer::ThreadsLeftBehind(), 0);
}

}  // namespace
}  // namespace qsc
