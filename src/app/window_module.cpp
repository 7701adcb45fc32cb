#include "app/window_module.h"

#include "app/program_parts.h"

#include <dlfcn.h>

#include <cstdio>
#include <string>

#ifndef QSC_WINDOW_MODULE_FILE
#error "QSC_WINDOW_MODULE_FILE (the window module's file name) must be defined"
#endif

namespace qsc {

namespace {

using EntryFunction = int (*)(int, char**);

void* OpenModule(std::string& error) {
    const std::string file = ProgramPartFile(QSC_WINDOW_MODULE_FILE);
    if (file.empty()) {
        error = "the window module " QSC_WINDOW_MODULE_FILE " is not installed next to the program";
        return nullptr;
    }
    if (void* module = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL)) return module;
    error = dlerror();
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
