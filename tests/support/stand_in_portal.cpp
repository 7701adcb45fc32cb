// A small portal service of our own for the tests, on a private session bus.
//
//   qsc-stand-in-portal access
//     Serves org.freedesktop.impl.portal.Access as the desktop's permission
//     dialog answered "Allow". xdg-desktop-portal offers its Screenshot
//     interface only when some backend provides Access, and the wlroots
//     backend does not.
//
//   qsc-stand-in-portal screenshot BEHAVIOUR [--version N] [--file PATH] [--log PATH] [--delay MS]
//     Serves org.freedesktop.portal.Desktop's Screenshot interface and its
//     Request objects, the way xdg-desktop-portal does, for the cases a
//     headless compositor cannot produce (a user who cancels, a picker):
//       picture   copies PATH into a new temporary file and answers with it
//       keep      answers with PATH itself (a file in a lasting place)
//       cancel    answers 1 (the user cancelled)
//       refuse    answers 2 (the desktop refused or failed)
//       silent    never answers; the log records the Request's Close
//       error     the call itself fails with org.freedesktop.portal.Error.Failed
//       frozen    takes calls and answers none of them, not even the version
//                 (a portal process that was stopped)
//     --delay MS: how long after the call the Response comes (50 ms by default).
//     Every call appends one line to the log: "Screenshot interactive=B token=T".
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QDBusVariant>
#include <QDir>
#include <QFile>
#include <QTemporaryFile>
#include <QTimer>
#include <QUrl>

#include <cstdio>

namespace {

const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");

void AppendLog(const QString& logPath, const QString& line) {
    if (logPath.isEmpty()) return;
    QFile log(logPath);
    if (log.open(QIODevice::Append | QIODevice::Text)) log.write((line + '\n').toUtf8());
}

// org.freedesktop.impl.portal.Access: every dialog is answered "Allow".
class AccessBackend : public QDBusVirtualObject {
public:
    QString introspect(const QString&) const override {
        return QStringLiteral(
            "<interface name=\"org.freedesktop.impl.portal.Access\">"
            "<method name=\"AccessDialog\"><arg type=\"o\" direction=\"in\"/><arg type=\"s\" direction=\"in\"/>"
            "<arg type=\"s\" direction=\"in\"/><arg type=\"s\" direction=\"in\"/><arg type=\"s\" direction=\"in\"/>"
            "<arg type=\"s\" direction=\"in\"/><arg type=\"a{sv}\" direction=\"in\"/>"
            "<arg type=\"u\" direction=\"out\"/><arg type=\"a{sv}\" direction=\"out\"/></method></interface>");
    }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        if (message.interface() != QLatin1String("org.freedesktop.impl.portal.Access") ||
            message.member() != QLatin1String("AccessDialog"))
            return false;
        connection.send(message.createReply({QVariant::fromValue(0u), QVariantMap()}));
        return true;
    }
};

struct Behaviour {
    QString mode;
    QString file;
    QString log;
    uint version = 2;
    int delayMs = 50;
};

// org.freedesktop.portal.Screenshot and the Request objects it hands out.
class ScreenshotFrontend : public QDBusVirtualObject {
public:
    explicit ScreenshotFrontend(Behaviour behaviour) : behaviour_(std::move(behaviour)) {}

    QString introspect(const QString& path) const override {
        if (path != kPortalPath) return {};
        return QStringLiteral(
            "<interface name=\"org.freedesktop.portal.Screenshot\">"
            "<method name=\"Screenshot\"><arg type=\"s\" direction=\"in\"/><arg type=\"a{sv}\" direction=\"in\"/>"
            "<arg type=\"o\" direction=\"out\"/></method>"
            "<property name=\"version\" type=\"u\" access=\"read\"/></interface>");
    }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        const QString interface = message.interface();
        const QString member = message.member();
        const bool frozen = behaviour_.mode == QLatin1String("frozen");
        if (interface == QLatin1String("org.freedesktop.DBus.Properties") && member == QLatin1String("Get")) {
            if (frozen) {
                message.setDelayedReply(true);
                return true;
            }
            const QStringList args{message.arguments().value(0).toString(), message.arguments().value(1).toString()};
            if (args[0] != QLatin1String("org.freedesktop.portal.Screenshot") || args[1] != QLatin1String("version")) {
                connection.send(message.createErrorReply(QDBusError::UnknownProperty, QStringLiteral("no such property")));
                return true;
            }
            connection.send(message.createReply(QVariant::fromValue(QDBusVariant(behaviour_.version))));
            return true;
        }
        if (interface == QLatin1String("org.freedesktop.portal.Request") && member == QLatin1String("Close")) {
            AppendLog(behaviour_.log, QStringLiteral("Close %1").arg(message.path()));
            connection.send(message.createReply());
            return true;
        }
        if (interface == QLatin1String("org.freedesktop.portal.Screenshot") && member == QLatin1String("Screenshot")) {
            if (frozen) {
                AppendLog(behaviour_.log, QStringLiteral("Screenshot unanswered"));
                message.setDelayedReply(true);
                return true;
            }
            Answer(message, connection);
            return true;
        }
        return false;
    }

private:
    void Answer(const QDBusMessage& message, const QDBusConnection& connection) {
        const QVariantMap options = qdbus_cast<QVariantMap>(message.arguments().value(1));
        const QString token = options.value(QStringLiteral("handle_token")).toString();
        const bool interactive = options.value(QStringLiteral("interactive")).toBool();
        AppendLog(behaviour_.log, QStringLiteral("Screenshot interactive=%1 token=%2")
                                      .arg(interactive ? QStringLiteral("true") : QStringLiteral("false"), token));
        if (behaviour_.mode == QLatin1String("error")) {
            connection.send(message.createErrorReply(QStringLiteral("org.freedesktop.portal.Error.Failed"),
                                                     QStringLiteral("Screenshot failed")));
            return;
        }
        // The request's path: the caller's unique name without ':' and with '_' for '.', then the token.
        QString sender = message.service().mid(1).replace('.', '_');
        const QString requestPath = QStringLiteral("%1/request/%2/%3").arg(kPortalPath, sender, token);
        connection.send(message.createReply(QVariant::fromValue(QDBusObjectPath(requestPath))));
        if (behaviour_.mode == QLatin1String("silent")) return;

        uint response = 2;
        QVariantMap results;
        if (behaviour_.mode == QLatin1String("picture") || behaviour_.mode == QLatin1String("keep")) {
            QString path = behaviour_.file;
            if (behaviour_.mode == QLatin1String("picture")) {
                QTemporaryFile copy(QDir::tempPath() + QStringLiteral("/stand-in-portal-XXXXXX.png"));
                copy.setAutoRemove(false);
                QFile source(behaviour_.file);
                if (copy.open() && source.open(QIODevice::ReadOnly)) copy.write(source.readAll());
                path = copy.fileName();
            }
            response = 0;
            results.insert(QStringLiteral("uri"), QUrl::fromLocalFile(path).toString());
        } else if (behaviour_.mode == QLatin1String("cancel")) {
            response = 1;
        }
        // The answer comes a little later, as from a real desktop, and only to the caller.
        const QString destination = message.service();
        QTimer::singleShot(behaviour_.delayMs, [connection, destination, requestPath, response, results]() {
            QDBusMessage signal = QDBusMessage::createTargetedSignal(
                destination, requestPath, QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"));
            signal << response << results;
            QDBusConnection(connection).send(signal);
        });
    }

    Behaviour behaviour_;
};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const QStringList args = application.arguments();
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        std::fprintf(stderr, "stand-in portal: no session bus\n");
        return 1;
    }
    if (args.value(1) == QLatin1String("access")) {
        static AccessBackend access;
        bus.registerVirtualObject(kPortalPath, &access);
        if (!bus.registerService(QStringLiteral("org.freedesktop.impl.portal.desktop.qsc"))) return 1;
        return application.exec();
    }
    if (args.value(1) != QLatin1String("screenshot") || args.size() < 3) {
        std::fprintf(stderr, "usage: qsc-stand-in-portal access | screenshot BEHAVIOUR [--version N] [--file PATH] [--log PATH] [--delay MS]\n");
        return 2;
    }
    Behaviour behaviour;
    behaviour.mode = args[2];
    for (int i = 3; i + 1 < args.size(); i += 2) {
        if (args[i] == QLatin1String("--version")) behaviour.version = args[i + 1].toUInt();
        else if (args[i] == QLatin1String("--file")) behaviour.file = args[i + 1];
        else if (args[i] == QLatin1String("--log")) behaviour.log = args[i + 1];
        else if (args[i] == QLatin1String("--delay")) behaviour.delayMs = args[i + 1].toInt();
    }
    static ScreenshotFrontend frontend(behaviour);
    bus.registerVirtualObject(kPortalPath, &frontend, QDBusConnection::VirtualObjectRegisterOption::SubPath);
    if (!bus.registerService(QStringLiteral("org.freedesktop.portal.Desktop"))) return 1;
    return application.exec();
}
