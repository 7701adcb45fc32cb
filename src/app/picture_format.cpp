#include "app/picture_format.h"

#include <QCoreApplication>

namespace qsc {

namespace {

// The name's last part: what follows the last slash.
QString LastPart(const QString& path) { return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1); }

// Where the extension's dot is in the last part, or -1 for a name without
// one. Any dot counts, as for Qt's file dialog, which adds its default
// suffix only to a name without a dot: ".png" is a PNG, ".hidden" no format.
qsizetype ExtensionDot(const QString& part) { return part.lastIndexOf(QLatin1Char('.')); }

}  // namespace

bool HasExtension(const QString& path) { return ExtensionDot(LastPart(path)) >= 0; }

std::optional<PictureFileFormat> FormatForName(const QString& path) {
    const QString part = LastPart(path);
    const qsizetype dot = ExtensionDot(part);
    if (dot < 0) return PictureFileFormat::Bitmap;
    const QString extension = part.mid(dot + 1).toLower();
    if (extension == QLatin1String("png")) return PictureFileFormat::Png;
    if (extension == QLatin1String("jpg") || extension == QLatin1String("jpeg")) return PictureFileFormat::Jpeg;
    if (extension == QLatin1String("gif")) return PictureFileFormat::Gif;
    if (extension == QLatin1String("bmp")) return PictureFileFormat::Bitmap;
    return std::nullopt;
}

QString ExtensionOf(PictureFileFormat format) {
    switch (format) {
    case PictureFileFormat::Png:
        return QStringLiteral("png");
    case PictureFileFormat::Jpeg:
        return QStringLiteral("jpg");
    case PictureFileFormat::Gif:
        return QStringLiteral("gif");
    case PictureFileFormat::Bitmap:
        break;
    }
    return QStringLiteral("bmp");
}

QString UnwrittenFormatText(const QString& name) {
    const QString part = LastPart(name);
    const qsizetype dot = ExtensionDot(part);
    return QCoreApplication::translate("qsc::PictureFormat",
                                       "%1: .%2 is no picture format this program writes; the formats are .png, "
                                       ".jpg or .jpeg, .gif and .bmp")
        .arg(name, dot < 0 ? QString() : part.mid(dot + 1));
}

}  // namespace qsc
