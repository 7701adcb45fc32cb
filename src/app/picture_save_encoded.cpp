// Saving a picture in the format its name asks for. PNG and JPEG need Qt
// Gui's encoders, so this lives apart from the bitmap and GIF writers
// (picture_save.cpp), which the command line's captures use without Qt Gui.
#include <QCoreApplication>
#include <QBuffer>
#include <QFileInfo>
#include <QImage>

#include "app/picture_files.h"
#include "app/picture_format.h"
#include "platform/image_io/atomic_write.h"
#include "platform/image_io/bitmap_image.h"

namespace qsc {

QString SavePictureForName(const Picture& picture, const QString& path, WhenNameTaken whenTaken) {
    const std::optional<PictureFileFormat> format = FormatForName(path);
    if (!format) return UnwrittenFormatText(QFileInfo(path).fileName());
    if (format == PictureFileFormat::Bitmap) return SavePicture(picture, path, whenTaken);
    if (format == PictureFileFormat::Gif) return SavePictureAsGif(picture, path, whenTaken);
    if (!HasPixelsToSave(picture)) return NoPixelsToSaveText();
    // Encoded in memory first: the encoders report a failed write only as a
    // warning of their own, without the reason, where the file write says why.
    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    const QImage image = BitmapAsImage(picture.Pixels(), picture.GetPalette());
    const bool png = format == PictureFileFormat::Png;
    if (!image.save(&buffer, png ? "PNG" : "JPEG", png ? -1 : kJpegQuality))
        return png ? QCoreApplication::translate("qsc::PictureFileCommands", "The picture could not be encoded as PNG.")
                   : QCoreApplication::translate("qsc::PictureFileCommands", "The picture could not be encoded as JPEG.");
    return WriteFileAtomically(path, encoded, whenTaken);
}

}  // namespace qsc
