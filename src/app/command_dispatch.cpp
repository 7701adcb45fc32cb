/*
 * Maps the key of a clicked button or menu item to a call on MainCommands through two constant
 * tables. Each table serves two questions with the same lookup: run the command, or tell whether
 * it should wait for the capture delay. Dispatching never waits by itself, so a caller that
 * honours the delay has to ask the matching WaitsForDelay function before it dispatches.
 */
#include "app/command_dispatch.h"

#include <span>

#include "app/site_links.h"

namespace qsc {

namespace {

struct DispatchRow {
    const char* key;
    void (*action)(MainCommands&);
    // Waits out the capture delay chosen in the Delay submenu first.
    bool delayed = false;
};

// The source is set before the capture call, so code that runs during the capture already finds
// the new value.
void CaptureDesktopAsDesktopSource(MainCommands& c) {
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

// The spelling here is what a key must match: "help" finds its row, "Help" finds none.
constexpr DispatchRow kButtonRows[] = {
    {"Capture", CaptureDesktopAsDesktopSource, true},
    {"Open", [](MainCommands& c) { c.OpenImage(); }},
    {"SaveIt", [](MainCommands& c) { c.SaveImage(); }},
    {"About", [](MainCommands& c) { c.ShowAboutWindow(); }},
    {"help", [](MainCommands& c) { c.OpenLink(HelpPageUrl()); }},
    {"Home", [](MainCommands& c) { c.OpenLink(HomePageUrl()); }},
    {"Register", [](MainCommands& c) { c.OpenLink(RegisterPageUrl()); }},
};

constexpr DispatchRow kMenuRows[] = {
    {"Desktop", CaptureDesktopAsDesktopSource, true},
    {"Active", CaptureActiveWindowAsDesktopSource, true},
    {"Area", StartAreaCaptureAsAreaSource},
};

// The result points into one of the constant tables, so it stays valid; null means an unknown key.
const DispatchRow* FindRow(std::span<const DispatchRow> rows, const QString& key) {
    for (const DispatchRow& row : rows) {
        if (key.compare(QLatin1String(row.key), Qt::CaseSensitive) == 0) return &row;
    }
    return nullptr;
}

bool Dispatch(std::span<const DispatchRow> rows, const QString& key, MainCommands& commands) {
    const DispatchRow* row = FindRow(rows, key);
    if (row != nullptr) row->action(commands);
    return row != nullptr;
}

bool Delayed(std::span<const DispatchRow> rows, const QString& key) {
    const DispatchRow* row = FindRow(rows, key);
    return row != nullptr && row->delayed;
}

}  // namespace

bool DispatchButtonClick(const QString& key, MainCommands& commands) { return Dispatch(kButtonRows, key, commands); }

bool DispatchButtonMenuClick(const QString& key, MainCommands& commands) {
    return Dispatch(kMenuRows, key, commands);
}

bool ButtonClickWaitsForDelay(const QString& key) { return Delayed(kButtonRows, key); }

bool ButtonMenuClickWaitsForDelay(const QString& key) { return Delayed(kMenuRows, key); }

}  // namespace qsc
