// The shutter sound player against the test session's sound server (a
// PulseAudio null sink): one connection serves every sound, made ahead of the
// first when asked.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/sound/sound_player.h"

namespace qsc {
namespace {

TEST(SoundPlayerWithServer, ConnectsOnceAndPlaysEverySoundThroughIt) {
    ASSERT_NE(std::getenv("PULSE_SERVER"), nullptr) << "the test session runs a sound server";
    SoundPlayer player;
    for (int capture = 0; capture < 3; ++capture) {
        player.PlayFileAsync(QSC_SOURCE_DIR "/resources/camera.wav");
        player.WaitUntilIdle();
    }
    // A missing file falls back to the theme's event sounds on the same connection.
    player.PlayFileAsync("/nonexistent/camera.wav");
    player.WaitUntilIdle();
    EXPECT_TRUE(player.Connected());
    EXPECT_EQ(player.ConnectionAttempts(), 1);
}

TEST(SoundPlayerWithServer, ConnectsAheadAndTheFirstSoundUsesThatConnection) {
    ASSERT_NE(std::getenv("PULSE_SERVER"), nullptr) << "the test session runs a sound server";
    SoundPlayer player;
    EXPECT_FALSE(player.Connected());
    player.ConnectAsync();
    player.WaitUntilIdle();
    EXPECT_TRUE(player.Connected());
    EXPECT_EQ(player.ConnectionAttempts(), 1);
    player.ConnectAsync();  // connected already: nothing more
    player.PlayFileAsync(QSC_SOURCE_DIR "/resources/camera.wav");
    player.WaitUntilIdle();
    EXPECT_EQ(player.ConnectionAttempts(), 1);
}

}  // namespace
}  // namespace qsc
