#include "app/test_state_reporter.h"

#include <QEvent>
#include <QMdiArea>
#include <QSaveFile>
#include <QTextStream>
#include <QTimer>
#include <QToolButton>

#include <cmath>

#include "app/device_pixels.h"
#include "app/frm_capture_rectangle.h"
#include "app/frm_main.h"
#include "app/frm_preview.h"
#include "app/main_toolbar.h"
#include "platform/screen/screen_windows.h"

namespace qsc {

namespace {
QString RectText(const QRect& rect) {
    return QStringLiteral("%1,%2,%3,%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}
// Rectangles are told in device pixels, the X server's and xdotool's units:
// the top-level window's client area where the X server has it (asked once
// per report, so that every rectangle of one report agrees even while the
// window manager moves the window), plus the widget's offset in it scaled as
// the painter places it (rounded, halves up).
QPoint DeviceTopLeft(const Rect& client, const QWidget* widget) {
    // Each widget's place in its parent, up to the top-level window (mapTo
    // would stop at the preview, which Qt counts as a window of its own).
    QPoint offset;
    for (const QWidget* w = widget; w->parentWidget() != nullptr; w = w->parentWidget()) offset += w->pos();
    const qreal ratio = widget->devicePixelRatioF();
    return QPoint(client.left + static_cast<int>(std::floor(offset.x() * ratio + 0.5)),
                  client.top + static_cast<int>(std::floor(offset.y() * ratio + 0.5)));
}
QRect GlobalRect(const Rect& client, const QWidget* widget) {
    return QRect(DeviceTopLeft(client, widget), LogicalSizeCovering(widget->size(), 1 / widget->devicePixelRatioF()));
}
QRect PreviewRect(const frmPreview* preview, QPoint topLeft) { return QRect(topLeft, preview->DeviceSize()); }
}  // namespace

TestStateReporter::TestStateReporter(frmMain& main, QString path) : QObject(&main), main_(main), path_(std::move(path)) {
    again_.setSingleShot(true);
    again_.setInterval(50);
    connect(&again_, &QTimer::timeout, this, &TestStateReporter::Write);
    connect(&main_, &frmMain::CommandFinished, this, [this] {
        ++commandsDone_;
        Write();
    });
    // Written before the box shows: a test cannot read the box's text.
    connect(&main_, &frmMain::InformationShown, this, [this](const QString& title, const QString& text) {
        information_ = title + QLatin1Char('|') + text;
        Write();
    });
    main_.installEventFilter(this);
}

QString TestStateReporter::PathFromEnvironment() { return qEnvironmentVariable("QSC_TEST_STATE_FILE"); }

bool TestStateReporter::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::WindowStateChange:
    case QEvent::ActivationChange:
        // Written once the event has been handled (the window shown again
        // after an area capture: once the closing overlay has gone).
        QTimer::singleShot(0, this, &TestStateReporter::Write);
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void TestStateReporter::Write() {
    QSaveFile file(path_);
    if (!file.open(QIODevice::WriteOnly)) return;
    QTextStream out(&file);
    frmMain& main = main_;
    frmPreview* preview = main.Preview();
    out << "commands=" << commandsDone_ << "\n";
    out << "mode=" << main.CaptureSourceMode() << "\n";
    out << "main_visible=" << (main.isVisible() ? 1 : 0) << "\n";
    out << "main_window=" << main.winId() << "\n";
    // Placed: centred with the window manager's frame, and there.
    out << "main_placed=" << (main.StandsWhereCentred() ? 1 : 0) << "\n";
    // Active, and where the X server has the window is where Qt has it: a
    // window manager taking the window back moves its frame in steps, and
    // the places told below hold once they agree (told again until then).
    const Rect client = GetClientRect(static_cast<WindowId>(main.winId()));
    const QPoint expected = main.geometry().topLeft() * main.devicePixelRatioF();
    const bool settled = std::abs(client.left - expected.x()) <= main.devicePixelRatioF() &&
                         std::abs(client.top - expected.y()) <= main.devicePixelRatioF();
    out << "main_active=" << (main.isActiveWindow() && settled ? 1 : 0) << "\n";
    // Where the X server had the client area when the rectangles below were
    // measured: a test moves them by how far the window has moved since.
    out << "main_client=" << client.left << "," << client.top << "\n";
    if (main.isVisible() && !settled) again_.start();
    out << "overlay_visible=" << (main.CaptureOverlay() != nullptr && main.CaptureOverlay()->isVisible() ? 1 : 0)
        << "\n";
    // The last information box, "title|text".
    out << "information=" << QString(information_).replace(QLatin1Char('\n'), QLatin1String("\\n")) << "\n";
    out << "picture=" << preview->GetPicture().PixelWidth() << "," << preview->GetPicture().PixelHeight() << "\n";
    const QPoint workspaceTopLeft = DeviceTopLeft(client, main.Workspace()->viewport());
    out << "preview=" << RectText(PreviewRect(preview, DeviceTopLeft(client, preview) - workspaceTopLeft)) << "\n";
    out << "preview_visible=" << (preview->isVisible() ? 1 : 0) << "\n";
    out << "preview_global=" << RectText(PreviewRect(preview, DeviceTopLeft(client, preview))) << "\n";
    out << "workspace_global=" << RectText(GlobalRect(client, main.Workspace()->viewport())) << "\n";
    for (const ToolbarButtonEntry& entry : ToolbarButtons()) {
        if (const QToolButton* button = main.Toolbar()->Button(entry.key)) {
            out << "button." << entry.key << "=" << RectText(GlobalRect(client, button)) << "\n";
        }
    }
    out.flush();
    file.commit();
}

}  // namespace qsc
