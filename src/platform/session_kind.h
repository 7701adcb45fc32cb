#pragma once
// What kind of desktop session the program runs in, read once at start from
// the environment: whether it is a Wayland session, which Qt platform to
// start, and so whether the screen is read through X11 or the desktop portal.
#include <QByteArray>

namespace qsc {

struct SessionFacts {
    QByteArray waylandDisplay;  // WAYLAND_DISPLAY
    QByteArray sessionType;     // XDG_SESSION_TYPE
    QByteArray qpaPlatform;     // QT_QPA_PLATFORM as the user set it
};

SessionFacts ReadSessionFacts();

// WAYLAND_DISPLAY is set, or XDG_SESSION_TYPE says wayland.
bool IsWaylandSession(const SessionFacts& facts);
// The user told Qt to use X11 (QT_QPA_PLATFORM=xcb): X11 grabs it is.
bool ForcedToX11(const SessionFacts& facts);
// Captures go through the desktop portal: a Wayland session not forced to X11.
bool CapturesThroughPortal(const SessionFacts& facts);

// The QT_QPA_PLATFORM the program starts with when the user set none:
// native Wayland (XWayland as the fallback) on a Wayland session whose
// display is named and whose Qt Wayland plugin is installed, else X11.
QByteArray StartPlatform(const SessionFacts& facts, bool waylandPluginInstalled);
// Qt's Wayland platform plugin (package qt6-wayland) is installed.
bool WaylandPluginInstalled();

}  // namespace qsc
