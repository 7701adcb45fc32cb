#pragma once
// Removes the temporary file of a write in progress when SIGINT, SIGTERM or
// SIGHUP ends the process (Ctrl+C, a kill, a closed terminal), which then
// ends as the signal would have ended it (status 128 + the signal's number).
// A signal that the process ignores or handles itself is left alone. One
// write per process at a time is covered: a second one while the first runs
// is written as safely, only not cleaned up on a signal.
#include <QByteArray>

namespace qsc {

class TemporaryFileCleanup {
public:
    // From now until this goes, a signal removes the name in the folder (a
    // descriptor that stays open meanwhile). Call before the file is made,
    // so there is no moment when it exists and would be left.
    TemporaryFileCleanup(int folder, const QByteArray& name);
    ~TemporaryFileCleanup();
    TemporaryFileCleanup(const TemporaryFileCleanup&) = delete;
    TemporaryFileCleanup& operator=(const TemporaryFileCleanup&) = delete;

private:
    bool armed_ = false;
};

}  // namespace qsc
