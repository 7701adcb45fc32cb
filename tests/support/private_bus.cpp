#include "support/private_bus.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QThread>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace qsc::test {

namespace {

// Zero means no daemon. StopBus checks for it because kill() with pid 0 would signal the test's
// whole process group.
pid_t busPid = 0;
std::string busFolder;

void StopBus() {
    if (busPid > 0) kill(busPid, SIGTERM);
    // The error_code form keeps remove_all from throwing on a file system error, which in an exit
    // handler would end in std::terminate.
    std::error_code ignored;
    if (!busFolder.empty()) std::filesystem::remove_all(busFolder, ignored);
}

bool NameOnBus(const QString& name) {
    QDBusMessage ask = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"),
                                                      QStringLiteral("/org/freedesktop/DBus"),
                                                      QStringLiteral("org.freedesktop.DBus"),
                                                      QStringLiteral("NameHasOwner"));
    ask << name;
    const QDBusMessage reply = QDBusConnection::sessionBus().call(ask);
    // An error reply, a timeout included, counts as "no owner".
    return reply.type() == QDBusMessage::ReplyMessage && reply.arguments().value(0).toBool();
}

}  // namespace

bool StartPrivateSessionBus() {
    // The pid keeps the sockets of test programs running side by side apart.
    const QString folder = QDir::tempPath() + QStringLiteral("/qsc-bus-%1").arg(getpid());
    QDir().mkpath(folder);
    busFolder = folder.toStdString();
    QFile config(folder + QStringLiteral("/bus.conf"));
    if (!config.open(QIODevice::WriteOnly)) return false;
    config.write(QStringLiteral(
                     "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
                     " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                     "<busconfig><type>session</type><listen>unix:path=%1/bus</listen><auth>EXTERNAL</auth>"
                     "<policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
                     "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>\n")
                     .arg(folder)
                     .toUtf8());
    // Closing flushes the buffered text, so the daemon reads a whole configuration.
    config.close();
    QProcess daemon;
    daemon.start(QStringLiteral("dbus-daemon"),
                 {QStringLiteral("--config-file=") + config.fileName(), QStringLiteral("--fork"),
                  QStringLiteral("--print-pid=1")});
    // With --fork the started process exits once the daemon runs by itself, so finishing is the
    // sign of success, and the pid to stop later is the printed one, not QProcess's.
    if (!daemon.waitForFinished(10000) || daemon.exitCode() != 0) return false;
    busPid = daemon.readAllStandardOutput().trimmed().toInt();
    if (busPid <= 0) return false;
    std::atexit(StopBus);
    setenv("DBUS_SESSION_BUS_ADDRESS", qPrintable(QStringLiteral("unix:path=%1/bus").arg(folder)), 1);
    return true;
}

StandInPortal::~StandInPortal() {
    if (process_.state() == QProcess::NotRunning) return;
    process_.terminate();
    if (!process_.waitForFinished(3000)) process_.kill();
    process_.waitForFinished(1000);
    // The bus forgets the name once the process is gone.
    for (int i = 0; i < 200 && NameOnBus(QStringLiteral("org.freedesktop.portal.Desktop")); ++i) QThread::msleep(10);
}

// The service registers its object before its name, so once the name is there calls are answered.
// A process that exits early ends the wait at once; otherwise it gives up after 500 rounds of 10
// ms, about 5 s.
bool StandInPortal::Start() {
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start(QStringLiteral(QSC_BIN_DIR "/qsc-stand-in-portal"), arguments_);
    if (!process_.waitForStarted(5000)) return false;
    const QString name = arguments_.value(0) == QLatin1String("access")
                             ? QStringLiteral("org.freedesktop.impl.portal.desktop.qsc")
                             : QStringLiteral("org.freedesktop.portal.Desktop");
    for (int i = 0; i < 500; ++i) {
        if (NameOnBus(name)) return true;
        if (process_.state() == QProcess::NotRunning) return false;
        QThread::msleep(10);
    }
    return false;
}

}  // namespace qsc::test
