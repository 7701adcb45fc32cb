#pragma once
// Hands an address or a file to the desktop's opener (xdg-open) as the one
// argument of a process started directly: no shell ever parses the address.
// Returns as soon as the opener has started; it does not wait for it, nor
// for the browser or application it starts.
#include <QString>

namespace qsc {

enum class OpenOutcome {
    Started,      // the opener runs with the address
    NotFound,     // an empty or malformed address, or a local file that does not exist
    CannotStart,  // the opener was found but could not be started
    NoHandler,    // a scheme that is not opened, or no opener on PATH
};

// The opener's program name, looked up on PATH at every call.
inline constexpr char kDesktopOpener[] = "xdg-open";

// http, https and mailto addresses are handed on as they are (the scheme in
// lower case); a file: URL or a local path naming an existing file opens with
// the file's default application (a path is made absolute first, so it can
// never read as an option of the opener). Every other scheme is refused.
OpenOutcome OpenWithDesktop(const QString& address);

}  // namespace qsc
