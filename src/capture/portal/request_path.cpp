#include "capture/portal/request_path.h"

#include <QCoreApplication>

#include <atomic>

namespace qsc {

QString NewHandleToken() {
    static std::atomic<unsigned> counter{0};
    // The process id keeps tokens apart when two copies share one bus name
    // prefix in a log; the counter keeps them apart within the process.
    return QStringLiteral("qsc%1_%2").arg(QCoreApplication::applicationPid()).arg(++counter);
}

QString RequestPathFor(const QString& uniqueName, const QString& token) {
    QString sender = uniqueName.startsWith(':') ? uniqueName.mid(1) : uniqueName;
    sender.replace('.', '_');
    return QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, token);
}

}  // namespace qsc
