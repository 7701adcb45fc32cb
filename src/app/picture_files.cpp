#include "app/picture_files.h"

#include "platform/image_io/atomic_write.h"
#include "platform/image_io/bitmap_image.h"
#include "platform/image_io/bmp_encoder.h"
#include "platform/image_io/image_file_reader.h"
#include "platform/screen/units.h"

namespace qsc {

LoadedPicture LoadPicture(const QString& path) {
    DecodedImage decoded = ReadImageFile(path);
    if (!decoded.error.isEmpty()) return LoadedPicture{Picture(), decoded.error};
    const Dpi dpi = DeviceDpi();
    return LoadedPicture{Picture::Own(std::move(decoded.bitmap), Palette{}, dpi.x, dpi.y), QString()};
}

Picture PictureFromScreenImage(const QImage& image) {
    const Dpi dpi = DeviceDpi();
    return Picture::Own(BitmapFromImage(image), Palette{}, dpi.x, dpi.y);
}

bool HasPixelsToSave(const Picture& picture) {
    return !picture.IsEmpty() && picture.PixelWidth() > 0 && picture.PixelHeight() > 0;
}

QString SavePicture(const Picture& picture, const QString& path) {
    if (!HasPixelsToSave(picture)) return QStringLiteral("The picture has no pixels to save.");
    return WriteFileAtomically(
        path, [&picture](QIODevice& file) { return WriteBmp(file, picture.Pixels(), picture.GetPalette()); });
}

}  // namespace qsc
