/*
 * Encodes a picture or the screen as PNG straight into the device KeepOnClipboard hands to a
 * callback, and passes back a message that is empty on success.
 */
#include "app/command_line/clipboard_output.h"

#include "app/command_line/capture_output.h"
#include "app/command_line/clipboard_keeper.h"
#include "app/command_line/command_line_text.h"
#include "app/picture_save.h"
#include "platform/image_io/png_encoder.h"

namespace qsc {

namespace {

constexpr char kPngType[] = "image/png";

}  // namespace

QString PutOnClipboard(const Picture& picture) {
    // Checked before the keeper is asked for, so a picture without pixels leaves the clipboard as
    // it was.
    if (!HasPixelsToSave(picture))
        return CommandLineText(
            QT_TRANSLATE_NOOP("qsc::CommandLine", "the capture holds no pixels; nothing was put on the clipboard"));
    return KeepOnClipboard(
        [&picture](QIODevice& contents) { return WritePng(contents, picture.Pixels(), picture.GetPalette()); },
        kPngType);
}

QString PutScreenOnClipboard(bool pointer) {
    QString captureProblem;
    const QString error = KeepOnClipboard(
        [&](QIODevice& contents) {
            // The result has two parts: the bool tells the keeper whether to go on, while the
            // reason leaves through captureProblem.
            const StripsWritten written = WriteScreenPngInStrips(contents, pointer);
            captureProblem = written.captureProblem;
            return written.written;
        },
        kPngType);
    // A screen that gave no pixels is said as such, not as a failed write.
    return captureProblem.isEmpty() ? error : captureProblem;
}

}  // namespace qsc
