/*
 * Maps a toolbar or menu key to calls on MainCommands. Both public functions hand their own table
 * to Dispatch, which scans it from the top and runs the first action whose key is equal. The
 * tables are separate, so "Area" works from the menu but gives false as a button key.
 */
#include "app/command_dispatch.h"

#include <span>

#include "app/site_links.h"

namespace qsc {

namespace {

struct DispatchRow {
    const char* key;
    void (*action)(MainCommands&);
};

void CaptureDesktopAsDesktopSource(MainCommands& c) {
    // Set before the capture call, so the source is already in place while the capture runs.
    c.SetCaptureSource(CaptureSource::Screen);
    c.CaptureDesktop();
}
void CaptureActiveWindowAsDesktopSource(MainCommands& c) {
    c.SetCaptureSource(CaptureSource::Screen);
    c.CaptureActiveWindow();
}
void StartAreaCaptureAsAreaSource(MainCommands& c) {
    c.SetCaptureSource(CaptureSource::Area);
    c.StartAreaCapture();
}

constexpr DispatchRow kButtonRows[] = {
    {"Capture", CaptureDesktopAsDesktopSource},
    {"Open", [](MainCommands& c) { c.OpenImage(); }},
    {"SaveIt", [](MainCommands& c) { c.SaveImage(); }},
    {"About", [](MainCommands& c) { c.ShowAboutWindow(); }},
    {"help", [](MainCommands& c) { c.OpenLink(HelpPageUrl()); }},
    {"Home", [](MainCommands& c) { c.OpenLink(HomePageUrl()); }},
    {"Register", [](MainCommands& c) { c.OpenLink(RegisterPageUrl()); }},
};

constexpr DispatchRow kMenuRows[] = {
    {"Desktop", CaptureDesktopAsDesktopSource},
    {"Active", CaptureActiveWindowAsDesktopSource},
    {"Area", StartAreaCaptureAsAreaSource},
};

bool Dispatch(std::span<const DispatchRow> rows, const QString& key, MainCommands& commands) {
    for (const DispatchRow& row : rows) {
        if (key.compare(QLatin1String(row.key), Qt::CaseSensitive) == 0) {
            // Actions return nothing, so true means only that the key matched, even when the
            // capture then fails.
            row.action(commands);
            return true;
        }
    }
    return false;
}

}  // namespace

bool DispatchButtonClick(const QString& key, MainCommands& commands) { return Dispatch(kButtonRows, key, commands); }

bool DispatchButtonMenuClick(const QString& key, MainCommands& commands) {
    return Dispatch(kMenuRows, key, commands);
}

}  // namespace qsc
