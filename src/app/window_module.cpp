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

// The entry `name` of the window module, or nullptr after saying why. The
// module stays loaded until the process ends: objects it made may still be
// destroyed at exit.
void* WindowModuleEntry(const char* name) {
    std::string error;
    void* module = OpenModule(error);
    void* entry = module != nullptr ? dlsym(module, name) : nullptr;
    if (entry == nullptr) {
        if (module != nullptr) error = dlerror();
        std::fprintf(stderr, "quenvaris-screen-capture: %s\n", error.c_str());
    }
    return entry;
}

}  // namespace

int RunWindowProgram(int argc, char** argv) {
    using Entry = int (*)(int, char**);
    auto run = reinterpret_cast<Entry>(WindowModuleEntry("QscWindowProgram"));
    return run != nullptr ? run(argc, argv) : 2;
}

int RunWindowCapture(const CaptureRequest& request, char* programPath) {
    using Entry = int (*)(const CaptureRequest*, char*);
    auto run = reinterpret_cast<Entry>(WindowModuleEntry("QscWindowCapture"));
    return run != nullptr ? run(&request, programPath) : 2;
}

}  // namespace qsc
