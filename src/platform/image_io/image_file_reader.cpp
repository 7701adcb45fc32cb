#include "platform/image_io/image_file_reader.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>

#include "platform/image_io/bitmap_image.h"
#include "platform/image_io/file_structure.h"

namespace qsc {

namespace {

DecodedImage Refuse(const QString& error) { return DecodedImage{Bitmap{}, error}; }

const char* FormatName(ImageKind kind) {
    switch (kind) {
        case ImageKind::Bmp: return "bmp";
        case ImageKind::Gif: return "gif";
        case ImageKind::Jpeg: return "jpeg";
        case ImageKind::Unknown: break;
    }
    return "";
}

bool SizeAcceptable(QSize size) {
    return size.isValid() && size.width() > 0 && size.height() > 0 && size.width() <= kMaxOpenSide &&
           size.height() <= kMaxOpenSide && int64_t{size.width()} * size.height() <= kMaxOpenPixels;
}

}  // namespace

DecodedImage ReadImageFile(const QString& path) {
    QFile file(path);
    if (!file.exists()) return Refuse(QStringLiteral("The file does not exist."));
    if (!file.open(QIODevice::ReadOnly)) return Refuse(QStringLiteral("The file cannot be read: %1").arg(file.errorString()));
    if (file.size() == 0) return Refuse(QStringLiteral("The file is empty."));
    if (file.size() > kMaxOpenFileBytes) return Refuse(QStringLiteral("The file is too large to be opened."));
    const QByteArray data = file.readAll();
    if (data.size() != file.size()) return Refuse(QStringLiteral("The file cannot be read: %1").arg(file.errorString()));

    // The contents decide the kind of picture, not the file's name.
    const ImageKind kind = SniffImageKind(data);
    const FileOutline outline = ReadFileOutline(data, kind);
    if (outline.announced.isValid() && !SizeAcceptable(outline.announced))
        return Refuse(QStringLiteral("The file announces a picture of %1 x %2 pixels, which is too large to be opened.")
                          .arg(outline.announced.width())
                          .arg(outline.announced.height()));
    if (!outline.damage.isEmpty()) return Refuse(outline.damage);

    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, FormatName(kind));
    reader.setAllocationLimit(static_cast<int>((kMaxOpenPixels * 4) >> 20) + 1);
    if (!SizeAcceptable(reader.size())) return Refuse(QStringLiteral("The picture's header is not valid."));
    QImage image;
    if (!reader.read(&image) || image.isNull())
        return Refuse(QStringLiteral("The picture cannot be decoded: %1").arg(reader.errorString()));
    return DecodedImage{BitmapFromImage(image), QString()};
}

}  // namespace qsc
