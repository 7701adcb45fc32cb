// Every step goes from an open folder to one name in it, without letting the
// kernel follow a link on its own (O_NOFOLLOW, AT_SYMLINK_NOFOLLOW); a link
// is followed here, by reading it, only when the rule the kernel applies with
// fs.protected_symlinks=1 allows it: in a folder that is sticky and writable
// by everyone (/tmp and the like), only a link owned by this user or by the
// folder's owner is followed. Another user's link there may point anywhere
// (the victim's own files, or a folder the other user can read), so it is
// refused whether or not the machine has that protection switched on. The
// rest of the write then happens relative to the folder found, so nobody can
// swap a folder of the path for a link between the checks and the write.
#include "platform/image_io/write_target.h"

#include <QByteArrayList>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <deque>

namespace qsc {

namespace {

// The kernel's limit on links followed in one lookup.
constexpr int kMostLinks = 40;

std::deque<QByteArray> Components(const QByteArray& path) {
    std::deque<QByteArray> parts;
    for (const QByteArray& part : path.split('/'))
        if (!part.isEmpty()) parts.push_back(part);
    return parts;
}

FileDescriptor OpenFolder(int at, const char* name) {
    return FileDescriptor(openat(at, name, O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
}

QByteArray ReadLink(int folder, const QByteArray& name) {
    QByteArray target(256, Qt::Uninitialized);
    for (;;) {
        const ssize_t length = readlinkat(folder, name.constData(), target.data(), target.size());
        if (length < 0) return QByteArray();
        if (length < target.size()) return target.left(length);
        target.resize(target.size() * 2);
    }
}

WriteTarget Failure(int error, QByteArray refusedLink = QByteArray()) {
    WriteTarget failure;
    failure.error = error;
    failure.refusedLink = std::move(refusedLink);
    return failure;
}

}  // namespace

bool OwnerTrustedIn(uid_t owner, const struct stat& folder) {
    const bool shared = (folder.st_mode & (S_ISVTX | S_IWOTH)) == (S_ISVTX | S_IWOTH);
    return !shared || owner == geteuid() || owner == folder.st_uid;
}

WriteTarget FindWriteTarget(const QByteArray& path) {
    if (path.isEmpty()) return Failure(ENOENT);
    // A name that ends in a slash or a dot can only be a folder.
    if (path.endsWith('/') || path == "." || path == ".." || path.endsWith("/.") || path.endsWith("/.."))
        return Failure(EISDIR);
    FileDescriptor folder = OpenFolder(AT_FDCWD, path.startsWith('/') ? "/" : ".");
    QByteArray folderPath = path.startsWith('/') ? QByteArray("/") : QByteArray();  // for messages
    std::deque<QByteArray> parts = Components(path);
    QByteArray name;
    int links = 0;
    while (name.isEmpty()) {
        if (!folder.IsOpen()) return Failure(errno);
        if (parts.empty()) return Failure(EISDIR);  // all steps led to a folder (a link to "/")
        const QByteArray part = parts.front();
        parts.pop_front();
        const bool last = parts.empty();
        if (part == ".") continue;  // never the last: see above
        struct stat info {};
        if (fstatat(folder.Get(), part.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno != ENOENT || !last) return Failure(errno);
            name = part;  // a new file
            break;
        }
        if (S_ISLNK(info.st_mode)) {
            struct stat folderInfo {};
            if (fstat(folder.Get(), &folderInfo) != 0) return Failure(errno);
            if (!OwnerTrustedIn(info.st_uid, folderInfo)) return Failure(EACCES, folderPath + part);
            if (++links > kMostLinks) return Failure(ELOOP);
            const QByteArray target = ReadLink(folder.Get(), part);
            if (target.isEmpty()) return Failure(errno != 0 ? errno : ENOENT);
            // A link ending in a slash names a folder; as the last step that
            // cannot be written.
            if (last && (target.endsWith('/') || target.endsWith("/.") || target.endsWith("/..") ||
                         target == "." || target == ".."))
                return Failure(EISDIR);
            const std::deque<QByteArray> linked = Components(target);
            parts.insert(parts.begin(), linked.begin(), linked.end());
            if (target.startsWith('/')) {
                folder = OpenFolder(AT_FDCWD, "/");
                folderPath = "/";
            }
            continue;
        }
        if (last) {
            if (S_ISDIR(info.st_mode)) return Failure(EISDIR);
            name = part;
            break;
        }
        if (!S_ISDIR(info.st_mode)) return Failure(ENOTDIR);
        folder = OpenFolder(folder.Get(), part.constData());
        folderPath += part + '/';
    }
    if (!folder.IsOpen()) return Failure(errno);
    WriteTarget found;
    found.folder = std::move(folder);
    found.name = name;
    return found;
}

}  // namespace qsc
