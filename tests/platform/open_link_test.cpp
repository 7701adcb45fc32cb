// OpenWithDesktop against a fake opener first on PATH: web and mail addresses
// and existing files reach it as one unchanged argument, never through a
// shell; other schemes, missing files and a missing or broken opener are
// refused with their outcome and run nothing.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>

#include "platform/shell/open_link.h"
#include "support/fake_opener.h"

namespace qsc {
namespace {

using test::FakeOpener;

struct LinkCase {
    const char* address;  // "%DIR%" stands for a folder holding the file "notes.txt"
    OpenOutcome outcome;
    const char* passed = nullptr;  // what the opener gets, when not the address itself
};

void PrintTo(const LinkCase& c, std::ostream* os) { *os << c.address; }

class HandOver : public testing::TestWithParam<LinkCase> {
protected:
    void SetUp() override {
        QFile file(dir_.filePath("notes.txt"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QString Expand(const char* text) const { return QString::fromUtf8(text).replace("%DIR%", dir_.path()); }

    QTemporaryDir dir_;
};

TEST_P(HandOver, PassesTheAddressAsOneArgumentOrRunsNothing) {
    FakeOpener opener;
    const bool started = GetParam().outcome == OpenOutcome::Started;
    EXPECT_EQ(OpenWithDesktop(Expand(GetParam().address)), GetParam().outcome);
    // A marker address opened afterwards: the opener runs detached, so the
    // two calls may be recorded in either order. A refused address runs
    // nothing, and the marker is then the only call.
    const QString marker = "https://marker.example/";
    ASSERT_EQ(OpenWithDesktop(marker), OpenOutcome::Started);
    std::vector<QStringList> calls = opener.WaitForCalls(started ? 2 : 1);
    std::vector<QStringList> expected = {{marker}};
    if (started) expected.push_back({Expand(GetParam().passed ? GetParam().passed : GetParam().address)});
    std::sort(calls.begin(), calls.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(calls, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, HandOver,
    testing::Values(
        LinkCase{"https://www.example.com/index.php?option=com_user&task=register", OpenOutcome::Started},
        LinkCase{"http://www.example.com/", OpenOutcome::Started},
        LinkCase{"HTTPS://www.example.com/", OpenOutcome::Started, "https://www.example.com/"},
        LinkCase{"mailto:someone@example.com", OpenOutcome::Started},
        // A shell would run the substitution and split at the spaces and ';'.
        LinkCase{"https://example.com/a;b $(touch %DIR%/ran) 'q' \"d\" `touch %DIR%/ran`&x|y>%DIR%/out",
                 OpenOutcome::Started},
        LinkCase{"file://%DIR%/notes.txt", OpenOutcome::Started},
        LinkCase{"%DIR%/notes.txt", OpenOutcome::Started},
        LinkCase{"file://%DIR%/missing.txt", OpenOutcome::NotFound},
        LinkCase{"%DIR%/missing.txt", OpenOutcome::NotFound},
        LinkCase{"--help", OpenOutcome::NotFound},
        LinkCase{"", OpenOutcome::NotFound},
        LinkCase{"https://", OpenOutcome::NotFound},
        LinkCase{"mailto:", OpenOutcome::NotFound},
        LinkCase{"javascript:alert(1)", OpenOutcome::NoHandler},
        LinkCase{"ftp://example.com/", OpenOutcome::NoHandler},
        LinkCase{"smb://server/share", OpenOutcome::NoHandler}));

TEST(HandOver, ShellCharactersRunNothing) {
    QTemporaryDir dir;
    FakeOpener opener;
    const QString address = "https://example.com/$(touch " + dir.path() + "/ran);touch " + dir.path() + "/ran";
    ASSERT_EQ(OpenWithDesktop(address), OpenOutcome::Started);
    ASSERT_EQ(opener.WaitForCalls(1).size(), 1u);
    EXPECT_FALSE(QFile::exists(dir.path() + "/ran"));
}

TEST(HandOver, ARelativePathReachesTheOpenerAbsolute) {
    QTemporaryDir dir;
    QFile(dir.filePath("-notes.txt")).open(QIODevice::WriteOnly);
    const QString before = QDir::currentPath();
    QDir::setCurrent(dir.path());
    FakeOpener opener;
    const OpenOutcome outcome = OpenWithDesktop("-notes.txt");
    QDir::setCurrent(before);
    ASSERT_EQ(outcome, OpenOutcome::Started);
    EXPECT_EQ(opener.WaitForCalls(1), (std::vector<QStringList>{{dir.filePath("-notes.txt")}}));
}

TEST(HandOver, WithoutAWorkingOpenerNothingStarts) {
    {
        FakeOpener broken(FakeOpener::Kind::Broken);
        EXPECT_EQ(OpenWithDesktop("https://www.example.com/"), OpenOutcome::CannotStart);
    }
    FakeOpener absent(FakeOpener::Kind::Absent);
    EXPECT_EQ(OpenWithDesktop("https://www.example.com/"), OpenOutcome::NoHandler);
}

}  // namespace
}  // namespace qsc
