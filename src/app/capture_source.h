#pragma once
// Where the picture in the preview came from. The main window keeps it as
// this value and writes its number into the hidden Text1, where the form's
// other code and the tests read it.
#include <QString>

#include <cstdint>

namespace qsc {

enum class CaptureSource : int16_t {
    None = 0,        // nothing captured or opened yet
    Screen = 1,      // the desktop or the active window
    Area = 3,        // a rectangle dragged over the frozen screen
    OpenedFile = 4,  // a picture file, shown for preview only
};

// The text Text1 holds for a source: its number in decimal.
QString CaptureSourceText(CaptureSource source);

}  // namespace qsc
