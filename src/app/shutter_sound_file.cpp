/*
 * Picks the sound's path by looking beside the program first and falling back to the data folder.
 */
#include "app/shutter_sound_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#ifndef QSC_DATA_FROM_BIN
#error "QSC_DATA_FROM_BIN (the data folder relative to the installed program's) must be defined"
#endif

namespace qsc {

namespace {
constexpr auto kSoundName = "camera.wav";
}

QString ShutterSoundFile(const QString& programFolder) {
    const QDir folder(programFolder);
    const QString beside = folder.filePath(QLatin1String(kSoundName));
    if (QFileInfo(beside).isFile()) return beside;
    // Returned without checking that it exists. cleanPath resolves ".." in the text alone:
    // "/usr/bin/../share" becomes "/usr/share".
    return QDir::cleanPath(folder.filePath(QStringLiteral(QSC_DATA_FROM_BIN "/") + QLatin1String(kSoundName)));
}

QString ShutterSoundFile() { return ShutterSoundFile(QCoreApplication::applicationDirPath()); }

}  // namespace qsc
