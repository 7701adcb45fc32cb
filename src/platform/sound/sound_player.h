#pragma once
// Plays sound files asynchronously through the desktop's sound server
// (libcanberra): the stand-in for the system's "play this file, async" call.
// All work with the sound server happens on a thread of the player's own, so
// the caller never waits for the server, even when it is slow, missing, or
// takes the connection and never answers.
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace qsc {

class SoundPlayer {
public:
    SoundPlayer();
    // Never waits for the sound server: a thread still waiting for its answer
    // is left to end on its own once the server answers or gives up (libpulse
    // waits 30 s for an answer), closing the connection then.
    ~SoundPlayer();
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    // Starts playing the file and returns at once. When the file is missing
    // or cannot be played, the desktop's default event sound plays instead
    // (silence where the desktop has none). Reports nothing.
    void PlayFileAsync(const std::string& path);
    // Connects to the sound server now, on the player's thread, and returns
    // at once: the first sound then finds the connection made, and the
    // memory the connection takes is there from the start, not added by the
    // first capture.
    void ConnectAsync();

    // Waits until every sound asked for so far has been handed to the sound
    // server (or given up on). For tests and orderly shutdown.
    void WaitUntilIdle();
    // Waits as WaitUntilIdle does, but not past `deadline`. Returns when the
    // latest sound asked for was handed to the server, which plays it from
    // then on; nullopt when it could not be played or the deadline came
    // first.
    std::optional<std::chrono::steady_clock::time_point> WaitUntilHandedOver(
        std::chrono::steady_clock::time_point deadline);
    // True while a sound asked for is neither handed to the server nor given
    // up on: the player's thread is at work with the server.
    bool Busy() const;
    // How often the player has tried to connect to the sound server.
    int ConnectionAttempts() const;
    // True while the player holds an open connection to the sound server.
    bool Connected() const;

    // The threads of players already destroyed that still wait for a sound
    // server; each ends on its own once the server answers or gives up.
    static int ThreadsLeftBehind();

    // After a failed connection the next one is tried no sooner than this.
    static constexpr std::chrono::seconds kRetryAfterFailure{10};

private:
    // What the player and its thread share; the thread keeps it after the
    // player is gone (sound_player.cpp).
    struct State;
    static void Run(std::shared_ptr<State> state);
    void StartWorker();

    std::shared_ptr<State> state_;
    std::thread worker_;  // started on the first sound
};

}  // namespace qsc
