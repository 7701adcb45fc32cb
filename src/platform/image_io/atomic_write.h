#pragma once
// Writes a user's file through an atomic replace (QSaveFile): either the new
// contents are complete on disk or an existing file is left as it was.
#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <functional>

namespace qsc {

// Empty on success; otherwise a sentence saying what failed. writeContents
// writes the whole file to the device it is given and returns false when a
// write fails; the file is replaced only when it returns true.
QString WriteFileAtomically(const QString& path, const std::function<bool(QIODevice&)>& writeContents);
QString WriteFileAtomically(const QString& path, const QByteArray& contents);

}  // namespace qsc
