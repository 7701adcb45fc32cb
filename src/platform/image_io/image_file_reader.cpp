#include "platform/image_io/image_file_reader.h"

#include <QCoreApplication>
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>

#include <algorithm>
#include <memory>
#include <optional>

#include "platform/image_io/bitmap_image.h"
#include "platform/image_io/bmp_header.h"
#include "platform/image_io/decoder_view.h"
#include "platform/image_io/decoder_warnings.h"
#include "platform/image_io/file_structure.h"
#include "platform/image_io/jpeg_fills.h"
#include "platform/image_io/png_decoder.h"
#include "platform/image_io/regular_file.h"
#include "platform/image_io/sixteen_bit_bitmap.h"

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

// Checks a picture's size, and the memory it needs with `decoderBytes` more
// held while it is decoded, before anything large is allocated.
QString SizeProblem(QSize size, int64_t decoderBytes) {
    if (!size.isValid()) return {};
    if (!HasPixels(size))
        return QCoreApplication::translate("qsc::PictureFiles",
                                           "The file announces a picture of %1 pixels: it has no pixels to show.")
            .arg(SizeText(size));
    if (!SizeAcceptable(size))
        return QCoreApplication::translate(
                   "qsc::PictureFiles", "The file announces a picture of %1 pixels, which is too large to be opened.")
            .arg(SizeText(size));
    const int64_t needed = int64_t{size.width()} * size.height() * 4 + decoderBytes;
    if (needed > kMaxOpenBytes)
        return QCoreApplication::translate(
                   "qsc::PictureFiles",
                   "The picture of %1 pixels would need %2 MiB to be opened, more than the %3 MiB "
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

QString CannotRead(const QString& reason) {
    return QCoreApplication::translate("qsc::PictureFiles", "The file cannot be read: %1").arg(reason);
}

QString CannotRead(const QIODevice& device) { return CannotRead(device.errorString()); }

QString CannotDecode(const QString& reason) {
    return QCoreApplication::translate("qsc::PictureFiles", "The picture cannot be decoded: %1").arg(reason);
}

QString DamageProblem(DecoderWarning warning) {
    switch (warning) {
    case DecoderWarning::DataMissing:
        return QCoreApplication::translate("qsc::PictureFiles", "The picture's data ends early (it is damaged).");
    case DecoderWarning::DataCorrupt:
        return QCoreApplication::translate("qsc::PictureFiles", "The picture's data is damaged.");
    case DecoderWarning::Harmless:
        break;
    }
    return {};
}

// What the decoder's warnings say, with the bytes it skipped judged by where
// they lie: stray bytes between the file's parts (which every viewer skips)
// and zeros after a scan take nothing from the picture; the unused rest of a
// scan's data means the decoder lost its way in damaged data and drew the
// rest of the picture from it.
DecoderWarning ScanDamage(const DecoderWarnings& warnings, const FileOutline& outline) {
    DecoderWarning worst = warnings.Worst();
    for (const JpegSkip& skip : warnings.Skipped())
        if (!IsHarmlessJpegSkip(outline, skip.count, skip.marker)) worst = std::max(worst, DecoderWarning::DataCorrupt);
    return worst;
}

// Runs Qt's decoder on what the outline says it is shown of the file: a
// GIF's first frame only, a JPEG without its metadata. The reader is gone
// when this returns: a decoder may keep a reference to the image it made,
// and the picture can adopt that image's memory only once it holds the last
// one.
Decoding Decode(QIODevice& device, ImageKind kind, const FileOutline& outline) {
    Decoding decoding;
    if (!device.seek(0)) {
        decoding.error = CannotRead(device);
        return decoding;
    }
    // A bitmap is decoded from the file itself (its decoder reads a byte at a
    // time, through the file's own buffer).
    std::optional<DecoderView> view;
    if (kind != ImageKind::Bmp)
        view.emplace(device, outline.decoderEnd, outline.decoderTail,
                     kind == ImageKind::Jpeg ? std::make_unique<JpegFills>(device) : nullptr);
    // Listening from the start: reading the headers may warn too.
    DecoderWarnings warnings;
    QImageReader reader(view ? static_cast<QIODevice*>(&*view) : &device, FormatName(kind));
    reader.setAutoTransform(false);
    reader.setAllocationLimit(static_cast<int>(kMaxOpenBytes >> 20) + 1);
    // Qt's bitmap decoder gives a top-down bitmap a negative height; the
    // size our own reading of the headers found is the picture's.
    const QSize size = kind == ImageKind::Bmp ? outline.announced : reader.size();
    if (!SizeAcceptable(size)) {
        decoding.error = QCoreApplication::translate("qsc::PictureFiles", "The picture's header is not valid.");
        return decoding;
    }
    // Where the decoder's pixel format is known in advance, it decodes
    // straight into the memory the picture keeps; its narrower rows are then
    // widened in place. Otherwise it makes an image of its own, which may
    // need memory of its own beside the picture (16 bits per channel).
    const QImage::Format format = reader.imageFormat();
    const bool inPlace = kind != ImageKind::Gif && ExpandsInPlace(format);
    if (!inPlace) {
        decoding.error = SizeProblem(size, outline.decoderBytes + SeparateImageBytes(size, format));
        if (!decoding.error.isEmpty()) return decoding;
    } else {
        decoding.target = AllocateDecodeTarget(size);
        decoding.image = ImageOverBitmap(decoding.target, format);
    }
    if (!reader.read(&decoding.image) || decoding.image.isNull())
        decoding.error = CannotDecode(reader.errorString());
    else
        decoding.error = DamageProblem(ScanDamage(warnings, outline));
    return decoding;
}

// 16-bit bitmaps are decoded here: Qt's decoder shifts their fields up
// instead of scaling them, so full white would show as 248.
bool ReadsSixteenBits(QIODevice& device, BmpHeader& header, PixelMasks& masks) {
    const FileBytes bytes(device);
    return ReadBmpHeader(bytes, header) && ReadSixteenBitMasks(bytes, header, masks);
}

DecodedImage ReadPng(QIODevice& device, QSize size) {
    PngPixels pixels = DecodePng(device, size);
    switch (pixels.problem) {
        case PngPixels::Problem::None: break;
        case PngPixels::Problem::Unreadable: return Refuse(CannotRead(pixels.detail));
        case PngPixels::Problem::Undecodable: return Refuse(CannotDecode(pixels.detail));
        case PngPixels::Problem::RowsMissing: return Refuse(DamageProblem(DecoderWarning::DataMissing));
    }
    return DecodedImage{std::move(pixels.bitmap), QString()};
}

DecodedImage ReadImageDevice(QIODevice& device) {
    // The contents decide the kind of picture, not the file's name.
    const ImageKind kind = SniffImageKind(device);
    const FileOutline outline = ReadFileOutline(device, kind);
    const QString announcement = SizeProblem(outline.announced, outline.decoderBytes);
    if (!announcement.isEmpty()) return Refuse(announcement);
    if (!outline.damage.isEmpty()) return Refuse(outline.damage);

    BmpHeader header;
    PixelMasks masks;
    if (kind == ImageKind::Bmp && ReadsSixteenBits(device, header, masks)) {
        Bitmap bitmap = DecodeSixteenBitBitmap(device, header, masks);
        if (bitmap.bits.empty()) return Refuse(CannotRead(device));
        return DecodedImage{std::move(bitmap), QString()};
    }
    if (kind == ImageKind::Png) return ReadPng(device, outline.announced);

    Decoding decoding = Decode(device, kind, outline);
    if (!decoding.error.isEmpty()) return Refuse(decoding.error);
    return DecodedImage{DecodedTo32Bits(std::move(decoding.image), std::move(decoding.target)), QString()};
}

}  // namespace

DecodedImage ReadImageFile(const QString& path) {
    QFile file;
    if (const QString refusal = OpenRegularFile(file, path, RegularFileRules{}); !refusal.isEmpty())
        return Refuse(refusal);
    return ReadOpenedImageFile(file);
}

DecodedImage ReadOpenedImageFile(QFile& file) {
    if (file.size() == 0) return Refuse(QCoreApplication::translate("qsc::PictureFiles", "The file is empty."));
    if (file.size() > kMaxOpenFileBytes)
        return Refuse(QCoreApplication::translate("qsc::PictureFiles", "The file is too large to be opened."));
    return ReadImageDevice(file);
}

DecodedImage ReadImageBytes(const QByteArray& data) {
    if (data.isEmpty()) return Refuse(QCoreApplication::translate("qsc::PictureFiles", "The file is empty."));
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    return ReadImageDevice(buffer);
}

}  // namespace qsc
