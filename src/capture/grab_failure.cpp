/*
 * Recognises a grab without pixels and words the reason, asking about the display connection at
 * the moment the text is requested.
 */
#include "capture/grab_failure.h"

#include <QCoreApplication>

#include "platform/screen/screen_windows.h"

namespace qsc {

// One zero dimension is enough, and an empty Picture counts because both its sizes are 0.
bool GrabFailed(const Picture& picture) { return picture.PixelWidth() <= 0 || picture.PixelHeight() <= 0; }

QString GrabFailureText() {
    if (DisplayConnectionLost())
        return QCoreApplication::translate("qsc::Capture",
                                           "The connection to the X display was lost; nothing was captured.");
    return QCoreApplication::translate("qsc::Capture", "The X display sent no pixels; nothing was captured.");
}

}  // namespace qsc
