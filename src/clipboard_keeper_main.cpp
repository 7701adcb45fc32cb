// quenvaris-screen-capture-clipboard TYPE: holds the X11 clipboard with the
// bytes of standard input, offered as TYPE, until another program takes the
// clipboard. It says "ready" (or that a newer capture of ours took the
// clipboard in the same moment, or why it cannot) on standard output, then
// closes it, so that the command line that started it can return at once.
// A sealed contents file on standard input (what the command line hands
// over) is served from its own pages, never copied.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <optional>

#include "platform/clipboard/clipboard_contents.h"
#include "platform/clipboard/keeper_answers.h"
#include "platform/clipboard/selection_owner.h"

namespace {

// Puts /dev/null in the descriptor's place.
void Detach(int fd, int flags) {
    const int nothing = open("/dev/null", flags);
    if (nothing < 0) return;
    dup2(nothing, fd);
    close(nothing);
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s TYPE <CONTENTS\n", argv[0]);
        return 2;
    }
    const std::optional<qsc::ClipboardContents> contents = qsc::ClipboardContents::Read(STDIN_FILENO);
    if (!contents || contents->Bytes().empty()) {
        std::puts("nothing to put on the clipboard");
        return 1;
    }
    // What it serves is held now; like any background process, it keeps no
    // file or folder of the caller's in use.
    Detach(STDIN_FILENO, O_RDONLY);
    if (chdir("/") != 0) return 1;
    qsc::SelectionOwner owner(argv[1], contents->Bytes());
    if (!owner.Owns() && !owner.Replaced()) {
        std::puts(owner.Error().c_str());
        return 1;
    }
    std::puts(owner.Replaced() ? qsc::kKeeperReplaced : qsc::kKeeperReady);
    std::fflush(stdout);
    // The caller reads our standard output to its end: let it go on now.
    Detach(STDOUT_FILENO, O_WRONLY);
    owner.Serve();
    return 0;
}
