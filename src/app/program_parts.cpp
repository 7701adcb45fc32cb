#include "app/program_parts.h"

#include <limits.h>
#include <unistd.h>

#include <vector>

#ifndef QSC_WINDOW_MODULE_INSTALLED_DIR
#error "QSC_WINDOW_MODULE_INSTALLED_DIR (the parts' folder relative to the installed program's) must be defined"
#endif
#ifndef QSC_PARTS_INSTALLED_FOLDER
#error "QSC_PARTS_INSTALLED_FOLDER (the absolute folder the parts are installed to) must be defined"
#endif

namespace qsc {

const char kPartsFolderFromProgram[] = QSC_WINDOW_MODULE_INSTALLED_DIR;
const char kInstalledPartsFolder[] = QSC_PARTS_INSTALLED_FOLDER;

namespace {

bool IsAbsolute(const std::string& path) { return !path.empty() && path.front() == '/'; }

// The running executable's path; empty when /proc is not there to say it
// (a chroot, a container without it).
std::string OwnExecutable() {
    char path[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0) return std::string();
    return std::string(path, static_cast<size_t>(length));
}

}  // namespace

std::string FindProgramPart(const std::string& fileName, const std::string& ownExecutable,
                            const std::string& installedFolder) {
    std::vector<std::string> candidates;
    if (IsAbsolute(ownExecutable)) {
        const std::string folder = ownExecutable.substr(0, ownExecutable.rfind('/') + 1);
        candidates = {folder + fileName, folder + kPartsFolderFromProgram + "/" + fileName};
    } else if (IsAbsolute(installedFolder)) {
        candidates = {installedFolder + "/" + fileName};
    }
    for (const std::string& candidate : candidates) {
        if (access(candidate.c_str(), F_OK) == 0) return candidate;
    }
    return std::string();
}

std::string ProgramPartFile(const std::string& fileName) {
    return FindProgramPart(fileName, OwnExecutable(), kInstalledPartsFolder);
}

}  // namespace qsc
