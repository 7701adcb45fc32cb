/*
 * Turns both tracking calls into requests to the one shared leave tracker, differing only in how
 * the departure is noticed.
 */
#include "platform/leave_tracking/track_mouse_event.h"

#include "platform/leave_tracking/leave_tracker.h"

namespace qsc {

namespace {

bool Track(TRACKMOUSEEVENT* request, LeaveTracker::Watch watch) {
    // Other flags beside TME_LEAVE are ignored; without it nothing is requested.
    if (request == nullptr || request->hwndTrack == nullptr || !(request->dwFlags & TME_LEAVE)) {
        return false;
    }
    LeaveTracker::Instance().Request(request->hwndTrack, watch);
    return true;
}

}  // namespace

bool TrackMouseLeaveByEvents(TRACKMOUSEEVENT* request) {
    return Track(request, LeaveTracker::Watch::LeaveEvents);
}

bool TrackMouseLeaveByPolling(TRACKMOUSEEVENT* request) {
    return Track(request, LeaveTracker::Watch::Polling);
}

}  // namespace qsc
