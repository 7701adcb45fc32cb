#pragma once
// The picture file a desktop portal answered with: read with the program's
// checked reader, and removed afterwards when the portal left it in a
// temporary place (it is ours to clean up there, and nowhere else).
#include <QString>

#include "platform/image_io/image_file_reader.h"

namespace qsc {

// True when the file lies in the system's temporary folder (QDir::tempPath,
// /tmp, /var/tmp) or in the session's runtime folder, or below them.
bool IsTemporaryPlace(const QString& path);

// Reads the file; removes it when it lies in a temporary place, read or not.
DecodedImage TakeOverPortalFile(const QString& path);

}  // namespace qsc
