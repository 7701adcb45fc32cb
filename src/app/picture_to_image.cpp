/*
 * Wraps the picture's pixel memory in a QImage of matching format, then returns a copy that owns
 * its pixels.
 */
#include "app/picture_to_image.h"

namespace qsc {

QImage PictureToImage(const Picture& picture) {
    const Bitmap& bitmap = picture.Pixels();
    if (bitmap.width <= 0 || bitmap.height <= 0 || bitmap.bits.empty()) return {};
    if (bitmap.bitsPerPixel == 8) {
        QImage image(bitmap.bits.data(), bitmap.width, bitmap.height, bitmap.bytesPerLine, QImage::Format_Indexed8);
        QList<QRgb> colours;
        for (const PaletteEntry& entry : picture.GetPalette()) colours.append(qRgb(entry.red, entry.green, entry.blue));
        // Gives every 8-bit index a colour: 16 palette entries are followed by 240 black ones.
        colours.resize(256, qRgb(0, 0, 0));
        image.setColorTable(colours);
        // The wrapper only borrows the bitmap's memory; the copy may outlive the picture.
        return image.copy();
    }
    const QImage image(bitmap.bits.data(), bitmap.width, bitmap.height, bitmap.bytesPerLine, QImage::Format_RGB32);
    return image.copy();
}

}  // namespace qsc
