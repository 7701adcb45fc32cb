#pragma once
// The user's Pictures folder, where --pictures (and the desktop entry's
// capture actions) put dated captures.
#include <QDir>

namespace qsc {

// XDG_PICTURES_DIR of the user's user-dirs.dirs, else ~/Pictures; made (with
// its parents) when it does not exist yet. When it cannot be made, the
// folder is still returned: writing into it then fails with the reason.
QDir PicturesFolder();

}  // namespace qsc
