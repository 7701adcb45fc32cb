// The portal's Screenshot request against a stand-in portal on a private bus:
// each way the desktop can answer (a picture, the user cancelling, a refusal,
// a failed call, no answer at all, no portal) gives its own outcome, and the
// request carries the handle_token and the interactive choice.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include "capture/portal/portal_file.h"
#include "capture/portal/portal_screenshot.h"
#include "support/private_bus.h"

namespace qsc {
namespace {

using namespace std::chrono_literals;

class PortalScreenshotTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        picture_ = folder_.filePath(QStringLiteral("picture.png"));
        QImage image(24, 16, QImage::Format_RGB32);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 24; ++x) image.setPixel(x, y, qRgb(x * 10, y * 15, 77));
        ASSERT_TRUE(image.save(picture_, "PNG"));
        log_ = folder_.filePath(QStringLiteral("portal.log"));
    }

    // Starts the stand-in portal with the behaviour and extra arguments.
    std::unique_ptr<test::StandInPortal> Portal(const QString& behaviour, QStringList extra = {}) {
        QStringList arguments{QStringLiteral("screenshot"), behaviour, QStringLiteral("--file"), picture_,
                              QStringLiteral("--log"), log_};
        arguments << extra;
        auto portal = std::make_unique<test::StandInPortal>(arguments);
        EXPECT_TRUE(portal->Start());
        return portal;
    }

    QStringList LogLines() const {
        QFile log(log_);
        if (!log.open(QIODevice::ReadOnly)) return {};
        return QString::fromUtf8(log.readAll()).split('\n', Qt::SkipEmptyParts);
    }

    QTemporaryDir folder_;
    QString picture_;
    QString log_;
};

// Records what the user would see, and gives up at once when told to.
class RecordingNotice final : public SlowAnswerNotice {
public:
    explicit RecordingNotice(bool cancelWhenShown) : cancelWhenShown_(cancelWhenShown) {}
    void Show(std::function<void()> cancel) override {
        ++shows;
        if (cancelWhenShown_) cancel();
    }
    void Hide() override { ++hides; }
    int shows = 0;
    int hides = 0;

private:
    bool cancelWhenShown_;
};

struct AnswerCase {
    const char* behaviour;
    PortalScreenshotOutcome outcome;
    bool detail;  // the bus's own words come along (a raw answer code never does)
};

class PortalAnswer : public PortalScreenshotTest, public testing::WithParamInterface<AnswerCase> {};

TEST_P(PortalAnswer, GivesItsOutcomeAndNoFileUnlessTaken) {
    auto portal = Portal(QString::fromLatin1(GetParam().behaviour));
    const PortalScreenshot shot = TakePortalScreenshot({false, 10s});
    EXPECT_EQ(shot.outcome, GetParam().outcome);
    if (GetParam().outcome == PortalScreenshotOutcome::Taken) {
        EXPECT_TRUE(QFile::exists(shot.file));
        EXPECT_TRUE(shot.detail.isEmpty());
        QFile::remove(shot.file);
    } else {
        EXPECT_TRUE(shot.file.isEmpty());
    }
    EXPECT_EQ(shot.detail.isEmpty(), !GetParam().detail) << shot.detail.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Answers, PortalAnswer,
    testing::Values(AnswerCase{"picture", PortalScreenshotOutcome::Taken, false},
                    AnswerCase{"cancel", PortalScreenshotOutcome::Cancelled, false},
                    AnswerCase{"refuse", PortalScreenshotOutcome::Refused, false},
                    AnswerCase{"error", PortalScreenshotOutcome::Refused, true}));

// A portal that takes the call and never answers (a stopped process): the
// notice shows once the answer is late, and giving up there ends the wait at
// once, long before the time limit, asked for the window's picker or not.
TEST_F(PortalScreenshotTest, AFrozenPortalShowsTheNoticeAndTheUserCanGiveUp) {
    auto portal = Portal(QStringLiteral("frozen"));
    for (const bool interactive : {false, true}) {
        RecordingNotice notice(true);
        QElapsedTimer waited;
        waited.start();
        const PortalScreenshot shot = TakePortalScreenshot({interactive, 60s, &notice});
        EXPECT_EQ(shot.outcome, PortalScreenshotOutcome::Cancelled) << interactive;
        EXPECT_LT(waited.elapsed(), 30000) << interactive;
        EXPECT_EQ(notice.shows, 1) << interactive;
        EXPECT_EQ(notice.hides, 1) << interactive;
    }
}

// Without a notice (the command line) a frozen portal ends at the time limit,
// the version query for the picker included.
TEST_F(PortalScreenshotTest, AFrozenPortalTimesOutWithoutANotice) {
    auto portal = Portal(QStringLiteral("frozen"));
    for (const bool interactive : {false, true}) {
        const PortalScreenshot shot = TakePortalScreenshot({interactive, 400ms});
        EXPECT_EQ(shot.outcome, PortalScreenshotOutcome::TimedOut) << interactive;
        EXPECT_TRUE(shot.detail.contains(QStringLiteral("0.4 seconds"))) << shot.detail.toStdString();
    }
}

// A slow answer shows the notice and still brings the picture; while the
// desktop's picker asks the user, the notice does not show at all.
TEST_F(PortalScreenshotTest, ASlowAnswerStillCountsAndThePickerIsNotInterrupted) {
    auto portal = Portal(QStringLiteral("picture"), {QStringLiteral("--delay"), QStringLiteral("1800")});
    for (const bool interactive : {false, true}) {
        RecordingNotice notice(false);
        const PortalScreenshot shot = TakePortalScreenshot({interactive, 20s, &notice});
        ASSERT_EQ(shot.outcome, PortalScreenshotOutcome::Taken) << interactive;
        QFile::remove(shot.file);
        EXPECT_EQ(notice.shows, interactive ? 0 : 1) << interactive;
        EXPECT_EQ(notice.hides, notice.shows) << interactive;
    }
}

TEST_F(PortalScreenshotTest, WithoutAPortalSaysSo) {
    const PortalScreenshot shot = TakePortalScreenshot({false, 10s});
    EXPECT_EQ(shot.outcome, PortalScreenshotOutcome::NoPortal);
    EXPECT_FALSE(shot.detail.isEmpty());
    EXPECT_EQ(PortalScreenshotVersion(), 0u);
}

TEST_F(PortalScreenshotTest, APortalThatNeverAnswersTimesOutAndTheRequestIsClosed) {
    auto portal = Portal(QStringLiteral("silent"));
    const PortalScreenshot shot = TakePortalScreenshot({false, 300ms});
    EXPECT_EQ(shot.outcome, PortalScreenshotOutcome::TimedOut);
    EXPECT_TRUE(shot.detail.contains(QStringLiteral("0.3 seconds"))) << shot.detail.toStdString();
    // The Close reaches the portal at the path it gave the request.
    for (int i = 0; i < 100 && LogLines().size() < 2; ++i) QThread::msleep(20);
    const QStringList lines = LogLines();
    ASSERT_EQ(lines.size(), 2) << lines.join('|').toStdString();
    const QString token = lines[0].section(QStringLiteral("token="), 1);
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("Close /org/freedesktop/portal/desktop/request/")));
    EXPECT_TRUE(lines[1].endsWith('/' + token));
}

TEST_F(PortalScreenshotTest, TheRequestCarriesAFreshTokenAndTheInteractiveChoice) {
    auto portal = Portal(QStringLiteral("cancel"));
    TakePortalScreenshot({false, 10s});
    TakePortalScreenshot({true, 10s});
    const QStringList lines = LogLines();
    ASSERT_EQ(lines.size(), 2);
    const QRegularExpression line(QStringLiteral("^Screenshot interactive=(true|false) token=([A-Za-z0-9_]+)$"));
    const auto first = line.match(lines[0]);
    const auto second = line.match(lines[1]);
    ASSERT_TRUE(first.hasMatch()) << lines[0].toStdString();
    ASSERT_TRUE(second.hasMatch()) << lines[1].toStdString();
    EXPECT_EQ(first.captured(1), QStringLiteral("false"));
    EXPECT_EQ(second.captured(1), QStringLiteral("true"));
    EXPECT_NE(first.captured(2), second.captured(2));
}

TEST_F(PortalScreenshotTest, ReportsThePortalsVersion) {
    {
        auto portal = Portal(QStringLiteral("cancel"), {QStringLiteral("--version"), QStringLiteral("1")});
        EXPECT_EQ(PortalScreenshotVersion(), 1u);
    }
    auto portal = Portal(QStringLiteral("cancel"), {QStringLiteral("--version"), QStringLiteral("2")});
    EXPECT_EQ(PortalScreenshotVersion(), 2u);
}

TEST_F(PortalScreenshotTest, ThePictureIsReadAndTheTemporaryCopyRemoved) {
    auto portal = Portal(QStringLiteral("picture"));
    const PortalScreenshot shot = TakePortalScreenshot({false, 10s});
    ASSERT_EQ(shot.outcome, PortalScreenshotOutcome::Taken);
    ASSERT_TRUE(IsTemporaryPlace(shot.file));
    const DecodedImage decoded = TakeOverPortalFile(shot.file);
    ASSERT_TRUE(decoded.error.isEmpty()) << decoded.error.toStdString();
    EXPECT_EQ(decoded.bitmap.width, 24);
    EXPECT_EQ(decoded.bitmap.height, 16);
    EXPECT_FALSE(QFile::exists(shot.file));
}

}  // namespace
}  // namespace qsc
