/*
 * Puts a session's variables into this process's own environment, so the test mains call it before
 * creating QApplication.
 */
#include "support/x11_env.h"

#include <cstdlib>
#include <fstream>

namespace qsc::test {

bool LoadSessionEnvironment(const std::string& envFile) {
    std::ifstream in(envFile);
    if (!in) return false;
    std::string line;
    while (std::getline(in, line)) {
        // The first '=' splits the line, so A=b=c sets A to b=c.
        const auto eq = line.find('=');
        if (eq == std::string::npos) continue;
        setenv(line.substr(0, eq).c_str(), line.substr(eq + 1).c_str(), 1);
    }
    return true;
}

}  // namespace qsc::test
