// The shutter sound player without a sound server: a capture's sound request
// returns at once, and the missing server costs one connection attempt, not
// one (or more) per sound.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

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

}  // namespace
}  // namespace qsc
