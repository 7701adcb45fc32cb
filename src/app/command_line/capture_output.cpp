#include "app/command_line/capture_output.h"

#include <QFile>
#include <QFileInfo>

#include <unistd.h>

#include "app/picture_files.h"
#include "platform/image_io/bmp_encoder.h"

namespace qsc {

namespace {

constexpr char kStandardOutput[] = "-";

QString WriteToStandardOutput(const Picture& picture) {
    QFile out;
    if (!out.open(STDOUT_FILENO, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::DontCloseHandle))
        return QStringLiteral("standard output cannot be written: %1").arg(out.errorString());
    if (!WriteBmp(out, picture.Pixels(), picture.GetPalette()))
        return QStringLiteral("standard output could not be written: %1").arg(out.errorString());
    return QString();
}

}  // namespace

bool IsStandardOutput(const QString& path) { return path == QLatin1String(kStandardOutput); }

QString DatedCaptureName(const QDateTime& when, const QDir& folder) {
    const QString stem = QStringLiteral("capture-") + when.toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
    QString name = stem + QStringLiteral(".bmp");
    for (int n = 2; folder.exists(name); ++n) name = QStringLiteral("%1-%2.bmp").arg(stem).arg(n);
    return folder.filePath(name);
}

QString WriteBitmapCapture(const Picture& picture, const QString& path) {
    if (!HasPixelsToSave(picture)) return QStringLiteral("the capture holds no pixels; nothing was written");
    if (IsStandardOutput(path)) return WriteToStandardOutput(picture);
    return SavePicture(picture, path);
}

QString CheckCaptureTarget(const QString& path) {
    if (IsStandardOutput(path)) return QString();
    const QFileInfo target(path);
    if (target.isDir()) return QStringLiteral("%1 is a folder, not a file").arg(path);
    if (!target.absoluteDir().exists())
        return QStringLiteral("%1 cannot be written: the folder %2 does not exist")
            .arg(path, QDir::toNativeSeparators(target.absolutePath()));
    return QString();
}

}  // namespace qsc
