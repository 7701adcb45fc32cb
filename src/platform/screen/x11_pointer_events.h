#pragma once
// Pointer positions as the X server sends them, in device pixels. Qt hands a
// widget its pointer positions in whole logical pixels, so at a fractional
// scale factor (1.5) two device pixels in three cannot be told apart; a
// window that works in device pixels records the server's own events (they
// reach it first, as native events) and looks them up by kind and time.
#include <QByteArray>
#include <QPointF>

#include <cstdint>
#include <deque>
#include <optional>

namespace qsc {

class DevicePointerEvents {
public:
    enum class Kind { Press, Release, Motion };

    // Reads the XInput extension's number from the application's X display;
    // without one, only core pointer events are recognised.
    DevicePointerEvents();

    // Keeps a pointer event that X sent to `window`, given a native event as
    // Qt passes it on; anything else is ignored.
    void Record(const QByteArray& eventType, const void* message, uint32_t window);
    // Where, relative to its window and in device pixels, the pointer was at
    // the latest recorded event of this kind and server time.
    std::optional<QPointF> Find(Kind kind, uint32_t time) const;

private:
    struct Entry {
        Kind kind;
        uint32_t time;
        QPointF position;
    };
    int xinputOpcode_ = -1;
    std::deque<Entry> recent_;
};

}  // namespace qsc
