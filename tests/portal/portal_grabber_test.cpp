// The portal grabber against the stand-in portal: a taken picture becomes a
// Picture of the file's pixels; "Active Window" asks the desktop's picker
// only where the portal offers one and otherwise says it is not available,
// without any screenshot; every failure is one sentence for one box.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "capture/portal/portal_grabber.h"
#include "support/private_bus.h"

namespace qsc {
namespace {

using namespace std::chrono_literals;

class PortalGrabberTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        picture_ = folder_.filePath(QStringLiteral("picture.png"));
        QImage image(30, 20, QImage::Format_RGB32);
        // Red depends on x alone (0 to 232) and green on y alone (255 down to 84), with no wrap
        // past a byte, so all 600 pixels differ and a shifted or swapped row cannot pass.
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 30; ++x) image.setPixel(x, y, qRgb(x * 8, 255 - y * 9, 40));
        ASSERT_TRUE(image.save(picture_, "PNG"));
        log_ = folder_.filePath(QStringLiteral("portal.log"));
    }

    std::unique_ptr<test::StandInPortal> Portal(const QString& behaviour, const QString& version = "2") {
        auto portal = std::make_unique<test::StandInPortal>(
            QStringList{QStringLiteral("screenshot"), behaviour, QStringLiteral("--file"), picture_,
                        QStringLiteral("--log"), log_, QStringLiteral("--version"), version});
        // EXPECT rather than ASSERT: a fatal gtest check returns without a value, which a function
        // returning the portal cannot do.
        EXPECT_TRUE(portal->Start());
        return portal;
    }

    QString Log() const {
        QFile log(log_);
        return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
    }

    QTemporaryDir folder_;
    QString picture_;
    QString log_;
};

TEST_F(PortalGrabberTest, DesktopIsThePortalsPictureAtItsPixels) {
    auto portal = Portal(QStringLiteral("picture"));
    PortalGrabber grabber(10s);
    const Grab grab = grabber.Desktop();
    ASSERT_TRUE(grab.Taken()) << grab.problem.toStdString();
    ASSERT_EQ(grab.picture.PixelWidth(), 30);
    ASSERT_EQ(grab.picture.PixelHeight(), 20);
    const QImage expected(picture_);
    const Bitmap& pixels = grab.picture.Pixels();
    for (int y = 0; y < 20; ++y) {
        // Rows are found by bytesPerLine, not by width times four, because a bitmap row may be
        // padded. The mask below leaves the top byte out, so only red, green and blue count.
        const auto* row = reinterpret_cast<const uint32_t*>(pixels.bits.data() + y * pixels.bytesPerLine);
        for (int x = 0; x < 30; ++x) ASSERT_EQ(row[x] & 0xFFFFFF, expected.pixel(x, y) & 0xFFFFFF) << x << "," << y;
    }
    EXPECT_TRUE(Log().contains(QStringLiteral("interactive=false")));
}

TEST_F(PortalGrabberTest, ActiveWindowUsesTheDesktopsPickerWhereOffered) {
    auto portal = Portal(QStringLiteral("picture"), QStringLiteral("2"));
    PortalGrabber grabber(10s);
    const Grab grab = grabber.ForegroundWindow({});
    EXPECT_TRUE(grab.Taken()) << grab.problem.toStdString();
    EXPECT_TRUE(Log().contains(QStringLiteral("interactive=true")));
}

TEST_F(PortalGrabberTest, ActiveWindowIsNotAvailableWithoutAPickerAndTakesNoPicture) {
    auto portal = Portal(QStringLiteral("picture"), QStringLiteral("1"));
    PortalGrabber grabber(10s);
    const Grab grab = grabber.ForegroundWindow({});
    EXPECT_FALSE(grab.Taken());
    EXPECT_TRUE(grab.picture.IsEmpty());
    EXPECT_TRUE(grab.problem.contains(QStringLiteral("not available on this desktop")));
    EXPECT_TRUE(Log().isEmpty()) << Log().toStdString();
}

struct ProblemCase {
    const char* behaviour;  // empty: no portal at all
    const char* says;
    bool cancelled;  // the user gave it up: the window shows no box
};

class PortalGrabberProblem : public PortalGrabberTest, public testing::WithParamInterface<ProblemCase> {};

TEST_P(PortalGrabberProblem, GivesNoPictureAndSaysWhy) {
    std::unique_ptr<test::StandInPortal> portal;
    // With no process the portal's bus name has no owner. The destructor of an earlier test's
    // portal waited for that name to go, so it cannot answer here.
    if (*GetParam().behaviour != '\0') portal = Portal(QString::fromLatin1(GetParam().behaviour));
    PortalGrabber grabber(400ms);
    const Grab grab = grabber.Desktop();
    EXPECT_FALSE(grab.Taken());
    EXPECT_TRUE(grab.picture.IsEmpty());
    EXPECT_EQ(grab.problemTitle, QStringLiteral("Capture Image"));
    EXPECT_TRUE(grab.problem.contains(QString::fromLatin1(GetParam().says))) << grab.problem.toStdString();
    EXPECT_EQ(grab.cancelled, GetParam().cancelled);
    EXPECT_FALSE(grab.problem.contains(QStringLiteral("(answer"))) << grab.problem.toStdString();
}

// "refuse" is a Response carrying 2 and "error" is a failed call without any Response; both must
// reach the user as the same sentence.
INSTANTIATE_TEST_SUITE_P(
    Problems, PortalGrabberProblem,
    testing::Values(ProblemCase{"", "no screenshot portal is running", false},
                    ProblemCase{"cancel", "The capture was cancelled.", true},
                    ProblemCase{"refuse", "The desktop refused to take the picture.", false},
                    ProblemCase{"error", "The desktop refused to take the picture.", false},
                    ProblemCase{"silent", "did not answer within 0.4 seconds", false}));

// The desktop's picker gives the same answer whether the user pressed Escape
// or the picker could not start: both are said, in words, without the code.
TEST_F(PortalGrabberTest, ARefusedWindowChoiceSaysWhatMayHaveHappened) {
    // The default version 2 offers the picker, so the refusal comes from the choice itself and
    // gets other words than the same answer to Desktop().
    auto portal = Portal(QStringLiteral("refuse"));
    PortalGrabber grabber(10s);
    const Grab grab = grabber.ForegroundWindow({});
    EXPECT_FALSE(grab.Taken());
    EXPECT_EQ(grab.problem.toStdString(),
              "No window was chosen: the choice was cancelled, or this desktop offers no way to choose a window.");
}

TEST_F(PortalGrabberTest, ADamagedPictureIsRefusedByTheCheckedReader) {
    QFile file(picture_);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    file.resize(file.size() / 2);
    file.close();
    auto portal = Portal(QStringLiteral("picture"));
    PortalGrabber grabber(10s);
    const Grab grab = grabber.Desktop();
    EXPECT_FALSE(grab.Taken());
    EXPECT_TRUE(grab.problem.contains(QStringLiteral("cannot be read"))) << grab.problem.toStdString();
}

}  // namespace
}  // namespace qsc
