#pragma once
// The wlroots portal backend saves every screenshot as /tmp/out.png, one file
// for the whole machine; test sessions running side by side on one machine
// take turns through a lock on a file beside it while a test uses the portal.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace qsc::test {

class PortalTurn {
public:
    PortalTurn() : fd_(open("/tmp/qsc-portal-turn.lock", O_RDWR | O_CREAT | O_CLOEXEC, 0666)) {
        if (fd_ >= 0) flock(fd_, LOCK_EX);
    }
    ~PortalTurn() {
        if (fd_ >= 0) close(fd_);
    }
    PortalTurn(const PortalTurn&) = delete;
    PortalTurn& operator=(const PortalTurn&) = delete;

private:
    int fd_;
};

}  // namespace qsc::test
