// frmMain's commands that open and save pictures: the main window, its
// preview and holder, CD1 and information boxes, as the commands see them.
#include <QMessageBox>

#include "app/common_dialog.h"
#include "app/form1.h"
#include "app/frm_main.h"
#include "app/frm_preview.h"
#include "app/picture_file_commands.h"
#include "app/picture_files.h"

namespace qsc {

namespace {

// Passes each call straight to the main window and keeps no state; Preview() and HolderForm()
// create their form on first use, so neither gives null here.
class MainWindowPictures : public PictureFileWindows {
public:
    explicit MainWindowPictures(frmMain& main) : main_(main) {}
    QString CaptureSourceMode() const override { return main_.CaptureSourceMode(); }
    // Text that is no 16-bit number becomes 0: the initial "Text1", handed back here, is stored as
    // "0".
    void SetCaptureSourceMode(const QString& mode) override { main_.SetCaptureSourceMode(mode.toShort()); }
    Picture PreviewPicture() const override { return main_.Preview()->GetPicture(); }
    void SetPreviewPicture(const Picture& picture) override { main_.Preview()->SetPicture(picture); }
    Picture PreviewImage() const override { return PictureFromScreenImage(main_.Preview()->Image()); }
    Picture HolderPicture() const override { return main_.HolderForm()->Picture1->GetPicture(); }
    void FitPreviewToPicture() override { main_.FitPreviewToPicture(); }
    void ShowPreview() override { main_.Preview()->show(); }

private:
    frmMain& main_;
};

class MainWindowPrompts : public PictureFilePrompts {
public:
    explicit MainWindowPrompts(frmMain& main) : main_(main) {}
    std::optional<QString> AskOpenPath() override {
        // Both commands share one dialog, so it is prepared for its purpose before each Run.
        main_.CD1().PrepareOpen();
        return main_.CD1().Run();
    }
    std::optional<QString> AskSavePath() override {
        main_.CD1().PrepareSave();
        return main_.CD1().Run();
    }
    void ShowInformation(const QString& title, const QString& text) override {
        // Told to the end-to-end tests, which cannot read the box's text.
        main_.setProperty("information", QString(title + QLatin1Char('|') + text));
        // The message box blocks until it is dismissed, so the state is written before it opens.
        main_.ReportTestState();
        QMessageBox::information(&main_, title, text, QMessageBox::Ok);
    }

private:
    frmMain& main_;
};

}  // namespace

CommonDialog& frmMain::CD1() {
    if (cd1_ == nullptr) cd1_ = std::make_unique<CommonDialog>(this);
    return *cd1_;
}

void frmMain::OpenImage() {
    MainWindowPictures windows(*this);
    MainWindowPrompts prompts(*this);
    // The qsc:: prefix is needed: a plain OpenImage would find this member, which takes no
    // arguments. Both adapters live on the stack and end with this call.
    qsc::OpenImage(windows, prompts);
}

void frmMain::SaveImage() {
    MainWindowPictures windows(*this);
    MainWindowPrompts prompts(*this);
    qsc::SaveImage(windows, prompts);
}

}  // namespace qsc
