#pragma once
// The platform layer's optional services by module and name, as a program
// asks for them before use: the primary leave tracking ("TrackMouseEvent" in
// "User32") and its fallback ("_TrackMouseEvent" in "Comctl32"). Module names
// match without regard to case, function names exactly. Tests take services
// away with ScopedServiceRemoval.
#include <QString>

namespace qsc {

// A service's address, to be cast to its own signature before the call.
using ServiceAddress = void (*)();

// The service's address, or nullptr for an unknown module or function (or
// one taken away).
ServiceAddress ExportAddress(const QString& module, const QString& function);

// Whether the module offers the function.
bool FunctionExists(const QString& function, const QString& module);

// While alive, the named service is missing (as on a system without it).
class ScopedServiceRemoval {
public:
    ScopedServiceRemoval(QString module, QString function);
    ~ScopedServiceRemoval();
    ScopedServiceRemoval(const ScopedServiceRemoval&) = delete;
    ScopedServiceRemoval& operator=(const ScopedServiceRemoval&) = delete;

private:
    QString module_;
    QString function_;
};

}  // namespace qsc
