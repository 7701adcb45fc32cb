// The portal's picture file: read with the checked reader only when it is
// this user's own regular file, removed only when it was read as a picture
// and lies in a temporary place.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <functional>
#include <string>

#include "capture/portal/portal_file.h"

namespace qsc {
namespace {

QString SavePng(const QString& path) {
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(qRgb(10, 200, 30));
    EXPECT_TRUE(image.save(path, "PNG"));
    return path;
}

// A folder outside every temporary place, removed when it goes: a fresh one
// in the home folder (the build tree may itself lie below /tmp).
class LastingFolder {
public:
    LastingFolder() : dir_(QDir::homePath() + QStringLiteral("/.qsc-portal-file-test-XXXXXX")) {}
    QString Path() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
};

TEST(TemporaryPlace, TellsTemporaryFoldersFromLastingOnes) {
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    EXPECT_TRUE(IsTemporaryPlace(temp.filePath(QStringLiteral("out.png"))));
    EXPECT_TRUE(IsTemporaryPlace(QStringLiteral("/tmp/out.png")));
    EXPECT_TRUE(IsTemporaryPlace(QStringLiteral("/var/tmp/out.png")));
    const LastingFolder lasting;
    EXPECT_FALSE(IsTemporaryPlace(lasting.Path() + QStringLiteral("/out.png")));
    EXPECT_FALSE(IsTemporaryPlace(QStringLiteral("/tmpfoo/out.png")));
    EXPECT_FALSE(IsTemporaryPlace(QStringLiteral("/nonexistent-folder/out.png")));
    // A link in a temporary folder that leads to a lasting folder does not count.
    const QString link = temp.filePath(QStringLiteral("link"));
    ASSERT_TRUE(QFile::link(lasting.Path(), link));
    EXPECT_FALSE(IsTemporaryPlace(link + QStringLiteral("/out.png")));
}

TEST(PortalFile, ATemporaryFileIsReadThenRemoved) {
    QTemporaryDir temp;
    const QString path = SavePng(temp.filePath(QStringLiteral("shot.png")));
    const PortalPicture decoded = TakeOverPortalFile(path);
    ASSERT_TRUE(decoded.error.isEmpty()) << decoded.error.toStdString();
    EXPECT_EQ(decoded.bitmap.width, 8);
    EXPECT_EQ(decoded.bitmap.height, 6);
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(decoded.removalProblem.isEmpty()) << decoded.removalProblem.toStdString();
}

TEST(PortalFile, AFileInALastingPlaceIsReadAndKept) {
    const LastingFolder lasting;
    const QString path = SavePng(lasting.Path() + QStringLiteral("/kept.png"));
    const DecodedImage decoded = TakeOverPortalFile(path);
    EXPECT_TRUE(decoded.error.isEmpty());
    EXPECT_TRUE(QFile::exists(path));
}

TEST(PortalFile, ADamagedTemporaryFileIsRefusedAndKept) {
    QTemporaryDir temp;
    const QString path = SavePng(temp.filePath(QStringLiteral("cut.png")));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    file.resize(file.size() - 20);  // IEND and the end of the data are gone
    file.close();
    const PortalPicture decoded = TakeOverPortalFile(path);
    EXPECT_FALSE(decoded.error.isEmpty());
    EXPECT_EQ(decoded.bitmap.width, 0);
    // Not read as a picture: not known to be the portal's, so not removed.
    EXPECT_TRUE(QFile::exists(path));
}

// Whatever the portal names in a temporary folder that is not this user's
// own regular picture file is neither shown nor removed: the user's notes,
// the session's sockets, a pipe that would hold the read, a link into
// another place, another user's picture.
struct ForeignCase {
    const char* name;
    // Makes the object at `path`; false when this machine cannot (skipped).
    std::function<bool(const QString& path, const QString& folder)> make;
    const char* says;  // a part of the refusal; empty when the file is read but is no picture
};

class ForeignPortalFile : public testing::TestWithParam<ForeignCase> {};

TEST_P(ForeignPortalFile, IsRefusedAndLeftInPlace) {
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const QString path = temp.filePath(QStringLiteral("named-by-the-portal"));
    if (!GetParam().make(path, temp.path())) GTEST_SKIP() << "cannot make this here";
    struct stat before {};
    ASSERT_EQ(lstat(QFile::encodeName(path).constData(), &before), 0);

    const PortalPicture taken = TakeOverPortalFile(path);
    EXPECT_FALSE(taken.error.isEmpty());
    EXPECT_TRUE(taken.bitmap.bits.empty());
    EXPECT_TRUE(taken.error.contains(QLatin1String(GetParam().says))) << taken.error.toStdString();
    struct stat after {};
    ASSERT_EQ(lstat(QFile::encodeName(path).constData(), &after), 0) << "removed";
    EXPECT_EQ(after.st_ino, before.st_ino);
}

bool MakeText(const QString& path, const QString&) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write("the user's notes\n") > 0;
}

bool MakeSocket(const QString& path, const QString&) {
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    if (fd < 0 || name.size() >= static_cast<qsizetype>(sizeof address.sun_path)) return false;
    std::memcpy(address.sun_path, name.constData(), name.size());
    const bool bound = bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    close(fd);  // the socket's name stays in the folder
    return bound;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ForeignPortalFile,
    testing::Values(
        ForeignCase{"text_file", MakeText, "not a GIF"},
        ForeignCase{"socket", MakeSocket, "socket"},
        ForeignCase{"named_pipe",
                    [](const QString& path, const QString&) {
                        return mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
                    },
                    "named pipe"},
        ForeignCase{"folder", [](const QString& path, const QString&) { return QDir().mkdir(path); }, "folder"},
        ForeignCase{"link_to_a_picture",
                    [](const QString& path, const QString& folder) {
                        return QFile::link(SavePng(folder + QStringLiteral("/real.png")), path);
                    },
                    "symbolic link"},
        ForeignCase{"another_users_picture",
                    [](const QString& path, const QString&) {
                        // Only the superuser can give a file away.
                        if (geteuid() != 0) return false;
                        SavePng(path);
                        return chown(QFile::encodeName(path).constData(), 65534, 65534) == 0;
                    },
                    "another user"}),
    [](const auto& info) { return std::string(info.param.name); });

// Runs `check` in a child process as user and group `id` (when this is the
// superuser, who removes files from any folder); the child's exit status.
int RunAs(uid_t id, const std::function<int()>& check) {
    if (geteuid() != 0) return check();
    const pid_t child = fork();
    if (child == 0) {
        if (setgid(id) != 0 || setuid(id) != 0) _exit(90);
        _exit(check());
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) return 91;
    return WEXITSTATUS(status);
}

TEST(PortalFile, ARemovalThatFailsIsReportedWithThePicture) {
    // A folder the picture cannot be removed from: read-only to its owner,
    // who also owns the picture.
    QTemporaryDir temp;
    const QString path = SavePng(temp.filePath(QStringLiteral("shot.png")));
    const uid_t user = geteuid() == 0 ? 65534 : geteuid();
    const QByteArray folder = QFile::encodeName(temp.path());
    ASSERT_EQ(chown(folder.constData(), user, user), 0);
    ASSERT_EQ(chown(QFile::encodeName(path).constData(), user, user), 0);
    ASSERT_EQ(chmod(folder.constData(), 0500), 0);
    const int status = RunAs(user, [&] {
        const PortalPicture taken = TakeOverPortalFile(path);
        if (!taken.error.isEmpty() || taken.bitmap.width != 8) return 1;
        return taken.removalProblem.contains(QStringLiteral("Permission denied")) ? 0 : 2;
    });
    chmod(folder.constData(), 0700);
    EXPECT_EQ(status, 0) << "1: the picture was not read; 2: the failed removal was not reported";
    EXPECT_TRUE(QFile::exists(path));
}

}  // namespace
}  // namespace qsc
