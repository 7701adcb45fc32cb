#pragma once
// Plays sound files asynchronously through the desktop's sound server
// (libcanberra): the stand-in for the system's "play this file, async" call.
#include <string>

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

private:
    bool PlayFile(const std::string& path);
    bool PlayEvent(const char* eventId);

    ca_context* context_ = nullptr;  // one connection to the sound server, opened on first use
};

}  // namespace qsc
