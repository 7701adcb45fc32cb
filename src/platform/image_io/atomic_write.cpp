#include "platform/image_io/atomic_write.h"

#include <QCoreApplication>
#include <QFile>
#include <QRandomGenerator>

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>

#include "platform/image_io/descriptor_device.h"
#include "platform/image_io/file_descriptor.h"
#include "platform/image_io/native_file_name.h"
#include "platform/image_io/temporary_file_cleanup.h"
#include "platform/image_io/write_target.h"

namespace qsc {

namespace {

// How many numbered names a write tries before it gives up.
constexpr int kMostNumbers = 10000;

// The permissions a new file gets: 0666 less the umask. Read from the
// process's status, since umask() can only be read by setting it, which
// another thread's new file could catch in between.
mode_t NewFileMode() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly))
        while (!status.atEnd()) {
            const QByteArray line = status.readLine();
            bool ok = false;
            if (line.startsWith("Umask:")) {
                const unsigned mask = line.mid(6).trimmed().toUInt(&ok, 8);
                if (ok) return 0666 & ~mask;
            }
        }
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

// The new file beside the target under a short random name (so that a
// target name of up to 255 bytes still leaves room), readable and writable
// by this user alone while the contents go in. Unless it has taken the
// target's name, it is removed when this goes, or by a signal that ends the
// process meanwhile.
class TemporaryFile {
public:
    explicit TemporaryFile(int folder) : folder_(folder) {
        constexpr int kAttempts = 100;
        for (int attempt = 0; attempt < kAttempts && !fd_.IsOpen(); ++attempt) {
            name_ = ".qsc-" + QByteArray::number(QRandomGenerator::global()->generate64() & 0xFFFFFFFFFFFFull, 16);
            cleanup_.emplace(folder, name_);
            fd_ = FileDescriptor(openat(folder, name_.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
            if (fd_.IsOpen()) break;
            error_ = errno;
            cleanup_.reset();
            if (error_ != EEXIST) break;
        }
        if (!fd_.IsOpen()) name_.clear();
    }
    ~TemporaryFile() {
        fd_ = FileDescriptor();
        if (!name_.isEmpty() && !placed_) unlinkat(folder_, name_.constData(), 0);
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    int Descriptor() const { return fd_.Get(); }
    // errno of the last call that failed.
    int Error() const { return error_; }
    bool Check(int result) {
        if (result != 0) error_ = errno;
        return result == 0;
    }
    bool Close() { return Check(fd_.Close() ? 0 : -1); }
    // Takes the name, replacing a file of that name.
    bool Replace(const QByteArray& name) {
        placed_ = Check(renameat(folder_, name_.constData(), folder_, name.constData()));
        return placed_;
    }
    // Takes the name only if it is free (false with EEXIST if not): in one
    // step, or where the file system cannot do that, as a second link that
    // the temporary name then gives up.
    bool Claim(const QByteArray& name) {
        if (renameat2(folder_, name_.constData(), folder_, name.constData(), RENAME_NOREPLACE) == 0) {
            placed_ = true;
            return true;
        }
        if (errno != EINVAL && errno != ENOSYS) return Check(-1);
        if (!Check(linkat(folder_, name_.constData(), folder_, name.constData(), 0))) return false;
        unlinkat(folder_, name_.constData(), 0);
        placed_ = true;
        return true;
    }

private:
    int folder_;
    QByteArray name_;
    std::optional<TemporaryFileCleanup> cleanup_;
    FileDescriptor fd_;
    int error_ = 0;
    bool placed_ = false;
};

// Gives the new file the old one's owner and group where this user may (a
// user may give a file to a group of their own; root may give it to anyone),
// and returns the permissions it may have: when the group could not be kept,
// the group it has gets no more than everyone else had.
mode_t KeepOwnerAndGroup(int fd, const struct stat& old, mode_t mode) {
    struct stat now {};
    if (fstat(fd, &now) != 0) return mode & 0700;
    if (now.st_uid == old.st_uid && now.st_gid == old.st_gid) return mode;
    if (fchown(fd, old.st_uid, old.st_gid) == 0) return mode;
    if (now.st_gid == old.st_gid || fchown(fd, static_cast<uid_t>(-1), old.st_gid) == 0) return mode;
    return (mode & ~mode_t(070)) | (((mode & 07) << 3) & mode & 070);
}

// A target found and checked for writing.
struct CheckedTarget {
    WriteTarget target;
    bool exists = false;
    struct stat existing {};
    QString error;  // empty when it can be written
};

CheckedTarget Check(const QString& path, WhenNameTaken whenTaken) {
    CheckedTarget checked;
    if (path.isEmpty()) {
        checked.error = QCoreApplication::translate("qsc::FileWriter", "No file name was given.");
        return checked;
    }
    checked.target = FindWriteTarget(NativeFileName(path));
    const WriteTarget& target = checked.target;
    if (target.error == EISDIR)
        checked.error = QCoreApplication::translate("qsc::FileWriter", "%1 is a folder, not a file.").arg(path);
    else if (target.refusedLink == NativeFileName(path))
        checked.error =
            QCoreApplication::translate("qsc::FileWriter",
                                        "%1 was not written: it is another user's symbolic link in a shared "
                                        "folder, which is not followed.")
                .arg(path);
    else if (!target.refusedLink.isEmpty())
        checked.error =
            QCoreApplication::translate("qsc::FileWriter",
                                        "%1 was not written: it goes through %2, another user's symbolic link in a "
                                        "shared folder, which is not followed.")
                .arg(path, FileNameFromNative(target.refusedLink));
    else if (target.error == ENOENT)
        checked.error =
            QCoreApplication::translate("qsc::FileWriter", "%1 cannot be written: its folder does not exist.")
                .arg(path);
    else if (target.error != 0)
        checked.error = QCoreApplication::translate("qsc::FileWriter", "%1 cannot be written: %2")
                            .arg(path, SystemErrorText(target.error));
    if (!checked.error.isEmpty()) return checked;

    const int folder = target.folder.Get();
    checked.exists = fstatat(folder, target.name.constData(), &checked.existing, AT_SYMLINK_NOFOLLOW) == 0;
    if (checked.exists && whenTaken == WhenNameTaken::Replace) {
        struct stat folderInfo {};
        // A device or a pipe is never swapped for a plain file, and a file
        // made read-only stays as it is. Another user's file in a shared
        // sticky folder is not replaced either (the rule the kernel applies
        // with fs.protected_regular=1): the new file would keep its owner,
        // who put it there to read this user's picture.
        if (!S_ISREG(checked.existing.st_mode))
            checked.error = QCoreApplication::translate("qsc::FileWriter", "%1 is not a plain file.").arg(path);
        else if (fstat(folder, &folderInfo) != 0)
            checked.error = QCoreApplication::translate("qsc::FileWriter", "%1 cannot be written: %2")
                                .arg(path, SystemErrorText(errno));
        else if (!OwnerTrustedIn(checked.existing.st_uid, folderInfo))
            checked.error = QCoreApplication::translate("qsc::FileWriter",
                                                        "%1 was not written: it is another user's file in a shared "
                                                        "folder, which is not replaced.")
                                .arg(path);
        else if (faccessat(folder, target.name.constData(), W_OK, AT_EACCESS) != 0)
            checked.error = QCoreApplication::translate("qsc::FileWriter", "%1 cannot be replaced: %2")
                                .arg(path, SystemErrorText(errno));
    }
    if (checked.error.isEmpty() && faccessat(folder, ".", W_OK | X_OK, AT_EACCESS) != 0)
        checked.error = QCoreApplication::translate("qsc::FileWriter", "%1 cannot be created: %2")
                            .arg(path, SystemErrorText(errno));
    return checked;
}

}  // namespace

QString WriteFileAtomically(const QString& path, const std::function<bool(QIODevice&)>& writeContents,
                            WhenNameTaken whenTaken) {
    const CheckedTarget checked = Check(path, whenTaken);
    if (!checked.error.isEmpty()) return checked.error;
    const int folder = checked.target.folder.Get();
    const bool replacing = checked.exists && whenTaken == WhenNameTaken::Replace;

    TemporaryFile temporary(folder);
    if (temporary.Descriptor() < 0)
        return QCoreApplication::translate("qsc::FileWriter", "%1 could not be created: %2")
            .arg(path, SystemErrorText(temporary.Error()));
    const auto failed = [&path](const QString& reason) {
        return QCoreApplication::translate("qsc::FileWriter", "%1 could not be written: %2").arg(path, reason);
    };
    DescriptorDevice device(temporary.Descriptor());
    if (!writeContents(device))
        return failed(device.SystemError() != 0 ? SystemErrorText(device.SystemError())
                                                : QStringLiteral("nothing to write"));
    const int fd = temporary.Descriptor();
    // A replaced file keeps its permissions, but never set-user-id,
    // set-group-id or sticky: a picture is no program. Its old contents are
    // given up only once the new ones are on the disk (without the wait, a
    // crash soon after could leave the name on an empty file).
    mode_t mode = replacing ? checked.existing.st_mode & 0777 : NewFileMode();
    if (replacing) mode = KeepOwnerAndGroup(fd, checked.existing, mode);
    if (!temporary.Check(fchmod(fd, mode)) ||
        (replacing && checked.existing.st_size > 0 && !temporary.Check(fdatasync(fd))) || !temporary.Close())
        return failed(SystemErrorText(temporary.Error()));

    const QByteArray& name = checked.target.name;
    if (whenTaken == WhenNameTaken::Replace) {
        if (!temporary.Replace(name)) return failed(SystemErrorText(temporary.Error()));
        return QString();
    }
    for (int number = 1; number <= kMostNumbers; ++number) {
        if (temporary.Claim(NumberedName(name, number))) return QString();
        if (temporary.Error() != EEXIST) return failed(SystemErrorText(temporary.Error()));
    }
    return failed(SystemErrorText(EEXIST));
}

QString WriteFileAtomically(const QString& path, const QByteArray& contents, WhenNameTaken whenTaken) {
    return WriteFileAtomically(
        path, [&contents](QIODevice& device) { return device.write(contents) == contents.size(); }, whenTaken);
}

QString CheckFileCanBeWritten(const QString& path, WhenNameTaken whenTaken) { return Check(path, whenTaken).error; }

QByteArray NumberedName(const QByteArray& name, int number) {
    if (number <= 1) return name;
    const qsizetype dot = name.lastIndexOf('.');
    const qsizetype end = dot > 0 ? dot : name.size();
    return name.left(end) + '-' + QByteArray::number(number) + name.mid(end);
}

}  // namespace qsc
