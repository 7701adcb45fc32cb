#include "capture/portal/portal_grabber.h"

#include <QCoreApplication>
#include <QDebug>

#include "capture/picture.h"
#include "capture/portal/portal_file.h"
#include "platform/screen/screen_scale.h"
#include "platform/screen/units.h"

namespace qsc {

namespace {

QString Title() { return QCoreApplication::translate("qsc::Capture", "Capture Image"); }

QString WithDetail(const QString& text, const QString& detail) {
    return detail.isEmpty() ? text : text + QStringLiteral("\n\n") + detail;
}

}  // namespace

Grab PortalProblem(PortalScreenshotOutcome outcome, const QString& detail, bool interactive) {
    switch (outcome) {
        case PortalScreenshotOutcome::Taken:
            break;
        case PortalScreenshotOutcome::NoPortal:
            return Grab{{},
                        Title(),
                        WithDetail(QCoreApplication::translate(
                                       "qsc::Capture",
                                       "On this desktop the screen is captured through the desktop portal "
                                       "(xdg-desktop-portal), and no screenshot portal is running."),
                                   detail)};
        case PortalScreenshotOutcome::Refused:
            // The desktop's picker answers the same when the user pressed
            // Escape as when it could not start: both are said.
            if (interactive && detail.isEmpty())
                return Grab{{},
                            Title(),
                            QCoreApplication::translate(
                                "qsc::Capture",
                                "No window was chosen: the choice was cancelled, or this desktop offers no way to "
                                "choose a window.")};
            return Grab{
                {},
                Title(),
                WithDetail(QCoreApplication::translate("qsc::Capture", "The desktop refused to take the picture."),
                           detail)};
        case PortalScreenshotOutcome::Cancelled: {
            Grab cancelled{{}, Title(), QCoreApplication::translate("qsc::Capture", "The capture was cancelled.")};
            cancelled.cancelled = true;
            return cancelled;
        }
        case PortalScreenshotOutcome::NoPicker:
            return Grab{{},
                        Title(),
                        QCoreApplication::translate(
                            "qsc::Capture",
                            "Capturing the active window is not available on this desktop: its screenshot "
                            "portal offers no way to choose a window.")};
        case PortalScreenshotOutcome::TimedOut:
            return Grab{
                {},
                Title(),
                WithDetail(QCoreApplication::translate("qsc::Capture", "The desktop did not deliver the picture."),
                           detail)};
    }
    return Grab{};
}

Grab PortalGrabber::Take(bool interactive) {
    const PortalScreenshot shot = TakePortalScreenshot({interactive, timeout_, notice_});
    if (shot.outcome != PortalScreenshotOutcome::Taken) return PortalProblem(shot.outcome, shot.detail, interactive);
    PortalPicture decoded = TakeOverPortalFile(shot.file);
    // The picture is good all the same; the file left behind is said once.
    if (!decoded.removalProblem.isEmpty())
        qWarning().noquote() << QCoreApplication::translate("qsc::Capture", "The desktop's temporary picture file %1 could not be removed: %2")
                                    .arg(shot.file, decoded.removalProblem);
    if (!decoded.error.isEmpty())
        return Grab{
            {},
            Title(),
            QCoreApplication::translate("qsc::Capture", "The desktop's picture cannot be read: %1").arg(decoded.error)};
    // The portal's picture is in the output's device pixels, like an X11
    // grab, and is shown one picture pixel to one device pixel.
    const Dpi dpi = DeviceDpi();
    return Grab{Picture::Own(std::move(decoded.bitmap), {}, dpi.x, dpi.y), {}, {}};
}

Grab PortalGrabber::Desktop() { return Take(false); }

// Wayland lets no program read another's window: the desktop's own picker
// (an interactive screenshot) lets the user choose it, where the portal has one.
Grab PortalGrabber::ForegroundWindow(const std::function<void()>&) { return Take(true); }

}  // namespace qsc
