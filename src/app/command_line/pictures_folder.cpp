/*
 * Finds the folder for dated captures, falling back to the home folder when Qt names none.
 */
#include "app/command_line/pictures_folder.h"

#include <QStandardPaths>

namespace qsc {

QDir PicturesFolder() {
    QString path = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (path.isEmpty()) path = QDir::home().filePath(QStringLiteral("Pictures"));
    QDir folder(path);
    // "." is relative to folder, so this creates the folder itself.
    if (!folder.exists()) folder.mkpath(QStringLiteral("."));
    return folder;
}

}  // namespace qsc
