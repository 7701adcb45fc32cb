#include "platform/portal/portal_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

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

DecodedImage TakeOverPortalFile(const QString& path) {
    DecodedImage decoded = ReadImageFile(path);
    if (IsTemporaryPlace(path)) QFile::remove(path);
    return decoded;
}

}  // namespace qsc
