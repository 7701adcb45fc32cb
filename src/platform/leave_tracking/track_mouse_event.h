#pragma once
// Mouse-leave tracking: a window asks for one leave notice (the posted event
// MouseLeaveNoticeEvent()) for the moment the pointer leaves it. The request
// is used up by its notice; a new request replaces a pending one; a request
// made while the pointer is already outside is answered at once, unless the
// notice of that departure was posted already: one notice per departure.
#include <cstdint>

class QWidget;

namespace qsc {

constexpr uint32_t TME_LEAVE = 0x2;

struct TRACKMOUSEEVENT {
    uint32_t cbSize = 16;
    uint32_t dwFlags = 0;       // TME_LEAVE asks for the leave notice
    QWidget* hwndTrack = nullptr;
    uint32_t dwHoverTime = 0;   // unused: there are no hover notices
};

// The signature both tracking services share; false for a request without
// TME_LEAVE or without a window.
using TrackMouseEventProc = bool (*)(TRACKMOUSEEVENT* request);

// The primary service: follows the window's own leave events.
bool TrackMouseLeaveByEvents(TRACKMOUSEEVENT* request);
// The fallback service: looks at the pointer a few times a second.
bool TrackMouseLeaveByPolling(TRACKMOUSEEVENT* request);

}  // namespace qsc
