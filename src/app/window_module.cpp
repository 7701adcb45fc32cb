#include "app/window_module.h"

#include <dlfcn.h>
#include <limits.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#ifndef QSC_WINDOW_MODULE_FILE
#error "QSC_WINDOW_MODULE_FILE (the window module's file name) must be defined"
#endif
#ifndef QSC_WINDOW_MODULE_INSTALLED_DIR
#error "QSC_WINDOW_MODULE_INSTALLED_DIR (its folder relative to the installed program's) must be defined"
#endif

namespace qsc {

namespace {

using EntryFunction = int (*)(int, char**);

// The folder of the running executable, with a trailing slash.
std::string ExecutableFolder() {
    char path[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0) return std::string();
    const std::string executable(path, static_cast<size_t>(length));
    return executable.substr(0, executable.rfind('/') + 1);
}

void* OpenModule(std::string& error) {
    const std::string folder = ExecutableFolder();
    for (const std::string& candidate :
         {folder + QSC_WINDOW_MODULE_FILE, folder + QSC_WINDOW_MODULE_INSTALLED_DIR "/" QSC_WINDOW_MODULE_FILE}) {
        if (access(candidate.c_str(), F_OK) != 0) continue;
        if (void* module = dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL)) return module;
        error = dlerror();
        return nullptr;
    }
    error = "the window module " QSC_WINDOW_MODULE_FILE " is not installed next to the program";
    return nullptr;
}

}  // namespace

int RunWindowModule(WindowModuleEntry entry, int argc, char** argv) {
    std::string error;
    void* module = OpenModule(error);
    const char* name = entry == WindowModuleEntry::Program ? "QscWindowProgram" : "QscWindowCommandLine";
    auto run = module != nullptr ? reinterpret_cast<EntryFunction>(dlsym(module, name)) : nullptr;
    if (run == nullptr) {
        if (module != nullptr) error = dlerror();
        std::fprintf(stderr, "quenvaris-screen-capture: %s\n", error.c_str());
        return 2;
    }
    // The module stays loaded until the process ends: objects it made may
    // still be destroyed at exit.
    return run(argc, argv);
}

}  // namespace qsc
