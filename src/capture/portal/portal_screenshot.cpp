#include "capture/portal/portal_screenshot.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QUrl>

#include <optional>

#include "capture/portal/portal_request.h"
#include "capture/portal/request_path.h"

namespace qsc {

namespace {

const QString kPortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kScreenshotInterface = QStringLiteral("org.freedesktop.portal.Screenshot");

PortalScreenshot Failure(PortalScreenshotOutcome outcome, const QString& detail) {
    return PortalScreenshot{outcome, QString(), detail};
}

// The Screenshot interface's version, read within the wait: 0 when there is
// no portal, nothing when the wait ended first.
std::optional<uint> ReadVersion(PortalWait& wait) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return 0u;
    QDBusMessage get = QDBusMessage::createMethodCall(kPortalService, kPortalPath,
                                                      QStringLiteral("org.freedesktop.DBus.Properties"),
                                                      QStringLiteral("Get"));
    get << kScreenshotInterface << QStringLiteral("version");
    QDBusPendingCallWatcher watcher(bus.asyncCall(get, kNoBusTimeout));
    std::optional<uint> version;
    QObject::connect(&watcher, &QDBusPendingCallWatcher::finished, wait.Context(), [&] {
        const QDBusPendingReply<QDBusVariant> reply = watcher;
        version = reply.isError() ? 0u : reply.value().variant().toUInt();
        wait.Wake();
    });
    wait.Wait();
    return version;
}

// How the wait ended, when it ended before an answer.
PortalScreenshot Unanswered(PortalWait& wait) {
    if (wait.Wait() == PortalWait::End::Cancelled) return Failure(PortalScreenshotOutcome::Cancelled, QString());
    return Failure(PortalScreenshotOutcome::TimedOut, NoAnswerText(wait));
}

}  // namespace

PortalScreenshot TakePortalScreenshot(const PortalScreenshotOptions& options) {
    PortalWait wait(options.timeout, options.notice);
    if (options.interactive) {
        // Older portals ignore the interactive option and would take the
        // whole screen in place of the user's choice: asked first.
        const std::optional<uint> version = ReadVersion(wait);
        if (!version) return Unanswered(wait);
        if (*version == 0) return Failure(PortalScreenshotOutcome::NoPortal, QString());
        if (*version < kInteractiveScreenshotVersion) return Failure(PortalScreenshotOutcome::NoPicker, QString());
    }
    const QString token = NewHandleToken();
    QDBusMessage call = QDBusMessage::createMethodCall(kPortalService, kPortalPath, kScreenshotInterface,
                                                       QStringLiteral("Screenshot"));
    QVariantMap callOptions;
    callOptions.insert(QStringLiteral("handle_token"), token);
    callOptions.insert(QStringLiteral("interactive"), options.interactive);
    callOptions.insert(QStringLiteral("modal"), true);
    call << QString() << callOptions;  // no parent window to name

    const PortalResponse response = RunPortalRequest(
        call, token, wait, options.interactive ? WhileAnswering::DesktopAsks : WhileAnswering::NoticeMayShow);
    switch (response.status) {
        case PortalResponse::Status::NoService:
            return Failure(PortalScreenshotOutcome::NoPortal, response.error);
        case PortalResponse::Status::CallFailed:
            return Failure(PortalScreenshotOutcome::Refused, response.error);
        case PortalResponse::Status::TimedOut:
            return Failure(PortalScreenshotOutcome::TimedOut, response.error);
        case PortalResponse::Status::Cancelled:
            return Failure(PortalScreenshotOutcome::Cancelled, QString());
        case PortalResponse::Status::Answered:
            break;
    }
    if (response.code == 1) return Failure(PortalScreenshotOutcome::Cancelled, QString());
    // The portal's other answer says only that the desktop did not take it
    // (a picker that went or was not there, a backend that failed): the
    // caller says what that means for the capture asked.
    if (response.code != 0) return Failure(PortalScreenshotOutcome::Refused, QString());
    const QString uri = response.results.value(QStringLiteral("uri")).toString();
    const QUrl url(uri);
    if (!url.isLocalFile())
        return Failure(PortalScreenshotOutcome::Refused,
                       QCoreApplication::translate(
                           "qsc::Capture", "The desktop answered with no picture file this program can open (%1).")
                           .arg(uri.isEmpty() ? QStringLiteral("none") : uri));
    return PortalScreenshot{PortalScreenshotOutcome::Taken, url.toLocalFile(), QString()};
}

uint PortalScreenshotVersion() {
    // A portal that is there answers at once.
    PortalWait wait(std::chrono::seconds(5), nullptr);
    return ReadVersion(wait).value_or(0u);
}

}  // namespace qsc
