#pragma once
// Reads the program's command line (QCommandLineParser underneath) into a
// capture request, a help or version text, or a one-line error. Pure: it
// touches no display, file or global state, so it is tested on its own.
#include <QStringList>

#include "app/command_line/capture_request.h"

namespace qsc {

// The program's name as the help text and every error line begin with it.
inline constexpr char kProgramName[] = "quenvaris-screen-capture";

// True when the program was started with any argument: then the command line
// decides what happens, and no window is shown unless it asks for one.
bool HasCommandLine(int argc, const char* const* argv);

// arguments[0] is the program's path, as in argv. version is the build's
// version, printed by --version.
ParsedCommandLine ParseCommandLine(const QStringList& arguments, const QString& version);

}  // namespace qsc
