// Saving through an atomic replace: success writes the whole contents; every
// failure reports what failed and leaves an existing file byte for byte; old
// contents are given up only after the new ones were synced to the disk.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <dlfcn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>

#include "platform/image_io/atomic_write.h"
#include "support/file_contents.h"

// Counts the syncs the writer asks for (and still syncs).
std::atomic<int> syncCalls{0};
extern "C" int fdatasync(int fd) {
    ++syncCalls;
    using Sync = int (*)(int);
    static const auto real = reinterpret_cast<Sync>(dlsym(RTLD_NEXT, "fdatasync"));
    return real(fd);
}

namespace qsc {
namespace {

using test::ReadAll;
using test::WriteRaw;

TEST(AtomicWrite, ReplacesAnExistingFileCompletely) {
    QTemporaryDir dir;
    const QString path = dir.filePath("picture.bmp");
    WriteRaw(path, QByteArray(5000, 'o'));
    EXPECT_TRUE(WriteFileAtomically(path, "new").isEmpty());
    EXPECT_EQ(ReadAll(path), QByteArray("new"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);  // no temporary file left behind
}

mode_t Permissions(const QString& path) {
    struct stat info {};
    return stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
}

TEST(AtomicWrite, AReplacedFileKeepsItsPermissionsAndANewOneFollowsTheUmask) {
    QTemporaryDir dir;
    const QString kept = dir.filePath("kept.bmp");
    WriteRaw(kept, "old");
    ASSERT_EQ(chmod(QFile::encodeName(kept).constData(), 0640), 0);
    EXPECT_TRUE(WriteFileAtomically(kept, "new").isEmpty());
    EXPECT_EQ(Permissions(kept), 0640u);

    const mode_t mask = umask(022);
    const QString fresh = dir.filePath("fresh.bmp");
    EXPECT_TRUE(WriteFileAtomically(fresh, "new").isEmpty());
    umask(mask);
    EXPECT_EQ(Permissions(fresh), 0644u);
}

// Old contents go only once the new ones are on the disk; a new file (or an
// empty one) has nothing to lose, and is not waited for.
TEST(AtomicWrite, SyncsBeforeReplacingContentsOnly) {
    QTemporaryDir dir;
    const QString path = dir.filePath("picture.bmp");
    syncCalls = 0;
    ASSERT_TRUE(WriteFileAtomically(path, "first").isEmpty());
    EXPECT_EQ(syncCalls, 0);
    ASSERT_TRUE(WriteFileAtomically(path, "second").isEmpty());
    EXPECT_EQ(syncCalls, 1);
    EXPECT_EQ(ReadAll(path), QByteArray("second"));
}

TEST(AtomicWrite, WritesThroughASymbolicLinkAndKeepsIt) {
    QTemporaryDir dir;
    const QString target = dir.filePath("real.bmp");
    const QString link = dir.filePath("link.bmp");
    WriteRaw(target, "old");
    ASSERT_TRUE(QFile::link(target, link));
    EXPECT_TRUE(WriteFileAtomically(link, "new").isEmpty());
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(ReadAll(target), QByteArray("new"));
}

// A failed write, a pipe where the file would go: nothing is replaced and
// nothing is left behind.
TEST(AtomicWrite, AFailedWriteAndAPipeLeaveEverythingAsItWas) {
    QTemporaryDir dir;
    const QString path = dir.filePath("kept.bmp");
    WriteRaw(path, "original");
    const QString failure = WriteFileAtomically(path, [](QIODevice& device) {
        device.write("half");
        return false;
    });
    EXPECT_FALSE(failure.isEmpty());
    EXPECT_EQ(ReadAll(path), QByteArray("original"));

    const QString pipe = dir.filePath("pipe.bmp");
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    EXPECT_FALSE(WriteFileAtomically(pipe, "x").isEmpty());
    struct stat info {};
    ASSERT_EQ(lstat(QFile::encodeName(pipe).constData(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::System).size(), 2);  // kept.bmp and the pipe
}

TEST(AtomicWrite, RefusesAFolderAndAMissingFolder) {
    QTemporaryDir dir;
    QDir(dir.path()).mkdir("folder.bmp");
    EXPECT_FALSE(WriteFileAtomically(dir.filePath("folder.bmp"), "x").isEmpty());
    EXPECT_TRUE(QFileInfo(dir.filePath("folder.bmp")).isDir());
    EXPECT_FALSE(WriteFileAtomically(dir.filePath("no/such/folder.bmp"), "x").isEmpty());
    EXPECT_FALSE(WriteFileAtomically(QString(), "x").isEmpty());
}

// True when the save reports a failure. Root may write anywhere, so then the
// save runs in a child process that has given up root.
bool SaveFailsForAUser(const QString& path) {
    if (geteuid() != 0) return !WriteFileAtomically(path, "replacement").isEmpty();
    const pid_t child = fork();
    if (child < 0) return false;
    if (child == 0) {
        if (setgid(65534) != 0 || setuid(65534) != 0) _exit(3);
        _exit(WriteFileAtomically(path, "replacement").isEmpty() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_NE(WEXITSTATUS(status), 3) << "could not give up root";
    return WIFEXITED(status) && WEXITSTATUS(status) == 1;
}

// A folder where new files cannot be created, with a writable file in it;
// a read-only file in a writable folder.
TEST(AtomicWrite, LeavesAFileInAReadOnlyFolderAndAReadOnlyFileIntact) {
    QTemporaryDir dir;
    const QByteArray original("original picture bytes");
    const QString inLockedFolder = dir.filePath("locked/kept.bmp");
    ASSERT_TRUE(QDir(dir.path()).mkdir("locked"));
    WriteRaw(inLockedFolder, original);
    ASSERT_EQ(chmod(QFile::encodeName(inLockedFolder).constData(), 0666), 0);
    ASSERT_EQ(chmod(QFile::encodeName(dir.filePath("locked")).constData(), 0555), 0);
    const QString readOnly = dir.filePath("read-only.bmp");
    WriteRaw(readOnly, original);
    ASSERT_EQ(chmod(QFile::encodeName(readOnly).constData(), 0444), 0);
    ASSERT_EQ(chmod(QFile::encodeName(dir.path()).constData(), 0777), 0);

    EXPECT_TRUE(SaveFailsForAUser(inLockedFolder));
    EXPECT_TRUE(SaveFailsForAUser(readOnly));
    chmod(QFile::encodeName(dir.filePath("locked")).constData(), 0755);
    EXPECT_EQ(ReadAll(inLockedFolder), original);
    EXPECT_EQ(ReadAll(readOnly), original);
}

}  // namespace
}  // namespace qsc
