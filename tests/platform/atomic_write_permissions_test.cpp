// Who may read a saved file, and whose it is: the new contents are this
// user's alone until they are complete; a replaced file keeps its owner and
// group (where this user may set them) and its permissions, except the bits
// that make a program run as someone else; in a shared sticky folder another
// user's file is not replaced, so it cannot hand this user's picture over.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/image_io/atomic_write.h"
#include "support/file_contents.h"

namespace qsc {
namespace {

using test::WriteRaw;

constexpr uid_t kNobody = 65534;
constexpr uid_t kFolderOwner = 4321;

struct stat StatOf(const QString& path) {
    struct stat info {};
    EXPECT_EQ(stat(QFile::encodeName(path).constData(), &info), 0) << path.toStdString();
    return info;
}

// The permissions of every file in the folder other than the target, seen
// while the writer is in the middle of its contents.
TEST(AtomicWritePermissions, NewContentsAreThisUsersAloneWhileTheyAreWritten) {
    const struct {
        const char* what;
        mode_t umask;
        int oldMode;  // -1: no file yet
        mode_t finalMode;
    } cases[] = {
        {"a new file, umask 022", 022, -1, 0644},
        {"a new file, umask 0", 0, -1, 0666},
        {"replacing a 0600 file", 022, 0600, 0600},
        {"replacing a 0644 file", 077, 0644, 0644},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("secret.bmp"));
        if (c.oldMode >= 0) {
            WriteRaw(path, "old secret");
            ASSERT_EQ(chmod(QFile::encodeName(path).constData(), static_cast<mode_t>(c.oldMode)), 0);
        }
        QList<mode_t> seen;
        const mode_t mask = umask(c.umask);
        const QString error = WriteFileAtomically(path, [&](QIODevice& device) {
            device.write("first half");
            const QFileInfoList entries = QDir(dir.path()).entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
            for (const QFileInfo& entry : entries)
                if (entry.fileName() != QStringLiteral("secret.bmp"))
                    seen += StatOf(entry.filePath()).st_mode & 07777;
            return device.write(" second half") == 12;
        });
        umask(mask);
        ASSERT_EQ(error, QString());
        ASSERT_EQ(seen.size(), 1) << "one file beside the target while it is written";
        EXPECT_EQ(seen[0] & 077, 0u) << "the file being written is open to others: " << std::oct << seen[0];
        EXPECT_EQ(StatOf(path).st_mode & 07777, c.finalMode);
    }
}

TEST(AtomicWritePermissions, AReplacedFileKeepsItsOwnerGroupAndModeButNoSpecialBits) {
    if (geteuid() != 0) GTEST_SKIP() << "only root can give files to other users";
    const struct {
        mode_t oldMode;
        mode_t newMode;
    } cases[] = {
        {0640, 0640}, {0604, 0604}, {04755, 0755}, {02755, 0755}, {01755, 0755}, {06777, 0777}, {02640, 0640},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.oldMode));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("users.bmp"));
        WriteRaw(path, "the user's picture");
        const QByteArray native = QFile::encodeName(path);
        ASSERT_EQ(chown(native.constData(), 1234, 5678), 0);
        ASSERT_EQ(chmod(native.constData(), c.oldMode), 0);
        ASSERT_EQ(WriteFileAtomically(path, "new picture"), QString());
        const struct stat after = StatOf(path);
        EXPECT_EQ(after.st_uid, 1234u);
        EXPECT_EQ(after.st_gid, 5678u);
        EXPECT_EQ(after.st_mode & 07777, c.newMode);
    }
}

// A user who may write a file but is not in its group cannot give the new
// file that group; the group the file then has gets no more than everyone
// else had on the old one.
TEST(AtomicWritePermissions, AGroupThatCannotBeKeptGetsNoMoreThanOthers) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root to act as another user";
    QTemporaryDir dir;
    ASSERT_EQ(chmod(QFile::encodeName(dir.path()).constData(), 0777), 0);
    const QString path = dir.filePath(QStringLiteral("shared.bmp"));
    WriteRaw(path, "old");
    const QByteArray native = QFile::encodeName(path);
    ASSERT_EQ(chown(native.constData(), kNobody, 0), 0);  // nobody's file in root's group
    ASSERT_EQ(chmod(native.constData(), 0664), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0) _exit(3);
        _exit(WriteFileAtomically(path, "new").isEmpty() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);
    const struct stat after = StatOf(path);
    EXPECT_EQ(after.st_uid, kNobody);
    EXPECT_EQ(after.st_gid, kNobody);
    EXPECT_EQ(after.st_mode & 07777, 0644u);
}

// A file planted under the target's name in /tmp by another user would,
// replaced, keep that user as its owner, who could then read the picture:
// the writer follows the rule the kernel applies with
// fs.protected_regular=1, whatever the machine's setting. In a folder that is
// sticky and writable by everyone, a file owned by neither this user nor the
// folder's owner is not replaced; a dated name takes the next free number
// instead, leaving the file alone.
TEST(AtomicWritePermissions, AnotherUsersFileInASharedStickyFolderIsNotReplaced) {
    if (geteuid() != 0) GTEST_SKIP() << "only root can give files to other users";
    const struct {
        const char* what;
        mode_t folderMode;
        uid_t folderOwner;
        uid_t fileOwner;
        WhenNameTaken whenTaken;
        bool replaced;
    } cases[] = {
        {"another user's file, sticky shared folder", 01777, 0, kNobody, WhenNameTaken::Replace, false},
        {"another user's file, sticky shared folder of a third", 01777, kFolderOwner, kNobody,
         WhenNameTaken::Replace, false},
        {"the folder owner's file, sticky shared folder", 01777, kFolderOwner, kFolderOwner, WhenNameTaken::Replace,
         true},
        {"this user's file, sticky shared folder of another", 01777, kFolderOwner, 0, WhenNameTaken::Replace, true},
        {"another user's file, shared folder without sticky bit", 0777, 0, kNobody, WhenNameTaken::Replace, true},
        {"another user's file, sticky folder only its owner writes", 01755, 0, kNobody, WhenNameTaken::Replace, true},
        {"another user's file under a dated name: the next number", 01777, 0, kNobody, WhenNameTaken::Number, false},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir base;
        const QString shared = base.filePath(QStringLiteral("shared%1").arg(n++));
        ASSERT_TRUE(QDir().mkdir(shared));
        const QString path = shared + QStringLiteral("/shot.png");
        WriteRaw(path, "planted");
        const QByteArray native = QFile::encodeName(path);
        ASSERT_EQ(chown(native.constData(), c.fileOwner, c.fileOwner), 0);
        ASSERT_EQ(chmod(native.constData(), 0666), 0);
        ASSERT_EQ(chown(QFile::encodeName(shared).constData(), c.folderOwner, c.folderOwner), 0);
        ASSERT_EQ(chmod(QFile::encodeName(shared).constData(), c.folderMode), 0);

        const QString checked = CheckFileCanBeWritten(path, c.whenTaken);
        const QString error = WriteFileAtomically(path, "picture", c.whenTaken);
        EXPECT_EQ(checked, error) << "the early check and the write agree";
        const struct stat after = StatOf(path);
        if (c.replaced) {
            EXPECT_EQ(error, QString());
            EXPECT_EQ(test::ReadAll(path), QByteArray("picture"));
            EXPECT_EQ(after.st_uid, c.fileOwner) << "a replaced file keeps its owner";
        } else if (c.whenTaken == WhenNameTaken::Number) {
            EXPECT_EQ(error, QString());
            EXPECT_EQ(test::ReadAll(path), QByteArray("planted"));
            EXPECT_EQ(after.st_uid, c.fileOwner);
            const QString numbered = shared + QStringLiteral("/shot-2.png");
            EXPECT_EQ(test::ReadAll(numbered), QByteArray("picture"));
            EXPECT_EQ(StatOf(numbered).st_uid, 0u) << "the picture is this user's";
        } else {
            EXPECT_TRUE(error.contains(QStringLiteral("another user's file"))) << error.toStdString();
            EXPECT_EQ(test::ReadAll(path), QByteArray("planted"));
            EXPECT_EQ(after.st_uid, c.fileOwner);
            EXPECT_EQ(QDir(shared).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(), 1)
                << "nothing is left in the shared folder";
        }
    }
}

}  // namespace
}  // namespace qsc
