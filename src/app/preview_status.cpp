/*
 * Builds the status line from the given facts alone, keeping no state: size, source and zoom are
 * put into words separately, then joined.
 */
#include "app/preview_status.h"

#include <QCoreApplication>

#include "app/preview_zoom.h"

namespace qsc {

namespace {
// Callers mark their literals with QT_TRANSLATE_NOOP, since lupdate can't find them through this
// wrapper; the context there must match this one.
QString Tr(const char* text) { return QCoreApplication::translate("qsc::StatusLine", text); }

QString SourceText(const StatusLineFacts& facts) {
    switch (facts.source) {
    case CaptureSource::Screen:
        return Tr(QT_TRANSLATE_NOOP("qsc::StatusLine", "Capture"));
    case CaptureSource::Area:
        return Tr(QT_TRANSLATE_NOOP("qsc::StatusLine", "Area"));
    case CaptureSource::OpenedFile:
        return facts.fileName;
    case CaptureSource::None:
        break;
    }
    return QString();
}
}  // namespace

QString StatusLineText(const StatusLineFacts& facts) {
    if (facts.source == CaptureSource::None || facts.pixels.isEmpty()) return QString();
    const QString size = Tr(QT_TRANSLATE_NOOP("qsc::StatusLine", "%1 × %2 pixels"))
                             .arg(facts.pixels.width())
                             .arg(facts.pixels.height());
    const QString percent = ZoomPercentText(facts.zoom);
    // Only %1 is replaced and the last % stays: in English, a zoom of 0.125 gives "Zoom 12.5%".
    const QString zoom = facts.zoomFits ? Tr(QT_TRANSLATE_NOOP("qsc::StatusLine", "Fit to window (%1%)")).arg(percent)
                                        : Tr(QT_TRANSLATE_NOOP("qsc::StatusLine", "Zoom %1%")).arg(percent);
    // Joined with +, not arg(), so a file name such as "a%1.png" appears unchanged.
    return size + QStringLiteral("   ") + SourceText(facts) + QStringLiteral("   ") + zoom;
}

}  // namespace qsc
