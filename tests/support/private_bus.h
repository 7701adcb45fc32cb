#pragma once
// A private D-Bus session bus for one test program, with no services that
// could be started on demand, and stand-in portal services on it.
#include <QProcess>
#include <QString>
#include <QStringList>

namespace qsc::test {

// Starts dbus-daemon and points DBUS_SESSION_BUS_ADDRESS at it; the bus goes
// away with the test program. False when it cannot start.
bool StartPrivateSessionBus();

// The qsc-stand-in-portal program with the given arguments, running until
// destroyed; Start() returns once its bus name is there.
class StandInPortal {
public:
    explicit StandInPortal(QStringList arguments) : arguments_(std::move(arguments)) {}
    ~StandInPortal();
    bool Start();

private:
    QStringList arguments_;
    QProcess process_;
};

}  // namespace qsc::test
