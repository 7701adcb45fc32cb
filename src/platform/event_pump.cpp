#include "platform/event_pump.h"

#include <QCoreApplication>

namespace qsc {

void ProcessPendingEvents() {
    if (QCoreApplication::instance() != nullptr) QCoreApplication::processEvents();
}

}  // namespace qsc
