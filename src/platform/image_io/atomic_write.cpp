#include "platform/image_io/atomic_write.h"

#include <QFileInfo>
#include <QSaveFile>

namespace qsc {

QString WriteFileAtomically(const QString& path, const std::function<bool(QIODevice&)>& writeContents) {
    if (path.isEmpty()) return QStringLiteral("No file name was given.");
    if (QFileInfo(path).isDir()) return QStringLiteral("%1 is a folder, not a file.").arg(path);
    QSaveFile file(path);
    // Never fall back to writing over the file in place: a failure half-way
    // would leave the old picture damaged.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        return QStringLiteral("%1 could not be created: %2").arg(path, file.errorString());
    if (!writeContents(file)) {
        const QString reason = file.error() != QFileDevice::NoError ? file.errorString()
                                                                   : QStringLiteral("nothing to write");
        file.cancelWriting();
        return QStringLiteral("%1 could not be written: %2").arg(path, reason);
    }
    if (!file.commit()) return QStringLiteral("%1 could not be written: %2").arg(path, file.errorString());
    return QString();
}

QString WriteFileAtomically(const QString& path, const QByteArray& contents) {
    return WriteFileAtomically(path, [&contents](QIODevice& device) { return device.write(contents) == contents.size(); });
}

}  // namespace qsc
