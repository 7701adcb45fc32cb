#pragma once
// Loading pictures from files and saving them: the picture loader and
// writers that the open and save commands use. The bitmap writer, which
// needs no Qt Gui, is in picture_save.h.
#include <QImage>
#include <QString>

#include "app/picture_save.h"
#include "capture/picture.h"
#include "platform/image_io/atomic_write.h"

namespace qsc {

struct LoadedPicture {
    Picture picture;  // empty when error is set
    QString error;    // empty on success
};

// Reads a GIF, JPEG, PNG or BMP file (the contents decide which, not the name)
// on a thread of its own; the windows keep painting until it is read.
// The Picture is sized for the screen's device DPI, so it shows one file
// pixel per device pixel.
LoadedPicture LoadPicture(const QString& path);

// A 32-bit Picture holding a copy of an image of the screen's device pixels
// (a window's surface image, for saving), sized at the screen's device DPI
// whatever DPI the image records.
Picture PictureFromScreenImage(const QImage& image);

// Writes the picture in the format its name asks for (picture_format.h):
// PNG, JPEG, or a bitmap or GIF as SavePicture and SavePictureAsGif do;
// through an atomic replace. A name whose extension names no format written
// here is refused (UnwrittenFormatText) and nothing is written. Returns an
// empty string on success, else what failed.
QString SavePictureForName(const Picture& picture, const QString& path,
                           WhenNameTaken whenTaken = WhenNameTaken::Replace);

}  // namespace qsc
