#include "platform/image_io/regular_file.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace qsc {

namespace {

// What the file is, when it is not a regular file; empty when it is one.
QString NotAFile(mode_t mode) {
    if (S_ISREG(mode)) return {};
    if (S_ISDIR(mode)) return QCoreApplication::translate("qsc::PictureFiles", "It is a folder, not a file.");
    if (S_ISFIFO(mode)) return QCoreApplication::translate("qsc::PictureFiles", "It is a named pipe, not a file.");
    if (S_ISSOCK(mode)) return QCoreApplication::translate("qsc::PictureFiles", "It is a socket, not a file.");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QCoreApplication::translate("qsc::PictureFiles", "It is a device, not a file.");
    if (S_ISLNK(mode)) return QCoreApplication::translate("qsc::PictureFiles", "It is a symbolic link, not a file.");
    return QCoreApplication::translate("qsc::PictureFiles", "It is not a regular file.");
}

QString SystemError(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

QString CannotOpen(int error) {
    if (error == ENOENT) return QCoreApplication::translate("qsc::PictureFiles", "The file does not exist.");
    return QCoreApplication::translate("qsc::PictureFiles", "The file cannot be read: %1").arg(SystemError(error));
}

// Checks what the name or the open descriptor is against the rules.
QString Refusal(const struct stat& status, const RegularFileRules& rules) {
    if (const QString what = NotAFile(status.st_mode); !what.isEmpty()) return what;
    if (rules.ownedByThisUser && status.st_uid != geteuid())
        return QCoreApplication::translate("qsc::PictureFiles", "The file belongs to another user.");
    return {};
}

}  // namespace

QString OpenRegularFile(QFile& file, const QString& path, const RegularFileRules& rules, struct stat* opened) {
    const QByteArray name = QFile::encodeName(path);
    // Looked at first, so that a pipe or a device is never opened at all.
    struct stat before {};
    const int looked = rules.refuseLink ? lstat(name.constData(), &before) : stat(name.constData(), &before);
    if (looked != 0) return CannotOpen(errno);
    if (const QString refusal = Refusal(before, rules); !refusal.isEmpty()) return refusal;

    // The name may have been given to something else since: the open does
    // not wait for a pipe's writer (O_NONBLOCK), takes no terminal, follows
    // no final link where links are refused, and what it opened is checked
    // again through the descriptor, which nobody can swap.
    const int flags = O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (rules.refuseLink ? O_NOFOLLOW : 0);
    const int fd = ::open(name.constData(), flags);
    if (fd < 0) {
        if (errno == ELOOP && rules.refuseLink) return NotAFile(S_IFLNK);
        return CannotOpen(errno);
    }
    struct stat status {};
    QString refusal = fstat(fd, &status) != 0 ? CannotOpen(errno) : Refusal(status, rules);
    // Reads of a regular file never wait anyway; the flag goes for clarity.
    if (refusal.isEmpty() && fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) refusal = CannotOpen(errno);
    if (refusal.isEmpty() && !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        refusal =
            QCoreApplication::translate("qsc::PictureFiles", "The file cannot be read: %1").arg(file.errorString());
    if (!refusal.isEmpty()) {
        ::close(fd);
        return refusal;
    }
    if (opened != nullptr) *opened = status;
    return {};
}

QString RemoveOpenedFile(const QString& path, const struct stat& opened) {
    const QFileInfo info(path);
    const QByteArray folder = QFile::encodeName(info.absolutePath());
    const QByteArray name = QFile::encodeName(info.fileName());
    const int dir = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return SystemError(errno);
    // The name is looked up in the folder that is then changed, so the check
    // and the removal see the same folder.
    struct stat now {};
    QString problem;
    if (fstatat(dir, name.constData(), &now, AT_SYMLINK_NOFOLLOW) != 0)
        problem = SystemError(errno);
    else if (now.st_dev != opened.st_dev || now.st_ino != opened.st_ino)
        problem = QCoreApplication::translate("qsc::PictureFiles", "The name now stands for another file.");
    else if (unlinkat(dir, name.constData(), 0) != 0)
        problem = SystemError(errno);
    ::close(dir);
    return problem;
}

}  // namespace qsc
