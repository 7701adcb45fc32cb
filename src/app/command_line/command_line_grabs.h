#pragma once
// The command line's grabs from the X server: a rectangle of the desktop
// (every monitor side by side, in device pixels of the root window), the
// whole desktop, one monitor, the active window; each with the mouse pointer
// drawn in, when asked.
#include <QString>

#include <optional>

#include "app/command_line/capture_request.h"
#include "capture/picture.h"
#include "platform/raster/geometry.h"
#include "platform/screen/screen_windows.h"

namespace qsc {

// A picture, or the exit status and the one line that say why there is none.
struct Capture {
    Picture picture;
    ExitStatus status = ExitStatus::Success;
    QString error;  // set when status is not Success
};

Capture FailedCapture(const QString& error, ExitStatus status = ExitStatus::Failed);

// The desktop's rectangle on the root window: every monitor.
Rect DesktopRect();

// The rectangle, cut to the desktop; a failure when no pixel of it is on it.
Capture CaptureDesktopArea(const Rect& area, bool pointer);
Capture CaptureWholeDesktop(bool pointer);
// The active window with its frame, as much of it as lies on the desktop.
Capture CaptureActiveWindow(bool pointer);

// The monitor the request names (its number, or kPrimaryMonitor: the one
// marked primary, else the first); nullopt when there is no such monitor.
std::optional<Monitor> FindMonitor(const std::vector<Monitor>& monitors, int number);
// "there is no monitor N; the monitors are: 0 NAME WxH+X+Y (primary), ...".
QString NoSuchMonitorText(int number, const std::vector<Monitor>& monitors);

// The text that says the pointer's picture cannot be had.
QString PointerUnreadableText();

// "the area X,Y,W,H lies outside the screen (WxH)".
QString AreaOutsideText(const Rect& area, int32_t screenWidth, int32_t screenHeight);
// What the interactive selection gave: the picture, or why there is none
// (cancelled, or an empty rectangle).
Capture SelectedArea(const std::optional<Picture>& selected);

}  // namespace qsc
