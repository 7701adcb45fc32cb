// Saving a picture as a bitmap or GIF file; apart from the loader, so that a
// program that only saves (the command line's captures) links no image
// decoders.
#include "app/picture_save.h"

#include <QCoreApplication>

#include "platform/image_io/atomic_write.h"
#include "platform/image_io/bmp_encoder.h"
#include "platform/image_io/gif_encoder.h"

namespace qsc {

bool HasPixelsToSave(const Picture& picture) {
    return !picture.IsEmpty() && picture.PixelWidth() > 0 && picture.PixelHeight() > 0;
}

QString NoPixelsToSaveText() {
    return QCoreApplication::translate("qsc::PictureFileCommands", "The picture has no pixels to save.");
}

QString SavePicture(const Picture& picture, const QString& path, WhenNameTaken whenTaken) {
    if (!HasPixelsToSave(picture)) return NoPixelsToSaveText();
    return WriteFileAtomically(
        path, [&picture](QIODevice& file) { return WriteBmp(file, picture.Pixels(), picture.GetPalette()); },
        whenTaken);
}

QString SavePictureAsGif(const Picture& picture, const QString& path, WhenNameTaken whenTaken) {
    if (!HasPixelsToSave(picture)) return NoPixelsToSaveText();
    if (picture.PixelWidth() > kGifLargestSide || picture.PixelHeight() > kGifLargestSide)
        return QCoreApplication::translate("qsc::PictureFileCommands",
                                           "The picture is %1 x %2 pixels; a GIF file holds at most %3 x %3.")
            .arg(picture.PixelWidth())
            .arg(picture.PixelHeight())
            .arg(kGifLargestSide);
    return WriteFileAtomically(
        path, [&picture](QIODevice& file) { return WriteGif(file, picture.Pixels(), picture.GetPalette()); },
        whenTaken);
}

}  // namespace qsc
