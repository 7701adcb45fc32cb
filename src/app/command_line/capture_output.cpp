/*
 * Writes a finished picture, or the live screen read strip by strip, to a file or as a bitmap to
 * standard output. The path decides the route: "-" means standard output, and otherwise the format
 * of the name picks the encoder. NeedsQtEncoder and SavesScreenInStrips tell a caller which route
 * fits a path, and the writers do not repeat that check. The writers that return text report
 * success as an empty string and a failure as the message to show.
 */
#include "app/command_line/capture_output.h"

#include <unistd.h>

#include <memory>

#include "app/command_line/command_line_grabs.h"
#include "app/command_line/command_line_text.h"
#include "app/picture_save.h"
#include "capture/grab_failure.h"
#include "capture/x11/window_pixels.h"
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

// A system error of 0 means no write to the descriptor failed, so the encoder gave up for another
// reason and the text says there was nothing to write.
QString StandardOutputFailed(const DescriptorDevice& out) {
    return CommandLineText(QT_TRANSLATE_NOOP("qsc::CommandLine", "standard output could not be written: %1"))
        .arg(out.SystemError() != 0 ? SystemErrorText(out.SystemError())
                                    : CommandLineText(QT_TRANSLATE_NOOP("qsc::CommandLine", "nothing to write")));
}

QString WriteToStandardOutput(const Picture& picture) {
    DescriptorDevice out(STDOUT_FILENO);
    if (!WriteBmp(out, picture.Pixels(), picture.GetPalette())) return StandardOutputFailed(out);
    return QString();
}

// The desktop's pixels for a write strip by strip, with the pointer drawn
// into each strip it crosses when asked, and the desktop's size; without
// pixels when they cannot be had, and then why not.
struct DesktopStrips {
    std::unique_ptr<WindowPixelSource> pixels;
    Rect whole;
    QString problem;
};

DesktopStrips OpenDesktopStrips(bool pointer) {
    const WindowId desktop = GetDesktopWindow();
    // The server may have gone while the capture waited (--delay).
    if (desktop == 0 || DisplayConnectionLost()) return DesktopStrips{nullptr, Rect(), GrabFailureText()};
    std::unique_ptr<WindowPixelSource> pixels =
        pointer ? OpenWindowPixelsWithPointer(desktop) : OpenWindowPixels(desktop);
    if (pixels == nullptr) return DesktopStrips{nullptr, Rect(), PointerUnreadableText()};
    return DesktopStrips{std::move(pixels), DesktopRect(), QString()};
}

}  // namespace

bool IsStandardOutput(const QString& path) { return path == QLatin1String(kStandardOutput); }

// The hour runs from 00 to 23 and every field has leading zeros, so 9:05:07 in the morning gives
// 090507 and the names sort by time.
QString DatedCaptureName(const QDateTime& when, const QDir& folder) {
    return folder.filePath(QStringLiteral("capture-") + when.toString(QStringLiteral("yyyy-MM-dd-HHmmss")) +
                           QStringLiteral(".png"));
}

QString WriteCaptureWithoutQtGui(const Picture& picture, const QString& path, WhenNameTaken whenTaken) {
    // Tested before any target is touched, so an empty capture puts no byte on standard output and
    // leaves an existing file alone.
    if (!HasPixelsToSave(picture)) return NothingToWrite();
    if (IsStandardOutput(path)) return WriteToStandardOutput(picture);
    if (FormatForName(path) == PictureFileFormat::Png) return WritePngFile(picture, path, whenTaken);
    if (FormatForName(path) == PictureFileFormat::Gif) return SavePictureAsGif(picture, path, whenTaken);
    // Every format not matched above ends here, a JPEG name too, which is why WriteCapture asks
    // NeedsQtEncoder first.
    return SavePicture(picture, path, whenTaken);
}

bool NeedsQtEncoder(const QString& path) {
    return !IsStandardOutput(path) && FormatForName(path) == PictureFileFormat::Jpeg;
}

// Everything but JPEG and GIF (whose colours are chosen over the whole
// picture): the dated name (empty) is a PNG, "-" a bitmap.
bool SavesScreenInStrips(const QString& path) {
    return !NeedsQtEncoder(path) && FormatForName(path) != PictureFileFormat::Gif;
}

QString SaveScreenInStrips(const QString& path, WhenNameTaken whenTaken, bool pointer) {
    // Any name that is not a PNG is written as a bitmap below, so a path such as "shot.gif" must
    // be kept out by SavesScreenInStrips beforehand.
    const bool png = FormatForName(path) == PictureFileFormat::Png;
    // A file without the pointer needs no pixel source from here; the pointer or standard output
    // takes the longer way through OpenDesktopStrips.
    if (!pointer && !IsStandardOutput(path))
        return png ? SaveDesktopPngFile(path, whenTaken) : SaveDesktopBitmapFile(path, whenTaken);
    const DesktopStrips desktop = OpenDesktopStrips(pointer);
    if (desktop.pixels == nullptr) return desktop.problem;
    const int32_t width = desktop.whole.Width();
    const int32_t height = desktop.whole.Height();
    if (!IsStandardOutput(path))
        return png ? SaveWindowAreaPngFile(*desktop.pixels, width, height, path, whenTaken)
                   : SaveWindowAreaBitmapFile(*desktop.pixels, width, height, path, whenTaken);
    DescriptorDevice out(STDOUT_FILENO);
    const StripsWritten written = WriteWindowAreaBitmap(*desktop.pixels, width, height, out);
    if (written.written) return QString();
    // Two things can stop the strips: reading the screen, which fills captureProblem, or writing
    // the bytes, which leaves it empty so that the descriptor's own error is reported.
    return written.captureProblem.isEmpty() ? StandardOutputFailed(out) : written.captureProblem;
}

StripsWritten WriteScreenPngInStrips(QIODevice& device, bool pointer) {
    const DesktopStrips desktop = OpenDesktopStrips(pointer);
    // A screen that cannot be opened is reported in the result's problem text, before the device
    // has received anything.
    if (desktop.pixels == nullptr) return StripsWritten{false, desktop.problem};
    return WriteWindowAreaPng(*desktop.pixels, desktop.whole.Width(), desktop.whole.Height(), device);
}

QString CheckCaptureTarget(const QString& path, WhenNameTaken whenTaken) {
    // Standard output has no name that could be taken, so whenTaken plays no part and a failure
    // there shows only during the write.
    if (IsStandardOutput(path)) return QString();
    return CheckFileCanBeWritten(path, whenTaken);
}

}  // namespace qsc
