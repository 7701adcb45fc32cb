#include "platform/shell/open_link.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include <variant>

namespace qsc {

namespace {

// What the opener gets for an address, or why the address is refused.
std::variant<QString, OpenOutcome> OpenerArgument(const QString& address) {
    if (address.isEmpty()) return OpenOutcome::NotFound;
    const QUrl url(address, QUrl::TolerantMode);
    const QString scheme = url.scheme().toLower();
    // The address as given, with its scheme in the lower case that the
    // desktop's scheme handlers are registered under.
    const QString normalised = scheme + address.mid(scheme.size());
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https")) {
        if (!url.isValid() || url.host().isEmpty()) return OpenOutcome::NotFound;
        return normalised;
    }
    if (scheme == QLatin1String("mailto")) {
        if (!url.isValid() || url.path().isEmpty()) return OpenOutcome::NotFound;
        return normalised;
    }
    if (scheme == QLatin1String("file")) {
        if (!url.isValid() || !QFileInfo::exists(url.toLocalFile())) return OpenOutcome::NotFound;
        return normalised;
    }
    // A local path; a name such as "notes:draft" may be a file too.
    const QFileInfo file(address);
    if (file.exists()) return file.absoluteFilePath();
    return scheme.isEmpty() ? OpenOutcome::NotFound : OpenOutcome::NoHandler;
}

}  // namespace

OpenOutcome OpenWithDesktop(const QString& address) {
    const std::variant<QString, OpenOutcome> argument = OpenerArgument(address);
    if (const OpenOutcome* refused = std::get_if<OpenOutcome>(&argument)) return *refused;
    const QString opener = QStandardPaths::findExecutable(QLatin1String(kDesktopOpener));
    if (opener.isEmpty()) return OpenOutcome::NoHandler;
    QProcess process;
    process.setProgram(opener);
    process.setArguments({std::get<QString>(argument)});
    process.setStandardInputFile(QProcess::nullDevice());
    // Detached: the opener outlives this call and is never waited for.
    return process.startDetached() ? OpenOutcome::Started : OpenOutcome::CannotStart;
}

}  // namespace qsc
