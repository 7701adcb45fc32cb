#pragma once
// The command line's --clipboard: a process that returns at once cannot hold
// the X11 clipboard itself, so a small keeper process of the program's
// (quenvaris-screen-capture-clipboard) takes the picture and serves it until
// another program takes the clipboard, as xclip does.
#include <QIODevice>
#include <QString>

#include <functional>

namespace qsc {

// Starts the keeper with the contents `writeContents` writes to the device
// it is given (of type `mimeType`; it returns false when a write fails) and
// waits until the keeper holds the clipboard, or a newer capture of ours
// took it in the same moment. The contents go straight into a sealed
// anonymous file that the keeper serves from (clipboard_contents.h), never
// held in memory of this process's. Empty on success, else what failed (in
// the user's language).
QString KeepOnClipboard(const std::function<bool(QIODevice&)>& writeContents, const char* mimeType);

}  // namespace qsc
