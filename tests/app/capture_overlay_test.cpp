// The area overlay over a frozen picture: band repaints that touch only the
// band yet leave the same pixels as a full repaint, the button rules of the
// press, move and release handlers, and what the release hands over.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QBackingStore>
#include <QMouseEvent>
#include <QScreen>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "app/area_overlay.h"
#include "app/picture_files.h"

namespace qsc {
namespace {

// Stands in for both the host and its preview, since Preview returns the object itself. Calls from
// the two interfaces thus land in one list, where a test can check their order; preview and holder
// keep the pictures for a pixel check.
class RecordingHost : public AreaCaptureHost, public PreviewDisplay {
public:
    PreviewDisplay* Preview() override { return this; }
    void ShowPicture(const Picture& picture) override { calls.push_back("preview"); preview = picture; }
    const Picture& ShownPicture() const override { return preview; }
    Picture ShownImage() const override { return preview; }
    void SetFullSizePicture(const Picture& picture) override { calls.push_back("holder"); holder = picture; }
    void PlayShutterSound() override { calls.push_back("sound"); }
    void RestoreMainWindow() override { calls.push_back("restore"); }
    void ShowMainWindow() override { calls.push_back("show main"); }
    void SelectionCancelled() override { calls.push_back("cancelled"); }

    std::vector<std::string> calls;
    Picture preview;
    Picture holder;
};

// Red is x * 7, green y * 5 and blue x + y, each cut to a byte, with full alpha as in QImage's
// RGB32 pixels. At (10, 20) that gives 70, 100 and 30, so 0xFF46641E; a picture shifted by one
// pixel in either direction no longer matches.
uint32_t FrozenColour(int x, int y) { return 0xFF000000u | (x * 7u & 0xFF) << 16 | (y * 5u & 0xFF) << 8 | ((x + y) & 0xFF); }

// A frozen desktop of the screen's size in which every pixel tells where it is.
Picture FrozenDesktop() {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    Bitmap bitmap = Bitmap::Allocate(screen.width(), screen.height(), 32);
    for (int y = 0; y < bitmap.height; ++y)
        for (int x = 0; x < bitmap.width; ++x) {
            const uint32_t colour = FrozenColour(x, y);
            // Rows are found through bytesPerLine rather than width * 4, so padding at a row's end
            // would do no harm; PixelOf reads alike.
            std::memcpy(bitmap.bits.data() + y * bitmap.bytesPerLine + x * 4, &colour, 4);
        }
    return Picture::Own(std::move(bitmap), {}, 96, 96);
}

uint32_t PixelOf(const Picture& picture, int x, int y) {
    uint32_t pixel = 0;
    std::memcpy(&pixel, picture.Pixels().bits.data() + y * picture.Pixels().bytesPerLine + x * 4, 4);
    return pixel;
}

// sendEvent runs the handler before it returns, so a test can look at the result on its next line.
// `button` is the one whose state changes, `held` those down during the event.
void Send(QWidget& widget, QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held) {
    QMouseEvent event(type, at, widget.mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}
// As Qt reports them: a pressed button already counts as held, a released one no longer does, and
// a move has no button of its own.
void Press(QWidget& w, QPointF at, Qt::MouseButton b = Qt::LeftButton) { Send(w, QEvent::MouseButtonPress, at, b, b); }
void Move(QWidget& w, QPointF at, Qt::MouseButtons held = Qt::LeftButton) { Send(w, QEvent::MouseMove, at, Qt::NoButton, held); }
void Release(QWidget& w, QPointF at, Qt::MouseButton b = Qt::LeftButton) { Send(w, QEvent::MouseButtonRelease, at, b, Qt::NoButton); }
void Key(QWidget& w, int key) {
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&w, &event);
}

class Overlay : public testing::Test {
protected:
    void SetUp() override {
        overlay.SetPicture(FrozenDesktop());
        overlay.show();
        QApplication::processEvents();
        // Paints at once, so that the backing store holds the picture before the first OnScreen.
        overlay.repaint();
    }
    void TearDown() override { overlay.hide(); }

    // What the overlay's window shows now (its backing store).
    QImage OnScreen() {
        // The cast holds only while Qt paints the window into an image, which the devType check
        // reports; converting to RGB32 lets the result be compared with FullRepaint's.
        const QPaintDevice* device = overlay.backingStore()->paintDevice();
        EXPECT_EQ(device->devType(), QInternal::Image);
        return static_cast<const QImage*>(device)->copy(overlay.rect()).convertToFormat(QImage::Format_RGB32);
    }
    // What a full repaint of the overlay in its present state gives.
    QImage FullRepaint() { return overlay.grab().toImage().convertToFormat(QImage::Format_RGB32); }

    RecordingHost host;
    AreaOverlay overlay{host};
};

TEST_F(Overlay, CoversTheWholeDesktopWithTheFrozenPicture) {
    EXPECT_EQ(overlay.geometry(), QGuiApplication::primaryScreen()->virtualGeometry());
    EXPECT_EQ(overlay.cursor().shape(), Qt::CrossCursor);
    EXPECT_TRUE(overlay.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(overlay.windowFlags() & Qt::X11BypassWindowManagerHint);
    const QImage shown = OnScreen();
    for (const QPoint p : {QPoint(0, 0), QPoint(13, 200), QPoint(shown.width() - 1, shown.height() - 1)})
        EXPECT_EQ(shown.pixel(p), FrozenColour(p.x(), p.y()));
}

TEST_F(Overlay, BandRepaintLeavesTheSamePixelsAsAFullRepaint) {
    Press(overlay, QPointF(300, 200));
    // Grow, shrink, cross the anchor in both axes, collapse to a dot, grow again.
    const std::vector<QPointF> path = {{310, 205}, {500, 400}, {420, 260}, {250, 120}, {301, 450},
                                       {300, 200}, {100, 300}, {299.5, 200.5}, {450, 350}};
    for (const QPointF& to : path) {
        Move(overlay, to);
        // Taken before FullRepaint, so it shows what the band's own repaint left behind.
        const QImage shown = OnScreen();
        ASSERT_EQ(shown, FullRepaint()) << "after moving to " << to.x() << "," << to.y();
    }
    // The band is really there, in red 192, with the picture inside and outside it.
    const QImage shown = OnScreen();
    // The last move spans (300, 200) to (450, 350). On the left edge at x = 300, column 299 is
    // still line while 297 and 302 show the picture, so the line is at most four columns wide, 298
    // to 301.
    EXPECT_EQ(shown.pixel(300, 200), qRgb(192, 0, 0));
    EXPECT_EQ(shown.pixel(450, 350), qRgb(192, 0, 0));
    EXPECT_EQ(shown.pixel(299, 275), qRgb(192, 0, 0));
    EXPECT_EQ(shown.pixel(302, 275), FrozenColour(302, 275));
    EXPECT_EQ(shown.pixel(297, 275), FrozenColour(297, 275));
}

TEST_F(Overlay, ReleaseCutsTheAreaOnceWithoutTheBand) {
    Press(overlay, QPointF(10, 20));
    Move(overlay, QPointF(60, 50));
    Move(overlay, QPointF(110, 70));
    Release(overlay, QPointF(110, 70));

    const std::vector<std::string> expected = {"preview", "holder",
                                               "sound", "restore", "show main"};
    EXPECT_EQ(host.calls, expected);
    // The far edge is left out: 110 - 10 = 100 by 70 - 20 = 50. Asserted, since the loops below
    // read that many pixels.
    ASSERT_EQ(host.preview.PixelWidth(), 100);
    ASSERT_EQ(host.preview.PixelHeight(), 50);
    EXPECT_TRUE(host.holder.SharesWith(host.preview));  // one picture, not two copies
    // Pixel (0, 0) comes from screen point (10, 20); any red left by the band would differ from
    // FrozenColour.
    for (const Picture* picture : {&host.preview, &host.holder})
        for (int y = 0; y < 50; ++y)
            for (int x = 0; x < 100; ++x)
                ASSERT_EQ(PixelOf(*picture, x, y), FrozenColour(10 + x, 20 + y)) << x << "," << y;
    EXPECT_FALSE(overlay.isVisible());
    EXPECT_TRUE(overlay.GetPicture().IsEmpty());  // the frozen screen is let go
}

class DragDirection : public Overlay, public testing::WithParamInterface<std::pair<QPointF, QPointF>> {};

TEST_P(DragDirection, CapturesTheSameRectangle) {
    // Each pair names opposite corners of the same area, 20 to 100 by 30 to 70, so the result is
    // 80 x 40 and its last pixel (79, 39) is screen point (99, 69).
    const auto [from, to] = GetParam();
    Press(overlay, from);
    Move(overlay, to);
    Release(overlay, to);
    ASSERT_EQ(host.preview.PixelWidth(), 80);
    ASSERT_EQ(host.preview.PixelHeight(), 40);
    EXPECT_EQ(PixelOf(host.preview, 0, 0), FrozenColour(20, 30));
    EXPECT_EQ(PixelOf(host.preview, 79, 39), FrozenColour(99, 69));
}

INSTANTIATE_TEST_SUITE_P(FourWays, DragDirection,
                         testing::Values(std::pair{QPointF(20, 30), QPointF(100, 70)},
                                         std::pair{QPointF(100, 70), QPointF(20, 30)},
                                         std::pair{QPointF(100, 30), QPointF(20, 70)},
                                         std::pair{QPointF(20, 70), QPointF(100, 30)}));

TEST_F(Overlay, MovesWithMoreThanTheLeftButtonLeaveTheBandAlone) {
    Press(overlay, QPointF(50, 50));
    Move(overlay, QPointF(150, 120));
    const QImage before = OnScreen();
    // Left with right, right alone and no button at all: each must be ignored, so the corner stays
    // at (150, 120) from the last move with only the left button.
    Move(overlay, QPointF(250, 220), Qt::LeftButton | Qt::RightButton);
    Move(overlay, QPointF(260, 230), Qt::RightButton);
    Move(overlay, QPointF(270, 240), Qt::NoButton);
    EXPECT_EQ(OnScreen(), before);
    EXPECT_EQ(overlay.Selection().LastX, 150);
    EXPECT_EQ(overlay.Selection().LastY, 120);
}

// The ways out of a selection: each closes the overlay, brings the main
// window back and captures nothing; the selection values stay as they were.
struct CancelCase {
    const char* name;
    std::function<void(QWidget&)> act;
};

class CancelledSelection : public Overlay, public testing::WithParamInterface<CancelCase> {};

TEST_P(CancelledSelection, CapturesNothingAndKeepsTheSelectionValues) {
    // A selection before this one left its anchor and corner.
    Press(overlay, QPointF(100, 100));
    Move(overlay, QPointF(140, 130));
    Release(overlay, QPointF(140, 130));
    host.calls.clear();
    host.preview = Picture();
    // The release let the frozen picture go, so the overlay needs a new one before it shows again.
    overlay.SetPicture(FrozenDesktop());
    overlay.show();

    GetParam().act(overlay);
    const std::vector<std::string> expected = {"cancelled", "restore", "show main"};
    EXPECT_EQ(host.calls, expected);
    EXPECT_EQ(host.preview.Handle(), 0u);
    EXPECT_FALSE(overlay.isVisible());
    // The first selection's values must survive even the cases that press and drag elsewhere, such
    // as from (10, 10) to (200, 150).
    EXPECT_EQ(overlay.Selection().AnchorX, 100);
    EXPECT_EQ(overlay.Selection().AnchorY, 100);
    EXPECT_EQ(overlay.Selection().LastX, 140);
    EXPECT_EQ(overlay.Selection().LastY, 130);
}

INSTANTIATE_TEST_SUITE_P(
    WaysOut, CancelledSelection,
    testing::Values(CancelCase{"Escape", [](QWidget& w) { Key(w, Qt::Key_Escape); }},
                    CancelCase{"EscapeWhileDragging",
                               [](QWidget& w) {
                                   // The key must also end a selection with a band already drawn
                                   // and the button still down.
                                   Press(w, QPointF(10, 10));
                                   Move(w, QPointF(200, 150));
                                   Key(w, Qt::Key_Escape);
                               }},
                    CancelCase{"RightClickBeforeAnyDrag",
                               [](QWidget& w) {
                                   // The point lies away from the old anchor (100, 100), so a
                                   // capture from there would give an area; a right click with no
                                   // drag must cancel instead.
                                   Press(w, QPointF(200, 200), Qt::RightButton);
                                   Release(w, QPointF(200, 200), Qt::RightButton);
                               }},
                    CancelCase{"ClickWithoutMovement",
                               [](QWidget& w) {
                                   Press(w, QPointF(40, 40));
                                   Release(w, QPointF(40, 40));
                               }},
                    CancelCase{"DragBackToTheAnchor",
                               [](QWidget& w) {
                                   Press(w, QPointF(40, 40));
                                   Move(w, QPointF(90, 90));
                                   // The pointer has moved, yet ends where it began: the empty
                                   // area decides, not whether a drag took place.
                                   Move(w, QPointF(40, 40));
                                   Release(w, QPointF(40, 40));
                               }}),
    [](const testing::TestParamInfo<CancelCase>& info) { return std::string(info.param.name); });

TEST_F(Overlay, OtherKeysDoNotEndTheSelection) {
    Key(overlay, Qt::Key_Return);
    Key(overlay, Qt::Key_Space);
    EXPECT_TRUE(overlay.isVisible());
    EXPECT_TRUE(host.calls.empty());
}

TEST_F(Overlay, RightReleaseDuringADragAndMiddleClickCaptureFromTheAnchor) {
    // The right button pressed and released while the left one drags ends
    // the selection at the release point.
    Press(overlay, QPointF(100, 100));
    Move(overlay, QPointF(120, 110));
    Press(overlay, QPointF(120, 110), Qt::RightButton);
    // The release lies 20 pixels beyond the last move in both axes; 140 - 100 = 40 by 130 - 100 =
    // 30 shows that its own point counts and that the right press left the anchor alone.
    Release(overlay, QPointF(140, 130), Qt::RightButton);
    EXPECT_EQ(host.preview.PixelWidth(), 40);
    EXPECT_EQ(host.preview.PixelHeight(), 30);
    EXPECT_EQ(PixelOf(host.preview, 0, 0), FrozenColour(100, 100));

    // A middle click without a left press captures from the last anchor.
    overlay.SetPicture(FrozenDesktop());
    overlay.show();
    // The anchor is still (100, 100), now the far corner: 100 - 90 = 10 by 100 - 80 = 20, with the
    // release point at the top left.
    Release(overlay, QPointF(90, 80), Qt::MiddleButton);
    EXPECT_EQ(host.preview.PixelWidth(), 10);
    EXPECT_EQ(host.preview.PixelHeight(), 20);
    EXPECT_EQ(PixelOf(host.preview, 0, 0), FrozenColour(90, 80));
}

}  // namespace
}  // namespace qsc
