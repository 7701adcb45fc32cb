// quenvaris-screen-capture-clipboard TYPE: holds the X11 clipboard with the
// bytes of standard input, offered as TYPE, until another program takes the
// clipboard. It says "ready" (or why it cannot) on standard output, then
// closes it, so that the command line that started it can return at once.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <vector>

#include "platform/clipboard/selection_owner.h"

namespace {

bool ReadAll(int fd, std::vector<uint8_t>& bytes) {
    uint8_t buffer[65536];
    for (;;) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) return true;
        bytes.insert(bytes.end(), buffer, buffer + n);
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s TYPE <CONTENTS\n", argv[0]);
        return 2;
    }
    std::vector<uint8_t> bytes;
    if (!ReadAll(STDIN_FILENO, bytes) || bytes.empty()) {
        std::puts("nothing to put on the clipboard");
        return 1;
    }
    // Like any background process, it keeps no folder in use.
    if (chdir("/") != 0) return 1;
    qsc::SelectionOwner owner(argv[1], std::move(bytes));
    if (!owner.Owns()) {
        std::puts(owner.Error().c_str());
        return 1;
    }
    std::puts("ready");
    std::fflush(stdout);
    // The caller reads our standard output to its end: let it go on now.
    const int nothing = open("/dev/null", O_WRONLY);
    if (nothing >= 0) {
        dup2(nothing, STDOUT_FILENO);
        close(nothing);
    }
    owner.Serve();
    return 0;
}
