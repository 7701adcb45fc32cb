#pragma once
// The program's parts that live in files of their own (the window module,
// the clipboard's keeper): next to the executable in a build, in the
// program's library folder when installed.
#include <string>

namespace qsc {

// The path of the part `fileName`, or empty when it is in neither place.
std::string ProgramPartFile(const std::string& fileName);

}  // namespace qsc
