#include "platform/standard_streams.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <initializer_list>

namespace qsc {

void OpenClosedStandardStreams() {
    for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        // Standard output is only written to, so reading only keeps it shut.
        const int null = open("/dev/null", fd == STDERR_FILENO ? O_WRONLY : O_RDONLY);
        if (null < 0) continue;
        // The numbers below are open by now, so the new descriptor is this
        // one; should one of them have stayed closed, dup2 moves it here.
        if (null != fd) {
            dup2(null, fd);
            close(null);
        }
    }
}

bool StandardOutputWritable() {
    const int flags = fcntl(STDOUT_FILENO, F_GETFL);
    return flags != -1 && (flags & O_ACCMODE) != O_RDONLY;
}

}  // namespace qsc
