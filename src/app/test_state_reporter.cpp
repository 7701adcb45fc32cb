#include "app/test_state_reporter.h"

#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QWindow>
#include <QMdiArea>
#include <QSaveFile>
#include <QTextStream>
#include <QTimer>
#include <QToolButton>

#include <cmath>

#include "app/area_overlay.h"
#include "app/device_pixels.h"
#include "app/main_toolbar.h"
#include "app/main_window.h"
#include "app/preview_pane.h"
#include "app/site_links.h"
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
QRect PreviewRect(const PreviewPane* preview, QPoint topLeft) { return QRect(topLeft, preview->DeviceSize()); }
}  // namespace

TestStateReporter::TestStateReporter(MainWindow& main, QString path) : QObject(&main), main_(main), path_(std::move(path)) {
    again_.setSingleShot(true);
    again_.setInterval(50);
    connect(&again_, &QTimer::timeout, this, &TestStateReporter::Write);
    connect(&main_, &MainWindow::CommandFinished, this, [this] {
        ++commandsDone_;
        Write();
    });
    // Written before the box shows: a test cannot read the box's text.
    connect(&main_, &MainWindow::InformationShown, this, [this](const QString& title, const QString& text) {
        information_ = title + QLatin1Char('|') + text;
        Write();
    });
    // Every window's events pass here: the main window's moves, the overlay's
    // pointer and exposure, the popup menus.
    qApp->installEventFilter(this);
}

QString TestStateReporter::PathFromEnvironment() { return qEnvironmentVariable("QSC_TEST_STATE_FILE"); }

void TestStateReporter::WriteLines(const QStringList& lines) {
    const QString path = PathFromEnvironment();
    if (path.isEmpty()) return;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return;
    QTextStream out(&file);
    for (const QString& line : lines) out << line << "\n";
    out.flush();
    file.commit();
}

bool TestStateReporter::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::WindowStateChange:
    case QEvent::ActivationChange:
    case QEvent::Expose:
        // Only windows' own changes (a child widget's move is not news).
        if (watched->isWindowType() || (watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow()))
            WriteSoon();
        break;
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
        NoteOverlayPointer(watched, event);
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void TestStateReporter::NoteOverlayPointer(QObject* watched, QEvent* event) {
    const AreaOverlay* overlay = main_.CaptureOverlay();
    if (overlay == nullptr || watched != overlay) return;
    const QPointF at = static_cast<QMouseEvent*>(event)->position() * overlay->devicePixelRatioF();
    overlayPointer_ = QStringLiteral("%1,%2").arg(qRound(at.x())).arg(qRound(at.y()));
    WriteSoon();
}

void TestStateReporter::WriteSoon() {
    // Written once the event has been handled (the window shown again after
    // an area capture: once the closing overlay has gone).
    if (writePending_) return;
    writePending_ = true;
    QTimer::singleShot(0, this, [this] {
        writePending_ = false;
        Write();
    });
}

void TestStateReporter::Write() {
    QSaveFile file(path_);
    if (!file.open(QIODevice::WriteOnly)) return;
    QTextStream out(&file);
    MainWindow& main = main_;
    PreviewPane* preview = main.Preview();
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
    // Which of the program's windows Qt holds active (by object name), and
    // which has the keyboard: the keys typed next go there.
    const QWidget* active = QApplication::activeWindow();
    out << "active_window=" << (active != nullptr ? active->objectName() : QString()) << "\n";
    const QWindow* focusWindow = QGuiApplication::focusWindow();
    out << "focus_window=" << (focusWindow != nullptr ? focusWindow->objectName() : QString()) << "\n";
    const QWidget* focus = QApplication::focusWidget();
    out << "focus_widget=" << (focus != nullptr ? focus->objectName() : QString()) << "\n";
    out << "main_settled=" << (settled ? 1 : 0) << "\n";
    if (main.isVisible() && !settled) again_.start();
    const AreaOverlay* overlay = main.CaptureOverlay();
    out << "overlay_visible=" << (overlay != nullptr && overlay->isVisible() ? 1 : 0) << "\n";
    // Mapped and shown by the X server: pointer events reach it from now on.
    out << "overlay_exposed="
        << (overlay != nullptr && overlay->windowHandle() != nullptr && overlay->windowHandle()->isExposed() ? 1 : 0)
        << "\n";
    // Holds the keyboard: Escape reaches it from now on.
    out << "overlay_keyboard=" << (overlay != nullptr && overlay->isVisible() && QWidget::keyboardGrabber() == overlay ? 1 : 0)
        << "\n";
    out << "overlay_pointer=" << overlayPointer_ << "\n";
    if (overlay != nullptr) {
        const SelectionState& s = overlay->Selection();
        out << "overlay_selection=" << qRound(s.AnchorX) << "," << qRound(s.AnchorY) << "," << qRound(s.LastX) << ","
            << qRound(s.LastY) << "\n";
    }
    // A popup menu shown now (it takes the keys typed from then on).
    bool menuOpen = false;
    for (const QWidget* window : QApplication::topLevelWidgets())
        menuOpen = menuOpen || (qobject_cast<const QMenu*>(window) != nullptr && window->isVisible());
    out << "menu_open=" << (menuOpen ? 1 : 0) << "\n";
    // The last information box, "title|text".
    out << "information=" << QString(information_).replace(QLatin1Char('\n'), QLatin1String("\\n")) << "\n";
    out << "picture=" << preview->GetPicture().PixelWidth() << "," << preview->GetPicture().PixelHeight() << "\n";
    const QPoint workspaceTopLeft = DeviceTopLeft(client, main.Workspace()->viewport());
    out << "preview=" << RectText(PreviewRect(preview, DeviceTopLeft(client, preview) - workspaceTopLeft)) << "\n";
    out << "preview_visible=" << (preview->isVisible() ? 1 : 0) << "\n";
    out << "preview_global=" << RectText(PreviewRect(preview, DeviceTopLeft(client, preview))) << "\n";
    out << "workspace_global=" << RectText(GlobalRect(client, main.Workspace()->viewport())) << "\n";
    // The toolbar's buttons that show (a narrow toolbar hides the last ones),
    // its "»" button and the site's link while they show.
    const MainToolbar* toolbar = main.Toolbar();
    for (const ToolbarButtonEntry& entry : ToolbarButtons()) {
        const QToolButton* button = toolbar->Button(entry.key);
        if (button != nullptr && !button->isHidden()) {
            out << "button." << entry.key << "=" << RectText(GlobalRect(client, button)) << "\n";
        }
    }
    if (!toolbar->MoreButton()->isHidden()) {
        out << "toolbar_more=" << RectText(GlobalRect(client, toolbar->MoreButton())) << "\n";
    }
    if (!toolbar->SiteLink()->isHidden()) {
        out << "site_link=" << RectText(GlobalRect(client, toolbar->SiteLink())) << "\n";
    }
    out.flush();
    file.commit();
}

}  // namespace qsc
