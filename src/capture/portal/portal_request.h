#pragma once
// One request to the desktop portal over the session bus: the method call,
// then the Request object's Response signal. The wait runs the event loop, so
// the interface stays alive; when the time is up or the user gives up, the
// request is closed and an answer that comes later is ignored.
#include <QDBusMessage>
#include <QString>
#include <QVariantMap>

#include "capture/portal/portal_wait.h"

namespace qsc {

struct PortalResponse {
    enum class Status {
        Answered,   // the Response signal came: see code and results
        NoService,  // no session bus, or nothing on it serves the call
        CallFailed, // the portal refused the call itself: see error
        TimedOut,   // no answer in time; the request was closed
        Cancelled,  // the user gave up waiting; the request was closed
    };
    Status status = Status::NoService;
    uint code = 2;         // 0 success, 1 cancelled by the user, 2 other
    QVariantMap results;   // the Response's results when answered
    QString error;         // what went wrong, for the information box
};

// Once the portal has taken the call, whether the slow-answer notice may
// still show: not while the desktop's own dialog asks the user.
enum class WhileAnswering { NoticeMayShow, DesktopAsks };

// "The desktop portal did not answer within N seconds." for the wait's limit.
QString NoAnswerText(const PortalWait& wait);

// Sends the call (whose options must carry handle_token = token) and waits
// for its Response within the wait's time.
PortalResponse RunPortalRequest(const QDBusMessage& call, const QString& token, PortalWait& wait,
                                WhileAnswering whileAnswering);

}  // namespace qsc
