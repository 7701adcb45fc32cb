// CD1, the shared file dialog: its filter entries (the open dialog's two
// more for PNG files and all pictures, the save dialog's one more for PNG)
// with the second one preselected, Qt's own dialog, an overwrite question
// when saving, and the last chosen name carried from one dialog to the next.
// Which name Save writes through it: save_names_test.cpp.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTimer>

#include "app/common_dialog.h"
#include "support/private_home.h"

namespace qsc {
namespace {

TEST(PictureFilter, GivesThreeEntriesInOrder) {
    EXPECT_EQ(NameFiltersOf(PictureFilter()),
              QStringList({"GIF Files (*.gif)", "JPEG Files(*.jpg)", "Bitmap Files (*.bmp)"}));
    EXPECT_EQ(NameFiltersOf(OpenPictureFilter()),
              QStringList({"GIF Files (*.gif)", "JPEG Files(*.jpg)", "Bitmap Files (*.bmp)", "PNG Files(*.png)",
                           "All Pictures (*.gif *.jpg *.jpeg *.bmp *.png)"}));
    EXPECT_EQ(NameFiltersOf("Text|*.txt"), QStringList({"Text (*.txt)"}));
    EXPECT_EQ(NameFiltersOf("odd"), QStringList());
}

TEST(CommonDialog, OpenStartsOnTheSecondEntryWithQtsOwnDialog) {
    CommonDialog cd1(nullptr);
    cd1.PrepareOpen();
    QFileDialog& dialog = cd1.Dialog();
    EXPECT_EQ(dialog.objectName(), "CD1");
    EXPECT_EQ(dialog.nameFilters(), NameFiltersOf(OpenPictureFilter()));
    EXPECT_EQ(dialog.selectedNameFilter(), "JPEG Files(*.jpg)");
    EXPECT_TRUE(dialog.testOption(QFileDialog::DontUseNativeDialog));
    EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptOpen);
    EXPECT_EQ(dialog.fileMode(), QFileDialog::ExistingFile);
    // "c:\aaaaaa" does not exist here: the dialog keeps its own folder.
    EXPECT_TRUE(dialog.directory().exists());
}

TEST(CommonDialog, SaveAsksBeforeReplacingAndOffersPng) {
    test::PrivateHome home;
    CommonDialog cd1(nullptr);
    cd1.PrepareSave();
    QFileDialog& dialog = cd1.Dialog();
    EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptSave);
    EXPECT_FALSE(dialog.testOption(QFileDialog::DontConfirmOverwrite));
    // The chosen entry's extension is given only as a name is accepted
    // (save_names_test.cpp), whichever entry the user chose by then.
    EXPECT_TRUE(dialog.defaultSuffix().isEmpty());
    // The open dialog's entries in their order, then PNG.
    EXPECT_EQ(dialog.nameFilters(),
              QStringList({"GIF Files (*.gif)", "JPEG Files(*.jpg)", "Bitmap Files (*.bmp)", "PNG Files(*.png)"}));
    EXPECT_EQ(dialog.selectedNameFilter(), "JPEG Files(*.jpg)");
}

TEST(CommonDialog, CarriesTheLastChosenNameAndForgetsNothingOnCancel) {
    test::PrivateHome home;
    QTemporaryDir dir;
    const QString chosen = dir.filePath("shot.bmp");
    CommonDialog cd1(nullptr);
    cd1.PrepareSave();
    QTimer::singleShot(0, [&] {
        cd1.Dialog().selectFile(chosen);
        QMetaObject::invokeMethod(&cd1.Dialog(), "accept");
    });
    EXPECT_EQ(cd1.Run(), chosen);

    cd1.PrepareOpen();
    EXPECT_EQ(cd1.Dialog().directory().absolutePath(), QDir(dir.path()).absolutePath());
    QTimer::singleShot(0, [&] { cd1.Dialog().reject(); });
    EXPECT_EQ(cd1.Run(), std::nullopt);
    EXPECT_EQ(cd1.FileName(), chosen);
}

}  // namespace
}  // namespace qsc
