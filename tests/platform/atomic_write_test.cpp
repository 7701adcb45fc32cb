// Saving through an atomic replace: success writes the whole contents; every
// failure reports what failed and leaves an existing file byte for byte.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/image_io/atomic_write.h"

namespace qsc {
namespace {

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteRaw(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

TEST(AtomicWrite, ReplacesAnExistingFileCompletely) {
    QTemporaryDir dir;
    const QString path = dir.filePath("picture.bmp");
    WriteRaw(path, QByteArray(5000, 'o'));
    EXPECT_TRUE(WriteFileAtomically(path, "new").isEmpty());
    EXPECT_EQ(ReadAll(path), QByteArray("new"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);  // no temporary file left behind
}

TEST(AtomicWrite, RefusesAFolderAndAMissingFolder) {
    QTemporaryDir dir;
    QDir(dir.path()).mkdir("folder.bmp");
    EXPECT_FALSE(WriteFileAtomically(dir.filePath("folder.bmp"), "x").isEmpty());
    EXPECT_TRUE(QFileInfo(dir.filePath("folder.bmp")).isDir());
    EXPECT_FALSE(WriteFileAtomically(dir.filePath("no/such/folder.bmp"), "x").isEmpty());
    EXPECT_FALSE(WriteFileAtomically(QString(), "x").isEmpty());
}

// A folder where new files cannot be created, with a writable file in it.
// Root may write anywhere, so then the save runs in a child process that
// has given up root.
TEST(AtomicWrite, LeavesAFileInAReadOnlyFolderIntact) {
    QTemporaryDir dir;
    const QString path = dir.filePath("kept.bmp");
    const QByteArray original("original picture bytes");
    WriteRaw(path, original);
    ASSERT_EQ(chmod(QFile::encodeName(path).constData(), 0666), 0);
    ASSERT_EQ(chmod(QFile::encodeName(dir.path()).constData(), 0555), 0);

    bool reported = false;
    if (geteuid() != 0) {
        reported = !WriteFileAtomically(path, "replacement").isEmpty();
    } else {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            if (setgid(65534) != 0 || setuid(65534) != 0) _exit(3);
            _exit(WriteFileAtomically(path, "replacement").isEmpty() ? 0 : 1);
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status));
        ASSERT_NE(WEXITSTATUS(status), 3) << "could not give up root";
        reported = WEXITSTATUS(status) == 1;
    }
    chmod(QFile::encodeName(dir.path()).constData(), 0755);
    EXPECT_TRUE(reported);
    EXPECT_EQ(ReadAll(path), original);
}

}  // namespace
}  // namespace qsc
