/*
 * Builds Picture objects from a file or an in-memory image, both with an empty palette and the
 * device DPI.
 */
#include "app/picture_files.h"

#include "app/work_off_thread.h"

#include "platform/image_io/bitmap_image.h"
#include "platform/image_io/image_file_reader.h"
#include "platform/screen/screen_scale.h"
#include "platform/screen/units.h"

namespace qsc {

LoadedPicture LoadPicture(const QString& path) {
    // A large picture takes seconds to decode; the window paints meanwhile.
    DecodedImage decoded;
    // The lambda writes to a local by reference, and the result is read right after, so this call
    // must return only once the work is done.
    RunOffThread([&decoded, &path] { decoded = ReadImageFile(path); });
    if (!decoded.error.isEmpty()) return LoadedPicture{Picture(), decoded.error};
    const Dpi dpi = DeviceDpi();
    return LoadedPicture{Picture::Own(std::move(decoded.bitmap), Palette{}, dpi.x, dpi.y), QString()};
}

Picture PictureFromScreenImage(const QImage& image) {
    const Dpi dpi = DeviceDpi();
    return Picture::Own(BitmapFromImage(image), Palette{}, dpi.x, dpi.y);
}

}  // namespace qsc
