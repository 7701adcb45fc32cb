#pragma once
// The picture file a desktop portal answered with: read with the program's
// checked reader, and removed afterwards when the portal left it in a
// temporary place (it is ours to clean up there, and nowhere else). The
// portal only names the file, and a shared temporary folder holds other
// users' files and sockets too: only a regular file of this user's is read,
// and only a file that was read as a picture is removed.
#include <QString>

#include "platform/image_io/image_file_reader.h"

namespace qsc {

// True when the file lies in the system's temporary folder (QDir::tempPath,
// /tmp, /var/tmp) or in the session's runtime folder, or below them.
bool IsTemporaryPlace(const QString& path);

// The portal's picture, and why its temporary file is still there when it
// should have gone (empty when it went, or was never ours to remove).
struct PortalPicture : DecodedImage {
    QString removalProblem;
};

// Reads the file when it is a regular file (not a link) that this user owns;
// removes it when it was read as a picture and lies in a temporary place.
PortalPicture TakeOverPortalFile(const QString& path);

}  // namespace qsc
