// SkinButton's hover tracking: the interception of its own window's messages
// (set up at the end of reading the settings, at run time only, and undone at
// destruction) and what the four watched messages do.
#include "button/skin_button.h"
#include "platform/hooks/window_messages.h"
#include "platform/leave_tracking/service_registry.h"
#include "platform/leave_tracking/track_mouse_event.h"

namespace qsc {

void SkinButton::SetUpHoverTracking() {
    try {
        state_.CanTrackMouse = true;
        state_.TrackInUser32 = FunctionExists(QStringLiteral("TrackMouseEvent"), QStringLiteral("User32"));
        if (!state_.TrackInUser32 &&
            !FunctionExists(QStringLiteral("_TrackMouseEvent"), QStringLiteral("Comctl32"))) {
            state_.CanTrackMouse = false;
        }
        // Settings read a second time must not put a second dispatcher in
        // front of the window: each message would then arrive twice.
        if (state_.CanTrackMouse && hooks_.FindHookSlot(this, false) == -1) {
            hooks_.AttachHook(this, this);
            for (int32_t message : {WM_MOUSEMOVE, WM_MOUSELEAVE, WM_THEMECHANGED, WM_SYSCOLORCHANGE}) {
                hooks_.WatchMessage(this, message, kWatchAfter);
            }
        }
    } catch (...) {
    }
}

void SkinButton::RequestLeaveNotice() {
    try {
        if (!state_.CanTrackMouse) return;
        TRACKMOUSEEVENT request;
        request.cbSize = sizeof(uint32_t) * 4;
        request.dwFlags = TME_LEAVE;
        request.hwndTrack = this;
        request.dwHoverTime = 0;
        const ServiceAddress address =
            state_.TrackInUser32
                ? ExportAddress(QStringLiteral("User32"), QStringLiteral("TrackMouseEvent"))
                : ExportAddress(QStringLiteral("Comctl32"), QStringLiteral("_TrackMouseEvent"));
        if (address != nullptr) reinterpret_cast<TrackMouseEventProc>(address)(&request);
    } catch (...) {
    }
}

void SkinButton::OnHookedMessage(bool /*bBefore*/, bool& /*bHandled*/, int32_t& /*lReturn*/,
                                 QWidget* /*lng_hWnd*/, int32_t& uMsg, intptr_t& /*wParam*/,
                                 intptr_t& /*lParam*/) {
    try {
        switch (uMsg) {
            case WM_SYSCOLORCHANGE:
            case WM_THEMECHANGED: Refresh(); break;
            case WM_MOUSEMOVE:
                if (state_.MouseInside) break;
                state_.MouseInside = true;
                RequestLeaveNotice();
                state_.PaintState = paint_state::Hot;
                Refresh();
                emit MouseEnter();
                ShowTip();
                break;
            case WM_MOUSELEAVE:
                state_.MouseInside = false;
                state_.PaintState = paint_state::Normal;
                HideTip();
                Refresh();
                emit MouseLeave();
                break;
            default: break;
        }
    } catch (...) {
    }
}

}  // namespace qsc
