// The locale every test runs in, whatever the shell that started the tests
// has set: C.UTF-8 (which every Debian system has), so the program speaks
// its own English texts and tools print UTF-8. A test of another language
// sets that language for the program it starts.
#pragma once

#include <cstdlib>

namespace qsc::test {

inline void UseTestLocale() {
    setenv("LC_ALL", "C.UTF-8", 1);
    setenv("LANG", "C.UTF-8", 1);
    unsetenv("LANGUAGE");
}

}  // namespace qsc::test
