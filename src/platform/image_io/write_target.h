#pragma once
// Finds the file a path names for writing, relative to the folder it lies
// in, following symbolic links only where the system's rule for shared
// folders lets this user follow them (see write_target.cpp).
#include <QByteArray>

#include <sys/stat.h>

#include "platform/image_io/file_descriptor.h"

namespace qsc {

struct WriteTarget {
    FileDescriptor folder;  // the folder the file lies in (opened for lookups only)
    QByteArray name;        // the file's name in it: never a symbolic link, may not exist yet
    int error = 0;          // errno when the file cannot be found (folder is then closed):
                            // EISDIR for a folder, ELOOP for a loop of links,
                            // EACCES (with refusedLink) for a link that is not followed
    QByteArray refusedLink; // the path of the link that was not followed
};

// The target of a path; a relative path starts in the current folder.
WriteTarget FindWriteTarget(const QByteArray& path);

// The rule the kernel applies to links with fs.protected_symlinks=1 and to
// plain files with fs.protected_regular=1: in a folder that is sticky and
// writable by everyone (/tmp), only an entry owned by this user or by the
// folder's owner is trusted, whoever else may have put it there. True
// anywhere else.
bool OwnerTrustedIn(uid_t owner, const struct stat& folder);

}  // namespace qsc
