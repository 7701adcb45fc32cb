// The command line's files in every format: PNG and JPEG need Qt Gui's
// encoders, so this part runs in the window module.
#include "app/command_line/capture_output.h"
#include "app/picture_files.h"

namespace qsc {

QString WriteCapture(const Picture& picture, const QString& path, WhenNameTaken whenTaken) {
    if (IsStandardOutput(path) || FormatForName(path) == PictureFileFormat::Bitmap)
        return WriteBitmapCapture(picture, path, whenTaken);
    if (!HasPixelsToSave(picture)) return QStringLiteral("the capture holds no pixels; nothing was written");
    return SavePictureForName(picture, path, whenTaken);
}

}  // namespace qsc
