#include "app/picture_file_commands.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "app/picture_files.h"
#include "app/picture_format.h"
#include "platform/image_io/bitmap_image.h"

namespace qsc {

namespace {
// The context here must match the one in each QT_TRANSLATE_NOOP, or the lookup finds no
// translation and the English text is shown.
QString Tr(const char* text) { return QCoreApplication::translate("qsc::PictureFileCommands", text); }
}  // namespace

// The program's name is not translated.
QString ApplicationTitle() { return QStringLiteral("Quenvaris Screen Capture"); }
QString PreviewOnlyText() {
    return Tr(QT_TRANSLATE_NOOP("qsc::PictureFileCommands",
                                "This picture is for preview purposes only. Only captured images can be saved."));
}
QString NothingToSaveTitle() { return Tr(QT_TRANSLATE_NOOP("qsc::PictureFileCommands", "Nothing To Save")); }
QString NothingToSaveText() {
    return Tr(QT_TRANSLATE_NOOP("qsc::PictureFileCommands", "Please capture or load an image before saving."));
}

void OpenImage(PictureFileWindows& windows, PictureFilePrompts& prompts) {
    const std::optional<QString> path = prompts.AskOpenPath();
    if (!path || path->isEmpty()) return;
    LoadedPicture loaded = LoadPicture(*path);
    // Both values go into one arg() call, so a "%2" inside a file name is not replaced by the
    // error text.
    if (!loaded.error.isEmpty()) {
        // Nothing changes: the preview and the capture source stay as they were.
        prompts.ShowInformation(ApplicationTitle(),
                                Tr(QT_TRANSLATE_NOOP("qsc::PictureFileCommands", "%1 could not be opened as a picture.\n%2"))
                                    .arg(QFileInfo(*path).fileName(), loaded.error));
        return;
    }
    windows.Preview()->ShowPicture(loaded.picture);
    // Reached only after a successful load, so a failed open leaves an earlier capture still
    // savable.
    windows.SetCaptureSource(CaptureSource::OpenedFile);
}

void SaveImage(PictureFileWindows& windows, PictureFilePrompts& prompts) {
    const CaptureSource source = windows.Source();
    if (source == CaptureSource::OpenedFile) {
        prompts.ShowInformation(ApplicationTitle(), PreviewOnlyText());
        return;
    }
    // A click without movement captures a picture without pixels: there is
    // nothing in it to write, and a 0 x 0 bitmap file would be unreadable.
    const Picture& preview = windows.Preview()->ShownPicture();
    if (preview.Handle() == 0 || !HasPixelsToSave(preview)) {
        prompts.ShowInformation(NothingToSaveTitle(), NothingToSaveText());
        return;
    }
    const std::optional<QString> path = prompts.AskSavePath();
    if (!path || path->isEmpty()) return;
    // A name whose extension names no format written here is refused, not
    // filled with another format; nothing is written.
    if (!FormatForName(*path)) {
        prompts.ShowInformation(ApplicationTitle(), UnwrittenFormatText(QFileInfo(*path).fileName()));
        return;
    }
    QString error;
    // The name's extension picks the format (PNG, JPEG, GIF or a bitmap).
    if (source == CaptureSource::Screen) error = SavePictureForName(windows.Preview()->ShownImage(), *path);
    if (source == CaptureSource::Area) error = SavePictureForName(windows.FullSizePicture(), *path);
    if (!error.isEmpty())
        prompts.ShowInformation(
            ApplicationTitle(),
            Tr(QT_TRANSLATE_NOOP("qsc::PictureFileCommands", "The picture could not be saved.\n%1")).arg(error));
}

QImage PictureToCopy(PictureFileWindows& windows) {
    Picture picture;
    switch (windows.Source()) {
    case CaptureSource::Screen:
    case CaptureSource::OpenedFile:
        picture = windows.Preview()->ShownImage();
        break;
    case CaptureSource::Area:
        picture = windows.FullSizePicture();
        break;
    default:
        return QImage();
    }
    // The same test as in SaveImage: an area without pixels gives a null image, and CopyImage then
    // leaves the clipboard alone.
    if (picture.Handle() == 0 || !HasPixelsToSave(picture)) return QImage();
    return BitmapAsImage(picture.Pixels(), picture.GetPalette());
}

}  // namespace qsc
