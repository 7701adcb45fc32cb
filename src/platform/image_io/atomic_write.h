#pragma once
// Writes a user's file through an atomic replace (QSaveFile): either the new
// contents are complete on disk or an existing file is left as it was.
#include <QByteArray>
#include <QString>

namespace qsc {

// Empty on success; otherwise a sentence saying what failed.
QString WriteFileAtomically(const QString& path, const QByteArray& contents);

}  // namespace qsc
