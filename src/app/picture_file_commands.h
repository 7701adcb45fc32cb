#pragma once
// The open and save commands ("View Image" and "Save"): which picture is
// written for which capture source, the two refusals, and what a failed open
// or save tells the user. The windows they act on come in as interfaces.
#include <QImage>
#include <QString>

#include <optional>

#include "app/capture_source.h"
#include "app/preview_display.h"
#include "capture/picture.h"

namespace qsc {

// The texts of the commands' messages, in the user's language.
QString ApplicationTitle();
QString PreviewOnlyText();
QString NothingToSaveTitle();
QString NothingToSaveText();

// What the commands read and change in the main window and its preview.
class PictureFileWindows {
public:
    virtual ~PictureFileWindows() = default;
    virtual CaptureSource Source() const = 0;
    virtual void SetCaptureSource(CaptureSource source) = 0;
    // The preview (never null).
    virtual PreviewDisplay* Preview() = 0;
    virtual Picture FullSizePicture() const = 0;  // the full-size copy of the last area
};

// The dialogs and message boxes the commands show.
class PictureFilePrompts {
public:
    virtual ~PictureFilePrompts() = default;
    // The chosen path, or nothing when the user cancelled.
    virtual std::optional<QString> AskOpenPath() = 0;
    virtual std::optional<QString> AskSavePath() = 0;
    // An information message box with a single OK button.
    virtual void ShowInformation(const QString& title, const QString& text) = 0;
};

void OpenImage(PictureFileWindows& windows, PictureFilePrompts& prompts);
void SaveImage(PictureFileWindows& windows, PictureFilePrompts& prompts);

// The picture Ctrl+C copies, pixel for pixel: the one Save would write, or
// an opened picture; a null image when there is none.
QImage PictureToCopy(PictureFileWindows& windows);

}  // namespace qsc
