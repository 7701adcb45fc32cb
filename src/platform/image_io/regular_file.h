#pragma once
// Opens a file for reading only when it is a regular file. A named pipe
// would hold the open (or the first read) until some other program writes to
// it, a device can have effects when it is merely opened, and neither is a
// picture: both are refused before and after the open.
#include <QFile>
#include <QString>

#include <sys/stat.h>

namespace qsc {

struct RegularFileRules {
    // Refuse a symbolic link as the file itself (the folders leading to it
    // may still be links): for a name that someone else handed us.
    bool refuseLink = false;
    // Refuse a file that another user owns.
    bool ownedByThisUser = false;
};

// Opens `file` read-only over the file at `path` when it passes the rules;
// `opened` receives what the open file is (device, inode, owner, size).
// Empty on success, else a sentence that says why the file was refused.
QString OpenRegularFile(QFile& file, const QString& path, const RegularFileRules& rules, struct stat* opened = nullptr);

// Removes `path` only while it is still the file described by `opened` (the
// same device and inode, not a link), so that a name swapped meanwhile keeps
// what it now names. Empty on success, else what stopped the removal.
QString RemoveOpenedFile(const QString& path, const struct stat& opened);

}  // namespace qsc
