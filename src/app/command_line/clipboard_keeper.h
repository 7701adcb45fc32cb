#pragma once
// The command line's --clipboard: a process that returns at once cannot hold
// the X11 clipboard itself, so a small keeper process of the program's
// (quenvaris-screen-capture-clipboard) takes the picture and serves it until
// another program takes the clipboard, as xclip does.
#include <QByteArray>
#include <QString>

namespace qsc {

// Starts the keeper with `bytes` of type `mimeType` and waits until it holds
// the clipboard. Empty on success, else what failed (in the user's language).
QString KeepOnClipboard(const QByteArray& bytes, const char* mimeType);

}  // namespace qsc
