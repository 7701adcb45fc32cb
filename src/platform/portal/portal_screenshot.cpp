/*
 * Asks the desktop portal over the session bus for a screenshot and sorts the answer into an
 * outcome with either a file path or a detail text. The request path checks how the call went,
 * then the response code, then the returned address, since each is meaningful only once the one
 * before it has passed. The version query stands apart: it is a plain property read with no
 * request object.
 */
#include "platform/portal/portal_screenshot.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QUrl>

#include "platform/portal/portal_request.h"
#include "platform/portal/request_path.h"

namespace qsc {

namespace {

const QString kPortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kScreenshotInterface = QStringLiteral("org.freedesktop.portal.Screenshot");

PortalScreenshot Failure(PortalScreenshotOutcome outcome, const QString& detail) {
    return PortalScreenshot{outcome, QString(), detail};
}

}  // namespace

PortalScreenshot TakePortalScreenshot(const PortalScreenshotOptions& options) {
    // This one token goes both into handle_token and to RunPortalRequest; the two must stay equal,
    // as that function requires.
    const QString token = NewHandleToken();
    QDBusMessage call = QDBusMessage::createMethodCall(kPortalService, kPortalPath, kScreenshotInterface,
                                                       QStringLiteral("Screenshot"));
    QVariantMap callOptions;
    callOptions.insert(QStringLiteral("handle_token"), token);
    callOptions.insert(QStringLiteral("interactive"), options.interactive);
    callOptions.insert(QStringLiteral("modal"), true);
    call << QString() << callOptions;  // no parent window to name

    const PortalResponse response = RunPortalRequest(call, token, options.timeout);
    // Only Answered leaves the switch; code and results carry an answer in that case alone.
    switch (response.status) {
        case PortalResponse::Status::NoService:
            return Failure(PortalScreenshotOutcome::NoPortal, response.error);
        case PortalResponse::Status::CallFailed:
            return Failure(PortalScreenshotOutcome::Refused, response.error);
        case PortalResponse::Status::TimedOut:
            return Failure(PortalScreenshotOutcome::TimedOut, response.error);
        case PortalResponse::Status::Answered:
            break;
    }
    // Cancelling is the user's own choice, so it brings no detail text. Other nonzero codes, such
    // as 2, become Refused with the number in the message.
    if (response.code == 1) return Failure(PortalScreenshotOutcome::Cancelled, QString());
    if (response.code != 0)
        return Failure(PortalScreenshotOutcome::Refused,
                       QCoreApplication::translate("qsc::Capture", "The desktop did not take the picture (answer %1).")
                           .arg(response.code));
    const QString uri = response.results.value(QStringLiteral("uri")).toString();
    const QUrl url(uri);
    // A missing uri reads as an empty string, which is not a local file either, so it ends here
    // and is shown as "none".
    if (!url.isLocalFile())
        return Failure(PortalScreenshotOutcome::Refused,
                       QCoreApplication::translate(
                           "qsc::Capture", "The desktop answered with no picture file this program can open (%1).")
                           .arg(uri.isEmpty() ? QStringLiteral("none") : uri));
    return PortalScreenshot{PortalScreenshotOutcome::Taken, url.toLocalFile(), QString()};
}

// Gives 0 when there is no bus, an error reply, a timeout or an empty reply, so 0 means no usable
// version. Events are handled during the wait, so other handlers may run before this returns.
uint PortalScreenshotVersion() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return 0;
    QDBusMessage get = QDBusMessage::createMethodCall(kPortalService, kPortalPath,
                                                      QStringLiteral("org.freedesktop.DBus.Properties"),
                                                      QStringLiteral("Get"));
    get << kScreenshotInterface << QStringLiteral("version");
    // A short wait that keeps the interface alive; a portal that is there answers at once.
    const QDBusMessage reply = bus.call(get, QDBus::BlockWithGui, 5000);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return 0;
    // Properties.Get wraps its value in a variant, which has to be unwrapped before the number can
    // be read.
    return reply.arguments().first().value<QDBusVariant>().variant().toUInt();
}

}  // namespace qsc
