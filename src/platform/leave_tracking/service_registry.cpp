/*
 * Answers lookups from a fixed table of two services, each with an address and a count of removals
 * in force. Lookups and scoped removals go through the same search of that table, so a removal
 * shows in the next lookup and ends with its object.
 */
#include "platform/leave_tracking/service_registry.h"

#include <array>

#include "platform/leave_tracking/track_mouse_event.h"

namespace qsc {

namespace {

struct Service {
    const char* module;
    const char* function;
    ServiceAddress address;
    // A count, not a flag, so that removals can overlap: with two alive it is 2, and the address
    // is given out again only at 0.
    int removals = 0;  // taken away while above 0
};

std::array<Service, 2>& Services() {
    static std::array<Service, 2> services{{
        {"User32", "TrackMouseEvent", reinterpret_cast<ServiceAddress>(&TrackMouseLeaveByEvents)},
        {"Comctl32", "_TrackMouseEvent",
         reinterpret_cast<ServiceAddress>(&TrackMouseLeaveByPolling)},
    }};
    return services;
}

Service* Find(const QString& module, const QString& function) {
    for (Service& service : Services()) {
        if (module.compare(QLatin1String(service.module), Qt::CaseInsensitive) == 0 &&
            function == QLatin1String(service.function)) {
            return &service;
        }
    }
    return nullptr;
}

}  // namespace

ServiceAddress ExportAddress(const QString& module, const QString& function) {
    const Service* service = Find(module, function);
    return service != nullptr && service->removals == 0 ? service->address : nullptr;
}

bool FunctionExists(const QString& function, const QString& module) {
    return ExportAddress(module, function) != nullptr;
}

ScopedServiceRemoval::ScopedServiceRemoval(QString module, QString function)
    : module_(std::move(module)), function_(std::move(function)) {
    if (Service* service = Find(module_, function_)) ++service->removals;
}

ScopedServiceRemoval::~ScopedServiceRemoval() {
    // The names kept since construction find the same entry, so the count is balanced; an unknown
    // name changed nothing then either.
    if (Service* service = Find(module_, function_)) --service->removals;
}

}  // namespace qsc
