// AboutWindow and the program's start: the window's settings and labels, its
// background picture, closeTimer, the address label's click, and the order in
// which ProgramWindows shows the splash and the main window.
#include <gtest/gtest.h>

#include "app/click_widget.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <QToolButton>

#include "app/about_window.h"
#include "app/main_toolbar.h"
#include "app/main_window.h"
#include "app/program_windows.h"
#include "app/site_links.h"
#include "button/skin_button.h"
#include "platform/raster/color.h"
#include "platform/screen/screen_scale.h"
#include "platform/screen/units.h"
#include "platform/system_colors.h"
#include "support/fake_opener.h"

namespace qsc {
namespace {

class RecordingHost : public AboutWindowHost {
public:
    SkinButton& LinkButton() override { return button; }
    void ShowMainWindow() override { ++mainWindowShown; }

    SkinButton button;
    int mainWindowShown = 0;
};

QRect Twips(double left, double top, double width, double height) {
    const Dpi dpi = ScreenDpi();
    return QRect(TwipsToPixels(left, dpi.x), TwipsToPixels(top, dpi.y), TwipsToPixels(width, dpi.x),
                 TwipsToPixels(height, dpi.y));
}


TEST(AboutWindow, IsABorderlessCentredSplashOutOfTheTaskBar) {
    RecordingHost host;
    AboutWindow window(host);
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(window.windowType(), Qt::SplashScreen);
    EXPECT_EQ(window.windowTitle(), "Form2");
    EXPECT_FALSE(window.windowIcon().isNull());
    EXPECT_FALSE(window.testAttribute(Qt::WA_QuitOnClose));
    EXPECT_EQ(window.size(), Twips(0, 0, 7725, 3255).size());
    const QPoint centre = QGuiApplication::primaryScreen()->geometry().center();
    EXPECT_LE((window.geometry().center() - centre).manhattanLength(), 1);
}

struct LabelCase {
    const char* name;
    QString text;
    QRect place;
    double points;
    bool boldItalic;
    bool underline;
};

TEST(AboutWindow, LabelsHaveTheirTextsPlacesAndFontsInTheHighlightColour) {
    RecordingHost host;
    AboutWindow window(host);
    const std::vector<LabelCase> cases = {
        {"Label18", "Quenvaris Screen Capture", Twips(2760, 480, 4095, 495), 15.75, true, false},
        {"Label21", SupportAddress(), Twips(3960, 960, 2775, 375), 12, true, false},
        {"Label20", " " + QUrl(QSC_SITE_ROOT).host(), Twips(3720, 1320, 3015, 375), 12, true, true},
        {"Label2", "Please donate. This will help us to keep the software free.", Twips(3240, 1800, 3615, 495), 9,
         false, false},
    };
    for (const LabelCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto* label = window.findChild<QLabel*>(c.name);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), c.text);
        EXPECT_EQ(label->geometry(), c.place);
        EXPECT_EQ(label->font().family(), "Arial");
        EXPECT_DOUBLE_EQ(label->font().pointSizeF(), c.points);
        EXPECT_EQ(label->font().bold(), c.boldItalic);
        EXPECT_EQ(label->font().italic(), c.boldItalic);
        EXPECT_EQ(label->font().underline(), c.underline);
        EXPECT_FALSE(label->autoFillBackground());
        EXPECT_EQ(label->palette().color(label->foregroundRole()), ToQColor(GetSysColor(COLOR_HIGHLIGHT)));
    }
    EXPECT_TRUE(SupportAddress().contains('@'));
    // The address label's own hand, the ordinary pointer over donationRequest.
    EXPECT_EQ(window.siteLink->cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(window.siteLink->cursor().pixmap().size(), QSize(32, 32));
    EXPECT_EQ(window.siteLink->cursor().hotSpot(), QPoint(10, 0));
    EXPECT_EQ(window.donationRequest->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(window.picture->geometry(), Twips(960, 480, 1230, 945));
    ASSERT_NE(window.picture->pixmap().isNull(), true);
}

TEST(AboutWindow, BackgroundIsAFramedWarmGradientOfTheWindowsSize) {
    const QImage picture(QStringLiteral(":/pictures/about-background.png"));
    ASSERT_EQ(picture.size(), QSize(515, 217));
    EXPECT_FALSE(picture.hasAlphaChannel());
    // A frame two pixels wide along each side, in 0x743C00.
    const QColor frame(0, 60, 116);
    for (const QPoint at : {QPoint(257, 0), QPoint(257, 1), QPoint(257, 216), QPoint(257, 215), QPoint(0, 108),
                            QPoint(1, 108), QPoint(514, 108), QPoint(513, 108)}) {
        EXPECT_EQ(picture.pixelColor(at), frame) << at.x() << "," << at.y();
    }
    EXPECT_NE(picture.pixelColor(257, 2), frame);
    // Rounded corners: the corner pixel itself lies outside the frame.
    EXPECT_NE(picture.pixelColor(0, 0), frame);
    // White on the first row inside, a light warm grey on the last, every
    // row a little darker than the one above.
    EXPECT_EQ(picture.pixelColor(257, 2), QColor(Qt::white));
    const QColor bottom = picture.pixelColor(257, 214);
    EXPECT_GT(bottom.blue(), 200);
    EXPECT_GT(bottom.red(), bottom.blue());
    for (int y = 2; y < 214; ++y) EXPECT_GE(picture.pixelColor(257, y).blue(), picture.pixelColor(257, y + 1).blue());
}

struct ShapeCase {
    const char* what;
    QRgb edge;          // the colour of the pixel just left of the framed block
    QRegion expected;   // within the 20 x 10 picture
};

TEST(PanelShape, LeavesOutWhatLiesOutsideTheFrameRowByRow) {
    // White around a block of the frame's colour at 3..16 x 2..7; one pixel
    // left of the block's row 4 is a blend of the two colours.
    const QRgb frame = qRgb(0, 60, 116);
    const auto blend = [&](double towardsFrame) {
        return qRgb(qRound(255 + (0 - 255) * towardsFrame), qRound(255 + (60 - 255) * towardsFrame),
                    qRound(255 + (116 - 255) * towardsFrame));
    };
    const QRegion block(QRect(3, 2, 14, 6));
    const std::vector<ShapeCase> cases = {
        {"outside colour", qRgb(255, 255, 255), block},
        {"blend short of half way", blend(0.45), block},
        {"blend past half way", blend(0.55), block + QRect(2, 4, 1, 1)},
        {"frame colour", frame, block + QRect(2, 4, 1, 1)},
    };
    for (const ShapeCase& c : cases) {
        SCOPED_TRACE(c.what);
        QImage panel(20, 10, QImage::Format_RGB32);
        panel.fill(Qt::white);
        for (int y = 2; y < 8; ++y) {
            for (int x = 3; x < 17; ++x) panel.setPixel(x, y, frame);
        }
        panel.setPixel(2, 4, c.edge);
        EXPECT_EQ(PanelShape(panel, frame), c.expected);
    }
    // A picture that is all frame has no corners to leave out.
    QImage plain(20, 10, QImage::Format_RGB32);
    plain.fill(frame);
    EXPECT_EQ(PanelShape(plain, frame), QRegion(0, 0, 20, 10));
}

TEST(AboutWindow, TakesTheShapeOfItsRoundedFrame) {
    RecordingHost host;
    AboutWindow window(host);
    const QImage picture =
        QImage(QStringLiteral(":/pictures/about-background.png")).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(window.size(), picture.size());  // 96 DPI offscreen: one picture pixel per window pixel
    const QRegion shape = window.mask();
    const int w = picture.width(), h = picture.height();
    ASSERT_TRUE(shape.contains(QPoint(w / 2, h / 2))) << "the window has no shape";
    // The window's corners are cut away, up to the frame; every pixel of the
    // frame's colour and the inside of the panel stay.
    for (const QPoint corner : {QPoint(0, 0), QPoint(w - 1, 0), QPoint(0, h - 1), QPoint(w - 1, h - 1), QPoint(2, 1),
                                QPoint(1, 2), QPoint(w - 3, h - 2)}) {
        EXPECT_FALSE(shape.contains(corner)) << corner.x() << "," << corner.y();
    }
    int cut = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const QRgb pixel = picture.pixel(x, y);
            if (pixel == qRgb(0, 60, 116)) {
                EXPECT_TRUE(shape.contains(QPoint(x, y))) << x << "," << y;
            }
            if (shape.contains(QPoint(x, y))) continue;
            ++cut;
            // Only the corners are cut, and the shape is the same at each.
            const bool inCorner = (x < 12 || x >= w - 12) && (y < 12 || y >= h - 12);
            EXPECT_TRUE(inCorner) << x << "," << y;
            EXPECT_FALSE(shape.contains(QPoint(w - 1 - x, y)) || shape.contains(QPoint(x, h - 1 - y)))
                << x << "," << y;
        }
    }
    EXPECT_GT(cut, 4 * 6);
}

TEST(AboutWindow, Timer1RunsFromCreationAndAClickOnTheAddressDoesNotStopIt) {
    test::FakeOpener opener;
    RecordingHost host;
    AboutWindow window(host);
    window.show();
    ASSERT_TRUE(window.closeTimer->isActive());
    EXPECT_TRUE(window.closeTimer->isSingleShot());
    EXPECT_EQ(window.closeTimer->interval(), 4000);
    const int timer = window.closeTimer->timerId();
    test::LeftClickAtCentre(*window.siteLink);
    EXPECT_EQ(opener.WaitForCalls(1), (std::vector<QStringList>{{HomePageUrl()}}));
    EXPECT_EQ(window.closeTimer->timerId(), timer);
    // A click elsewhere on the window opens nothing.
    test::LeftClickAtCentre(*window.donationRequest);
    test::LeftClickAtCentre(window);
    EXPECT_EQ(host.mainWindowShown, 0);
}

TEST(AboutWindow, Timer1TickClosesTheWindowAndShowsTheMainWindow) {
    RecordingHost host;
    QPointer<AboutWindow> window = new AboutWindow(host);
    window->show();
    window->CloseAfterShownTime();
    EXPECT_EQ(host.mainWindowShown, 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
}

TEST(ProgramStart, OnlyTheSplashShowsUntilItsTimerFires) {
    ProgramWindows windows;
    windows.Start();
    ASSERT_NE(windows.About(), nullptr);
    EXPECT_TRUE(windows.About()->isVisible());
    EXPECT_EQ(windows.ExistingMainWindow(), nullptr);
    // Choosing About again brings the same window forward, its timer untouched.
    AboutWindow* splash = windows.About();
    const int timer = splash->closeTimer->timerId();
    windows.ShowAboutWindow();
    EXPECT_EQ(windows.About(), splash);
    EXPECT_EQ(splash->closeTimer->timerId(), timer);
    // Reaching SkinButton1 makes the main window, hidden.
    SkinButton& button = windows.LinkButton();
    ASSERT_NE(windows.ExistingMainWindow(), nullptr);
    EXPECT_EQ(&button, windows.ExistingMainWindow()->DonateButton());
    EXPECT_FALSE(windows.ExistingMainWindow()->isVisible());
    splash->CloseAfterShownTime();
    EXPECT_TRUE(windows.ExistingMainWindow()->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(windows.About(), nullptr);
}

TEST(ProgramStart, AboutShowsTheWindowAgainAndClosingTheMainWindowClosesIt) {
    ProgramWindows windows;
    windows.ShowMainWindow();
    windows.Main().Toolbar()->Button("About")->click();
    ASSERT_NE(windows.About(), nullptr);
    EXPECT_TRUE(windows.About()->isVisible());
    EXPECT_TRUE(windows.About()->closeTimer->isActive());
    windows.Main().close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(windows.About(), nullptr);
}

}  // namespace
}  // namespace qsc
