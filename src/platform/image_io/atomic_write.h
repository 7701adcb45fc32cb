#pragma once
// Writes a user's file through an atomic replace: the contents go to a new
// file beside it, which then takes the name in one step, so that either the
// new contents are complete or an existing file is left as it was.
#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <functional>

namespace qsc {

// Empty on success; otherwise a sentence saying what failed. writeContents
// writes the whole file to the device it is given and returns false when a
// write fails; the file is replaced only when it returns true. A file that
// already had contents is replaced only once the new ones are on the disk,
// so a crash or a power cut right after can never leave it empty or damaged.
// A new file is not waited for: a crash can lose nothing older than it.
// Through a symbolic link, the file it names is replaced and the link kept.
QString WriteFileAtomically(const QString& path, const std::function<bool(QIODevice&)>& writeContents);
QString WriteFileAtomically(const QString& path, const QByteArray& contents);

}  // namespace qsc
