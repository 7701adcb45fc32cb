#include "platform/sound/sound_player.h"

#include <canberra.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>

namespace qsc {

namespace {
// Event sounds of the freedesktop sound theme tried in order when the file
// cannot be played: the theme's shutter, then its generic bell.
constexpr const char* kFallbackEvents[] = {"camera-shutter", "bell", "dialog-information"};
constexpr uint32_t kPlayId = 1;

std::atomic<int> threadsLeftBehind{0};
}  // namespace

struct SoundPlayer::State {
    mutable std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::string> queue;
    bool busy = false;
    bool stopping = false;
    bool leftBehind = false;  // the player is gone while the thread was busy
    int connectionAttempts = 0;
    bool connected = false;
    // When the sound the thread took last was handed to the server.
    std::optional<std::chrono::steady_clock::time_point> handedOver;

    // Touched by the worker thread only.
    ca_context* context = nullptr;  // the one connection to the sound server
    std::chrono::steady_clock::time_point lastFailure{};

    bool Idle() const { return queue.empty() && !busy; }
    bool Connect();
    // True when the file, or an event sound in its place, was handed to the server.
    bool Play(const std::string& path);
    // libcanberra's result codes.
    int PlayFile(const std::string& path);
    int PlayEvent(const char* eventId);
};

SoundPlayer::SoundPlayer() : state_(std::make_shared<State>()) {}

SoundPlayer::~SoundPlayer() {
    bool leaveBehind = false;
    {
        std::lock_guard lock(state_->mutex);
        state_->stopping = true;
        state_->queue.clear();
        // A thread inside a call to the server may be there for a long time
        // (a server that never answers); it stops after that call.
        leaveBehind = state_->busy;
        state_->leftBehind = leaveBehind;
        if (leaveBehind) ++threadsLeftBehind;
    }
    state_->changed.notify_all();
    if (!worker_.joinable()) return;
    if (leaveBehind) {
        worker_.detach();
    } else {
        worker_.join();
    }
}

void SoundPlayer::StartWorker() {
    if (!worker_.joinable()) worker_ = std::thread(&SoundPlayer::Run, state_);
}

void SoundPlayer::PlayFileAsync(const std::string& path) {
    {
        std::lock_guard lock(state_->mutex);
        if (state_->stopping) return;
        // A sound still waiting for its turn is replaced: a burst of captures
        // plays the shutter once per capture the server can keep up with.
        state_->queue.clear();
        state_->queue.push_back(path);
        StartWorker();
    }
    state_->changed.notify_all();
}

void SoundPlayer::ConnectAsync() {
    {
        std::lock_guard lock(state_->mutex);
        if (state_->stopping) return;
        // An empty path connects and plays nothing; a sound already waiting
        // connects anyway.
        if (state_->queue.empty()) state_->queue.push_back(std::string());
        StartWorker();
    }
    state_->changed.notify_all();
}

void SoundPlayer::WaitUntilIdle() {
    std::unique_lock lock(state_->mutex);
    state_->changed.wait(lock, [this] { return state_->Idle(); });
}

std::optional<std::chrono::steady_clock::time_point> SoundPlayer::WaitUntilHandedOver(
    std::chrono::steady_clock::time_point deadline) {
    std::unique_lock lock(state_->mutex);
    if (!state_->changed.wait_until(lock, deadline, [this] { return state_->Idle(); })) return std::nullopt;
    return state_->handedOver;
}

bool SoundPlayer::Busy() const {
    std::lock_guard lock(state_->mutex);
    return !state_->Idle();
}

int SoundPlayer::ConnectionAttempts() const {
    std::lock_guard lock(state_->mutex);
    return state_->connectionAttempts;
}

bool SoundPlayer::Connected() const {
    std::lock_guard lock(state_->mutex);
    return state_->connected;
}

int SoundPlayer::ThreadsLeftBehind() { return threadsLeftBehind; }

void SoundPlayer::Run(std::shared_ptr<State> state) {
    for (;;) {
        std::string path;
        {
            std::unique_lock lock(state->mutex);
            state->changed.wait(lock, [&state] { return state->stopping || !state->queue.empty(); });
            if (state->stopping) break;
            path = std::move(state->queue.front());
            state->queue.pop_front();
            state->busy = true;
            state->handedOver.reset();
        }
        const bool handedOver = state->Connect() && !path.empty() && state->Play(path);
        {
            std::lock_guard lock(state->mutex);
            state->busy = false;
            state->connected = state->context != nullptr;
            if (handedOver) state->handedOver = std::chrono::steady_clock::now();
        }
        state->changed.notify_all();
    }
    // Stops what still plays and closes the connection.
    if (state->context != nullptr) ca_context_destroy(state->context);
    state->context = nullptr;
    std::lock_guard lock(state->mutex);
    if (state->leftBehind) --threadsLeftBehind;
}

bool SoundPlayer::State::Connect() {
    if (context != nullptr) return true;
    const auto now = std::chrono::steady_clock::now();
    if (lastFailure != std::chrono::steady_clock::time_point{} && now - lastFailure < kRetryAfterFailure) {
        return false;
    }
    {
        std::lock_guard lock(mutex);
        ++connectionAttempts;
    }
    ca_context* made = nullptr;
    if (ca_context_create(&made) == CA_SUCCESS) {
        ca_context_change_props(made, CA_PROP_APPLICATION_NAME, "Quenvaris Screen Capture", CA_PROP_APPLICATION_ID,
                                "quenvaris-screen-capture", CA_PROP_APPLICATION_ICON_NAME, "quenvaris-screen-capture",
                                nullptr);
        if (ca_context_open(made) == CA_SUCCESS) {
            context = made;
            return true;
        }
        ca_context_destroy(made);
    }
    lastFailure = now;
    return false;
}

bool SoundPlayer::State::Play(const std::string& path) {
    // An unreadable file is known before the sound server is asked; a file the
    // server cannot decode fails in ca_context_play itself.
    int result = access(path.c_str(), R_OK) == 0 ? PlayFile(path) : CA_ERROR_NOTFOUND;
    for (const char* eventId : kFallbackEvents) {
        if (result == CA_SUCCESS || result == CA_ERROR_DISCONNECTED) break;
        result = PlayEvent(eventId);
    }
    if (result == CA_ERROR_DISCONNECTED) {
        // The server went away: the next sound connects anew.
        ca_context_destroy(context);
        context = nullptr;
    }
    return result == CA_SUCCESS;
}

int SoundPlayer::State::PlayFile(const std::string& path) {
    // Never cached: the file next to the program may be replaced while it runs.
    return ca_context_play(context, kPlayId, CA_PROP_MEDIA_FILENAME, path.c_str(), CA_PROP_MEDIA_ROLE, "event",
                           CA_PROP_CANBERRA_CACHE_CONTROL, "never", nullptr);
}

int SoundPlayer::State::PlayEvent(const char* eventId) {
    return ca_context_play(context, kPlayId, CA_PROP_EVENT_ID, eventId, CA_PROP_MEDIA_ROLE, "event", nullptr);
}

}  // namespace qsc
