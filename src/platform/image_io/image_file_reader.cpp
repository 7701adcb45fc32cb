#include "platform/image_io/image_file_reader.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>

#include "platform/image_io/bitmap_image.h"
#include "platform/image_io/decoder_warnings.h"
#include "platform/image_io/file_structure.h"

namespace qsc {

namespace {

DecodedImage Refuse(const QString& error) { return DecodedImage{Bitmap{}, error}; }

const char* FormatName(ImageKind kind) {
    switch (kind) {
        case ImageKind::Bmp: return "bmp";
        case ImageKind::Gif: return "gif";
        case ImageKind::Jpeg: return "jpeg";
        case ImageKind::Png: return "png";
        case ImageKind::Unknown: break;
    }
    return "";
}

bool HasPixels(QSize size) { return size.width() > 0 && size.height() > 0; }

bool SizeAcceptable(QSize size) {
    return HasPixels(size) && size.width() <= kMaxOpenSide && size.height() <= kMaxOpenSide &&
           int64_t{size.width()} * size.height() <= kMaxOpenPixels;
}

QString SizeText(QSize size) { return QStringLiteral("%1 x %2").arg(size.width()).arg(size.height()); }

// Checks what the headers announce before anything large is allocated.
QString AnnouncementProblem(const FileOutline& outline) {
    const QSize size = outline.announced;
    if (!size.isValid()) return {};
    if (!HasPixels(size))
        return QStringLiteral("The file announces a picture of %1 pixels: it has no pixels to show.").arg(SizeText(size));
    if (!SizeAcceptable(size))
        return QStringLiteral("The file announces a picture of %1 pixels, which is too large to be opened.")
            .arg(SizeText(size));
    const int64_t needed = int64_t{size.width()} * size.height() * 4 + outline.decoderBytes;
    if (needed > kMaxOpenBytes)
        return QStringLiteral("The picture of %1 pixels would need %2 MiB to be opened, more than the %3 MiB "
                              "one picture may take.")
            .arg(SizeText(size))
            .arg((needed + (1 << 20) - 1) >> 20)
            .arg(kMaxOpenBytes >> 20);
    return {};
}

struct Decoding {
    QImage image;
    Bitmap target;  // the memory the image was decoded into, when it was ours
    QString error;
};

// Runs Qt's decoder. The reader is gone when this returns: a decoder may keep
// a reference to the image it made, and the picture can adopt that image's
// memory only once it holds the last one.
Decoding Decode(QIODevice& device, ImageKind kind) {
    Decoding decoding;
    if (!device.seek(0)) {
        decoding.error = QStringLiteral("The file cannot be read: %1").arg(device.errorString());
        return decoding;
    }
    QImageReader reader(&device, FormatName(kind));
    reader.setAutoTransform(false);
    reader.setAllocationLimit(static_cast<int>(kMaxOpenBytes >> 20) + 1);
    const QSize size = reader.size();
    if (!SizeAcceptable(size)) {
        decoding.error = QStringLiteral("The picture's header is not valid.");
        return decoding;
    }
    // Where the decoder's pixel format is known in advance, it decodes
    // straight into the memory the picture keeps; its narrower rows are then
    // widened in place.
    const QImage::Format format = reader.imageFormat();
    if (kind != ImageKind::Gif && ExpandsInPlace(format)) {
        decoding.target = AllocateDecodeTarget(size);
        decoding.image = ImageOverBitmap(decoding.target, format);
    }
    DecoderWarnings warnings;
    if (!reader.read(&decoding.image) || decoding.image.isNull())
        decoding.error = QStringLiteral("The picture cannot be decoded: %1").arg(reader.errorString());
    else if (warnings.SawPrematureEnd())
        decoding.error = QStringLiteral("The picture's data ends early (it is damaged).");
    return decoding;
}

// PNG is read only where asked for: the Open command takes GIF, JPEG and BMP.
DecodedImage ReadImageDevice(QIODevice& device, bool acceptPng = false) {
    // The contents decide the kind of picture, not the file's name.
    ImageKind kind = SniffImageKind(device);
    if (kind == ImageKind::Png && !acceptPng) kind = ImageKind::Unknown;
    const FileOutline outline = ReadFileOutline(device, kind);
    const QString announcement = AnnouncementProblem(outline);
    if (!announcement.isEmpty()) return Refuse(announcement);
    if (!outline.damage.isEmpty()) return Refuse(outline.damage);

    Decoding decoding = Decode(device, kind);
    if (!decoding.error.isEmpty()) return Refuse(decoding.error);
    return DecodedImage{DecodedTo32Bits(std::move(decoding.image), std::move(decoding.target)), QString()};
}

}  // namespace

namespace {

DecodedImage ReadFile(const QString& path, bool acceptPng) {
    QFile file(path);
    if (!file.exists()) return Refuse(QStringLiteral("The file does not exist."));
    if (!file.open(QIODevice::ReadOnly)) return Refuse(QStringLiteral("The file cannot be read: %1").arg(file.errorString()));
    if (file.size() == 0) return Refuse(QStringLiteral("The file is empty."));
    if (file.size() > kMaxOpenFileBytes) return Refuse(QStringLiteral("The file is too large to be opened."));
    return ReadImageDevice(file, acceptPng);
}

}  // namespace

DecodedImage ReadImageFile(const QString& path) { return ReadFile(path, false); }

DecodedImage ReadScreenshotFile(const QString& path) { return ReadFile(path, true); }

DecodedImage ReadImageBytes(const QByteArray& data) {
    if (data.isEmpty()) return Refuse(QStringLiteral("The file is empty."));
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    return ReadImageDevice(buffer);
}

}  // namespace qsc
