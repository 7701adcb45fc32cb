#include "platform/screen/window_system_facts.h"

#include <QCoreApplication>

#include <atomic>

namespace qsc {

namespace {
std::atomic<const WindowSystemFacts*> installed{nullptr};
}  // namespace

void InstallWindowSystemFacts(const WindowSystemFacts* facts) { installed.store(facts); }

const WindowSystemFacts* InstalledWindowSystemFacts() {
    const WindowSystemFacts* facts = installed.load();
    if (facts == nullptr) {
        // A program that runs Qt Gui and forgot to install its facts would
        // share no connection with Qt and read the wrong scale: say so once.
        static std::atomic<bool> warned{false};
        const QCoreApplication* application = QCoreApplication::instance();
        if (application != nullptr && application->inherits("QGuiApplication") && !warned.exchange(true))
            qWarning("qsc: this Qt Gui program did not call InstallQtWindowSystem(); the display code reads the "
                     "X server alone");
    }
    return facts;
}

}  // namespace qsc
