// The main window's status line: the picture's size, its source and the zoom.
#include <gtest/gtest.h>

#include <QApplication>

#include "app/main_window.h"
#include "app/preview_pane.h"
#include "app/preview_status.h"
#include "platform/screen/screen_scale.h"

namespace qsc {
namespace {

// Checks the status line in two ways: as text built from plain facts, and as the main window
// reports it. The table gives StatusLineText a size, source, file name, zoom and fit flag and
// compares the whole string. The window test then changes the source, the picture and the zoom in
// turn and reads StatusLine along the way, so each step builds on the state the earlier ones left.
struct StatusCase {
    StatusLineFacts facts;
    const char* text;
};

class StatusLine : public testing::TestWithParam<StatusCase> {};

TEST_P(StatusLine, SaysSizeSourceAndZoom) {
    EXPECT_EQ(StatusLineText(GetParam().facts).toStdString(), GetParam().text);
}

// Whole percentages have no decimal and others are rounded to one: 0.5 gives 50%, while 341 / 2160
// is about 0.1579 and gives 15.8%.
INSTANTIATE_TEST_SUITE_P(
    Facts, StatusLine,
    testing::Values(
        StatusCase{{QSize(3840, 2160), CaptureSource::Screen, QString(), 1, false},
                   "3840 × 2160 pixels   Capture   Zoom 100%"},
        StatusCase{{QSize(640, 480), CaptureSource::Area, QString(), 0.5, false}, "640 × 480 pixels   Area   Zoom 50%"},
        StatusCase{{QSize(20, 10), CaptureSource::OpenedFile, QStringLiteral("shot.gif"), 8, false},
                   "20 × 10 pixels   shot.gif   Zoom 800%"},
        StatusCase{{QSize(3840, 2160), CaptureSource::Screen, QString(), 341.0 / 2160, true},
                   "3840 × 2160 pixels   Capture   Fit to window (15.8%)"},
        StatusCase{{QSize(30, 30), CaptureSource::Screen, QString(), 2.0 / 3, false},
                   "30 × 30 pixels   Capture   Zoom 66.7%"},
        StatusCase{{QSize(30, 30), CaptureSource::Screen, QString(), 1.0 / 8, false},
                   "30 × 30 pixels   Capture   Zoom 12.5%"},
        // Nothing to say before a picture, or for a click that took no pixels.
        StatusCase{{QSize(), CaptureSource::None, QString(), 1, false}, ""},
        StatusCase{{QSize(0, 0), CaptureSource::Area, QString(), 1, false}, ""}));

// Only the size matters to these tests, so the pixels stay as Allocate leaves them.
Picture SolidPicture(int width, int height) {
    Bitmap bitmap = Bitmap::Allocate(width, height, 32);
    const double dpi = DeviceDpi().x;
    return Picture::Own(std::move(bitmap), {}, dpi, dpi);
}

TEST(MainWindowStatusLine, FollowsThePictureItsSourceAndTheZoom) {
    MainWindow window;
    window.show();
    EXPECT_EQ(window.StatusLine(), QString());
    window.SetCaptureSource(CaptureSource::Screen);
    window.Preview()->ShowPicture(SolidPicture(3840, 2160));
    EXPECT_EQ(window.StatusLine().toStdString(), "3840 × 2160 pixels   Capture   Zoom 100%");
    window.Preview()->RunZoomCommand(QStringLiteral("ZoomOut"));
    EXPECT_EQ(window.StatusLine().toStdString(), "3840 × 2160 pixels   Capture   Zoom 66.7%");
    window.Preview()->RunZoomCommand(QStringLiteral("ZoomFit"));
    // The fit's factor depends on the window's size, so the expected text takes the pane's own
    // zoom.
    EXPECT_EQ(window.StatusLine(), StatusLineText({QSize(3840, 2160), CaptureSource::Screen, QString(),
                                                   window.Preview()->Zoom(), true}));
    // Leaves the fit, so that the smaller picture is expected at 100% without the fit wording.
    window.Preview()->RunZoomCommand(QStringLiteral("ZoomActual"));
    window.Preview()->ShowPicture(SolidPicture(300, 200));
    EXPECT_EQ(window.StatusLine().toStdString(), "300 × 200 pixels   Capture   Zoom 100%");
    // No new picture follows: a change of source alone must reach the line.
    window.SetCaptureSource(CaptureSource::Area);
    EXPECT_EQ(window.StatusLine().toStdString(), "300 × 200 pixels   Area   Zoom 100%");
}

}  // namespace
}  // namespace qsc
