#pragma once
// Opens a web address in the user's default browser through the desktop
// (QDesktopServices, xdg-open underneath): no shell ever parses the address.
#include <QString>
#include <QUrl>

#include <functional>

namespace qsc {

// Opens an http, https or mailto address and returns at once; false when the
// address is not one of those or the desktop could not start a browser.
bool OpenLinkInBrowser(const QString& address);

// While alive, OpenLinkInBrowser hands checked addresses to the given
// function instead of the desktop, so tests can see them without a browser.
class ScopedLinkOpener {
public:
    using Opener = std::function<bool(const QUrl&)>;
    explicit ScopedLinkOpener(Opener opener);
    ~ScopedLinkOpener();
    ScopedLinkOpener(const ScopedLinkOpener&) = delete;
    ScopedLinkOpener& operator=(const ScopedLinkOpener&) = delete;

private:
    Opener previous_;
};

}  // namespace qsc
