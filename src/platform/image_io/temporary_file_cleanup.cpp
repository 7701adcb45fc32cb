// A signal handler can only reach global state, and may only make
// async-signal-safe calls: the folder's descriptor and the name lie in fixed
// globals, and the handler calls unlinkat and raise, nothing else. Removing
// the temporary name is harmless at any moment, even after it has been
// renamed to the target (the name is then simply gone), so the handler needs
// no knowledge of how far the write has come.
#include "platform/image_io/temporary_file_cleanup.h"

#include <fcntl.h>
#include <limits.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <csignal>
#include <cstring>

namespace qsc {

namespace {

constexpr std::array<int, 3> kEndingSignals = {SIGINT, SIGTERM, SIGHUP};

// Taken by the write that the handler covers.
std::atomic<bool> slotTaken{false};
// The folder's descriptor, -1 while no write is covered; set after the name.
std::atomic<int> cleanupFolder{-1};
char cleanupName[NAME_MAX + 1];
std::array<struct sigaction, kEndingSignals.size()> previousActions;
std::array<bool, kEndingSignals.size()> replaced;

static_assert(std::atomic<int>::is_always_lock_free, "the handler reads the folder without a lock");

void RemoveTemporaryFile(int signal) {
    const int folder = cleanupFolder.load();
    if (folder >= 0) unlinkat(folder, cleanupName, 0);
    // SA_RESETHAND has put back the default action, which ends the process
    // once this handler returns.
    raise(signal);
}

}  // namespace

TemporaryFileCleanup::TemporaryFileCleanup(int folder, const QByteArray& name) {
    if (folder < 0 || name.size() > NAME_MAX || slotTaken.exchange(true)) return;
    std::memcpy(cleanupName, name.constData(), name.size());
    cleanupName[name.size()] = '\0';
    cleanupFolder.store(folder);
    armed_ = true;
    struct sigaction action {};
    action.sa_handler = RemoveTemporaryFile;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND;
    for (size_t i = 0; i < kEndingSignals.size(); ++i) {
        replaced[i] = false;
        if (sigaction(kEndingSignals[i], nullptr, &previousActions[i]) != 0) continue;
        const bool byDefault = (previousActions[i].sa_flags & SA_SIGINFO) == 0 && previousActions[i].sa_handler == SIG_DFL;
        if (byDefault) replaced[i] = sigaction(kEndingSignals[i], &action, nullptr) == 0;
    }
}

TemporaryFileCleanup::~TemporaryFileCleanup() {
    if (!armed_) return;
    cleanupFolder.store(-1);
    for (size_t i = 0; i < kEndingSignals.size(); ++i)
        if (replaced[i]) sigaction(kEndingSignals[i], &previousActions[i], nullptr);
    slotTaken.store(false);
}

}  // namespace qsc
