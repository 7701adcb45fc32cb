/*
 * Reads pictures from the X server and reports every failure as a Capture with an empty picture, a
 * status and one line of text. Rectangles of the desktop, the whole of it included, go through one
 * helper that opens the desktop window and shifts the rectangle to that window's origin. The
 * active window takes its own path, because its pixels count from its own corner. The monitor
 * lookup and the message builders touch no pixels; they work on the values handed to them.
 */
#include "app/command_line/command_line_grabs.h"

#include <QCoreApplication>
#include <QStringList>

#include <memory>

#include "app/command_line/command_line_text.h"
#include "capture/grab_failure.h"
#include "capture/x11/capture_windows.h"
#include "capture/x11/window_pixels.h"
#include "platform/screen/screen_measures.h"

namespace qsc {

namespace {

// A grab without pixels failed (the X server went away): never a picture.
Capture Captured(const Picture& picture) {
    if (GrabFailed(picture)) return FailedCapture(GrabFailureText());
    return Capture{picture, ExitStatus::Success, QString()};
}

std::unique_ptr<WindowPixelSource> OpenPixels(WindowId window, bool pointer) {
    return pointer ? OpenWindowPixelsWithPointer(window) : OpenWindowPixels(window);
}

// A rectangle that lies on the desktop.
Capture GrabDesktopRect(const Rect& rect, bool pointer) {
    const std::unique_ptr<WindowPixelSource> desktop = OpenPixels(GetDesktopWindow(), pointer);
    // A null source ends the capture here, before it is dereferenced below.
    if (desktop == nullptr) return FailedCapture(PointerUnreadableText());
    // The desktop window counts its pixels from the primary screen's corner.
    const PrimaryScreen primary = ReadPrimaryScreen();
    // With the primary screen's left edge at 1920, a rectangle at root x 2000 is read from offset
    // 80, and one at x 0, on a monitor to the left, from offset -1920.
    return Captured(
        GrabWindowArea(*desktop, false, rect.left - primary.left, rect.top - primary.top, rect.Width(), rect.Height()));
}

}  // namespace

Capture FailedCapture(const QString& error, ExitStatus status) { return Capture{Picture(), status, error}; }

Rect DesktopRect() { return GetWindowRect(GetDesktopWindow()); }

Capture CaptureDesktopArea(const Rect& area, bool pointer) {
    const Rect desktop = DesktopRect();
    // The picture can be smaller than asked: 300 pixels from x -100, on a desktop that starts at
    // 0, become 200 pixels from x 0. The error text gets the uncut area, as the user typed it.
    const Rect cut = Intersect(area, desktop);
    if (cut.IsEmpty()) return FailedCapture(AreaOutsideText(area, desktop.Width(), desktop.Height()));
    return GrabDesktopRect(cut, pointer);
}

Capture CaptureWholeDesktop(bool pointer) { return GrabDesktopRect(DesktopRect(), pointer); }

Capture CaptureActiveWindow(bool pointer) {
    if (GetForegroundWindow() == 0)
        return FailedCapture(
            CommandLineText(QT_TRANSLATE_NOOP("qsc::CommandLine", "there is no active window to capture")));
    Picture picture;
    if (!pointer) {
        picture = GrabForegroundWindow();
    } else {
        // GrabForegroundWindow's copy, from a source that draws the pointer.
        const WindowId window = GetForegroundWindow();
        // Both rectangles are in root coordinates, while the source counts from the window's
        // corner, hence the subtraction below. A window at x -50, 400 wide, on a desktop starting
        // at 0 is read from offset 50, 350 wide.
        const Rect whole = GetWindowRect(window);
        const Rect shown = Intersect(whole, DesktopRect());
        const std::unique_ptr<WindowPixelSource> pixels = OpenWindowPixelsWithPointer(window);
        if (pixels == nullptr) return FailedCapture(PointerUnreadableText());
        picture = GrabWindowArea(*pixels, false, shown.left - whole.left, shown.top - whole.top, shown.Width(),
                                 shown.Height());
    }
    // Only a grab that failed on a live connection is blamed on the window. With the connection
    // lost, the picture falls through to Captured, which gives the general grab failure text.
    if (GrabFailed(picture) && !DisplayConnectionLost())
        return FailedCapture(
            CommandLineText(QT_TRANSLATE_NOOP("qsc::CommandLine", "the active window has no pixels on the screen")));
    return Captured(picture);
}

std::optional<Monitor> FindMonitor(const std::vector<Monitor>& monitors, int number) {
    // Tested before the range check, so the constant is never used as an index.
    if (number == kPrimaryMonitor) {
        for (const Monitor& monitor : monitors) {
            if (monitor.primary) return monitor;
        }
        if (!monitors.empty()) return monitors.front();
        return std::nullopt;
    }
    // Numbers are indexes from 0: with two monitors, 0 and 1 are found and 2 is not.
    if (number < 0 || static_cast<size_t>(number) >= monitors.size()) return std::nullopt;
    return monitors[static_cast<size_t>(number)];
}

QString NoSuchMonitorText(int number, const std::vector<Monitor>& monitors) {
    QStringList listed;
    for (size_t i = 0; i < monitors.size(); ++i) {
        const Monitor& monitor = monitors[i];
        // Put together piece by piece: a name may hold a '%'.
        QString entry = QString::number(i) + u' ';
        if (!monitor.name.empty()) entry += QString::fromStdString(monitor.name) + u' ';
        entry += QStringLiteral("%1x%2+%3+%4")
                     .arg(monitor.rect.Width())
                     .arg(monitor.rect.Height())
                     .arg(monitor.rect.left)
                     .arg(monitor.rect.top);
        // The entry goes in as the argument, not as the pattern, so a '%' in the monitor's name
        // stays as it is.
        if (monitor.primary)
            entry = CommandLineText(QT_TRANSLATE_NOOP("qsc::CommandLine", "%1 (primary)")).arg(entry);
        listed += entry;
    }
    const QString which = number == kPrimaryMonitor ? QStringLiteral("primary") : QString::number(number);
    if (listed.isEmpty())
        return CommandLineText(QT_TRANSLATE_NOOP("qsc::CommandLine", "there is no monitor %1: the display lists none"))
            .arg(which);
    // Both values go into one arg call, which replaces them in a single pass; chained calls would
    // take a "%2" inside the first value for a placeholder.
    return CommandLineText(QT_TRANSLATE_NOOP("qsc::CommandLine", "there is no monitor %1; the monitors are: %2"))
        .arg(which, listed.join(QStringLiteral(", ")));
}

QString AreaOutsideText(const Rect& area, int32_t screenWidth, int32_t screenHeight) {
    return CommandLineText(
               QT_TRANSLATE_NOOP("qsc::CommandLine", "the area %1,%2,%3,%4 lies outside the screen (%5x%6)"))
        .arg(area.left)
        .arg(area.top)
        .arg(area.Width())
        .arg(area.Height())
        .arg(screenWidth)
        .arg(screenHeight);
}

// No picture at all means a cancelled selection, and a picture without width or height an empty
// one. Both fail with the default status and differ only in their text.
Capture SelectedArea(const std::optional<Picture>& selected) {
    if (!selected)
        return FailedCapture(CommandLineText(
            QT_TRANSLATE_NOOP("qsc::CommandLine", "the area selection was cancelled; nothing was written")));
    if (selected->PixelWidth() <= 0 || selected->PixelHeight() <= 0)
        return FailedCapture(
            CommandLineText(QT_TRANSLATE_NOOP("qsc::CommandLine", "the selected area is empty; nothing was written")));
    return Capture{*selected, ExitStatus::Success, QString()};
}

QString PointerUnreadableText() {
    return CommandLineText(QT_TRANSLATE_NOOP(
        "qsc::CommandLine", "the X server does not give the mouse pointer's picture (it lacks the XFixes extension)"));
}

}  // namespace qsc
