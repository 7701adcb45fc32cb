// Which file Save writes for which name: the rule of names and formats that
// the window and the command line share; Save through the real file dialog,
// for each filter entry and typed name, giving the file the name and format
// it should have (or refusing the name, writing nothing); the first Save of
// a run starting in the Pictures folder with a dated name, a later one with
// the last name chosen.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include <cstring>

#include "app/common_dialog.h"
#include "app/picture_file_commands.h"
#include "app/picture_format.h"
#include "support/file_contents.h"
#include "support/private_home.h"

namespace qsc {
namespace {

using test::FormatOfFile;
using test::ReadAll;

TEST(PictureNames, TheExtensionChoosesTheFormatOrIsRefused) {
    const struct {
        const char* name;
        std::optional<PictureFileFormat> format;
    } cases[] = {
        {"shot.png", PictureFileFormat::Png},    {"SHOT.PNG", PictureFileFormat::Png},
        {"shot.jpg", PictureFileFormat::Jpeg},   {"shot.JPEG", PictureFileFormat::Jpeg},
        {"shot.gif", PictureFileFormat::Gif},    {"Shot.GiF", PictureFileFormat::Gif},
        {"shot.bmp", PictureFileFormat::Bitmap}, {"shot", PictureFileFormat::Bitmap},
        {"-", PictureFileFormat::Bitmap},        {"dir.png/shot", PictureFileFormat::Bitmap},
        {"dir.gif/shot.jpg", PictureFileFormat::Jpeg}, {"photo.jpg.gif", PictureFileFormat::Gif},
        {".png", PictureFileFormat::Png},        {"shot.tif", std::nullopt},
        {"shot.jpe", std::nullopt},              {"shot.", std::nullopt},
        {"my.shot", std::nullopt},               {".hidden", std::nullopt},
        {"shot.png.txt", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatForName(QString::fromLatin1(c.name)), c.format) << c.name;
    EXPECT_FALSE(HasExtension("dir.png/shot"));
    EXPECT_TRUE(HasExtension("shot."));
    EXPECT_EQ(UnwrittenFormatText("shot.tif"),
              "shot.tif: .tif is no picture format this program writes; the formats are .png, .jpg or .jpeg, .gif "
              "and .bmp");
    for (PictureFileFormat format :
         {PictureFileFormat::Png, PictureFileFormat::Jpeg, PictureFileFormat::Gif, PictureFileFormat::Bitmap})
        EXPECT_EQ(FormatForName("x." + ExtensionOf(format)), format);
}

TEST(PictureNames, EachFilterEntryHasAFormatAndAllPicturesIsPng) {
    const QStringList open = NameFiltersOf(OpenPictureFilter());
    ASSERT_EQ(open.size(), 5);
    EXPECT_EQ(FormatOfFilterEntry(open[0]), PictureFileFormat::Gif);
    EXPECT_EQ(FormatOfFilterEntry(open[1]), PictureFileFormat::Jpeg);
    EXPECT_EQ(FormatOfFilterEntry(open[2]), PictureFileFormat::Bitmap);
    EXPECT_EQ(FormatOfFilterEntry(open[3]), PictureFileFormat::Png);
    EXPECT_EQ(FormatOfFilterEntry(open[4]), PictureFileFormat::Png);  // All Pictures
    EXPECT_EQ(FormatOfFilterEntry("Text (*.txt)"), PictureFileFormat::Png);
    EXPECT_EQ(FormatOfFilterEntry("no pattern"), PictureFileFormat::Png);
}

// A capture in the preview, and the save prompts answered by the real CD1:
// the entry is chosen and the name typed as a user does, then accepted.
struct DialogWindows : PictureFileWindows, PreviewDisplay {
    DialogWindows() {
        Bitmap bitmap = Bitmap::Allocate(30, 20, 32);
        for (int32_t i = 0; i < 30 * 20; ++i) {
            const uint32_t colour = i % 7 == 0 ? 0xFF102030u : 0xFFC0B0A0u;
            std::memcpy(bitmap.bits.data() + static_cast<size_t>(i) * 4, &colour, 4);
        }
        picture = Picture::Own(std::move(bitmap), {}, 96, 96);
    }
    CaptureSource Source() const override { return CaptureSource::Screen; }
    void SetCaptureSource(CaptureSource) override {}
    PreviewDisplay* Preview() override { return this; }
    Picture FullSizePicture() const override { return picture; }
    void ShowPicture(const Picture&) override {}
    const Picture& ShownPicture() const override { return picture; }
    Picture ShownImage() const override { return picture; }
    Picture picture;
};

struct DialogPrompts : PictureFilePrompts {
    std::optional<QString> AskOpenPath() override { return std::nullopt; }
    std::optional<QString> AskSavePath() override {
        dialog.PrepareSave();
        proposed = dialog.Dialog().selectedFiles().value(0);
        // Chosen before the dialog shows: Qt's selectFile leaves the name
        // field alone while it has the keyboard, as it would while a user types.
        if (!entry.isEmpty()) dialog.Dialog().selectNameFilter(entry);
        if (!typed.isEmpty()) dialog.Dialog().selectFile(typed);
        QTimer::singleShot(0, [this] {
            if (cancel)
                dialog.Dialog().reject();
            else
                QMetaObject::invokeMethod(&dialog.Dialog(), "accept");
        });
        return dialog.Run();
    }
    void ShowInformation(const QString&, const QString& text) override { messages << text; }

    CommonDialog dialog{nullptr};
    QString entry;     // the filter entry chosen; empty: the one preselected
    QString typed;     // the name typed; empty: the one proposed
    bool cancel = false;  // the user cancels instead
    QString proposed;  // the name the dialog started with
    QStringList messages;
};

struct DialogCase {
    const char* name;
    const char* entry;    // empty: the preselected "JPEG Files"
    const char* typed;
    const char* written;  // the file's name; empty: refused
    QByteArray format;
};

class SaveThroughTheDialog : public testing::TestWithParam<DialogCase> {};

TEST_P(SaveThroughTheDialog, WritesTheNameInTheFormatItAsksFor) {
    const DialogCase& c = GetParam();
    test::PrivateHome home;
    QTemporaryDir dir;
    DialogWindows windows;
    DialogPrompts prompts;
    prompts.entry = QString::fromLatin1(c.entry);
    prompts.typed = dir.filePath(QString::fromLatin1(c.typed));
    SaveImage(windows, prompts);
    const QStringList files = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    if (*c.written == '\0') {
        EXPECT_TRUE(files.isEmpty()) << qPrintable(files.join(' '));
        ASSERT_EQ(prompts.messages.size(), 1);
        EXPECT_TRUE(prompts.messages[0].startsWith(QString::fromLatin1(c.typed) + ": "))
            << qPrintable(prompts.messages[0]);
        EXPECT_TRUE(prompts.messages[0].contains(".png, .jpg or .jpeg, .gif and .bmp"));
        return;
    }
    EXPECT_TRUE(prompts.messages.isEmpty()) << qPrintable(prompts.messages.join(' '));
    ASSERT_EQ(files, QStringList{QString::fromLatin1(c.written)});
    const QString path = dir.filePath(files[0]);
    EXPECT_EQ(FormatOfFile(path), c.format);
    // The picture itself, exactly where the format keeps it so.
    const QImage image = QImage::fromData(ReadAll(path), c.format).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(image.size(), QSize(30, 20));
    if (c.format != "JPEG") {
        EXPECT_EQ(image.pixel(0, 0), 0xFF102030u);
        EXPECT_EQ(image.pixel(1, 0), 0xFFC0B0A0u);
    }
}

const char kGif[] = "GIF Files (*.gif)";
const char kBitmap[] = "Bitmap Files (*.bmp)";
const char kPng[] = "PNG Files(*.png)";

INSTANTIATE_TEST_SUITE_P(
    EntriesAndNames, SaveThroughTheDialog,
    testing::Values(
        // A name without an extension gets the chosen entry's.
        DialogCase{"preselected_jpeg", "", "shot", "shot.jpg", "JPEG"},
        DialogCase{"gif_entry", kGif, "shot", "shot.gif", "GIF"},
        DialogCase{"bitmap_entry", kBitmap, "shot", "shot.bmp", "BMP"},
        DialogCase{"png_entry", kPng, "shot", "shot.png", "PNG"},
        // A name's own extension wins over the entry.
        DialogCase{"png_name_jpeg_entry", "", "shot.png", "shot.png", "PNG"},
        DialogCase{"bitmap_name_gif_entry", kGif, "shot.BMP", "shot.BMP", "BMP"},
        DialogCase{"gif_name_bitmap_entry", kBitmap, "anim.gif", "anim.gif", "GIF"},
        DialogCase{"jpeg_name_png_entry", kPng, "photo.jpeg", "photo.jpeg", "JPEG"},
        // An extension of no format is refused, whatever the entry.
        DialogCase{"tif_refused", "", "shot.tif", "", ""}, DialogCase{"unknown_refused", kGif, "my.shot", "", ""},
        DialogCase{"empty_extension_refused", kPng, "shot.", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SaveThroughTheDialog, FirstStartsInPicturesWithADatedNameLaterWithTheLastName) {
    test::PrivateHome home;
    DialogWindows windows;
    DialogPrompts prompts;
    SaveImage(windows, prompts);  // accepted as proposed
    static const QRegularExpression dated(QStringLiteral("^capture-\\d{4}-\\d\\d-\\d\\d-\\d{6}\\.png$"));
    const QFileInfo first(prompts.proposed);
    EXPECT_EQ(first.absolutePath(), QDir(home.Pictures()).absolutePath());
    EXPECT_TRUE(dated.match(first.fileName()).hasMatch()) << qPrintable(first.fileName());
    EXPECT_EQ(FormatOfFile(prompts.proposed), "PNG");
    EXPECT_TRUE(prompts.messages.isEmpty());

    // The next Save proposes the name just chosen, not a new dated one.
    prompts.cancel = true;
    SaveImage(windows, prompts);
    EXPECT_EQ(prompts.proposed, first.absoluteFilePath());

    // A name in another folder is kept for the next Save too.
    QTemporaryDir dir;
    prompts.cancel = false;
    prompts.typed = dir.filePath("elsewhere.gif");
    SaveImage(windows, prompts);
    EXPECT_EQ(FormatOfFile(dir.filePath("elsewhere.gif")), "GIF");
    prompts.cancel = true;
    SaveImage(windows, prompts);
    EXPECT_EQ(prompts.proposed, dir.filePath("elsewhere.gif"));
}

TEST(SaveThroughTheDialog, TheDatedNameOfAnotherCaptureIsNotProposed) {
    test::PrivateHome home;
    QDir(home.Path()).mkpath("Pictures");
    // The names of the next minute are taken, whenever the proposal is made
    // in it: the proposal is numbered.
    const QDateTime now = QDateTime::currentDateTime();
    for (int s = 0; s < 60; ++s)
        test::WriteRaw(QDir(home.Pictures())
                           .filePath("capture-" + now.addSecs(s).toString("yyyy-MM-dd-HHmmss") + ".png"),
                       "earlier");
    const QFileInfo proposed(FirstSaveName());
    EXPECT_FALSE(proposed.exists()) << qPrintable(proposed.filePath());
    EXPECT_TRUE(proposed.fileName().endsWith("-2.png")) << qPrintable(proposed.fileName());
}

}  // namespace
}  // namespace qsc
