#include "capture/portal/portal_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include "platform/image_io/regular_file.h"

namespace qsc {

namespace {

QStringList TemporaryRoots() {
    QStringList roots{QDir::tempPath(), QStringLiteral("/tmp"), QStringLiteral("/var/tmp")};
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty()) roots << runtime;
    QStringList canonical;
    for (const QString& root : roots) {
        const QString path = QFileInfo(root).canonicalFilePath();
        if (!path.isEmpty() && path != QLatin1String("/")) canonical << path;
    }
    return canonical;
}

}  // namespace

bool IsTemporaryPlace(const QString& path) {
    // The folder decides, through its real path: a link into a temporary
    // folder does not make a lasting file removable.
    const QString folder = QFileInfo(QFileInfo(path).absolutePath()).canonicalFilePath();
    if (folder.isEmpty()) return false;
    for (const QString& root : TemporaryRoots())
        if (folder == root || folder.startsWith(root + '/')) return true;
    return false;
}

PortalPicture TakeOverPortalFile(const QString& path) {
    PortalPicture taken;
    QFile file;
    struct stat opened {};
    const RegularFileRules rules{.refuseLink = true, .ownedByThisUser = true};
    if (const QString refusal = OpenRegularFile(file, path, rules, &opened); !refusal.isEmpty()) {
        taken.error = refusal;
        return taken;
    }
    static_cast<DecodedImage&>(taken) = ReadOpenedImageFile(file);
    file.close();
    // What was not a picture may be anything of the user's: it stays.
    if (taken.error.isEmpty() && IsTemporaryPlace(path)) taken.removalProblem = RemoveOpenedFile(path, opened);
    return taken;
}

}  // namespace qsc
