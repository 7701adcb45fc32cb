#pragma once
// One request to the desktop portal over the session bus: the method call,
// then the Request object's Response signal. The wait runs the event loop, so
// the interface stays alive; after the timeout the request is closed.
#include <QDBusMessage>
#include <QString>
#include <QVariantMap>

#include <chrono>

namespace qsc {

struct PortalResponse {
    enum class Status {
        Answered,   // the Response signal came: see code and results
        NoService,  // no session bus, or nothing on it serves the call
        CallFailed, // the portal refused the call itself: see error
        TimedOut,   // no answer in time; the request was closed
    };
    Status status = Status::NoService;
    uint code = 2;         // 0 success, 1 cancelled by the user, 2 other
    QVariantMap results;   // the Response's results when answered
    QString error;         // what went wrong, for the information box
};

// Sends the call (whose options must carry handle_token = token) and waits
// for its Response, at most `timeout` in all.
PortalResponse RunPortalRequest(const QDBusMessage& call, const QString& token,
                                std::chrono::milliseconds timeout);

}  // namespace qsc
