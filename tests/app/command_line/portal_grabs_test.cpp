// The command line's captures through the desktop portal, against a grabber
// that stands in for it: each request asks the portal for what it should
// (the picker for --window, one whole picture otherwise), an area is exactly
// its rectangle of the whole picture, the interactive selection runs over
// that picture, and whatever the portal cannot give fails with its reason.
#include <gtest/gtest.h>

#include "app/command_line/portal_grabs.h"

namespace qsc {
namespace {

// Each pixel holds x * 1000 + y, so its value tells where it came from: column 5, row 7 gives
// 5007. No two pixels are equal as long as the height stays within 1000.
Picture Pattern(int width, int height) {
    Bitmap bitmap = Bitmap::Allocate(width, height, 32);
    for (int y = 0; y < height; ++y) {
        // The row offset is counted in bytes and added before the cast to 32-bit pixels, so a row
        // longer than its pixels is still stepped over correctly.
        auto* row = reinterpret_cast<uint32_t*>(bitmap.bits.data() + static_cast<size_t>(y) * bitmap.bytesPerLine);
        for (int x = 0; x < width; ++x) row[x] = static_cast<uint32_t>(x * 1000 + y);
    }
    return Picture::Own(std::move(bitmap), {}, 96, 96);
}

// Finds the row as Pattern does and checks no bounds, so x and y must lie inside the picture.
uint32_t PixelAt(const Picture& picture, int x, int y) {
    const Bitmap& bitmap = picture.Pixels();
    return reinterpret_cast<const uint32_t*>(bitmap.bits.data() + static_cast<size_t>(y) * bitmap.bytesPerLine)[x];
}

// Each grab adds its own word to the same string and returns the same answer, so a test sees which
// grabs ran, in what order and how often. The callback passed to the window grab is ignored.
class StandInPortal final : public ScreenGrabber {
public:
    Grab Desktop() override {
        calls += "desktop ";
        return answer;
    }
    Grab AllMonitors() override {
        calls += "all ";
        return answer;
    }
    Grab ForegroundWindow(const std::function<void()>&) override {
        calls += "window ";
        return answer;
    }
    // By default a 64x40 picture with both texts empty, which counts as success; a test replaces
    // it to play a failure.
    Grab answer{Pattern(64, 40), {}, {}};
    std::string calls;
};

CaptureRequest Request(CaptureMode mode) {
    CaptureRequest request;
    request.mode = mode;
    return request;
}

// For requests that must not reach the selection: a call marks the test as failed but lets it run
// on, with an empty result.
const auto kNoSelection = [](const Picture&) -> std::optional<Picture> {
    ADD_FAILURE() << "no selection was asked for";
    return std::nullopt;
};

TEST(PortalGrabs, EachRequestAsksThePortalForWhatItShould) {
    struct Case {
        CaptureMode mode;
        const char* calls;
    };
    for (const Case& c : {Case{CaptureMode::Desktop, "desktop "}, Case{CaptureMode::ActiveWindow, "window "}}) {
        StandInPortal portal;
        const Capture capture = CaptureThroughPortal(Request(c.mode), portal, kNoSelection);
        ASSERT_EQ(capture.status, ExitStatus::Success) << capture.error.toStdString();
        // Sharing is stricter than equal pixels: the portal's own picture has to be passed
        // through.
        EXPECT_TRUE(capture.picture.SharesWith(portal.answer.picture));
        // The whole string is compared, so a second grab, as in "desktop desktop ", would fail
        // too.
        EXPECT_EQ(portal.calls, c.calls);
    }
}

TEST(PortalGrabs, AnAreaIsExactlyItsRectangleOfTheWholePictureCutAtItsEdge) {
    struct Case {
        Rect area;
        Rect expected;  // empty: the area lies outside
    };
    // The second area runs from 50 to 150 and 30 to 130; cut at 64x40 it leaves 14x10. The third
    // starts at -4, -3 and keeps 10 - 4 by 10 - 3, which is 6x7. The last begins at column 64, one
    // past the last column, so nothing is left.
    for (const Case& c : {Case{BoxRect(5, 7, 20, 10), BoxRect(5, 7, 20, 10)},
                          Case{BoxRect(50, 30, 100, 100), BoxRect(50, 30, 14, 10)},
                          Case{BoxRect(-4, -3, 10, 10), BoxRect(0, 0, 6, 7)},
                          Case{BoxRect(64, 0, 10, 10), Rect{}}}) {
        StandInPortal portal;
        CaptureRequest request = Request(CaptureMode::Area);
        request.area = c.area;
        const Capture capture = CaptureThroughPortal(request, portal, kNoSelection);
        if (c.expected.IsEmpty()) {
            EXPECT_EQ(capture.status, ExitStatus::Failed);
            EXPECT_TRUE(capture.error.contains(QStringLiteral("lies outside the screen (64x40)")))
                << capture.error.toStdString();
            continue;
        }
        ASSERT_EQ(capture.status, ExitStatus::Success) << capture.error.toStdString();
        // Both sizes are asserted before the loop, because PixelAt would read outside a smaller
        // picture.
        ASSERT_EQ(capture.picture.PixelWidth(), c.expected.Width());
        ASSERT_EQ(capture.picture.PixelHeight(), c.expected.Height());
        // Pixel (0, 0) of the capture must be the expected rectangle's corner: 5007 in the first
        // case, and 0 in the third, where the corner was moved to the screen's edge.
        for (int y = 0; y < c.expected.Height(); ++y)
            for (int x = 0; x < c.expected.Width(); ++x)
                ASSERT_EQ(PixelAt(capture.picture, x, y), PixelAt(portal.answer.picture, c.expected.left + x,
                                                                  c.expected.top + y))
                    << x << "," << y;
    }
}

TEST(PortalGrabs, TheSelectionRunsOverThePortalsPicture) {
    StandInPortal portal;
    const Picture chosen = Pattern(3, 2);
    const Capture capture =
        CaptureThroughPortal(Request(CaptureMode::InteractiveArea), portal, [&](const Picture& frozen) {
            EXPECT_TRUE(frozen.SharesWith(portal.answer.picture));
            return std::optional<Picture>(chosen);
        });
    ASSERT_EQ(capture.status, ExitStatus::Success);
    // The result is what the selection returned, not the picture it ran over.
    EXPECT_TRUE(capture.picture.SharesWith(chosen));
    // Checked before the second capture, which uses the same portal and would lengthen the string.
    EXPECT_EQ(portal.calls, "all ");

    // An empty optional from the selection means the user gave up, and is reported as a failure
    // with its own text.
    const Capture cancelled = CaptureThroughPortal(Request(CaptureMode::InteractiveArea), portal,
                                                   [](const Picture&) { return std::optional<Picture>(); });
    EXPECT_EQ(cancelled.status, ExitStatus::Failed);
    EXPECT_TRUE(cancelled.error.contains(QStringLiteral("cancelled"))) << cancelled.error.toStdString();
}

TEST(PortalGrabs, APortalProblemIsTheFailuresTextAndNoSelectionShows) {
    for (const CaptureMode mode :
         {CaptureMode::Desktop, CaptureMode::ActiveWindow, CaptureMode::Area, CaptureMode::InteractiveArea}) {
        StandInPortal portal;
        portal.answer = Grab{{}, QStringLiteral("Capture Image"), QStringLiteral("The desktop refused.")};
        CaptureRequest request = Request(mode);
        // A rectangle that fits the usual 64x40 picture, so the area itself gives no cause for
        // failure.
        request.area = BoxRect(0, 0, 5, 5);
        const Capture capture = CaptureThroughPortal(request, portal, kNoSelection);
        EXPECT_EQ(capture.status, ExitStatus::Failed);
        // Compared whole: the portal's text arrives with nothing added.
        EXPECT_EQ(capture.error, QStringLiteral("The desktop refused."));
        EXPECT_TRUE(capture.picture.IsEmpty());
    }
}

TEST(PortalGrabs, WhatThePortalCannotGiveIsRefusedBeforeAnyCapture) {
    // PortalRefusal looks at the request alone, so no grabber is needed here. An empty answer
    // means the request may go ahead.
    CaptureRequest monitor = Request(CaptureMode::Monitor);
    EXPECT_TRUE(PortalRefusal(monitor).startsWith(QStringLiteral("--screen is not available")));
    CaptureRequest pointer = Request(CaptureMode::Desktop);
    // The same mode without the pointer is accepted below, so this flag alone causes the refusal.
    pointer.pointer = true;
    EXPECT_TRUE(PortalRefusal(pointer).startsWith(QStringLiteral("--pointer is not available")));
    EXPECT_TRUE(PortalRefusal(Request(CaptureMode::Desktop)).isEmpty());
    EXPECT_TRUE(PortalRefusal(Request(CaptureMode::InteractiveArea)).isEmpty());
}

}  // namespace
}  // namespace qsc
