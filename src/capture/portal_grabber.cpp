/*
 * Takes a screenshot through the desktop portal and turns the outcome into a Grab: a picture, or a
 * title and text saying why there is none. Both kinds of capture end in Take, which requests the
 * screenshot, takes over the file it names and wraps the bitmap. The window capture asks for the
 * portal's version first, because Take does not check it.
 */
#include "capture/portal_grabber.h"

#include <QCoreApplication>
#include <QDebug>

#include "capture/capture_windows.h"
#include "platform/portal/portal_file.h"
#include "platform/screen/units.h"

namespace qsc {

namespace {

QString Title() { return QCoreApplication::translate("qsc::Capture", "Capture Image"); }

// An empty detail leaves the text as it is, without a trailing blank line.
QString WithDetail(const QString& text, const QString& detail) {
    return detail.isEmpty() ? text : text + QStringLiteral("\n\n") + detail;
}

}  // namespace

Grab PortalProblem(PortalScreenshotOutcome outcome, const QString& detail) {
    switch (outcome) {
        // Not a problem: it leaves the switch and gives an empty Grab, so Take must call this for
        // the other outcomes only.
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
            return Grab{
                {},
                Title(),
                WithDetail(QCoreApplication::translate("qsc::Capture", "The desktop refused to take the picture."),
                           detail)};
        case PortalScreenshotOutcome::Cancelled:
            return Grab{{}, Title(), QCoreApplication::translate("qsc::Capture", "The capture was cancelled.")};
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
    const PortalScreenshot shot = TakePortalScreenshot({interactive, timeout_});
    if (shot.outcome != PortalScreenshotOutcome::Taken) return PortalProblem(shot.outcome, shot.detail);
    PortalPicture decoded = TakeOverPortalFile(shot.file);
    // The picture is good all the same; the file left behind is said once.
    if (!decoded.removalProblem.isEmpty())
        qWarning().noquote() << QCoreApplication::translate("qsc::Capture", "The desktop's temporary picture file %1 could not be removed: %2")
                                    .arg(shot.file, decoded.removalProblem);
    // A removal problem only reaches the log and the capture goes on, but a read error ends it
    // here, before the bitmap is used.
    if (!decoded.error.isEmpty())
        return Grab{
            {},
            Title(),
            QCoreApplication::translate("qsc::Capture", "The desktop's picture cannot be read: %1").arg(decoded.error)};
    // The portal's picture is in the output's device pixels, like an X11 grab.
    const Dpi dpi = ScreenDpi();
    // The bitmap is moved out of decoded, so nothing after this may read it there.
    return Grab{WrapBitmapAsPicture(std::move(decoded.bitmap), {}, dpi.x, dpi.y), {}, {}};
}

Grab PortalGrabber::Desktop() { return Take(false); }

Grab PortalGrabber::ForegroundWindow() {
    // The interactive option came with version 2 of the Screenshot interface.
    const uint version = PortalScreenshotVersion();
    // Zero must be tested before the comparison below, which it would also pass: a missing portal
    // would then be reported as a missing picker. Version 1 gets the picker text, and version 2
    // goes on to Take.
    if (version == 0) return PortalProblem(PortalScreenshotOutcome::NoPortal, QString());
    if (version < 2)
        return Grab{
            {},
            Title(),
            QCoreApplication::translate("qsc::Capture",
                                        "Capturing the active window is not available on this desktop: its screenshot "
                                        "portal offers no way to choose a window.")};
    return Take(true);
}

}  // namespace qsc
