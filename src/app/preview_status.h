#pragma once
// The main window's status line: the picture's size in pixels, where it came
// from and the preview's zoom, e.g. "3840 × 2160 pixels   Capture   Zoom 50%".
#include <QSize>
#include <QString>

#include "app/capture_source.h"

namespace qsc {

struct StatusLineFacts {
    QSize pixels;         // the full-size picture's, what Save and Copy take
    CaptureSource source = CaptureSource::None;
    QString fileName;     // the opened file's name, for CaptureSource::OpenedFile
    double zoom = 1;      // device pixels per picture pixel
    bool zoomFits = false;  // the zoom follows the window's size
};

// In the user's language; empty while there is no picture.
QString StatusLineText(const StatusLineFacts& facts);

}  // namespace qsc
