// The window module's command-line entry: a capture that needs Qt Gui (the
// interactive selection, JPEG files, the desktop portal), parsed by the
// program's start and handed over as its request.
#include "app/command_line/capture_request.h"
#include "app/command_line/command_line_capture.h"

extern "C" int QscWindowCapture(const qsc::CaptureRequest* request, char* programPath) {
    return qsc::RunCapture(*request, programPath, qsc::WindowSystemParts());
}
