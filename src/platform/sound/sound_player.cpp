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

SoundPlayer::SoundPlayer() {
    if (ca_context_create(&context_) != CA_SUCCESS) {
        context_ = nullptr;
        return;
    }
    ca_context_change_props(context_, CA_PROP_APPLICATION_NAME, "Quenvaris Screen Capture",
                            CA_PROP_APPLICATION_ID, "quenvaris-screen-capture", CA_PROP_APPLICATION_ICON_NAME,
                            "quenvaris-screen-capture", nullptr);
}

SoundPlayer::~SoundPlayer() {
    if (context_ != nullptr) ca_context_destroy(context_);
}

void SoundPlayer::PlayFileAsync(const std::string& path) {
    if (context_ == nullptr) return;
    // An unreadable file is known before the sound server is asked; a file the
    // server cannot decode fails in ca_context_play itself.
    if (access(path.c_str(), R_OK) == 0 && PlayFile(path)) return;
    for (const char* eventId : kFallbackEvents) {
        if (PlayEvent(eventId)) return;
    }
}

bool SoundPlayer::PlayFile(const std::string& path) {
    // Never cached: the file next to the program may be replaced while it runs.
    return ca_context_play(context_, kPlayId, CA_PROP_MEDIA_FILENAME, path.c_str(), CA_PROP_MEDIA_ROLE, "event",
                           CA_PROP_CANBERRA_CACHE_CONTROL, "never", nullptr) == CA_SUCCESS;
}

bool SoundPlayer::PlayEvent(const char* eventId) {
    return ca_context_play(context_, kPlayId, CA_PROP_EVENT_ID, eventId, CA_PROP_MEDIA_ROLE, "event",
                           nullptr) == CA_SUCCESS;
}

}  // namespace qsc
