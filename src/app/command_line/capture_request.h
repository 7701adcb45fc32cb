#pragma once
// What a command line asks the program to do: capture one part of the screen
// into a file (or standard output), or print its help or version.
#include <QString>

#include "platform/raster/geometry.h"

namespace qsc {

// Exit statuses of a command-line run.
enum class ExitStatus : int {
    Success = 0,
    Failed = 1,        // the capture or the write failed, or the user cancelled
    BadArguments = 2,  // also: no display to capture from
};

enum class CaptureMode {
    Desktop,          // the whole desktop: every monitor
    ActiveWindow,     // the foreground window with its frame
    Area,             // a given rectangle of the screen
    InteractiveArea,  // a rectangle the user drags over the frozen screen
    Monitor,          // one monitor, by its RandR number or the primary one
};

// CaptureRequest::monitor when the primary monitor is asked for.
inline constexpr int kPrimaryMonitor = -1;

struct CaptureRequest {
    CaptureMode mode = CaptureMode::Desktop;
    Rect area;                 // device pixels of the screen; Area only
    int monitor = kPrimaryMonitor;  // Monitor only: its number from 0, or kPrimaryMonitor
    bool pointer = false;      // draw the mouse pointer into the picture
    QString output;            // a path, "-" for standard output, empty for a dated name
    double delaySeconds = 0;   // waited before the screen is read
    bool sound = false;        // play the shutter sound
    bool toPictures = false;   // the dated name goes into the user's Pictures folder, not the current one
    bool toClipboard = false;  // the picture goes on the clipboard; a file only when output or toPictures says so
};

// The outcome of reading the arguments: a capture to run, a text to print
// (help or version, on standard output, status 0), or a one-line error
// (standard error, status 2).
struct ParsedCommandLine {
    enum class Kind { Capture, PrintText, Error };
    Kind kind = Kind::Error;
    CaptureRequest request;  // Capture
    QString text;            // PrintText: the whole text; Error: one line without a newline
};

}  // namespace qsc
