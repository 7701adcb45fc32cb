#include "platform/sound/sound_player.h"

#include <canberra.h>
#include <unistd.h>

namespace qsc {

namespace {
// Event sounds of the freedesktop sound theme tried in order when the file
// cannot be played: the theme's shutter, then its generic bell.
constexpr const char* kFallbackEvents[] = {"camera-shutter", "bell", "dialog-information"};
constexpr uint32_t kPlayId = 1;
}  // namespace

SoundPlayer::SoundPlayer() = default;

SoundPlayer::~SoundPlayer() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        queue_.clear();
    }
    changed_.notify_all();
    if (worker_.joinable()) worker_.join();
}

void SoundPlayer::PlayFileAsync(const std::string& path) {
    {
        std::lock_guard lock(mutex_);
        if (stopping_) return;
        // A sound still waiting for its turn is replaced: a burst of captures
        // plays the shutter once per capture the server can keep up with.
        queue_.clear();
        queue_.push_back(path);
        if (!worker_.joinable()) worker_ = std::thread(&SoundPlayer::Run, this);
    }
    changed_.notify_all();
}

void SoundPlayer::ConnectAsync() {
    {
        std::lock_guard lock(mutex_);
        if (stopping_) return;
        // An empty path connects and plays nothing; a sound already waiting
        // connects anyway.
        if (queue_.empty()) queue_.push_back(std::string());
        if (!worker_.joinable()) worker_ = std::thread(&SoundPlayer::Run, this);
    }
    changed_.notify_all();
}

void SoundPlayer::WaitUntilIdle() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

int SoundPlayer::ConnectionAttempts() const {
    std::lock_guard lock(mutex_);
    return connectionAttempts_;
}

bool SoundPlayer::Connected() const {
    std::lock_guard lock(mutex_);
    return connected_;
}

void SoundPlayer::Run() {
    for (;;) {
        std::string path;
        {
            std::unique_lock lock(mutex_);
            changed_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (stopping_) break;
            path = std::move(queue_.front());
            queue_.pop_front();
            busy_ = true;
        }
        if (Connect() && !path.empty()) Play(path);
        {
            std::lock_guard lock(mutex_);
            busy_ = false;
            connected_ = context_ != nullptr;
        }
        changed_.notify_all();
    }
    // Stops what still plays and closes the connection.
    if (context_ != nullptr) ca_context_destroy(context_);
    context_ = nullptr;
}

bool SoundPlayer::Connect() {
    if (context_ != nullptr) return true;
    const auto now = std::chrono::steady_clock::now();
    if (lastFailure_ != std::chrono::steady_clock::time_point{} && now - lastFailure_ < kRetryAfterFailure) {
        return false;
    }
    {
        std::lock_guard lock(mutex_);
        ++connectionAttempts_;
    }
    ca_context* context = nullptr;
    if (ca_context_create(&context) == CA_SUCCESS) {
        ca_context_change_props(context, CA_PROP_APPLICATION_NAME, "Quenvaris Screen Capture",
                                CA_PROP_APPLICATION_ID, "quenvaris-screen-capture", CA_PROP_APPLICATION_ICON_NAME,
                                "quenvaris-screen-capture", nullptr);
        if (ca_context_open(context) == CA_SUCCESS) {
            context_ = context;
            return true;
        }
        ca_context_destroy(context);
    }
    lastFailure_ = now;
    return false;
}

void SoundPlayer::Play(const std::string& path) {
    // An unreadable file is known before the sound server is asked; a file the
    // server cannot decode fails in ca_context_play itself.
    int result = access(path.c_str(), R_OK) == 0 ? PlayFile(path) : CA_ERROR_NOTFOUND;
    for (const char* eventId : kFallbackEvents) {
        if (result == CA_SUCCESS || result == CA_ERROR_DISCONNECTED) break;
        result = PlayEvent(eventId);
    }
    if (result == CA_ERROR_DISCONNECTED) {
        // The server went away: the next sound connects anew.
        ca_context_destroy(context_);
        context_ = nullptr;
    }
}

int SoundPlayer::PlayFile(const std::string& path) {
    // Never cached: the file next to the program may be replaced while it runs.
    return ca_context_play(context_, kPlayId, CA_PROP_MEDIA_FILENAME, path.c_str(), CA_PROP_MEDIA_ROLE, "event",
                           CA_PROP_CANBERRA_CACHE_CONTROL, "never", nullptr);
}

int SoundPlayer::PlayEvent(const char* eventId) {
    return ca_context_play(context_, kPlayId, CA_PROP_EVENT_ID, eventId, CA_PROP_MEDIA_ROLE, "event", nullptr);
}

}  // namespace qsc
