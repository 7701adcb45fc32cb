// The preview's zoom: the steps and the fit, the keys that zoom, the pixels
// shown at a zoom, and that Save, Copy and a drag take the full-size picture
// whatever the zoom.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QImageReader>
#include <QMdiArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QWheelEvent>

#include <cmath>

#include "app/device_pixels.h"
#include "app/main_window.h"
#include "app/picture_file_commands.h"
#include "app/preview_pane.h"
#include "app/preview_zoom.h"
#include "platform/raster/color.h"
#include "platform/screen/screen_scale.h"
#include "platform/system_colors.h"

namespace qsc {
namespace {

// Tests the preview's zoom from plain numbers up to real pixels. The step and fit tests call the
// zoom functions directly; the key, wheel and pixel tests show a picture in a MainWindow, change
// its zoom and read the result back from the preview pane. Most pictures get their colours from
// PatternPixel, which derives a colour from a position, so the same function later gives the
// expected colour in a screen grab, a saved file or the clipboard. Window tests run the event loop
// before reading sizes or pixels, because layout and painting may still be pending.
uint32_t PatternPixel(int x, int y) { return 0xFF000000u | static_cast<uint32_t>((x * 7919 + y * 104729) & 0xFFFFFF); }

Picture PatternPicture(int width, int height) {
    Bitmap bitmap = Bitmap::Allocate(width, height, 32);
    for (int y = 0; y < height; ++y) {
        // Rows are found through bytesPerLine, so any padding at a row's end is stepped over.
        auto* row = reinterpret_cast<uint32_t*>(bitmap.bits.data() + y * bitmap.bytesPerLine);
        // One pixel to the right adds 7919 and one down adds 104729, so neighbours differ and a
        // picture shifted by a pixel does not match.
        for (int x = 0; x < width; ++x) row[x] = PatternPixel(x, y);
    }
    const double dpi = DeviceDpi().x;
    return Picture::Own(std::move(bitmap), {}, dpi, dpi);
}

// The grab is in device pixels, so at a scale factor of 1.5 or 2 it has more pixels than the
// widget's logical size. Format_RGB32 reads back with full alpha, as PatternPixel has, so whole
// values can be compared.
QImage Shown(PreviewPane* preview) { return preview->grab().toImage().convertToFormat(QImage::Format_RGB32); }

QRgb Background() { return ToQColor(GetSysColor(COLOR_INACTIVECAPTION)).rgb(); }

// --- The steps and the fit ------------------------------------------------------

struct StepCase {
    double from;
    double in;
    double out;
};

class ZoomStep : public testing::TestWithParam<StepCase> {};

TEST_P(ZoomStep, GoesToTheNextStepEitherWay) {
    EXPECT_DOUBLE_EQ(ZoomedIn(GetParam().from), GetParam().in) << GetParam().from;
    EXPECT_DOUBLE_EQ(ZoomedOut(GetParam().from), GetParam().out) << GetParam().from;
}

// At the ends a step changes nothing: 8 zoomed in stays 8 and 1/8 zoomed out stays 1/8. A zoom
// below the smallest step, such as 0.01, goes in to 1/8 but stays put going out.
INSTANTIATE_TEST_SUITE_P(Steps, ZoomStep,
                         testing::Values(StepCase{1, 2, 2.0 / 3}, StepCase{2, 3, 1}, StepCase{8, 8, 6},
                                         StepCase{1.0 / 8, 1.0 / 6, 1.0 / 8}, StepCase{0.5, 2.0 / 3, 1.0 / 3},
                                         StepCase{0.01, 1.0 / 8, 0.01},
                                         // A fit between steps goes to the neighbouring steps.
                                         StepCase{0.3, 1.0 / 3, 1.0 / 4}, StepCase{0.9, 1, 2.0 / 3}));

TEST(ZoomSteps, RunFromAnEighthToEightWithWholeFactorsAboveOne) {
    const std::span<const double> steps = ZoomSteps();
    ASSERT_FALSE(steps.empty());
    EXPECT_DOUBLE_EQ(steps.front(), kSmallestZoom);
    EXPECT_DOUBLE_EQ(steps.back(), kLargestZoom);
    // The search compares exactly, so 1 must be in the steps as 1.0 and not merely close to it.
    EXPECT_NE(std::find(steps.begin(), steps.end(), 1.0), steps.end());
    for (size_t i = 1; i < steps.size(); ++i) {
        EXPECT_LT(steps[i - 1], steps[i]);
        // A whole factor lets every picture pixel become a square of the same size; at 2.5 some
        // would be wider than others.
        if (steps[i] > 1) {
            EXPECT_EQ(steps[i], std::floor(steps[i])) << steps[i];
        }
    }
}

struct FitCase {
    QSize surface;
    QSize room;
    double zoom;
};

class Fit : public testing::TestWithParam<FitCase> {};

TEST_P(Fit, ShowsTheWholePictureInTheRoom) {
    const FitCase& c = GetParam();
    // The tighter side decides: for 3840 × 2160 in 670 × 341 the ratios are about 0.174 and 0.158,
    // so the zoom is 341 / 2160. Above 1 the result drops to a whole factor, and an empty picture
    // gets 1.
    EXPECT_DOUBLE_EQ(FitZoom(c.surface, c.room), c.zoom);
    const QSize fitted = ZoomedSize(c.surface, FitZoom(c.surface, c.room));
    if (!c.surface.isEmpty()) {
        EXPECT_LE(fitted.width(), c.room.width());
        EXPECT_LE(fitted.height(), c.room.height());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, Fit,
    testing::Values(FitCase{QSize(3840, 2160), QSize(670, 341), 341.0 / 2160},  // the height decides
                    FitCase{QSize(2000, 500), QSize(1000, 1000), 0.5},             // the width decides
                    FitCase{QSize(100, 50), QSize(670, 341), 6},                   // a whole factor, 6.7 down
                    FitCase{QSize(10, 10), QSize(1000, 1000), 8},                  // no more than the largest step
                    FitCase{QSize(100000, 10), QSize(100, 100), 0.001},            // smaller than any step
                    FitCase{QSize(670, 341), QSize(670, 341), 1}, FitCase{QSize(0, 0), QSize(670, 341), 1}));

TEST(ZoomedSize, RoundsDownAndKeepsAPixel) {
    // A third of 3 × 2 is 1 × 0.67; the height would round down to 0 and is kept at one pixel. A
    // side that is 0 from the start stays 0, as the last line checks.
    EXPECT_EQ(ZoomedSize(QSize(3, 2), 1.0 / 3), QSize(1, 1));
    EXPECT_EQ(ZoomedSize(QSize(3840, 2160), 0.5), QSize(1920, 1080));
    EXPECT_EQ(ZoomedSize(QSize(641, 479), 2), QSize(1282, 958));
    EXPECT_EQ(ZoomedSize(QSize(5, 5), 1.0 / 8), QSize(1, 1));
    EXPECT_EQ(ZoomedSize(QSize(0, 7), 2), QSize(0, 14));
}

// --- The keys ------------------------------------------------------------------

struct KeyCase {
    // Also the last part of the test's name, so it must be unique and hold only letters, digits
    // and underscores.
    const char* name;
    std::vector<QKeySequence> keys;  // pressed in turn from 1:1
    double zoom;                     // 0: the fit of the picture in the workspace
    bool fits;
};

// GoogleTest finds this by its argument type and prints the name instead of the struct's bytes.
void PrintTo(const KeyCase& c, std::ostream* out) { *out << c.name; }

class ZoomKeys : public testing::TestWithParam<KeyCase> {};

// What the key does in the window: the one window-wide action it is the
// shortcut of, triggered (the offscreen platform delivers no shortcuts;
// tests/e2e/preview_zoom_and_drag.sh presses the real keys).
void Press(MainWindow& window, const QKeySequence& keys) {
    std::vector<QAction*> bound;
    for (QAction* action : window.actions()) {
        if (action->shortcuts().contains(keys)) bound.push_back(action);
    }
    // Qt treats a shortcut shared by two enabled actions as ambiguous and triggers neither, so
    // exactly one action must have it. The assertion also keeps front() from being called on an
    // empty list.
    ASSERT_EQ(bound.size(), 1u) << keys.toString().toStdString();
    EXPECT_EQ(bound.front()->shortcutContext(), Qt::WindowShortcut);
    bound.front()->trigger();
}

TEST_P(ZoomKeys, SetTheZoom) {
    MainWindow window;
    window.show();
    window.Preview()->ShowPicture(PatternPicture(3840, 2160));
    QApplication::processEvents();
    ASSERT_DOUBLE_EQ(window.Preview()->Zoom(), 1);
    for (const QKeySequence& keys : GetParam().keys) Press(window, keys);
    QApplication::processEvents();
    PreviewPane* preview = window.Preview();
    // The fit depends on the window's size, so a case with 0 takes the pane's own zoom as
    // expected. Such a case rests on the fit flag, the room and the device size checked below.
    const double expected = GetParam().zoom != 0 ? GetParam().zoom : preview->Zoom();
    EXPECT_DOUBLE_EQ(preview->Zoom(), expected);
    EXPECT_EQ(preview->ZoomFits(), GetParam().fits);
    if (GetParam().fits) {
        // The whole picture in the workspace, without scroll bars.
        const QSize room = window.Workspace()->contentsRect().size();
        EXPECT_LT(preview->Zoom(), 1);
        EXPECT_LE(preview->width(), room.width());
        EXPECT_LE(preview->height(), room.height());
        // Only the side that decides the fit has to fill the room; the other may be shorter.
        EXPECT_TRUE(preview->width() == room.width() || preview->height() == room.height())
            << preview->width() << "x" << preview->height() << " in " << room.width() << "x" << room.height();
        EXPECT_EQ(window.Workspace()->horizontalScrollBar()->maximum(), 0);
        EXPECT_EQ(window.Workspace()->verticalScrollBar()->maximum(), 0);
    }
    // The window has the picture's device pixels at the zoom.
    EXPECT_EQ(preview->DeviceSize(), ZoomedSize(QSize(3840, 2160), preview->Zoom()));
}

const QKeySequence kIn(Qt::CTRL | Qt::Key_Plus);
// Where plus is typed with Shift on the equals key, Ctrl and that key alone arrive as Ctrl and
// equals, which must zoom in too.
const QKeySequence kInWithoutShift(Qt::CTRL | Qt::Key_Equal);
const QKeySequence kOut(Qt::CTRL | Qt::Key_Minus);
const QKeySequence kOneToOne(Qt::CTRL | Qt::Key_0);
const QKeySequence kFit(Qt::CTRL | Qt::Key_9);

// Steps above 1 are whole factors up to 8, so twelve presses from 1:1 are sure to pass the
// largest; the surplus ones must change nothing.
INSTANTIATE_TEST_SUITE_P(
    Keys, ZoomKeys,
    testing::Values(KeyCase{"CtrlPlus", {kIn}, 2, false}, KeyCase{"CtrlEquals", {kInWithoutShift}, 2, false},
                    KeyCase{"CtrlPlusTwice", {kIn, kIn}, 3, false}, KeyCase{"CtrlMinus", {kOut}, 2.0 / 3, false},
                    KeyCase{"CtrlMinusTwice", {kOut, kOut}, 0.5, false},
                    KeyCase{"PastTheLargest", std::vector<QKeySequence>(12, kIn), 8, false},
                    KeyCase{"PastTheSmallest", std::vector<QKeySequence>(12, kOut), 1.0 / 8, false},
                    KeyCase{"Ctrl0AfterZooming", {kIn, kIn, kOneToOne}, 1, false},
                    KeyCase{"Ctrl9", {kFit}, 0, true}, KeyCase{"Ctrl0AfterTheFit", {kFit, kOneToOne}, 1, false},
                    KeyCase{"CtrlPlusAfterTheFit", {kFit, kIn}, 0, false}),
    [](const testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

TEST(ZoomWheel, CtrlAndTheWheelZoomAndTheWheelAloneDoesNot) {
    MainWindow window;
    window.show();
    window.Preview()->ShowPicture(PatternPicture(3840, 2160));
    QApplication::processEvents();
    QWidget* viewport = window.Workspace()->viewport();
    const auto turn = [viewport](int degrees, Qt::KeyboardModifiers modifiers) {
        const QPointF at(20, 20);
        // Qt counts wheel turns in eighths of a degree, so 15 degrees become 120, one notch of a
        // common mouse wheel.
        QWheelEvent wheel(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, degrees * 8), Qt::NoButton, modifiers,
                          Qt::NoScrollPhase, false);
        // sendEvent returns after the event is handled, so the zoom can be read at once.
        QApplication::sendEvent(viewport, &wheel);
    };
    turn(15, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(window.Preview()->Zoom(), 2);
    // Two notches back from 2 go to 1 and then to 2/3.
    turn(-15, Qt::ControlModifier);
    turn(-15, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(window.Preview()->Zoom(), 2.0 / 3);
    turn(-15, Qt::NoModifier);
    EXPECT_DOUBLE_EQ(window.Preview()->Zoom(), 2.0 / 3);
    // A touchpad's small turns add up to one step.
    for (int i = 0; i < 3; ++i) turn(5, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(window.Preview()->Zoom(), 1);
}

// --- The pixels at a zoom (these run at scale factors 1, 1.5 and 2) ------------

class ZoomedPixels : public testing::TestWithParam<QSize> {};

TEST_P(ZoomedPixels, EnlargedEveryPicturePixelIsASquareOfItsColour) {
    const QSize size = GetParam();
    MainWindow window;
    window.show();
    const Picture picture = PatternPicture(size.width(), size.height());
    window.Preview()->ShowPicture(picture);
    for (const double zoom : {2.0, 3.0}) {
        window.Preview()->ZoomTo(zoom, false, QPoint());
        QApplication::processEvents();
        const int factor = static_cast<int>(zoom);
        ASSERT_EQ(window.Preview()->DeviceSize(), size * factor);
        const QImage shown = Shown(window.Preview());
        const QRgb background = Background();
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                // A widget's logical size is whole, so the pane can reach past the picture: at a
                // scale factor of 1.5, two device pixels need two logical ones, which cover three.
                // The extra pixels must have the background colour.
                const bool inside = x < size.width() * factor && y < size.height() * factor;
                // Whole-number division maps a shown pixel to its source: at factor 3, columns 0
                // to 2 come from picture column 0 and columns 3 to 5 from column 1.
                const QRgb expected = inside ? PatternPixel(x / factor, y / factor) : background;
                ASSERT_EQ(shown.pixel(x, y), expected) << x << "," << y << " zoom " << zoom;
            }
        }
    }
}

TEST_P(ZoomedPixels, BackAtOneToOneThePixelsAreThePicturesAgain) {
    const QSize size = GetParam();
    MainWindow window;
    window.show();
    window.Preview()->ShowPicture(PatternPicture(size.width(), size.height()));
    // The zoom goes from 1 to 2/3, 1, 2 and back to 1, so nothing scaled on the way may remain in
    // what is shown.
    window.Preview()->RunZoomCommand("ZoomOut");
    window.Preview()->RunZoomCommand("ZoomIn");
    window.Preview()->RunZoomCommand("ZoomIn");
    window.Preview()->RunZoomCommand("ZoomActual");
    QApplication::processEvents();
    ASSERT_EQ(window.Preview()->DeviceSize(), size);
    const qreal ratio = window.Preview()->devicePixelRatioF();
    EXPECT_EQ(window.Preview()->geometry().size(), LogicalSizeCovering(size, ratio));
    const QImage shown = Shown(window.Preview());
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) ASSERT_EQ(shown.pixel(x, y), PatternPixel(x, y)) << x << "," << y;
    }
}

TEST_P(ZoomedPixels, ShrunkThePictureIsSmoothedNotSampled) {
    // Columns of black and white, two pixels wide: a half shows them as
    // black and white again, a quarter as the grey between them; sampled,
    // every pixel would be black or white.
    const QSize size = GetParam() * 4;
    Bitmap bitmap = Bitmap::Allocate(size.width(), size.height(), 32);
    for (int y = 0; y < size.height(); ++y) {
        auto* row = reinterpret_cast<uint32_t*>(bitmap.bits.data() + y * bitmap.bytesPerLine);
        for (int x = 0; x < size.width(); ++x) row[x] = (x / 2) % 2 == 0 ? 0xFF000000u : 0xFFFFFFFFu;
    }
    const double dpi = DeviceDpi().x;
    MainWindow window;
    window.show();
    window.Preview()->ShowPicture(Picture::Own(std::move(bitmap), {}, dpi, dpi));
    window.Preview()->ZoomTo(0.25, false, QPoint());
    QApplication::processEvents();
    ASSERT_EQ(window.Preview()->DeviceSize(), GetParam());
    const QImage shown = Shown(window.Preview());
    for (int y = 0; y < GetParam().height(); ++y) {
        for (int x = 0; x < GetParam().width(); ++x) {
            const QColor colour = QColor::fromRgb(shown.pixel(x, y));
            // Each block has two black and two white columns, with a mean of 127.5; the margin of
            // 8 leaves room for how the smoothing weighs and rounds, while plain black or white
            // still fails.
            ASSERT_NEAR(colour.red(), 128, 8) << x << "," << y;
            ASSERT_EQ(colour.red(), colour.blue()) << x << "," << y;
        }
    }
}

// The odd sides do not divide evenly at a scale factor of 2: 61 device pixels are 30.5 logical
// ones.
INSTANTIATE_TEST_SUITE_P(Sizes, ZoomedPixels, testing::Values(QSize(1, 1), QSize(3, 2), QSize(61, 47)));

// --- What Save, Copy and a drag take -------------------------------------------

// The commands' view of the main window and its preview, with a Save that
// writes into a folder of the test's.
class SaveInto : public PictureFileWindows, public PictureFilePrompts {
public:
    // Keeps a reference to the window, which must outlive this object.
    SaveInto(MainWindow& window, QString path) : window_(window), path_(std::move(path)) {}
    CaptureSource Source() const override { return CaptureSource::Screen; }
    void SetCaptureSource(CaptureSource) override {}
    PreviewDisplay* Preview() override { return window_.Preview(); }
    // An empty picture here means that the full-size pixels the test expects have to come from the
    // preview.
    Picture FullSizePicture() const override { return Picture(); }
    std::optional<QString> AskOpenPath() override { return std::nullopt; }
    std::optional<QString> AskSavePath() override { return path_; }
    // A message instead of a written file fails the test and puts its text in the failure.
    void ShowInformation(const QString& title, const QString& text) override {
        ADD_FAILURE() << title.toStdString() << ": " << text.toStdString();
    }

private:
    MainWindow& window_;
    QString path_;
};

void ExpectThePattern(const QImage& image, QSize size, const char* what, double zoom) {
    // The size comes first so that the loops read only pixels the image has; a missing file loads
    // as a null image and stops here. The assertion leaves this helper alone, so the caller goes
    // on to its next check.
    ASSERT_EQ(image.size(), size) << what << " at zoom " << zoom;
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            ASSERT_EQ(rgb.pixel(x, y), PatternPixel(x, y)) << what << " at zoom " << zoom << ": " << x << "," << y;
    }
}

TEST(ZoomedPicture, SaveCopyAndDragTakeTheFullSizePictureAtEveryZoom) {
    const QSize size(700, 500);
    MainWindow window;
    window.show();
    window.Preview()->ShowPicture(PatternPicture(size.width(), size.height()));
    window.SetCaptureSource(CaptureSource::Screen);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    std::vector<std::pair<double, bool>> zooms;
    for (const double step : ZoomSteps()) zooms.emplace_back(step, false);
    // The 1 is only a starting value: the zoom really shown is read back after ZoomTo and used in
    // the file's name and the messages.
    zooms.emplace_back(1, true);  // the fit
    for (const auto& [zoom, fits] : zooms) {
        window.Preview()->ZoomTo(zoom, fits, QPoint());
        QApplication::processEvents();
        const double shownZoom = window.Preview()->Zoom();
        const QString path = folder.filePath(QStringLiteral("saved-%1.png").arg(shownZoom));
        SaveInto commands(window, path);
        // One object plays both parts, the windows and the prompts.
        SaveImage(commands, commands);
        ExpectThePattern(QImage(path), size, "the saved file", shownZoom);
        // Without this, the copy made at the previous zoom could pass for a new one.
        QGuiApplication::clipboard()->clear();
        window.CopyImage();
        ExpectThePattern(QGuiApplication::clipboard()->image(), size, "the copy", shownZoom);
        // The drag is checked through the picture from PictureToCopy, without moving a mouse.
        ExpectThePattern(PictureToCopy(commands), size, "the drag", shownZoom);
    }
}

}  // namespace
}  // namespace qsc
