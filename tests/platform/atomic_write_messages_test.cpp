// A write that runs out of room says why: the file-size limit and a full
// disk each give the system's own sentence, never a vague one.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>

#include "platform/image_io/atomic_write.h"

namespace qsc {
namespace {

const QByteArray kPicture(256 * 1024, 'p');

QString SystemText(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// The write's message, from a child process held to 16 KiB per file.
QString WriteWithFileSizeLimit(const QString& path) {
    int message[2];
    if (pipe(message) != 0) return QStringLiteral("no pipe");
    const pid_t child = fork();
    if (child == 0) {
        close(message[0]);
        std::signal(SIGXFSZ, SIG_IGN);  // as the command line does: the write fails instead
        const rlimit limit{16 * 1024, 16 * 1024};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(3);
        const QByteArray text = WriteFileAtomically(path, kPicture).toUtf8();
        _exit(write(message[1], text.constData(), text.size()) == text.size() ? 0 : 4);
    }
    close(message[1]);
    QByteArray text;
    char buffer[512];
    for (ssize_t got; (got = read(message[0], buffer, sizeof buffer)) > 0;) text.append(buffer, got);
    close(message[0]);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    return QString::fromUtf8(text);
}

TEST(AtomicWriteMessages, TheFileSizeLimitIsNamed) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("limited.bmp"));
    const QString error = WriteWithFileSizeLimit(path);
    EXPECT_TRUE(error.contains(SystemText(EFBIG))) << error.toStdString();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 0);
}

TEST(AtomicWriteMessages, AFullDiskIsNamed) {
    QTemporaryDir dir;
    const QByteArray mountPoint = QFile::encodeName(dir.path());
    if (mount("tmpfs", mountPoint.constData(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "cannot mount a small file system here: " << std::strerror(errno);
    const QString path = dir.filePath(QStringLiteral("full.bmp"));
    const QString error = WriteFileAtomically(path, kPicture);
    const QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    umount(mountPoint.constData());
    EXPECT_TRUE(error.contains(SystemText(ENOSPC))) << error.toStdString();
    EXPECT_TRUE(left.isEmpty()) << left.join(QLatin1Char(' ')).toStdString();
}

}  // namespace
}  // namespace qsc
