#pragma once
// The program's parts that live in files of their own (the window module,
// the clipboard's keeper): next to the executable in a build, in the
// program's library folder when installed. They are found through the
// program's own path, never relative to the current folder, where another
// user may have put files of those names.
#include <string>

namespace qsc {

// The parts' folder relative to the installed program's folder
// ("../lib/quenvaris-screen-capture"), and the absolute folder this build
// installs them to.
extern const char kPartsFolderFromProgram[];
extern const char kInstalledPartsFolder[];

// The path of the part `fileName`, or empty when it is not there.
std::string ProgramPartFile(const std::string& fileName);

// ProgramPartFile for a program whose own file is `ownExecutable`: beside
// it, then in kPartsFolderFromProgram of its folder. When the own file is
// unknown (empty, or not an absolute path) only in `installedFolder`, which
// counts only when absolute. The path found is always absolute.
std::string FindProgramPart(const std::string& fileName, const std::string& ownExecutable,
                            const std::string& installedFolder);

}  // namespace qsc
