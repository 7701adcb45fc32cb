#include "platform/image_io/atomic_write.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace qsc {

namespace {

QString SystemError(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// The file that a path names: through symbolic links to their target, so
// that replacing it keeps the link.
QString FileBehindLinks(const QString& path) {
    const QFileInfo info(path);
    if (!info.isSymLink()) return path;
    const QString target = info.canonicalFilePath();
    return target.isEmpty() ? info.symLinkTarget() : target;
}

// The new file beside the target, named after it with a random ending and
// created with the permissions a new file gets (0666 less the umask). Unless
// it has taken the target's name, it is removed when this goes.
class FileBeside {
public:
    explicit FileBeside(const QString& target) {
        constexpr int kAttempts = 100;
        for (int attempt = 0; attempt < kAttempts && fd_ < 0; ++attempt) {
            name_ = QFile::encodeName(QStringLiteral("%1.%2").arg(target).arg(
                QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')));
            fd_ = open(name_.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd_ < 0 && errno != EEXIST) break;
        }
        if (fd_ < 0) error_ = errno;
    }
    ~FileBeside() {
        if (fd_ >= 0) close(fd_);
        if (!renamed_ && !name_.isEmpty()) unlink(name_.constData());
    }
    FileBeside(const FileBeside&) = delete;
    FileBeside& operator=(const FileBeside&) = delete;

    int Descriptor() const { return fd_; }
    // errno of the last call that failed.
    int Error() const { return error_; }
    bool Close() { return Check(close(std::exchange(fd_, -1))); }
    bool RenameTo(const QByteArray& target) {
        renamed_ = Check(rename(name_.constData(), target.constData()));
        return renamed_;
    }
    bool Check(int result) {
        if (result != 0) error_ = errno;
        return result == 0;
    }

private:
    QByteArray name_;
    int fd_ = -1;
    int error_ = 0;
    bool renamed_ = false;
};

}  // namespace

QString WriteFileAtomically(const QString& path, const std::function<bool(QIODevice&)>& writeContents) {
    if (path.isEmpty()) return QStringLiteral("No file name was given.");
    if (QFileInfo(path).isDir()) return QStringLiteral("%1 is a folder, not a file.").arg(path);
    const QByteArray target = QFile::encodeName(FileBehindLinks(path));
    struct stat existing {};
    const bool exists = stat(target.constData(), &existing) == 0;
    // A device or a pipe is never swapped for a plain file, and a file made
    // read-only stays as it is.
    if (exists && !S_ISREG(existing.st_mode)) return QStringLiteral("%1 is not a plain file.").arg(path);
    if (exists && access(target.constData(), W_OK) != 0)
        return QStringLiteral("%1 could not be created: %2").arg(path, SystemError(errno));

    FileBeside beside(QFile::decodeName(target));
    if (beside.Descriptor() < 0)
        return QStringLiteral("%1 could not be created: %2").arg(path, SystemError(beside.Error()));
    const auto failed = [&path](const QString& reason) {
        return QStringLiteral("%1 could not be written: %2").arg(path, reason);
    };
    QFile file;
    if (!file.open(beside.Descriptor(), QIODevice::WriteOnly, QFileDevice::DontCloseHandle))
        return failed(file.errorString());
    if (!writeContents(file) || !file.flush())
        return failed(file.error() != QFileDevice::NoError ? file.errorString() : QStringLiteral("nothing to write"));
    file.close();
    const int fd = beside.Descriptor();
    // An existing file keeps its permissions; its old contents are given up
    // only once the new ones are on the disk (without the wait, a crash soon
    // after could leave the name on an empty file).
    if (exists && (!beside.Check(fchmod(fd, existing.st_mode & 07777)) ||
                   (existing.st_size > 0 && !beside.Check(fdatasync(fd)))))
        return failed(SystemError(beside.Error()));
    if (!beside.Close() || !beside.RenameTo(target)) return failed(SystemError(beside.Error()));
    return QString();
}

QString WriteFileAtomically(const QString& path, const QByteArray& contents) {
    return WriteFileAtomically(path, [&contents](QIODevice& device) { return device.write(contents) == contents.size(); });
}

}  // namespace qsc
