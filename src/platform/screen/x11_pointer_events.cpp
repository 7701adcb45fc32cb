#include "platform/screen/x11_pointer_events.h"

#include <xcb/xcb.h>

#include <cstring>

#include "platform/screen/x11_display.h"
#include "platform/screen/xcb_reply.h"

namespace qsc {

namespace {

constexpr size_t kKept = 64;

// Event codes shared by the core protocol and XInput 2 (XI_ButtonPress,
// XI_ButtonRelease, XI_Motion have the same numbers).
constexpr uint8_t kButtonPress = 4;
constexpr uint8_t kButtonRelease = 5;
constexpr uint8_t kMotion = 6;
constexpr uint8_t kGenericEvent = 35;

template <typename T>
T Field(const uint8_t* bytes, size_t offset) {
    T value;
    std::memcpy(&value, bytes + offset, sizeof value);
    return value;
}

std::optional<DevicePointerEvents::Kind> KindOf(uint16_t code) {
    switch (code) {
        case kButtonPress: return DevicePointerEvents::Kind::Press;
        case kButtonRelease: return DevicePointerEvents::Kind::Release;
        case kMotion: return DevicePointerEvents::Kind::Motion;
        default: return std::nullopt;
    }
}

}  // namespace

DevicePointerEvents::DevicePointerEvents() {
    const std::shared_ptr<X11Display> display = X11Display::ForApplication();
    if (display == nullptr) return;
    xcb_connection_t* c = display->Connection();
    const char name[] = "XInputExtension";
    XcbReply<xcb_query_extension_reply_t> reply(
        xcb_query_extension_reply(c, xcb_query_extension(c, sizeof name - 1, name), nullptr));
    if (reply != nullptr && reply->present) xinputOpcode_ = reply->major_opcode;
}

void DevicePointerEvents::Record(const QByteArray& eventType, const void* message, uint32_t window) {
    if (eventType != "xcb_generic_event_t" || message == nullptr) return;
    const auto* bytes = static_cast<const uint8_t*>(message);
    const uint8_t type = bytes[0] & 0x7F;
    std::optional<Kind> kind;
    uint32_t time = 0;
    QPointF position;
    if (type == kGenericEvent) {
        // An XInput 2 device event as xcb lays it out: the event type at 8,
        // the time at 12, the event window at 24, then (after the 4 bytes xcb
        // inserts at 32) the positions as 16.16 fixed-point numbers, the
        // event-window ones at 44 and 48.
        if (xinputOpcode_ < 0 || bytes[1] != xinputOpcode_) return;
        kind = KindOf(Field<uint16_t>(bytes, 8));
        if (!kind || Field<uint32_t>(bytes, 24) != window) return;
        time = Field<uint32_t>(bytes, 12);
        position = QPointF(Field<int32_t>(bytes, 44) / 65536.0, Field<int32_t>(bytes, 48) / 65536.0);
    } else {
        // A core pointer event: the time at 4, the event window at 12, the
        // event-window position as 16-bit integers at 24 and 26.
        kind = KindOf(type);
        if (!kind || Field<uint32_t>(bytes, 12) != window) return;
        time = Field<uint32_t>(bytes, 4);
        position = QPointF(Field<int16_t>(bytes, 24), Field<int16_t>(bytes, 26));
    }
    recent_.push_back(Entry{*kind, time, position});
    if (recent_.size() > kKept) recent_.pop_front();
}

std::optional<QPointF> DevicePointerEvents::Find(Kind kind, uint32_t time) const {
    for (auto it = recent_.rbegin(); it != recent_.rend(); ++it) {
        if (it->kind == kind && it->time == time) return it->position;
    }
    return std::nullopt;
}

}  // namespace qsc
