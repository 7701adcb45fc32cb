#include "app/command_line/clipboard_keeper.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "app/command_line/command_line_text.h"
#include "app/program_parts.h"
#include "platform/clipboard/clipboard_contents.h"
#include "platform/clipboard/keeper_answers.h"
#include "platform/image_io/descriptor_device.h"
#include "platform/image_io/file_descriptor.h"

#ifndef QSC_CLIPBOARD_KEEPER_FILE
#error "QSC_CLIPBOARD_KEEPER_FILE (the clipboard keeper's file name) must be defined"
#endif

extern char** environ;

namespace qsc {

namespace {

// How long the keeper may take to hold the clipboard before we give up.
constexpr int kReadyTimeoutMs = 10000;

QString Text(const char* text) { return CommandLineText(text); }

QString SystemText(int error) { return QString::fromLocal8Bit(strerror(error)); }

QString NotOnClipboard(const QString& why) {
    return Text(QT_TRANSLATE_NOOP("qsc::CommandLine", "the picture could not be put on the clipboard: %1")).arg(why);
}

// The keeper's stdin: the contents in a sealed anonymous file, read from its
// start; or what failed.
struct Contents {
    FileDescriptor file;
    QString error;
};

Contents WriteContents(const std::function<bool(QIODevice&)>& writeContents) {
    FileDescriptor file(CreateContentsFile());
    if (!file.IsOpen()) return Contents{FileDescriptor(), NotOnClipboard(SystemText(errno))};
    DescriptorDevice device(file.Get());
    if (!writeContents(device))
        return Contents{FileDescriptor(),
                        NotOnClipboard(device.SystemError() != 0
                                           ? SystemText(device.SystemError())
                                           : Text(QT_TRANSLATE_NOOP("qsc::CommandLine", "nothing to write")))};
    if (!SealContentsFile(file.Get()) || lseek(file.Get(), 0, SEEK_SET) != 0)
        return Contents{FileDescriptor(), NotOnClipboard(SystemText(errno))};
    return Contents{std::move(file), QString()};
}

// Reads the keeper's one-line answer (keeper_answers.h, or what failed) until
// it closes its end; empty when it said nothing in time.
std::string ReadAnswer(int fd) {
    std::string answer;
    char buffer[512];
    pollfd wait{fd, POLLIN, 0};
    while (answer.find('\n') == std::string::npos) {
        const int ready = poll(&wait, 1, kReadyTimeoutMs);
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) break;
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        answer.append(buffer, static_cast<size_t>(n));
    }
    return answer.substr(0, answer.find('\n'));
}

}  // namespace

QString KeepOnClipboard(const std::function<bool(QIODevice&)>& writeContents, const char* mimeType) {
    const std::string keeper = ProgramPartFile(QSC_CLIPBOARD_KEEPER_FILE);
    if (keeper.empty())
        return Text(QT_TRANSLATE_NOOP("qsc::CommandLine", "the clipboard keeper %1 is not installed next to the program"))
            .arg(QStringLiteral(QSC_CLIPBOARD_KEEPER_FILE));
    const Contents contents = WriteContents(writeContents);
    if (!contents.file.IsOpen()) return contents.error;
    int answerPipe[2];
    if (pipe2(answerPipe, O_CLOEXEC) != 0) return NotOnClipboard(SystemText(errno));
    const FileDescriptor answerRead(answerPipe[0]);
    FileDescriptor answerWrite(answerPipe[1]);

    // The keeper reads the picture from its standard input and answers on its
    // standard output; it has no terminal and a session of its own, so a
    // script's $(...) and the terminal's Ctrl+C leave it alone.
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, contents.file.Get(), STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&files, answerWrite.Get(), STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    // Nothing else of ours (a caller's pipe a script waits on) stays open in it.
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none;
    sigemptyset(&none);
    sigset_t ignoredHere;
    sigemptyset(&ignoredHere);
    for (const int signal : {SIGPIPE, SIGXFSZ, SIGINT, SIGTERM, SIGHUP}) sigaddset(&ignoredHere, signal);
    posix_spawnattr_setsigmask(&attributes, &none);
    // Signals this process handles or ignores (a closed pipe) act as usual in the keeper.
    posix_spawnattr_setsigdefault(&attributes, &ignoredHere);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    char* arguments[] = {const_cast<char*>(keeper.c_str()), const_cast<char*>(mimeType), nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, keeper.c_str(), &files, &attributes, arguments, environ);
    posix_spawn_file_actions_destroy(&files);
    posix_spawnattr_destroy(&attributes);
    answerWrite = FileDescriptor();
    if (spawned != 0)
        return Text(QT_TRANSLATE_NOOP("qsc::CommandLine", "the clipboard keeper could not be started: %1"))
            .arg(SystemText(spawned));

    const std::string answer = ReadAnswer(answerRead.Get());
    // Holding the clipboard, or replaced there by a newer capture of ours
    // (which then holds it): either way this capture's work is done.
    if (answer == kKeeperReady || answer == kKeeperReplaced) return QString();
    // It failed or hangs: it must not hold the clipboard later unasked.
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    if (answer.empty())
        return Text(QT_TRANSLATE_NOOP("qsc::CommandLine", "the clipboard keeper did not answer"));
    return NotOnClipboard(QString::fromStdString(answer));
}

}  // namespace qsc
