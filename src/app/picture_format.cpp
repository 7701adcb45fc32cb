/*
 * Chooses the format from the last suffix, ignoring case: shot.JPG gives Jpeg, while shot.png.bak
 * or a bare name gives Bitmap.
 */
#include "app/picture_format.h"

#include <QFileInfo>

namespace qsc {

PictureFileFormat FormatForName(const QString& path) {
    const QString extension = QFileInfo(path).suffix().toLower();
    if (extension == QLatin1String("png")) return PictureFileFormat::Png;
    if (extension == QLatin1String("jpg") || extension == QLatin1String("jpeg")) return PictureFileFormat::Jpeg;
    return PictureFileFormat::Bitmap;
}

}  // namespace qsc
