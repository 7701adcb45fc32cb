#pragma once
// What the command line's --clipboard puts on the clipboard: a PNG of the
// picture, or of the whole screen strip by strip, written straight into the
// contents the keeper serves (clipboard_keeper.h).
#include <QString>

#include "capture/picture.h"

namespace qsc {

// The picture as PNG. Empty on success, else what failed.
QString PutOnClipboard(const Picture& picture);

// The whole screen as PNG, never held whole, with the pointer drawn in when
// asked. Empty on success, else what failed.
QString PutScreenOnClipboard(bool pointer);

}  // namespace qsc
