#pragma once
// Plays sound files asynchronously through the desktop's sound server
// (libcanberra): the stand-in for the system's "play this file, async" call.
// All work with the sound server happens on a thread of the player's own, so
// the caller never waits for the server, even when it is slow or missing.
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

struct ca_context;

namespace qsc {

class SoundPlayer {
public:
    SoundPlayer();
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
    // How often the player has tried to connect to the sound server.
    int ConnectionAttempts() const;
    // True while the player holds an open connection to the sound server.
    bool Connected() const;

    // After a failed connection the next one is tried no sooner than this.
    static constexpr std::chrono::seconds kRetryAfterFailure{10};

private:
    void Run();
    bool Connect();
    void Play(const std::string& path);
    // libcanberra's result codes.
    int PlayFile(const std::string& path);
    int PlayEvent(const char* eventId);

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::string> queue_;
    bool busy_ = false;
    bool stopping_ = false;
    int connectionAttempts_ = 0;
    bool connected_ = false;
    std::thread worker_;  // started on the first sound

    // Touched by the worker thread only.
    ca_context* context_ = nullptr;  // the one connection to the sound server
    std::chrono::steady_clock::time_point lastFailure_{};
};

}  // namespace qsc
