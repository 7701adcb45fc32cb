#pragma once
// The open and save commands ("View Image" and "Save"): which picture is
// written for which capture source, the two refusals, and what a failed open
// or save tells the user. The windows they act on come in as interfaces.
#include <QString>

#include <optional>

#include "capture/picture.h"

namespace qsc {

inline const QString kApplicationTitle = QStringLiteral("QuenvarisScreenCapture");
inline const QString kPreviewOnlyText =
    QStringLiteral("This picture is for preview purposes only.Only captured images can be saved.");
inline const QString kNothingToSaveTitle = QStringLiteral("Nothing To Save");
inline const QString kNothingToSaveText = QStringLiteral("Please capture or load an image before saving.");

// What the commands read and change in the main window and its preview.
class PictureFileWindows {
public:
    virtual ~PictureFileWindows() = default;
    virtual QString CaptureSourceMode() const = 0;  // the text of Text1
    virtual void SetCaptureSourceMode(const QString& mode) = 0;
    virtual Picture PreviewPicture() const = 0;      // frmPreview.Picture
    virtual void SetPreviewPicture(const Picture& picture) = 0;
    virtual Picture PreviewImage() const = 0;        // frmPreview.Image, the surface image
    virtual Picture HolderPicture() const = 0;       // Form1.Picture1.Picture
    virtual void FitPreviewToPicture() = 0;
    virtual void ShowPreview() = 0;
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

// CaptureSourceMode as a number; a text that is not a number counts as 0.
int CaptureSourceNumber(const QString& mode);

void OpenImage(PictureFileWindows& windows, PictureFilePrompts& prompts);
void SaveImage(PictureFileWindows& windows, PictureFilePrompts& prompts);

}  // namespace qsc
