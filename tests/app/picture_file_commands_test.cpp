// The open and save commands against stand-in windows and prompts: which
// picture each capture source writes, in the format its name asks for; the
// two refusals with their exact texts, and the refusal of a name of no
// format; cancelling, and failed opens and saves that change nothing.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <cstring>
#include <deque>
#include <vector>

#include "app/picture_file_commands.h"
#include "support/file_contents.h"

namespace qsc {
namespace {

using test::FormatOfFile;
using test::ReadAll;

Picture Filled(int width, int height, uint32_t colour) {
    Bitmap bitmap = Bitmap::Allocate(width, height, 32);
    // Stopping when fewer than 4 bytes are left also covers an empty bitmap, for which the loop
    // does not run. This is what CaptureArea(0, 0) gives.
    for (size_t i = 0; i + 4 <= bitmap.bits.size(); i += 4) std::memcpy(bitmap.bits.data() + i, &colour, 4);
    return Picture::Own(std::move(bitmap), {}, 96, 96);
}

// Plays both the windows and the preview, so Preview returns the object itself and the tests can
// read and set all state directly.
struct Windows : PictureFileWindows, PreviewDisplay {
    CaptureSource Source() const override { return source; }
    void SetCaptureSource(CaptureSource s) override { source = s; }
    PreviewDisplay* Preview() override { return this; }
    Picture FullSizePicture() const override { return holder; }
    void ShowPicture(const Picture& p) override {
        preview = p;
        ++shows;
    }
    const Picture& ShownPicture() const override { return preview; }
    Picture ShownImage() const override { return previewImage; }

    CaptureSource source = CaptureSource::None;
    // Three separate pictures that the tests fill with different colours, so the colour in a saved
    // file tells which of them was written.
    Picture preview, previewImage, holder;
    int shows = 0;
};

struct Prompts : PictureFilePrompts {
    std::optional<QString> AskOpenPath() override { ++dialogs; return Next(); }
    std::optional<QString> AskSavePath() override { ++dialogs; return Next(); }
    void ShowInformation(const QString& title, const QString& text) override { messages.push_back({title, text}); }
    // Both dialogs draw from one queue in the order they are asked. An empty queue answers like a
    // cancel, so an unexpected dialog shows up in `dialogs` and does not block the test.
    std::optional<QString> Next() {
        if (answers.empty()) return std::nullopt;
        auto answer = answers.front();
        answers.pop_front();
        return answer;
    }

    std::deque<std::optional<QString>> answers;  // nullopt: the user cancels
    int dialogs = 0;
    std::vector<std::pair<QString, QString>> messages;
};

// The file's first pixel, decoded as its first bytes say.
QRgb FirstPixelOfFile(const QString& path) { return QImage::fromData(ReadAll(path), FormatOfFile(path)).pixel(0, 0); }

class Commands : public testing::Test {
protected:
    void WriteFile(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // A desktop capture: the preview's picture and its surface image.
    void CaptureDesktop() {
        // The preview's own picture gets a colour other than its surface image, so a save that
        // took the wrong one would write 0xFF102030 where 0xFF405060 is expected. The holder is
        // left as it was.
        windows.source = CaptureSource::Screen;
        windows.preview = Filled(30, 20, 0xFF102030);
        windows.previewImage = Filled(30, 20, 0xFF405060);
    }
    // An area capture: the preview and the full-size holder.
    void CaptureArea(int width, int height) {
        windows.source = CaptureSource::Area;
        // Here the expected file comes from the holder: 0xFFA0B0C0 in a file is right, and
        // 0xFF708090 would mean that the preview had been saved.
        windows.preview = Filled(width, height, 0xFF708090);
        windows.holder = Filled(width, height, 0xFFA0B0C0);
    }
    QString Path(const char* name) { return dir.filePath(QString::fromUtf8(name)); }

    QTemporaryDir dir;
    Windows windows;
    Prompts prompts;
};

TEST_F(Commands, SaveBeforeAnythingSaysNothingToSaveWithoutADialog) {
    SaveImage(windows, prompts);
    // The refusal has to come before the user is asked for a name.
    EXPECT_EQ(prompts.dialogs, 0);
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].first, "Nothing To Save");
    EXPECT_EQ(prompts.messages[0].second, "Please capture or load an image before saving.");
}

TEST_F(Commands, SaveOfAClickWithoutMovementSaysNothingToSave) {
    CaptureArea(0, 0);
    // A picture of 0 x 0 pixels still has a handle, which sets this case apart from the one above,
    // where nothing was ever captured.
    ASSERT_NE(windows.preview.Handle(), 0u);
    SaveImage(windows, prompts);
    EXPECT_EQ(prompts.dialogs, 0);
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].first, "Nothing To Save");
}

struct SaveCase {
    const char* fileName;
    bool area;
    QByteArray format;        // what the name asks for: PNG, JPEG, GIF, or a bitmap
    QRgb expectedFirstPixel;  // the surface image for desktop captures, the holder for area captures
};

class SavedCapture : public Commands, public testing::WithParamInterface<SaveCase> {};

TEST_P(SavedCapture, IsAFileOfTheNamedFormatHoldingThePictureForItsSource) {
    if (GetParam().area) CaptureArea(30, 20); else CaptureDesktop();
    const QString path = Path(GetParam().fileName);
    // One answer for one dialog; a second question would find the queue empty and count as
    // cancelled.
    prompts.answers = {path};
    SaveImage(windows, prompts);
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_TRUE(QFile::exists(path));  // the name as chosen, no extension added
    EXPECT_EQ(FormatOfFile(path), GetParam().format);
    // Flat colours survive JPEG's compression exactly, and a GIF holds a
    // picture of one colour exactly.
    EXPECT_EQ(FirstPixelOfFile(path), GetParam().expectedFirstPixel);
    // The chosen name is the only file in the folder, so the save leaves no visible working file
    // beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);
}

// The case of an extension does not matter: "Shot.PnG" is a PNG and "AREA.GIF" a GIF. A name
// without a dot is accepted too and gives a bitmap.
INSTANTIATE_TEST_SUITE_P(NamesAndSources, SavedCapture,
                         testing::Values(SaveCase{"desktop.bmp", false, "BMP", 0xFF405060},
                                         SaveCase{"area.bmp", true, "BMP", 0xFFA0B0C0},
                                         SaveCase{"photo.jpg", true, "JPEG", 0xFFA0B0C0},
                                         SaveCase{"PHOTO.JPEG", false, "JPEG", 0xFF405060},
                                         SaveCase{"shot.png", true, "PNG", 0xFFA0B0C0},
                                         SaveCase{"Shot.PnG", false, "PNG", 0xFF405060},
                                         SaveCase{"anim.gif", false, "GIF", 0xFF405060},
                                         SaveCase{"AREA.GIF", true, "GIF", 0xFFA0B0C0},
                                         SaveCase{"no-extension", true, "BMP", 0xFFA0B0C0}));

TEST_F(Commands, ANameOfNoFormatWrittenHereIsRefusedAndNothingIsWritten) {
    CaptureDesktop();
    // "shot." ends in a dot with nothing after it and is refused, unlike "no-extension", which has
    // no dot and is saved as a bitmap.
    for (const char* name : {"shot.tif", "notes.txt", "shot."}) {
        // Cleared for each name, so the count of one below belongs to this name alone.
        prompts.messages.clear();
        prompts.answers = {Path(name)};
        SaveImage(windows, prompts);
        ASSERT_EQ(prompts.messages.size(), 1u) << name;
        EXPECT_EQ(prompts.messages[0].first, "Quenvaris Screen Capture");
        EXPECT_TRUE(prompts.messages[0].second.startsWith(QString::fromLatin1(name) + ": ")) << name;
        EXPECT_TRUE(prompts.messages[0].second.contains(".png, .jpg or .jpeg, .gif and .bmp")) << name;
    }
    // Hidden files are listed as well, so a leftover whose name starts with a dot would also fail
    // the test.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

TEST_F(Commands, SaveReplacesAFileTheDialogAllowedToReplace) {
    // The dialog asks before it returns an existing name; the command then
    // replaces the file whole.
    CaptureArea(30, 20);
    // The old content is plain text under a .png name, so finding PNG data afterwards proves that
    // the file was really rewritten.
    WriteFile(Path("old.png"), "an older file");
    prompts.answers = {Path("old.png")};
    SaveImage(windows, prompts);
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_EQ(FormatOfFile(Path("old.png")), "PNG");
    EXPECT_EQ(FirstPixelOfFile(Path("old.png")), 0xFFA0B0C0);
}

TEST_F(Commands, CancelledSaveWritesNothing) {
    CaptureArea(30, 20);
    WriteFile(Path("kept.bmp"), "kept");
    prompts.answers = {std::nullopt};
    SaveImage(windows, prompts);
    // The dialog was asked this time and its cancel respected silently, in contrast to the
    // refusals that show a message and ask nothing.
    EXPECT_EQ(prompts.dialogs, 1);
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_EQ(ReadAll(Path("kept.bmp")), QByteArray("kept"));
    prompts.answers = {QString()};  // an empty name counts as cancelled
    SaveImage(windows, prompts);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);
}

TEST_F(Commands, FailedSaveSaysWhatFailedAndLeavesTheFolderAlone) {
    CaptureDesktop();
    // A folder under the chosen name makes the write fail whatever rights the user running the
    // tests has, since a file cannot replace a folder.
    QDir(dir.path()).mkdir("folder.bmp");
    prompts.answers = {Path("folder.bmp")};
    SaveImage(windows, prompts);
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].first, "Quenvaris Screen Capture");
    EXPECT_TRUE(prompts.messages[0].second.startsWith("The picture could not be saved."));
    EXPECT_TRUE(QFileInfo(Path("folder.bmp")).isDir());
}

QByteArray Encoded(const char* format) {
    QImage image(12, 8, QImage::Format_RGB32);
    image.fill(qRgb(200, 10, 10));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The format is named because a buffer has no file name from which QImage could take it.
    image.save(&buffer, format);
    return bytes;
}

// A 1 x 1 GIF.
QByteArray TinyGif() {
    static const unsigned char bytes[] = {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0x80, 0, 0, 0xC8, 10, 10, 0, 0, 0,
                                          0x2C, 0, 0, 0, 0, 1, 0, 1, 0, 0, 2, 2, 0x44, 0x01, 0, 0x3B};
    // The length is passed because the data contains zero bytes, at the first of which a
    // constructor given only the pointer would stop.
    return QByteArray(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

struct OpenCase {
    const char* fileName;
    // A plain function pointer, so the lambdas among the cases below may not capture anything.
    QByteArray (*contents)();
    QSize size;
};

class OpenedPicture : public Commands, public testing::WithParamInterface<OpenCase> {};

TEST_P(OpenedPicture, IsShownForViewingAndCannotBeSaved) {
    // Starting from a capture that could be saved shows that it is the opening which makes the
    // later save refuse.
    CaptureArea(30, 20);
    WriteFile(Path(GetParam().fileName), GetParam().contents());
    prompts.answers = {Path(GetParam().fileName)};
    OpenImage(windows, prompts);
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_EQ(windows.source, CaptureSource::OpenedFile);
    EXPECT_EQ(windows.preview.PixelWidth(), GetParam().size.width());
    EXPECT_EQ(windows.preview.PixelHeight(), GetParam().size.height());
    EXPECT_EQ(windows.shows, 1);

    SaveImage(windows, prompts);
    EXPECT_EQ(prompts.dialogs, 1);  // only the open dialog
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].first, "Quenvaris Screen Capture");
    EXPECT_EQ(prompts.messages[0].second,
              "This picture is for preview purposes only. Only captured images can be saved.");
}

INSTANTIATE_TEST_SUITE_P(Kinds, OpenedPicture,
                         testing::Values(OpenCase{"a.gif", TinyGif, QSize(1, 1)},
                                         OpenCase{"b.jpg", [] { return Encoded("JPEG"); }, QSize(12, 8)},
                                         OpenCase{"c.bmp", [] { return Encoded("BMP"); }, QSize(12, 8)}));

TEST_F(Commands, CancelledOpenKeepsTheCaptureSaveable) {
    CaptureArea(30, 20);
    const Picture before = windows.preview;
    // The first answer cancels the open dialog and the second names the file for the save that
    // follows, so their order matters.
    prompts.answers = {std::nullopt, Path("capture.bmp")};
    OpenImage(windows, prompts);
    EXPECT_EQ(windows.source, CaptureSource::Area);
    EXPECT_TRUE(windows.preview.SharesWith(before));
    EXPECT_EQ(windows.shows, 0);
    SaveImage(windows, prompts);
    EXPECT_TRUE(prompts.messages.empty());
    // The holder's colour in the file shows that the cancelled open left the full-size picture in
    // place as well as the preview.
    EXPECT_EQ(FirstPixelOfFile(Path("capture.bmp")), 0xFFA0B0C0);
}

TEST_F(Commands, UnreadableFileIsReportedAndChangesNothing) {
    CaptureDesktop();
    const Picture before = windows.preview;
    const QByteArray jpeg = Encoded("JPEG");
    // Half of a real JPEG keeps its valid beginning, so the file still looks like a picture and
    // the failure comes from the missing rest.
    WriteFile(Path("cut.jpg"), jpeg.left(jpeg.size() / 2));
    prompts.answers = {Path("cut.jpg")};
    OpenImage(windows, prompts);
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].first, "Quenvaris Screen Capture");
    EXPECT_TRUE(prompts.messages[0].second.startsWith("cut.jpg could not be opened as a picture."));
    // A failed open must leave the source as it was; had it become OpenedFile, the desktop capture
    // still on show could no longer be saved.
    EXPECT_EQ(windows.source, CaptureSource::Screen);
    EXPECT_TRUE(windows.preview.SharesWith(before));
    EXPECT_EQ(windows.shows, 0);
}

}  // namespace
}  // namespace qsc
