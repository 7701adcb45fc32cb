/*
 * Decides from three environment variables and the installed Qt plugins how the program starts and
 * captures. ReadSessionFacts takes the snapshot, and the other functions judge it without reading
 * the environment again.
 */
#include "platform/session_kind.h"

#include <QDir>
#include <QLibraryInfo>

namespace qsc {

SessionFacts ReadSessionFacts() {
    return SessionFacts{qgetenv("WAYLAND_DISPLAY"), qgetenv("XDG_SESSION_TYPE"), qgetenv("QT_QPA_PLATFORM")};
}

bool IsWaylandSession(const SessionFacts& facts) {
    return !facts.waylandDisplay.isEmpty() || facts.sessionType == "wayland";
}

// Only the exact value counts; a list such as "xcb;wayland" does not.
bool ForcedToX11(const SessionFacts& facts) { return facts.qpaPlatform == "xcb"; }

bool CapturesThroughPortal(const SessionFacts& facts) { return IsWaylandSession(facts) && !ForcedToX11(facts); }

QByteArray StartPlatform(const SessionFacts& facts, bool waylandPluginInstalled) {
    // The session type alone is not enough: "wayland" with no display name still starts on xcb.
    if (!facts.waylandDisplay.isEmpty() && waylandPluginInstalled) return QByteArrayLiteral("wayland;xcb");
    return QByteArrayLiteral("xcb");
}

bool WaylandPluginInstalled() {
    const QDir platforms(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms"));
    // A missing directory lists nothing and so gives false.
    return !platforms.entryList({QStringLiteral("libqwayland-*.so")}, QDir::Files).isEmpty();
}

}  // namespace qsc
