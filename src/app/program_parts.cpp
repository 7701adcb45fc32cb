/*
 * Finds a companion file by testing two places relative to the running executable, not to the
 * working directory.
 */
#include "app/program_parts.h"

#include <limits.h>
#include <unistd.h>

#ifndef QSC_WINDOW_MODULE_INSTALLED_DIR
#error "QSC_WINDOW_MODULE_INSTALLED_DIR (the parts' folder relative to the installed program's) must be defined"
#endif

namespace qsc {

namespace {

// The folder of the running executable, with a trailing slash.
std::string ExecutableFolder() {
    char path[PATH_MAX];
    // readlink adds no terminating zero, so the string below is built from the returned length.
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0) return std::string();
    const std::string executable(path, static_cast<size_t>(length));
    // The slash stays: "/opt/x/bin/app" gives "/opt/x/bin/".
    return executable.substr(0, executable.rfind('/') + 1);
}

}  // namespace

std::string ProgramPartFile(const std::string& fileName) {
    const std::string folder = ExecutableFolder();
    // The executable's own folder wins when both places have the file.
    for (const std::string& candidate : {folder + fileName, folder + QSC_WINDOW_MODULE_INSTALLED_DIR "/" + fileName}) {
        if (access(candidate.c_str(), F_OK) == 0) return candidate;
    }
    return std::string();
}

}  // namespace qsc
