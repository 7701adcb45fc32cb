#include "capture/portal/portal_request.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusError>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

#include "capture/portal/request_path.h"

namespace qsc {

namespace {

const QString kPortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kRequestInterface = QStringLiteral("org.freedesktop.portal.Request");

// Errors that mean nobody on the bus serves the portal at all.
bool MeansNoService(const QDBusError& error) {
    switch (error.type()) {
        case QDBusError::ServiceUnknown:
        case QDBusError::UnknownObject:
        case QDBusError::UnknownInterface:
        case QDBusError::UnknownMethod:
        case QDBusError::Disconnected:
            return true;
        default:
            return false;
    }
}

}  // namespace

// Receives the Response signal of one request path and ends the wait.
class PortalResponseCatcher : public QObject {
    Q_OBJECT
public:
    PortalResponseCatcher(QDBusConnection bus, PortalWait& wait) : bus_(std::move(bus)), wait_(wait) {}
    ~PortalResponseCatcher() override { Forget(); }

    bool Listen(const QString& path) {
        if (path == path_) return true;
        Forget();
        path_ = path;
        return bus_.connect(kPortalService, path_, kRequestInterface, QStringLiteral("Response"), this,
                            SLOT(OnResponse(uint, QVariantMap)));
    }
    const QString& Path() const { return path_; }
    bool Answered() const { return answered_; }
    uint Code() const { return code_; }
    const QVariantMap& Results() const { return results_; }

public slots:
    void OnResponse(uint code, const QVariantMap& results) {
        answered_ = true;
        code_ = code;
        results_ = results;
        wait_.Wake();
    }

private:
    void Forget() {
        if (path_.isEmpty()) return;
        bus_.disconnect(kPortalService, path_, kRequestInterface, QStringLiteral("Response"), this,
                        SLOT(OnResponse(uint, QVariantMap)));
        path_.clear();
    }

    QDBusConnection bus_;
    PortalWait& wait_;
    QString path_;
    bool answered_ = false;
    uint code_ = 2;
    QVariantMap results_;
};

QString NoAnswerText(const PortalWait& wait) {
    return QCoreApplication::translate("qsc::Capture", "The desktop portal did not answer within %1 seconds.")
        .arg(static_cast<double>(wait.Timeout().count()) / 1000.0);
}

PortalResponse RunPortalRequest(const QDBusMessage& call, const QString& token, PortalWait& wait,
                                WhileAnswering whileAnswering) {
    PortalResponse response;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        response.error =
            QCoreApplication::translate("qsc::Capture", "There is no session bus to reach the desktop portal.");
        return response;
    }

    PortalResponseCatcher catcher(bus, wait);
    // Listen where the answer will come before asking, so it cannot be missed.
    catcher.Listen(RequestPathFor(bus.baseService(), token));

    QDBusPendingCallWatcher watcher(bus.asyncCall(call, kNoBusTimeout));
    bool callFailed = false;
    QObject::connect(&watcher, &QDBusPendingCallWatcher::finished, wait.Context(), [&] {
        QDBusPendingReply<QDBusObjectPath> reply = watcher;
        if (reply.isError()) {
            callFailed = true;
            const QDBusError error = reply.error();
            response.status = MeansNoService(error) ? PortalResponse::Status::NoService
                                                    : PortalResponse::Status::CallFailed;
            response.error = error.message().isEmpty() ? error.name() : error.message();
            wait.Wake();
            return;
        }
        // The portal has the request: what comes now may be the desktop's
        // own dialog, which the user answers at leisure.
        if (whileAnswering == WhileAnswering::DesktopAsks) wait.StopNotice();
        // Portals older than the handle_token convention choose another path.
        catcher.Listen(reply.value().path());
    });

    const PortalWait::End end = wait.Wait();
    if (catcher.Answered()) {
        response.status = PortalResponse::Status::Answered;
        response.code = catcher.Code();
        response.results = catcher.Results();
        response.error.clear();
        return response;
    }
    if (callFailed) return response;
    if (end == PortalWait::End::Cancelled) {
        response.status = PortalResponse::Status::Cancelled;
        response.error.clear();
    } else {
        // Neither an answer nor a failed call: the time is up.
        response.status = PortalResponse::Status::TimedOut;
        response.error = NoAnswerText(wait);
    }
    // Tell the portal to give up, so no dialog stays behind. The catcher
    // stops listening when it goes, so a late answer reaches nobody.
    if (!catcher.Path().isEmpty()) {
        QDBusMessage close = QDBusMessage::createMethodCall(kPortalService, catcher.Path(), kRequestInterface,
                                                            QStringLiteral("Close"));
        close.setDelayedReply(false);
        bus.call(close, QDBus::NoBlock);
    }
    return response;
}

}  // namespace qsc

#include "portal_request.moc"
