#include "app/picture_files.h"

#include "platform/image_io/bitmap_image.h"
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

}  // namespace qsc
