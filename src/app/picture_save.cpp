// Saving a picture as a bitmap file; apart from the loader, so that a program
// that only saves (the command line's captures) links no image decoders.
#include "app/picture_save.h"

#include <QCoreApplication>

#include "platform/image_io/atomic_write.h"
#include "platform/image_io/bmp_encoder.h"

namespace qsc {

bool HasPixelsToSave(const Picture& picture) {
    return !picture.IsEmpty() && picture.PixelWidth() > 0 && picture.PixelHeight() > 0;
}

QString SavePicture(const Picture& picture, const QString& path, WhenNameTaken whenTaken) {
    if (!HasPixelsToSave(picture)) return QCoreApplication::translate("qsc::PictureFileCommands", "The picture has no pixels to save.");
    return WriteFileAtomically(
        path, [&picture](QIODevice& file) { return WriteBmp(file, picture.Pixels(), picture.GetPalette()); },
        whenTaken);
}

}  // namespace qsc
