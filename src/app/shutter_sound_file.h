#pragma once
// Where the shutter sound lies: next to the executable in a build tree, in
// the program's data folder (share/quenvaris-screen-capture beside the
// installed bin/) once installed.
#include <QString>

namespace qsc {

// The shutter sound for a program in programFolder: the copy next to it when
// there is one, otherwise the installed data folder's (which may be missing
// too: the player then falls back to the desktop's event sound).
QString ShutterSoundFile(const QString& programFolder);

// The same for this process's executable.
QString ShutterSoundFile();

}  // namespace qsc
