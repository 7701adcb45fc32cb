#include "platform/shell/open_link.h"

#include <QDesktopServices>

namespace qsc {

namespace {
ScopedLinkOpener::Opener& CurrentOpener() {
    static ScopedLinkOpener::Opener opener;  // empty: the desktop opens links
    return opener;
}

// Only web and mail addresses are opened: a file: or other address would make
// the desktop start whatever program handles it.
bool IsWebAddress(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == "http" || scheme == "https" || scheme == "mailto");
}
}  // namespace

bool OpenLinkInBrowser(const QString& address) {
    const QUrl url(address, QUrl::StrictMode);
    if (!IsWebAddress(url)) return false;
    if (CurrentOpener()) return CurrentOpener()(url);
    return QDesktopServices::openUrl(url);
}

ScopedLinkOpener::ScopedLinkOpener(Opener opener) : previous_(std::move(CurrentOpener())) {
    CurrentOpener() = std::move(opener);
}

ScopedLinkOpener::~ScopedLinkOpener() { CurrentOpener() = std::move(previous_); }

}  // namespace qsc
