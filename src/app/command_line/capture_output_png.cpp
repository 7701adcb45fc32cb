// The command line's PNG files: Qt Gui's encoder, kept apart from the bitmap
// writer so that the bitmap captures run without Qt Gui.
#include <QBuffer>
#include <QImage>

#include "app/command_line/capture_output.h"
#include "app/picture_files.h"
#include "platform/image_io/atomic_write.h"
#include "platform/image_io/bitmap_image.h"

namespace qsc {

namespace {

// Encoded in memory first: the PNG library reports a failed write only as a
// warning of its own, without the reason, where the file write says why.
QString WritePng(const Picture& picture, const QString& path) {
    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    if (!BitmapAsImage(picture.Pixels(), picture.GetPalette()).save(&buffer, "PNG"))
        return QStringLiteral("the picture could not be encoded as PNG");
    return WriteFileAtomically(path, encoded);
}

}  // namespace

QString WriteCapture(const Picture& picture, const QString& path) {
    if (!IsStandardOutput(path) && FormatForName(path) == PictureFileFormat::Png) {
        if (!HasPixelsToSave(picture)) return QStringLiteral("the capture holds no pixels; nothing was written");
        return WritePng(picture, path);
    }
    return WriteBitmapCapture(picture, path);
}

}  // namespace qsc
