/*
 * Picks how a capture leaves the program by its path: "-" becomes a bitmap on standard output, a
 * PNG name goes through the program's own encoder, and other names go to SavePicture. RunCapture
 * first calls CheckCaptureTarget, then either streams the whole screen through SaveScreenInStrips
 * or writes a Picture already in memory. The writers return an empty string on success and an
 * error text otherwise.
 */
#include "app/command_line/capture_output.h"

#include <unistd.h>

#include "app/command_line/command_line_text.h"
#include "app/picture_save.h"
#include "capture/x11/desktop_bitmap_file.h"
#include "platform/image_io/bmp_encoder.h"
#include "platform/image_io/descriptor_device.h"
#include "platform/image_io/png_encoder.h"

namespace qsc {

namespace {

constexpr char kStandardOutput[] = "-";

QString NothingToWrite() {
    return CommandLineText(QT_TRANSLATE_NOOP("qsc::CommandLine", "the capture holds no pixels; nothing was written"));
}

QString WritePngFile(const Picture& picture, const QString& path, WhenNameTaken whenTaken) {
    return WriteFileAtomically(
        path, [&picture](QIODevice& file) { return WritePng(file, picture.Pixels(), picture.GetPalette()); },
        whenTaken);
}

QString WriteToStandardOutput(const Picture& picture) {
    DescriptorDevice out(STDOUT_FILENO);
    if (!WriteBmp(out, picture.Pixels(), picture.GetPalette()))
        return CommandLineText(QT_TRANSLATE_NOOP("qsc::CommandLine", "standard output could not be written: %1"))
            .arg(out.SystemError() != 0 ? SystemErrorText(out.SystemError())
                                        : CommandLineText(QT_TRANSLATE_NOOP("qsc::CommandLine", "nothing to write")));
    return QString();
}

}  // namespace

bool IsStandardOutput(const QString& path) { return path == QLatin1String(kStandardOutput); }

QString DatedCaptureName(const QDateTime& when, const QDir& folder) {
    // Zero-padded fields from year down to second make the names sort by time.
    return folder.filePath(QStringLiteral("capture-") + when.toString(QStringLiteral("yyyy-MM-dd-HHmmss")) +
                           QStringLiteral(".png"));
}

QString WriteCaptureWithoutQtGui(const Picture& picture, const QString& path, WhenNameTaken whenTaken) {
    if (!HasPixelsToSave(picture)) return NothingToWrite();
    // Tested before the format, because FormatForName would take "-" for a file name.
    if (IsStandardOutput(path)) return WriteToStandardOutput(picture);
    if (FormatForName(path) == PictureFileFormat::Png) return WritePngFile(picture, path, whenTaken);
    // A JPEG name would also end up here, so callers sort those out first with NeedsQtEncoder.
    return SavePicture(picture, path, whenTaken);
}

bool NeedsQtEncoder(const QString& path) {
    return !IsStandardOutput(path) && FormatForName(path) == PictureFileFormat::Jpeg;
}

bool SavesScreenInStrips(const QString& path) {
    if (path.isEmpty()) return true;
    return !IsStandardOutput(path) && !NeedsQtEncoder(path);
}

QString SaveScreenInStrips(const QString& path, WhenNameTaken whenTaken) {
    // Every name that is not PNG gets a bitmap, even a JPEG one, so SavesScreenInStrips must have
    // said yes first.
    if (FormatForName(path) == PictureFileFormat::Png) return SaveDesktopPngFile(path, whenTaken);
    return SaveDesktopBitmapFile(path, whenTaken);
}

QString CheckCaptureTarget(const QString& path, WhenNameTaken whenTaken) {
    if (IsStandardOutput(path)) return QString();
    return CheckFileCanBeWritten(path, whenTaken);
}

}  // namespace qsc
