#include "platform/image_io/bitmap_image.h"

#include <QPainter>

#include <cstring>

namespace qsc {

QImage BitmapAsImage(const Bitmap& bitmap, const Palette& palette) {
    if (bitmap.width <= 0 || bitmap.height <= 0 || bitmap.bits.empty()) return QImage();
    if (bitmap.bitsPerPixel == 8) {
        QImage image(bitmap.bits.data(), bitmap.width, bitmap.height, bitmap.bytesPerLine,
                     QImage::Format_Indexed8);
        QList<QRgb> colours(256, qRgb(0, 0, 0));
        for (size_t i = 0; i < palette.size() && i < 256; ++i)
            colours[static_cast<qsizetype>(i)] = qRgb(palette[i].red, palette[i].green, palette[i].blue);
        image.setColorTable(colours);
        return image;
    }
    return QImage(bitmap.bits.data(), bitmap.width, bitmap.height, bitmap.bytesPerLine, QImage::Format_RGB32);
}

Bitmap BitmapFromImage(const QImage& image) {
    QImage rgb;
    if (image.hasAlphaChannel()) {
        rgb = QImage(image.size(), QImage::Format_RGB32);
        rgb.fill(Qt::white);
        QPainter painter(&rgb);
        painter.drawImage(0, 0, image);
    } else {
        rgb = image.convertToFormat(QImage::Format_RGB32);
    }
    Bitmap bitmap = Bitmap::Allocate(rgb.width(), rgb.height(), 32);
    for (int32_t y = 0; y < bitmap.height; ++y)
        std::memcpy(bitmap.bits.data() + static_cast<size_t>(y) * bitmap.bytesPerLine, rgb.constScanLine(y),
                    static_cast<size_t>(bitmap.width) * 4);
    return bitmap;
}

}  // namespace qsc
