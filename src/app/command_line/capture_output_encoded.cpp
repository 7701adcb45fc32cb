// The command line's files in every format: JPEG needs Qt Gui's encoder, so
// this part runs in the window module.
#include "app/command_line/capture_output.h"
#include "app/command_line/command_line_text.h"
#include "app/picture_files.h"

namespace qsc {

QString WriteCapture(const Picture& picture, const QString& path, WhenNameTaken whenTaken) {
    if (!NeedsQtEncoder(path)) return WriteCaptureWithoutQtGui(picture, path, whenTaken);
    if (!HasPixelsToSave(picture))
        return CommandLineText(
            QT_TRANSLATE_NOOP("qsc::CommandLine", "the capture holds no pixels; nothing was written"));
    return SavePictureForName(picture, path, whenTaken);
}

}  // namespace qsc
