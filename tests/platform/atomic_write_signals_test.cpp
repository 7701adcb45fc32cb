// A write cut off by Ctrl+C, a kill or a closed terminal: the process ends as
// the signal ends it, and no file is left behind; an existing file keeps its
// old contents.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>

#include "platform/image_io/atomic_write.h"
#include "support/file_contents.h"

namespace qsc {
namespace {

using test::ReadAll;

TEST(AtomicWriteSignals, ASignalDuringTheWriteLeavesNoFileAndEndsTheProcess) {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        for (const bool existing : {false, true}) {
            SCOPED_TRACE(std::string(strsignal(signal)) + (existing ? ", replacing a file" : ", a new file"));
            QTemporaryDir dir;
            const QString path = dir.filePath(QStringLiteral("shot.bmp"));
            if (existing) {
                QFile old(path);
                ASSERT_TRUE(old.open(QIODevice::WriteOnly));
                old.write("old picture");
            }
            int halfWritten[2];
            int never[2];  // nothing is ever written to it: the child waits for the signal
            ASSERT_EQ(pipe(halfWritten), 0);
            ASSERT_EQ(pipe(never), 0);
            const pid_t child = fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                close(halfWritten[0]);
                close(never[1]);
                WriteFileAtomically(path, [&](QIODevice& device) {
                    device.write(QByteArray(1 << 20, 'x'));
                    char byte = 1;
                    if (write(halfWritten[1], &byte, 1) != 1) _exit(4);
                    while (read(never[0], &byte, 1) != 0) {
                    }
                    return true;
                });
                _exit(5);  // the signal should have ended the process
            }
            close(halfWritten[1]);
            close(never[0]);
            char byte = 0;
            ASSERT_EQ(read(halfWritten[0], &byte, 1), 1) << "the child did not reach the middle of its write";
            kill(child, signal);
            int status = 0;
            ASSERT_EQ(waitpid(child, &status, 0), child);
            close(halfWritten[0]);
            close(never[1]);
            ASSERT_TRUE(WIFSIGNALED(status)) << "status " << status;
            EXPECT_EQ(WTERMSIG(status), signal);
            const QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
            EXPECT_EQ(left, existing ? QStringList{QStringLiteral("shot.bmp")} : QStringList());
            if (existing) {
                EXPECT_EQ(ReadAll(path), QByteArray("old picture"));
            }
        }
}

}  // namespace
}  // namespace qsc
