#pragma once
// What to tell the user when a grab asked for pixels and got none: a failed
// grab is reported, never passed off as a black picture.
#include <QString>

#include "capture/picture.h"

namespace qsc {

// True when the grab brought no pixels.
bool GrabFailed(const Picture& picture);

// One sentence: the display went away, or it sent no pixels.
QString GrabFailureText();

}  // namespace qsc
