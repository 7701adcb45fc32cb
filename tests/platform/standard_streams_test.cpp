// The standard streams at start: each one that is closed gets /dev/null, so
// the next file the process opens takes a number above them; a closed
// standard output stays unwritable, the streams that were open stay as
// they were.
#include "platform/standard_streams.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

namespace qsc {
namespace {

// What a child process found wrong, one bit each.
enum Fault : int {
    kStillClosed = 1,          // a standard number is closed after the call
    kNotDevNull = 2,           // a closed one holds something other than /dev/null
    kOpenOneChanged = 4,       // one that was open holds another file now
    kNextFileTooLow = 8,       // the next open file took a standard number
    kOutputWritableWrong = 16, // StandardOutputWritable says the wrong thing
};

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// Runs the call in a child with the given numbers closed; returns its faults.
int FaultsWithClosed(const std::vector<int>& closed) {
    const pid_t child = fork();
    if (child < 0) return -1;
    if (child == 0) {
        struct stat before[3] {};
        for (int fd = 0; fd < 3; ++fd) fstat(fd, &before[fd]);
        for (const int fd : closed) close(fd);
        OpenClosedStandardStreams();
        struct stat null {};
        stat("/dev/null", &null);
        int faults = 0;
        bool outputClosed = false;
        for (int fd = 0; fd < 3; ++fd) {
            const bool wasClosed = std::find(closed.begin(), closed.end(), fd) != closed.end();
            if (fd == 1) outputClosed = wasClosed;
            struct stat now {};
            if (fstat(fd, &now) != 0) {
                faults |= kStillClosed;
                continue;
            }
            if (wasClosed && now.st_rdev != null.st_rdev) faults |= kNotDevNull;
            if (!wasClosed && !SameFile(now, before[fd])) faults |= kOpenOneChanged;
        }
        const int next = open("/dev/zero", O_RDONLY | O_CLOEXEC);
        if (next >= 0 && next <= 2) faults |= kNextFileTooLow;
        if (StandardOutputWritable() == outputClosed) faults |= kOutputWritableWrong;
        _exit(faults);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

TEST(StandardStreams, ClosedOnesGetDevNullAndOpenOnesStay) {
    const std::vector<std::vector<int>> cases = {{}, {0}, {1}, {2}, {0, 1}, {1, 2}, {0, 2}, {0, 1, 2}};
    for (const std::vector<int>& closed : cases) {
        std::string what = "closed:";
        for (const int fd : closed) what += " " + std::to_string(fd);
        SCOPED_TRACE(what);
        EXPECT_EQ(FaultsWithClosed(closed), 0);
    }
}

TEST(StandardStreams, AnOutputOpenedForReadingIsNotWritable) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const int readOnly = open("/dev/null", O_RDONLY);
        if (readOnly < 0 || dup2(readOnly, STDOUT_FILENO) != STDOUT_FILENO) _exit(3);
        OpenClosedStandardStreams();
        _exit(StandardOutputWritable() ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
}  // namespace qsc
